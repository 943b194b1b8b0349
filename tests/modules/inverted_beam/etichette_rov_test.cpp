// The bar labels of the shipped inverted beam, run as the user runs it: on the reinforcement
// editor, on the construction drawing and in its DXF no bar label lies on another text or across
// a support line (the editor showed "1ø22   L=218" on the hook's dimension and across the first
// support's lines), and the DXF has every text where the screen has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/drawing/display_list.h"
#include "common/stato_percorsi.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor::testing {
namespace {

using namespace etichette_test;

TEST_F(FinestraTraveRov, BarLabelsOfTheShippedBeamLieClearOnTheEditorTheSheetAndTheDxf) {
    apri_modulo();
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_TRUE(w().PicArm6.Visible());

    const auto editor = TestiVista(w().PicArm6);
    EXPECT_GE(NumeroEtichette(editor), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(editor, AppoggiVista(w().PicArm6)).empty())
        << Elenco(Difetti(editor, AppoggiVista(w().PicArm6)));
    if (const char* d = CartellaFoto()) w().PicArm6.save_png((std::filesystem::path(d) / "rovescia-etichette-editor.png").string());

    w().BarraArmature.click_button(27);
    ASSERT_TRUE(w().TavolaPronta()) << (messaggi().empty() ? "" : messaggi().back());
    w().Invia("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    const auto lista = LeggiDisplayList();
    const auto foglio = TestiLista(lista);
    EXPECT_GE(NumeroEtichette(foglio), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(foglio, AppoggiLista(lista)).empty()) << Elenco(Difetti(foglio, AppoggiLista(lista)));
    FotoFoglio(foglio, "rovescia-etichette-tavola.png");

    w().Invia("DXF");
    TestiDxfComeLista(lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"), foglio);
}

}  // namespace
}  // namespace dunor::testing
