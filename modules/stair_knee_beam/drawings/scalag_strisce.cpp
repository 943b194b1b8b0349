#include "modules/stair_knee_beam/drawings/scalag_strisce.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

using namespace tavola_sg;

FigureFerriStrisciaSG FigureFerriStriscia(const QuadroTavolaSG& q) {
    const double hP = q.hp, B = q.B, Wt = 2 * (B + q.W) + q.T;
    FigureFerriStrisciaSG f;
    f.GambaPiegato = ArrotondaSG(hP - 2);
    f.SopraPiegato = ArrotondaSG(B + 50);
    f.ObliquoPiegato = ArrotondaSG(std::sqrt(2.0) * (hP - 4));
    f.SottoPiegato = ArrotondaSG(Wt - 2 * (B + 48 + hP));
    f.Diritto = ArrotondaSG(Wt - 4);
    f.GambaDiritto = ArrotondaSG(hP - 4 - q.RaggioUncino);
    f.Uncino = ArrotondaSG(q.LunghezzaUncino);
    return f;
}

MisureStrisceSG StrisceTavolaSG(platform::Surface& target, const QuadroTavolaSG& q, double xG, double yG, double xP,
                                double yP) {
    Disegno.PicDisegno = &target;
    MisureStrisceSG e;
    const double B = q.B, H = q.H, W = q.W, r = q.RaggioUncino, u = q.CodaUncino;
    // A step is as deep going up as going down: the section reads the flight's slope unsigned.
    const double a = std::fabs(q.alfa), ca = std::cos(a), ta = std::tan(a);
    const double w = q.s < 5 ? 1.5 : 2;
    const double hs = q.alz + q.s / ca - w * ta;
    const double hb = hs - w / ca - w;
    const double p = PassoTestoSG(q.StaffeGradini);
    const std::string etichetta = "1" + DalSegnoSG(q.FerriGradino);
    const double piede = yG - H / ca + w / ca + r;  // the foot of the bars' left leg above its hook

    // Step section: 1. outline.
    colori(3, "     2");
    spezzata({{xG, yG}, {xG + W + B, yG}, {xG + W + B, yG - hs}, {xG + B, yG - hs}, {xG + B, yG - H / ca},
              {xG, yG - H / ca}, {xG, yG}});
    // 2. The first bar, closed round the step, its left leg down the knee beam.
    colori(12, "     1");
    spezzata({{xG + w, yG - w}, {xG + B + W - w, yG - w}, {xG + B + W - w, yG - w - hb}, {xG + 2 * w, yG - w - hb}});
    linea(xG + w, yG - w, xG + w, piede);
    uncino(xG + w, piede, 0, -1, r, "A", u);
    // 3. The second bar where it leaves the first: its 45° leg and the hook after 10 along it.
    const double xm = xG + (B + W) / 2;
    linea(xm, yG - w, xm + hb, yG - w - hb);
    uncino(xm + hb + 10, yG - w - hb, 1, 0, r, "A", u);
    // 4. Step stirrups from the free end, one spacing apart while a whole spacing is left.
    if (p > 0)
        for (int i = 1; W - w - (i - 1) * p >= p; ++i) {
            const double x = xG + B + W - w - i * p;
            linea(x, yG - w, x, yG - w - hb);
            ++e.StaffeSezione;
        }
    // 5. The first bar developed.
    {
        const double y1 = yG - w - H - 20, xd = xG + B + W - w;
        linea(xG + w, y1, xd, y1);
        const double ax = (xG + w + xd) / 2;
        double l = quota_testo(q, xd - xG - w, xd, y1, 0, "Q_AS");
        l += quota_testo(q, hb, xd, y1, 270, "Q_AD");
        linea(xd, y1, xd, y1 - hb);
        linea(xd, y1 - hb, xG + 2 * w, y1 - hb);
        l += quota_testo(q, xd - xG - 2 * w, xG + 2 * w, y1 - hb, 0, "Q_BD");
        const double fondo = y1 + w - H / ca + w / ca + r;
        linea(xG + w, y1, xG + w, fondo);
        uncino(xG + w, fondo, 0, -1, r, "A", u);
        l += quota_testo(q, y1 - fondo, xG + w, y1, 90, "Q_AS");
        testo_ancorato(etichetta, ax, y1 + 2, q.AltTesto, 0, "Q_AC");
        e.LunghezzaFerroGradino1 = l;
        e.Peso += 2 * q.N * PesoFerri(etichetta, l);
        testo_ancorato("L=" + std::to_string(ArrotondaSG(l)), ax, y1, q.AltTesto, 0, "Q_BC");
    }
    // 6. The second bar developed, with its two hooks' figures: its length is what they and its
    // legs add up to, as written and as weighed.
    {
        const double y2 = yG - w - 2 * H - 40;
        linea(xG + w, y2, xm, y2);
        const double ax = (xG + w + xm) / 2;
        double l = quota_testo(q, xm - xG - w, xm, y2, 0, "Q_AS");
        linea(xm, y2, xm + hb, y2 - hb);
        l += quota_testo(q, std::sqrt(2.0) * hb, xm, y2, 315, "Q_AD");
        linea(xm + hb, y2 - hb, xm + hb + 10, y2 - hb);
        uncino(xm + hb + 10, y2 - hb, 1, 0, r, "A", u);
        l += quota_testo(q, 10, xm + hb, y2 - hb, 0, "Q_BD");
        l += cifra_uncino(q, xm + hb + 10, y2 - hb, 1, 0, r, "A");
        const double fondo = y2 + w - H / ca + w / ca + r;
        linea(xG + w, y2, xG + w, fondo);
        uncino(xG + w, fondo, 0, -1, r, "A", u);
        l += quota_testo(q, y2 - fondo, xG + w, y2, 90, "Q_AS");
        l += cifra_uncino(q, xG + w, fondo, 0, -1, r, "A");
        testo_ancorato(etichetta, ax, y2 + 2, q.AltTesto, 0, "Q_AC");
        e.LunghezzaFerroGradino2 = l;
        e.Peso += 2 * q.N * PesoFerri(etichetta, l);
        testo_ancorato("L=" + std::to_string(ArrotondaSG(l)), ax, y2, q.AltTesto, 0, "Q_BC");
    }

    // Landings strip: 7. outline.
    const double hP = q.hp, Wt = 2 * (B + W) + q.T, sp = q.PassoFerriPianerottolo;
    colori(3, "     2");
    spezzata({{xP, yP}, {xP + Wt, yP}, {xP + Wt, yP - H}, {xP + Wt - B, yP - H}, {xP + Wt - B, yP - hP},
              {xP + B, yP - hP}, {xP + B, yP - H}, {xP, yP - H}, {xP, yP}});
    // 8. The bars in the section.
    colori(12, "     1");
    linea(xP + 2, yP - 2, xP + Wt - 2, yP - 2);
    linea(xP + B + 52, yP - 2, xP + B + 50 + hP, yP - hP + 2);
    linea(xP + Wt - B - 52, yP - 2, xP + Wt - B - 50 - hP, yP - hP + 2);
    linea(xP + 2, yP - 2, xP + 2, yP - hP + 2);
    uncino(xP + 2, yP - hP + 2, 0, -1, r, "A", u);
    linea(xP + 2, yP - hP + 2, xP + Wt - 2, yP - hP + 2);
    uncino(xP + 2, yP - 2 - r, 0, 1, r, "B", u);
    uncino(xP + Wt - 2, yP - 2 - r, 0, 1, r, "A", u);
    linea(xP + Wt - 2, yP - 2, xP + Wt - 2, yP - hP + 2);
    uncino(xP + Wt - 2, yP - hP + 2, 0, -1, r, "B", u);
    // 9. Distribution bars, the first at the left knee beam's inner face.
    if (sp > 0) {
        const int n = static_cast<int>((2 * W + q.T) / sp);
        for (int i = 0; i <= n; ++i) punto(xP + B + i * sp, yP - 2 + 0.4, 0.4);
        e.PuntiRipartitori = n + 1;
    }
    // 10. The bent bar developed.
    {
        const double y3 = yP - H - 20;
        const FigureFerriStrisciaSG f = FigureFerriStriscia(q);
        double l = 0;
        linea(xP + 2, y3, xP + 2, y3 - (hP - 2));
        uncino(xP + 2, y3 - (hP - 2), 0, -1, r, "A", u);
        l += quota_testo(q, f.GambaPiegato, xP + 2, y3, 90, "Q_AS");
        l += cifra_uncino(q, xP + 2, y3 - (hP - 2), 0, -1, r, "A", PostoCifraUncino::Dentro);
        linea(xP + 2, y3, xP + B + 52, y3);
        l += quota_testo(q, f.SopraPiegato, xP + B + 52, y3, 0, "Q_AS");
        const double xs = xP + B + 48 + hP, xd = xP + Wt - B - 48 - hP, yf = y3 - hP + 4;
        linea(xP + B + 52, y3, xs, yf);
        l += quota_testo(q, f.ObliquoPiegato, xP + B + 52, y3, 315, "Q_AD");
        linea(xP + Wt - 2, y3, xP + Wt - 2, y3 - (hP - 2));
        uncino(xP + Wt - 2, y3 - (hP - 2), 0, -1, r, "B", u);
        l += quota_testo(q, f.GambaPiegato, xP + Wt - 2, y3, 270, "Q_AD");
        l += cifra_uncino(q, xP + Wt - 2, y3 - (hP - 2), 0, -1, r, "B", PostoCifraUncino::Dentro);
        linea(xP + Wt - 2, y3, xP + Wt - B - 52, y3);
        l += quota_testo(q, f.SopraPiegato, xP + Wt - B - 52, y3, 0, "Q_AD");
        linea(xP + Wt - B - 52, y3, xd, yf);
        l += quota_testo(q, f.ObliquoPiegato, xP + Wt - B - 52, y3, 45, "Q_AS");
        linea(xs, yf, xd, yf);
        l += quota_testo(q, f.SottoPiegato, xd, yf, 0, "Q_BS");
        e.LunghezzaSagomato = l;
        const double ax = (xs + xd) / 2;
        testo_ancorato(q.ArmPiegatiPianerottolo, ax + 5, yf + 2, q.AltTesto, 0, "Q_AC");
        testo_ancorato("L=" + std::to_string(ArrotondaSG(e.LunghezzaSagomato)), ax + 5, yf, q.AltTesto, 0, "Q_BC");
    }
    // 11. The straight bar developed.
    {
        const double y4 = yP - H - 20 - 3 * hP + 2, gamba = hP - 4 - r;
        linea(xP + 2, y4, xP + Wt - 2, y4);
        const FigureFerriStrisciaSG f = FigureFerriStriscia(q);
        double l = quota_testo(q, f.Diritto, xP + 2, y4, 0, "Q_BD");
        linea(xP + 2, y4, xP + 2, y4 + gamba);
        uncino(xP + 2, y4 + gamba, 0, 1, r, "B", u);
        l += quota_testo(q, f.GambaDiritto, xP + 2, y4, 90, "Q_AD");
        l += cifra_uncino(q, xP + 2, y4 + gamba, 0, 1, r, "B", PostoCifraUncino::Dentro);
        linea(xP + Wt - 2, y4, xP + Wt - 2, y4 + gamba);
        uncino(xP + Wt - 2, y4 + gamba, 0, 1, r, "A", u);
        l += quota_testo(q, f.GambaDiritto, xP + Wt - 2, y4 + gamba, 270, "Q_AD");
        l += cifra_uncino(q, xP + Wt - 2, y4 + gamba, 0, 1, r, "A", PostoCifraUncino::Dentro);
        e.LunghezzaDiritto = l;
        const double ax = xP + Wt / 2;
        testo_ancorato(q.ArmInfPianerottolo, ax, y4 + 2, q.AltTesto, 0, "Q_AC");
        testo_ancorato("L=" + std::to_string(ArrotondaSG(e.LunghezzaDiritto)), ax, y4, q.AltTesto, 0, "Q_BC");
    }
    return e;
}

}  // namespace dunor
