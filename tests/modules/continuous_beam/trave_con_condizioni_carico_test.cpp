// The load patterns as a user meets them, headless, in the program started from the shipped
// program folder: a new beam is analysed for its load patterns, and a report of a run without
// them does not say that the variable loads were arranged for the largest effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDisposti =
    " appoggi con carichi accidentali disposti, nelle diverse condizioni di carico, in modo da generare le "
    "sollecitazioni massime in campata e sugli appoggi.";

struct LettoreRelazione : platform::Form {
    LettoreRelazione() : platform::Form("Lettore") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

class CondizioniCarico : public TraveDigitataProva {
protected:
    CondizioniCarico() { cartella_fornita = true; }
    void SetUp() override {
        TraveDigitataProva::SetUp();
        ui.answer_file_dialog((lavori() / "schema.trc").string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    }
    // "Esegui", then "Aggiorna Calcoli"; the text of the saved report.
    std::string relazione() {
        dunor().BarraStrum.click_button(27);
        EXPECT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
        trave().BarraArmature.click_button(27);
        EXPECT_TRUE(trave().Viste().risultati_verifica().Riuscito);
        const fs::path file = lavori() / "Doc" / Percorsi.FileRelazione;
        EXPECT_TRUE(fs::exists(file)) << file;
        LettoreRelazione l;
        std::string errore;
        EXPECT_TRUE(l.RTBox.LoadFile(file.string(), &errore)) << errore;
        return l.RTBox.Text();
    }
};

TEST_F(CondizioniCarico, ANewBeamIsAnalysedForItsLoadPatterns) {
    EXPECT_EQ(dunor().Check_CdC.Value(), platform::vbChecked);
    EXPECT_TRUE(Metodo.AnalisiTutteCdC);
    const std::string testo = relazione();
    const RisultatiTrave& r = trave().risultati();
    ASSERT_EQ(r.n, 2);
    EXPECT_TRUE(r.Parametri.AnalisiTutteCdC);
    // Condition 2 loads span 1 alone, condition 3 span 2 alone.
    EXPECT_TRUE(r.CampataCaricata[2][1] && !r.CampataCaricata[2][2]);
    EXPECT_TRUE(!r.CampataCaricata[3][1] && r.CampataCaricata[3][2]);
    EXPECT_NE(testo.find("trave continua su 3" + std::string(kDisposti)), std::string::npos) << testo;
}

// Both report writers, limit states and allowable stresses, the method chosen before the run.
class SenzaCondizioni : public CondizioniCarico, public ::testing::WithParamInterface<bool> {};

TEST_P(SenzaCondizioni, WithoutThePatternsTheReportDoesNotClaimThem) {
    const bool sl = GetParam();
    if (sl) dunor().OpzSL.click();
    else dunor().OpzTA.click();
    dunor().Check_CdC.click();
    ASSERT_FALSE(Metodo.AnalisiTutteCdC);
    const std::string testo = relazione();
    EXPECT_FALSE(trave().risultati().Parametri.AnalisiTutteCdC);
    EXPECT_EQ(trave().risultati().Parametri.MetodoCalcolo, sl ? 1 : 0);
    EXPECT_NE(testo.find("Lo schema di calcolo adottato è quello di trave continua su 3 appoggi."), std::string::npos)
        << testo;
    EXPECT_EQ(testo.find("disposti"), std::string::npos) << testo;
}

INSTANTIATE_TEST_SUITE_P(Metodi, SenzaCondizioni, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SL" : "TA"); });

}  // namespace
}  // namespace dunor::testing
