// The bar labels of the shipped continuous beam, run as the user runs it: on the reinforcement
// editor (which showed count labels on the stirrup blocks' texts and position labels on the
// hooks' dimensions) no bar label lies on another text; on the construction drawing and in its
// DXF none lies on another text or across a support line, and the DXF has every text where the
// screen has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "common/drawing/display_list.h"
#include "common/stato_percorsi.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/ui/constants.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

using namespace etichette_test;

using EtichetteTrave = SessioneModulo<TraveCon, 2>;

TEST_F(EtichetteTrave, BarLabelsOfTheShippedBeamLieClearOnTheEditorTheSheetAndTheDxf) {
    apri_modulo();
    // The run lays the bars out only when asked (without, this test had no label to look at).
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_TRUE(w().Armatura().ArmaturaPronta());
    ASSERT_GT(Armature.NumFerri, 2);

    const auto editor = TestiVista(w().PicArm6);
    EXPECT_GE(NumeroEtichette(editor), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(editor, AppoggiVista(w().PicArm6)).empty()) << Elenco(Difetti(editor, AppoggiVista(w().PicArm6)));
    ASSERT_FALSE(AppoggiVista(w().PicArm6).empty());
    if (const char* d = CartellaFoto()) w().PicArm6.save_png((std::filesystem::path(d) / "trave-etichette-editor.png").string());

    w().BarraArmature.click_button(27);
    ASSERT_TRUE(w().Viste().TavolaPronta());
    invia("Nascondi Controlli");
    invia("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    const auto lista = LeggiDisplayList();
    const auto foglio = TestiLista(lista);
    EXPECT_GE(NumeroEtichette(foglio), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(foglio, AppoggiLista(lista)).empty()) << Elenco(Difetti(foglio, AppoggiLista(lista)));
    FotoFoglio(foglio, "trave-etichette-tavola.png");

    invia("DXF");
    TestiDxfComeLista(lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"), foglio);
    NessunTestoSuLinee(lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"), "trave-tavola.png");
}

}  // namespace
}  // namespace dunor::testing
