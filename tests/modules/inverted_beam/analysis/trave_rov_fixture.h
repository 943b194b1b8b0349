#pragma once
// Beams for the inverted-beam analysis tests: the section, soil and concrete of the worked
// examples (web 40, flange 140 × 30, height 80 cm, bed 10 cm, k 2 kg/cm³, C25/30, B450C).
#include <array>
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_analisi.h"

namespace dunor::test_rov {

// ψ1, ψ2 of the load categories 1 … 13, as the program fills them at start-up.
inline std::array<double, 14> Psi(int quale) {
    constexpr double k[13][2] = {{1, 1},     {0.5, 0.3}, {0.5, 0.3}, {0.7, 0.6}, {0.7, 0.6},
                                 {0.9, 0.8}, {0.7, 0.6}, {0.5, 0.3}, {0, 0},     {0.2, 0},
                                 {0.2, 0},   {0.5, 0.2}, {0.5, 0}};
    std::array<double, 14> a{};
    for (int c = 1; c <= 13; ++c) a[static_cast<std::size_t>(c)] = k[c - 1][quale];
    return a;
}

inline OpzioniTraveRov Opzioni() {
    OpzioniTraveRov o;
    o.FiMinPrinc = 12;
    o.FiMinPar = 8;
    o.FiMinStaf = 8;
    o.PassoMinStaf = 5;
    o.NumSezCampata = 10;
    o.TaglioParete = 0;
    o.NumDiametri = 13;
    o.Psi1 = Psi(0);
    o.Psi2 = Psi(1);
    return o;
}

// A beam of the given spans (cm) with cantilevers sl, sr (cm, 0 none), all of the example
// section, column loads G1 (kg) and moments (kg·m), self weight q (kg/m), allowable stresses.
inline DatiTraveRov Trave(const std::vector<double>& luci, double sl, double sr,
                          const std::vector<double>& G1, const std::vector<double>& M = {},
                          double q = 0) {
    DatiTraveRov d;
    const int n = static_cast<int>(luci.size());
    DimensionaTraveRov(d, n);
    d.CostanteElastica = 2;
    d.SporgenzaSottofond = 10;
    d.Copriferro = 4;
    d.Rck = 300;
    d.Fyk = 4500;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2600;
    d.TauC0 = 6;
    d.TauC1 = 18;
    d.TauTorsione = 6;
    d.CoeffOmog = 15;
    d.CaricoLimite = 2;
    for (int i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = i == 0 ? sl : i == n + 1 ? sr : luci[k - 1];
        d.BaseAnima[k] = 40;
        d.BaseMaggiore[k] = 140;
        d.AltezzaAla[k] = 30;
        d.AltezzaTotale[k] = 80;
        d.PesoProprio[k] = q;
    }
    for (int j = 1; j <= n + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        d.NomeAppoggio[k] = "P" + std::to_string(j);
        d.LarghezzaAppoggio[k] = 40;
        d.CaricoG1Pilastro[k] = k - 1 < G1.size() ? G1[k - 1] : 0;
        d.MomentoPilastro[k] = k - 1 < M.size() ? M[k - 1] : 0;
        d.CodiceCarico[k] = 1;
    }
    return d;
}

inline MaterialiCalcolo Materiali(const DatiTraveRov& d) {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return MaterialiTraveRov(d, base);
}

}  // namespace dunor::test_rov
