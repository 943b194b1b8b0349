// The allowable-stress report: the three loads the run carries, the allowable stresses, the
// stresses of the joists and of the strip against them, the solid strip per metre; and what any
// report does with a missing picture, a folder it cannot write, a spacing of 0.
#include <unistd.h>

#include <cmath>

#include "tests/modules/lateral_cantilever/report/sbalzo_lat_relazione_prova.h"

namespace dunor::test {
namespace {

int twips(int u) { return static_cast<int>(std::lround(u * 567.0 / 40)); }

// G1 300, G2 200, Q 400: all three printed, and the strip's moment is that of their sum
// (q L² / 2 per metre of the solid strip, the factors 1); a steel stress equal to its allowable
// value passes, above it the line alone is red and counted; "SI" moves the stress lines.
TEST_F(RelazioneSbalzoLat, TensioniAmmissibili) {
    DatiSbalzoLat dati = testing::SbalzoProva(0);
    dati.CaricoG1 = 300, dati.CaricoG2 = 200, dati.CaricoQ = 400;
    prepara(0, 0, dati);
    ASSERT_TRUE(scrivi().Salvata);
    Paragrafi p = LeggiParagrafi(f.RTBox);
    EXPECT_NE(p.riga("Metodo di calcolo e verifica:"), "<none>");
    EXPECT_EQ(p.riga("Tensioni Ammissibili."), "Tensioni Ammissibili.");
    const int g1 = p.trova("Carico permanente sul solaio"), g2 = p.trova("Carico permanente non strutturale sul solaio"),
              q = p.trova("Carico accidentale sul solaio");
    ASSERT_GE(g1, 0);
    EXPECT_EQ(g2, g1 + 1);
    EXPECT_EQ(q, g1 + 2);
    EXPECT_EQ(p.Testi[static_cast<std::size_t>(g2)], "Carico permanente non strutturale sul solaio\t[kg/m\xC2\xB2] 200");
    EXPECT_EQ(p.Tab[static_cast<std::size_t>(g2)], twips(505));
    const double M = (300 + 200 + 400) * 1.5 * 1.5 / 2;  // per metre [kg·m]
    EXPECT_EQ(p.riga("Momento massimo"), "Momento massimo     [kg\xC2\xB7m] " + n(M, "0"));
    EXPECT_EQ(p.riga("Resistenza caratteristica cubica"), "Resistenza caratteristica cubica\t[kg/cm\xC2\xB2] 300");
    EXPECT_EQ(p.riga("Tensione amm. dell'acciaio"), "Tensione amm. dell'acciaio\t[kg/cm\xC2\xB2] 2600");
    EXPECT_EQ(p.tab("Tensione amm. dell'acciaio"), twips(497));
    EXPECT_EQ(p.riga("Tensione massima nell'acciaio"), "Tensione massima nell'acciaio\t[kg/cm\xC2\xB2] " + n(std::fabs(r.SigmaFeTrave), "0.0"));
    EXPECT_EQ(p.riga("Tensione tangenziale massima"), "Tensione tangenziale massima\t[kg/cm\xC2\xB2] " + n(r.TauTrave, "0.0"));
    EXPECT_EQ(p.riga(" primi 3 travetti"), " primi 3 travetti del solaio adiacente)\t[kg] " + n(r.ForzaNodi, "0.00"));
    EXPECT_TRUE(p.Rossi.empty()) << p.Rossi[0];

    // A solid strip 50 wide with 150 kg·m on its joist: 300 per metre, three bars at 16,7.
    r.MomentoTravetto = 150;
    d.SigmaFeAmm = 2200;
    r.SigmaFeTrave = 2200;
    r.SigmaFeSbalzo = 2300;
    d.CoeffOmog = 0;
    EsitoRelazione e = scrivi();
    ASSERT_TRUE(e.Salvata);
    p = LeggiParagrafi(f.RTBox);
    EXPECT_EQ(p.riga("Momento massimo"), "Momento massimo     [kg\xC2\xB7m] 300");
    EXPECT_EQ(p.riga("Passo armatura principale"), "Passo armatura principale\t[cm] 16,7");
    EXPECT_EQ(p.riga("Coefficiente di omogeneizzazione"), "Coefficiente di omogeneizzazione\t");
    ASSERT_EQ(p.Rossi.size(), 1u);
    EXPECT_EQ(p.Rossi[0], "Tensione massima nell'acciaio\t[kg/cm\xC2\xB2] 2300,0");
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});

    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    ASSERT_TRUE(scrivi().Salvata);
    p = LeggiParagrafi(f.RTBox);
    EXPECT_EQ(p.tab("Tensione amm. dell'acciaio"), twips(487));
    EXPECT_EQ(p.tab("Carico accidentale sul solaio"), twips(495));
    EXPECT_EQ(p.tab("Taglio massimo"), twips(519));
    EXPECT_EQ(p.riga("Tensione amm. del cls").find("[daN/cm\xC2\xB2] "), 22u);
}

// A missing plan: the report is written whole and saved, the picture named after the save. A
// "\Doc" that cannot be written: no report, the older file gone, the cause said once. A solid
// strip without a spacing prints a dash for every value per metre instead of dividing.
TEST_F(RelazioneSbalzoLat, IngressiCattivi) {
    std::filesystem::remove(lavori / "Img" / "Balcone.v2_Pianta.bmp");
    EsitoRelazione e = scrivi();
    ASSERT_TRUE(e.Salvata);
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Messaggi[0].rfind("Immagini non trovate, non inserite nella relazione:", 0), 0u);
    EXPECT_NE(e.Messaggi[0].find("Balcone.v2_Pianta.bmp"), std::string::npos);
    EXPECT_NE(LeggiParagrafi(f.RTBox).trova("3.  COMPUTO MATERIALI"), -1);

    // The old report stays on disk until a new one cannot be written.
    const std::filesystem::path doc = lavori / "Doc";
    ASSERT_TRUE(std::filesystem::exists(doc / "Balcone.v2.rtf"));
    std::filesystem::permissions(doc, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    e = scrivi();
    std::filesystem::permissions(doc, std::filesystem::perms::owner_all);
    if (::getuid() != 0) {
        EXPECT_FALSE(e.Salvata);
        EXPECT_TRUE(e.FileRelazione.empty());
        ASSERT_FALSE(e.Messaggi.empty());
        EXPECT_EQ(e.Messaggi[0].rfind("La relazione non \xC3\xA8 stata creata: impossibile salvare il file ", 0), 0u) << e.Messaggi[0];
        EXPECT_EQ(conta(e.Messaggi[0] + e.Messaggi.back(), "La relazione non"), 1);
    }

    d.InterasseTravetti = 0;
    e = scrivi();
    ASSERT_TRUE(e.Salvata);
    const Paragrafi p = LeggiParagrafi(f.RTBox);
    EXPECT_EQ(p.riga("Momento massimo"), "Momento massimo\t[kg\xC2\xB7m] \xE2\x80\x94");
    EXPECT_EQ(p.riga("Armatura principale necessaria"), "Armatura principale necessaria\t[cm\xC2\xB2/m] \xE2\x80\x94");
    EXPECT_EQ(p.riga("Passo armatura principale"), "Passo armatura principale\t[cm] \xE2\x80\x94");

    // Without a good re-check there is nothing to report.
    r.Riuscito = false;
    e = scrivi();
    EXPECT_FALSE(e.Salvata);
    EXPECT_FALSE(std::filesystem::exists(doc / "Balcone.v2.rtf"));
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"La relazione non \xC3\xA8 stata creata: manca una verifica riuscita delle armature."});
}

// The per-metre rule: k = 100 / i, nothing without a spacing; the pitch i / n.
TEST(PerMetroSbalzoLat, FattoreEPasso) {
    EXPECT_EQ(PerMetroSbalzoLat(150, 50), 300);
    EXPECT_EQ(FattoreStampaSbalzoLat(true, 50), 1);
    EXPECT_EQ(FattoreStampaSbalzoLat(false, 40), 2.5);
    EXPECT_FALSE(FattoreStampaSbalzoLat(false, 0));
    EXPECT_FALSE(PerMetroSbalzoLat(1, -5));
    EXPECT_NEAR(*PassoFerriSbalzoLat(50, 3), 16.6667, 1e-4);
    EXPECT_FALSE(PassoFerriSbalzoLat(50, 0));
}

}  // namespace
}  // namespace dunor::test
