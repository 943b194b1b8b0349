// The saved report as another program reads it: LibreOffice turns the RTF into a PDF, whose text
// and pictures poppler's tools read back. A machine without them fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/modules/slab_opening/report/foro_relazione_prova.h"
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

TEST_F(RelazioneForo, ConcreteReportReadBackFromItsPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    r.Sup.WmQP = 0.35;  // one failed check
    FinestraRelazioneForo f;
    const EsitoRelazione e = CreaRelazioneForo(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = dir / "Foro.v1.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    std::string testo;
    for (char ch : leggi(lavori / "testo.txt")) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
        testo += ch;
    }
    std::size_t dove = 0;
    for (const std::string& x :
         {std::string("RELAZIONE DI CALCOLO"), std::string("FORO - RIBASSAMENTO SOLAIO"),
          std::string("1. DATI GEOMETRICI ED ELASTICI"),
          std::string("Distanza X da filo interno trave sinistra del solaio [cm] 190"),
          std::string("2. SOLLECITAZIONI E ARMATURE"), std::string("TRAVE SUPERIORE"),
          // The strip's peak inside the opening (q L1² / 8, L1 5.30 m), the moment of the bars.
          "Momento massimo positivo [kg\xC2\xB7m] " +
              n(r.LarghezzaFascia * r.QuotaSup * r.CaricoTotaleProgetto * 5.30 * 5.30 / 8, "0.0"),
          "Armatura longitudinale inferiore [cm\xC2\xB2] " + n(r.Sup.AsInf, "0.0") + " (" + r.Sup.DescrFerriInf + ")",
          "[mm] " + n(0.35, "0.00") + " > " + n(0.3, "0.0"), std::string("TRAVE INFERIORE"), std::string("TRAVE SINISTRA"),
          std::string("TRAVE DESTRA"), std::string("3. VERIFICA RIGIDEZZA DEL SOLAIO"),
          "[kg/cm] " + n(r.Rigidezze.FleX.Ini, "0"), "/ KFle,x,ini " + n(100 * r.Rigidezze.FleX.Var, "0") + "% <",
          std::string("4. COMPUTO MATERIALI"), std::string("Tab. 1 - Lista armature principali e secondarie"),
          std::string("Tab. 2 - Armature totali per diametro"), "Calcestruzzo (C25/30) [m\xC2\xB3] " + n(0.4032, "0.00"),
          std::string("( Studio Tecnico )")}) {
        const auto p = testo.find(x, dove);
        EXPECT_NE(p, std::string::npos) << x;
        if (p != std::string::npos) dove = p;
    }
    ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
    std::istringstream s(leggi(lavori / "immagini.txt"));
    int immagini = 0;
    for (std::string l; std::getline(s, l);) {
        std::istringstream campi(l);
        std::string pagina, num, tipo;
        campi >> pagina >> num >> tipo;
        immagini += tipo == "image" ? 1 : 0;
    }
    EXPECT_EQ(immagini, 7);  // plan, two strip pictures, four beams
    // The colour runs of the file: light red only for the failing line.
    const std::string doc = leggi(rtf);
    const auto rosso = doc.find("\\red255\\green0\\blue0");
    EXPECT_NE(rosso, std::string::npos);
    if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(comando("pdftoppm -r 70 -png '" + pdf.string() + "' '" + (std::filesystem::path(d) / "relazione_foro").string() + "'",
                          lavori / "ppm.txt"),
                  0);
    }
}

}  // namespace
}  // namespace dunor::test
