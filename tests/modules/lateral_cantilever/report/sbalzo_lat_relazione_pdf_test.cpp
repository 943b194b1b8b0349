// The saved report as another program reads it: LibreOffice turns the RTF into a PDF, whose text
// and pictures poppler's tools read back. A machine without them fails here.
#include <cstdlib>
#include <sstream>

#include "tests/modules/lateral_cantilever/report/sbalzo_lat_relazione_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

// The limit-state report of a lightened cantilever with one failed check: its chapters in order,
// the joists' and the strip's lines, the induced loads, the plan picture, the one red line and
// the verdict once.
TEST_F(RelazioneSbalzoLat, RelazioneLettaDalSuoPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    prepara(1, 1);
    r.VRsdTrave = r.TaglioTraveContrappeso / 2;
    r.VRdTrave = r.VRcdTrave = 2 * r.TaglioTraveContrappeso;
    const EsitoRelazione e = scrivi();
    ASSERT_TRUE(e.Salvata);
    ASSERT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});
    ASSERT_EQ(LeggiParagrafi(f.RTBox).Rossi.size(), 1u);
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = conversione.pdf;
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    std::string testo;
    for (char ch : leggi(lavori / "testo.txt")) {
        if (ch == '\t' || ch == '\n' || ch == '\f') ch = ' ';
        if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
        testo += ch;
    }
    std::size_t dove = 0;
    for (const std::string& x :
         {std::string("RELAZIONE DI CALCOLO"), std::string("SBALZO LATERALE IN C.A."),
          std::string("1. DATI GEOMETRICI ED ELASTICI"), std::string("Luce sbalzo laterale [cm] 150"),
          std::string("2. SOLLECITAZIONI E ARMATURE"), std::string("Travetti di contrappeso:"),
          "Momento [kg\xC2\xB7m] " + W(r.MomentoTraveContrappeso),
          "Resistenza del cls con armatura a taglio (VRsd) [kg] " + W(r.VRsdTrave),
          std::string("Sbalzo laterale (per un travetto)"), "Momento massimo [kg\xC2\xB7m] " + n(r.MomentoTravetto, "0"),
          std::string("Carichi indotti (valori di calcolo):"),
          "-Sovraccarico per la trave di bordo: [kg/m] " + n(r.SovraccaricoTraveBordo, "0.0"),
          std::string("3. COMPUTO MATERIALI"), std::string("Tab. 1 - Lista armature"), std::string("Il Tecnico"),
          std::string("( Ing. Bianchi )")}) {
        const std::size_t p = testo.find(x, dove);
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
    EXPECT_EQ(immagini, 1);
    if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(comando("pdftoppm -r 70 -png '" + pdf.string() + "' '" + (std::filesystem::path(d) / "relazione_sbalzo_lat").string() + "'",
                          lavori / "ppm.txt"),
                  0);
    }
}

}  // namespace
}  // namespace dunor::test
