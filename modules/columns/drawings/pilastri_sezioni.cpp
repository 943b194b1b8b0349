#include "modules/columns/drawings/pilastri_sezioni.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "modules/columns/analysis/pilastri_sezione.h"
#include "modules/columns/drawings/pilastri_dettagli.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

using std::numbers::pi;
constexpr int kRosso = 4, kRossoChiaro = 12, kAzzurro = 9;

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

// The drawing's pen: points in drawing units, y upwards, on the picture at (x, −y).
struct Penna final : PennaPilastri {
    explicit Penna(platform::Surface& p) : pic(p) {}
    platform::Surface& pic;
    platform::Color colore = platform::qb_color(kRosso);
    void linea(double x1, double y1, double x2, double y2) const override {
        PennaSuperficiePilastri(pic, colore).linea(x1, y1, x2, y2);
    }
    void arco(double x, double y, double r, double da, double a) const override {
        PennaSuperficiePilastri(pic, colore).arco(x, y, r, da, a);
    }
    void testo(double x, double y, std::string_view t) const {
        pic.set_current_x(x);
        pic.set_current_y(-y);
        pic.print(t, false);
    }
};

// A closed stirrup on the cover line of the rectangle xl … xr, yb … yt, with its 135° hook at
// the top-left corner (bend radius d, hook legs A).
void Staffa(const Penna& p, double xl, double xr, double yb, double yt, double c, double d, double A) {
    p.linea(xl + c, yb + c, xl + c, yt - c - d);
    p.linea(xl + c + d, yt - c, xr - c, yt - c);
    p.linea(xr - c, yt - c, xr - c, yb + c);
    p.linea(xr - c, yb + c, xl + c, yb + c);
    const double cx = xl + c + d, cy = yt - c - d;
    p.arco(cx, cy, d, pi / 4, 5 * pi / 4);
    const double h = d / std::numbers::sqrt2, g = A / std::numbers::sqrt2;
    p.linea(cx + h, cy + h, cx + h + g, cy + h - g);
    p.linea(cx - h, cy - h, cx - h + g, cy - h - g);
}

}  // namespace

double LunghezzaLegaturaPilastri(double H, double c, double A) { return (H - 2 * c) + 2 * A; }

double LunghezzaStaffaInternaPilastri(double H, double c, double A, double s) {
    return std::floor(2 * std::sqrt(s * s + (H / 2 - c) * (H / 2 - c)) + kRaggioLegaturePilastri * pi * 5 / 4) + 2 * A;
}

namespace {

class Sezionatore {
public:
    Sezionatore(platform::Surface& pic, const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
            const OpzioniSezioniPilastri& o, SezioniPilastri& r)
        : pic_(pic), s_(s), t_(t), a_(a), o_(o), r_(r), p_{pic} {}

    void piano(int i, double& yc);

private:
    void dimensioni(double xl, double xc, double yb, double yc, double H, double B);
    std::vector<int> pallini(int i);
    void ferri(int i, double xc, double yc, double H, double B, const std::vector<int>& record);
    void sagoma(int i, double yc, double H, double B);
    int blocco_del_piano(int i) const;

    platform::Surface& pic_;
    const StatoPilastrata& s_;
    const TelaioPilastri& t_;
    const StatoArmature& a_;
    const OpzioniSezioniPilastri& o_;
    SezioniPilastri& r_;
    Penna p_;

public:
    double px = 1, XOrigine = 0;
};

void Sezionatore::dimensioni(double xl, double xc, double yb, double yc, double H, double B) {
    pic_.set_fore_color(platform::qb_color(0));
    if (H > 0) p_.testo(xl - pic_.text_width("000"), yc + pic_.text_height("0") / 2, rt::number_text(H));
    if (B > 0) p_.testo(xc - pic_.text_width("00") / 2, yb - 1, rt::number_text(B));
}

// The records of storey i, in table order, with the dots each gives.
std::vector<int> Sezionatore::pallini(int i) {
    std::vector<int> record;
    r_.NumGruppiFerriLiv[u(i)] = 0;
    for (int j = 1; j <= a_.NumFerri; ++j) {
        if (PianoFerro(t_, a_.Ferri, j) != i) continue;
        r_.LivelloFerro[u(j)] = i;
        ++r_.NumGruppiFerriLiv[u(i)];
        for (int k = 0; k < a_.Ferri.NumFerriGruppo(j); ++k) record.push_back(j);
    }
    r_.NumFerriLiv[u(i)] = static_cast<int>(record.size());
    return record;
}

void Sezionatore::ferri(int i, double xc, double yc, double H, double B, const std::vector<int>& record) {
    const double c = o_.Copriferro, e = s_.ScostamentoFerri, A = o_.AncStaf, r = kRaggioLegaturePilastri;
    const int n = static_cast<int>(record.size());
    r_.NumLegature[u(i)] = 0;
    r_.NumStaffeInterne[u(i)] = 0;
    r_.LungLegatura[u(i)] = LunghezzaLegaturaPilastri(H, c, A);
    r_.LungStaffaInterna[u(i)] = 0;
    if (n == 0) return;
    const LegatureSezionePilastri l = LegatureSezione(H, B, n, c, e, kMaxPallinoSezionePilastri);
    const std::vector<PosizioneFerro>& pos = l.Pallini;
    if (l.Coppia) {
        r_.NumStaffeInterne[u(i)] = 2;
        r_.LungStaffaInterna[u(i)] = LunghezzaStaffaInternaPilastri(H, c, A, l.Passo);
    }
    const int meta = n / 2;
    const int disegnati = std::min(n, kMaxPallinoSezionePilastri);
    const int in_basso = n % 2 == 1 ? meta + 1 : meta;
    for (int k = 0; k < disegnati && u(k) < pos.size(); ++k) {
        const double x = xc + pos[u(k)].x, y = yc + pos[u(k)].y;
        const int j = record[u(k)];
        pic_.set_fill_color(platform::qb_color(j == a_.FerroSel ? kRossoChiaro : kRosso));
        pic_.set_fill_style(platform::FillStyle::Solid);
        pic_.circle(x, -y, e, platform::qb_color(kRosso));
        pic_.set_fill_style(platform::FillStyle::Transparent);
        pic_.set_fore_color(platform::qb_color(0));
        const bool basso = k < in_basso;
        p_.testo(x - pic_.text_width("00") / 2, basso ? y + 15 * px : y - 6 * px, std::to_string(j));
    }
    // The straight ties, from bottom dot k to top dot k, and the chevrons of the mid-height pair.
    const auto P = [&](int dot) { return pos[u(dot - 1)]; };
    for (int k : l.Dritte) {
        LegaturaPilastri(p_, xc + P(k).x, yc + P(k).y, yc + P(meta + k).y, r, A, false);
        ++r_.NumLegature[u(i)];
    }
    for (const ChevronSezionePilastri& v : l.Chevron)
        ChevronPilastri(p_, xc + P(v.Basso).x, yc + P(v.Basso).y, xc + P(v.Medio).x, yc + P(v.Medio).y,
                        xc + P(v.Alto).x, yc + P(v.Alto).y, r, A, v.Lato);
}

int Sezionatore::blocco_del_piano(int i) const {
    const double meta = t_.Piede[u(i)] + t_.Altezza(i) / 2;
    int j = 0;
    for (int b = 1; b <= a_.NumStaffe; ++b)
        if (a_.Staffe.YVerticeBlocco(b, 1) < meta && a_.Staffe.YVerticeBlocco(b, 2) > meta) j = b;
    return j;
}

void Sezionatore::sagoma(int i, double yc, double H, double B) {
    const int j = blocco_del_piano(i);
    r_.BloccoStaffa[u(i)] = j;
    const double c = o_.Copriferro, d = s_.RaggioPiegaStaffe, A = o_.AncStaf;
    const double xl = XOrigine + 5, xr = xl + B, yb = yc - H / 2, yt = yc + H / 2;
    pic_.set_fore_color(platform::qb_color(0));
    if (j == 0) {
        r_.TestoStaffa[u(i)] = kStaffeAssentiPilastri;
        p_.testo(xl + c, yt - c - d + 20 * px, kStaffeAssentiPilastri);
        return;
    }
    const auto& st = a_.Staffe;
    const int bracci = st.BracBloc(j);
    const std::string fi = std::string(rt::kDiameterSign) + rt::number_text(st.FiBloc(j)) + "/" +
                           rt::number_text(st.PasBloc(j)) + " cm   L=";
    pic_.set_draw_width(2);
    if (bracci == 2) {
        r_.TestoStaffa[u(i)] = "Staffa " + fi + rt::format_number(st.LunghezzaStaffa(j), "0");
        Staffa(p_, xl, xr, yb, yt, c, d, A);
        p_.testo(xl + c, yt - c - d + 20 * px, r_.TestoStaffa[u(i)]);
        p_.testo(xl + B / 2 - pic_.text_width(rt::number_text(B - 2 * c)) / 2, yb + c - 1, rt::number_text(B - 2 * c));
        p_.testo(xr - c + 1, yc, rt::number_text(H - 2 * c));
    } else if (bracci == 4) {
        r_.TestoStaffa[u(i)] = "Staffe " + fi + rt::format_number(2 * st.LunghezzaStaffa(j), "0");
        const double lw = (B - 2 * c) * 2 / 3, lh = H - 2 * c;
        const double x1 = xl + c + (B - 2 * c) / 3, y1 = yc - lh * 2 / 3;
        const double x2 = xl + c, y2 = yc - lh / 3;
        Staffa(p_, x1, x1 + lw, y1, y1 + lh, 0, d, A);
        Staffa(p_, x2, x2 + lw, y2, y2 + lh, 0, d, A);
        const std::string larga = rt::format_number(lw, "0"), alta = rt::format_number(lh, "0");
        p_.testo(x1 + lw / 2 - pic_.text_width(larga) / 2, y1 - 1, larga);
        p_.testo(x1 + lw + 1, yc + 2, alta);
        p_.testo(x2 + lw / 2 - pic_.text_width(larga) / 2, y2 - 1, larga);
        p_.testo(x2 - pic_.text_width(alta) - 1, yc + 2, alta);
        p_.testo(x2, y2 + lh - d + 6, r_.TestoStaffa[u(i)]);
    } else {
        r_.TestoStaffa[u(i)].clear();
    }
    pic_.set_draw_width(1);
}

void Sezionatore::piano(int i, double& yc) {
    const double B = at(s_.BaseSez, i), H = at(s_.AltezzaSez, i), c = o_.Copriferro;
    const double xc = XOrigine - B / 2 - 5;
    yc = yc - H - 60 * px;
    r_.YSezioneLiv[u(i)] = yc;
    const double xl = xc - B / 2, xr = xc + B / 2, yb = yc - H / 2, yt = yc + H / 2;
    pic_.set_fore_color(platform::qb_color(0));
    p_.testo(30, yt + 20 * px, "SEZIONE LIVELLO " + std::to_string(i));
    pic_.box(xl, -yb, xr, -yt, platform::RGB(227, 227, 227), true);
    pic_.set_draw_width(1);
    // Only the dots are filled: the outline leaves the concrete's grey.
    pic_.set_fill_style(platform::FillStyle::Transparent);
    pic_.box(xl, -yb, xr, -yt, platform::qb_color(kAzzurro));
    dimensioni(xl, xc, yb, yc, H, B);
    p_.colore = platform::qb_color(kRosso);
    Staffa(p_, xl, xr, yb, yt, c, s_.RaggioPiegaStaffe, o_.AncStaf);
    const int j = blocco_del_piano(i);
    if (j > 0 && a_.Staffe.BracBloc(j) == 4) {
        const double d = s_.RaggioPiegaStaffe, x1 = xl + c + (B - 2 * c) / 3, x2 = xl + c + 2 * (B - 2 * c) / 3;
        p_.linea(x1, yb + c, x1, yt - c - d);
        p_.linea(x2, yb + c, x2, yt - c);
        const double cx = x1 + d, cy = yt - c - d, h = d / std::numbers::sqrt2, g = o_.AncStaf / std::numbers::sqrt2;
        p_.arco(cx, cy, d, pi / 4, 5 * pi / 4);
        p_.linea(cx + h, cy + h, cx + h + g, cy + h - g);
        p_.linea(cx - h, cy - h, cx - h + g, cy - h - g);
    }
    ferri(i, xc, yc, H, B, pallini(i));
    sagoma(i, yc, H, B);
}

}  // namespace

RiquadroSezionePilastri RiquadroSezione(const SezioniPilastri& z, const StatoPilastrata& s, int i) {
    const double B = at(s.BaseSez, i), H = at(s.AltezzaSez, i), yc = at(z.YSezioneLiv, i);
    return {z.XSezioni - B, yc - H / 2, z.XSezioni, yc + H / 2};
}

int PianoSezioneAlPunto(const SezioniPilastri& z, const StatoPilastrata& s, double x, double y) {
    const int n = std::min(s.NumPiani, static_cast<int>(z.YSezioneLiv.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const RiquadroSezionePilastri r = RiquadroSezione(z, s, i);
        if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return i;
    }
    return 0;
}

SezioniPilastri DisegnaSezioniPilastri(platform::Surface& pic, const StatoPilastrata& s, const TelaioPilastri& t,
                                       const StatoArmature& a, const OpzioniSezioniPilastri& o,
                                       const std::vector<int>& livelli_prima) {
    SezioniPilastri r;
    const int n = std::min(s.NumPiani, t.NumPiani);
    const auto m = u(std::max(n, 0) + 1);
    r.YSezioneLiv.assign(m, 0.0);
    r.LungLegatura.assign(m, 0.0);
    r.LungStaffaInterna.assign(m, 0.0);
    for (auto* v : {&r.NumGruppiFerriLiv, &r.NumFerriLiv, &r.NumLegature, &r.NumStaffeInterne, &r.BloccoStaffa})
        v->assign(m, 0);
    r.TestoStaffa.assign(m, std::string());
    r.LivelloFerro.assign(u(std::max(a.NumFerri, 0) + 1), 0);
    for (std::size_t j = 1; j < r.LivelloFerro.size() && j < livelli_prima.size(); ++j) r.LivelloFerro[j] = livelli_prima[j];
    pic.cls();
    if (n < 1) return r;
    const double larghezza = 3 * at(s.BaseSez, 1) + 10;
    const double wpx = std::max(1, pic.width_pixels()), hpx = std::max(1, pic.height_pixels());
    pic.scale(0, o.ScaleTop, larghezza, o.ScaleTop + larghezza * hpx / wpx);
    r.ScalaPixelSez = larghezza / wpx;
    Sezionatore d(pic, s, t, a, o, r);
    d.px = r.ScalaPixelSez;
    d.XOrigine = larghezza / 2;
    r.XSezioni = d.XOrigine - 5;
    pic.set_fill_color(platform::qb_color(kRossoChiaro));
    pic.set_fill_style(platform::FillStyle::Solid);
    pic.set_font_name("Arial");
    pic.set_font_size(7);
    // The running centre starts 50 pixels up, lower only as far as the top storey's caption needs
    // to clear the title band (20 pixels under the scale top).
    double yc = std::min(50 * d.px, at(s.AltezzaSez, n) / 2 + 20 * d.px);
    for (int i = n; i >= 1; --i) d.piano(i, yc);
    pic.set_draw_width(1);
    return r;
}

}  // namespace dunor
