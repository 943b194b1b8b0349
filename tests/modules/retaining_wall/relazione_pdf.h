#pragma once
// A saved report as another program reads it: LibreOffice turns the RTF into a PDF, poppler reads
// its text back and lists its pictures. A machine without them fails the test that asks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "tests/support/pdf_prova.h"

namespace dunor::test::pdf {

// A command made of the test's own folder names only, its output into `uscita`.
inline int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}
inline std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct LetturaPdf {
    std::string Testo;  // the pages' text, blanks and tabs squeezed to one blank
    int Immagini = 0;   // pictures on its pages
};

// The report `rtf` converted beside itself (its working files in `lavoro`); with
// DUNOR_SCREENSHOTS_DIR set its pages are written there as "<nome>-<n>.png".
inline LetturaPdf LeggiPdf(const std::filesystem::path& rtf, const std::filesystem::path& lavoro,
                           const std::string& nome) {
    LetturaPdf l;
    const std::filesystem::path dir = rtf.parent_path(), pdf = dir / (rtf.stem().string() + ".pdf");
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    EXPECT_TRUE(conversione) << conversione.uscita;
    EXPECT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
    EXPECT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavoro / "testo.txt"), 0);
    for (char ch : leggi(lavoro / "testo.txt")) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !l.Testo.empty() && l.Testo.back() == ' ') continue;
        l.Testo += ch;
    }
    EXPECT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavoro / "immagini.txt"), 0);
    const std::string lista = leggi(lavoro / "immagini.txt");
    for (auto i = lista.find(" image "); i != std::string::npos; i = lista.find(" image ", i + 1)) ++l.Immagini;
    if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(comando("pdftoppm -r 70 -png '" + pdf.string() + "' '" + (std::filesystem::path(d) / nome).string() + "'",
                          lavoro / "ppm.txt"),
                  0);
    }
    return l;
}

// Whether the texts stand in `t` in this order.
inline void InOrdine(const std::string& t, std::initializer_list<std::string> testi) {
    std::size_t dopo = 0;
    for (const auto& x : testi) {
        const auto i = t.find(x, dopo);
        EXPECT_NE(i, std::string::npos) << x;
        if (i != std::string::npos) dopo = i;
    }
}

}  // namespace dunor::test::pdf
