#include "common/plinto/analysis/plinto_geometria.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

// The angle of a face of height t over its run: no sloped part gives 0, a run not above 0 a
// vertical face.
double Inclinazione(double t, double corsa) {
    if (t <= 0) return 0;
    if (corsa <= 0) return std::numbers::pi / 2;
    return std::atan(t / corsa);
}

// The kerb on a side: dropped on the side the column is offset towards when the kerb is excluded
// for an offset column, or when the offset leaves no room for it.
double Cordolo(double k, bool verso_lato, double e, double spazio, bool escludi) {
    if (verso_lato && ((escludi && e != 0) || e > spazio - k)) return 0;
    return k;
}

}  // namespace

GeometriaDelPlinto GeometriaPlinto(const DatiPlinto& d, double peso_spec_cls) {
    GeometriaDelPlinto g;
    const double B = d.LarghezzaPlinto, L = d.ProfonditaPlinto;
    const double H = d.AltezzaPlinto;
    const double hr = std::clamp(d.AltezzaRisega, 0.0, std::max(H, 0.0));
    const double t = std::max(H - hr, 0.0);
    const double bx = d.LarghezzaPilastro, by = d.ProfonditaPilastro;
    const double ex = d.EccentricitaX, ey = d.EccentricitaY;
    const double k = d.CordoloReggiCassero;
    const double hm = d.AltezzaMagrone, sm = d.SporgenzaMagrone;
    const double px = (B - bx) / 2, py = (L - by) / 2;
    const bool sinistra = d.EccSinistra != 0, alto = d.EccAlto != 0;

    g.EccentricitaXConSegno = sinistra ? -ex : ex;
    g.EccentricitaYConSegno = alto ? ey : -ey;

    const bool escludi_cordolo = d.EscludiCordolo != 0;
    g.CordoloDes = Cordolo(k, !sinistra, ex, px, escludi_cordolo);
    g.CordoloSin = Cordolo(k, sinistra, ex, px, escludi_cordolo);
    g.CordoloAlto = Cordolo(k, alto, ey, py, escludi_cordolo);
    g.CordoloBasso = Cordolo(k, !alto, ey, py, escludi_cordolo);

    const bool escludi_x = d.EscludiSporgenzaX != 0 && ex != 0;
    const bool escludi_y = d.EscludiSporgenzaY != 0 && ey != 0;
    g.SporgenzaDes = (escludi_x && !sinistra) ? 0 : sm;
    g.SporgenzaSin = (escludi_x && sinistra) ? 0 : sm;
    g.SporgenzaAlto = (escludi_y && alto) ? 0 : sm;
    g.SporgenzaBasso = (escludi_y && !alto) ? 0 : sm;
    g.LarghezzaMagrone = B + g.SporgenzaSin + g.SporgenzaDes;
    g.ProfonditaMagrone = L + g.SporgenzaBasso + g.SporgenzaAlto;
    g.XCentroMagrone = (g.SporgenzaDes - g.SporgenzaSin) / 2;
    g.YCentroMagrone = (g.SporgenzaAlto - g.SporgenzaBasso) / 2;

    // Each face runs from its own kerb edge to its own footing edge.
    const double es = g.EccentricitaXConSegno, eys = g.EccentricitaYConSegno;
    g.CorsaSin = px + es - g.CordoloSin;
    g.CorsaDes = px - es - g.CordoloDes;
    g.CorsaAlto = py - eys - g.CordoloAlto;
    g.CorsaBasso = py + eys - g.CordoloBasso;
    g.InclinazioneSin = Inclinazione(t, g.CorsaSin);
    g.InclinazioneDes = Inclinazione(t, g.CorsaDes);
    g.InclinazioneAlto = Inclinazione(t, g.CorsaAlto);
    g.InclinazioneBasso = Inclinazione(t, g.CorsaBasso);

    // The sloped part is a prismatoid between the base B × L and the kerbed top (kept within the
    // footing): its faces are plane, so the prismoidal formula is exact.
    const double Bt = std::max(B - std::max(g.CorsaSin, 0.0) - std::max(g.CorsaDes, 0.0), 0.0);
    const double Lt = std::max(L - std::max(g.CorsaAlto, 0.0) - std::max(g.CorsaBasso, 0.0), 0.0);
    g.VolumeTronco = t > 0 ? t / 6 * (B * L + Bt * Lt + (B + Bt) * (L + Lt)) : 0;

    const double Bm = g.LarghezzaMagrone, Lm = g.ProfonditaMagrone;
    g.PesoPlintoEsatto = kPesoSpecMagrone * hm * Bm * Lm / 1e6 + peso_spec_cls * hr * B * L / 1e6 +
                         peso_spec_cls * g.VolumeTronco / 1e6;

    const double gamma = d.PesoTerreno, D = d.ProfonditaPosa;
    double S = 0;
    if (D - hm > 0) S += gamma * (D - hm) * (Bm * Lm - B * L) / 1e6;
    // The sloped part's section is a rectangle whose sides shrink linearly with the level, so the
    // prismoidal formula is exact for its slice up to the soil's level z.
    const double z = std::clamp(D - hm - hr, 0.0, t);
    if (z > 0) {
        const double cx = std::max(g.CorsaSin, 0.0) + std::max(g.CorsaDes, 0.0);
        const double cy = std::max(g.CorsaAlto, 0.0) + std::max(g.CorsaBasso, 0.0);
        const auto area = [&](double s) {
            return std::max(B - cx * s / t, 0.0) * std::max(L - cy * s / t, 0.0);
        };
        const double cls = z / 6 * (area(0) + 4 * area(z / 2) + area(z));
        S += gamma * (B * L * z - cls) / 1e6;
    }
    if (D - hm > H) S += gamma * (B * L - bx * by) * (D - hm - H) / 1e6;
    g.PesoTerrenoEsatto = S;
    // Nearest whole number, halves to even (the default rounding mode).
    g.PesoPlinto = std::nearbyint(g.PesoPlintoEsatto);
    g.PesoTerrenoSovrastante = std::nearbyint(g.PesoTerrenoEsatto);

    g.ForzaVertTot = d.ForzaVertG1 + d.ForzaVertG2 + d.ForzaVertQ;
    g.ForzaOrizXTot = d.ForzaOrizXG1 + d.ForzaOrizXG2 + d.ForzaOrizXQ;
    g.MomentoXTot = d.MomentoXG1 + d.MomentoXG2 + d.MomentoXQ;
    g.ForzaOrizYTot = d.ForzaOrizYG1 + d.ForzaOrizYG2 + d.ForzaOrizYQ;
    g.MomentoYTot = d.MomentoYG1 + d.MomentoYG2 + d.MomentoYQ;
    return g;
}

}  // namespace dunor
