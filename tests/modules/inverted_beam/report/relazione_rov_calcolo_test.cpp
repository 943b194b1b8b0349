// The report of a beam as the analysis leaves it: the internal-force table is the run's report
// set, section by section, and the report is written and saved.
#include <gtest/gtest.h>

#include "tests/modules/inverted_beam/analysis/trave_rov_fixture.h"
#include "tests/modules/inverted_beam/report/relazione_rov_prova.h"

namespace dunor::test {
namespace {

TEST_F(RelazioneRov, AnalysedBeamReportsItsOwnResults) {
    const DatiTraveRov d = test_rov::Trave({600, 600}, 0, 0, {50000, 100000, 50000}, {}, 1550);
    RisultatiTraveRov run = AnalisiWinkler(d, test_rov::Materiali(d), test_rov::Opzioni());
    ASSERT_TRUE(run.Riuscito) << run.Messaggio;
    // As the re-check hands it: lengths in metres.
    TrasformaInMetri(run.Trave);
    VerificheTraveRov checks;
    StatoArmature nessuna;
    c.Risultati = &run;
    c.Verifiche = &checks;
    c.Armature = &nessuna;
    FinestraRelazioneRov f;
    TabelleTraveRov t(f.RTBox, c);
    t.TabellaSollecitazioni();
    const auto& s = t.Scritte.at(0);
    const int ns = run.Parametri.Opzioni.NumSezCampata;
    ASSERT_EQ(s.Righe, 2 + 2 * (ns + 2));
    for (int i = 1; i <= 2; ++i)
        for (int q = 0; q <= ns; ++q) {
            const int riga = 2 + (i - 1) * (ns + 2) + 2 + q;
            const std::string m = s.Celle(2, riga), p = s.Celle(4, riga);
            EXPECT_NE(m.find(n(run.MomentiSezioni[z(i)][z(q)], " 0.0;-0.0") + "}"), std::string::npos) << i << "," << q;
            EXPECT_NE(p.find(n(run.PressioniSezioni[z(i)][z(q)] / 10, " 0.00;-0.00") + "}"), std::string::npos);
        }
    FinestraRelazioneRov g;
    const EsitoRelazione e = CreaFileRTF(g.RTBox, c);
    EXPECT_TRUE(e.Salvata);
    EXPECT_NE(g.RTBox.Text().find("Tab. 9 - Totali Staffe"), std::string::npos);
    EXPECT_NE(g.RTBox.Text().find("Lambda\t[1/m] " + n(run.Lambda, "0.00")), std::string::npos);
}

}  // namespace
}  // namespace dunor::test
