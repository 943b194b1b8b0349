#include "common/bars/disegna_ferro.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/bars/scarti_etichette.h"
#include "common/bars/sagoma_quotata.h"
#include "common/bars/tabelle_ferri.h"
#include "common/bars/tratti_ferro.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "common/finestra_calcolo.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "platform/ui/picture_box.h"

namespace dunor {
namespace {

using ferri::Foglio;
using ferri::kGrigio;

bool uno_di(std::string_view t, std::initializer_list<std::string_view> l) {
    return std::find(l.begin(), l.end(), t) != l.end();
}

// The kinds drawn segment by segment in the bar colour, with the wall's and the opening's
// exceptions.
bool prima_famiglia(std::string_view t) {
    return uno_di(t, {"dir_inf", "dir_sup", "app_inf", "app_sup", "dir_sin", "dir_des", "fer_den", "fer_aeI",
                      "fer_aeE", "pie_des"});
}
bool famiglia_piegati(std::string_view t) { return uno_di(t, {"pie_inf", "pie_sup", "pie_med"}); }
bool famiglia_scala(std::string_view t) { return uno_di(t, {"sup_pos", "inf_pos", "sup_neg", "inf_neg"}); }
bool famiglia_quattro(std::string_view t) { return uno_di(t, {"pie_pos", "pie_neg", "sup_inf", "inf_sup"}); }
bool molla(std::string_view t) { return t == "mol_sin" || t == "mol_des"; }
bool blocco(std::string_view t) { return uno_di(t, {"unico", "sinistra", "centro", "destra"}); }

bool ferro_noto(std::string_view t) {
    return prima_famiglia(t) || famiglia_piegati(t) || famiglia_scala(t) || famiglia_quattro(t) || molla(t) ||
           t == "sta_pli" || t == "dir_par";
}

// UsaCoordAss back at 0 however the drawing ends.
struct SerieAssoluta {
    SerieAssoluta() { Disegno.UsaCoordAss = 1; }
    ~SerieAssoluta() { Disegno.UsaCoordAss = 0; }
    SerieAssoluta(const SerieAssoluta&) = delete;
    SerieAssoluta& operator=(const SerieAssoluta&) = delete;
};

std::string pos(int n) { return "Pos." + std::to_string(n); }

// A bar label on the picture: kept for the view's placement, near its bar's `vertici`, while one
// is open; else printed where the last placement on the picture showed it (a dragged bar's labels
// follow it as they were shown).
void etichetta(platform::Surface& pic, ChiaveEtichetta chiave, double x, double yv, std::string_view testo,
               std::vector<std::pair<double, double>> vertici) {
    if (auto* v = EtichetteVista::Aperta(pic)) return v->Tieni(chiave, x, yv, testo, std::move(vertici));
    const ScartoEtichetta s = SpostamentoEtichetta(pic, chiave);
    ferri::stampa(pic, x + s.dx, yv - s.dy, testo);
}
using Q = QualeEtichetta;

// The range of a classic For loop with a Double step; a step of 0 draws nothing.
template <class F>
void per_passo(double da, double a, double passo, F&& f) {
    if (passo == 0) return;
    for (long k = 0;; ++k) {
        const double v = da + k * passo;
        if (passo > 0 ? v > a : v < a) break;
        f(v);
    }
}

class Pittore {
public:
    Pittore(std::string_view tipo, int i, double scala, double xoff, double xmuro, double yoff)
        : tipo_(tipo), i_(i), s_(scala), xmuro_(xmuro), foglio_{xoff, yoff}, pic_(ferri::pic_armatura()),
          f_(Armature.Ferri), modulo_(Modulo.IndiceModulo) {}

    void ferro();
    void staffe();

private:
    double X(int k) const { return f_.XVertice(i_, k); }
    double Y(int k) const { return f_.YVertice(i_, k); }
    int n() const { return f_.NumVertici(i_); }
    std::vector<std::pair<double, double>> vertici() const {
        std::vector<std::pair<double, double>> v;
        for (int k = 1; k <= std::min(n(), f_.VerticiMax()); ++k) v.emplace_back(X(k), Y(k));
        return v;
    }
    int colore() const { return ferri::colore_ferro(f_.ColoreFerro(i_)); }
    void segmento(int a, int b, double sinistra = 0) {
        ferri::tratto(pic_, X(a), Y(a), X(b), Y(b), colore(), foglio_, sinistra);
    }
    void linea(double ax, double ay, double bx, double by, int c) { ferri::tratto(pic_, ax, ay, bx, by, c, foglio_); }
    bool sul_foglio() const { return Vista.DisegnoEsecutivo; }
    void foglio(std::string_view testo, double x, double y, double h, double angolo) {
        ferri::testo_foglio(rt::rtrim(testo), foglio_.xoff + x, foglio_.yoff + y, h, angolo);
    }
    double direzione_meno_90(int a, int b) const {
        return AngoloSegmento(X(a), Y(a), X(b), Y(b)).value_or(0) - 90;
    }
    // The wall's label along the leg a → b: the leg's direction brought upright as the shapes'
    // figures on that leg are (common/bars/sagoma_quotata.cpp), so that both read the same way.
    double lungo_la_gamba(int a, int b) const {
        const double theta = AngoloSegmento(X(a), Y(a), X(b), Y(b)).value_or(0);
        const bool verticale = rt::format_number(X(a), "0.000") == rt::format_number(X(b), "0.000");
        if (Y(a) < Y(b)) return verticale ? 90 : 90 - theta;
        if (Y(a) > Y(b)) return verticale ? 90 : 450 - theta;
        return 0;
    }
    // A wall leg's label written along its leg from (x, y), the corner the layout gives for the
    // text turned the leg's direction less 90°: where the two read opposite ways the text starts
    // from that box's far corner, so that it keeps the place the layout cleared for it.
    void foglio_gamba(std::string_view testo, double x, double y, double h, int a, int b) {
        const double angolo = lungo_la_gamba(a, b), posa = direzione_meno_90(a, b);
        const double u = posa * std::numbers::pi / 180;
        if (std::cos((angolo - posa) * std::numbers::pi / 180) < 0) {
            const double l = MisuraTestoVettoriale(rt::rtrim(testo), h).lunghezza;
            x += l * std::cos(u) - h * std::sin(u);
            y += l * std::sin(u) + h * std::cos(u);
        }
        foglio(testo, x, y, h, angolo);
    }

    void polilinea();
    void molla_u();
    void coppia_parete();
    void etichetta_posizione();
    void etichetta_ferro();
    void indicatori();

    std::string tipo_;
    int i_;
    double s_;
    double xmuro_;
    Foglio foglio_;
    platform::Surface& pic_;
    FerriLongTab& f_;
    int modulo_;
};

void Pittore::ferro() {
    auto& v = Vista;
    v.CoordMinFerri = std::min(v.CoordMinFerri, Y(1));
    v.CoordMaxFerri = std::max(v.CoordMaxFerri, Y(1));
    pic_.set_draw_width(std::max(1, f_.SpessoreLinea(i_)));
    if (prima_famiglia(tipo_) || famiglia_piegati(tipo_) || tipo_ == "sta_pli") polilinea();
    else if (famiglia_scala(tipo_)) segmento(1, 2), segmento(2, 3);
    else if (famiglia_quattro(tipo_)) segmento(1, 2), segmento(2, 3), segmento(3, 4);
    else if (molla(tipo_)) molla_u();
    else coppia_parete();
    etichetta_posizione();
    etichetta_ferro();
    indicatori();
}

void Pittore::polilinea() {
    const int nv = n();
    const bool attesa = prima_famiglia(tipo_) && ferri::ferro_attesa(tipo_);
    const bool interna = attesa && Modulo.FormModulo != nullptr && Modulo.FormModulo->Tag() == "armatura interna";
    const bool foro = prima_famiglia(tipo_) && modulo_ == 5 && SezioneVerifica.TipoForo != 0 && nv == 4;
    for (int k = 1; k <= nv - 1; ++k) {
        if (k == 2 && (attesa || foro)) continue;  // the starter bar's lap; the opening's two pieces
        segmento(k, k + 1, interna && k >= 3 ? xmuro_ : 0);
    }
}

void Pittore::molla_u() {
    const int nv = n();
    const double sgn = tipo_ == "mol_sin" ? 1 : -1;
    const int c = colore();
    segmento(1, 2), segmento(2, 3), segmento(3, 4);
    const double px = X(1) + sgn * f_.LancSin(i_), py = Y(1);
    const double qx = X(nv) + sgn * f_.LancDes(i_), qy = Y(nv);
    linea(X(1), Y(1), px, py, c);
    linea(X(nv), Y(nv), qx, qy, c);
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    const double es = f_.EstremoSin(i_), ed = f_.EstremoDes(i_);
    if (es == 900 || es == 2700) {
        linea(px, py, px, py + dys, kGrigio);
        linea(px, py + dys, es == 900 ? px - sgn * dxs : px + dxs, py + dys, kGrigio);
    } else {
        linea(px, py, px + dxs, py + dys, kGrigio);
    }
    if (ed == 90180) {
        linea(qx, qy, qx, qy + dyd, kGrigio);
        linea(qx, qy + dyd, qx + dxd, qy + dyd, kGrigio);
    } else if (ed == 270180) {
        linea(qx, qy, qx, qy - dyd, kGrigio);
        linea(qx, qy - dyd, qx - sgn * dxd, qy - dyd, kGrigio);
    } else {
        linea(qx, qy, qx + dxd, qy + dyd, kGrigio);
    }
}

void Pittore::coppia_parete() {
    const int c = colore();
    segmento(1, 2), segmento(3, 4);
    const double ls = f_.LancSin(i_), ld = f_.LancDes(i_);
    linea(X(1), Y(1), X(1) - ls, Y(1), c);
    linea(X(3), Y(3), X(3) - ls, Y(3), c);
    linea(X(2), Y(2), X(2) + ld, Y(2), c);
    linea(X(4), Y(4), X(4) + ld, Y(4), c);
    const double l = X(1) - ls, r = X(2) + ld;
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    // The lower bar's legs mirror the upper bar's.
    linea(l, Y(1), l + dxs, Y(1) + dys, kGrigio);
    linea(l, Y(3), l - dxs, Y(3) - dys, kGrigio);
    linea(r, Y(2), r + dxd, Y(2) + dyd, kGrigio);
    linea(r, Y(4), r - dxd, Y(4) - dyd, kGrigio);
}

void Pittore::etichetta_posizione() {
    if (f_.MostraPos(i_) != 1) return;
    const double h = f_.FontPosDim(i_);
    Disegno.AltezzaTesto = h;
    Disegno.AngoloTesto = 0;
    ferri::font_etichetta(pic_, f_.FontPosNome(i_), f_.FontPosColore(i_), h, f_.FontPosGrassetto(i_));
    const double xp = f_.XEtichettaPos(i_), yp = f_.YEtichettaPos(i_);
    double ox = 0;
    if (prima_famiglia(tipo_)) ox = tipo_ == "app_inf" ? -f_.LancSin(i_) / 2 : 0.5 * h;
    else if (famiglia_scala(tipo_) || famiglia_quattro(tipo_)) ox = 0.5 * h;
    else if (tipo_ == "mol_des") ox = 2 * h;
    else if (tipo_ == "mol_sin") ox = -1.8 * h;
    const std::string testo = pos(i_);
    etichetta(pic_, {i_, Q::Posizione}, xp + ox, -yp, testo, vertici());

    if (!sul_foglio() || Vista.NascondiTestiFerri) return;
    const double disl = Vista.DislivelloScala, s = s_;
    double x = xp, y = yp;
    std::string scritto = testo;
    if (prima_famiglia(tipo_)) {
        x = xp + 0.5 * h;
        if (modulo_ == 9) {
            if ((tipo_ == "app_inf" && disl > 0) || (tipo_ == "app_sup" && disl < 0)) x = xp - f_.LancSin(i_) / 2;
            y = tipo_ == "app_sup" && disl != 0 ? yp - 0.8 * h : yp - h;
        } else if (modulo_ == 5) {
            y = yp - 0.9 * h;
            scritto.clear();  // the opening writes its own position texts
        } else if (modulo_ == 12) {
            const std::string fine = rt::right(tipo_, 4);
            double r = 2.5;
            if (fine == "_sin") r = 1.3 * s;
            else if (fine == "_des") r = 1.3 * s + s * f_.DeltaYSin(i_);
            else if (fine == "_sup") r = 2.5 * s;
            else if (fine == "_inf") r = 1.2 * s;
            y = yp - r * h;
        } else {
            y = yp - 1.5 * h;
        }
    } else if (tipo_ == "sta_pli" || tipo_ == "dir_par") {
        y = yp - 2 * h;
    } else if (famiglia_piegati(tipo_)) {
        y = yp - (modulo_ == 12 ? 2.5 : 1.5) * h;
    } else if (tipo_ == "sup_pos" || tipo_ == "inf_neg") {
        x = xp + 0.5 * h, y = yp + 0.5 * h;
    } else if (tipo_ == "inf_pos" || tipo_ == "sup_neg" || tipo_ == "pie_pos" || tipo_ == "pie_neg") {
        x = xp + 0.5 * h, y = yp - h;
    } else if (tipo_ == "sup_inf" || tipo_ == "inf_sup") {
        x = xp + 0.5 * h, y = yp - 1.5 * h;
    } else if (tipo_ == "mol_des") {
        x = modulo_ == 9 ? xp + 2 * h : xp;
        y = modulo_ == 9 ? yp - h : yp - 1.5 * h;
    } else if (tipo_ == "mol_sin") {
        x = modulo_ == 9 ? xp - 1.8 * h : xp;
        y = modulo_ == 9 ? yp - h : yp - 1.5 * h;
    }
    foglio(scritto, x, y, h, 0);
}

void Pittore::etichetta_ferro() {
    const double h = f_.FontFiDim(i_);
    Disegno.AltezzaTesto = h;
    Disegno.AngoloTesto = 0;
    const int mn = f_.MostraNumFe(i_), ml = f_.MostraLtot(i_);
    const std::string mostrato = TestoFerroMostrato(f_.TestoFerro(i_), mn, ml);
    const bool attesa = ferri::ferro_attesa(tipo_);
    const bool foro_quattro = modulo_ == 5 && n() == 4;
    const std::string fe1 = TestoFerroMostrato(f_.EtichettaFe1(i_), mn, ml);
    const std::string fe2 = TestoFerroMostrato(f_.EtichettaFe2(i_), mn, ml);
    const bool qualcosa = attesa ? !fe1.empty() || !fe2.empty() : !mostrato.empty();
    if (qualcosa) {
        ferri::font_etichetta(pic_, f_.FontFiNome(i_), f_.FontFiColore(i_), h, f_.FontFiGrassetto(i_));
        if (attesa) {
            if (!fe1.empty()) etichetta(pic_, {i_, Q::Ferro1}, f_.XEtichettaFe1(i_), -f_.YEtichettaFe1(i_), fe1, vertici());
            if (!fe2.empty()) etichetta(pic_, {i_, Q::Ferro2}, f_.XEtichettaFe2(i_), -f_.YEtichettaFe2(i_), fe2, vertici());
        } else if (foro_quattro) {
            etichetta(pic_, {i_, Q::Ferro}, f_.XEtichettaFe1(i_), -f_.YEtichettaFe1(i_), mostrato, vertici());
        } else if (molla(tipo_)) {
            etichetta(pic_, {i_, Q::Ferro}, f_.XEtichettaFi(i_) - 2 * h, -f_.YEtichettaFi(i_) - 0.5 * h, mostrato, vertici());
        } else {
            etichetta(pic_, {i_, Q::Ferro}, f_.XEtichettaFi(i_), -f_.YEtichettaFi(i_), mostrato, vertici());
        }
    }

    if (!sul_foglio()) return;
    if (Vista.NascondiTestiFerri && (prima_famiglia(tipo_) || famiglia_piegati(tipo_))) return;
    const double xf = f_.XEtichettaFi(i_), yf = f_.YEtichettaFi(i_), xp = f_.XEtichettaPos(i_);
    const double disl = Vista.DislivelloScala, s = s_;
    const int nv = n();
    double x = xf, y = yf - h, angolo = 0;
    bool gamba = false;  // a wall bar's label along its first leg
    std::string testo = mostrato;
    if (prima_famiglia(tipo_)) {
        if (modulo_ == 9) {
            y = yf;
            if (tipo_ == "app_inf") {
                if (disl > 0) x = xp - 0.5 * h;
                else if (disl < 0) x = xp + h;
            } else if (tipo_ == "app_sup") {
                if (disl < 0) x = xf - h;
                if (disl != 0) y = yf + 0.2 * h;
            }
        } else if (modulo_ == 5) {
            y = yf - 0.9 * h;
            testo = f_.EtichettaFe2(i_).str();
        } else if (modulo_ == 12 && attesa) {
            foglio_gamba(fe1, (X(1) + X(2)) / 2 - 0.5 * s * h, f_.YEtichettaFe1(i_) - 5 * h, h, 1, 2);
            foglio_gamba(fe2, (X(3) + X(4)) / 2 - 0.5 * s * h, f_.YEtichettaFe2(i_) - 5 * h, h, 1, 2);
            return;
        } else if (modulo_ == 12 && uno_di(tipo_, {"dir_inf", "dir_sup", "fer_den", "fer_aeI", "fer_aeE"})) {
            x = tipo_ == "fer_aeI" ? X(1) + 0.5 * s * h : (X(1) + X(nv)) / 3;
            y = yf - 2 * h;
            if (tipo_ == "fer_den") {
                x = X(1) - h * static_cast<double>(rt::len(rt::trim(testo)));
                y = (Y(nv) + Y(nv - 1)) / 2;
            }
        } else if (modulo_ == 12) {
            x = (X(1) + X(2)) / 2 - 0.5 * s * h;
            y = yf - 2 * h;
            gamba = true;
        }
    } else if (tipo_ == "sta_pli") {
        y = yf - 2 * h;
    } else if (famiglia_piegati(tipo_) && modulo_ == 12) {
        x = (X(1) + X(2)) / 2 - 10;
        y = yf - 2 * h;
        gamba = true;
    } else if (tipo_ == "sup_pos") {
        x = xf + 2 * h, y = yf;
    } else if (tipo_ == "inf_neg") {
        x = xf + h, y = yf;
    } else if (tipo_ == "inf_pos") {
        x = xf - 2 * h, y = yf + 0.2 * h;
    } else if (tipo_ == "sup_neg") {
        x = xf - 2 * h, y = yf;
    } else if (tipo_ == "pie_pos") {
        x = xf - 1.2 * h, y = yf + 0.2 * h;
    } else if (tipo_ == "pie_neg") {
        y = yf;
    } else if (molla(tipo_) && modulo_ == 9) {
        x = xf - 2 * h, y = yf;
    }
    // These four are written only when something shows; the others also when empty.
    if (famiglia_quattro(tipo_) && rt::trim(testo).empty()) return;
    if (gamba)
        foglio_gamba(testo, x, y, h, 1, 2);
    else
        foglio(testo, x, y, h, angolo);
}

void Pittore::indicatori() {
    if (f_.MostraIndicatore(i_) != 1) return;
    const bool scala = famiglia_scala(tipo_), piegato = tipo_ == "pie_pos" || tipo_ == "pie_neg";
    const bool molla_scala = molla(tipo_) && modulo_ == 9;
    if (!scala && !piegato && !molla_scala) return;
    const double h = f_.FontPosDim(i_);
    Disegno.AltezzaTesto = h;
    ferri::font_etichetta(pic_, f_.FontPosNome(i_), f_.FontPosColore(i_), h, f_.FontPosGrassetto(i_));
    // A quarter along leg k.
    const auto q = [&](int k) { return X(k) + (X(k + 1) - X(k)) / 4; };
    const auto r = [&](int k) { return Y(k) + (Y(k + 1) - Y(k)) / 4; };
    const bool foglio_si = sul_foglio();
    if (scala) {
        const std::string t = rt::left(tipo_, 3);
        ferri::stampa(pic_, q(1), -r(1), t);
        ferri::stampa(pic_, q(2), -r(2), t);
        if (!foglio_si) return;
        foglio(t, q(1) - (tipo_ == "inf_neg" ? 0.8 : 1.0) * h, r(1) - (tipo_ == "sup_pos" ? 1.8 : 1.2) * h, h,
               direzione_meno_90(1, 2));
        double dx2 = -1.5 * h;
        if (tipo_ == "sup_neg") dx2 = -h;
        else if (tipo_ == "inf_pos") dx2 = 0.5 * h;
        double dy2 = 1.2 * h;
        if (tipo_ == "sup_pos" || tipo_ == "sup_neg") dy2 = h;
        else if (tipo_ == "inf_pos") dy2 = 1.4 * h;
        foglio(t, q(2) + dx2, r(2) - dy2, h, direzione_meno_90(2, 3));
    } else if (piegato) {
        const bool primo = X(2) > X(1), terzo = X(4) > X(3);
        if (primo) ferri::stampa(pic_, q(1), -Y(1), "sup");
        ferri::stampa(pic_, q(2), -r(2), "inf");
        if (terzo) ferri::stampa(pic_, q(3), -Y(3), "sup");
        if (!foglio_si) return;
        if (primo) foglio("sup", q(1) - (tipo_ == "pie_neg" ? 1.5 * h : 0), Y(1) - h, h, 0);
        foglio("inf", q(2), r(2) - 1.5 * h, h, direzione_meno_90(2, 3));
        if (terzo) foglio("sup", q(3) - (tipo_ == "pie_pos" ? h : 0), Y(3) - h, h, 0);
    } else {
        const double xs = X(2) + (X(1) - X(2)) / 4, ys = Y(2) + (Y(1) - Y(2)) / 4;
        ferri::stampa(pic_, xs, -Y(2), "sup");
        ferri::stampa(pic_, q(3), -Y(3), "inf");
        if (!foglio_si) return;
        foglio("sup", xs, ys - h, h, 0);
        foglio("inf", q(3), r(3) - h, h, 0);
    }
}

void Pittore::staffe() {
    auto& st = Armature.Staffe;
    const int j = i_;
    const double c = Materiali.Copriferro, m = Vista.MargineDis;
    const double x1 = st.XVerticeBlocco(j, 1), y1 = st.YVerticeBlocco(j, 1);
    const double x3 = st.XVerticeBlocco(j, 3), y3 = st.YVerticeBlocco(j, 3);
    const double x4 = st.XVerticeBlocco(j, 4), y4 = st.YVerticeBlocco(j, 4);
    pic_.set_draw_width(1);
    pic_.box(x1, -y1, x4, -y4, platform::qb_color(kGrigio));

    double q_max = 0;
    if (modulo_ == 6)
        for (int b = 1; b <= Armature.NumStaffe; ++b) q_max = std::max(q_max, st.QuotaBlocco(b));
    const double y0 =
        modulo_ == 6 ? st.QuotaBlocco(j) + foglio_.yoff - m - c - q_max : foglio_.yoff - m - c;

    pic_.set_draw_width(std::max(1, st.SpessoreStaffe(j)));
    const platform::Color colore = platform::qb_color(st.ColoreStaffe(j));
    const double dist = st.DistPrimaStaffa(j), passo = st.PasBloc(j);
    if (modulo_ == 11) {
        per_passo(y1 + dist, y4, passo, [&](double y) { pic_.line(x1, -y, x3, -y, colore); });
    } else {
        per_passo(x1 + dist, x4, passo, [&](double x) {
            pic_.line(x, -y1, x, -y3, colore);
            if (!sul_foglio()) return;
            auto& d = Disegno;
            d.X1Ass = foglio_.xoff + x;
            d.Y1Ass = y0;
            d.X2Ass = foglio_.xoff + x;
            d.Y2Ass = y0 + y3 - y1;
            Linea();
        });
    }

    const double hs = st.FontStafDim(j);
    if (st.MostraNumSt(j) == 1) {
        ferri::font_etichetta(pic_, st.FontStafNome(j), st.FontStafColore(j), hs, st.FontStafGrassetto(j));
        ferri::stampa(pic_, st.XEtichettaBlocco(j), c - st.YEtichettaBlocco(j), st.TestoBlocco(j));
    }
    if (sul_foglio()) {
        // The block label reaches the sheet whatever MostraNumSt says.
        const double y = modulo_ == 6 ? foglio_.yoff - m - q_max - 3 * c - hs
                                      : foglio_.yoff - m - c - (y1 - st.YEtichettaBlocco(j)) - 2 * hs;
        ferri::testo_foglio(rt::rtrim(st.TestoBlocco(j)), foglio_.xoff + st.XEtichettaBlocco(j), y, hs, 0);
    }
    if (st.MostraPosStaf(j) == 1) {
        const double hp = st.FontPosDimBlocco(j);
        const std::string testo = pos(j + Armature.NumFerri);
        ferri::font_etichetta(pic_, st.FontPosNomeBlocco(j), st.FontPosColoreBlocco(j), hp, st.FontPosGrassettoBlocco(j));
        etichetta(pic_, {j, Q::PosizioneBlocco}, st.XEtichettaPosBlocco(j), -st.YEtichettaPosBlocco(j), testo,
                  {{x1, y1}, {x4, y1}, {x4, y4}, {x1, y4}, {x1, y1}});
        if (sul_foglio() && !Vista.NascondiTestiFerri)
            ferri::testo_foglio(testo, foglio_.xoff + st.XEtichettaPosBlocco(j),
                                foglio_.yoff - m - c - (y1 - st.YEtichettaPosBlocco(j)) - 2 * hp, hp, 0);
    }
}

}  // namespace

void DisegnaFerro(std::string_view tipo_in, int indice, std::string_view parte, double scala, double angolo,
                  double xoff, double xmuro) {
    const std::string tipo = rt::trim(tipo_in);
    auto* finestra = Modulo.FormModulo;
    if (finestra != nullptr && Modulo.IndiceModulo != 5)
        if (auto* f = dynamic_cast<ConAggiornaValori*>(finestra)) f->AggiornaValori(tipo, indice);
    if (finestra != nullptr) finestra->control<platform::PictureBox>("Picture1").set_draw_width(1);
    const SerieAssoluta serie;
    const bool lungo = parte == "Long";
    const double yoff = Vista.YRifDis + (lungo ? 58 : 0);
    if (lungo && ferro_noto(tipo)) Pittore(tipo, indice, scala, xoff, xmuro, yoff).ferro();
    else if (parte == "Staf" && blocco(tipo)) Pittore(tipo, indice, scala, xoff, xmuro, yoff).staffe();
    DisegnaSagomaQuotata(tipo, indice, parte, scala, angolo, xoff, xmuro);
}

}  // namespace dunor
