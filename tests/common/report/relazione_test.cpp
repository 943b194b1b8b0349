// A report written with the shared routines, saved as .rtf, read back and printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/report/cornice_relazione.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/report/tabella_rtf.h"
#include "common/report/testo_relazione.h"
#include "tests/common/report/finestra_relazione.h"
#include "runtime/errors.h"
#include "runtime/trap.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

// A few lines of a section report: heading, a table with a user's description, value lines with
// Greek letters, subscripts and exponents, a diagram, a check line.
void relazione(platform::RichTextBox& box) {
    box.SetSelFontName("Verdana");
    box.SetSelFontSize(10);
    box.SetSelBold(true);
    box.SetSelText("DATI GEOMETRICI ED ELASTICI\r\n\r\n");
    box.SetSelBold(false);
    box.SetSelAlignment(platform::Alignment::Center);
    box.SetSelItalic(true);
    box.SetSelText("Tab. 1 - Geometria della trave\r\n");
    TableCells t(3, 3);
    t(1, 1) = "{\\f1\\fs17 Campata}11";
    t(2, 1) = "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs17\\dn0\\b0  [m]}5";
    t(3, 1) = "{\\f1\\fs17 Descrizione}3";
    t(1, 2) = "{\\f1\\fs17 1}18";
    t(2, 2) = "{\\f1\\fs17 4,50}7";
    t(3, 2) = "{\\f1\\fs17 " + rtf_escape("Trave {A} \"sala\" — ø16 à 30°") + "}2";
    t(1, 3) = "---";
    t(3, 3) = "\r";
    ScriviTabellaRTF(box, 3, 3, t, "L", "L", "2220;1100;4000");
    box.SetSelAlignment(platform::Alignment::Left);
    box.SetSelItalic(false);
    box.SetSelFontName("Verdana");
    box.SetSelFontSize(10);
    box.SetSelText("\r\nTensione (");
    ScriviSimbolo(box, "s");
    ScriviPedice(box, "c", "", 7);
    box.SetSelText(")\t[kg/cm²] 85,00\r\nInerzia (J)\t[cm");
    ScriviApice(box, "4", "", 7);
    box.SetSelText("] 125000\r\n");
    platform::Image diagramma(40, 30, 0xFF3060C0u);
    box.insert_picture(diagramma);
    box.SetSelText("\r\n0,85");
    ScriviSimbolo(box, " £ N");
    box.SetSelText("1\tVerificato!\r\n");
}

class RelazioneCompleta : public ::testing::Test, public testing::ConFinestra {
protected:
    void SetUp() override { AzzeraStatoProgramma(); }
};

// Every insertion of a report writer changes the box: the report is to be saved again.
TEST_F(RelazioneCompleta, EveryInsertionFiresChange) {
    int cambi = 0;
    w.RTBox.Change = [&] {
        ++cambi;
        Relazione.RelazioneDaRigenerare = true;
    };
    TableCells t(1, 1);
    t(1, 1) = "a";
    ScriviTabellaRTF(w.RTBox, 1, 1, t);
    EXPECT_EQ(cambi, 1);
    EXPECT_TRUE(Relazione.RelazioneDaRigenerare);
    ScriviPedice(w.RTBox, "c");
    ScriviApice(w.RTBox, "2");
    ScriviSimbolo(w.RTBox, "s");
    EXPECT_EQ(cambi, 4);
}

// The reports of the shared frame came without a page, and word processors printed them on
// Letter: the frame sets an A4 page with the margins the report is printed with.
TEST_F(RelazioneCompleta, TheFrameSetsAnA4PageWithItsMargins) {
    struct Scrittore : relazione::ScrittoreRelazione {
        using ScrittoreRelazione::ScrittoreRelazione;
        FontRelazione f;
        FontRelazione& font() override { return f; }
    };
    for (const int margine : {680, 1134}) {
        CorniceRelazione c;
        c.MargineRelazione = margine;
        Scrittore s(w.RTBox, c, "00-T ");
        s.inizio();
        s.testo("Riga");
        const std::string m = std::to_string(margine);
        const std::string pagina = "\\paperw11906\\paperh16838\\margl" + m + "\\margr" + m;
        EXPECT_NE(w.RTBox.TextRTF().find(pagina), std::string::npos) << margine;
        platform::RichDocument letta;
        letta.set_text_rtf(w.RTBox.TextRTF());
        EXPECT_EQ(letta.wrap_width(), 11906 - 2 * margine);
    }
}

// A step that failed, the report's own or one inside it that trapped and went on, left a report
// saved as whole with a part missing: it is not saved, the earlier report goes, the step's cause
// is told.
TEST_F(RelazioneCompleta, AReportWithAFailedStepIsNotSavedAsWhole) {
    struct Scrittore : relazione::ScrittoreRelazione {
        using ScrittoreRelazione::ScrittoreRelazione;
        FontRelazione f;
        FontRelazione& font() override { return f; }
    };
    const auto lavori = testing::temp_root() / "Lavori";
    std::filesystem::create_directories(lavori / "Doc");
    struct Caso {
        const char* nome;
        std::function<void(Scrittore&)> passo;
        const char* causa;  // empty: the report is saved
    };
    const std::vector<Caso> casi = {
        {"every step ends", [](Scrittore& s) { s.passo(12, [&] { s.testo("Tabella"); }); }, ""},
        {"a step of its own",
         [](Scrittore& s) {
             s.passo(12, [&] { rt::raise(rt::kSubscript, "row 5 of 3", "il numero di divisioni vale -1."); });
             s.passo(13, [&] { s.testo("Dopo"); });
         },
         "il numero di divisioni vale -1."},
        {"a routine inside a step that traps and goes on",
         [](Scrittore& s) {
             s.passo(12, [&] {
                 rt::run_trapped("00-RDC ", [](int& cl) {
                     cl = 0;
                     (void)std::vector<int>(1).at(3);
                 });
                 s.testo("Dopo");
             });
         },
         "procedura 00-RDC al passo 0 (Errore 9"},
    };
    for (const Caso& c : casi) {
        CorniceRelazione cornice;
        cornice.PercorsoLavori = lavori.string();
        cornice.NomeFile = "Solaio.sol";
        const auto file = lavori / "Doc" / "Solaio.rtf";
        std::ofstream(file) << "relazione di prima";
        Scrittore s(w.RTBox, cornice, "00-T ");
        s.inizio();
        c.passo(s);
        const EsitoRelazione e = s.chiusura();
        if (std::string(c.causa).empty()) {
            EXPECT_TRUE(e.Salvata) << c.nome;
            EXPECT_EQ(e.FileRelazione, "Solaio.rtf") << c.nome;
            EXPECT_TRUE(e.Messaggi.empty()) << c.nome;
            continue;
        }
        EXPECT_FALSE(e.Salvata) << c.nome;
        EXPECT_EQ(e.FileRelazione, "") << c.nome;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.nome;
        ASSERT_EQ(e.Messaggi.size(), 1u) << c.nome;
        EXPECT_EQ(e.Messaggi[0].rfind(relazione::kRelazioneNonCompletata, 0), 0u) << c.nome;
        EXPECT_NE(e.Messaggi[0].find(c.causa), std::string::npos) << c.nome << ": " << e.Messaggi[0];
        // What could be written stays in the box to be read.
        EXPECT_NE(w.RTBox.Text().find("Dopo"), std::string::npos) << c.nome;
    }
}

TEST_F(RelazioneCompleta, SavedAsRtfAndReadBack) {
    relazione(w.RTBox);
    const std::string file = (testing::temp_root() / "Trave.rtf").string();
    std::string errore;
    ASSERT_TRUE(w.RTBox.SaveFile(file, &errore)) << errore;
    platform::RichDocument letta;
    ASSERT_TRUE(letta.load_file(file, &errore)) << errore;
    EXPECT_EQ(letta.text(), w.RTBox.Text());
    EXPECT_EQ(letta.paragraphs(), w.RTBox.document().paragraphs());
    const std::string testo = letta.text();
    for (const char* atteso : {"Trave {A} \"sala\" — ø16 à 30°", "Tensione (σc)\t[kg/cm²] 85,00", "0,85 ≤ 1"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
}

std::string pdf_text(const std::filesystem::path& pdf) {
    std::FILE* f = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r");
    if (!f) return {};
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) out += buf;
    ::pclose(f);
    return out;
}

TEST_F(RelazioneCompleta, PrintedToPdf) {
    relazione(w.RTBox);
    platform::Printer p(testing::temp_root().string());
    p.set_document_name("Trave");
    StampaRTF(w.RTBox, p, 1134, 1134, 1134, 1134);
    const std::string testo = pdf_text(testing::temp_root() / "Trave.pdf");
    for (const char* atteso : {"DATI GEOMETRICI ED ELASTICI", "Campata", "Trave {A} \"sala\" — ø16 à 30°", "4,50",
                               "[kg/cm²] 85,00", "Verificato!"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
}

}  // namespace
}  // namespace dunor
