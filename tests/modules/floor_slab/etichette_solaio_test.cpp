// The bar labels of the shipped slab, run as the user runs it with the bars laid out: on the
// reinforcement editor no bar label lies on another text; on the construction drawing (section
// A-A showed bar labels on the bars' dimensions and one across a support line) and in its DXF
// none lies on another text or across a support line, and the DXF has every text where the
// screen has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "common/drawing/display_list.h"
#include "common/stato_percorsi.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/constants.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

using namespace etichette_test;

using EtichetteSolaio = SessioneModulo<Solaio, 1>;

TEST_F(EtichetteSolaio, BarLabelsOfTheShippedSlabLieClearOnTheEditorTheSheetAndTheDxf) {
    apri_modulo();
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    dunor().BarraStrum.click_button(27);
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_GT(Armature.NumFerri, 2);

    const auto editor = TestiVista(w().PicArm6);
    EXPECT_GE(NumeroEtichette(editor), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(editor, AppoggiVista(w().PicArm6)).empty()) << Elenco(Difetti(editor, AppoggiVista(w().PicArm6)));
    ASSERT_FALSE(AppoggiVista(w().PicArm6).empty());
    if (const char* d = CartellaFoto()) w().PicArm6.save_png((std::filesystem::path(d) / "solaio-etichette-editor.png").string());

    w().AggiornaCalcoli();
    ASSERT_TRUE(w().DisegnoPronto);
    invia("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    const auto lista = LeggiDisplayList();
    const auto foglio = TestiLista(lista);
    EXPECT_GE(NumeroEtichette(foglio), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(foglio, AppoggiLista(lista)).empty()) << Elenco(Difetti(foglio, AppoggiLista(lista)));
    FotoFoglio(foglio, "solaio-etichette-tavola.png");

    invia("DXF");
    const auto dxf = lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf");
    TestiDxfComeLista(dxf, foglio);
    NessunTestoSuLinee(dxf, "solaio-tavola.png");
}

}  // namespace
}  // namespace dunor::testing
