#include "modules/columns/drawings/pilastri_tavola.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <variant>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/posa_etichette.h"
#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/columns/drawings/pilastri_dettagli.h"
#include "modules/columns/drawings/pilastri_sezioni.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

using std::numbers::pi;

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }
int at(const std::vector<int>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0; }
std::string at(const std::vector<std::string>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : std::string(); }

// Characters of a UTF-8 text, as the texts' widths count them.
int caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string numero(double v) { return rt::number_text(v); }
std::string diametro(double fi) { return std::string(rt::kDiameterSign) + numero(fi); }

// The colour of the primitives back as it was on every exit.
struct ColoreSalvato {
    int dis = Disegno.ColoreDis, testo = Disegno.ColoreTesto;
    std::string dxf = Disegno.ColoreDXF;
    ~ColoreSalvato() { Disegno.ColoreDis = dis, Disegno.ColoreTesto = testo, Disegno.ColoreDXF = dxf; }
};

const PennaPrimitivePilastri kContorno{kColoreContornoTavolaPilastri, kDxfContornoTavolaPilastri};
const PennaPrimitivePilastri kFerri{kColoreFerriTavolaPilastri, kDxfFerriTavolaPilastri};

// A text on the drawing (its screen colour ColoreTesto, 2) with the DXF colour `dxf`.
void Scrivi(const std::string& testo, double x, double y, double h, double angolo, const char* dxf) {
    auto& d = Disegno;
    d.ColoreTesto = kColoreContornoTavolaPilastri;
    d.ColoreDXF = dxf;
    d.XTesto = x, d.YTesto = y;
    d.TestoDis = testo;
    d.AltezzaTesto = h;
    d.AngoloTesto = angolo;
    Testo();
}

class Tavola {
public:
    Tavola(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a, const OpzioniTavolaPilastri& o,
           TavolaPilastri& r)
        : s_(s), t_(t), a_(a), o_(o), r_(r), n_(t.NumPiani), tb_(s.AltezzaTrave), c_(o.Copriferro) {}

    void elevazione();
    void piede();
    void ferri();
    void ripresa();
    void staffe();
    void sezione(int i);
    void distinta();

private:
    double R(int i) const { return t_.Destra[u(std::min(i, n_))]; }
    double Lf(int i) const { return t_.Sinistra[u(std::min(i, n_))]; }
    double F(int i) const { return t_.Piede[u(i)]; }
    double B(int i) const { return at(s_.BaseSez, i); }
    double A(int i) const { return at(s_.AltezzaSez, i); }
    void quota(double x, double y, const std::string& testo);
    void dettagli(int i, double xs, double ys, const LegatureSezionePilastri& l);

    const StatoPilastrata& s_;
    const TelaioPilastri& t_;
    const StatoArmature& a_;
    const OpzioniTavolaPilastri& o_;
    TavolaPilastri& r_;
    const int n_;
    const double tb_, c_;
};

void Tavola::quota(double x, double y, const std::string& testo) {
    kContorno.linea(x, y, x + 4, y + 6);
    kContorno.linea(x, y, x - 4, y + 6);
    kContorno.linea(x + 26, y + 6, x - 4, y + 6);
    Scrivi(testo, x, y + 9, o_.AltTesto, 0, kDxfContornoTavolaPilastri);
    r_.Quote.push_back({x, y, testo});
}

// The faces storey by storey, the floors' stubs and markers, the roof; no face inside a band.
void Tavola::elevazione() {
    for (int i = 1; i <= n_; ++i) {
        const double ft = F(i + 1) - tb_;
        kContorno.linea(R(i), F(i), R(i), ft);
        kContorno.linea(R(i), ft, R(i) + 100, ft);
        kContorno.linea(R(i + 1), F(i + 1), R(i) + 100, F(i + 1));
        kContorno.linea(Lf(i), F(i), Lf(i), ft);
        kContorno.linea(Lf(i), ft, Lf(i) - 100, ft);
        kContorno.linea(Lf(i + 1), F(i + 1), Lf(i) - 100, F(i + 1));
        quota(Lf(i) - 90, F(i + 1), rt::format_number(at(s_.QuotaPiano, i + 1) / 100, "0.00"));
    }
    kContorno.linea(R(n_), F(n_ + 1), Lf(n_), F(n_ + 1));
}

void Tavola::piede() {
    const double X0 = t_.XFacciaDestra, Y0 = t_.YBasePilastro, yb = Y0 - tb_, L1 = Lf(1);
    kContorno.linea(X0, Y0, X0 + 100, Y0);
    kContorno.linea(X0, yb, X0 + 100, yb);
    quota(L1 - 90, Y0, rt::format_number(0.0, "0.00"));
    kContorno.linea(L1, Y0, L1 - 100, Y0);
    kContorno.linea(L1, yb, L1 - 100, yb);
    Disegno.ColoreDis = kColoreContornoTavolaPilastri;
    Disegno.ColoreDXF = kDxfContornoTavolaPilastri;
    Disegno.UsaCoordAss = 0;
    DisegnaFondazionePilastri(L1, X0, yb);
}

// The corner bars cranked at every floor and hooked inward at the roof; the intermediate bars
// lapped AncorDiritto into the storey above (into the top storey no higher than its own bars, a
// cover under the roof), or stopped under a narrower one a cover below the floor's top with a leg
// of half the storey's base toward the axis; straight to the roof less the cover in the top storey.
void Tavola::ferri() {
    for (int i = 1; i < n_; ++i) {
        const double ft = F(i + 1) - tb_;
        kFerri.linea(R(i) - c_, F(i), R(i) - c_, ft);
        kFerri.linea(R(i) - c_, ft, R(i + 1) - c_, F(i + 1));
        kFerri.linea(Lf(i) + c_, F(i), Lf(i) + c_, ft);
        kFerri.linea(Lf(i) + c_, ft, Lf(i + 1) + c_, F(i + 1));
    }
    const double yh = F(n_ + 1) - c_ - 2;
    kFerri.linea(R(n_) - c_, F(n_), R(n_) - c_, yh);
    kFerri.arco(R(n_) - c_ - 2, yh, 2, 0, pi);
    kFerri.linea(Lf(n_) + c_, F(n_) - 2, Lf(n_) + c_, yh);
    kFerri.arco(Lf(n_) + c_ + 2, yh, 2, 0, pi);
    constexpr double eps = 1e-9;
    for (int i = 1; i <= n_; ++i) {
        PianoTavolaPilastri& p = r_.Piani[u(i)];
        const int meta = at(s_.NumFerriLiv, i) / 2;
        for (int k = 1; k <= meta - 2; ++k) {
            const double x = R(i) - c_ - k * (B(i) - 2 * c_) / (meta - 1);
            ++p.FerriIntermedi;
            if (i == n_) {
                kFerri.linea(x, F(i), x, F(i + 1) - c_);
                continue;
            }
            const bool a_sinistra = x < Lf(i + 1) + c_ - eps, a_destra = x > R(i + 1) - c_ + eps;
            if (!a_sinistra && !a_destra) {
                kFerri.linea(x, F(i), x, F(i + 1) + RisalitaFerriPianoPilastri(t_, i, o_.AncorDiritto, c_));
                continue;
            }
            const double y = F(i + 1) - c_;
            kFerri.linea(x, F(i), x, y);
            kFerri.linea(x, y, x + (a_sinistra ? 1 : -1) * B(i) / 2, y);
            ++p.FerriFermati;
        }
    }
}

// The starter bars into the footing, hooked toward the axis, and two stirrups in the foundation
// band (one when the storey's spacing is not above 0).
void Tavola::ripresa() {
    const double X0 = t_.XFacciaDestra, Y0 = t_.YBasePilastro, yb = Y0 - tb_, L1 = Lf(1);
    for (const auto& [x, verso] : {std::pair{X0 - c_, -1.0}, std::pair{L1 + c_, 1.0}}) {
        kFerri.linea(x, Y0, x, yb - 25);
        kFerri.linea(x, yb - 30, x, yb - 83);
        kFerri.arco(x + 2 * verso, yb - 83, 2, pi, 2 * pi);
        kFerri.linea(x + 4 * verso, yb - 83, x + 4 * verso, yb - 78);
    }
    const int meta = at(s_.NumFerriLiv, 1) / 2;
    for (int k = 1; k <= meta - 2; ++k) {
        const double x = X0 - c_ - k * (B(1) - 2 * c_) / (meta - 1);
        kFerri.linea(x, Y0, x, yb - 25);
        kFerri.linea(x, yb - 30, x, yb - 85);
    }
    kFerri.linea(X0 - c_, yb, L1 + c_, yb);
    const double p = at(s_.PassoStaffe, 1);
    if (p > 0) kFerri.linea(X0 - c_, yb - p, L1 + c_, yb - p);
}

// Every stirrup of every block, following the bars' crank through the floor band over its storey,
// with the block's label and, when shown, its position.
void Tavola::staffe() {
    const StaffeTab& st = a_.Staffe;
    const int nb = static_cast<int>(r_.StaffeBlocco.size()) - 1;
    for (int j = 1; j <= nb; ++j) {
        const int m = PianoBlocco(t_, st, j);
        const double x1 = st.XVerticeBlocco(j, 1), x2 = st.XVerticeBlocco(j, 3);
        const std::vector<double> y = QuoteStaffeBloccoPilastri(st, j);
        for (double yk : y) {
            double xa = x1, xb = x2;
            if (m >= 1 && m < n_ && tb_ > 0 && yk > F(m + 1) - tb_) {
                const double d = (yk - F(m + 1) + tb_) * (B(m) - B(m + 1)) / tb_;
                if (o_.FiloFisso == kFiloCentrale) xa += d / 2, xb -= d / 2;
                else if (o_.FiloFisso == kFiloDestra) xa += d;
                else xb -= d;
            }
            kFerri.linea(xa, yk, xb, yk);
        }
        r_.StaffeBlocco[u(j)] = static_cast<int>(y.size());
        if (m >= 1 && m <= n_) r_.Piani[u(m)].Staffe += static_cast<int>(y.size());
        const std::string testo = rt::trim(st.TestoBlocco(j).str());
        const double h = std::max<double>(st.FontStafDim(j), o_.AltMinima);
        Scrivi(testo, x1 - c_ - h, st.YEtichettaBlocco(j) - h * caratteri(testo) / 2, h, 90, kDxfFerriTavolaPilastri);
        if (st.MostraPosStaf(j) == 1)
            Scrivi("Pos." + std::to_string(a_.NumFerri + j), st.XEtichettaPosBlocco(j),
                   (st.YVerticeBlocco(j, 1) + st.YVerticeBlocco(j, 2)) / 2, std::max<double>(st.FontPosDimBlocco(j), o_.AltMinima), 0,
                   kDxfFerriTavolaPilastri);
    }
}

void Tavola::sezione(int i) {
    PianoTavolaPilastri& p = r_.Piani[u(i)];
    const double b = B(i), h = A(i), e = s_.ScostamentoFerri, r = kRaggioLegaturePilastri;
    const double xs = t_.XFacciaDestra + 150, ys = F(i) + (o_.Interpiano - tb_) / 2;
    p.XSezione = xs, p.YSezione = ys;
    kContorno.linea(xs, ys, xs + b, ys);
    kContorno.linea(xs + b, ys, xs + b, ys + h);
    kContorno.linea(xs + b, ys + h, xs, ys + h);
    kContorno.linea(xs, ys + h, xs, ys);
    StaffaTavolaPilastri(kFerri, xs + c_, ys + c_, xs + b - c_, ys + h - c_, r, o_.AncStaf);
    const int n = at(s_.NumFerriLiv, i);
    const LegatureSezionePilastri l = LegatureSezione(h, b, n, c_, e, kMaxPallinoSezionePilastri);
    const double xc = xs + b / 2, yc = ys + h / 2;
    auto& d = Disegno;
    for (std::size_t k = 0; k < l.Pallini.size() && k < u(kMaxPallinoSezionePilastri); ++k) {
        const double x = xc + l.Pallini[k].x, y = yc + l.Pallini[k].y;
        d.ColoreDis = kColoreFerriTavolaPilastri;
        d.ColoreDXF = kDxfFerriTavolaPilastri;
        Cerchio(x, -y, e, kColoreFerriTavolaPilastri);
        d.XPolilinea1 = d.XPolilinea2 = x;
        d.YPolilinea1 = y + e / 2;
        d.YPolilinea2 = y - e / 2;
        d.SpessorePolilinea = e;
        if (d.EsportazioneDXF && !d.DisegnoSuSchermo) CerchioPienoDXF();
        ++p.Pallini;
    }
    const int meta = n / 2;
    const auto P = [&](int dot) { return l.Pallini[u(dot - 1)]; };
    for (int k : l.Dritte) {
        LegaturaPilastri(kFerri, xc + P(k).x, yc + P(k).y, yc + P(meta + k).y, r, o_.AncStaf, true);
        ++p.Legature;
    }
    for (const ChevronSezionePilastri& v : l.Chevron) {
        ChevronPilastri(kFerri, xc + P(v.Basso).x, yc + P(v.Basso).y, xc + P(v.Medio).x, yc + P(v.Medio).y,
                        xc + P(v.Alto).x, yc + P(v.Alto).y, r, o_.AncStaf, v.Lato);
        ++p.Chevron;
    }
    dettagli(i, xs, ys, l);
}

// Under the section: the stirrup shape with its sizes and string, the weight of the storey's
// stirrups, and the straight-tie and chevron-tie details with their lengths.
void Tavola::dettagli(int i, double xs, double ys, const LegatureSezionePilastri& l) {
    PianoTavolaPilastri& p = r_.Piani[u(i)];
    const double b = B(i), h = A(i), e = s_.ScostamentoFerri, r = kRaggioLegaturePilastri;
    const double AQ = o_.AltQuote, AT = o_.AltTesto, AS = o_.AncStaf;
    const double ydet = ys + c_ - h - AQ - 10, b1 = b - 2 * c_, a1 = h - 2 * c_;
    const double xl = xs + c_;
    StaffaTavolaPilastri(kFerri, xl, ydet, xl + b1, ydet + a1, r, AS);
    const double Ls = 2 * (b + h) - 8 * c_ + 2 * AS;
    p.LunghezzaStaffa = Ls;
    const double fi = at(s_.FiStaffe, i);
    const char* dxf = kDxfTestiTavolaPilastri;
    Scrivi(numero(b) + "x" + numero(h), xl + b + 50, ydet + 2 * h, o_.AltTitolo, 0, dxf);
    Scrivi(at(s_.StringaFerri, i), xl + b + 50, ydet + 2 * h - 1.5 * o_.AltTitolo, o_.AltTitolo, 0, dxf);
    const std::string tb1 = numero(b1);
    Scrivi(tb1, xl + b1 - 0.88 * caratteri(tb1) * AQ, ydet - AQ - 3, AQ, 0, dxf);
    Scrivi(numero(a1), xl + b1 + AQ + 3, ydet + 3, AQ, 90, dxf);
    const std::string ts = diametro(fi) + " L=" + numero(Ls);
    Scrivi(ts, xl + b / 2 - 0.44 * caratteri(ts) * AT, ydet - AQ - 2 * AT, AT, 0, dxf);
    // The storey's stirrups by its blocks, each block by its own count.
    for (int j = 1; j < static_cast<int>(r_.StaffeBlocco.size()); ++j)
        if (PianoBlocco(t_, a_.Staffe, j) == i && a_.Staffe.FiBloc(j) > 0)
            r_.PesoTotaleFerri += PesoFerri("1" + diametro(a_.Staffe.FiBloc(j)), Ls, r_.StaffeBlocco[u(j)], o_.PesoSpecAcciaio);
    const double w = std::max(5 * AT, 0.8 * b);
    const bool dritte = !l.Dritte.empty();
    if (dritte) {
        const double xt = xl + b + w, lung = LunghezzaLegaturaPilastri(h, c_, AS);
        LegaturaPilastri(kFerri, xt, ydet + e, ydet + e + a1 - 2 * e, r, AS, true);
        Scrivi(numero(lung - 2 * AS), xt + 1, ydet + e + h / 2 - AQ, AQ, 0, kDxfFerriTavolaPilastri);
        const std::string tl = diametro(fi) + " L=" + numero(lung);
        Scrivi(tl, xt - 0.44 * caratteri(tl) * AT, ydet + e - AQ - 2 * AT, AT, 0, kDxfFerriTavolaPilastri);
    }
    if (!l.Coppia) return;
    const double xc = dritte ? xl + 3 * b : xl + b + w, s = l.Passo;
    const double yb = ydet + e, yt = ydet + e + a1 - 2 * e, ym = (yb + yt) / 2;
    ChevronPilastri(kFerri, xc, yb, xc - s, ym, xc, yt, r, AS, -1);
    ChevronPilastri(kFerri, xc + 1.5 * s, yb, xc + 2.5 * s, ym, xc + 1.5 * s, yt, r, AS, 1);
    const double lung = LunghezzaStaffaInternaPilastri(h, c_, AS, s);
    const double meta_l = (lung - 2 * AS) / 2;
    const std::string tm = numero(meta_l < 0 ? std::floor(meta_l) : std::ceil(meta_l));
    for (double yq : {ydet + a1 / 4 - AQ / 2, ydet + 3 * a1 / 4 - AQ / 2})
        Scrivi(tm, xc - s / 2 - caratteri(tm) * AQ, yq, AQ, 0, kDxfFerriTavolaPilastri);
    const std::string tc = diametro(fi) + " L=" + numero(lung);
    Scrivi(tc, xc + 0.75 * s - 0.44 * caratteri(tc) * AT, ydet + e - AQ - 2 * AT, AT, 0, kDxfFerriTavolaPilastri);
}

// The bars of every storey side by side along their laps, left of the stack, with their weight.
void Tavola::distinta() {
    // Its labels' height, and its room from the stack and from its bars in those heights: texts
    // raised for a picture keep the room they have on the sheet.
    const double hd = std::max(8.0, o_.AltMinima);
    double x = t_.XFacciaDestra - B(1) - 150 * hd / 8;
    for (int i = 1; i <= n_; ++i) {
        PianoTavolaPilastri& p = r_.Piani[u(i)];
        const double h = t_.Altezza(i);
        const double Lb = h + RisalitaFerriPianoPilastri(t_, i, o_.AncorDiritto, c_);
        kFerri.linea(x, F(i), x, F(i) + Lb);
        const std::string stringa = at(s_.StringaFerri, i);
        p.LunghezzaDistinta = Lb;
        p.TestoDistinta = stringa + "  " + "L=" + rt::trim(numero(Lb));
        Scrivi(p.TestoDistinta, x - hd / 2, F(i) + h / 2, hd, 90, kDxfTestiTavolaPilastri);
        r_.PesoTotaleFerri += PesoFerri(stringa, Lb, 1, o_.PesoSpecAcciaio);
        x += i % 2 == 1 ? -40 : 40;
    }
}

}  // namespace

std::vector<double> QuoteStaffeBloccoPilastri(const StaffeTab& st, int j) {
    const double y0 = st.YVerticeBlocco(j, 1), p = st.PasBloc(j);
    const int n = StaffeBloccoPilastri(st.YVerticeBlocco(j, 2) - y0, p);
    std::vector<double> y;
    y.reserve(u(n));
    for (int k = 0; k < n; ++k) y.push_back(y0 + st.DistPrimaStaffa(j) + (p > 0 ? k * p : 0.0));
    return y;
}

TavolaPilastri DisegnaTavolaPilastri(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
                                     const OpzioniTavolaPilastri& o) {
    TavolaPilastri r;
    const int nb = std::max(0, std::min(a.NumStaffe, a.Staffe.Capacita()));
    r.StaffeBlocco.assign(u(nb + 1), 0);
    if (t.NumPiani < 1 || static_cast<int>(t.Piede.size()) < t.NumPiani + 2) return r;
    r.Piani.assign(u(t.NumPiani + 1), PianoTavolaPilastri{});
    const ColoreSalvato colore;
    Tavola d(s, t, a, o, r);
    d.elevazione();
    d.piede();
    d.ferri();
    d.ripresa();
    d.staffe();
    for (int i = 1; i <= t.NumPiani; ++i) d.sezione(i);
    d.distinta();
    return r;
}

namespace {

// What a pass drew on its picture, in view coordinates (Y down); `vuota` when nothing.
struct Estensione {
    double x1 = 0, v1 = 0, x2 = 0, v2 = 0;
    bool vuota = true;
    void aggiungi(double x, double v) {
        if (vuota) x1 = x2 = x, v1 = v2 = v, vuota = false;
        x1 = std::min(x1, x), x2 = std::max(x2, x), v1 = std::min(v1, v), v2 = std::max(v2, v);
    }
};

Estensione EstensioneDisegnata(const platform::Surface& pic) {
    Estensione e;
    for (const platform::DrawOp& op : pic.ops()) {
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            e.aggiungi(l->x1, l->y1), e.aggiungi(l->x2, l->y2);
        } else if (const auto* b = std::get_if<platform::BoxOp>(&op)) {
            e.aggiungi(b->x1, b->y1), e.aggiungi(b->x2, b->y2);
        } else if (const auto* c = std::get_if<platform::CircleOp>(&op)) {
            e.aggiungi(c->x - c->radius, c->y - c->radius), e.aggiungi(c->x + c->radius, c->y + c->radius);
        }
    }
    return e;
}

// The drawing state a pass of the report's picture changes, back as it was on every exit.
struct StatoSalvato {
    const CambioBersaglio bersaglio;
    const double x1 = Disegno.XMinDis, x2 = Disegno.XMaxDis, y1 = Disegno.YMinDis, y2 = Disegno.YMaxDis;
    const double lunghezza = Disegno.LunghezzaTesto;
    StatoSalvato() {
        auto& d = Disegno;
        d.Stampante = nullptr;
        d.DisegnoSuSchermo = d.EsportazioneDXF = d.StampaInCorso = false;
        d.NoRegDis = true;
    }
    ~StatoSalvato() {
        auto& d = Disegno;
        d.XMinDis = x1, d.XMaxDis = x2, d.YMinDis = y1, d.YMaxDis = y2;
        d.LunghezzaTesto = lunghezza;
    }
    StatoSalvato(const StatoSalvato&) = delete;
    StatoSalvato& operator=(const StatoSalvato&) = delete;
};

// The options with every text at least h high.
OpzioniTavolaPilastri Rialzate(OpzioniTavolaPilastri o, double h) {
    o.AltTesto = std::max(o.AltTesto, h);
    o.AltQuote = std::max(o.AltQuote, h);
    o.AltTitolo = std::max(o.AltTitolo, h);
    o.AltMinima = std::max(o.AltMinima, h);
    return o;
}

}  // namespace

platform::Surface SuperficieRelazionePilastri(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
                                             const OpzioniTavolaPilastri& o, platform::Color fondo) {
    const StatoSalvato stato;
    const double m = kMargineImmagineRelazionePilastri;
    // The raised texts take more room than the sheet leaves them: each kept clear of the others
    // and of the lines by the sheets' shared placement.
    const auto disegna = [&](platform::Surface& pic, const OpzioniTavolaPilastri& op) {
        DisegnaTavolaPosata(pic, [&](platform::Surface& p) {
            Disegno.PicDisegno = &p;
            Disegno.UsaCoordAss = 0;
            DisegnaTavolaPilastri(s, t, a, op);
        });
        return EstensioneDisegnata(pic);
    };
    // Pixels per cm that fit what a pass drew within the page's room.
    const auto scala = [&](const Estensione& e) {
        const double w = std::max(e.x2 - e.x1, 1e-9), h = std::max(e.v2 - e.v1, 1e-9);
        return std::min((kLarghezzaImmagineRelazionePilastri - 2 * m) / w, (kAltezzaImmagineRelazionePilastri - 2 * m) / h);
    };
    platform::Surface prova(1, 1);
    Estensione e = disegna(prova, o);
    if (e.vuota) return platform::Surface(1, 1);
    // Texts raised for a scale take more room, and the scale that fits them is smaller: down
    // to the scale whose raised texts fit at it (a few passes; the texts are a small part of
    // the drawing). A stack too tall for its texts to print at that height on one page has them
    // raised no higher than a kTestiPianoImmagineRelazionePilastri-th of the typical storey:
    // larger, they would bury the drawing they label.
    const double massima = o.Interpiano > 0 ? o.Interpiano / kTestiPianoImmagineRelazionePilastri : 1e300;
    const auto minima = [&](double k) { return std::min(kTestoImmagineRelazionePilastri / k, massima); };
    double k = scala(e);
    OpzioniTavolaPilastri r = Rialzate(o, minima(k));
    for (int passo = 0;; ++passo) {
        platform::Surface p(1, 1);
        e = disegna(p, r);
        const double kf = scala(e);
        if (kf >= k * (1 - 1e-9) || passo == 12) {
            k = std::min(k, kf);
            break;
        }
        k = kf;
        r = Rialzate(o, minima(k));
    }
    // Whole pixels, a rounding's hair short of the next one (the fit meets the room exactly).
    const int W = static_cast<int>(std::ceil((e.x2 - e.x1) * k + 2 * m - 1e-6));
    const int H = static_cast<int>(std::ceil((e.v2 - e.v1) * k + 2 * m - 1e-6));
    platform::Surface pic(W, H);
    pic.set_auto_redraw(true);
    pic.set_back_color(fondo);
    pic.cls();
    const double x0 = e.x1 - m / k, v0 = e.v1 - m / k;
    pic.scale(x0, v0, x0 + W / k, v0 + H / k);
    disegna(pic, r);
    return pic;
}

}  // namespace dunor
