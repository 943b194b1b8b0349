// The saved report as another program reads it: LibreOffice turns the RTF into a PDF, whose text
// and pictures poppler's tools read back. A machine without them fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/modules/inverted_beam/report/relazione_rov_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
// A command made of the test's own folder names only.
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

TEST_F(RelazioneRov, FailingReportReadBackFromItsPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    r.PressioneMax = 3.4;  // the soil fails
    FinestraRelazioneRov f;
    const EsitoRelazione e = CreaFileRTF(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = dir / "Trave.a.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
    // Without a page of its own a report printed on the word processor's Letter paper.
    ASSERT_EQ(comando("pdfinfo '" + pdf.string() + "'", lavori / "pdfinfo.txt"), 0);
    EXPECT_NE(leggi(lavori / "pdfinfo.txt").find(" x 841.89 pts (A4)"), std::string::npos)
        << leggi(lavori / "pdfinfo.txt");
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    std::string testo;
    for (char ch : leggi(lavori / "testo.txt")) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
        testo += ch;
    }
    for (const std::string& x :
         {std::string("RELAZIONE DI CALCOLO"), std::string("TRAVE ROVESCIA"),
          std::string("1. DATI GEOMETRICI ED ELASTICI"), std::string("2. SOLLECITAZIONI E DEFORMAZIONI DI TRAVE E TERRENO"),
          std::string("3. VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE"), std::string("4. COMPUTO MATERIALI"),
          "Momento resistente ultimo (MRd) [t\xC2\xB7m] " + n(41.2345, "0.00"),
          "max) [kg/cm\xC2\xB2] " + n(3.4, "0.00") + " > 3",  // the limit as typed
          "Magrone (sottofondazione) [m\xC2\xB3] " + n(10.2 * 1.6 * 0.1, "0.00"), std::string("Armatura (B450C) [kg] 812"),
          // The soil's width: the 1.40 m flange and two 0.10 m projections.
          "Larghezza di appoggio sul terreno [m] " + n(1.4 + 2 * 0.1, "0.00"),
          std::string("( Studio Tecnico )")})
        EXPECT_NE(testo.find(x), std::string::npos) << x;
    for (int k = 1; k <= 10; ++k) EXPECT_NE(testo.find("Tab. " + std::to_string(k) + " - "), std::string::npos) << k;
    ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
    std::istringstream s(leggi(lavori / "immagini.txt"));
    int immagini = 0;
    for (std::string l; std::getline(s, l);) {
        std::istringstream campi(l);
        std::string pagina, num, tipo;
        campi >> pagina >> num >> tipo;
        immagini += tipo == "image" ? 1 : 0;
    }
    EXPECT_EQ(immagini, 5);
    ASSERT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});
    if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(comando("pdftoppm -r 70 -png '" + pdf.string() + "' '" + (std::filesystem::path(d) / "relazione_rov").string() + "'",
                          lavori / "ppm.txt"),
                  0);
    }
}

}  // namespace
}  // namespace dunor::test
