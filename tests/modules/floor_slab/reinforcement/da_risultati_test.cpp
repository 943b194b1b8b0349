// The editor's slab from a real run of the analysis and the design, and its bars laid out: a
// three-span slab with both cantilevers, the one of the Acceptance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/reinforcement/da_risultati.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

DatiSolaio TreCampate() {
    DatiSolaio d;
    DimensionaSolaio(d, 3);
    d.CoeffOmog = 15, d.Rck = 300, d.Fyk = 4500, d.SigmaCAmm = 97.5, d.SigmaFeAmm = 2550, d.TauC0 = 6, d.TauC1 = 18;
    d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.LarghezzaNervatura = 10, d.InterasseTravetti = 50, d.Copriferro = 2;
    d.LuceSbalzoSin = 133, d.AltezzaSbalzoSin = 20, d.CaricoG1SbalzoSin = 300, d.CaricoG2SbalzoSin = 150, d.CaricoQSbalzoSin = 400;
    d.LuceSbalzoDes = 110, d.AltezzaSbalzoDes = 24, d.CaricoG1SbalzoDes = 300, d.CaricoG2SbalzoDes = 150, d.CaricoQSbalzoDes = 400;
    const double luci[] = {0, 450, 520, 380};
    for (int i = 1; i <= 3; ++i) {
        d.LuceCampata[i] = luci[i];
        d.CaricoG1[i] = 280, d.CaricoG2[i] = 250, d.CaricoQ[i] = 200;
    }
    for (int j = 1; j <= 4; ++j) {
        d.NomeAppoggio[j] = "T" + std::to_string(j);
        d.BaseAppoggio[j] = j == 2 ? 40 : 30;
        d.AltezzaAppoggio[j] = 50;
    }
    return d;
}

TEST(DaRisultati, ARunLaidOutKeepsTheDesignsSteelAtEverySupport) {
    const DatiSolaio d = TreCampate();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    OpzioniSolaio op;
    op.FiMinPrinc = 8;
    op.AncorDiritto = 40;
    op.InserisciArmature = true;
    RisultatiSolaio r = AnalizzaSolaio(d, MaterialiSolaio(d, base), op);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    // The run designs the slab itself: r.Progetto is filled.
    ASSERT_FALSE(r.Progetto.Diametri.empty());
    SolaioArmature s = SolaioArmatureDa(d, r, {40, 10, 2, 8});
    EXPECT_EQ(s.N, 3);
    EXPECT_DOUBLE_EQ(s.Luce(0), 133);
    EXPECT_DOUBLE_EQ(s.Luce(4), 110);
    EXPECT_DOUBLE_EQ(s.AltezzaSbalzoSin, 20);
    EXPECT_EQ(s.Progetto.Cavallotti, r.Progetto.Cavallotti);
    EXPECT_EQ(s.Diametri, r.Progetto.Diametri);
    // 75 + 133 = 208: the editor's support 1 at 200, the analysis' at its own abscissa.
    EXPECT_DOUBLE_EQ(s.X(1), 200);
    ASSERT_GE(r.XInizioCampata.size(), 2u);
    EXPECT_DOUBLE_EQ(DeltaAscisseSolaio(s), 200 - r.XInizioCampata[1]);
    double q = 0;
    ASSERT_TRUE(QuotaFerriInfEditor(s, s.X(2) + 100, q));
    EXPECT_DOUBLE_EQ(q, 24 - 2);

    StatoArmature a;
    EditorSolaio e;
    const int num = PredisposizioneFerri(a, e, s);
    ASSERT_GT(num, 0);
    const auto& P = r.Progetto;
    const auto& f = a.Ferri;
    for (int j = 1; j <= 4; ++j) {
        double progetto = prova::AreaTesto(P.Cavallotti[j]);
        if (j > 1) progetto += prova::AreaTesto(P.ArmSuperiore[j - 1]) + prova::AreaTesto(P.ArmPiegata[j - 1]);
        if (j <= 3) progetto += prova::AreaTesto(P.ArmSuperiore[j]) + prova::AreaTesto(P.ArmPiegata[j]);
        if (j == 1) progetto += prova::AreaTesto(P.ArmSbalzoSin);
        if (j == 4) progetto += prova::AreaTesto(P.ArmSbalzoDes);
        double barre = 0;
        for (int i = 1; i <= num; ++i) {
            const std::string t = rt::trim(f.TipoFerro(i).str());
            const auto copre = [&](int va, int vb) {
                const double x1 = std::min(f.XVertice(i, va), f.XVertice(i, vb)), x2 = std::max(f.XVertice(i, va), f.XVertice(i, vb));
                return x1 - 1e-9 <= s.X(j) && s.X(j) <= x2 + 1e-9;
            };
            const bool sopra = t == "dir_sup" || t == "mol_sin" || t == "mol_des" ? copre(1, 2)
                               : t == "pie_inf"                                   ? copre(1, 2) || copre(5, 6)
                                                                                  : false;
            if (sopra) barre += f.NumFerriGruppo(i) * M_PI * f.Diametro(i) * f.Diametro(i) / 400;
        }
        EXPECT_NEAR(barre, progetto, 1e-9) << "support " << j;
    }
    // The support bars' lengths, in whole cm of the design's metres.
    int k = 0;
    for (int i = 1; i <= num; ++i)
        if (rt::trim(f.TipoFerro(i).str()) == "dir_sup" && f.YVertice(i, 1) <= s.Righe[3] && f.YVertice(i, 1) > s.Righe[4]) {
            while (P.Cavallotti[++k].empty()) {}
            EXPECT_DOUBLE_EQ(s.X(k) - f.XVertice(i, 1), std::floor(100 * P.LCavallottoSin[k] + 1e-6)) << k;
            EXPECT_DOUBLE_EQ(f.XVertice(i, 2) - s.X(k), std::floor(100 * P.LCavallottoDes[k] + 1e-6)) << k;
            if (P.Cavallotti[k].find('+') != std::string::npos) ++i;  // its second group
        }
    EXPECT_GT(k, 0);
}

}  // namespace
}  // namespace dunor
