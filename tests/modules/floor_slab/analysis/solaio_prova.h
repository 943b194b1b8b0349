#pragma once
// Small slabs for the analysis tests, and the stiffness solve of one load condition of a run.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "tests/common/trave_continua/trave_rigidezza.h"

namespace dunor::test {

// A slab H 24, topping 4, rib 10, spacing 50, cover 2 cm, Rck 300, B450C, allowable stresses,
// spans `luci` (cm), the same G1, G2, Q (kg/m²) on every span and on each cantilever that exists.
inline DatiSolaio SolaioProva(const std::vector<double>& luci, double g1, double g2, double q,
                              double sbalzo_sin = 0, double sbalzo_des = 0, bool schemi = false) {
    DatiSolaio d;
    DimensionaSolaio(d, static_cast<int>(luci.size()));
    const int n = d.NumCampate;
    d.AnalisiTutteCdC = schemi ? 1 : 0;
    d.CoeffOmog = 15;
    d.Rck = 300;
    d.Fyk = 4500;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2550;
    d.TauC0 = 6;
    d.TauC1 = 18;
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.LarghezzaNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2;
    d.LuceSbalzoSin = sbalzo_sin;
    d.LuceSbalzoDes = sbalzo_des;
    if (sbalzo_sin > 0) {
        d.AltezzaSbalzoSin = 24;
        d.CaricoG1SbalzoSin = g1;
        d.CaricoG2SbalzoSin = g2;
        d.CaricoQSbalzoSin = q;
    }
    if (sbalzo_des > 0) {
        d.AltezzaSbalzoDes = 24;
        d.CaricoG1SbalzoDes = g1;
        d.CaricoG2SbalzoDes = g2;
        d.CaricoQSbalzoDes = q;
    }
    for (int i = 1; i <= n; ++i) {
        d.LuceCampata[i] = luci[static_cast<std::size_t>(i - 1)];
        d.CaricoG1[i] = g1;
        d.CaricoG2[i] = g2;
        d.CaricoQ[i] = q;
    }
    for (int j = 1; j <= n + 1; ++j) {
        d.NomeAppoggio[j] = "T" + std::to_string(j);
        d.BaseAppoggio[j] = 30;
        d.AltezzaAppoggio[j] = 50;
    }
    return d;
}

inline MaterialiCalcolo MaterialiProva(const DatiSolaio& d) {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return MaterialiSolaio(d, base);
}

inline RisultatiSolaio Analizza(const DatiSolaio& d, const OpzioniSolaio& o = {}) {
    return AnalizzaSolaio(d, MaterialiProva(d), o);
}

// Support moments 0 … n of condition k of a run, solved again by the stiffness method from the
// run's loads, lengths and stiffness.
inline std::vector<double> MomentiRigidezza(const RisultatiSolaio& r, int k) {
    const int n = r.n;
    const auto& L = r.Solaio.LuceCampata;
    std::vector<Membro> m;
    const double q0 = r.CaricoSbalzoSin[k], qn = r.CaricoSbalzoDes[k];
    m.push_back({L[0], 1e9, {{0, L[0], q0, q0}}, {}, {}});
    for (int i = 1; i <= n; ++i) {
        const double q = r.CaricoCondizione[k][i];
        m.push_back({L[i], r.RigidezzaFlessionale[i], {{0, L[i], q, q}}, {}, {}});
    }
    m.push_back({L[n + 1], 1e9, {{0, L[n + 1], qn, qn}}, {}, {}});
    return RisolviTelaio(m).MomentoAppoggio;
}

}  // namespace dunor::test
