// The run and the re-check driven as a user drives them: boxes typed, the method chosen, the run
// command, the bars edited in the tables, "Aggiorna Calcoli". The bar tables are filled here as
// the automatic layout lays them out (one bar a row: the counterweight joist's top and bottom,
// then the strip's).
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

void Riga(const char* tipo, int n, int fi, int L) {
    const int i = AggiungiFerro();
    Armature.Ferri.TipoFerro(i) = tipo;
    Armature.Ferri.NumFerriGruppo(i) = n;
    Armature.Ferri.Diametro(i) = fi;
    Armature.Ferri.TestoFerro(i) = std::to_string(n) + "ø" + std::to_string(fi) + "   L=" + std::to_string(L);
}

void Disponi(const RisultatiSbalzoLat& r) {
    for (int k = 0; k < r.NumFerriSupTrave; ++k) Riga("dir_sup", 1, r.DiametroFerriTrave, 300);
    for (int k = 0; k < r.NumFerriInfTrave; ++k) Riga("dir_inf", 1, r.DiametroFerriInfTrave, 260);
    Riga("inf_sup", 1, r.DiametroFerriSbalzo, 220);
    Riga("inf_sup", 1, r.DiametroFerriSbalzo, 220);
    Riga("pie_inf", 1, r.DiametroFerriSbalzo, 190);
    const int b = AggiungiStaffa();
    Armature.Staffe.FiBloc(b) = r.DiametroStaffeTravetto;
    Armature.Staffe.PasBloc(b) = r.PassoStaffe;
    Armature.Staffe.BracBloc(b) = r.NumBracciStaffe;
    Armature.Staffe.LunghezzaStaffa(b) = 90;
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
            if (w().dati().SbalzoAlleggerito != alleggerito) w().chkTipoSol.click();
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
            if (metodo == 1 && alleggerito == 1) EXPECT_LT(-r.MomentoUltimoSbalzo, mu_pieno) << caso;
            EXPECT_EQ(Armature.NumFerri, 0);  // emptied by the run; the layout lays them

            Disponi(r);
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
