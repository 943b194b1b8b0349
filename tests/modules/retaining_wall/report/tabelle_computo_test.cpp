// The wall report's bar schedule, its totals per diameter and the bill of materials chapter:
// rows and masses against n·A(d)·L·γs worked in the test, the groups, the rounding of the steel
// total, the chapter's lines and the report's end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>
#include <numbers>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/report/computo_materiali.h"
#include "modules/retaining_wall/report/tabelle_ferri.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

constexpr double kGammaS = 0.007845;  // kg/cm³

// One bar of d mm: π d² / 4 in cm².
double area(int d) { return std::numbers::pi * d * d / 400.0; }

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void barra(StatoArmature& a, const char* tipo, int n, int d, const char* testo, const char* e1 = "", const char* e2 = "") {
    const int i = ++a.NumFerri;
    a.Ferri.NumPosizione(i) = i;
    a.Ferri.TipoFerro(i) = tipo;
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.Diametro(i) = d;
    a.Ferri.TestoFerro(i) = testo;
    a.Ferri.EtichettaFe1(i) = e1;
    a.Ferri.EtichettaFe2(i) = e2;
}

class TabelleFerriMuroTest : public ::testing::Test {
protected:
    void SetUp() override {
        d = DatiDemo("Muro a mensola");
        d.Sperone = 0;
        d.MensolaAereaIn = 0;
        a.Ferri.Dimensiona(10, 8);
        f.Armature = &a;
        f.Fondazione = {5, "12"};
        f.Inferiori = {0, "10"};
        f.Superiori = {4, "8"};
        f.NumLegature = 6;
        f.LunghezzaLegature = 300;
        f.FiLegatura = 6;
    }
    DatiMuro d;
    StatoArmature a;
    FerriTabelleMuro f;
};

TEST_F(TabelleFerriMuroTest, ScheduleRowsAndMassesAsWorkedByHand) {
    barra(a, "dir_des", 4, 14, "4\xC3\xB8" "14/m   L=350");
    barra(a, "dir_sup", 5, 12, "5\xC3\xB8" "12/m   L=280");
    barra(a, "dir_inf", 5, 12, "5\xC3\xB8" "12/m   L=260");
    const auto righe = SchedaFerriMuro(d, f, kGammaS);
    // Three bars, three zones (no spur, no shelf), the ties.
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[0].Riferimento, "Pos. 1");
    EXPECT_EQ(righe[0].Lunghezza, "350");
    EXPECT_NEAR(righe[0].LunghezzaTotale, 14.00, 1e-9);
    EXPECT_NEAR(righe[0].Massa, 4 * area(14) * 350 * kGammaS, 1e-9);
    EXPECT_EQ(rt::format_number(righe[0].Massa, "0.00"), "16.91");
    // A zone of no bars keeps its row, with nothing in it.
    EXPECT_EQ(righe[3].Riferimento, "Ripart. mens. vert. inf.");
    EXPECT_EQ(righe[3].LunghezzaTotale, 0);
    EXPECT_EQ(righe[3].Massa, 0);
    EXPECT_EQ(righe[5].Riferimento, "Ripart. fondazione");
    EXPECT_NEAR(righe[5].Massa, 5 * area(12) * 100 * kGammaS, 1e-9);
    EXPECT_EQ(righe[6].Riferimento, "Legature");
    EXPECT_NEAR(righe[6].LunghezzaTotale, 3.0, 1e-12);
    EXPECT_NEAR(righe[6].Massa, area(6) * 300 * kGammaS, 1e-9);

    // The two 12 mm positions and the 12 mm foundation zone: one row, the sums of the three as
    // printed; ascending diameters; the empty 10 mm zone still forms its group.
    const auto t = TotaliFerriMuro(righe);
    ASSERT_EQ(t.size(), 5u);
    const int diametri[] = {6, 8, 10, 12, 14};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t[i].Diametro, diametri[i]);
    auto stampato = [](double x) { return std::round(x * 100) / 100; };
    EXPECT_NEAR(t[3].Lunghezza, 5 * 2.8 + 5 * 2.6 + 5, 1e-9);
    EXPECT_NEAR(t[3].Massa, stampato(righe[1].Massa) + stampato(righe[2].Massa) + stampato(righe[5].Massa), 1e-9);
    EXPECT_EQ(t[2].Massa, 0);
}

TEST_F(TabelleFerriMuroTest, ZonesFollowTheWallAndStarterBarsAddTheirPieces) {
    struct Caso {
        const char* nome;
        int sperone, mensola;
        bool attesa;
        std::size_t righe;
        const char* lunghezza;
    };
    const Caso casi[] = {
        {"plain wall, whole bar", 0, 0, false, 5, "990"},
        {"spur and shelf, starter bars", 1, 1, true, 7, "600"},
    };
    barra(a, "dir_sin", 5, 16, "5\xC3\xB8" "16/m   L=990", "5\xC3\xB8" "16   L=180", "5\xC3\xB8" "16   L=420");
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        d.Sperone = k.sperone;
        d.LunghezzaSperone = 40;
        d.SpessoreSperoneIncastro = 30;
        d.MensolaAereaIn = k.mensola;
        d.LunghezzaMensolaAerea = 60;
        f.FerriAttesa = k.attesa;
        const auto r = SchedaFerriMuro(d, f, kGammaS);
        ASSERT_EQ(r.size(), k.righe);
        EXPECT_EQ(r[0].Lunghezza, k.lunghezza);
        if (k.sperone) {
            EXPECT_EQ(r[4].Riferimento, "Ripartitori sperone");
        }
        if (k.mensola) {
            EXPECT_EQ(r[5].Riferimento, "Ripart. mensola aerea");
        }
    }
}

TEST(PesoFerriTabelleMuro, EachGroupRoundedToTheKilogramThenSummed) {
    EXPECT_EQ(PesoFerriTabelle({{10, 0, 10.4}, {12, 0, 20.6}}), 31);
    // Rounded group by group, not the sum: 10 + 10, not 20.8 → 21; half a kilogram goes up.
    EXPECT_EQ(PesoFerriTabelle({{10, 0, 10.4}, {12, 0, 10.4}}), 20);
    EXPECT_EQ(PesoFerriTabelle({{10, 0, 10.5}, {12, 0, 0.49}}), 11);
    EXPECT_EQ(PesoFerriTabelle({}), 0);
}

class ComputoMaterialiMuro : public TabelleFerriMuroTest {
protected:
    void SetUp() override {
        TabelleFerriMuroTest::SetUp();
        rt::set_decimal_separator('.');
        // The wall of the bill worked by hand: H 300, st = sp = 30, B 200, hv = hc = hm = 50.
        d.AltezzaMuro = 300, d.SpessoreTesta = d.SpessorePiede = 30;
        d.LarghezzaFondazione = 200, d.LarghezzaSbalzoMonte = 100;
        d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 50;
        d.PendenzaInterna = d.PendenzaEsterna = 0;
        d.MensolaAereaEs = 0;
        d.ClasseCls = "C25/30";
        d.TipoAcciaio = "B450C";
        d.Rck = 300;
        c.Dati = &d;
        c.Risultati = &r;
        c.MaterialiProgetto.PesoSpecAcciaio = kGammaS;
        c.MaterialiProgetto.PesoSpecCls = 2500;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Computo";
        c.NomeFile = "muro.mur";
        c.NomeFileBase = "muro";
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        barra(a, "dir_des", 4, 14, "4\xC3\xB8" "14/m   L=350");
    }
    void TearDown() override { std::filesystem::remove_all(lavori); }
    EsitoRelazione scrivi() {
        ScrittoreRelazioneMuro w(f_.RTBox, c);
        w.inizio();
        return ComputoMateriali(w, f, &peso);
    }
    RisultatiMuro r;
    ContestoRelazioneMuro c;
    std::filesystem::path lavori;
    FinestraMuro f_;
    double peso = -1;
};

TEST_F(ComputoMaterialiMuro, ChapterLinesByWallKindAndTheReportSaved) {
    struct Caso {
        const char* tipo;
        bool ferri;
    };
    for (const Caso& k : {Caso{"Muro a mensola", true}, Caso{"Muro a gravit\xC3\xA0", false}}) {
        SCOPED_TRACE(k.tipo);
        d.TipoMuro = k.tipo;
        c.Intestazione = "Ing. Rossi - Studio";
        const EsitoRelazione e = scrivi();
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.FileRelazione, "muro.rtf");
        const std::string t = f_.RTBox.Text();
        EXPECT_NE(t.find("4.  COMPUTO MATERIALI\r\n\r\nIl computo dei materiali viene eseguito per un metro di muro."),
                  std::string::npos);
        // V = 1e-4 (300·60/2 + 200·100/2) = 1.90 m³, S = (50 + 50 + 300 + 300)/100 = 7.00 m².
        EXPECT_NE(t.find(")\t[m\xC2\xB3] 1.90\r\n"), std::string::npos);
        EXPECT_NE(t.find("Superficie delle casseformi\t[m\xC2\xB2] 7.00\r\n"), std::string::npos);
        EXPECT_EQ(t.find("Tab. 1 - Armature principali e secondarie") != std::string::npos, k.ferri);
        EXPECT_EQ(t.find("Tab. 2 - Totali per diametro") != std::string::npos, k.ferri);
        EXPECT_EQ(t.find("Acciaio tipo B450C\t[kg] ") != std::string::npos, k.ferri);
        EXPECT_EQ(t.find("Percentuale di armatura in peso") != std::string::npos, k.ferri);
        EXPECT_NE(t.find("Il Tecnico"), std::string::npos);
        EXPECT_NE(t.find("( Ing. Rossi )"), std::string::npos);
        if (k.ferri) {
            // 4ø14 × 3.50 m (16.91 → 17), 5ø12 of the foundation (4.44 → 4), 4ø8 (1.58 → 2),
            // the ties' 3 m of ø6 (0.67 → 1): 24 kg.
            EXPECT_EQ(peso, 17 + 4 + 2 + 1);
            // Written again: the same total.
            ASSERT_TRUE(scrivi().Salvata);
            EXPECT_EQ(peso, 24);
            EXPECT_NE(t.find("[kg] 24\r\n"), std::string::npos);
            EXPECT_NE(t.find("[%] " + rt::format_number(100 * 24 / (2500 * 1.9), "0.00")), std::string::npos);
        }
    }
    // No "-" in the heading: no signature block.
    c.Intestazione = "Ing. Rossi";
    ASSERT_TRUE(scrivi().Salvata);
    EXPECT_EQ(f_.RTBox.Text().find("Il Tecnico"), std::string::npos);
}

// The limit-state report's bill: its heading and the tables' captions go on with the chain's
// counters, a spur makes the foundation B·hv plus the spur's trapezium (hm not counted) and adds
// no formwork, and the chapter does not end the report (the chain signs and saves after it).
TEST_F(ComputoMaterialiMuro, LimitStateChapterGoesOnWithTheChainsCounters) {
    struct Caso {
        const char* tipo;
        int sperone;
        double volume, casseforme;  // worked by hand below
    };
    // No spur: 1e-4 (300·30 + 200·(50 + 50)/2) = 1.90 m³, (50 + 50 + 300 + 300)/100 = 7.00 m².
    // Spur 40 long, 30 → 20 thick, hm 70: 1e-4 (9000 + 200·50 + 40·25) = 2.00 m³,
    // (50 + 70 + 300 + 300)/100 = 7.20 m².
    for (const Caso& k : {Caso{"Muro a mensola", 0, 1.90, 7.00}, Caso{"Muro a mensola", 1, 2.00, 7.20},
                          Caso{"Muro a gravit\xC3\xA0", 0, 1.90, 7.00}}) {
        SCOPED_TRACE(std::string(k.tipo) + " sperone " + std::to_string(k.sperone));
        d.TipoMuro = k.tipo;
        d.Sperone = k.sperone;
        d.LunghezzaSperone = 40, d.SpessoreSperoneIncastro = 30, d.SpessoreSperoneEstremita = 20;
        d.AltezzaFondMonte = k.sperone ? 70 : 50;
        const bool ferri = !EMuroGravita(d);
        ScrittoreRelazioneMuro w(f_.RTBox, c);
        w.inizio();
        w.NumCapitolo = 5;
        w.NumTabella = 12;
        CapitoloComputoSL(w, f, &peso);
        const std::string t = f_.RTBox.Text();
        EXPECT_EQ(w.NumCapitolo, 6);
        EXPECT_EQ(w.NumTabella, ferri ? 14 : 12);
        EXPECT_NE(t.find("\t6.  Computo materiali\r\n\r\nIl computo dei materiali viene eseguito per un metro di muro.\r\n"),
                  std::string::npos);
        EXPECT_EQ(t.find("Tab. 13 - Armature principali e secondarie") != std::string::npos, ferri);
        EXPECT_EQ(t.find("Tab. 14 - Totali per diametro") != std::string::npos, ferri);
        EXPECT_EQ(t.find("Acciaio tipo B450C\t[kg] 24\r\n") != std::string::npos, ferri);
        EXPECT_NE(t.find(")\t[m\xC2\xB3] " + rt::format_number(k.volume, "0.00") + "\r\n"), std::string::npos);
        EXPECT_NE(t.find("Superficie delle casseformi\t[m\xC2\xB2] " + rt::format_number(k.casseforme, "0.00") + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(t.find("Percentuale di armatura in peso\t[%] " + rt::format_number(100 * 24 / (2500 * k.volume), "0.00")) !=
                      std::string::npos,
                  ferri);
        EXPECT_EQ(t.find("Il Tecnico"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(lavori / "Doc" / "muro.rtf"));
    }
}

// A report that could not be saved used to stay unsaved in silence, the older file opening as
// current: now the earlier file is removed and the user told.
TEST_F(ComputoMaterialiMuro, UnwritableFolderLeavesNoEarlierReport) {
    ASSERT_TRUE(scrivi().Salvata);
    ASSERT_TRUE(std::filesystem::exists(lavori / "Doc" / "muro.rtf"));
    // A Doc folder that cannot take the file: the report's name is a folder with a file inside.
    std::filesystem::remove(lavori / "Doc" / "muro.rtf");
    std::filesystem::create_directories(lavori / "Doc" / "muro.rtf");
    std::ofstream(lavori / "Doc" / "muro.rtf" / "x") << "x";
    const EsitoRelazione e = scrivi();
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: impossibile salvare il file ", 0), 0u) << e.Messaggi.back();
}


// A command made of the test's own folder names only.
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

// The bill's saved report as another program reads it: LibreOffice turns the RTF into a PDF
// whose text poppler reads back: the two bar tables with their rows on one line each, the steel
// and the concrete lines with their values.
TEST_F(ComputoMaterialiMuro, SavedBillReadBackFromItsPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    d.TipoMuro = "Muro a mensola";
    const EsitoRelazione e = scrivi();
    ASSERT_TRUE(e.Salvata);
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path(), pdf = dir / "muro.pdf";
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    ASSERT_TRUE(std::filesystem::exists(pdf));
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' '" + (lavori / "testo.txt").string() + "'", lavori / "p.txt"), 0);
    std::ifstream in(lavori / "testo.txt");
    std::string testo, l;
    while (std::getline(in, l)) {
        std::string z;
        for (char ch : l) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && !z.empty() && z.back() == ' ') continue;
            z += ch;
        }
        testo += z + "\n";
    }
    for (const char* x : {"4. COMPUTO MATERIALI", "Tab. 1 - Armature principali e secondarie", "Pos. 1 4 14 350 14.00 16.91",
                          "Ripart. fondazione 5 12 100 5.00 4.44", "Legature 6 6 var. 3.00 0.67", "Tab. 2 - Totali per diametro",
                          "\xC3\x98" "14 14.00 16.91", "Acciaio tipo B450C [kg] 24", "[m\xC2\xB3] 1.90", "[m\xC2\xB2] 7.00"})
        EXPECT_NE(testo.find(x), std::string::npos) << x << "\n" << testo;
}

}  // namespace
}  // namespace dunor::test
