// The working copy of the inverted beam, its two switches (metres, design values) and the
// column load combinations.
#include <cstddef>

#include "modules/inverted_beam/analysis/trave_rov_calcolo.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class T>
T elemento(const std::vector<T>& v, int i) {
    return i >= 0 && u(i) < v.size() ? v[u(i)] : T{};
}

// The factor of a column's variable load and moment: a permanent code takes the factor of G1.
double FattoreQ(const TraveRovCalcolo& t, int codice) {
    return codice == 1 ? t.CoeffG1 : t.CoeffQ;
}

}  // namespace

TraveRovCalcolo CopiaTraveRov(const DatiTraveRov& d) {
    TraveRovCalcolo t;
    const int n = d.NumCampate;
    t.NumCampate = n;
    const std::size_t m = u(n + 2);
    for (auto* v : {&t.LuceCampata, &t.PesoProprio, &t.BaseAnima, &t.BaseMaggiore, &t.AltezzaAla,
                    &t.AltezzaTotale, &t.LarghezzaAppoggio, &t.CaricoG1Pilastro,
                    &t.CaricoG2Pilastro, &t.CaricoQPilastro, &t.MomentoPilastro,
                    &t.CaricoRaroPilastro, &t.CaricoQPPilastro, &t.CaricoFreqPilastro,
                    &t.CaricoSLUPilastro, &t.CaricoPilastro, &t.RapportoCaricoRaro,
                    &t.RapportoCaricoQP, &t.RapportoCaricoFreq})
        v->assign(m, 0.0);
    t.CodiceCarico.assign(m, 0);
    t.NomeAppoggio.assign(m, "");
    for (int i = 0; i <= n + 1; ++i) {
        t.LuceCampata[u(i)] = elemento(d.LuceCampata, i);
        t.PesoProprio[u(i)] = elemento(d.PesoProprio, i);
        t.BaseAnima[u(i)] = elemento(d.BaseAnima, i);
        t.BaseMaggiore[u(i)] = elemento(d.BaseMaggiore, i);
        t.AltezzaAla[u(i)] = elemento(d.AltezzaAla, i);
        t.AltezzaTotale[u(i)] = elemento(d.AltezzaTotale, i);
    }
    // A missing cantilever has no height (so it never governs the tallest section).
    if (t.LuceCampata[0] == 0) t.AltezzaTotale[0] = 0;
    if (t.LuceCampata[u(n + 1)] == 0) t.AltezzaTotale[u(n + 1)] = 0;
    for (int j = 1; j <= n + 1; ++j) {
        t.NomeAppoggio[u(j)] = elemento(d.NomeAppoggio, j);
        t.LarghezzaAppoggio[u(j)] = elemento(d.LarghezzaAppoggio, j);
        t.CaricoG1Pilastro[u(j)] = elemento(d.CaricoG1Pilastro, j);
        t.CaricoG2Pilastro[u(j)] = elemento(d.CaricoG2Pilastro, j);
        t.CaricoQPilastro[u(j)] = elemento(d.CaricoQPilastro, j);
        t.MomentoPilastro[u(j)] = elemento(d.MomentoPilastro, j);
        t.CodiceCarico[u(j)] = elemento(d.CodiceCarico, j);
    }
    t.SporgenzaSottofond = d.SporgenzaSottofond;
    return t;
}

void CoefficientiMetodoRov(TraveRovCalcolo& t, int MetodoCalcolo) {
    if (MetodoCalcolo == 1) {
        t.CoeffG1 = 1.3;
        t.CoeffG2 = 1.5;
        t.CoeffQ = 1.5;
    } else {
        t.CoeffG1 = t.CoeffG2 = t.CoeffQ = 1;
    }
}

int CategoriaCodiceCarico(int codice) {
    // The codes of the column grid name their use; the combination factors are those of the
    // load categories of the same use (snow below 1000 m).
    switch (codice) {
        case 2: return 2;   // residential
        case 3: return 5;   // public offices, shops, garages
        case 4: return 6;   // storage
        case 5: return 10;  // wind
        case 6: return 11;  // snow
        default: return 1;  // permanent
    }
}

void TrasformaInMetri(TraveRovCalcolo& t) {
    if (t.InMetri) return;
    for (auto* v : {&t.LuceCampata, &t.BaseAnima, &t.BaseMaggiore, &t.AltezzaAla,
                    &t.AltezzaTotale, &t.LarghezzaAppoggio})
        for (double& x : *v) x /= 100;
    t.SporgenzaSottofond /= 100;
    t.InMetri = true;
}

void TrasformaInCentimetri(TraveRovCalcolo& t) {
    if (!t.InMetri) return;
    for (auto* v : {&t.LuceCampata, &t.BaseAnima, &t.BaseMaggiore, &t.AltezzaAla,
                    &t.AltezzaTotale, &t.LarghezzaAppoggio})
        for (double& x : *v) x *= 100;
    t.SporgenzaSottofond *= 100;
    t.InMetri = false;
}

void AttivaValoriDiCalcolo(TraveRovCalcolo& t) {
    if (t.ValoriDiCalcolo) return;
    const int n = t.n();
    for (double& p : t.PesoProprio) p *= t.CoeffG1;
    for (int j = 1; j <= n + 1; ++j) {
        const std::size_t k = u(j);
        double &G1 = t.CaricoG1Pilastro[k], &G2 = t.CaricoG2Pilastro[k], &Q = t.CaricoQPilastro[k];
        const double permanente = G1 + G2;
        t.CaricoRaroPilastro[k] = t.CaricoQPPilastro[k] = t.CaricoFreqPilastro[k] = permanente;
        G1 *= t.CoeffG1;
        G2 *= t.CoeffG2;
        t.CaricoSLUPilastro[k] = G1 + G2;
        if (t.CodiceCarico[k] == 0) t.CodiceCarico[k] = 1;
        const int codice = t.CodiceCarico[k];
        t.CaricoRaroPilastro[k] += Q;
        if (codice == 1) {
            t.CaricoQPPilastro[k] += Q;
            t.CaricoFreqPilastro[k] += Q;
        } else {
            const std::size_t cat = u(CategoriaCodiceCarico(codice));
            t.CaricoQPPilastro[k] += t.Psi2[cat] * Q;
            t.CaricoFreqPilastro[k] += t.Psi1[cat] * Q;
        }
        const double f = FattoreQ(t, codice);
        Q *= f;
        t.CaricoSLUPilastro[k] += Q;
        t.MomentoPilastro[k] *= f;
        const double slu = t.CaricoSLUPilastro[k];
        // A column with no load (refused by the window's checks) has no ratio.
        t.RapportoCaricoRaro[k] = slu != 0 ? t.CaricoRaroPilastro[k] / slu : 0;
        t.RapportoCaricoQP[k] = slu != 0 ? t.CaricoQPPilastro[k] / slu : 0;
        t.RapportoCaricoFreq[k] = slu != 0 ? t.CaricoFreqPilastro[k] / slu : 0;
        t.CaricoPilastro[k] = G1 + G2 + Q;
    }
    t.RapportoCaricoRaro[0] = t.RapportoCaricoRaro[1];
    t.RapportoCaricoQP[0] = t.RapportoCaricoQP[1];
    t.RapportoCaricoFreq[0] = t.RapportoCaricoFreq[1];
    t.ValoriDiCalcolo = true;
}

void AttivaValoriCaratteristici(TraveRovCalcolo& t) {
    if (!t.ValoriDiCalcolo) return;
    const int n = t.n();
    for (double& p : t.PesoProprio) p /= t.CoeffG1;
    for (int j = 1; j <= n + 1; ++j) {
        const std::size_t k = u(j);
        t.CaricoG1Pilastro[k] /= t.CoeffG1;
        t.CaricoG2Pilastro[k] /= t.CoeffG2;
        const double f = FattoreQ(t, t.CodiceCarico[k]);
        t.CaricoQPilastro[k] /= f;
        t.MomentoPilastro[k] /= f;
    }
    t.ValoriDiCalcolo = false;
}

}  // namespace dunor
