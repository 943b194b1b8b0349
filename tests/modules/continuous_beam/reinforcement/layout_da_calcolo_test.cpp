// The layout after a real run: a three-span beam with a shallower 155 cm left cantilever.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/numbers.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor {
namespace {

TEST(LayoutDaCalcolo, TraveConSbalzoDa155) {
    test::PreparaMateriali();
    test::Trave tr(3, 500, 30, 50, 2500);
    tr.campata(0, 155, 30, 40, 2500).campata(4, 120, 30, 50, 2500);
    const RisultatiTrave r = test::AnalizzaTrave(tr.d, test::Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    TraveArmature t = TraveArmatureDa(tr.d, r, {});
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    StatoArmature a;
    EditorTrave e;
    PreparaTabelle(a, e, t.n);
    PredisposizioneFerri(a, e, t, r);
    ASSERT_EQ(t.XA[1], 240);
    ASSERT_EQ(r.XInizioCampata[1], 230);
    ASSERT_GT(a.NumFerri, 6);
    const auto& f = a.Ferri;
    int inferiori = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        EXPECT_EQ(f.NumPosizione(i), i);
        const std::string k = f.TipoFerro(i).str();
        // The label agrees with the length worked out here from the record.
        const bool par = k.starts_with("dir_par");
        double poli = 0;
        for (int v = 2; v <= (par ? 2 : f.NumVertici(i)); ++v)
            poli += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
        const double ganci = par ? f.DeltaYSin(i) + f.DeltaYDes(i)
                                 : std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) + std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
        const std::string testo = f.TestoFerro(i).str();
        EXPECT_EQ(rt::val(testo.substr(testo.find("L=") + 2)), std::round(poli + f.LancSin(i) + f.LancDes(i) + ganci))
            << i << " " << k;
        // Span 1's bottom bars stop inside support 1, whose section steps down into the cantilever.
        if (k.starts_with("dir_inf") && f.XVertice(i, 1) < t.XA[2]) {
            ++inferiori;
            EXPECT_GE(f.XVertice(i, 1) - f.LancSin(i), t.XA[1] - (15 - 3)) << i;
        }
    }
    EXPECT_GE(inferiori, 1);
    // The blocks of every span join face to face, their end stirrups on the faces.
    const auto& s = a.Staffe;
    ASSERT_EQ(a.NumStaffe, 1 + 3 * 3 + 1);
    for (int i = 1; i <= 3; ++i) {
        const int j = 2 + 3 * (i - 1);
        EXPECT_EQ(s.XVerticeBlocco(j, 1), t.XA[i] + 15);
        EXPECT_EQ(s.XVerticeBlocco(j, 2), s.XVerticeBlocco(j + 1, 1));
        EXPECT_EQ(s.XVerticeBlocco(j + 1, 2), s.XVerticeBlocco(j + 2, 1));
        const int n3 = static_cast<int>(rt::val(s.TestoBlocco(j + 2).str()));
        EXPECT_NEAR(s.XVerticeBlocco(j + 2, 1) + s.DistPrimaStaffa(j + 2) + s.PasBloc(j + 2) * (n3 - 1), t.XA[i + 1] - 15,
                    1e-9);
        EXPECT_GT(s.LunghezzaStaffa(j), 0);
    }
}

}  // namespace
}  // namespace dunor
