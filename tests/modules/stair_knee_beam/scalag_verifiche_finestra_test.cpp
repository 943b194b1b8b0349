// A knee beam too small for its stair, through the window as the user meets it: flights with
// cantilevers of 200, landings of 250, a flight of 400 rising 245 in 14 steps, by limit states
// with the shipped options. With a 40 × 30 beam the run closes (it computes, it does not judge)
// and the report of "Aggiorna Calcoli" marks the failing checks and says so at its end; with the
// 40 × 70 beam nothing is marked and nothing said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/stato_opzioni.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::testing {
namespace {

constexpr const char* kNonSoddisfatte = "Una o pi\xC3\xB9 verifiche non sono soddisfatte!";

class VerificheScalaG : public FinestraScalaG {
protected:
    // The run and the re-check with its report for a knee beam B × H.
    void esegui(const char* B, const char* H) {
        apri();
        scrivi(kSgLuceRampa, "400", 1);
        scrivi(kSgLucePianerottoloSx, "250", 1);
        scrivi(kSgLucePianerottoloDx, "250", 1);
        scrivi(kSgLuceSbalzoSx, "200", 1);
        scrivi(kSgLuceSbalzoDx, "200", 1);
        scrivi(kSgDislivelloPianerottoli, "245", 1);
        scrivi(kSgNumGradini, "14", 1);
        scrivi(kSgBaseTraveGinocchio, B, 1);
        scrivi(kSgAltezzaTraveGinocchio, H, 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva("Scala.v1.scg"));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
        ASSERT_EQ(w().Risultati.Calcolo.MetodoCalcolo, 1);
        prima = ui.messages().size();
        w().BarraArmature_ButtonClick(27);
        ASSERT_TRUE(w().Riesame.has_value());
        ASSERT_TRUE(w().UltimaRelazione.Esito.Salvata);
    }
    // The messages shown since the re-check began.
    int mostrati(const std::string& testo) const {
        int n = 0;
        for (std::size_t i = prima; i < ui.messages().size(); ++i) n += ui.messages()[i].text.find(testo) != std::string::npos;
        return n;
    }
    std::size_t prima = 0;
};

// The colleague's case: the resisting moment below the design moment in sections of the flight,
// the bar stress of the rare combination above 0,8 fyk. The report is saved all the same, the
// failing lines marked (each counted), and the verdict shown once after the save; the PDF that
// LibreOffice makes of it carries the failing relations.
TEST_F(VerificheScalaG, ABeamTooSmallIsMarkedInTheReportAndSaidAtItsEnd) {
    esegui("40", "30");
    const SezioniGinocchioScalaG& sz = w().Riesame->Sezioni;
    const double lim = Materiali.SigSLim2;
    ASSERT_EQ(lim, 3600);
    // What fails, read off the re-check the report prints: its own count of the failures.
    int mrd = 0, rara = 0;
    for (std::size_t q = 0; q < 8; ++q) {
        if (sz.Momento[q] == 0) continue;
        mrd += std::fabs(sz.Momento[q]) > std::fabs(sz.RisultatiSL[q][kSLMomentoUltimo]);
        rara += sz.RisultatiSL[q][kSLSigSRara] > lim;
    }
    EXPECT_GE(mrd, 1);
    EXPECT_GE(rara, 1);
    const RelazioneSLSG& e = w().UltimaRelazione;
    EXPECT_GE(e.Esito.Fallimenti, mrd + rara);
    EXPECT_EQ(mostrati(kNonSoddisfatte), 1);
    const std::string t = w().RTBox.Text();
    EXPECT_NE(t.find(" > " + rt::number_text(lim)), std::string::npos);

    const std::filesystem::path doc = lavori() / "Doc";
    const ConversionePdf pdf = converti_in_pdf(doc / "Scala.v1.rtf", doc);
    ASSERT_TRUE(pdf) << pdf.uscita;
    ASSERT_EQ(std::system(("pdftotext '" + pdf.pdf.string() + "' '" + (doc / "testo.txt").string() + "'").c_str()), 0);
    const std::string p = byte(doc / "testo.txt");
    EXPECT_NE(p.find("Tensione nel ferro per comb. rara"), std::string::npos);
    EXPECT_NE(p.find("> " + rt::number_text(lim)), std::string::npos) << p.substr(0, 2000);
}

// The shipped depth of 70: every check passes, no line marked, no verdict shown.
TEST_F(VerificheScalaG, TheBeamOfSeventyPassesUnmarked) {
    esegui("40", "70");
    EXPECT_EQ(w().UltimaRelazione.Esito.Fallimenti, 0);
    EXPECT_EQ(mostrati(kNonSoddisfatte), 0);
    EXPECT_EQ(w().RTBox.Text().find(" > 3600"), std::string::npos);
}

}  // namespace
}  // namespace dunor::testing
