// The bar labels of the shipped inverted beam, run as the user runs it: on the reinforcement
// editor no bar label lies on another text (it showed "1ø22   L=218" on its hook's dimension and
// "2ø22   L=696" on a stirrup block's text, and moved that one four rows up among the stirrups)
// or across a support line, on the construction drawing none lies on another text or across a
// support line, a click on a moved label takes it where it shows, a dragged bar's label follows
// it where it showed, and the DXF has every text where the screen has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include "common/drawing/display_list.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "platform/ui/constants.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor::testing {
namespace {

using namespace etichette_test;

TEST_F(FinestraTraveRov, BarLabelsOfTheShippedBeamLieClearOnTheEditorTheSheetAndTheDxf) {
    apri_modulo();
    // On the editor of a window 1600 px wide, no label on a text or across a support line.
    w().set_client_size_twips(1600 * 15, 900 * 15);
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_TRUE(w().PicArm6.Visible());
    ASSERT_GT(Armature.NumFerri, 2);
    {
        const auto editor = TestiVista(w().PicArm6);
        const auto appoggi = AppoggiVista(w().PicArm6);
        ASSERT_FALSE(appoggi.empty());
        EXPECT_GE(NumeroEtichette(editor), 2 * Armature.NumFerri);
        EXPECT_TRUE(Difetti(editor, appoggi).empty()) << Elenco(Difetti(editor, appoggi));
        if (const char* d = CartellaFoto()) w().PicArm6.save_png((std::filesystem::path(d) / "rovescia-etichette-editor.png").string());
    }

    // An editor 820 px wide, as the page had before it followed the window: the shipped bars'
    // labels crowd there, and the click on a moved label needs one that moved. A hook's label
    // wider than the room between its support's lines and its leg crosses a support line there
    // rather than leave its bar: the texts only.
    const int largo = w().PicArm6.width_pixels();
    w().set_client_size_twips((820 + 204) * 15, 768 * 15);
    ASSERT_LT(w().PicArm6.width_pixels(), largo);
    const auto editor = TestiVista(w().PicArm6);
    EXPECT_GE(NumeroEtichette(editor), 2 * Armature.NumFerri);
    EXPECT_TRUE(Difetti(editor, {}).empty()) << Elenco(Difetti(editor, {}));
    if (const char* d = CartellaFoto()) w().PicArm6.save_png((std::filesystem::path(d) / "rovescia-etichette-editor-stretto.png").string());

    // A click on a label that the placement moved takes that label, where the editor shows it.
    int mosso = 0;
    ScartoEtichetta s;
    for (int i = 1; i <= Armature.NumFerri && mosso == 0; ++i)
        if (s = SpostamentoEtichetta(w().PicArm6, {i, QualeEtichetta::Ferro}); s.dx != 0 || s.dy != 0) mosso = i;
    ASSERT_GT(mosso, 0) << "the shipped beam has a count label on its stirrups' texts";
    const auto& f = Armature.Ferri;
    const std::string testo = f.TestoFerro(mosso).str();
    const auto mostrato = std::find_if(editor.begin(), editor.end(), [&](const Scritta& e) {
        return std::abs(e.x - (f.XEtichettaFi(mosso) + s.dx)) < 1e-9 && std::abs(e.y + f.YEtichettaFi(mosso) + s.dy) < 1e-9;
    });
    ASSERT_NE(mostrato, editor.end()) << testo;
    const float xc = static_cast<float>((mostrato->r.x1 + mostrato->r.x2) / 2);
    const float yc = static_cast<float>(-(mostrato->r.y1 + mostrato->r.y2) / 2);
    w().PicArm6.mouse_move(0, 0, xc, yc);
    w().PicArm6.mouse_down(platform::vbLeftButton, 0, xc, yc);
    w().PicArm6.mouse_up(platform::vbLeftButton, 0, xc, yc);
    EXPECT_EQ(Armature.TipoSelezione, "LabFer");
    EXPECT_EQ(Armature.FerroSel, f.NumPosizione(mosso));

    // The bar dragged by its line: while it moves, its label follows it where the editor showed
    // it (the drawing of the drag put the label back at its laid place), and the press on the
    // line takes the bar whatever label lies there. Back to where it was before the release.
    const float xb = static_cast<float>((f.XVertice(mosso, 1) + f.XVertice(mosso, 2)) / 2);
    const float yb = static_cast<float>(-f.YVertice(mosso, 1));
    const double xe = f.XEtichettaFi(mosso), ye = f.YEtichettaFi(mosso);
    w().PicArm6.mouse_move(0, 0, xb, yb);
    w().PicArm6.mouse_down(platform::vbLeftButton, 0, xb, yb);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    w().PicArm6.mouse_move(platform::vbLeftButton, 0, xb + 40, yb + 30);
    const double dx = f.XEtichettaFi(mosso) - xe, dy = f.YEtichettaFi(mosso) - ye;
    EXPECT_NE(dx, 0);
    int trascinate = 0;
    for (const platform::DrawOp& op : w().PicArm6.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op); t && !t->state.persistent && t->text == testo) {
            ++trascinate;
            EXPECT_NEAR(t->x, xe + dx + s.dx, 1e-9);
            EXPECT_NEAR(-t->y, ye + dy + s.dy, 1e-9);
        }
    EXPECT_EQ(trascinate, 1);
    w().PicArm6.mouse_move(platform::vbLeftButton, 0, xb, yb);
    w().PicArm6.mouse_up(platform::vbLeftButton, 0, xb, yb);
    EXPECT_EQ(f.XEtichettaFi(mosso), xe);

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
    NessunTestoSuLinee(lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"), "rovescia-tavola.png");
}

}  // namespace
}  // namespace dunor::testing
