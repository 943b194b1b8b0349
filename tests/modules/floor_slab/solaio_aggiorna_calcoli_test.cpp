// Button 27 of the reinforcement toolbar as a user meets it: a three-span slab with both
// cantilevers run by each method, a bar moved, the re-check, the drawing and the report.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"

namespace dunor::testing {
namespace {

class AggiornaCalcoliSolaioTest : public SolaioTreCampate {};

TEST_F(AggiornaCalcoliSolaioTest, AMovedBarIsCheckedDrawnAndReported) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    // The run lays the bars out.
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    for (bool sl : {false, true}) {
        const std::string caso = sl ? "S.L." : "T.A.";
        (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr) << caso;
        // The run leaves the report and the drawing off.
        EXPECT_FALSE(dunor().BarraStrum.Buttons(30).Enabled()) << caso;
        // A bottom bar of span 2 shortened by the user.
        int mossa = 0;
        for (int b = 1; b <= Armature.NumFerri && !mossa; ++b)
            if (rt::trim(Armature.Ferri.TipoFerro(b).str()) == "dir_inf") mossa = b;
        ASSERT_GT(mossa, 0) << caso;
        Armature.Ferri.XVertice(mossa, 2) -= 50;
        ASSERT_TRUE(platform::Clipboard::SetText("testo dell'utente"));
        const std::size_t prima = messaggi().size();
        Percorsi.FileRelazione = "vecchia.rtf";
        w().AggiornaCalcoli();
        // Failed checks may be reported; the diagrams' pictures are named when their views have not
        // saved them. Nothing else is said.
        for (const auto& m : messaggi_da(prima))
            EXPECT_TRUE(m == "Una o più verifiche non sono soddisfatte!" || m.starts_with("Immagini non trovate")) << caso << m;
        EXPECT_TRUE(w().DisegnoPronto) << caso;
        EXPECT_EQ(Percorsi.FileRelazione, "solaio3.rtf") << caso;
        EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "solaio3.rtf")) << caso;
        EXPECT_TRUE(dunor().BarraStrum.Buttons(30).Enabled()) << caso;
        EXPECT_TRUE(dunor().BarraStrum.Buttons(31).Enabled()) << caso;
        // The user's clipboard is as it was.
        EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "testo dell'utente") << caso;
        // The report opens from button 30.
        w().RTBox.SetText("");
        dunor().BarraStrum.click_button(30);
        EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos) << caso;
        EXPECT_NE(w().RTBox.Text().find(sl ? "Stati Limite" : "Tensioni Ammissibili."), std::string::npos) << caso;
        dunor().BarraStrum.click_button(30);
        torna_ai_dati();
    }
}

}  // namespace
}  // namespace dunor::testing
