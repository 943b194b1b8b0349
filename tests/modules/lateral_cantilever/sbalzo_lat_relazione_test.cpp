// The calculation report as a user gets it: a project saved, the run, "Aggiorna Calcoli" by
// limit states and by allowable stresses on a solid and a lightened cantilever; the report saved
// under the project's name with the plan the re-check drew, and made current, the user's
// clipboard untouched, the report view opening the file; a failed re-check leaves no report
// current.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "platform/image.h"
#include "platform/ui/services.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoLat;

TEST_F(FinestraSbalzoLat, RelazioneDopoAggiornaCalcoli) {
    apri();
    ASSERT_TRUE(salva("Balcone.slt"));
    // The plan picture comes from the reinforcement page on every re-check, none left before.
    std::filesystem::remove(lavori() / "Img" / "Balcone_Pianta.bmp");
    for (int metodo : {1, 0}) {
        (metodo == 1 ? dunor().OpzSL : dunor().OpzTA).click();
        for (int alleggerito : {0, 1}) {
            scheda(1);
            if (w().dati().SbalzoAlleggerito != alleggerito) w().chkTipoSol.click();
            const std::string caso = std::to_string(metodo) + "/" + std::to_string(alleggerito);
            w().Esegui();
            ASSERT_TRUE(w().Risultati().Riuscito) << caso;
            ASSERT_TRUE(platform::Clipboard::SetText("testo dell'utente"));
            Percorsi.FileRelazione = "vecchia.rtf";
            const std::size_t prima = messaggi().size();
            ASSERT_TRUE(w().AggiornaCalcoli()) << caso;
            for (std::size_t k = prima; k < messaggi().size(); ++k) EXPECT_EQ(messaggi()[k], "Una o pi\xC3\xB9 verifiche non sono soddisfatte!") << caso;
            EXPECT_EQ(Percorsi.FileRelazione, "Balcone.rtf") << caso;
            EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "Balcone.rtf")) << caso;
            EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / "Balcone_Pianta.bmp")) << caso;
            EXPECT_NE(w().RTBox.TextRTF().find("\\pict"), std::string::npos) << caso;
            EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "testo dell'utente") << caso;
            const std::string testo = w().RTBox.Text();
            EXPECT_NE(testo.find(metodo ? "Stati Limite." : "Tensioni Ammissibili."), std::string::npos) << caso;
            EXPECT_NE(testo.find(alleggerito ? "Sbalzo laterale (per un travetto)" : "Passo armatura principale"),
                      std::string::npos)
                << caso;
            // The report view opens the saved file.
            w().RTBox.SetText("");
            dunor().BarraStrum.click_button(30);
            EXPECT_NE(w().RTBox.Text().find("2.  SOLLECITAZIONI E ARMATURE"), std::string::npos) << caso;
            dunor().BarraStrum.click_button(30);
        }
    }
    // A re-check refused (the input changed): no report stays current. The report of the run
    // stays, marked as left behind by the edit, and its printout is refused with the window's word.
    scrivi(kSlLuceSbalzo, "170");
    EXPECT_FALSE(w().AggiornaCalcoli());
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    EXPECT_EQ(w().AvvisoRelazioneNonAggiornata(),
              "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.");
}

}  // namespace
}  // namespace dunor
