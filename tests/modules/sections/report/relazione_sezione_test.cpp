#include "modules/sections/report/relazione_sezione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/report/stato_relazione.h"
#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {
namespace {

// ---- small rules, worked values --------------------------------------------------------------

TEST(RegoleRelazione, NamesNumbersDatesAndTexts) {
    rt::set_decimal_separator(',');
    struct N { const char* in; const char* out; };
    for (const N& n : {N{"prova.sez", "prova.rtf"}, N{"a.b.sez", "a.rtf"}, N{"Senza Nome", "Senza Nome.rtf"}})
        EXPECT_EQ(NomeFileRelazione(n.in), n.out);
    EXPECT_EQ(Intero(12.5), "12,5");
    EXPECT_EQ(Intero(12), "12");
    EXPECT_EQ(Intero(1.2 * 10), "12");  // whole within rounding noise
    EXPECT_EQ(Millimetri(0.56), "5,6");
    EXPECT_EQ(Millimetri(1.2), "12");
    EXPECT_EQ(DataRelazione(5, 3, 2026, true), "05 mar 2026");
    EXPECT_EQ(DataRelazione(17, 12, 2026, false), "17 dicembre 2026");
    EXPECT_EQ(DataRelazione(1, 8, 2025, true), "01 ago 2025");
    std::string testa;
    EXPECT_EQ(CompattaClasseAcciaio("S 235      (EN 10025-2)", &testa), "S 235 (EN 10025-2)");
    EXPECT_EQ(testa, "S 235");
    EXPECT_EQ(CompattaClasseAcciaio("S 235 (EN 10025-2)"), "S 235 (EN 10025-2)");  // again: unchanged
    EXPECT_EQ(CompattaClasseAcciaio("S 355", &testa), "S 355");
    EXPECT_EQ(testa, "S 355");
    EXPECT_EQ(TipoSezioneSL("Profilato HW 200"), "Profilato W 200");
    EXPECT_EQ(TipoSezioneSL("Profilato HU 140"), "Profilato U 140");
    EXPECT_EQ(TipoSezioneSL("Profilato HEA 200"), "Profilato HEA 200");
    EXPECT_EQ(TipoSezioneSL("rettangolare"), "Rettangolare");
    // Right alignment measures Verdana 10 pt in pixels: a wider text is wider, a blank is a few.
    EXPECT_GT(LarghezzaTesto("C25/30"), LarghezzaTesto("C25"));
    EXPECT_GT(LarghezzaTesto("C25/30"), 20);
    EXPECT_LT(LarghezzaTesto("C25/30"), 80);
    rt::set_decimal_separator('.');
}

TEST(CoefficienteNonLineare, WorkedValuesAndContinuity) {
    struct C { double h, r; };
    for (const C& c : {C{3.9, 1}, C{4, 1.6}, C{8, 1.2}, C{11.5, 1.1}, C{30, 0.8}, C{45, 0.8}}) {
        double r = 0;
        ValutaCoefNonLineare(c.h, r);
        EXPECT_NEAR(r, c.r, 1e-12) << c.h;
    }
    // The end points of the table: 4 → 1.6, 8 → 1.2, 15 → 1, 20 → 0.93, 26 → 0.85, 30 → 0.8;
    // between them r is continuous and never rises with h.
    struct P { double h, r; };
    for (const P& p : {P{4, 1.6}, P{8, 1.2}, P{15, 1}, P{20, 0.93}, P{26, 0.85}, P{30, 0.8}}) {
        double a = 0, b = 0, c = 0;
        ValutaCoefNonLineare(p.h - 1e-9, a);
        ValutaCoefNonLineare(p.h, b);
        ValutaCoefNonLineare(p.h + 1e-9, c);
        EXPECT_NEAR(b, p.r, 1e-9) << p.h;
        if (p.h > 4) {
            EXPECT_NEAR(a, p.r, 1e-7) << p.h;
        }
        EXPECT_NEAR(c, p.r, 1e-7) << p.h;
    }
    double prima = 2;
    for (double h = 4; h <= 40; h += 0.01) {
        double r = 0;
        ValutaCoefNonLineare(h, r);
        EXPECT_LE(r, prima + 1e-12) << h;
        // steepest slope 0.1 a cm
        EXPECT_LE(std::fabs(r - prima), prima == 2 ? 1 : 0.0015) << h;
        prima = r;
    }
}

TEST(ImmagineRelazione, SizeFromTheExtremesAndZoom) {
    const DimensioniImmagine a = DimensioniImmagineRelazione(-20, 20, -30, 30, 0.1);
    EXPECT_EQ(a.Larghezza, 700);
    EXPECT_EQ(a.Altezza, 680);
    // Independently: the box in pixels plus two margins each way, for three zooms.
    for (double s : {0.05, 0.1, 0.25}) {
        const DimensioniImmagine p = DimensioniImmagineRelazione(0, 30, 0, 50, s);
        EXPECT_EQ(p.Larghezza, static_cast<int>(std::lround(30 / s)) + 300) << s;
        EXPECT_EQ(p.Altezza, static_cast<int>(std::lround(50 / s)) + 80) << s;
    }
}

// ---- the limit-state report of the 30 × 50 section -----------------------------------------

TEST_F(RelazioneSezione, PrintedResultsAreThoseOfTheCheckAndOfAFibreSum) {
    immagine("prova.bmp");
    const std::optional<double> x = verifica(50000, 15000);
    ASSERT_TRUE(x.has_value());
    FinestraSezione f;
    const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi.back());
    EXPECT_EQ(e.FileRelazione, "prova.rtf");
    EXPECT_EQ(e.NumNonVerificate, 0);
    EXPECT_TRUE(e.ImmaginiMancanti.empty());
    const std::string t = testo(e);
    const double Mu = numero(riga(t, "Momento resistente ultimo (MRd)"));
    const double Nu = numero(riga(t, "Sforzo normale resistente ultimo (NRd)"));
    const double g = numero(riga(t, "Grado di sicurezza (N=cost)"));
    EXPECT_EQ(riga(t, "Momento resistente ultimo (MRd)"),
              "Momento resistente ultimo (MRd)\t[kg\xC2\xB7m] " + rt::format_number(d.MomentoUltimo, "0"));
    EXPECT_NEAR(Mu, d.MomentoUltimo, 0.5);
    EXPECT_NEAR(Nu, d.SforzoNormaleUltimo, 0.5);
    EXPECT_NEAR(g, d.GradoSicurezza, 0.005);
    // The fibre sum at the neutral axis found, 2000 strips: within 1 %.
    const Coppia p = somma_fibre_rettangolo(30, 50, 4, 3 * AreaFerro(16), *x);
    EXPECT_NEAR(Mu, p.M, 0.01 * std::fabs(p.M));
    EXPECT_NEAR(Nu, p.N, 0.01 * std::fabs(p.N) + 50);
    EXPECT_NEAR(g, std::hypot(p.N, p.M) / std::hypot(50000, 15000), 0.02);
    // The chapters in order.
    std::size_t at = 0;
    for (const char* h : {"Codice di calcolo:", "Posizione file:", "VERIFICA SEZIONE IN C.A.", "Normativa di riferimento:",
                          "Tipo di sezione:", "Materiale:", "Metodo di verifica:", "DATI GEOMETRICI ED ELASTICI",
                          " Coordinate delle armature", "Classe del calcestruzzo", "Tipo di acciaio",
                          "SOLLECITAZIONI E ARMATURE", "VERIFICHE", "Verifica a presso-flessione"}) {
        const std::size_t q = t.find(h, at);
        ASSERT_NE(q, std::string::npos) << h;
        at = q;
    }
    EXPECT_NE(t.find("Normativa di riferimento: \tD.M. 17/01/2018"), std::string::npos);
    EXPECT_NE(t.find("Materiale: \tCalcestruzzo armato"), std::string::npos);
    EXPECT_NE(t.find("Armatura Inferiore\t[cm\xC2\xB2] 6,03 (3\xC3\xB8" "16)"), std::string::npos);
    EXPECT_NE(t.find("Base\t[cm] 30"), std::string::npos);
    // The saved file itself: the Greek letters in the symbol font, charset 2.
    const std::string rtf = leggi_file(rt::map_path(e.File));
    EXPECT_NE(rtf.find("\\fcharset2 Symbol"), std::string::npos);
}

TEST_F(RelazioneSezione, FailedChecksAreCountedOnceEachAndOneMessage) {
    immagine("prova.bmp");
    verifica(50000, 30000);  // beyond the domain
    ASSERT_LT(d.GradoSicurezza, 1);
    FinestraSezione f;
    const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.NumNonVerificate, 3);  // moment, axial force, safety factor
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Messaggi[0], "Una o più verifiche non sono soddisfatte!");
    // The safety-factor line bold red, the next line black and regular.
    const std::string t = f.RTBox.Text();
    const long p = posizione(t, t.find("Grado di sicurezza"));
    f.RTBox.SetSelStart(p + 2);
    f.RTBox.SetSelLength(3);
    EXPECT_EQ(f.RTBox.SelBold(), std::optional<bool>(true));
    EXPECT_EQ(f.RTBox.SelColor(), std::optional<std::uint32_t>(0x0000FFu));
    f.RTBox.SetSelStart(posizione(t, t.find("Distanza asse neutro")) + 2);
    f.RTBox.SetSelLength(3);
    EXPECT_EQ(f.RTBox.SelBold(), std::optional<bool>(false));
    EXPECT_EQ(f.RTBox.SelColor(), std::optional<std::uint32_t>(0u));
}

struct CasoGrado {
    double g;
    int falliti;
};
TEST_F(RelazioneSezione, SafetyFactorNeutralAxisAndStrainFormats) {
    immagine("prova.bmp");
    d.TipoVerifica = "SLU_PresFles";
    d.MomentoX = 0;
    d.SforzoNormale = 0;
    for (const CasoGrado& c : {CasoGrado{0.98, 1}, CasoGrado{1.00, 0}}) {
        d.GradoSicurezza = c.g;
        d.YAsseNeutro = c.falliti ? 12 : 12.3;
        d.EpsCSup = 0.0035;
        d.EpsSInf = -0.00675;
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        EXPECT_EQ(e.NumNonVerificate, c.falliti) << c.g;
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(riga(t, "Momento resistente"), "");
        EXPECT_EQ(riga(t, "Distanza asse neutro"),
                  std::string("Distanza asse neutro dal lembo compresso (y)\t[cm] ") + (c.falliti ? "12" : "12,30"));
        EXPECT_EQ(riga(t, "Deformazione superiore del cls"), "Deformazione superiore del cls (\xCE\xB5" "c sup)\t 0,00350");
        EXPECT_EQ(riga(t, "Deformazione inferiore dell'acciaio"),
                  "Deformazione inferiore dell'acciaio (\xCE\xB5" "s inf)\t-0,00675");
    }
}

TEST_F(RelazioneSezione, HeaderSignatureAndNames) {
    immagine("Senza Nome.bmp");
    struct Caso {
        int intest;
        const char* intestazione;
        bool firma;
    };
    d.NomeFile = "Senza Nome";
    d.NomeFileBase = "Senza Nome";
    d.Committente = "Comune di Prova";
    for (const Caso& c : {Caso{0, "Mario Rossi - via Roma 1", true}, Caso{1, "Mario Rossi", false}, Caso{1, "", false}}) {
        d.StampaIntest = c.intest;
        d.Intestazione = c.intestazione;
        d.Fyk = c.intest ? 4400 : 4500;
        FinestraSezione f;
        const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
        ASSERT_TRUE(e.Salvata);
        EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Senza Nome.rtf"));
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(riga(t, "Committente: ").empty(), c.intest == 0);
        EXPECT_EQ(riga(t, "Progettista: ").empty(), c.intest == 0);
        EXPECT_EQ(riga(t, "Codice di calcolo:").find(std::string("(") + kIndirizzoWeb + ")") != std::string::npos, true);
        EXPECT_EQ(riga(t, "Posizione file:"), "Posizione file:\t" + (rt::map_path("C:\\Lavori") / "Senza Nome").string());
        EXPECT_NE(t.find(c.intest ? "D.M. 14/9/2005" : "D.M. 17/01/2018"), std::string::npos);
        EXPECT_EQ(t.find("Il Tecnico") != std::string::npos, c.firma) << c.intestazione;
        if (c.firma) {
            EXPECT_NE(t.find("\t( Mario Rossi )"), std::string::npos);
            EXPECT_NE(t.find("   ______________, 05 mar 2026"), std::string::npos);
        }
    }
}

TEST_F(RelazioneSezione, GeometryMaterialsAndActionsWorkedValues) {
    immagine("prova.bmp");
    d.StampaCoordVer = 1;
    d.XPoligono = {0, 0, 30, 30};
    d.YPoligono = {0, -0.5, 50, 0};
    d.MomentoCentrifugo = -5;
    d.MomentoX = 1500.5;
    d.MomentoYEd = 150050;
    d.TipoVerifica = "SLU_TagTor";
    d.Taglio = 10000;
    d.AreaStaffe = 1.01;
    d.PassoStaffe = 20;
    d.DiametroStaffe = "8";
    d.BracciStaffe = "2";
    d.StaffeVerificate = false;
    d.VRsd = 12000;
    d.VRcd = 40000;
    FinestraSezione f;
    EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    std::string t = f.RTBox.Text();
    EXPECT_EQ(riga(t, "Momento centrifugo"), "");  // negative: left out
    EXPECT_NE(riga(t, "vertice 2 (X2; Y2)").find("  0,00;\t-0,50"), std::string::npos) << riga(t, "vertice 2");
    EXPECT_NE(riga(t, "vertice 3 (X3; Y3)").find("  30,00;\t  50,00"), std::string::npos);
    EXPECT_NE(riga(t, "barra 1: \xC3\xB8" "16 (X1; Y1)").find("   4,00;\t   46,00"), std::string::npos);
    EXPECT_EQ(riga(t, "Area staffe"), "Area staffe (\xC3\xB8" "8 a 2 bracci)\t[cm\xC2\xB2] 1,01");
    EXPECT_EQ(riga(t, "Passo staffe"), "Passo staffe \t[cm] 20");
    EXPECT_EQ(riga(t, "Verifica a "), "Verifica a Taglio");
    EXPECT_EQ(e.NumNonVerificate, 1);  // the stirrups only: 10000 < VRsd and VRcd
    EXPECT_EQ(riga(t, "Momento in direzione Y"), "");  // no bending lines in the shear report

    d.TipoVerifica = "SLU_PresFles";
    d.Taglio = 0;
    e = CreaFileRTF_SL(f.RTBox, d);
    t = f.RTBox.Text();
    // Actions and covers as typed: 1500,5 kg·m was "1501", a cover of 4,25 cm "4,3".
    EXPECT_EQ(riga(t, "Momento in direzione Y"), "Momento in direzione Y (My,Ed)\t[kg\xC2\xB7m] 1500,5");
    d.CopriferroSup = 4.25;
    e = CreaFileRTF_SL(f.RTBox, d);
    t = f.RTBox.Text();
    EXPECT_EQ(riga(t, "Copriferro superiore"), "Copriferro superiore\t[cm] 4,25");
    EXPECT_EQ(riga(t, "Area staffe"), "");
    EXPECT_NE(riga(t, "Rapporto di sovraresistenza"), "x");
    EXPECT_EQ(riga(t, "Rapporto di sovraresistenza"), "");  // elastic-perfectly plastic
    EXPECT_EQ(riga(t, "Deformazione ultima (\xCE\xB5" "cu)"), "Deformazione ultima (\xCE\xB5" "cu)\t[%] " + rt::format_number(d.EpsCu * 100, "0.00"));

    d.TipoVerifica = "SLE_Fessur";
    d.RiduzioneSpessore = 0.8;
    d.KSigCRara = 0.6;
    d.SezioneFessurata = false;
    d.CombinazioneScelta = 0;
    d.Aggressivita = "Ordinarie";
    d.NomeCombinazione = "quasi permanente";
    e = CreaFileRTF_SL(f.RTBox, d);
    t = f.RTBox.Text();
    EXPECT_NE(riga(t, "Tensione di esercizio del cls per comb. rara (0,48\xC2\xB7" "fck)"), "");
    EXPECT_EQ(riga(t, "Sezione non fessurata"), "Sezione non fessurata");
    EXPECT_NE(riga(t, "Momento di fessurazione"), "");
}

TEST_F(RelazioneSezione, ShearAndTorsionTitlesAndInteraction) {
    immagine("prova.bmp");
    d.TipoVerifica = "SLU_TagTor";
    d.MomentoTorcente = 800;
    d.Taglio = 0;
    d.TRcd = 2000;
    d.TRsd = 1500;
    FinestraSezione f;
    EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    std::string t = f.RTBox.Text();
    EXPECT_EQ(riga(t, "Verifica a "), "Verifica a Torsione");
    EXPECT_EQ(riga(t, "( T"), "");
    d.Taglio = -9000;
    d.VRd = 8000;
    d.RapportoTV = 1.3;
    e = CreaFileRTF_SL(f.RTBox, d);
    t = f.RTBox.Text();
    EXPECT_EQ(riga(t, "Verifica a "), "Verifica a Taglio e Torsione");
    EXPECT_EQ(riga(t, "( T"), "( TEd / TRcd ) + ( VEd / VRcd )\t 1,30 > 1");
    EXPECT_NE(riga(t, "Resistenza del cls senza armatura a taglio (VRd)"), "");
    EXPECT_EQ(e.NumNonVerificate, 2);  // |−9000| > 8000 and the interaction
    ASSERT_EQ(e.Messaggi.size(), 1u);
}

// A concrete section checked without its bars still gets its checks, failures counted.
TEST_F(RelazioneSezione, ConcreteWithoutBarsGetsItsChecks) {
    immagine("prova.bmp");
    verifica(50000, 15000);
    d.EscludiFerri = 1;
    d.GradoSicurezza = 0.9;
    FinestraSezione f;
    const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    const std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("VERIFICA SEZIONE OMOGENEA"), std::string::npos);
    EXPECT_NE(riga(t, "SOLLECITAZIONI"), "SOLLECITAZIONI E ARMATURE");
    EXPECT_NE(riga(t, "Verifica a presso-flessione"), "");
    EXPECT_GE(e.NumNonVerificate, 1);
    EXPECT_EQ(e.Messaggi.front(), "Una o più verifiche non sono soddisfatte!");
    EXPECT_EQ(riga(t, "Deformazione superiore dell'acciaio"), "");
    EXPECT_EQ(riga(t, "Armatura Inferiore"), "");
    EXPECT_EQ(t.find(" Coordinate delle armature"), std::string::npos);
}

// A missing picture is left out, named, and the rest written and saved; a save that fails
// removes the earlier report, so that it is never shown as this check's one.
TEST_F(RelazioneSezione, MissingPictureAndFailedSave) {
    d.InserisciDominio = 1;
    verifica(50000, 15000);
    FinestraSezione f;
    EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.ImmaginiMancanti, (std::vector<std::string>{"prova.bmp", "prova_Dominio.bmp"}));
    std::string t = testo(e);
    EXPECT_NE(t.find("(immagine non disponibile)"), std::string::npos);
    EXPECT_NE(t.find("Dominio di resistenza M-N"), std::string::npos);
    EXPECT_NE(t.find("VERIFICHE"), std::string::npos);

    // The next run cannot write its file: the earlier one goes.
    ASSERT_TRUE(std::filesystem::exists(lavori / "Doc" / "prova.rtf"));
    std::filesystem::create_directories(lavori / "Doc" / "prova.rtf.tmp" / "x");
    e = CreaFileRTF_SL(f.RTBox, d);
    EXPECT_FALSE(e.Salvata);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: ", 0), 0u) << e.Messaggi.back();
    EXPECT_FALSE(std::filesystem::exists(lavori / "Doc" / "prova.rtf"));
}

TEST_F(RelazioneSezione, PictureInsertedAtTheCaretWithItsSize) {
    immagine("prova.bmp", 700, 680);
    immagine("prova_Dominio.bmp", 300, 200);
    d.InserisciDominio = 1;
    verifica(50000, 15000);
    FinestraSezione f;
    const EsitoRelazioneSezione e = CreaFileRTF_SL(f.RTBox, d);
    ASSERT_TRUE(e.Salvata);
    EXPECT_TRUE(e.ImmaginiMancanti.empty());
    const std::string rtf = leggi_file(rt::map_path(e.File));
    // 700 × 680 pixels of 15 twips.
    EXPECT_NE(rtf.find("\\picwgoal10500"), std::string::npos);
    EXPECT_NE(rtf.find("\\pichgoal10200"), std::string::npos);
    // Saved, loaded and saved again: the same bytes.
    FinestraSezione g;
    std::string errore;
    ASSERT_TRUE(g.RTBox.LoadFile(rt::map_path(e.File).string(), &errore)) << errore;
    const auto copia = lavori / "copia.rtf";
    ASSERT_TRUE(g.RTBox.SaveFile(copia.string(), &errore)) << errore;
    FinestraSezione h;
    ASSERT_TRUE(h.RTBox.LoadFile(copia.string(), &errore));
    const auto copia2 = lavori / "copia2.rtf";
    ASSERT_TRUE(h.RTBox.SaveFile(copia2.string(), &errore));
    EXPECT_EQ(leggi_file(copia), leggi_file(copia2));
}

}  // namespace
}  // namespace dunor::test
