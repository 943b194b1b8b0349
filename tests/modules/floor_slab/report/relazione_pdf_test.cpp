// The saved report as another program reads it: LibreOffice turns the RTF into a PDF, whose text
// and pictures poppler's tools read back. Both are among the packages the tests need; a machine
// without them fails here rather than passing unseen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/modules/floor_slab/report/relazione_prova.h"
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

class RelazionePdf : public RelazioniSolaio {
protected:
    void converti(const EsitoRelazione& e, std::string& testo, int& immagini) {
        ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
        const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
        ASSERT_TRUE(conversione) << conversione.uscita;
        const std::filesystem::path pdf = dir / (rtf.stem().string() + ".pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
        // Without a page of its own a report printed on the word processor's Letter paper.
        ASSERT_EQ(comando("pdfinfo '" + pdf.string() + "'", lavori / "pdfinfo.txt"), 0);
        EXPECT_NE(leggi(lavori / "pdfinfo.txt").find(" x 841.89 pts (A4)"), std::string::npos)
            << leggi(lavori / "pdfinfo.txt");
        ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
        testo.clear();
        for (char ch : leggi(lavori / "testo.txt")) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
            testo += ch;
        }
        ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
        std::istringstream s(leggi(lavori / "immagini.txt"));
        immagini = 0;
        for (std::string l; std::getline(s, l);) {
            std::istringstream campi(l);
            std::string pagina, num, tipo;
            campi >> pagina >> num >> tipo;
            immagini += tipo == "image" ? 1 : 0;
        }
    }
};

TEST_F(RelazionePdf, BothReportsReadBackFromTheirPdf) {
    for (bool sl : {true, false}) {
        esegui(SolaioRelazione({450, 520, 380}, 120, 100, sl));
        if (sl) v.SigSRara = 1e5;
        FinestraRelazione f;
        const EsitoRelazione e = CreaFileRTF(f.RTBox, c);
        ASSERT_TRUE(e.Salvata);
        std::string testo;
        int immagini = 0;
        converti(e, testo, immagini);
        std::vector<std::string> attesi = {"RELAZIONE DI CALCOLO", "1. DATI GEOMETRICI ED ELASTICI",
                                           "2. CARATTERISTICHE DELLE SOLLECITAZIONI", "Lista Ferri Longitudinali per travetto",
                                           "Totali Ripartitori e Staffe", "( Studio Beta )", "Il Tecnico",
                                           "Armatura (B450C) [kg] 8",
                                           // the internal-force tables are per metre, chapter 3 per joist
                                           "Tab. 3 - Condizione di carico n.1 (per metro di solaio)"};
        if (sl) {
            attesi.push_back("3. SOLLECITAZIONI MASSIME E ARMATURE (per un travetto)");
            attesi.push_back(n(1e5, "0.0") + " >");
            attesi.push_back("Momento resistente ultimo (MRd) [kg\xC2\xB7m] " + (v.MomentoResistenteCampata == std::trunc(v.MomentoResistenteCampata) ? n(v.MomentoResistenteCampata, "0") : n(v.MomentoResistenteCampata, "0.0")));
        } else {
            attesi.push_back("Tensioni Ammissibili.");
            attesi.push_back("Tensione massima nel ferro (campata " + std::to_string(r.Progetto.CampataMomentoMax) +
                             ") [kg/cm\xC2\xB2] " + n(v.SigmaFCampata, "0.0"));
        }
        for (const auto& a : attesi) EXPECT_NE(testo.find(a), std::string::npos) << a << "\n" << (sl ? "S.L." : "T.A.");
        // Tables numbered without gaps.
        for (int k = 1; k <= 12; ++k) EXPECT_NE(testo.find("Tab. " + std::to_string(k) + " - "), std::string::npos) << k;
        EXPECT_EQ(immagini, 3);
    }
}

}  // namespace
}  // namespace dunor::test
