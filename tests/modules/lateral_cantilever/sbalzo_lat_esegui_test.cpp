// The run and the re-check driven as a user drives them: boxes typed, the method chosen, the run
// command, the bars the run laid out edited in the tables, "Aggiorna Calcoli".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoLat;

// The kinds of the laid tables in their order.
std::string Tipi() {
    std::string t;
    for (int i = 1; i <= Armature.NumFerri; ++i) t += std::string(Armature.Ferri.TipoFerro(i).str()).substr(0, 7) + " ";
    return t;
}

std::string Ripeti(const std::string& s, int n) {
    std::string t;
    for (int k = 0; k < n; ++k) t += s;
    return t;
}

// Solid and lightened, by T.A. and S.L., with a step: the run reads the boxes as typed (G1 of
// the automatic loads, Q typed), the strip's moment is the load on one spacing over the span
// (the step does not enter), the lightened strip's hogging resistance is its rib's; the re-check
// on edited strip bars and its bill, numbered 1 and 2 in every report.
TEST_F(FinestraSbalzoLat, CalcoloERiverifica) {
    apri();
    scrivi(kSlLuceSbalzo, "160");
    scrivi(kSlAltezzaSbalzo, "20");
    scrivi(kSlAltezzaGradino, "4");
    scrivi(kSlCaricoQ, "400");
    double mu_pieno = 0;
    for (int metodo : {0, 1}) {
        (metodo == 1 ? dunor().OpzSL : dunor().OpzTA).click();
        for (int alleggerito : {0, 1}) {
            if (w().dati().SbalzoAlleggerito != alleggerito) {
                scheda(SchedaCasellaSbalzoLat(kSlLuceSbalzo));
                w().chkTipoSol.click();
            }
            const std::size_t n = messaggi().size();
            w().Esegui();
            const std::string caso = std::to_string(metodo) + "/" + std::to_string(alleggerito);
            ASSERT_EQ(messaggi().size(), n) << caso << ": " << messaggi().back();
            const RisultatiSbalzoLat& r = w().Risultati();
            ASSERT_TRUE(r.Riuscito) << caso << ": " << r.Messaggio;
            const DatiSbalzoLat& d = w().dati();
            const double g1 = metodo ? 1.3 : 1, g2 = metodo ? 1.5 : 1, gq = metodo ? 1.5 : 1;
            const double qd = g1 * d.CaricoG1 + g2 * d.CaricoG2 + gq * 400;
            EXPECT_NEAR(r.CaricoTotaleCalcolo, qd, 1e-9) << caso;
            EXPECT_NEAR(r.MomentoTravetto, qd * 1.6 * 1.6 / 2 * d.InterasseTravetti / 100, 1e-6) << caso;
            EXPECT_EQ(r.InterasseContrappeso % 25, 0);
            if (metodo == 1 && alleggerito == 0) mu_pieno = -r.MomentoUltimoSbalzo;
            if (metodo == 1 && alleggerito == 1) { EXPECT_LT(-r.MomentoUltimoSbalzo, mu_pieno) << caso; }
            // The run laid its bars out: the joist's top and bottom rows, the strip's three bars.
            EXPECT_EQ(Tipi(), Ripeti("dir_sup ", r.NumFerriSupTrave) + Ripeti("dir_inf ", r.NumFerriInfTrave) +
                                  "inf_sup inf_sup pie_inf ")
                << caso;
            ASSERT_EQ(Armature.NumStaffe, 1);
            EXPECT_EQ(Armature.Staffe.PasBloc(1), r.PassoStaffe);
            EXPECT_GT(w().TelaioArmature().ScalaFeContrappeso, 0);
            EXPECT_NE(Armature.Ferri.YSezioneFerro(1, 1), 999);  // the section cut at x = 100
            Armature.Ferri.Diametro(Armature.NumFerri) = 16;  // the strip's "pie_inf" made 1ø16
            for (int volta = 0; volta < 2; ++volta) {
                ASSERT_TRUE(w().AggiornaCalcoli()) << caso << ": " << messaggi().back();
                const std::string testo = w().RTBox.Text();
                EXPECT_NE(testo.find("Tab. 1 - Lista armature principali e secondarie"), std::string::npos) << caso;
                EXPECT_NE(testo.find("Tab. 2 - Totali per metro di sbalzo"), std::string::npos) << caso;
                EXPECT_EQ(testo.find("Tab. 3"), std::string::npos) << caso;
            }
            const RiverificaSbalzoLat& v = w().Riverifica();
            EXPECT_NEAR(v.AreaPiedeTravetto, 3.14159265 * 16 * 16 / 400, 1e-5);
            const std::string fi = std::to_string(r.DiametroFerriSbalzo);
            EXPECT_EQ(v.Risultati.FerriSbalzo, fi == "16" ? "3ø16" : "2ø" + fi + "+1ø16");
            EXPECT_GT(w().Computo().PesoTotaleAlMetro, 0);
        }
    }
    // The input changed: the bars laid for the earlier one are refused until a new run.
    scrivi(kSlLuceSbalzo, "170");
    EXPECT_FALSE(w().AggiornaCalcoli());
    EXPECT_EQ(messaggi().back(), kRisultatiSuperatiSbalzo);
}

// A run without load, or with a floor that cannot hold the cantilever back, says so and keeps
// no result: the re-check has nothing to work on.
TEST_F(FinestraSbalzoLat, CalcoloImpossibile) {
    apri();
    dunor().Op_Carichi1.click();
    for (int i : {kSlCaricoG1, kSlCaricoG2, kSlCaricoQ}) scrivi(i, "0");
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Non è stato individuato alcun carico utile.");
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().AggiornaCalcoli());

    scrivi(kSlCaricoG1, "450");
    scrivi(kSlCaricoQ, "400");
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito) << messaggi().back();
    scrivi(kSlLuceSbalzo, "300");
    scrivi(kSlAltezzaSolaio, "12");
    scrivi(kSlSpessoreSoletta, "4");
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Il solaio adiacente non può fare da contrappeso: occorre una zona piena.");
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_EQ(w().Risultati().InterasseContrappeso, 0);
    EXPECT_FALSE(w().AggiornaCalcoli());
}

}  // namespace
}  // namespace dunor
