#include "modules/slab_opening/drawings/foro_sezioni.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/drawings/foro_viste_armatura.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

using Tipo = ElementoSezioneForo::Tipo;
constexpr double kPi = 3.14159265358979323846;
const double kRad2 = std::sqrt(2.0);
constexpr double kAssente = 999;

// The upper and right beams have the slab strip on the right and the edge beam beyond it.
bool SupODes(int t) { return t == kTraveSupForo || t == kTraveDesForo; }

// Whole hundredths, halves to even (the rounding of the widths).
double Centesimi(double v) { return std::nearbyint(v * 100) / 100; }

// Builds a view's elements, measuring its texts on the picture.
class Costruttore {
public:
    Costruttore(platform::Surface& pic, VistaSezioneForo& v) : pic_(pic), v_(v) {}

    void linea(double x1, double y1, double x2, double y2, platform::Color c, int spessore = 1) {
        ElementoSezioneForo e;
        e.tipo = Tipo::Linea;
        e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2, e.colore = c, e.spessore = spessore;
        ultimo_x_ = x2, ultimo_y_ = y2;
        v_.Elementi.push_back(e);
    }
    void riempi(double x1, double y1, double x2, double y2, platform::Color c) {
        ElementoSezioneForo e;
        e.tipo = Tipo::Riempimento;
        e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2, e.colore = c;
        v_.Elementi.push_back(e);
    }
    void arco(double x, double y, double r, int indice, double a0, double a1) {
        ElementoSezioneForo e;
        e.tipo = Tipo::Arco;
        e.x1 = x, e.y1 = y, e.raggio = r, e.indice = indice, e.inizio = a0, e.fine = a1;
        e.colore = platform::qb_color(indice);
        v_.Elementi.push_back(e);
    }
    void ferro(double x, double y, double r, platform::Color c, platform::Color pieno) {
        ElementoSezioneForo e;
        e.tipo = Tipo::Ferro;
        e.x1 = x, e.y1 = y, e.raggio = r, e.colore = c, e.riempimento = pieno;
        v_.Elementi.push_back(e);
    }
    // A text by its top left corner (x, ytop), y upwards.
    void testo(const std::string& t, double x, double ytop, double dimensione = 7,
               platform::Color c = platform::qb_color(0)) {
        ElementoSezioneForo e;
        e.tipo = Tipo::Testo;
        e.x1 = x, e.y1 = ytop, e.testo = t, e.dimensione = dimensione, e.colore = c;
        v_.Elementi.push_back(e);
    }
    double larghezza(std::string_view t, double dimensione = 7) const {
        misura(dimensione);
        return pic_.text_width(t);
    }
    double altezza(double dimensione = 7) const {
        misura(dimensione);
        return pic_.text_height("0");
    }
    double ultimo_x() const { return ultimo_x_; }

private:
    void misura(double dimensione) const {
        pic_.set_font_name("Arial");
        pic_.set_font_size(dimensione);
        pic_.set_font_bold(false);
    }
    platform::Surface& pic_;
    VistaSezioneForo& v_;
    double ultimo_x_ = 0, ultimo_y_ = 0;
};

// The picture cleared and scaled from its top left corner: the width w, or the height h when
// it does not fit; k units a pixel.
void Scala(platform::Surface& pic, VistaSezioneForo& v, double w, double h_min) {
    const double pw = std::max(1, pic.width_pixels()), ph = std::max(1, pic.height_pixels());
    if (!std::isfinite(w) || w <= 0) w = 1;
    double sw = w, sh = w * ph / pw;
    if (std::isfinite(h_min) && h_min > sh) sh = h_min, sw = h_min * pw / ph;
    pic.cls();
    pic.scale(0, 0, sw, sh);
    v.LarghezzaScala = sw;
    v.AltezzaScala = sh;
    v.k = sw / pw;
    v.x0 = sw / 2;
    Vista.XOrigine = sw / 2;
    Vista.YOrigine = -(ph / 2) * v.k;
    v.y0 = Vista.YOrigine - 9 * v.k;
}

// The hook corner of a stirrup: the bend round (xc, yc) and its two straight ends of length a
// at 45 degrees into the section.
void Gancio(Costruttore& c, double xc, double yc, double r, double a, int indice, int spessore) {
    c.arco(xc, yc, r, indice, kPi / 4, kPi * 5 / 4);
    const platform::Color col = platform::qb_color(indice);
    const double px = xc + r / kRad2, py = yc + r / kRad2;
    c.linea(px, py, px + a / kRad2, py - a / kRad2, col, spessore);
    c.linea(px - r * kRad2, py - r * kRad2, px - r * kRad2 + a / kRad2, py - r * kRad2 - a / kRad2, col, spessore);
}

const char* const kTitoliSezione[4] = {"Sezione trave superiore foro", "Sezione trave sinistra foro",
                                       "Sezione trave inferiore foro", "Sezione trave destra foro"};
const char* const kTitoliStaffe[4] = {"Staffe trave superiore foro", "Staffe trave sinistra foro",
                                      "Staffe trave inferiore foro", "Staffe trave destra foro"};

}  // namespace

DatiSezioniForo DatiSezioniForoDa(const DatiForo& d, const RisultatiForo& r, double Lateriz, double AncStaf) {
    DatiSezioniForo s;
    s.MaterialeCA = d.MaterialeCA;
    s.MaterialeAcciaio = d.MaterialeAcciaio;
    s.TipoForo = d.TipoForo;
    s.Lateriz = Lateriz;
    s.AncStaf = AncStaf;
    s.SpessoreSoletta = d.v(kForoSpessoreSoletta);
    s.Copriferro = d.v(kForoCopriferro);
    s.AltezzaSolaio = d.v(kForoAltezzaSolaio);
    s.RaggioPiegatura = r.RaggioPiegatura;
    s.LunghezzaUncino = r.LunghezzaUncino;
    s.RaggioFerroSezione = r.RaggioFerroSezione;
    const auto trave = [&](const TraveForo& t, int bb, int hb, double D, int e, bool spigolo) {
        TraveSezioneForo x;
        x.B = t.Base, x.H = t.Altezza, x.Bb = d.v(bb), x.Hb = d.v(hb), x.D = D, x.e = d.v(e);
        x.b = t.Profilo.Base, x.h = t.Profilo.Altezza, x.tf = t.Profilo.SpessoreAla, x.tw = t.Profilo.SpessoreAnima;
        x.NomeProfilo = t.Profilo.Nome;
        x.DiBordo = t.DiBordo;
        x.LarghezzaNetta = t.LarghezzaNetta;
        x.Spigolo = spigolo;
        return x;
    };
    s.Travi[kTraveSupForo] = trave(r.Sup, kForoBaseTraveBordoSup, kForoAltezzaTraveBordoSup, r.DistanzaForoSup,
                                   kForoCopriProfilatiX, r.FasciaResiduaSup > 0);
    s.Travi[kTraveSinForo] = trave(r.Sin, kForoBaseTraveBordoSin, kForoAltezzaTraveBordoSin, r.XMinForo,
                                   kForoCopriProfilatiY, r.XMinForo > 0);
    s.Travi[kTraveInfForo] = trave(r.Inf, kForoBaseTraveBordoInf, kForoAltezzaTraveBordoInf, r.YMinForo,
                                   kForoCopriProfilatiX, r.FasciaResiduaInf > 0);
    s.Travi[kTraveDesForo] = trave(r.Des, kForoBaseTraveBordoDes, kForoAltezzaTraveBordoDes, r.DistanzaForoDes,
                                   kForoCopriProfilatiY, r.DistanzaForoDes > 0);
    return s;
}

TraveSezioneCursoreForo CursoreDellaTraveForo(const DatiSezioniForo& d, int trave) {
    const TraveSezioneForo& t = d.Travi[std::clamp(trave, 0, 3)];
    return {t.B, t.H, t.LarghezzaNetta, t.Spigolo, d.Copriferro, d.RaggioFerroSezione};
}

VistaSezioneForo SezioneTraveForo(platform::Surface& pic, const DatiSezioniForo& d, int trave, double B, double H,
                                  int primo, int ultimo, const StatoArmature& a) {
    trave = std::clamp(trave, 0, 3);
    const TraveSezioneForo& t = d.Travi[trave];
    VistaSezioneForo v;
    v.Titolo = kTitoliSezione[trave];
    const double D = t.D, Bb = t.Bb, Hb = t.Hb, e = t.e, S = d.Lateriz / 2, s = d.SpessoreSoletta;
    const double c = d.Copriferro, r = d.RaggioPiegatura, Lu = d.LunghezzaUncino;
    // 1. Scale: the beam, a block each side and a margin; the edge beam's depth where the strip
    // to it is narrower than the beam.
    const double Hmax = (D < B ? Hb : H) + 20;
    Scala(pic, v, B + d.Lateriz + 30, Hmax);
    Costruttore k(pic, v);
    // 2. The encased profile's width.
    const double Pe = Centesimi(2 * e + t.b);
    // 4. Strips beside the beam and the edge-beam flag.
    int SL = 0, SR = 0;
    switch (trave) {
        case kTraveSupForo: SR = D < Pe ? 0 : 1; break;
        case kTraveSinForo:
        case kTraveInfForo: SL = (D < Pe || D == t.LarghezzaNetta) ? 0 : 1; break;
        default: SR = (D < Pe || D == t.LarghezzaNetta) ? 0 : 1; break;
    }
    const bool acciaio = d.MaterialeAcciaio == 1 && d.MaterialeCA != 1;
    const bool di_bordo = acciaio ? Pe > D : t.DiBordo;
    const bool combinata = D > 0 && di_bordo;
    // 5. The centre, raised where the strip is narrower than the beam (the left beam also when
    // the opening reaches its edge).
    const double x0 = v.x0;
    if (D < B && (D != 0 || trave == kTraveSinForo)) v.y0 = Vista.YOrigine + 11 * v.k;
    const double y0 = v.y0, top = y0 + H / 2, bottom = y0 - H / 2;
    Disegno.PicDisegno = &pic;
    Disegno.NoRegDis = true;
    Disegno.DisegnoSuSchermo = true;
    const bool destra = SupODes(trave);
    // The strip to the edge beam and the edge beam, when combined.
    const double xs0 = destra ? x0 - (D + Bb) / 2 : x0 + (Bb - D) / 2;
    const double xs1 = destra ? x0 + (D - Bb) / 2 : x0 + (D + Bb) / 2;
    const double xb0 = destra ? xs1 : x0 - (D + Bb) / 2;
    const double xb1 = destra ? x0 + (D + Bb) / 2 : xs0;
    // 7. Concrete.
    const platform::Color grigio = platform::RGB(227, 227, 227);
    if (combinata) {
        k.riempi(xs0 - SL * S, bottom, xs1 + SR * S, top, grigio);
        if (SL == 0 && SR == 0) k.riempi(xb0, top - Hb, xb1, top, grigio);
    } else {
        k.riempi(x0 - B / 2 - SL * S, bottom, x0 + B / 2 + SR * S, top, grigio);
    }
    // 8. Lightening blocks under the topping.
    const platform::Color laterizio = platform::RGB(250, 100, 30);
    if (SL) k.riempi(x0 - B / 2 - S, bottom, x0 - B / 2, top - s, laterizio);
    if (SR) k.riempi(x0 + B / 2, bottom, x0 + B / 2 + S, top - s, laterizio);
    // 9. Outline.
    const platform::Color c9 = platform::qb_color(9), c8 = platform::qb_color(8);
    const double XL = (combinata ? x0 - (D + Bb) / 2 : x0 - B / 2) - SL * S;
    const double XR = (combinata ? x0 + (D + Bb) / 2 : x0 + B / 2) + SR * S;
    k.linea(XL, top, XR, top, c9);
    const auto rottura = [&](double x) {
        const double fine = y0 + H + 10;
        double y = y0 - 20;
        for (int n = 0; n < 100000 && std::isfinite(y); ++n) {
            y += 1;
            k.linea(x, y, x, y + 1, c8);
            if (y + 1 >= fine) return;
            y += 2;
            k.linea(x, y, x, y, c8);
            if (y >= fine) return;
        }
    };
    if (SL || SR) {
        k.linea(XL, bottom, XR, bottom, c9);
        if (SL) rottura(x0 - B / 2 - S);
        else k.linea(x0 - B / 2, bottom, x0 - B / 2, top, c9);
        if (SR) rottura(x0 + B / 2 + S);
        else k.linea(x0 + B / 2, bottom, x0 + B / 2, top, c9);
    } else if (!destra) {
        k.linea(XR, top, XR, bottom, c9);
        const double xm = XR - (combinata ? D : B);
        k.linea(XR, bottom, xm, bottom, c9);
        if (combinata) {
            k.linea(xm, bottom, xm, top - Hb, c9);
            k.linea(xm, top - Hb, xm - Bb, top - Hb, c9);
            k.linea(xm - Bb, top - Hb, XL, top, c9);
        } else {
            k.linea(xm, bottom, xm, top, c9);
        }
    } else if (combinata) {
        k.linea(XR, top, XR, top - Hb, c9);
        k.linea(XR, top - Hb, XR - Bb, top - Hb, c9);
        k.linea(XR - Bb, top - Hb, XR - Bb, top - H, c9);
        k.linea(XR - Bb, top - H, XR - Bb - D, top - H, c9);
        k.linea(XR - Bb - D, top - H, XL, top, c9);
    } else {
        k.linea(XR, top, XR, bottom, c9);
        k.linea(XR, bottom, XR - B, bottom, c9);
        k.linea(XR - B, bottom, XR - B, top, c9);
    }
    // 10. Depth and width.
    const double th = k.altezza();
    if (H > 0) {
        double x = k.ultimo_x();
        if (combinata) x = x0 - (D + Bb) / 2 - SL * S - k.larghezza("000");
        else if (destra && SR) x = x0 - B / 2 - k.larghezza("000");
        k.testo(rt::number_text(H), x, y0 + th / 2);
    }
    const double x_larghezza = x0 - k.larghezza("00") / 2;
    if (combinata) k.testo(rt::number_text(Bb + D + (SL + SR) * S), x_larghezza, top + th);
    else if (B > 0) k.testo(rt::number_text(Centesimi(B)), x_larghezza, top + th);
    // 11. Steel: the profile, where it fits the strip.
    if (acciaio) {
        const platform::Color c12 = platform::qb_color(12);
        const double b = t.b, h = t.h, tf = t.tf, tw = t.tw;
        if (Centesimi(b) <= D) {
            double xa;
            if (Pe <= D) xa = x0 - b / 2;
            else if (Pe - e <= D) xa = destra ? x0 - (Bb + D) / 2 + e : x0 + (Bb + D) / 2 - e - b;
            else xa = destra ? x0 - Bb / 2 - b / 2 : x0 + Bb / 2 - b / 2;
            const double yt = y0 + h / 2, ia = (b - tw) / 2;
            const double p[13][2] = {{xa, yt},           {xa + b, yt},          {xa + b, yt - tf},
                                     {xa + b - ia, yt - tf}, {xa + b - ia, yt - h + tf}, {xa + b, yt - h + tf},
                                     {xa + b, yt - h},   {xa, yt - h},          {xa, yt - h + tf},
                                     {xa + ia, yt - h + tf}, {xa + ia, yt - tf}, {xa, yt - tf},
                                     {xa, yt}};
            for (int i = 0; i < 12; ++i) k.linea(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], c12);
            k.testo(t.NomeProfilo, x0 - 0.4 * v.LarghezzaScala, y0, 9, c12);
        }
        v.ColoreDis = 8;
        return v;
    }
    // 12. Concrete: the stirrup with its hooks and the bars the cut meets.
    v.ColoreDis = 4;
    const platform::Color rosso = platform::qb_color(4);
    const double xl = x0 - B / 2 + (combinata ? Bb / 2 : 0);
    const double Wi = B - 2 * c - (combinata ? Bb : 0);
    Gancio(k, xl + c + r, top - c - r, r, Lu, 4, 1);
    const int blocco = trave + 1;
    const int bracci = blocco <= a.Staffe.Capacita() ? a.Staffe.BracBloc(blocco) : 2;
    if (bracci == 4) {
        Gancio(k, xl + c + Wi / 3 + r, top - c - r, r, Lu, 4, 1);
        k.linea(xl + c + Wi / 3, bottom + c, xl + c + Wi / 3, top - c - r, rosso);
        k.linea(xl + c + 2 * Wi / 3, bottom + c, xl + c + 2 * Wi / 3, top - c, rosso);
    }
    k.linea(xl + c, bottom + c, xl + c, top - c - r, rosso);
    k.linea(xl + c + r, top - c, xl + c + Wi, top - c, rosso);
    k.linea(xl + c + Wi, top - c, xl + c + Wi, bottom + c, rosso);
    k.linea(xl + c + Wi, bottom + c, xl + c, bottom + c, rosso);
    const FerriLongTab& f = a.Ferri;
    const double w00 = k.larghezza("00");
    primo = std::max(primo, 1);
    ultimo = std::min(ultimo, f.Capacita());
    for (int i = primo; i <= ultimo; ++i) {
        const int indice = rt::trim(f.TipoFerro(i).str()) == "dir_par"
                               ? std::clamp(static_cast<int>(f.ColoreFerro(i)), 0, 15)
                               : 4;
        const platform::Color col = platform::qb_color(indice);
        const platform::Color pieno = i == a.FerroSel ? platform::qb_color(12) : col;
        const std::string num = std::to_string(f.NumPosizione(i));
        for (int j = 1; j <= std::min(f.NumFerriGruppo(i), 20); ++j) {
            if (f.YSezioneFerro(i, j) == kAssente) continue;
            const double X = xl + c + f.XSezioneFerro(i, j), Y = top - c + f.YSezioneFerro(i, j);
            if (!std::isfinite(X) || !std::isfinite(Y)) continue;
            k.ferro(X, Y, d.RaggioFerroSezione, col, pieno);
            k.testo(num, X - w00 / 2, Y < y0 ? Y + 6 : Y - 3);
        }
    }
    return v;
}

VistaSezioneForo StaffaTraveForo(platform::Surface& pic, const DatiSezioniForo& d, int trave, double B, double H,
                                 const StatoArmature& a) {
    trave = std::clamp(trave, 0, 3);
    const TraveSezioneForo& t = d.Travi[trave];
    VistaSezioneForo v;
    if (d.MaterialeCA == 1) v.Titolo = kTitoliStaffe[trave];
    Scala(pic, v, B + d.Lateriz + 30, H + 20);
    Costruttore k(pic, v);
    const double c = d.Copriferro, r = d.RaggioPiegatura, A = d.AncStaf;
    const bool combinata = t.DiBordo && t.D > 0;
    const double W = B - 2 * c - (combinata ? t.Bb : 0);
    const double Hs = H - 2 * c;
    v.AltezzaStaffa = Hs;
    Disegno.PicDisegno = &pic;
    // The stirrup is red whatever the view before it left in the drawing colour.
    v.ColoreDis = 4;
    const platform::Color rosso = platform::qb_color(4);
    const int blocco = trave + 1;
    if (blocco > a.Staffe.Capacita()) return v;
    const auto& st = a.Staffe;
    const double L = v.x0 - B / 2 + c + (combinata ? t.Bb / 2 : 0);
    const double w00 = k.larghezza("00"), w000 = k.larghezza("000");
    const std::string fi(rt::kDiameterSign);
    const auto etichetta = [&](const char* parola, double lunghezza) {
        return std::string(parola) + fi + std::to_string(st.FiBloc(blocco)) + "/" + rt::number_text(st.PasBloc(blocco)) +
               " cm   L=" + rt::format_number(lunghezza, "0");
    };
    // One closed stirrup from its bottom left corner, Ws wide.
    const auto staffa = [&](double x, double yb, double Ws) {
        k.linea(x, yb, x, yb + Hs - r, rosso, 2);
        k.linea(x + r, yb + Hs, x + Ws, yb + Hs, rosso, 2);
        k.linea(x + Ws, yb + Hs, x + Ws, yb, rosso, 2);
        k.linea(x + Ws, yb, x, yb, rosso, 2);
        Gancio(k, x + r, yb + Hs - r, r, A, 4, 2);
    };
    const int bracci = st.BracBloc(blocco);
    if (bracci == 2) {
        const double yb = v.y0 - H / 2 + c;
        k.testo(etichetta("Staffa ", st.LunghezzaStaffa(blocco)), L, yb + Hs - r + 6);
        staffa(L, yb, W);
        if (B > 0) k.testo(rt::number_text(W), L + W / 2 - w00 / 2, yb - 1);
        if (H > 0) k.testo(rt::number_text(Hs), L + W + 1, yb + Hs / 2);
    } else if (bracci == 4) {
        const double Ws = 2 * W / 3;
        const double L1 = L + W / 3, yb1 = v.y0 - 2 * Hs / 3;
        staffa(L1, yb1, Ws);
        if (B > 0) k.testo(rt::format_number(Ws, "0"), L1 + Ws / 2 - w00 / 2, yb1 - 1);
        if (H > 0) k.testo(rt::number_text(Hs), L1 + Ws + 1, yb1 + Hs / 2 + 2);
        const double yb2 = yb1 + Hs / 3;
        k.testo(etichetta("Staffe ", 2 * st.LunghezzaStaffa(blocco)), L, yb2 + Hs - r + 6);
        staffa(L, yb2, Ws);
        if (B > 0) k.testo(rt::format_number(Ws, "0"), L + Ws / 2 - w00 / 2, yb2 + Hs - 1);
        if (H > 0) k.testo(rt::number_text(Hs), L - w000, yb2 + Hs / 2 + 2);
    }
    return v;
}

void DisegnaVistaSezioneForo(platform::Surface& pic, const VistaSezioneForo& v) {
    const double k = v.k, sw = v.LarghezzaScala;
    pic.box(0, 0, sw, 18 * k, platform::RGB(120, 120, 120), true);
    pic.box(0, 0, sw - k, 18 * k, platform::RGB(147, 147, 147));
    pic.set_font_name("Arial");
    pic.set_font_size(8.25);
    pic.set_font_bold(false);
    pic.set_fore_color(platform::RGB(255, 255, 255));
    pic.set_current_x(15 * k);
    pic.set_current_y(3 * k);
    if (!v.Titolo.empty()) pic.print(v.Titolo, false);
    Disegno.PicDisegno = &pic;
    const bool prima = Disegno.NoRegDis;
    Disegno.NoRegDis = true;
    for (const ElementoSezioneForo& e : v.Elementi) {
        rt::run_trapped(v.Titolo.rfind("Sezione", 0) == 0 ? "05-V.Se " : "05-V.St ", [&](int&) {
            switch (e.tipo) {
                case Tipo::Riempimento:
                    pic.set_fill_style(platform::FillStyle::Solid);
                    pic.box(e.x1, -e.y1, e.x2, -e.y2, e.colore, true);
                    break;
                case Tipo::Linea:
                    pic.set_draw_width(e.spessore);
                    pic.line(e.x1, -e.y1, e.x2, -e.y2, e.colore);
                    break;
                case Tipo::Arco:
                    Arco(e.x1, -e.y1, e.raggio, e.indice, e.inizio, e.fine);
                    break;
                case Tipo::Ferro:
                    pic.set_fill_style(platform::FillStyle::Solid);
                    pic.set_fill_color(e.riempimento);
                    pic.circle(e.x1, -e.y1, e.raggio, e.colore);
                    break;
                case Tipo::Testo:
                    pic.set_font_name("Arial");
                    pic.set_font_size(e.dimensione);
                    pic.set_font_bold(false);
                    pic.set_fore_color(e.colore);
                    pic.set_current_x(e.x1);
                    pic.set_current_y(-e.y1);
                    pic.print(e.testo, false);
                    break;
            }
        });
    }
    Disegno.NoRegDis = prima;
    Disegno.ColoreDis = v.ColoreDis;
    pic.set_draw_width(1);
    pic.set_fill_style(platform::FillStyle::Transparent);
    pic.set_font_size(8.25);
}

void SezioneAlPuntatoreForo(platform::Surface& PicArm2, platform::Surface& PicArm4, const DatiSezioniForo& d,
                            int vista, double x, const std::array<int, 8>& strati, StatoArmature& a) {
    const int t = std::clamp(vista - 5, 0, 3);
    int primo = 1;
    for (int g = 0; g < t; ++g) primo += std::max(0, strati[2 * g]) + std::max(0, strati[2 * g + 1]);
    const int ultimo = t == 3 ? a.NumFerri : primo - 1 + std::max(0, strati[2 * t]) + std::max(0, strati[2 * t + 1]);
    const TraveSezioneForo& tr = d.Travi[t];
    rt::run_trapped("05-MM ", [&](int&) { SezioneAlCursoreForo(a, primo, ultimo, x, CursoreDellaTraveForo(d, t)); });
    if (d.MaterialeCA == 1) {
        rt::run_trapped("05-V.Se ", [&](int&) {
            DisegnaVistaSezioneForo(PicArm2, SezioneTraveForo(PicArm2, d, t, tr.B, tr.H, primo, ultimo, a));
        });
        rt::run_trapped("05-V.St ", [&](int&) {
            DisegnaVistaSezioneForo(PicArm4, StaffaTraveForo(PicArm4, d, t, tr.B, tr.H, a));
        });
    } else if (d.MaterialeAcciaio == 1) {
        // The profile's section stands in the slab where the opening leaves room beside it (the
        // left one also at the slab's edge for the shapes that keep its corner).
        bool profilo = tr.D > 0;
        if (t == kTraveSinForo) profilo = tr.D > 0 || d.TipoForo == 0 || d.TipoForo == 3 || d.TipoForo == 4;
        const double B = profilo ? 2 * tr.e + tr.b : tr.B, H = profilo ? d.AltezzaSolaio : tr.H;
        rt::run_trapped("05-V.Se ", [&](int&) {
            DisegnaVistaSezioneForo(PicArm2, SezioneTraveForo(PicArm2, d, t, B, H, 0, 0, a));
        });
    }
}

}  // namespace dunor
