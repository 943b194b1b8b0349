// The saved limit-state report as another program reads it: LibreOffice turns the RTF into a
// PDF, whose text and pictures poppler's tools read back. A machine without them fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/modules/columns/report/pilastri_relazione_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}
std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto p = s.find(x); p != std::string::npos; p = s.find(x, p + x.size())) ++n;
    return n;
}

// Storey 2 fails its ultimate check on the weak axis: the PDF carries the chapters in order, the
// three tables with their headers and storey 2's values, the picture; the RTF marks in red only
// storey 2's factor and its "Non Verificato", and the closing message comes once.
TEST_F(RelazionePilastri, RelazioneLettaDalSuoPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    s.GradoSicurezzaB[2] = 0.87;
    FinestraRelazionePilastri f;
    const EsitoRelazione e = CreaFileRTFPilastri(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const std::string sorgente = leggi(rtf);
    // Red cells: the factor of storey 2 and its Esito only, in the colour the saved file gives red.
    std::smatch tabella;
    ASSERT_TRUE(std::regex_search(sorgente, tabella, std::regex("\\\\colortbl ?;([^}]*)\\}")));
    int rosso = 0, k = 1;
    for (std::size_t p = 0, q; (q = tabella[1].str().find(';', p)) != std::string::npos; p = q + 1, ++k)
        if (tabella[1].str().substr(p, q - p) == "\\red255\\green0\\blue0") rosso = k;
    ASSERT_GT(rosso, 0);
    const std::regex cf("\\\\cf" + std::to_string(rosso) + "(?![0-9])");
    EXPECT_EQ(std::distance(std::sregex_iterator(sorgente.begin(), sorgente.end(), cf), std::sregex_iterator()), 2);
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = conversione.pdf;
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    std::string testo;
    for (char ch : leggi(lavori / "testo.txt")) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
        testo += ch;
    }
    std::size_t dopo = 0;
    for (const std::string& x :
         {std::string("RELAZIONE DI CALCOLO"), std::string("PILASTRI IN C.A."), std::string("(D.M. 17/01/2018)"),
          std::string("1. DATI GEOMETRICI ED ELASTICI"), std::string("2. SOLLECITAZIONI E ARMATURE NEL PILASTRO"),
          std::string("Tab. 1 - Sollecitazioni e Armature"), std::string("Tab. 2 - Verifiche allo SLU"),
          std::string("Tab. 3 - Verifica Stato limite di limitazione delle tensioni"),
          std::string("Sezioni e armature pilastro"), std::string("3. COMPUTO MATERIALI"),
          std::string("Tab. 4 - Lista armature principali e secondarie"), std::string("Tab. 5 - Totali per diametro"),
          std::string("Armatura (B450C) [kg]"), std::string("( Studio Tecnico )")}) {
        const auto p = testo.find(x, dopo);
        EXPECT_NE(p, std::string::npos) << x;
        if (p != std::string::npos) dopo = p;
    }
    // Storey 2's rows: table A, table B with the failing factor, table C.
    const std::string N = n(s.SforzoNormale[2] / 1000, "0.0"), M = n(s.Momento[2] / 1000, "0.0");
    for (const std::string& riga :
         {"2 " + N + " " + M + " 502 " + n(s.AreaArmatura[2], "0.0") + " 30x30 8\xC3\xB8" "16 \xC3\xB8" "6/18",
          "2 " + N + " " + n(s.SforzoUltimoLiv[2] / 1000, "0.0") + " " + M + " " + n(s.MomentoUltimoLiv[2] / 1000, "0.0") +
              " " + n(2.02, "0.00") + " " + n(0.87, "0.00") + " " + n(43, "0.0") + " / " + n(50, "0.0") + " Non Verificato",
          "2 " + n(0.72 * s.SforzoNormale[2] / 1000, "0.0") + " " + n(0.6 * s.SforzoNormale[2] / 1000, "0.0") + " " +
              n(32, "0.0") + " " + n(22, "0.0") + " Verificato",
          std::string("Ganci (livello 1) 6 44 62")})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;
    EXPECT_EQ(conta(testo, "Sic."), 2u);  // "Coeff. Sic. h" and "… b", wrapped in their cells
    for (const char* x : {"Esito", "Riferimento", "Diametro"})
        EXPECT_NE(testo.find(x), std::string::npos) << x;
    EXPECT_EQ(conta(testo, "Non Verificato"), 1u);
    ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
    std::istringstream righe(leggi(lavori / "immagini.txt"));
    int immagini = 0;
    for (std::string l; std::getline(righe, l);) {
        std::istringstream campi(l);
        std::string pagina, num, tipo;
        campi >> pagina >> num >> tipo;
        immagini += tipo == "image" ? 1 : 0;
    }
    EXPECT_EQ(immagini, 1);
}

// A 20 % stress reduction on Rck 300 (fck 249): the limits printed are 0.6 · 0.8 · 249 = 119.52
// and 0.45 · 0.8 · 249 = 89.64, each rounded once to one decimal, 119,5 and 89,6; the printed
// quasi-permanent limit reduced (112,1 × 0.8 = 89.68) put 89,7 on the page.
TEST_F(RelazionePilastri, LimitiRidottiLettiDalPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    d.RiduzioneTensione = 20;
    m.KSigCRara = 0.6, m.KSigCQP = 0.45;
    m.SigCLimRara = 149.4, m.SigCLimQP = 112.1;  // as CalcolaMateriali stores them for fck 249
    FinestraRelazionePilastri f;
    const EsitoRelazione e = CreaFileRTFPilastri(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    ASSERT_EQ(comando("pdftotext -layout '" + conversione.pdf.string() + "' -", lavori / "limiti.txt"), 0);
    std::istringstream righe(leggi(lavori / "limiti.txt"));
    std::string rara, qp;
    for (std::string l; std::getline(righe, l);) {
        if (l.find("Tensione limite per comb. di carico rara") != std::string::npos) rara = l;
        if (l.find("Tensione limite per comb. di carico quasi perman.") != std::string::npos) qp = l;
    }
    const auto finisce = [](const std::string& l, const std::string& x) {
        const auto fine = l.find_last_not_of(" \t\r");
        return fine != std::string::npos && l.substr(0, fine + 1).ends_with(" " + x);
    };
    EXPECT_TRUE(finisce(rara, "119,5")) << rara;
    EXPECT_TRUE(finisce(qp, "89,6")) << qp;
}

}  // namespace
}  // namespace dunor::test
