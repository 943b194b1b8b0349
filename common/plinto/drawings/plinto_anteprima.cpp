#include "common/plinto/drawings/plinto_anteprima.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/stato_vista.h"

namespace dunor {

namespace {

constexpr int kBlu = 1, kMagenta = 5, kRossoChiaro = 12;
// The most dashes the ground line draws (a footing of many metres stays quick to draw).
constexpr int kTrattiMax = 400;

class Schizzo {
public:
    Schizzo(platform::Surface& s, const DatiPlinto& d, const MisureAnteprimaPlinto& m) : s_(s), d_(d), m_(m) {}

    void carichi(const std::string& solo, int colore);
    void plinto();
    void evidenzia();

private:
    void linea(double x1, double y1, double x2, double y2, int colore) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore));
    }
    void cerchio(double x, double y, double r, int colore) { s_.circle(x, -y, r, platform::qb_color(colore)); }

    platform::Surface& s_;
    const DatiPlinto& d_;
    const MisureAnteprimaPlinto& m_;
};

// The load symbols, each only when its total is not 0; `solo` draws one of them alone.
void Schizzo::carichi(const std::string& solo, int colore) {
    const GeometriaDelPlinto& g = m_.geometria;
    const double Xc = m_.Xc, Ya = m_.Ya, Yt = m_.Yt;
    const auto vuoi = [&](const char* nome, double totale) { return totale != 0 && (solo.empty() || solo == nome); };
    const double r2 = std::numbers::sqrt2;
    if (vuoi("Fv", g.ForzaVertTot)) {
        linea(Xc, Yt, Xc, Ya, colore);
        linea(Xc, Ya, Xc - 15, Ya + 15, colore);
        linea(Xc, Ya, Xc + 15, Ya + 15, colore);
    }
    if (vuoi("Fx", g.ForzaOrizXTot)) {
        const double s = g.ForzaOrizXTot > 0 ? 1 : -1;
        linea(Xc - 65 * s, Ya - 20, Xc - 5 * s, Ya - 20, colore);
        linea(Xc - 5 * s, Ya - 20, Xc - 20 * s, Ya - 5, colore);
        linea(Xc - 5 * s, Ya - 20, Xc - 20 * s, Ya - 35, colore);
    }
    if (vuoi("Fy", g.ForzaOrizYTot)) {
        cerchio(Xc, Ya - 20, 8, colore);
        if (g.ForzaOrizYTot > 0) {
            const double q = 8 / r2;
            linea(Xc - q, Ya - 20 - q, Xc + q, Ya - 20 + q, colore);
            linea(Xc - q, Ya - 20 + q, Xc + q, Ya - 20 - q, colore);
        } else {
            s_.pset(Xc, -(Ya - 20), platform::qb_color(colore));
        }
    }
    if (vuoi("Mx", g.MomentoXTot)) {
        const double s = g.MomentoXTot > 0 ? 1 : -1;
        s_.arc(Xc, -Ya, 50, std::numbers::pi / 4, 3 * std::numbers::pi / 4, platform::qb_color(colore));
        const double px = Xc + 50 * s / r2, py = Ya + 50 / r2 + 5;
        linea(px, py, px, py + 20, colore);
        linea(px, py, px - 20 * s, py, colore);
    }
    if (vuoi("My", g.MomentoYTot)) {
        const double y = Ya + 40;
        cerchio(Xc, y, 4, colore);
        cerchio(Xc, y, 9, colore);
        if (g.MomentoYTot > 0) {
            const double q = 12 / r2;
            linea(Xc - q, y - q, Xc + q, y + q, colore);
            linea(Xc - q, y + q, Xc + q, y - q, colore);
        } else {
            s_.pset(Xc, -y, platform::qb_color(colore));
        }
    }
}

void Schizzo::plinto() {
    const GeometriaDelPlinto& g = m_.geometria;
    const double B = d_.LarghezzaPlinto, L = d_.ProfonditaPlinto, hm = d_.AltezzaMagrone;
    const double Xf = m_.Xf, XL = m_.XL, XR = m_.XR, Yg = m_.Yg, Ytop = m_.Ytop, Ystep = m_.Ystep, Ybot = m_.Ybot;
    const double bx_sx = Xf - B / 2, bx_dx = Xf + B / 2;
    // The ground, dashed, from 15 before the column to a dash that reaches 15 beyond it.
    double x = XL - 15;
    for (int k = 0; k < kTrattiMax && x < XR + 15; ++k, x += 20) linea(x, Yg, x + 10, Yg, kBlu);
    // The column stub down to the footing's top.
    linea(XL, Yg, XL, Ytop, kBlu);
    linea(XR, Yg, XR, Ytop, kBlu);
    // Each side of the section: the kerb's top, then its face to the footing's edge.
    const auto lato = [&](double faccia, double cordolo, double bordo, double inclinazione) {
        const double dir = bordo > faccia ? 1 : -1;
        if (inclinazione == std::numbers::pi / 2) {
            linea(faccia, Ytop, bordo, Ytop, kBlu);
            linea(bordo, Ytop, bordo, Ystep, kBlu);
        } else {
            const double spigolo = faccia + dir * cordolo;
            linea(faccia, Ytop, spigolo, Ytop, kBlu);
            linea(spigolo, Ytop, bordo, Ystep, kBlu);
        }
        linea(bordo, Ystep, bordo, Ybot, kBlu);
    };
    lato(XL, g.CordoloSin, bx_sx, g.InclinazioneSin);
    lato(XR, g.CordoloDes, bx_dx, g.InclinazioneDes);
    linea(bx_sx, Ybot, bx_dx, Ybot, kBlu);
    // The blinding under the section.
    const double Ym = Ybot - hm;
    linea(bx_sx, Ym, bx_dx, Ym, kBlu);
    const auto magrone = [&](double bordo, double sporgenza, double dir) {
        if (sporgenza > 0) {
            linea(bordo, Ybot, bordo + dir * sporgenza, Ybot, kBlu);
            linea(bordo + dir * sporgenza, Ybot, bordo + dir * sporgenza, Ym, kBlu);
            linea(bordo + dir * sporgenza, Ym, bordo, Ym, kBlu);
        } else {
            linea(bordo, Ybot, bordo, Ym, kBlu);
        }
    };
    magrone(bx_sx, g.SporgenzaSin, -1);
    magrone(bx_dx, g.SporgenzaDes, 1);
    // The plan.
    const double by = d_.ProfonditaPilastro, Yf = m_.Yf, Yc = m_.Yc;
    const auto rettangolo = [&](double x1, double y1, double x2, double y2) {
        linea(x1, y1, x2, y1, kBlu);
        linea(x2, y1, x2, y2, kBlu);
        linea(x2, y2, x1, y2, kBlu);
        linea(x1, y2, x1, y1, kBlu);
    };
    rettangolo(XL, Yc - by / 2, XR, Yc + by / 2);
    const double kx1 = XL - g.CordoloSin, kx2 = XR + g.CordoloDes;
    const double ky1 = Yc - by / 2 - g.CordoloBasso, ky2 = Yc + by / 2 + g.CordoloAlto;
    rettangolo(kx1, ky1, kx2, ky2);
    if (d_.AltezzaRisega != d_.AltezzaPlinto) {
        linea(kx1, ky1, bx_sx, Yf - L / 2, kBlu);
        linea(kx2, ky1, bx_dx, Yf - L / 2, kBlu);
        linea(kx2, ky2, bx_dx, Yf + L / 2, kBlu);
        linea(kx1, ky2, bx_sx, Yf + L / 2, kBlu);
    }
    rettangolo(bx_sx - g.SporgenzaSin, Yf - L / 2 - g.SporgenzaBasso, bx_dx + g.SporgenzaDes, Yf + L / 2 + g.SporgenzaAlto);
    rettangolo(bx_sx, Yf - L / 2, bx_dx, Yf + L / 2);
}

void Schizzo::evidenzia() {
    s_.set_draw_width(2);
    for (const SegmentoAnteprima& t : m_.evidenziati) linea(t.x1, t.y1, t.x2, t.y2, kRossoChiaro);
    s_.set_draw_width(1);
    if (!m_.carico_evidenziato.empty()) carichi(m_.carico_evidenziato, kRossoChiaro);
}

}  // namespace

MisureAnteprimaPlinto MisuraAnteprimaPlinto(const DatiPlinto& d, int casella) {
    MisureAnteprimaPlinto m;
    m.geometria = GeometriaPlinto(d);
    const GeometriaDelPlinto& g = m.geometria;
    const double B = d.LarghezzaPlinto, L = d.ProfonditaPlinto, H = d.AltezzaPlinto;
    const double hm = d.AltezzaMagrone, sm = d.SporgenzaMagrone;
    const double t = std::max(H - std::clamp(d.AltezzaRisega, 0.0, std::max(H, 0.0)), 0.0);
    const double a = g.ForzaVertTot != 0 ? 80 : 0;
    const double Wn = B + 2 * sm;
    const double Hn = a + 40 + 20 + H + hm + 30 + L + g.SporgenzaAlto + g.SporgenzaBasso;
    m.lato = 20 + std::max(Wn, Hn);
    m.XO = m.lato / 2;
    m.YO = -m.lato / 2;
    m.Yt = m.YO + Hn / 2;
    m.Ya = m.Yt - a;
    // The footing centred in the picture, the column at its offset: the sketch stays within
    // the picture whichever side the column is offset to.
    m.Xf = m.XO;
    m.Xc = m.Xf + g.EccentricitaXConSegno;
    m.XL = m.Xc - d.LarghezzaPilastro / 2;
    m.XR = m.Xc + d.LarghezzaPilastro / 2;
    m.Yg = m.Ya - 40;
    m.Ytop = m.Yg - 20;
    m.Ystep = m.Ytop - t;
    m.Ybot = m.Ytop - H;
    m.Yf = m.Ybot - hm - 30 - g.SporgenzaAlto - L / 2;
    m.Yc = m.Yf + g.EccentricitaYConSegno;

    const double sx = m.Xf - B / 2, dx = m.Xf + B / 2, sotto = m.Ybot - hm - 10;
    const double by = d.ProfonditaPilastro;
    const auto seg = [&m](double x1, double y1, double x2, double y2) { m.evidenziati.push_back({x1, y1, x2, y2}); };
    switch (casella) {
        case kPlAltezzaPlinto: seg(sx - 10, m.Ytop, sx - 10, m.Ybot); break;
        case kPlAltezzaRisega: seg(sx - 10, m.Ybot, sx - 10, m.Ybot + d.AltezzaRisega); break;
        case kPlProfonditaPlinto: seg(sx - 10, m.Yf + L / 2, sx - 10, m.Yf - L / 2); break;
        case kPlLarghezzaPlinto: seg(sx, sotto, dx, sotto); break;
        case kPlCopriferro: seg(sx, m.Ybot + d.Copriferro, sx + d.Copriferro, m.Ybot + d.Copriferro); break;
        case kPlAltezzaMagrone:
            seg(sx - g.SporgenzaSin - 10, m.Ybot, sx - g.SporgenzaSin - 10, m.Ybot - hm);
            break;
        case kPlSporgenzaMagrone:
            if (g.SporgenzaSin != 0)
                seg(sx - g.SporgenzaSin, sotto, sx, sotto);
            else
                seg(dx, sotto, dx + g.SporgenzaDes, sotto);
            break;
        case kPlProfonditaPilastro: seg(m.XR, m.Yc + by / 2, m.XR, m.Yc - by / 2); break;
        case kPlLarghezzaPilastro: seg(m.XR, m.Yc + by / 2, m.XL, m.Yc + by / 2); break;
        case kPlCordoloReggiCassero:
            seg(m.XL - g.CordoloSin - 10, m.Yc + by / 2, m.XL - g.CordoloSin - 10, m.Yc + by / 2 + d.CordoloReggiCassero);
            break;
        case kPlEccentricitaX: seg(m.Xc, sotto, m.Xf, sotto); break;
        case kPlEccentricitaY: seg(sx - g.SporgenzaSin - 10, m.Yc, sx - g.SporgenzaSin - 10, m.Yf); break;
        case kPlForzaVertG1:
        case kPlForzaVertQ:
            if (g.ForzaVertTot != 0) m.carico_evidenziato = "Fv";
            break;
        case kPlForzaOrizXG1:
        case kPlForzaOrizXQ:
            if (g.ForzaOrizXTot != 0) m.carico_evidenziato = "Fx";
            break;
        case kPlMomentoXG1:
        case kPlMomentoXQ:
            if (g.MomentoXTot != 0) m.carico_evidenziato = "Mx";
            break;
        case kPlForzaOrizYG1:
        case kPlForzaOrizYQ:
            if (g.ForzaOrizYTot != 0) m.carico_evidenziato = "Fy";
            break;
        case kPlMomentoYG1:
        case kPlMomentoYQ:
            if (g.MomentoYTot != 0) m.carico_evidenziato = "My";
            break;
        default: break;
    }
    return m;
}

MisureAnteprimaPlinto DisegnaAnteprimaPlinto(platform::Surface& pic, const DatiPlinto& d, int casella) {
    pic.cls();
    const MisureAnteprimaPlinto m = MisuraAnteprimaPlinto(d, casella);
    pic.scale(0, 0, m.lato, m.lato);
    pic.set_draw_width(1);
    Vista.YRifDis = m.Yg;
    Schizzo s(pic, d, m);
    s.carichi("", kMagenta);
    s.plinto();
    s.evidenzia();
    return m;
}

}  // namespace dunor
