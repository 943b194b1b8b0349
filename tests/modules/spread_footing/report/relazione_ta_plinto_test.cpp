#include "common/plinto/report/relazione_sl_plinto.h"
#include "common/plinto/report/relazione_ta_plinto.h"

#include <cmath>
#include <numbers>

#include <fstream>

#include "tests/modules/spread_footing/report/relazione_plinto_prova.h"

namespace dunor::test {
namespace {

const std::string kCm2 = "/cm\xC2\xB2] ";

// Fault pinned: the concrete of a kerbed top was taken with the slopes reaching the column alone
// (2.092 m³ for a solid of 2.240 m³). Checked against the box of the whole height less the four
// wedges above the sloped faces, each (2a + b) d h / 6, with the top the column and its kerbs.
TEST(VolumeClsPlinto, CimaConCordolo) {
    struct Caso {
        double Lx, Ly, H, hr, bx, by, k, hm, sm, atteso;
    };
    const Caso casi[] = {
        {200, 200, 60, 30, 40, 40, 10, 10, 10, 2.240},
        {300, 250, 80, 40, 50, 40, 15, 10, 10, 5.212},
        {200, 200, 60, 30, 40, 40, 0, 10, 10, 0},
    };
    for (const Caso& k : casi) {
        DatiPlinto d;
        d.LarghezzaPlinto = k.Lx;
        d.ProfonditaPlinto = k.Ly;
        d.AltezzaPlinto = k.H;
        d.AltezzaRisega = k.hr;
        d.LarghezzaPilastro = k.bx;
        d.ProfonditaPilastro = k.by;
        d.CordoloReggiCassero = k.k;
        d.AltezzaMagrone = k.hm;
        d.SporgenzaMagrone = k.sm;
        const double bX = k.bx + 2 * k.k, bY = k.by + 2 * k.k, h = k.H - k.hr;
        const double dX = (k.Lx - bX) / 2, dY = (k.Ly - bY) / 2;
        const double cunei = 2 * (2 * k.Lx + bX) * dY * h / 6 + 2 * (2 * k.Ly + bY) * dX * h / 6;
        const double V = (k.Lx * k.Ly * k.H - cunei + k.hm * (k.Lx + 2 * k.sm) * (k.Ly + 2 * k.sm)) / 1e6;
        EXPECT_NEAR(VolumeClsPlinto(d), V, 1e-9) << k.Lx;
        if (k.atteso > 0) {
            EXPECT_NEAR(VolumeClsPlinto(d), k.atteso, 5e-4) << k.Lx;
        }
    }
}

// Fault pinned: the report's concrete was that of the sloped footing when the design had raised
// the step to the whole height (step 50 above 3H/4 = 45): 2.66 m³ for the flat 200 x 200 x 60
// footing drawn on the sheet, 2.40 + 0.484 of blinding = 2.88 m³. A step typed above the height
// (from a file) counted its whole typed height.
TEST_F(RelazionePlinto, CalcestruzzoDelPlintoProgettato) {
    d.AltezzaRisega = 50;
    ASSERT_TRUE(esegui(0)) << run.Messaggio << run.Progetto.Messaggio << e.Messaggio;
    ASSERT_EQ(e.Risultati.Progetto.AltezzaRisega, 60);
    const double piatto = (200.0 * 200 * 60 + 220.0 * 220 * 10) / 1e6;
    EXPECT_NEAR(VolumeClsPlinto(d, e.Risultati.Progetto), piatto, 1e-12);
    EXPECT_LT(VolumeClsPlinto(d), piatto - 0.1);  // the weight's solid keeps the slope
    FinestraRelazionePlinto f;
    const EsitoRelazione r = CreaFileRTF_TA_Plinto(f.RTBox, c);
    ASSERT_TRUE(r.Salvata) << (r.Messaggi.empty() ? "" : r.Messaggi[0]);
    EXPECT_NE(pdf(r).find("Calcestruzzo classe C25/30 (Rck=300) [m\xC2\xB3] " + n(piatto, "0.00")), std::string::npos);

    auto sopra = d;
    sopra.AltezzaRisega = 90;
    EXPECT_NEAR(VolumeClsPlinto(sopra), piatto, 1e-12);
}

TEST_F(RelazionePlinto, TensioniAmmissibiliLetteDalPdf) {
    ASSERT_TRUE(esegui(0)) << run.Messaggio << run.Progetto.Messaggio << e.Messaggio;
    FinestraRelazionePlinto f;
    const EsitoRelazione r = CreaFileRTF_TA_Plinto(f.RTBox, c);
    ASSERT_TRUE(r.Salvata) << (r.Messaggi.empty() ? "" : r.Messaggi[0]);
    EXPECT_EQ(r.FileRelazione, "Plinto.a.rtf");
    EXPECT_TRUE(r.ImmaginiMancanti.empty());
    const std::string t = pdf(r);
    const auto& v = e.Risultati.Verifiche;
    const auto& p = e.Risultati.Progetto;
    const double V = VolumeClsPlinto(d);
    for (const std::string& x : {std::string("RELAZIONE DI CALCOLO"), std::string("PLINTO DIRETTO IN C.A."),
                                std::string("Metodo di verifica: Tensioni Ammissibili"),
                                std::string("1. DATI GEOMETRICI ED ELASTICI"), std::string("Larghezza plinto (dir.X) [cm] 200"),
                                std::string("Copriferro [cm] 4"), "c,amm) [kg" + kCm2 + n(97.5, "0.0"),
                                std::string("2. AZIONI"), std::string("Forza verticale [t] 70"),
                                std::string("Momento in direzione Y [t\xC2\xB7m] 2"),
                                std::string("3. SOLLECITAZIONI E VERIFICHE"),
                                "Momento massimo [t\xC2\xB7m] " + n(p.MomentoMaxX / 1e5, "0.0"),
                                "f max) [kg" + kCm2 + (v.SigmaSX == std::trunc(v.SigmaSX) ? n(v.SigmaSX, "0") : n(v.SigmaSX, "0.0")),
                                "Armatura a flessione [cm\xC2\xB2] " + n(e.Somme.X.AreaFerri, "0.0") + " (" +
                                    e.Somme.X.ArmFlessione + ")",
                                "t max) [kg" + kCm2, std::string("4. COMPUTO MATERIALI"),
                                std::string("Tab. 1 - Lista armature principali e secondarie"),
                                std::string("Tab. 2 - Totali per diametro"),
                                "Calcestruzzo classe C25/30 (Rck=300) [m\xC2\xB3] " + n(V, "0.00"),
                                std::string("( Studio Tecnico )")}) {
        EXPECT_NE(t.find(x), std::string::npos) << x;
    }
    // No reduction of stresses: neither its line nor the reduced stresses.
    EXPECT_EQ(t.find("Riduzione tensioni"), std::string::npos);
    EXPECT_EQ(t.find("ridotta"), std::string::npos);
    EXPECT_EQ(t.find("Carico di esercizio del terreno"), std::string::npos);
    EXPECT_EQ(t.find("Profondita della falda"), std::string::npos);
}

// The lines that change with the run: the soil check's sign and red mark, the scheme, the allowable
// stress as a whole number, the shown soil lines.
TEST_F(RelazionePlinto, TensioniAmmissibiliCasi) {
    ASSERT_TRUE(esegui(0));
    struct Caso {
        const char* nome;
        double pmax, rif;
        bool rigido;
        double sigma;
        bool sigter, falda;
        std::string riga, schema, sigma_riga;
        bool fallisce;
    };
    const Caso casi[] = {
        {"passes", 1.25, 2.0, false, 85, false, false, "t max)\t[kg" + kCm2 + n(1.25, "0.00") + " < " + n(2.0, "0.0"),
         "4 mensole incastrate al pilastro.", "c,amm)\t[kg" + kCm2 + "85", false},
        {"fails", 3, 2.5, true, 97.5, true, true, "t max)\t[kg" + kCm2 + "3 > " + n(2.5, "0.0"),
         "ed il calcolato eseguito come espansione del pilastro.", "c,amm)\t[kg" + kCm2 + n(97.5, "0.0"), true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RiverificaPlinto x = e;
        x.Risultati.Pressioni.Massima = k.pmax;
        x.Risultati.TensioneRifTerreno = k.rif;
        x.Risultati.Progetto.Rigido = k.rigido;
        // The stresses of the sections well inside their limits.
        x.Risultati.Verifiche.SigmaCX = x.Risultati.Verifiche.SigmaCY = 1;
        x.Risultati.Verifiche.SigmaSX = x.Risultati.Verifiche.SigmaSY = 1;
        x.Risultati.Verifiche.TauX = x.Risultati.Verifiche.TauY = 1;
        d.SigmaCAmm = k.sigma;
        c.Riverifica = &x;
        c.CheckSigTer = k.sigter;
        c.CheckFalda = k.falda;
        FinestraRelazionePlinto f;
        const EsitoRelazione r = CreaFileRTF_TA_Plinto(f.RTBox, c);
        ASSERT_TRUE(r.Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_NE(t.find(k.riga), std::string::npos) << k.riga;
        EXPECT_NE(piatto(t).find(k.schema), std::string::npos);
        EXPECT_NE(t.find(k.sigma_riga), std::string::npos) << k.sigma_riga;
        EXPECT_EQ(t.find("Carico di esercizio del terreno") != std::string::npos, k.sigter);
        EXPECT_EQ(t.find("Profondita della falda") != std::string::npos, k.falda);
        EXPECT_EQ(r.Fallimenti, k.fallisce ? 1 : 0);
        EXPECT_EQ(r.Messaggi.size(), k.fallisce ? 1u : 0u);
        // Only the failed line is red.
        const std::string rtf = f.RTBox.TextRTF();
        EXPECT_EQ(rtf.find("\\red255\\green0\\blue0") != std::string::npos, k.fallisce);
    }
}

// A missing plan picture is named in its place and the report is still saved; a "\Doc" it cannot be saved in
// leaves no report and says so.
TEST_F(RelazionePlinto, ImmagineMancanteECartellaDocDiSolaLettura) {
    ASSERT_TRUE(esegui(0));
    std::filesystem::remove(lavori / "Img" / "Plinto.a_Pianta.bmp");
    FinestraRelazionePlinto f;
    EsitoRelazione r = CreaFileRTF_TA_Plinto(f.RTBox, c);
    EXPECT_TRUE(r.Salvata);
    EXPECT_NE(f.RTBox.Text().find("[Immagine non disponibile: Plinto.a_Pianta.bmp]"), std::string::npos);
    EXPECT_NE(f.RTBox.Text().find("4.  COMPUTO MATERIALI"), std::string::npos);
    ASSERT_FALSE(r.Messaggi.empty());

    // "\Doc" a file, not a folder: nothing can be saved in it, whoever runs the program.
    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";
    r = CreaFileRTF_TA_Plinto(f.RTBox, c);
    EXPECT_FALSE(r.Salvata);
    EXPECT_TRUE(r.FileRelazione.empty());
    ASSERT_FALSE(r.Messaggi.empty());
}

}  // namespace
}  // namespace dunor::test

namespace dunor::test {
namespace {

// Fault pinned: the reports printed rounded inputs ("Angolo di attrito interno del terreno [°]
// 32" for 31,5, the heights to whole cm) while the run used them as typed. Both methods print
// every typed value with its own decimals; a whole value stays whole.
TEST_F(RelazionePlinto, DatiComeDigitati) {
    d.FiTerreno = 31.5;
    d.AltezzaPlinto = 60.5;
    d.AltezzaRisega = 30.25;
    d.Copriferro = 4.5;
    d.ProfonditaPosa = 100.5;
    d.PesoTerreno = 1850.5;
    d.CoesioneTerreno = 0.125;
    d.CoeffOmog = 15;
    d.ForzaVertQ = 20125;  // 20.125 t, not 20.1
    for (int metodo : {0, 1}) {
        ASSERT_TRUE(esegui(metodo)) << run.Messaggio << run.Progetto.Messaggio << e.Messaggio;
        FinestraRelazionePlinto f;
        const EsitoRelazione r = metodo ? CreaFileRTF_SL_Plinto(f.RTBox, c) : CreaFileRTF_TA_Plinto(f.RTBox, c);
        ASSERT_TRUE(r.Salvata);
        const std::string t = f.RTBox.Text();
        for (const std::string& x :
             {"Angolo di attrito interno del terreno\t[\xC2\xB0] " + n(31.5, "0.0"), "Altezza plinto\t[cm] " + n(60.5, "0.0"),
              "Altezza risega\t[cm] " + n(30.25, "0.00"), "Copriferro\t[cm] " + n(4.5, "0.0"),
              "di posa\t[cm] " + n(100.5, "0.0"), "volume del terreno\t[kg/m\xC2\xB3] " + n(1850.5, "0.0"),
              "Coesione\t[kg" + kCm2 + n(0.125, "0.000"), std::string("omogeneizzazione\t15")})
            EXPECT_NE(t.find(x), std::string::npos) << metodo << " " << x;
        if (metodo == 1) { EXPECT_NE(t.find("(Qk1)\t[t] " + n(20.125, "0.000")), std::string::npos); }
    }
}

}  // namespace
}  // namespace dunor::test
