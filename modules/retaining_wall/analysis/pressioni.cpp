#include "modules/retaining_wall/analysis/pressioni.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

DiagrammaPressioni DiagrammaBase(double N, double M, double L) {
    DiagrammaPressioni p;
    p.Eccentricita = N != 0 ? M / N : 0;
    const double e = 100 * p.Eccentricita;
    const double ae = std::abs(e);
    if (!(N > 0) || ae >= L / 2) {
        p.Esterna = true;
        return p;
    }
    if (ae >= L / 6) {
        // The compressed length 3u from the edge the resultant leans to; the rest of the base
        // is out of contact and carries nothing.
        const double uu = L / 2 - ae;
        const double pc = 2 * N / (3 * uu * 100);
        const double retta = pc * (3 * uu - L) / (3 * uu);  // the compressed line at the far edge
        p.DistanzaRisultante = uu;
        p.Compressione = 3 * uu / L;
        p.PressioneValle = e >= 0 ? pc : 0.0;
        p.PressioneMonte = e >= 0 ? 0.0 : pc;
        p.RettaValle = e >= 0 ? pc : retta;
        p.RettaMonte = e >= 0 ? retta : pc;
    } else {
        p.PressioneValle = p.RettaValle = N / (100 * L) + 6 * M / (L * L);
        p.PressioneMonte = p.RettaMonte = N / (100 * L) - 6 * M / (L * L);
    }
    return p;
}

CaricoStriscia CaricoPressioni(double pa, double pb, double L) {
    CaricoStriscia c;
    if (!(L > 0) || (pa <= 0 && pb <= 0)) return c;
    if (pa >= 0 && pb >= 0) {
        c.Risultante = 100 * L * (pa + pb) / 2;
        c.Momento = pa * L * L / 2 + (pb - pa) * L * L / 6;
    } else if (pa > 0) {  // compressed from the free end to the zero
        const double x0 = L * pa / (pa - pb);
        c.Risultante = 100 * pa * x0 / 2;
        c.Momento = pa * x0 / 2 * (L - x0 / 3);
    } else {  // compressed from the zero to the section
        const double l = L - L * pa / (pa - pb);
        c.Risultante = 100 * pb * l / 2;
        c.Momento = pb * l * l / 6;
    }
    return c;
}

bool CalcolaPressioni(RisultatiMuro& r, double M, double N, int k, bool tensioni_ammissibili) {
    const DatiMuro& m = r.Calcolo.Muro;
    const std::size_t i = u(k);
    const int nm = std::max(r.NumSezioniMonte, 0), nv = std::max(r.NumSezioniValle, 0);
    r.MomentiMonte.assign(u(nm + 1), 0);
    r.TagliMonte.assign(u(nm + 1), 0);
    r.MomentiValle.assign(u(nv + 1), 0);
    r.TagliValle.assign(u(nv + 1), 0);
    r.MomentoSbalzoMonte[i] = r.MomentoSbalzoValle[i] = 0;
    r.TaglioSbalzoMonte[i] = r.TaglioSbalzoValle[i] = 0;

    const double B = m.LarghezzaFondazione, Lm = m.LarghezzaSbalzoMonte, sp = m.SpessorePiede;
    const double Lv = B - Lm - sp;
    const double Lb = tensioni_ammissibili ? B / std::cos(r.InclinazioneBase) : B;
    DiagrammaPressioni p;
    if (EMuroCantina(m)) {
        p.PressioneValle = p.PressioneMonte = p.RettaValle = p.RettaMonte = N / (100 * B);
    } else {
        p = DiagrammaBase(N, M, Lb);
    }
    r.EccentricitaFond[i] = p.Eccentricita;
    if (p.Esterna) {
        r.PressioneMax[i] = r.PressioneMin[i] = 0;
        r.Messaggio = kMessaggioAzioneEsterna;
        r.CalcoloInterrotto = true;
        return false;
    }
    r.PressioneMax[i] = p.PressioneValle;
    r.PressioneMin[i] = p.PressioneMonte;
    r.CompressioneBase[i] = p.Compressione;
    r.DistanzaRisultante[i] = p.DistanzaRisultante;
    // The compressed line at x [cm] from the toe edge (below 0 where the base is out of
    // contact: the strip loads integrate max(0, p), the soil's pressure is max(0, p)).
    const auto pressione = [&](double x) { return p.RettaValle + (x / B) * (p.RettaMonte - p.RettaValle); };
    const double phr = pressione(B - Lm), ptr = pressione(Lv);
    r.PressioneIncastroMonte[i] = std::max(0.0, phr);
    r.PressioneIncastroValle[i] = std::max(0.0, ptr);

    // The overhangs' own weight from the foundation's drawn section: the top from hv at the
    // toe edge and at the heel end to hc under the stem, the base from the toe edge down to hm
    // below the heel end's top, so each overhang's thickness runs linearly from its free end
    // to its root.
    const double g = m.PesoSpecificoMuro, hv = m.AltezzaFondValle, hm = m.AltezzaFondMonte,
                 hc = m.AltezzaFondCentro;
    const double sotto = (hm - hv) / B;  // the base's fall per cm toward the heel
    const double tv0 = hv, tv1 = hc + sotto * Lv;
    const double tm0 = hm, tm1 = hc + sotto * (B - Lm);
    // Weight [kg] and its moment about the section [kgm] of the first x cm from the free end of
    // an overhang L long.
    struct Proprio {
        double P, M;
    };
    const auto proprio = [g](double t0, double t1, double L, double x) {
        const double tx = L > 0 ? t0 + (t1 - t0) * x / L : t0;
        return Proprio{g * x * (t0 + tx) / 2 / 10000, g * x * x * (2 * t0 + tx) / 6 / 1000000};
    };
    // Toe: from the toe edge to each section.
    {
        const CaricoStriscia c = CaricoPressioni(p.RettaValle, ptr, Lv);
        const Proprio w = proprio(tv0, tv1, Lv, Lv);
        r.MomentoSbalzoValle[i] = c.Momento - w.M;
        r.TaglioSbalzoValle[i] = std::abs(c.Risultante - w.P);
        for (int s = 1; s <= nv; ++s) {
            const double x = s * Lv / nv;
            const CaricoStriscia cs = CaricoPressioni(p.RettaValle, pressione(x), x);
            const Proprio ws = proprio(tv0, tv1, Lv, x);
            r.MomentiValle[u(s)] = cs.Momento - ws.M;
            r.TagliValle[u(s)] = cs.Risultante - ws.P;
        }
    }
    // Heel: from the heel end to each section, less the blocks bearing on it.
    {
        double somma_m = 0, somma_p = 0;
        for (int j = 1; j <= 6; ++j) {
            const double b = r.Pesi.BracciPesiTerrenoMonte[u(j)];
            if (b > 0) {
                somma_m += r.Pesi.PesiTerrenoMonte[u(j)] * b;
                somma_p += r.Pesi.PesiTerrenoMonte[u(j)];
            }
        }
        const CaricoStriscia c = CaricoPressioni(p.RettaMonte, phr, Lm);
        const Proprio w = proprio(tm0, tm1, Lm, Lm);
        r.MomentoSbalzoMonte[i] = c.Momento - somma_m - w.M;
        r.TaglioSbalzoMonte[i] = std::abs(c.Risultante - somma_p - w.P);
        if (Lm > 0) {
            const double q = 2 * somma_m / ((Lm / 100) * (Lm / 100));
            for (int s = 1; s <= nm; ++s) {
                const double x = s * Lm / nm;
                const CaricoStriscia cs = CaricoPressioni(p.RettaMonte, pressione(B - x), x);
                const Proprio ws = proprio(tm0, tm1, Lm, x);
                r.MomentiMonte[u(s)] = cs.Momento - q * x * x / 20000 - ws.M;
                r.TagliMonte[u(s)] = cs.Risultante - somma_p * x / Lm - ws.P;
            }
        }
    }
    return true;
}

}  // namespace dunor
