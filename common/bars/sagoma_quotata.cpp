#include "common/bars/sagoma_quotata.h"

#include <cmath>
#include <string>

#include "common/bars/cifre_lati.h"
#include "common/bars/quote.h"
#include "common/bars/tabelle_ferri.h"
#include "common/bars/tratti_ferro.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "runtime/format.h"
#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"

namespace dunor {
namespace {

using ferri::Foglio;
using ferri::gruppo_codici;
using ferri::gruppo_estensioni;
using ferri::kGrigio;

using rt::kPi;

bool uno_di(std::string_view t, std::initializer_list<std::string_view> l) {
    for (auto v : l)
        if (t == v) return true;
    return false;
}

struct Punto {
    double x = 0, y = 0;
};

Punto medio(Punto a, Punto b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double distanza(Punto a, Punto b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::string intero(double v) { return rt::format_number(v, "0"); }
std::string semplice(double v) { return rt::number_text(v); }
double caratteri(const std::string& s) { return static_cast<double>(rt::len(s)); }

// Leaves UsaCoordAss at 0 on every way out.
struct FineSerie {
    FineSerie() { Disegno.UsaCoordAss = 1; }
    ~FineSerie() { Disegno.UsaCoordAss = 0; }
    FineSerie(const FineSerie&) = delete;
    FineSerie& operator=(const FineSerie&) = delete;
};

class Sagoma {
public:
    Sagoma(std::string_view tipo, int i, double scala, double angolo, double xoff, double xmuro, double yoff)
        : tipo_(tipo), i_(i), s_(scala), angolo_(angolo), xmuro_(xmuro), foglio_{xoff, yoff},
          pic_(ferri::pic_armatura()), f_(Armature.Ferri), modulo_(Modulo.IndiceModulo),
          diviso_(ferri::ferro_attesa(tipo)),
          cifre_(diviso_ ? Armature.Ferri.EtichettaFe1(i).str() : Armature.Ferri.TestoFerro(i).str()),
          cifre2_(diviso_ ? Armature.Ferri.EtichettaFe2(i).str() : std::string()) {}

    void ancoraggi_estensioni();
    void ancoraggi_codici();
    void quote_parete();
    void quote_tratti();
    void quote_estremi();
    // The legs' figures: a first pass of quote_tratti and quote_estremi takes the legs, the
    // second writes them.
    void Ripartisci() {
        cifre_.Ripartisci();
        cifre2_.Ripartisci();
    }

private:
    struct Etichetta {
        std::string testo;
        double cx = 0, cy = 0;  // picture: CurrentX, CurrentY (view)
        bool foto = true;
        Punto r;                // sheet: reference point
        double angolo = 0;
        const char* ancora = "Q_BC";
        bool foglio = true;
    };

    double X(int k) const { return f_.XVertice(i_, k); }
    double Y(int k) const { return f_.YVertice(i_, k); }
    int n() const { return f_.NumVertici(i_); }
    void grigio(Punto a, Punto b) { ferri::tratto(pic_, a.x, a.y, b.x, b.y, kGrigio, foglio_); }
    void barra(Punto a, Punto b) { ferri::tratto(pic_, a.x, a.y, b.x, b.y, ferri::colore_ferro(f_.ColoreFerro(i_)), foglio_); }
    void scrivi(const Etichetta& e);
    void font();
    double F() const { return pic_.font().size; }
    // The figures of the piece a leg belongs to: a wall's lapped stem bar is two pieces, the
    // starter (its first segment and left end) and the stem bar (the segments from the third on
    // and the right end), each adding up to its own label's length.
    FigureLati& pezzo(bool secondo) { return diviso_ && secondo ? cifre2_ : cifre_; }
    // The figure of leg a-b written beside it, as the legs of segment k are.
    Etichetta cifra_lato(Punto a, Punto b, double theta, const std::string& testo, int k) const;
    // A wall's bar of the kinds whose first and last segments carry no extension or leg.
    bool muro4() const { return modulo_ == 12 && uno_di(tipo_, {"dir_sin", "dir_des", "pie_des", "fer_den"}); }

    std::string tipo_;
    int i_;
    double s_;
    double angolo_;
    double xmuro_;
    Foglio foglio_;
    platform::Surface& pic_;
    FerriLongTab& f_;
    int modulo_;
    bool diviso_;
    FigureLati cifre_, cifre2_;
};

void Sagoma::ancoraggi_estensioni() {
    const int nv = n();
    const Punto v1{X(1), Y(1)};
    const Punto q{v1.x - f_.LancSin(i_), v1.y};
    barra(v1, q);
    const double es = f_.EstremoSin(i_), ed = f_.EstremoDes(i_);
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    const bool foro_quattro = modulo_ == 5 && nv == 4;
    if (es == 900 || es == 2700) {
        const Punto a{q.x, q.y + dys};
        grigio(q, a);
        grigio(a, {a.x + dxs, a.y});
    } else {
        grigio(q, {q.x + dxs, q.y + dys});
        // The opening's four-vertex bar is two pieces: its inner ends carry the left leg too.
        if (foro_quattro) grigio({X(3), Y(3)}, {X(3) + dxs, Y(3) + dys});
    }

    const Punto vn{X(nv), Y(nv)};
    const Punto r{vn.x + f_.LancDes(i_), vn.y};
    barra(vn, r);
    if (ed == 90180 || ed == 270180) {
        const Punto a{r.x, r.y + dyd};
        grigio(r, a);
        grigio(a, {a.x + dxd, a.y});
    } else {
        // The wall's inner starter bars lie shifted on the sheet by the lap offset.
        const bool interna = modulo_ == 12 && ferri::finisce_sin_des(tipo_) && Metodo.FerriAttesa &&
                             Modulo.FormModulo != nullptr && Modulo.FormModulo->Tag() == "armatura interna";
        ferri::tratto(pic_, r.x, r.y, r.x + dxd, r.y + dyd, kGrigio, foglio_, interna ? xmuro_ : 0);
        if (foro_quattro) grigio({X(2), Y(2)}, {X(2) + dxs, Y(2) + dys});
    }
}

void Sagoma::ancoraggi_codici() {
    const int nv = n();
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    const Punto v1{X(1), Y(1)};
    const double ls = f_.LancSin(i_);
    const Punto q = tipo_ == "sup_pos" || tipo_ == "inf_neg"
                        ? Punto{v1.x - ls * std::cos(angolo_), v1.y - ls * std::sin(angolo_)}
                        : Punto{v1.x - ls, v1.y};
    barra(v1, q);
    const double es = f_.EstremoSin(i_);
    if (es == 180) grigio(q, {q.x - dxs, q.y});
    else if (es == 90) grigio(q, {q.x, q.y + dys});
    else if (es == 135) grigio(q, {q.x - dxs, q.y + dys});
    else if (es == 900 || es == 2700) {
        const Punto a{q.x, es == 900 ? q.y + dys : q.y - dys};
        grigio(q, a);
        grigio(a, {a.x + dxs, a.y});
    } else if (es == 225) grigio(q, {q.x - dxs, q.y - dys});
    else if (es == 270) grigio(q, {q.x, q.y - dys});

    const Punto vn{X(nv), Y(nv)};
    const double ld = f_.LancDes(i_);
    const Punto r = tipo_ == "inf_pos" || tipo_ == "sup_neg"
                        ? Punto{vn.x + ld * std::cos(angolo_), vn.y + ld * std::sin(angolo_)}
                        : Punto{vn.x + ld, vn.y};
    barra(vn, r);
    const double ed = f_.EstremoDes(i_);
    if (ed == 0) grigio(r, {r.x + dxd, r.y});
    else if (ed == 90) grigio(r, {r.x, r.y + dyd});
    else if (ed == 45) grigio(r, {r.x + dxd, r.y + dyd});
    else if (ed == 90180 || ed == 270180) {
        const Punto a{r.x, ed == 90180 ? r.y + dyd : r.y - dyd};
        grigio(r, a);
        grigio(a, {a.x - dxd, a.y});
    } else if (ed == 315) grigio(r, {r.x + dxd, r.y - dyd});
    else if (ed == 270) grigio(r, {r.x, r.y - dyd});
}

void Sagoma::font() {
    ferri::font_etichetta(pic_, f_.FontQuoNome(i_), f_.FontQuoColore(i_), f_.FontQuoDim(i_), f_.FontQuoGrassetto(i_));
}

void Sagoma::scrivi(const Etichetta& e) {
    if (cifre_.Raccolta()) return;
    if (e.foto) ferri::stampa(pic_, e.cx, e.cy, e.testo);
    if (!e.foglio || !Vista.DisegnoEsecutivo || Vista.NascondiTestiFerri) return;
    auto& d = Disegno;
    d.AltezzaTesto = f_.FontQuoDim(i_);
    d.AngoloTesto = e.angolo;
    d.TestoDis = e.testo;
    PosizionaTestoQuota(d.TestoDis, d.AltezzaTesto, d.AngoloTesto, e.ancora);
    ferri::testo_foglio(e.testo, e.r.x + Vista.DXTesto + foglio_.xoff, e.r.y + Vista.DYTesto + foglio_.yoff,
                        d.AltezzaTesto, e.angolo);
}

void Sagoma::quote_parete() {
    font();
    const double F = this->F(), s = s_;
    const Punto p{X(1) - f_.LancSin(i_), Y(1)};
    const Punto q{X(2) + f_.LancDes(i_), Y(2)};
    const Punto m = medio(p, q);
    scrivi({.testo = intero(distanza(p, q)), .cx = m.x - F, .cy = -m.y, .r = m, .angolo = 0, .ancora = "Q_BC"});
    const auto estremo = [&](Punto base, double dy) {
        const Punto r{base.x + dy / 2, base.y + dy / 2};  // the middle of a 45-degree leg
        scrivi({.testo = semplice(dy), .cx = r.x - 2 * F * s, .cy = -r.y - F * s - 2 * s, .r = r, .angolo = 45,
                .ancora = "Q_AC"});
    };
    estremo(p, f_.DeltaYSin(i_));
    estremo(q, f_.DeltaYDes(i_));
}

void Sagoma::quote_tratti() {
    font();
    const int nv = n();
    const bool muro4 = this->muro4();
    const double ls = f_.LancSin(i_), ld = f_.LancDes(i_);
    const double es = f_.EstremoSin(i_), ed = f_.EstremoDes(i_);
    const double dxs = f_.DeltaXSin(i_), dxd = f_.DeltaXDes(i_);
    for (int k = 1; k <= nv - 1; ++k) {
        if (modulo_ == 5 && nv == 4 && k == 2) continue;  // the opening's bar is two pieces
        if (diviso_ && k == 2) continue;  // the lap
        const double theta = AngoloSegmento(X(k), Y(k), X(k + 1), Y(k + 1)).value_or(0);
        const double th = theta * kPi / 180;
        Punto a{X(k), Y(k)}, b{X(k + 1), Y(k + 1)};
        const bool ultimo = k == nv - 1;
        if (k == 1) {
            if (modulo_ == 9) {
                a.x -= ls * std::sin(th);
                a.y -= ls * std::cos(th);
                if (es == 180) a.x -= dxs * std::sin(th);
            } else if (!muro4) {
                a.x = X(1) - ls - (es == 180 ? std::fabs(dxs) : 0);
            }
            if (tipo_ == "mol_sin") a.x = X(1) + ls + (es == 180 ? dxs : 0);
            if (ultimo && !muro4) b.x = X(2) + ld + (ed == 0 ? dxd : 0);
        } else if (ultimo) {
            if (modulo_ == 9) {
                b.x += ld * std::sin(th);
                b.y += ld * std::cos(th);
            } else {
                b.x = X(k + 1) + ld;
            }
            if (ed == 0) b.x += std::fabs(dxd);
            if (tipo_ == "mol_des") b.x = X(k + 1) - ld + (ed == 0 ? dxd : 0);
            if (muro4) b.x = X(k + 1) + ld;
        }

        scrivi(cifra_lato(a, b, theta, pezzo(k >= 3).Cifra(distanza(a, b)), k));
    }
}

Sagoma::Etichetta Sagoma::cifra_lato(Punto a, Punto b, double theta, const std::string& testo, int k) const {
    const double F = this->F(), s = s_;
    const double nc = caratteri(testo);
    const Punto m = medio(a, b);
    const bool sale = a.y < b.y, scende = a.y > b.y;
    const bool verticale = (sale || scende) && rt::format_number(a.x, "0.000") == rt::format_number(b.x, "0.000");
    Etichetta e{.testo = testo, .r = m};
    if (sale && verticale) {
        e.cx = tipo_ == "mol_des" ? m.x + s * nc : m.x - 7 * s * nc;
        e.cy = modulo_ == 12 ? -m.y - F * s / 2 : -m.y;
        e.angolo = 90;
        e.ancora = tipo_ == "mol_des" ? "Q_BC" : "Q_AC";
    } else if (sale) {
        e.cx = m.x + F * s / 2;
        if (modulo_ == 1 || modulo_ == 6) e.cy = -m.y - F * s / 2;
        else if (modulo_ == 9) e.cy = -m.y + F * s / 4;
        else if (modulo_ == 7 && b.x < a.x) e.cy = -m.y + F * s / 2, e.cx = m.x - F * s / 2;
        else e.cy = -m.y;
        if (modulo_ == 9) e.angolo = 90 - theta;
        else if (modulo_ == 12) e.angolo = tipo_ == "pie_des" && k == 2 ? 270 - theta : 90 - theta;
        else e.angolo = 45;
        e.ancora = "Q_BC";
    } else if (scende && verticale) {
        e.cx = tipo_ == "mol_des" ? m.x + s * nc : m.x - 7 * s * nc;
        const bool mezzo = modulo_ == 1 || modulo_ == 6 || modulo_ == 7 || modulo_ == 9;
        e.cy = mezzo ? -m.y - F * s / 2 : -m.y;
        e.angolo = 90;
        e.ancora = tipo_ == "mol_des" ? "Q_BC" : "Q_AC";
    } else if (scende) {
        if (modulo_ == 1 || modulo_ == 6 || modulo_ == 9) e.cx = m.x - 2 * F * s;
        else if (modulo_ == 7) e.cx = m.x - F * s;
        else e.cx = m.x - F * s / 2;
        if (modulo_ == 1 || modulo_ == 6) e.cy = -(m.y + F * s / 2);
        else if (modulo_ == 9) e.cy = -(m.y - F * s / 4);
        else if (modulo_ == 7) e.cy = -(m.y - F * s / 2);
        else e.cy = -m.y;
        e.angolo = modulo_ == 9 || modulo_ == 12 ? 450 - theta : 315;
        e.ancora = "Q_BC";
    } else {
        e.cx = m.x - 2 * s * nc;
        e.cy = -m.y + 2 * s;
        e.angolo = 0;
        e.ancora = "Q_BC";
    }
    return e;
}

void Sagoma::quote_estremi() {
    const double F = this->F(), s = s_;
    const int nv = n();
    const double ls = f_.LancSin(i_), ld = f_.LancDes(i_);
    const double es = f_.EstremoSin(i_), ed = f_.EstremoDes(i_);
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    const bool mol_sin = tipo_ == "mol_sin", mol_des = tipo_ == "mol_des";
    const bool scala = modulo_ == 9;
    const Punto p{mol_sin ? X(1) + ls : X(1) - ls, Y(1)};
    const Punto q{mol_des ? X(nv) - ld : X(nv) + ld, Y(nv)};
    const auto ca = [](double v) { return caratteri(semplice(std::fabs(v))); };
    const auto c = [](double v) { return caratteri(semplice(v)); };
    // The opening's four-vertex bars show some end labels a second time at their inner ends.
    const bool foro_quattro = modulo_ == 5 && nv == 4;
    const double ripeti = foro_quattro ? 8 * s * ca(dyd) : 0;
    // Left labels move right by X2 - X1, right ones left by X4 - X3, both by `ripeti` more.
    const auto ripetizione = [&](const Etichetta& e, bool sinistra, const std::string& testo) {
        if (cifre_.Raccolta() || !foro_quattro || !e.foto) return;
        const double dx = sinistra ? X(2) - X(1) + ripeti : -(X(4) - X(3) + ripeti);
        ferri::stampa(pic_, e.cx + dx, e.cy, testo);
    };
    bool destro = false;
    const auto cifra = [&](double v) { return pezzo(destro).Cifra(v); };
    // A wall bar's leg straight on from its end (code 180 at the left, 0 at the right): its
    // figure beside it, as a segment's.
    const auto lato_muro = [&](Punto da, Punto a) {
        const double l = distanza(da, a);
        if (l == 0) return;
        scrivi(cifra_lato(da, a, AngoloSegmento(da.x, da.y, a.x, a.y).value_or(0), cifra(l), 0));
    };

    // Left end.
    if (es == 90) {
        const Punto a{p.x, p.y + dys}, m = medio(p, a);
        Etichetta e{.testo = cifra(std::fabs(dys)), .cx = m.x - 6 * s * ca(dys), .cy = -m.y - F * s / 2,
                    .foto = dys != 0, .r = m, .angolo = 90, .ancora = mol_sin ? "Q_BC" : "Q_AC", .foglio = dys != 0};
        scrivi(e);
        ripetizione(e, true, e.testo);
    } else if (es == 135) {
        const Punto a{p.x + dxs, p.y + dys}, m = medio(p, a);
        double ang;
        if (dxs == 0) ang = modulo_ == 1 ? 270 : 315;
        else if (modulo_ == 1) ang = -45;
        else if (scala) ang = 0;
        else ang = 360 - std::atan(std::fabs(dys) / std::fabs(dxs)) * 180 / kPi;
        const std::string t = cifra(distanza(p, a));
        scrivi({.testo = t, .cx = m.x - 2 * F * s, .cy = -m.y - F * s / 2, .foto = true, .r = m, .angolo = ang,
                .ancora = "Q_AC", .foglio = t != "0"});
    } else if (es == 900) {
        const Punto a{p.x, p.y + dys}, m = medio(p, a);
        scrivi({.testo = cifra(dys), .cx = m.x - 8 * s * c(dys), .cy = -m.y - 3 * F * s / 4, .foto = dys != 0, .r = m,
                .angolo = 90, .ancora = mol_sin ? "Q_BC" : "Q_AC", .foglio = dys != 0});
        const Punto a2{mol_sin ? p.x - dxs : p.x + dxs, p.y + dys};
        const Punto r{(p.x + a2.x) / 2, a2.y};
        scrivi({.testo = cifra(dxs), .cx = r.x - 2 * s * c(dxs), .cy = -a2.y - 2 * F * s, .foto = dxs != 0, .r = r,
                .angolo = 0, .ancora = "Q_AC", .foglio = dxs != 0});
    } else if (es == 225) {
        const Punto a{p.x + dxs, p.y + dys}, m = medio(p, a);
        const double l = distanza(p, a);
        const std::string t = cifra(l);
        scrivi({.testo = t, .cx = mol_sin ? m.x - 2 * F * s : m.x + F * s / 2, .cy = -m.y - F * s / 2, .foto = l != 0,
                .r = m, .angolo = mol_sin ? 315.0 : 45.0, .ancora = scala ? "Q_BC" : "Q_AC", .foglio = t != "0"});
    } else if (es == 270) {
        const Punto a{p.x, scala ? p.y - dys : p.y + dys};
        Punto m = medio(p, a);
        if ((mol_sin || mol_des) && Vista.DislivelloScala > 0) m.y -= 10;
        Etichetta e{.testo = cifra(std::fabs(dys)), .cx = mol_sin ? m.x + F * s / 2 : m.x - 6 * s * ca(dys),
                    .cy = mol_sin || mol_des ? -m.y + F * s : -m.y - F * s / 2, .foto = dys != 0, .r = m,
                    .angolo = 90, .ancora = mol_sin ? "Q_BC" : "Q_AC", .foglio = dys != 0};
        scrivi(e);
        ripetizione(e, true, e.testo);
    } else if (es == 2700) {
        const Punto a{p.x, p.y - dys};
        Punto m = medio(p, a);
        m.y += dys;
        scrivi({.testo = cifra(std::fabs(dys)), .cx = mol_sin ? m.x + 2 * s : m.x - 4 * s * c(dys),
                .cy = -m.y + F * s / 2, .foto = dys != 0, .r = m, .angolo = 90, .ancora = mol_sin ? "Q_BC" : "Q_AC",
                .foglio = dys != 0});
        Punto a2{p.x + dxs, p.y - dys};
        if (mol_sin) a2 = {p.x - dxs - 10 * s, p.y - dys + 2 * s};
        if (mol_des) a2 = {p.x + dxs - 7 * s, p.y + dys};
        Punto r{(p.x + a2.x) / 2, a2.y + (modulo_ == 1 && mol_sin ? 2.5 : 2) * dys};
        if (mol_des) r = {a2.x + dxs / 2, a2.y};
        scrivi({.testo = cifra(std::fabs(dxs)), .cx = r.x - 2 * s * c(dxs),
                .cy = mol_des ? -a2.y - dys - 1.3 * F * s : -a2.y - dys + 1.4 * F * s, .foto = dxs != 0, .r = r,
                .angolo = 0, .ancora = "Q_BC", .foglio = dxs != 0});
    } else if (es == 180 && muro4()) {
        lato_muro({p.x + dxs, p.y + dys}, p);
    }

    // Right end.
    destro = true;
    if (ed == 90) {
        const Punto a{q.x, q.y + dyd}, m = medio(q, a);
        Etichetta e{.testo = cifra(std::fabs(dyd)), .cx = m.x + F * s / 2, .cy = -m.y - F * s / 2, .foto = dyd != 0,
                    .r = m, .angolo = 90, .ancora = mol_des ? "Q_AC" : "Q_BC", .foglio = dyd != 0};
        scrivi(e);
        ripetizione(e, false, e.testo);
    } else if (ed == 45) {
        const Punto a{q.x + dxd, q.y + dyd}, m = medio(q, a);
        const double l = distanza(q, a);
        const std::string t = cifra(l);
        double ang = 45;
        if (modulo_ == 1) ang = mol_des ? -45 : 45;
        else if (modulo_ == 2 && mol_des) ang = -45;
        else if (scala) ang = 0;
        scrivi({.testo = t, .cx = m.x + F * s / 2, .cy = -m.y - F * s, .foto = l != 0, .r = m, .angolo = ang,
                .ancora = modulo_ == 2 && mol_des ? "Q_BC" : "Q_AC", .foglio = t != "0"});
    } else if (ed == 90180 || ed == 270) {
        const Punto a{q.x, ed == 270 && scala ? q.y - dyd : q.y + dyd}, m = medio(q, a);
        Etichetta e{.testo = cifra(std::fabs(dyd)), .cx = m.x + F * s / 3,
                    .cy = ed == 90180 ? -m.y - 3 * F * s / 4 : -m.y - F * s / 2, .foto = dyd != 0, .r = m,
                    .angolo = 90, .ancora = mol_des ? "Q_AC" : "Q_BC", .foglio = dyd != 0};
        scrivi(e);
        ripetizione(e, false, intero(std::fabs(dys)));
        const Punto a2{q.x + dxd, a.y};
        const Punto r{(q.x + a2.x) / 2, a2.y};
        scrivi({.testo = cifra(std::fabs(dxd)), .cx = r.x - 2 * s * ca(dxd),
                .cy = mol_sin ? -a2.y - 1.6 * F * s : -a2.y - 2 * F * s, .foto = dxd != 0, .r = r, .angolo = 0,
                .ancora = "Q_AC", .foglio = dxd != 0});
    } else if (ed == 315) {
        const Punto a{q.x + dxd, q.y + dyd}, m = medio(q, a);
        scrivi({.testo = cifra(distanza(q, a)), .cx = m.x - 2 * F * s, .cy = -m.y - F * s / 2, .foto = true, .r = m,
                .angolo = 315, .ancora = "Q_AC", .foglio = true});
    } else if (ed == 270180) {
        const Punto a{q.x, q.y + dyd / 2}, m = medio(q, a);
        scrivi({.testo = cifra(std::fabs(dyd)), .cx = m.x + F * s / 3, .cy = -m.y - F * s / 2, .foto = dyd != 0,
                .r = m, .angolo = 90, .ancora = mol_des ? "Q_AC" : "Q_BC", .foglio = dyd != 0});
        const Punto a2{mol_sin ? q.x - dxd : q.x + dxd, modulo_ == 2 ? q.y + dyd : q.y + dyd / 2};
        Punto r{(q.x + a2.x) / 2, a2.y};
        if (modulo_ == 1) r.y += dyd / 2;
        scrivi({.testo = cifra(std::fabs(dxd)), .cx = r.x - s * c(dxd), .cy = -a2.y, .foto = dxd != 0, .r = r,
                .angolo = 0, .ancora = "Q_BC", .foglio = dxd != 0});
    } else if (ed == 0 && muro4()) {
        lato_muro(q, {q.x + dxd, q.y + dyd});
    }
}

}  // namespace

void DisegnaSagomaQuotata(std::string_view tipo_in, int indice, std::string_view parte, double scala, double angolo,
                          double xoff, double xmuro) {
    const FineSerie serie;
    const std::string tipo = rt::trim(tipo_in);
    const bool lungo = parte == "Long";
    const bool estensioni = gruppo_estensioni(tipo), codici = gruppo_codici(tipo);
    // The fourth character "_" is every bar kind's; a block's row is never read as a bar's.
    const bool quote = lungo && tipo.size() >= 4 && tipo[3] == '_' && Armature.Ferri.MostraQuote(indice) == 1;
    if (!estensioni && !codici && !quote) return;
    Sagoma sagoma(tipo, indice, scala, angolo, xoff, xmuro, Vista.YRifDis + (lungo ? 58 : 0));
    if (estensioni) sagoma.ancoraggi_estensioni();
    else if (codici) sagoma.ancoraggi_codici();
    if (!quote) return;
    if (tipo == "dir_par") {
        sagoma.Ripartisci();  // its three figures are written as they are
        sagoma.quote_parete();
    } else {
        for (int passo = 0; passo < 2; ++passo) {
            sagoma.quote_tratti();
            sagoma.quote_estremi();
            if (passo == 0) sagoma.Ripartisci();
        }
    }
}

}  // namespace dunor
