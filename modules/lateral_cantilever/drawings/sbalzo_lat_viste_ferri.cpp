#include "modules/lateral_cantilever/drawings/sbalzo_lat_viste_ferri.h"

#include <algorithm>
#include <cmath>

#include "common/bars/disegna_ferro.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "platform/ui/constants.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kMaxTratti = 10000;  // no break line of a sound view comes near it
const platform::Color kGrigioBlocchi = platform::RGB(227, 227, 227);

// Dimensions end to end along y from x0, each of the given lengths.
void Catena(std::vector<TrattoVistaLat>& q, double x0, double y, std::initializer_list<double> l) {
    for (double d : l) {
        q.push_back({{x0, y}, {x0 + d, y}});
        x0 += d;
    }
}

// Clears the picture and scales it `larghezza` across from the scrolled top (`corsa`: the scale
// height the scroll bar covers, at least the picture's); returns drawing units per pixel. The pen
// and the font start as the picture's own: a dragged bar drawn over the picture leaves its own
// (a thick line), and the redraw at the release must be the picture any redraw makes.
double Scala(platform::Surface& pic, double larghezza, double scorrimento, double corsa) {
    pic.cls();
    pic.set_draw_width(1);
    pic.set_draw_style(platform::DrawStyle::Solid);
    pic.set_font_size(8.25);
    const double W = std::max(1, pic.width_pixels()), H = std::max(1, pic.height_pixels());
    const double alto = larghezza * H / W, top = scorrimento / 100 * std::max(alto, corsa);
    pic.scale(0, top, larghezza, top + alto);
    return larghezza / W;
}

void Disegna(platform::Surface& pic, const ContornoVistaSbalzoLat& c, double s) {
    for (const RettangoloVistaLat& b : c.blocchi) pic.box(b.x1, -b.y1, b.x2, -b.y2, kGrigioBlocchi, true);
    pic.set_draw_width(1);
    const platform::Color grigio = platform::qb_color(8);
    for (const auto& k : c.catene)
        for (std::size_t i = 1; i < k.size(); ++i) pic.line(k[i - 1].x, -k[i - 1].y, k[i].x, -k[i].y, grigio);
    for (const InterruzioneVistaLat& r : c.interruzioni) {
        for (const TrattoVistaLat& t : r.tratti) pic.line(t.a.x, -t.a.y, t.b.x, -t.b.y, grigio);
        for (const PuntoVistaLat& p : r.punti) pic.pset(p.x, -p.y, grigio);
    }
    CambioBersaglio bersaglio;
    Disegno.PicDisegno = &pic;
    Disegno.NoRegDis = true;
    Disegno.DisegnoSuSchermo = true;
    Disegno.UsaCoordAss = 0;
    {
        QuoteSuVista quote(pic, 6 * s);
        // A dimension of no length (a step of 0) has nothing to show.
        for (const TrattoVistaLat& q : c.quote)
            if (std::hypot(q.b.x - q.a.x, q.b.y - q.a.y) > 1e-9)
                DisegnaQuota(q.a.x, q.a.y, q.b.x, q.b.y, 2 * s, 5 * s, "Q_AC");
    }
    const int colore = Disegno.ColoreDis;
    Disegno.ColoreDis = 7;
    if (std::isfinite(c.YAsseFondo) && std::isfinite(c.YAsseBasso) && c.YAsseBasso > c.YAsseFondo)
        LineaTratteggiata(c.XAsse, c.YAsseFondo, c.XAsse, c.YAsseBasso, 2, 10);
    Disegno.ColoreDis = colore;
    pic.set_font_size(8.25);
}

}  // namespace

InterruzioneVistaLat InterruzioneSbalzoLat(double x, double ys, double stop, double p) {
    InterruzioneVistaLat r;
    if (!(p > 0) || !std::isfinite(ys) || !std::isfinite(stop)) return r;
    double y = ys;
    for (int k = 0; k < kMaxTratti; ++k) {
        r.tratti.push_back({{x, y + p}, {x, y + 2 * p}});
        if (y + 2 * p >= stop) break;
        y += 3 * p;
        r.punti.push_back({x, y});
        if (y >= stop) break;
    }
    return r;
}

ContornoVistaSbalzoLat ContornoFeSbalzoLat(const VisteFerriSbalzoLat& v, double X0, double Y0, double s,
                                           double altezza_pic) {
    ContornoVistaSbalzoLat c;
    const double B = v.B, FP = v.FP, LS = v.LS, I = v.I, P = v.P, G = v.G;
    c.D = LS + B / 2 + FP + 3 * I + P / 2;
    const double D = c.D, e = X0 + LS - B / 2, f = X0 + LS + B / 2;
    for (int i = 1; i <= 4; ++i) {
        const double x = f + FP + (i - 1) * I;
        c.blocchi.push_back({x, Y0 + G - v.S, x + (i == 4 ? P / 2 : P), Y0 + G - v.HS});
    }
    c.catene.push_back({{X0, Y0}, {e, Y0}, {e, Y0 + G}, {X0 + D, Y0 + G}});
    c.catene.push_back({{f, Y0 + G - v.HS}, {X0 + D, Y0 + G - v.HS}});
    c.catene.push_back(
        {{f, Y0 + G - v.HS}, {f, Y0 + G - v.HT}, {e, Y0 + G - v.HT}, {e, Y0 - v.HC}, {X0, Y0 - v.HC}, {X0, Y0}});
    c.interruzioni.push_back(InterruzioneSbalzoLat(X0 + D, Y0 - v.HS - 10, Y0 + 10, 3));
    Catena(c.quote, X0, Y0 + 20, {LS - B / 2, B, FP, P, v.N, P, v.N, P, v.N});
    const double xq = X0 + LS - 40;
    c.quote.push_back({{xq, Y0 - v.HC}, {xq, Y0}});
    c.quote.push_back({{xq, Y0}, {xq, Y0 + G}});
    c.XAsse = X0 + LS;
    c.YAsseBasso = Y0 - v.HS - 20 * s;
    c.YAsseFondo = Y0 - 2 * altezza_pic * s;
    return c;
}

ContornoVistaSbalzoLat ContornoFeContrappesoLat(const VisteFerriSbalzoLat& v, double X0, double Y0, double s,
                                                double altezza_pic) {
    ContornoVistaSbalzoLat c;
    const double B = v.B, FP = v.FP, P = v.P, G = v.G;
    c.D = v.LJ + B + FP + P;
    const double D = c.D, e = X0 + P / 2 + FP, f = e + B;
    if (v.Alleggerito) {
        c.blocchi.push_back({X0, Y0 - G - v.S, X0 + P / 2, Y0 - G - v.HC});
        c.blocchi.push_back({f + v.LJ, Y0 - v.S, X0 + D, Y0 - v.HS});
    }
    c.catene.push_back({{X0, Y0 - G}, {e, Y0 - G}, {e, Y0}, {X0 + D, Y0}});
    c.catene.push_back({{f, Y0 - v.HS}, {X0 + D, Y0 - v.HS}});
    c.catene.push_back({{f, Y0 - v.HS}, {f, Y0 - v.HT}, {e, Y0 - v.HT}, {e, Y0 - G - v.HC}, {X0, Y0 - G - v.HC}});
    c.interruzioni.push_back(InterruzioneSbalzoLat(X0, Y0 - G - v.HC - 10, Y0 - G + 10, 2));
    c.interruzioni.push_back(InterruzioneSbalzoLat(X0 + D, Y0 - v.HS - 10, Y0 + 10, 2));
    Catena(c.quote, X0 + P / 2, Y0 + 20, {FP, B, v.LJ});
    c.XAsse = X0 + FP + D / 2;
    c.YAsseBasso = Y0 - v.HS - 20 * s;
    c.YAsseFondo = Y0 - 2 * altezza_pic * s;
    return c;
}

double VistaFeSbalzoLat(platform::Surface& pic, const TelaioArmatureSbalzoLat& t, const VisteFerriSbalzoLat& v) {
    const double s = Scala(pic, t.ScaleWidthSbalzo, v.Scorrimento5, 0);
    const double h = pic.height_pixels();
    Disegna(pic, ContornoFeSbalzoLat(v, t.OrigineXFeSbalzo, t.OrigineYFeSbalzo, s, h), s);
    BandaTitolo(pic, 0, pic.scale_top(), t.ScaleWidthSbalzo, "Armatura sbalzo laterale");
    return s;
}

double VistaFeContrappesoLat(platform::Surface& pic, const TelaioArmatureSbalzoLat& t, const VisteFerriSbalzoLat& v) {
    const double s = Scala(pic, t.ScaleWidthContrappeso, v.Scorrimento6, t.AltezzaScorrimentoContrappeso);
    BandaTitolo(pic, 0, pic.scale_top(), t.ScaleWidthContrappeso, "Armatura travetti di contrappeso");
    const double h = pic.height_pixels();
    Disegna(pic, ContornoFeContrappesoLat(v, t.OrigineXFeContrappeso, t.OrigineYFeContrappeso, s, h), s);
    return s;
}

ScaleVisteSbalzoLat RidisegnaFerriSbalzoLat(platform::PictureBox& PicArm5, platform::PictureBox& PicArm6,
                                   const TelaioArmatureSbalzoLat& t, const VisteFerriSbalzoLat& v,
                                   const EsclusoVisteFerriSbalzoLat& escluso) {
    const StatoArmature& a = Armature;
    ScaleVisteSbalzoLat sc;
    PicArm6.set_auto_redraw(true);
    sc.ScalaPicArm6 = VistaFeContrappesoLat(PicArm6, t, v);
    PicArm5.set_auto_redraw(true);
    sc.ScalaPicArm5 = VistaFeSbalzoLat(PicArm5, t, v);
    platform::Control* prima = Vista.PicArmatura;
    for (int i = 1; i <= std::min(a.NumFerri, a.Ferri.Capacita()); ++i) {
        if (escluso.parte == "Long" && escluso.indice == i) continue;
        const std::string tipo = rt::trim(a.Ferri.TipoFerro(i).str());
        const bool travetto = tipo == "dir_sup" || tipo == "dir_inf";
        Vista.PicArmatura = travetto ? &PicArm6 : &PicArm5;
        DisegnaFerro(tipo, i, "Long", travetto ? sc.ScalaPicArm6 : sc.ScalaPicArm5);
    }
    Vista.PicArmatura = &PicArm6;
    for (int j = 1; j <= std::min(a.NumStaffe, a.Staffe.Capacita()); ++j)
        if (escluso.parte != "Staf" || escluso.indice != j)
            DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", sc.ScalaPicArm6);
    Vista.PicArmatura = prima;
    PicArm5.set_draw_width(1);
    PicArm6.set_draw_width(1);
    return sc;
}

}  // namespace dunor
