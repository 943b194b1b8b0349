// A report written with the shared routines, saved as .rtf, read back and printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/report/tabella_rtf.h"
#include "common/report/testo_relazione.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using platform::RichDocument;

// A few lines of a section report: heading, a table with a user's description, value lines with
// Greek letters, subscripts and exponents, a diagram, a check line.
RichDocument relazione() {
    RichDocument box;
    box.set_sel_font_name("Verdana");
    box.set_sel_font_size(10);
    box.set_sel_bold(true);
    box.set_sel_text("DATI GEOMETRICI ED ELASTICI\r\n\r\n");
    box.set_sel_bold(false);
    box.set_sel_alignment(platform::Alignment::Center);
    box.set_sel_italic(true);
    box.set_sel_text("Tab. 1 - Geometria della trave\r\n");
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
    box.set_sel_alignment(platform::Alignment::Left);
    box.set_sel_italic(false);
    box.set_sel_font_name("Verdana");
    box.set_sel_font_size(10);
    box.set_sel_text("\r\nTensione (");
    ScriviSimbolo(box, "s");
    ScriviPedice(box, "c", "", 7);
    box.set_sel_text(")\t[kg/cm²] 85,00\r\nInerzia (J)\t[cm");
    ScriviApice(box, "4", "", 7);
    box.set_sel_text("] 125000\r\n");
    platform::Image diagramma(40, 30, 0xFF3060C0u);
    box.insert_picture(diagramma);
    box.set_sel_text("\r\n0,85");
    ScriviSimbolo(box, " £ N");
    box.set_sel_text("1\tVerificato!\r\n");
    return box;
}

TEST(Relazione, SavedAsRtfAndReadBack) {
    AzzeraStatoProgramma();
    const RichDocument box = relazione();
    const std::string file = (testing::temp_root() / "Trave.rtf").string();
    std::string errore;
    ASSERT_TRUE(box.save_file(file, &errore)) << errore;
    RichDocument letta;
    ASSERT_TRUE(letta.load_file(file, &errore)) << errore;
    EXPECT_EQ(letta.text(), box.text());
    EXPECT_EQ(letta.paragraphs(), box.paragraphs());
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

TEST(Relazione, PrintedToPdf) {
    AzzeraStatoProgramma();
    const RichDocument box = relazione();
    platform::Printer p(testing::temp_root().string());
    p.set_document_name("Trave");
    StampaRTF(box, p, 1134, 1134, 1134, 1134);
    const std::string testo = pdf_text(testing::temp_root() / "Trave.pdf");
    for (const char* atteso : {"DATI GEOMETRICI ED ELASTICI", "Campata", "Trave {A} \"sala\" — ø16 à 30°", "4,50",
                               "[kg/cm²] 85,00", "Verificato!"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
}

}  // namespace
}  // namespace dunor
