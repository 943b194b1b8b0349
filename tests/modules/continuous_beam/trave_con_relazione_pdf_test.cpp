// The saved reports as another program reads them: LibreOffice turns each RTF into a PDF, and
// the PDF's text and pictures are read back with poppler's tools. Both are among the packages
// the tests need; a machine without them fails here rather than passing unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/modules/continuous_beam/relazione_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a command made of the test's own folder names only; its output goes to `uscita`.
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

class RelazionePdf : public Relazioni {
protected:
    // The report converted to PDF; the text of its pages and the list of its pictures.
    void converti(const EsitoRelazione& e, std::string& testo, std::string& immagini) {
        ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
        const std::filesystem::path rtf = rt::map_path(e.File);
        const std::filesystem::path dir = rtf.parent_path();
        const std::string base = rtf.stem().string();
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
        ASSERT_TRUE(conversione) << conversione.uscita;
        const std::filesystem::path pdf = dir / (base + ".pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
        // Without a page of its own a report printed on the word processor's Letter paper.
        ASSERT_EQ(comando("pdfinfo '" + pdf.string() + "'", lavori / "pdfinfo.txt"), 0);
        EXPECT_NE(leggi(lavori / "pdfinfo.txt").find(" x 841.89 pts (A4)"), std::string::npos)
            << leggi(lavori / "pdfinfo.txt");
        ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
        // Blanks as the layout spaced them, one per gap.
        testo.clear();
        for (char ch : leggi(lavori / "testo.txt")) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
            testo += ch;
        }
        ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
        immagini = leggi(lavori / "immagini.txt");
    }
    static int righe_immagini(const std::string& lista) {
        // One row per picture drawn, its type "image" (the masks are rows of their own).
        int k = 0;
        std::istringstream s(lista);
        for (std::string l; std::getline(s, l);) {
            std::istringstream campi(l);
            std::string pagina, num, tipo;
            campi >> pagina >> num >> tipo;
            k += tipo == "image" ? 1 : 0;
        }
        return k;
    }
};

TEST_F(RelazionePdf, LimitStateReportReadsBackFromItsPdf) {
    esegui(TraveTreCampate(true));
    r.SigCRaraCampata = 1e5;
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    std::string testo, immagini;
    converti(e, testo, immagini);
    for (const char* atteso :
         {"RELAZIONE DI CALCOLO", "1. DATI GEOMETRICI ED ELASTICI", "2. CARATTERISTICHE DELLE SOLLECITAZIONI",
          "3. VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE", "4. COMPUTO MATERIALI", "Tab. 1 - Geometria della trave",
          "Tab. 2 - Valori caratteristici delle azioni - Carichi distribuiti", "Lista Ferri Longitudinali",
          "Totali Staffe", "( Studio Alfa )", "Il Tecnico", "Trave non fessurata"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
    EXPECT_NE(testo.find(n(r.MomentoMaxCampate, "0.0")), std::string::npos);
    EXPECT_NE(testo.find(n(r.TaglioMax, "0.0")), std::string::npos);
    EXPECT_NE(testo.find(n(1e5, "0.0") + " >"), std::string::npos);
    EXPECT_EQ(righe_immagini(immagini), 3) << immagini;
    // The Greek letters of the Symbol-font runs are letters of the PDF's text, not the font's
    // private codes (U+F0xx, which another program shows as nothing).
    for (const char* greca : {"diagramma \xCF\x83-\xCE\xB5 parabola-rettangolo",  // σ-ε
                              "fattore per carichi di lunga durata \xCE\xB1 = 0,85",  // α
                              "fattore di sicurezza del materiale \xCE\xB3",          // γ
                              "allungamenti specifici: \xCE\xB5",                     // ε
                              "Resistenza tangenziale di calcolo (\xCF\x84"})         // τ
        EXPECT_NE(testo.find(greca), std::string::npos) << greca << " in:\n" << testo;
    EXPECT_EQ(testo.find("\xEF\x80"), std::string::npos) << "a Symbol code in the PDF's text";
    EXPECT_EQ(testo.find("\xEF\x81"), std::string::npos) << "a Symbol code in the PDF's text";
    EXPECT_EQ(testo.find("\xEF\x82"), std::string::npos) << "a Symbol code in the PDF's text";
    EXPECT_EQ(testo.find("\xEF\x83"), std::string::npos) << "a Symbol code in the PDF's text";
}

TEST_F(RelazionePdf, AllowableStressReportReadsBackFromItsPdf) {
    esegui(TraveTreCampate(false));
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    std::string testo, immagini;
    converti(e, testo, immagini);
    for (const char* atteso : {"RELAZIONE DI CALCOLO", "Tensioni Ammissibili.", "3. MASSIME SOLLECITAZIONI E ARMATURE",
                               "Tab. 1 - Geometria della trave", "Valori delle azioni - Carichi distribuiti",
                               "4. COMPUTO MATERIALI", "( Studio Alfa )"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
    EXPECT_NE(testo.find(n(r.SigmaFeCampata, "0.0")), std::string::npos);
    EXPECT_EQ(righe_immagini(immagini), 3) << immagini;
}

}  // namespace
}  // namespace dunor::test
