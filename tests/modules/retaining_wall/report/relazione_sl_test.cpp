// The wall's limit-state report: header, title and general chapter as the data give them, the
// counters of a second run, the report's own file name, and the failure path of the chain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/report/relazione_sl.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/retaining_wall/report/risultati_prova_support.h"
#include "tests/support/percorsi_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
}
std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class RelazioneMuro : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        d = DatiDemo("Muro a gravit\xC3\xA0");
        d.AltezzaMuro = 350;
        d.Comune = "Lotto Vecchio";
        c.Dati = &d;
        // The least the result chapters stand on.
        esiti = RisultatiMinimiRelazione();
        c.Risultati = &esiti.Risultati;
        c.Pendio = &esiti.Pendio;
        c.Ripartitori = &esiti.Ripartitori;
        c.Fessure = &esiti.Fessure;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "lotto.a.mur";
        c.NomeFileBase = "lotto.a";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        c.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        c.MaterialiProgetto.SigCLimQP = 112.5, c.MaterialiProgetto.SigSLim = 3600;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Doc");
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::filesystem::remove_all(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Doc");
    }
    DatiMuro d;
    RisultatiRelazioneProva esiti;
    RisultatiMuro& r = esiti.Risultati;
    ContestoRelazioneMuro c;
    std::filesystem::path lavori;
    FinestraMuro f;
};

TEST_F(RelazioneMuro, HeaderTitleAndGeneralChapterFollowTheData) {
    struct Caso {
        const char* tipo;
        int intest;
        const char* comune;
        const char* kind_line;
        const char* quoted;
        const char* place;
    };
    const Caso casi[] = {
        {"Muro a gravit\xC3\xA0", 1, "Lotto Vecchio", "OPERA DI SOSTEGNO - MURO A GRAVIT\xC3\x80", "'a gravit\xC3\xA0'",
         "comune di Lotto Vecchio."},
        {"Muro a mensola", 0, "", "OPERA DI SOSTEGNO - MURO A MENSOLA", "'a mensola'", "comune di ________________."},
        {"Muro di cantina", 0, "Roma", "OPERA DI SOSTEGNO - MURO DI CANTINA", "'di cantina'", "comune di Roma."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        d.TipoMuro = k.tipo;
        d.Comune = k.comune;
        c.StampaIntest = k.intest;
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
        ASSERT_TRUE(e.Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(t.find("Committente:") != std::string::npos, k.intest == 1);
        EXPECT_EQ(t.find("Progettista:") != std::string::npos, k.intest == 1);
        EXPECT_NE(t.find("Codice di calcolo:\tSoftware Dunor v. "), std::string::npos);
        EXPECT_NE(t.find("Posizione file:\t"), std::string::npos);
        EXPECT_NE(t.find("RELAZIONE DI CALCOLO"), std::string::npos);
        EXPECT_NE(t.find(k.kind_line), std::string::npos);
        EXPECT_NE(t.find("\t1.  Generalit\xC3\xA0"), std::string::npos);
        EXPECT_NE(t.find(std::string("muro di sostegno ") + k.quoted + " ubicato nel " + k.place), std::string::npos);
        // 350 cm in metres with the locale's separator.
        EXPECT_NE(t.find("Il muro presenta un\xE2\x80\x99" "altezza di 3,50 m e si sviluppa per una lunghezza di __ m."),
                  std::string::npos);
        // The heading comes before its text, the kind line before the heading.
        EXPECT_LT(t.find(k.kind_line), t.find("Generalit"));
    }
}

TEST_F(RelazioneMuro, SecondRunStartsOverWithCountersAtOne) {
    int capitoli = -1, tabelle = -1;
    const SeguitoRelazioneMuro resto = [&](ScrittoreRelazioneMuro& w) {
        w.capitolo("Materiali");
        w.didascalia(" - Prova");
        capitoli = w.NumCapitolo;
        tabelle = w.NumTabella;
        return w.chiusura();
    };
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c, resto).Salvata);
        // Chapters 1 to 6, the result chapters 7 to 11, the service chapter 12 and the bill 13
        // before this one; the example's three tables of chapter 2, the two of chapter 5, the ψ
        // table of chapter 6, the ten of the result chapters (a static slope check) and the
        // settlement's before this table (a gravity wall has no stress or crack tables, and its
        // bill no bar tables).
        EXPECT_EQ(capitoli, 14);
        EXPECT_EQ(tabelle, 18);
    }
    const std::string t = f.RTBox.Text();
    EXPECT_EQ(conta(t, "RELAZIONE DI CALCOLO"), 1u);
    EXPECT_EQ(conta(t, "\t12.  Verifiche di resistenza SLE"), 1u);
    EXPECT_EQ(conta(t, "\t13.  Computo materiali"), 1u);
    EXPECT_EQ(conta(t, "\t14.  Materiali"), 1u);
    EXPECT_EQ(conta(t, "Tab. 1 - "), 1u);
    EXPECT_EQ(conta(t, "Tab. 18 - Prova"), 1u);
    EXPECT_EQ(t.find("Tab. 19"), std::string::npos);
}

// Projects differing after their first dot keep their own reports (the first dot used to end the
// name, so "lotto.b" overwrote "lotto.a"'s report).
TEST_F(RelazioneMuro, ProjectsDifferingAfterTheirFirstDotKeepTwoReports) {
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    c.NomeFile = "lotto.b.mur";
    c.NomeFileBase = "lotto.b";
    d.Comune = "Lotto Nuovo";
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "lotto.b.rtf");
    EXPECT_NE(leggi(lavori / "Doc" / "lotto.a.rtf").find("Lotto Vecchio"), std::string::npos);
    EXPECT_NE(leggi(lavori / "Doc" / "lotto.b.rtf").find("Lotto Nuovo"), std::string::npos);
}

// A report that fails, in a writer of the chain or at the save, used to leave the earlier file in
// "\Doc", which the report view then showed as current: now it is removed and the user told.
TEST_F(RelazioneMuro, FailedReportLeavesNoEarlierFileAsCurrent) {
    const std::filesystem::path vecchio = lavori / "Doc" / "lotto.a.rtf";
    struct Caso {
        const char* nome;
        bool blocca_doc;
        bool lancia;
        const char* causa;
    };
    const Caso casi[] = {
        {"writer fails", false, true, "Relazione non completata: errore 9"},
        {"folder not writable", true, false, "Relazione non completata: impossibile salvare il file "},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        ASSERT_TRUE(std::filesystem::exists(vecchio));
        if (k.blocca_doc) {
            // A "Doc" that is a file: no one, root included, writes a report under it.
            std::filesystem::remove_all(lavori / "Doc");
            std::ofstream(lavori / "Doc") << "x";
        }
        const SeguitoRelazioneMuro resto = [&](ScrittoreRelazioneMuro& w) -> EsitoRelazione {
            if (k.lancia) throw rt::Error(9, "no such row");
            return w.chiusura();
        };
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c, resto);
        EXPECT_FALSE(e.Salvata);
        EXPECT_TRUE(e.FileRelazione.empty());
        ASSERT_FALSE(e.Messaggi.empty());
        EXPECT_EQ(e.Messaggi.back().rfind(k.causa, 0), 0u) << e.Messaggi.back();
        for (const auto& m : e.Messaggi) EXPECT_EQ(m.rfind("Impossibile salvare", 0), std::string::npos) << m;
        EXPECT_FALSE(std::filesystem::exists(vecchio));
        // What was written stays readable in the box.
        EXPECT_NE(f.RTBox.Text().find("Generalit"), std::string::npos);
    }
}

// The line of the box's text that starts with `inizio`, without the blanks that pad the cells.
std::string riga_che_inizia(const std::string& t, const std::string& inizio) {
    std::istringstream in(t);
    for (std::string l; std::getline(in, l);) {
        std::string z;
        for (char ch : l)
            if (ch != ' ' && ch != '\r') z += ch;
        if (z.rfind(inizio, 0) == 0) return z;
    }
    return "";
}

TEST_F(RelazioneMuro, ProjectDataChapterShowsWhatTheWallHas) {
    // The example gravity wall: two profile sides (200 × 60, 300 × 0 under 1500), two layers.
    {
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_NE(t.find("\t2.  Dati di progetto"), std::string::npos);
        EXPECT_NE(t.find("Altezza del muro\t[cm] 350\r\n"), std::string::npos);
        EXPECT_NE(t.find("Peso specifico del muro\t[kg/m\xC2\xB3] 2400"), std::string::npos);
        // The slope of side 1 by hand: atan(60 / 200) = 16.6992°.
        char eps[16];
        std::snprintf(eps, sizeof eps, "%.4f", std::atan(60.0 / 200.0) * 180 / 3.141592653589793);
        std::string e = eps;
        e[e.find('.')] = ',';
        EXPECT_EQ(riga_che_inizia(t, "1\t200"), "1\t200\t60\t" + e + "\t0\t");
        EXPECT_EQ(riga_che_inizia(t, "2\t300"), "2\t300\t0\t0,0000\t1500\t");
        EXPECT_NE(t.find("Tab. 1 - Profilo del terreno e sovraccarico"), std::string::npos);
        EXPECT_NE(t.find("Tab. 2 - Caratteristiche degli strati del terreno"), std::string::npos);
        EXPECT_EQ(riga_che_inizia(t, "2\t---"), "2\t---\t2000\t36\t0\t24\t0\t400\t2200\t0\t");
        EXPECT_NE(t.find("Tab. 3 - Profilo inferiore strato n.1 (Hi=200)"), std::string::npos);
        // Missing wall picture: named in its place and in the closing message, the report whole.
        EXPECT_NE(t.find("[Immagine non disponibile: lotto.a_Muro.bmp]"), std::string::npos);
        EXPECT_NE(t.find("Hi = Spessore iniziale"), std::string::npos);
    }
    struct Caso {
        const char* nome;
        std::function<void(DatiMuro&)> cambia;
        std::vector<const char*> presenti, assenti;
    };
    const std::vector<Caso> casi = {
        {"no profile sides",
         [](DatiMuro& x) { x.NumLatiProfilo = 0; },
         {"dove:\r\nLx\tLunghezza di un tratto", "Tab. 1 - Caratteristiche degli strati"},
         {"Profilo del terreno e sovraccarico"}},
        {"one layer",
         [](DatiMuro& x) { x.NumStrati = 1; },
         {"Coesione non drenata dello strato di terreno"},
         {"Profilo inferiore", "Hi = Spessore iniziale"}},
        {"shelf of length 0",
         [](DatiMuro& x) { x.MensolaAereaIn = 1, x.LunghezzaMensolaAerea = 0, x.PosizioneMensolaAerea = 40; },
         {},
         {"mensola aerea"}},
        {"shelf",
         [](DatiMuro& x) {
             x.MensolaAereaIn = 1, x.LunghezzaMensolaAerea = 50, x.PosizioneMensolaAerea = 40;
             x.SpessoreMensolaAereaIncastro = 25, x.SpessoreMensolaAereaEstremita = 15;
         },
         {"sommit\xC3\xA0 muro)\t[cm] 40\r\n", "Lunghezza mensola aerea\t[cm] 50\r\n", "all'incastro\t[cm] 25\r\n",
          "mensola aerea all'estremit\xC3\xA0\t[cm] 15\r\n"},
         {}},
        {"water at depth 0", [](DatiMuro& x) { x.Falda = 1, x.ProfonditaFalda = 0; }, {}, {"Profondit\xC3\xA0 falda"}},
        {"water", [](DatiMuro& x) { x.Falda = 1, x.ProfonditaFalda = 120; }, {"falda (rispetto a sommit\xC3\xA0 muro)\t[cm] 120"}, {}},
        {"loads at the top",
         [](DatiMuro& x) { x.ForzaOrizzontaleTesta = 500, x.DistanzaFo = 10, x.MomentoTesta = 0; },
         {"Forza orizzontale in testa al muro\t[kg] 500", "Distanza di Fo dallo spigolo in alto a sinistra\t[cm] 10"},
         {"Forza verticale", "Momento concentrato"}},
        {"basement wall",
         [](DatiMuro& x) { x.TipoMuro = "Muro di cantina"; },
         {"(*) Valori a riposo valutati come 2/3"},
         {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DatiMuro x = d;
        k.cambia(x);
        c.Dati = &x;
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        const std::string t = f.RTBox.Text();
        for (const char* p : k.presenti) EXPECT_NE(t.find(p), std::string::npos) << p;
        for (const char* a : k.assenti) EXPECT_EQ(t.find(a), std::string::npos) << a;
    }
    // A vertical side has no slope: its surcharge spans the slope column.
    DatiMuro x = d;
    x.LatoLx[1] = 0;
    c.Dati = &x;
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    EXPECT_EQ(riga_che_inizia(f.RTBox.Text(), "1\t0\t60"), "1\t0\t60\t0\t");
}

// A missing wall picture used to end the whole report; now the report is written without it and
// the closing message names the file. A picture that is there goes in as a picture.
TEST_F(RelazioneMuro, WallPictureInsertedWhenThereNamedWhenMissing) {
    // The slope check's picture of the stability chapter is there.
    std::filesystem::create_directories(lavori / "Img");
    ASSERT_TRUE(platform::Image(80, 50, 0xFFFFFFFFu).save_bmp((lavori / "Img" / "lotto.a_Stat_Pendio.bmp").string()));
    EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    ASSERT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"lotto.a_Muro.bmp"});
    bool nominata = false;
    for (const auto& m : e.Messaggi) nominata |= m.find("lotto.a_Muro.bmp") != std::string::npos;
    EXPECT_TRUE(nominata);
    std::filesystem::create_directories(lavori / "Img");
    platform::Image img(80, 50, 0xFFFFFFFFu);
    ASSERT_TRUE(img.save_bmp((lavori / "Img" / "lotto.a_Muro.bmp").string()));
    e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_TRUE(e.ImmaginiMancanti.empty());
    EXPECT_EQ(f.RTBox.Text().find("Immagine non disponibile"), std::string::npos);
    EXPECT_NE(leggi(lavori / "Doc" / "lotto.a.rtf").find("\\pict"), std::string::npos);
}

// A shipped law picture that is missing leaves the report whole with a line in its place; the
// closing message used to name it in the project's "Img" folder, where it never was: it names
// the program folder it was looked for in.
TEST_F(RelazioneMuro, MissingLawPictureNamedWhereItWasLookedFor) {
    c.PercorsoProgramma = (lavori / "senza_immagini").string() + "/";
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_NE(f.RTBox.Text().find("[Immagine non disponibile: Tab-diag-cls.gif]"), std::string::npos);
    EXPECT_NE(f.RTBox.Text().find("\t6.  Metodo di calcolo e verifica"), std::string::npos);
    std::string elenco;
    for (const auto& m : e.Messaggi)
        if (m.rfind("Immagini non trovate", 0) == 0) elenco = m;
    EXPECT_NE(elenco.find("senza_immagini/Tab-diag-cls.gif"), std::string::npos) << elenco;
    EXPECT_EQ(elenco.find("Img/Tab-diag-cls.gif"), std::string::npos) << elenco;
}

// The method chapter's code tables as D.M. 17/01/2018 prints them: each row as read back from the
// box, the building code's numbers kept whatever the report's counter holds, only the table of
// combination coefficients numbered by the report, category I left blank (not zeros).
TEST_F(RelazioneMuro, MethodChapterCodeTablesAsTheCodeGivesThem) {
    ScrittoreRelazioneMuro w(f.RTBox, c);
    w.inizio();
    w.NumCapitolo = 5;
    w.NumTabella = 7;
    CapitoloMetodoCoefficienti(w);
    EXPECT_EQ(w.NumCapitolo, 6);
    EXPECT_EQ(w.NumTabella, 8);
    const std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("\t6.  Metodo di calcolo e verifica"), std::string::npos);
    for (const char* x : {"Tab. 6.2.II \xE2\x80\x93 Coefficienti parziali per i parametri geotecnici del terreno",
                          "Tab. 6.5.I \xE2\x80\x93 Coefficienti parziali ", "Tab. 7.11.III \xE2\x80\x93 Coefficienti parziali ",
                          "Tab. 6.2.I \xE2\x80\x93 Coefficienti parziali per le azioni",
                          "Tab. 8 - Valori dei coefficienti di combinazione "})
        EXPECT_NE(t.find(x), std::string::npos) << x;
    EXPECT_EQ(t.find("Tab. 9"), std::string::npos);
    // Rows as "label\tvalues\t" with the cells' blanks dropped.
    const std::vector<std::pair<const char*, const char*>> righe = {
        // 6.2.II: γM (M1) (M2)
        {"Coesioneefficace", "Coesioneefficace\tc'k\t\xCE\xB3" "c'\t1.00\t1.25\t"},
        {"Resistenzanondrenata", "Resistenzanondrenata\tcuk\t\xCE\xB3" "cu\t1.00\t1.40\t"},
        // 6.5.I then 7.11.III: γR of bearing, sliding, overturning, passive resistance
        {"Scorrimento", "Scorrimento\t1.1\t"},
        {"Ribaltamento", "Ribaltamento\t1.15\t"},
        // 6.2.I: EQU A1 A2
        {"Carichivariabili", "CarichivariabiliQ\tfavorevoli\t\xCE\xB3Qi\t0.0\t0.0\t0.0\t"},
        // ψ0 ψ1 ψ2
        {"CategoriaE", "CategoriaE\xE2\x80\x93" "Biblioteche,archivi,magazzinieambientiadusoindustriale\t1.0\t0.9\t0.8\t"},
        {"Neve(aquota>", "Neve(aquota>1000ms.l.m.)\t0.7\t0.5\t0.2\t"},
        {"Variazionitermiche", "Variazionitermiche\t0.6\t0.5\t0.0\t"},
        {"CategoriaI", "CategoriaI\xE2\x80\x93" "Coperturepraticabili(davalutarsicasopercaso)\t\t\t\t"},
    };
    for (const auto& [inizio, attesa] : righe) EXPECT_EQ(riga_che_inizia(t, inizio), attesa) << inizio;
    // The second table of γR rows: the seismic ones.
    const auto sism = t.find("Tab. 7.11.III");
    ASSERT_NE(sism, std::string::npos);
    EXPECT_EQ(riga_che_inizia(t.substr(sism), "Scorrimento"), "Scorrimento\t1.0\t");
    EXPECT_EQ(riga_che_inizia(t.substr(sism), "Capacit"), "Capacit\xC3\xA0portantedellafondazione\t1.2\t");
}

// Chapters 3 to 6 as the data give them: the materials' strengths by wall kind and their
// formats, the steel law's figure, the seismic lines and the soil category, the check rows'
// spelling, the verification methods by wall kind; the chapters in their order.
TEST_F(RelazioneMuro, StandardsMaterialsSeismicAndMethodChaptersFollowTheData) {
    c.MaterialiProgetto.ClasseCls = "C25/30";
    c.MaterialiProgetto.Rck = 300;
    c.MaterialiProgetto.Fcd = 141.1;
    c.MaterialiProgetto.TauRd = 2.5;
    c.MaterialiProgetto.Fctd = 12;
    c.MaterialiProgetto.Ecm = 314758.2;
    c.MaterialiProgetto.GammaC = 1.5;
    c.MaterialiProgetto.EpsC2 = 0.002;
    c.MaterialiProgetto.EpsCu = 0.0035;
    c.MaterialiProgetto.TipoAcciaio = "B450C";
    c.MaterialiProgetto.Fyk = 4500;
    c.MaterialiProgetto.Fyd = 3913;
    c.MaterialiProgetto.EAcciaio = 2060000;
    c.MaterialiProgetto.GammaS = 1.15;
    c.MaterialiProgetto.CoeffOmog = 15;
    c.MaterialiProgetto.Copriferro = 4;
    c.MaterialiProgetto.EpsYd = 0.0019;
    c.MaterialiProgetto.EpsUd = 0.0675;
    r.TensioneLimiteCls = 62.5;
    r.TensioneTangLimite = 3;
    d.CondizioniAmbientali = "Ordinarie";
    d.ValoriSismici(9) = "B";
    d.ValoriSismici(36) = 50.0;
    d.ValoriSismici(12) = 475.0;
    d.ValoriSismici(13) = 1.2;
    d.ValoriSismici(14) = 1.0;
    d.BetaMScorrSLD = 0.47;
    d.KhScorrSLD = 0.0123;
    struct Caso {
        const char* nome;
        std::function<void(DatiMuro&, ContestoRelazioneMuro&)> cambia;
        std::vector<const char*> presenti, assenti;
    };
    const std::vector<Caso> casi = {
        {"gravity wall, Fck 24.9",
         [](DatiMuro& x, ContestoRelazioneMuro& k) {
             x.TipoMuro = "Muro a gravit\xC3\xA0";
             k.MaterialiProgetto.Fck = 24.9;
         },
         {"\t3.  Normative di riferimento", "\t4.  Materiali", "Calcestruzzo di classe C25/30",
          "Resistenza caratteristica cubica (Rck)\t[kg/cm\xC2\xB2] 300\r\n", "cilindrica (fck)\t[kg/cm\xC2\xB2] 24,9\r\n",
          "di calcolo del cls (fcd)\t[kg/cm\xC2\xB2] 141,1\r\n", "per cls non armato (\xCF\x83" "c)\t[kg/cm\xC2\xB2] 62,5\r\n",
          "(\xCF\x84" "c)\t[kg/cm\xC2\xB2] 3\r\n", "Modulo elastico (Ec)\t[kg/cm\xC2\xB2] 314758\r\n",
          "materiale (\xCE\xB3" "c)\t1,50\r\n", "\xCE\xB5" "c2 = 0,2%; \t\xCE\xB5" "cu = 0,35%"},
         {"Acciaio tipo", "Resistenza tangenziale di calcolo", "Tab-diag-fe", "Immagine non disponibile: Tab-diag"}},
        {"cantilever wall, whole Fck, bilinear steel",
         [](DatiMuro& x, ContestoRelazioneMuro& k) {
             x.TipoMuro = "Muro a mensola";
             k.MaterialiProgetto.Fck = 25;
             k.MaterialiProgetto.LegameAcciaio = "bilineare finito con incrudimento";
         },
         {"cilindrica (fck)\t[kg/cm\xC2\xB2] 25\r\n", "(\xCF\x84" "Rd)\t[kg/cm\xC2\xB2] 2,5\r\n",
          "trazione (fctd)\t[kg/cm\xC2\xB2] 12\r\n", "Acciaio tipo B450C", "snervamento (fyk)\t[kg/cm\xC2\xB2] 4500\r\n",
          "materiale (\xCE\xB3" "s)\t\t1,15\r\n", "Coeff. di omogeneizzazione\t15\r\n", "Copriferro\t[cm] 4\r\n",
          "bilineare finito con incrudimento riportato in fig. (a) per", "\xCE\xB5" "yd = 0,190%; \t\xCE\xB5" "ud = 6,75%"},
         {"non armato"}},
        {"another steel law",
         [](DatiMuro& x, ContestoRelazioneMuro& k) {
             x.TipoMuro = "Muro a mensola";
             k.MaterialiProgetto.LegameAcciaio = "lineare";
         },
         {"lineare riportato in fig.  per il quale"},
         {}},
        {"seismic slope lines and category B",
         [](DatiMuro& x, ContestoRelazioneMuro&) { x.AnalisiSismica = 1; },
         {"\t5.  Pericolosit\xC3\xA0 sismica", "   - Condizioni ambientali: \t\tOrdinarie\r\n",
          "per il pendio (\xCE\xB2 s)\t", "del pendio (Kh,s)\t",
          "come categoria:\r\n\r\n\xE2\x80\x9C" "B\xE2\x80\x9C  Rocce tenere e depositi",
          "Tab. 4 - Risultati analisi sismica", "Tab. 5 - Coefficienti sismici orizzontale (kh) e verticale (kv)"},
         {}},
        {"no seismic slope, category outside A-E",
         [](DatiMuro& x, ContestoRelazioneMuro&) {
             x.AnalisiSismica = 0;
             x.ValoriSismici(9) = "F";
         },
         {"come categoria:\r\n\r\n\r\nTab. 4"},
         {"per il pendio", "del pendio", "\xE2\x80\x9C" "F"}},
        {"basement wall",
         [](DatiMuro& x, ContestoRelazioneMuro&) { x.TipoMuro = "Muro di cantina"; },
         {"\t6.  Metodo di calcolo e verifica", "dall'impedimento allo scorrimento al piede del muro e dal vincolo in testa.",
          "Verifica a Scorrimento", "Verifica a Carico Limite", "Progetto e Verifica degli elementi strutturali"},
         {"Verifica a Ribaltamento", "Bishop"}},
        {"cantilever wall's methods",
         [](DatiMuro& x, ContestoRelazioneMuro&) { x.TipoMuro = "Muro a mensola"; },
         {"metodo classico di Bishop", "Verifica a Ribaltamento", "Combinazione quasi permanente:\t"},
         {"vincolo in testa"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DatiMuro x = d;
        ContestoRelazioneMuro cx = c;
        k.cambia(x, cx);
        cx.Dati = &x;
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, cx);
        ASSERT_TRUE(e.Salvata);
        const std::string t = f.RTBox.Text();
        for (const char* p : k.presenti) EXPECT_NE(t.find(p), std::string::npos) << p;
        for (const char* a : k.assenti) EXPECT_EQ(t.find(a), std::string::npos) << a;
        // The shipped pictures were found.
        for (const auto& m : e.ImmaginiMancanti) EXPECT_EQ(m.find("Tab-diag"), std::string::npos) << m;
    }
    // The chapters in their order, each once.
    const std::string t = f.RTBox.Text();
    std::size_t dopo = 0;
    for (const char* h : {"\t1.  Generalit", "\t2.  Dati di progetto", "\t3.  Normative", "\t4.  Materiali",
                          "\t5.  Pericolosit", "\t6.  Metodo di calcolo"}) {
        const auto i = t.find(h);
        ASSERT_NE(i, std::string::npos) << h;
        EXPECT_GT(i, dopo) << h;
        EXPECT_EQ(conta(t, h), 1u) << h;
        dopo = i;
    }
    // The result chapters follow the method chapter.
    EXPECT_GT(t.find("\t7.  Azioni sul paramento interno"), dopo);
    EXPECT_NE(t.find("\t7.  Azioni sul paramento interno"), std::string::npos);
}

// Chapter 2 prints each input as typed: the weights took 55.5 cm, the report said 56.
TEST_F(RelazioneMuro, InputsPrintedAsTyped) {
    d.SpessorePiede = 55.5;
    d.AltezzaFondCentro = 60.25;
    d.LatoLx = {0, 200.5, 300, 0};
    d.SpessoreTesta = 30;
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    const std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("Spessore al piede\t[cm] 55,5\r"), std::string::npos);
    EXPECT_NE(t.find("Altezza fondazione al centro\t[cm] 60,25\r"), std::string::npos);
    EXPECT_NE(t.find("Spessore in testa\t[cm] 30\r"), std::string::npos);
    EXPECT_EQ(t.find("Spessore al piede\t[cm] 56"), std::string::npos);
    EXPECT_NE(t.find("200,5"), std::string::npos);  // the profile's first side
    EXPECT_EQ(ValoreDigitato(31.5, "0.0000"), rt::format_number(31.5, "0.0000"));
    EXPECT_EQ(ValoreDigitato(0.12345, "0.00"), rt::number_text(0.12345));
}

// The place chapter 1 names is the site the seismic data were taken from: an island chosen
// alone is named as such, never with a municipality of an earlier search.
TEST_F(RelazioneMuro, GeneralChapterNamesTheIslandOfTheSite) {
    struct Caso {
        const char *comune, *isola, *atteso;
    } casi[] = {{"", "Lipari", "ubicato nel territorio di Lipari (Isole)."},
                {"Lipari", "Lipari", "ubicato nel comune di Lipari (Isole: Lipari)."},
                {"Potenza", "", "ubicato nel comune di Potenza."}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.atteso);
        d.Comune = k.comune;
        d.Isola = k.isola;
        // An island alone comes without coordinates; a municipality with those of its seat.
        const bool coordinate = *k.comune != 0;
        d.ValoriSismici(2) = coordinate ? ValoreSismico(15.805) : ValoreSismico();
        d.ValoriSismici(3) = coordinate ? ValoreSismico(40.64) : ValoreSismico();
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_NE(t.find(std::string("' ") + k.atteso), std::string::npos);
        EXPECT_EQ(t.find("Potenza") != std::string::npos, std::string(k.comune) == "Potenza");
        EXPECT_NE(t.find(std::string("Longitudine \t\t[\xC2\xB0] ") + (coordinate ? "15,805" : "---") + "\r"), std::string::npos);
        EXPECT_NE(t.find(std::string("Latitudine \t\t[\xC2\xB0] ") + (coordinate ? "40,640" : "---") + "\r"), std::string::npos);
    }
}

// The seismic chapter's two tables as the box holds them: the site's slots and the wall's
// coefficients, "Carico limite" in the SLD row and "Carico Limite" in the SLV one.
TEST_F(RelazioneMuro, SeismicTablesCarryTheSiteAndCheckCoefficients) {
    d.ValoriSismici(36) = 50.0;
    d.ValoriSismici(37) = 0.512;
    d.ValoriSismici(12) = 475.0;
    d.ValoriSismici(19) = 1.234;
    d.ValoriSismici(13) = 1.2;
    d.ValoriSismici(14) = 1.0;
    d.BetaMScorrSLD = 0.47, d.KhScorrSLD = 0.0241, d.KvScorrSLD = 0.012;
    d.BetaMRibSLV = 0.57, d.KhRibSLV = 0.0703, d.KvRibSLV = 0.0352;
    d.BetaS = 0.38, d.KhSito = 0.0469, d.KvSito = 0.0235;
    d.ValoriSismici(1) = 0.38;  // βs as the dialog gives it
    const TableCells a = TabellaAzioneSismica(d);
    EXPECT_EQ(a(2, 3), "{\\f1 50}15");   // 16 − ((2 + 3) mod 4)
    EXPECT_EQ(a(2, 4), "{\\f1 475}14");  // 16 − ((3 + 3) mod 4)
    EXPECT_EQ(a(3, 3), a(3, 4));
    EXPECT_EQ(a(4, 3), a(4, 4));
    EXPECT_EQ(a(5, 3), "{\\f1 0,512}12");
    EXPECT_EQ(a(5, 4), "{\\f1 1,234}12");
    const TableCells k = TabellaCoefficientiSismici(d);
    EXPECT_EQ(k(1, 2), "{\\f1\\fs18 Scorrimento, Carico limite}2");
    EXPECT_EQ(k(1, 5), "{\\f1\\fs18 Scorrimento, Carico Limite}2");
    EXPECT_EQ(k(3, 2), "{\\f2\\fs18 b\\f1\\dn7\\fs14 m\\fs18\\dn0 = 0,47}5");
    EXPECT_EQ(k(4, 2), "{\\f1 0,024}7");
    EXPECT_EQ(k(5, 2), "{\\f1 0,012}7");
    EXPECT_EQ(k(3, 6), "{\\f2\\fs18 b\\f1\\dn7\\fs14 m\\fs18\\dn0 = 0,57}5");
    EXPECT_EQ(k(3, 7), "{\\f2\\fs18 b\\f1\\dn7\\fs14 s\\fs18\\dn0 = 0,38}5");
    EXPECT_EQ(k(4, 7), "{\\f1 0,047}7");
    EXPECT_EQ(k(2, 7), "{\\f1\\fs18 SLV}11");
}

// The site lines print VR once, as VN · CU (at least 35 years), and each return period under its
// own state, the ones Tab. "Risultati analisi sismica" prints: TR = -VR / ln(1 - PVR) with
// PVR 63 % (SLD) and 10 % (SLV), so VR 100 gives 101 and 949.
TEST_F(RelazioneMuro, SiteLinesKeepReferenceAndReturnPeriodsApart) {
    struct Caso {
        const char *vn, *classe;
        double tr_sld, tr_slv;
        const char* vr;
    };
    for (const Caso& k : {Caso{"50", "II", 50, 475, "50"}, Caso{"50", "IV", 101, 949, "100"},
                          Caso{"5", "I", 35, 332, "35"}, Caso{"50", "", 50, 475, "---"}}) {
        SCOPED_TRACE(std::string(k.vn) + " " + k.classe);
        d.ValoriSismici(7) = std::string(k.vn);
        d.ValoriSismici(35) = std::string(k.classe);
        d.ValoriSismici(36) = k.tr_sld;
        d.ValoriSismici(12) = k.tr_slv;
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_NE(t.find(std::string("Periodo di riferimento (VR)\t\t[anni] ") + k.vr + "\r"), std::string::npos);
        EXPECT_EQ(conta(t, "Periodo di riferimento"), 1u);
        EXPECT_NE(t.find("Periodo di ritorno SLD (TR)\t\t[anni] " + rt::format_number(k.tr_sld, "0") + "\r"),
                  std::string::npos);
        EXPECT_NE(t.find("Periodo di ritorno SLV (TR)\t\t[anni] " + rt::format_number(k.tr_slv, "0") + "\r"),
                  std::string::npos);
    }
}

// The example project's site (DatiDemo) gives no class of use and nothing for the SLD: its
// report printed "Periodo di ritorno SLD (TR) [anni] 0" as if 0 were the value. A value the site
// dialog has not given prints "---", in the lines and in Tab. "Risultati analisi sismica", and
// the block names what is missing; a site given whole has no such line.
TEST_F(RelazioneMuro, ASiteValueNotGivenIsNotPrintedAsZero) {
    const std::string mancanti =
        "   Dati del sito non definiti (parametri sismici da completare): classe d'uso, periodo di ritorno SLD, "
        "accelerazione massima SLD.";
    for (const char* tipo : {"Muro a gravit\xC3\xA0", "Muro a mensola"}) {
        SCOPED_TRACE(tipo);
        d = DatiDemo(tipo);
        ASSERT_TRUE(d.ValoriSismici(35).vuoto() && d.ValoriSismici(36).vuoto() && d.ValoriSismici(37).vuoto());
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_NE(t.find("Classe d'Uso: \t\t---\r"), std::string::npos);
        EXPECT_NE(t.find("Periodo di riferimento (VR)\t\t[anni] ---\r"), std::string::npos);
        EXPECT_NE(t.find("Periodo di ritorno SLD (TR)\t\t[anni] ---\r"), std::string::npos);
        EXPECT_EQ(t.find("Periodo di ritorno SLD (TR)\t\t[anni] 0"), std::string::npos);
        EXPECT_NE(t.find("Periodo di ritorno SLV (TR)\t\t[anni] 475\r"), std::string::npos);
        EXPECT_NE(t.find(mancanti), std::string::npos);
        const TableCells a = TabellaAzioneSismica(d);
        EXPECT_EQ(a(2, 3), "{\\f1 ---}14");  // 16 − ((3 + 3) mod 4)
        EXPECT_EQ(a(5, 3), "{\\f1 ---}12");
        EXPECT_EQ(a(2, 4), "{\\f1 475}14");
        EXPECT_EQ(a(5, 4), "{\\f1 2,146}12");  // slot 19 = 2.1464
    }
    d.ValoriSismici(35) = std::string("II");
    d.ClasseUso = "II";  // as the window takes it from the dialog
    d.ValoriSismici(36) = 50.0;
    d.ValoriSismici(37) = 0.512;
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    const std::string t = f.RTBox.Text();
    EXPECT_EQ(t.find("Dati del sito non definiti"), std::string::npos);
    EXPECT_NE(t.find("Periodo di ritorno SLD (TR)\t\t[anni] 50\r"), std::string::npos);
}

// The coefficients of Tab. "Coefficienti sismici" that the site dialog derives (kh = a_g·β/10,
// kv = kh/2) printed 0.000 in the example project, which never ran the dialog: they print "---"
// until it has; the SLV rows of the wall and the slope print the boxes in force throughout.
// After the dialog (a_g SLD 0.512 and SLV 2.1464 g/10, βs 0.24, the wall's and the slope's kh
// 0.05151): 0.512·0.47/10 = 0.024, 0.512·0.705/10 = 0.036, 0.512·0.24/10 = 0.012,
// 2.1464·0.57/10 = 0.122.
TEST_F(RelazioneMuro, SeismicCoefficientsNotDerivedBySiteDialogPrintDashes) {
    struct Riga {
        int riga;
        const char *beta, *kh, *kv;
    };
    const auto controlla = [](const TableCells& t, std::initializer_list<Riga> righe) {
        for (const Riga& x : righe) {
            SCOPED_TRACE(x.riga);
            if (x.beta) {
                EXPECT_EQ(t(3, x.riga).substr(t(3, x.riga).rfind("= ")), std::string("= ") + x.beta + "}5");
            }
            EXPECT_EQ(t(4, x.riga), std::string("{\\f1 ") + x.kh + "}7");
            EXPECT_EQ(t(5, x.riga), std::string("{\\f1 ") + x.kv + "}7");
        }
    };
    for (const char* tipo : {"Muro a gravit\xC3\xA0", "Muro a mensola"}) {
        SCOPED_TRACE(tipo);
        d = DatiDemo(tipo);
        controlla(TabellaCoefficientiSismici(d), {{2, "0,47", "---", "---"},
                                                  {3, nullptr, "---", "---"},
                                                  {4, "0,24", "---", "---"},
                                                  {5, "0,38", "0,100", "0,050"},
                                                  {6, "0,57", "---", "---"},
                                                  {7, "0,24", "0,050", "0,025"}});

        // What the window does when the dialog returns.
        d.ValoriSismici(35) = std::string("II");
        d.ValoriSismici(36) = 50.0;
        d.ValoriSismici(37) = 0.512;
        ImpostaBetaM(d);
        CoefficientiDaSito(d, d.ValoriSismici);
        controlla(TabellaCoefficientiSismici(d), {{2, "0,47", "0,024", "0,012"},
                                                  {3, nullptr, "0,036", "0,018"},
                                                  {4, "0,24", "0,012", "0,006"},
                                                  {5, "0,38", "0,052", "0,026"},
                                                  {6, "0,57", "0,122", "0,061"},
                                                  {7, "0,24", "0,052", "0,026"}});
    }
    // A slope factor the dialog has not given is no 0 either, nor what it would derive.
    d.ValoriSismici(1) = ValoreSismico();
    CoefficientiDaSito(d, d.ValoriSismici);
    const TableCells t = TabellaCoefficientiSismici(d);
    EXPECT_EQ(t(3, 4), "{\\f2\\fs18 b\\f1\\dn7\\fs14 s\\fs18\\dn0 = ---}5");
    EXPECT_EQ(t(3, 7), t(3, 4));
    controlla(t, {{4, nullptr, "---", "---"}, {7, nullptr, "0,052", "0,026"}});
}

// A command made of the test's own folder names only.
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

// The saved report as another program reads it: LibreOffice turns the RTF into a PDF, whose
// page, text and pictures poppler's tools read back. A machine without them fails here.
TEST_F(RelazioneMuro, SavedReportReadBackFromItsPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    std::filesystem::create_directories(lavori / "Img");
    platform::Image img(120, 60, 0xFFFFFFFFu);
    for (int x = 0; x < 120; ++x) img.set_pixel(x, 30, 0xFF0000FFu);
    ASSERT_TRUE(img.save_bmp((lavori / "Img" / "lotto.a_Muro.bmp").string()));
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path(), pdf = dir / "lotto.a.pdf";
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
    ASSERT_EQ(comando("pdfinfo '" + pdf.string() + "'", lavori / "pdfinfo.txt"), 0);
    EXPECT_NE(leggi(lavori / "pdfinfo.txt").find(" x 841.89 pts (A4)"), std::string::npos);
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    std::string testo;
    for (char ch : leggi(lavori / "testo.txt")) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
        testo += ch;
    }
    std::size_t dopo = 0;
    for (const char* x : {"RELAZIONE DI CALCOLO", "OPERA DI SOSTEGNO - MURO A GRAVIT\xC3\x80", "1. Generalit\xC3\xA0",
                          "2. Dati di progetto", "Altezza del muro [cm] 350", "Tab. 1 - Profilo del terreno e sovraccarico",
                          "Tab. 2 - Caratteristiche degli strati del terreno", "Tab. 3 - Profilo inferiore strato n.1",
                          "3. Normative di riferimento", "4. Materiali", "5. Pericolosit\xC3\xA0 sismica",
                          "Tab. 4 - Risultati analisi sismica", "Tab. 5 - Coefficienti sismici orizzontale (kh)",
                          "Scorrimento, Carico limite SLD \xCE\xB2m= 0,47 --- ---", "Ribaltamento SLD \xCE\xB2m= 0,71 --- ---",
                          "Stabilit\xC3\xA0 Globale SLD \xCE\xB2s= 0,24 --- ---",
                          "Scorrimento, Carico Limite SLV \xCE\xB2m= 0,38 0,100 0,050",
                          "Ribaltamento SLV \xCE\xB2m= 0,57 --- ---", "Stabilit\xC3\xA0 Globale SLV \xCE\xB2s= 0,24 0,050 0,025",
                          "6. Metodo di calcolo e verifica", "Tab. 6.2.II",
                          "Verifica a Carico Limite", "12. Verifiche di resistenza SLE",
                          "Verifica Stato Limite di Deformazione", "13. Computo materiali",
                          "Il computo dei materiali viene eseguito per un metro di muro.", "Superficie delle casseformi",
                          "Il Tecnico"}) {
        const auto i = testo.find(x, dopo);
        EXPECT_NE(i, std::string::npos) << x;
        if (i != std::string::npos) dopo = i;
    }
    // The tables are read as tables: the cells of a row line up on one line of the layout.
    EXPECT_NE(testo.find(" 1 200 60 16,6992 0"), std::string::npos);
    EXPECT_NE(testo.find(" 2 300 0 0,0000 1500"), std::string::npos);
    EXPECT_NE(testo.find(" 2 --- 2000 36 0 24 0 400 2200 0"), std::string::npos);
    ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
    // The wall and the concrete's laws (a gravity wall has no steel picture).
    int immagini = 0;
    std::istringstream elenco(leggi(lavori / "immagini.txt"));
    for (std::string l; std::getline(elenco, l);) {
        std::istringstream campi(l);
        std::string pagina, numero, tipo;
        campi >> pagina >> numero >> tipo;
        immagini += tipo == "image";
    }
    EXPECT_EQ(immagini, 2) << leggi(lavori / "immagini.txt");
    if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(comando("pdftoppm -r 70 -png '" + pdf.string() + "' '" + (std::filesystem::path(d) / "relazione_muro").string() + "'",
                          lavori / "ppm.txt"),
                  0);
    }
}

}  // namespace
}  // namespace dunor::test
