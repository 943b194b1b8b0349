// The slab's bar editor as a user works it, headless: a three-span slab with both cantilevers run
// with automatic bars, then the palette's drag and drop, the snap box and its read-outs, drags,
// the fixed vertex of a double click, the keys, the popup of a spring bar and the scroll bar,
// all through the window's controls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_mouse.h"
#include "common/stato_metodo.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_editor_utente.h"
#include "tests/support/popup_sotto_puntatore.h"

namespace dunor {
namespace {

class EditorSolaioFinestra : public testing::EditorSolaioUtente {
protected:
    std::string pannello(int i) { return dunor().StatusBar1.Panels(i).Text(); }
    void EliminaTutti() {
        Armature.NumFerri = 0;
        Armature.TipoSelezione.clear();
        Armature.FerroSel = 0;
        w().armatura().RidisegnaFerri();
    }
};

TEST_F(EditorSolaioFinestra, PaletteDragDroppedAtTheFirstMoveOverTheEditor) {
    // A press at x 1300 twips picks the left column: row 2 is "pie_inf".
    premi_palette(1300, 600);
    EXPECT_EQ(w().Tag(), "pie_inf");
    EXPECT_EQ(w().Toolbar1.Tag(), "pie_inf");
    EXPECT_EQ(w().Toolbar1.Buttons(3).Value(), platform::tbrPressed);
    EXPECT_EQ(ui.drag_picture(), "TraveCon_Trascina");
    rilascia_palette();
    EXPECT_EQ(ui.drag_picture(), "");
    const int n = Armature.NumFerri;
    const double x = s().XA[2] + s().L[2] / 2;
    snap(false, "5");
    muovi(x, -300);
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(n + 1).str()), "pie_inf");
    EXPECT_EQ(Armature.Ferri.NumPosizione(n + 1), n + 1);
    EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(n + 1, 1), s().XA[2]);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, n + 1);
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(w().Toolbar1.Buttons(3).Value(), platform::tbrUnpressed);
    // The next move drops nothing; a press on the palette followed by its click drops nothing.
    muovi(x + 10, -300);
    premi_palette(300, 100);
    EXPECT_EQ(w().Tag(), "dir_inf");
    w().Toolbar1.click_button(1);
    EXPECT_EQ(w().Tag(), "");
    muovi(x, -300);
    EXPECT_EQ(Armature.NumFerri, n + 1);
    // A hairpin of the left cantilever dropped over span 1 adds nothing.
    premi_palette(300, 1700);
    rilascia_palette();
    muovi(s().XA[1] + 100, -300);
    EXPECT_EQ(Armature.NumFerri, n + 1);
}

TEST_F(EditorSolaioFinestra, SnapBoxAndReadOut) {
    ASSERT_EQ(w().chkSnap.Value(), platform::vbChecked);
    ASSERT_EQ(w().Txt_Snap.Text(), "5");
    w().PicArm6.mouse_move(0, 0, 12.3f, -7.5f);
    EXPECT_DOUBLE_EQ(e().XCursore, 10);
    EXPECT_DOUBLE_EQ(e().YCursore, 10);
    // The read-out shows the position the previous move kept, as picture coordinates.
    w().PicArm6.mouse_move(0, 0, 40, -40);
    EXPECT_EQ(pannello(7), "10,0; -10,0");
    // An emptied box reads "0" at the next move and snaps to whole centimetres.
    w().Txt_Snap.SetText("");
    w().PicArm6.mouse_move(0, 0, 12.3f, -7.6f);
    EXPECT_EQ(w().Txt_Snap.Text(), "0");
    EXPECT_DOUBLE_EQ(e().XCursore, 12);
    EXPECT_DOUBLE_EQ(e().YCursore, 8);
    w().Txt_Snap.SetText("2");
    w().PicArm6.mouse_move(0, 0, 13, 5);
    EXPECT_DOUBLE_EQ(e().XCursore, 14);
    EXPECT_DOUBLE_EQ(e().YCursore, -4);
    // The box's keys: digits, one decimal separator (a point becomes the user's comma), no letters.
    w().Txt_Snap.SetText("");
    w().Txt_Snap.type("2.5x.");
    EXPECT_EQ(w().Txt_Snap.Text(), "2,5");
    // The switch: off, the box locked and the raw pointer; on again.
    w().chkSnap.click();
    EXPECT_EQ(pannello(5), "SNAP OFF");
    EXPECT_EQ(Mouse.StatoSnap, "SNAP OFF");
    EXPECT_FALSE(w().Txt_Snap.Enabled());
    w().PicArm6.mouse_move(0, 0, 12.3f, -7.5f);
    EXPECT_DOUBLE_EQ(e().XCursore, 12.3f);
    EXPECT_DOUBLE_EQ(e().YCursore, 7.5f);
    w().chkSnap.click();
    EXPECT_EQ(pannello(5), "SNAP ON");
    EXPECT_TRUE(w().Txt_Snap.Enabled());
}

// Drags, the fixed vertex, keys, the popup and the deletion on bars the user drops.
TEST_F(EditorSolaioFinestra, DragsVertexModeKeysAndPopup) {
    snap(false, "5");
    EliminaTutti();
    const double xa2 = s().XA[2], l2 = s().L[2];
    // A bent bar over span 2, then a straight bar later in the table ending 5 from its vertex 3.
    premi_palette(300, 600);
    rilascia_palette();
    muovi(xa2 + l2 / 2, -300);
    const int p = Armature.NumFerri;
    premi_palette(300, 100);
    rilascia_palette();
    muovi(s().XA[1] + s().L[1] / 2, -400);
    const int d = Armature.NumFerri;
    ASSERT_EQ(d, p + 1);
    auto& f = Armature.Ferri;
    const std::vector<double> x = X(p);
    const double y3 = f.YVertice(p, 3), y5 = f.YVertice(p, 5);
    f.XVertice(d, 2) = x[2] - 5;
    f.YVertice(d, 1) = f.YVertice(d, 2) = y3 - 5;
    w().armatura().RidisegnaFerri();

    // A whole-bar drag of the bent bar on the snap step, its labels with it.
    snap(true, "5");
    const double xl = f.XEtichettaFi(p), xs = 5 * std::round((x[2] + x[3]) / 10);
    trascina(xs, y3, xs + 21.5, y3);
    EXPECT_EQ(X(p), (std::vector<double>{x[0] + 20, x[1] + 20, x[2] + 20, x[3] + 20, x[4] + 20, x[5] + 20}));
    EXPECT_EQ(f.XEtichettaFi(p), xl + 20);
    trascina(xs + 20, y3, xs, y3);
    ASSERT_EQ(X(p), x);
    snap(false, "5");

    // Pins the pivot taken from another bar: the bent bar selected, the double click at its
    // vertex 3, where the straight bar's end lies within the tolerance too, keeps the bent bar
    // (the picker once took the later straight bar and fixed its vertex 2, and the drag below
    // then moved the whole bent bar). Vertex 3 is the pivot; dragging vertex 5 moves 4 to 6.
    ASSERT_EQ(Armature.FerroSel, p);
    doppio_clic(x[2], y3);
    ASSERT_EQ(Armature.FerroSel, p);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(w().armatura().editor_mouse()->VerticeFisso, 3);
    const double xd2 = f.XVertice(d, 2);
    trascina(x[4], y5, x[4] + 30, y5);
    EXPECT_EQ(X(p), (std::vector<double>{x[0], x[1], x[2], x[3] + 30, x[4] + 30, x[5] + 30}));
    EXPECT_EQ(f.XVertice(d, 2), xd2);
    EXPECT_EQ(w().armatura().editor_mouse()->VerticeFisso, 0);  // the click after the drag
    // And back, the same way.
    doppio_clic(x[2], y3);
    ASSERT_EQ(Armature.FerroSel, p);
    trascina(x[4] + 30, y5, x[4], y5);
    ASSERT_EQ(X(p), x);
    // With nothing selected (a click on the empty picture) the same press takes the straight
    // bar, the later one there.
    premi(xa2 + l2 / 2, 300);
    rilascia(xa2 + l2 / 2, 300);
    w().PicArm6.Click();
    ASSERT_EQ(Armature.TipoSelezione, "");
    premi(x[2], y3);
    rilascia(x[2], y3);
    w().PicArm6.Click();
    EXPECT_EQ(Armature.FerroSel, d);
    // The straight bar moved away: the double click on vertex 3 of the bent bar fixes it.
    f.YVertice(d, 1) = f.YVertice(d, 2) = y3 - 60;
    doppio_clic(x[2], y3);
    ASSERT_EQ(Armature.FerroSel, p);
    EXPECT_EQ(w().armatura().editor_mouse()->VerticeFisso, 3);
    trascina(x[4], y5, x[4] + 30, y5);
    EXPECT_EQ(X(p), (std::vector<double>{x[0], x[1], x[2], x[3] + 30, x[4] + 30, x[5] + 30}));
    EXPECT_EQ(w().armatura().editor_mouse()->VerticeFisso, 0);  // the click after the drag
    // At vertex 1 the press takes the bar's position label, which stands for its bar: vertex 1 is
    // fixed, and vertex 2 stretches the rest of the bar.
    doppio_clic(x[0], f.YVertice(p, 1));
    ASSERT_EQ(Armature.FerroSel, p);
    EXPECT_EQ(Armature.TipoSelezione, "LabPos");
    EXPECT_EQ(w().armatura().editor_mouse()->VerticeFisso, 1);
    trascina(x[1], f.YVertice(p, 2), x[1] + 10, f.YVertice(p, 2));
    EXPECT_EQ(X(p), (std::vector<double>{x[0], x[1] + 10, x[2] + 10, x[3] + 40, x[4] + 40, x[5] + 40}));

    // Keys: Right moves the selection by the step, Delete removes it and the numbers follow.
    snap(true, "5");
    premi(x[5] + 40, f.YVertice(p, 6));
    rilascia(x[5] + 40, f.YVertice(p, 6));
    ASSERT_EQ(Armature.FerroSel, p);
    w().PicArm6.press_key(39);
    EXPECT_EQ(f.XVertice(p, 1), x[0] + 5);
    w().PicArm6.press_key(46);
    EXPECT_EQ(Armature.NumFerri, d - 1);
    for (int i = 1; i <= Armature.NumFerri; ++i) EXPECT_EQ(f.NumPosizione(i), i);
    EXPECT_EQ(Armature.TipoSelezione, "");
    // With nothing selected the keys do nothing.
    const std::vector<double> prima = X(1);
    w().PicArm6.press_key(37);
    w().PicArm6.press_key(46);
    EXPECT_EQ(Armature.NumFerri, d - 1);
    EXPECT_EQ(X(1), prima);

    // A right click on a spring bar: "Allinea allo sbalzo..." and no "Centra sull'appoggio...".
    premi_palette(300, 1700);
    rilascia_palette();
    muovi(s().XA[0] + s().L[0] / 2, -250);
    const int m = Armature.NumFerri;
    ASSERT_EQ(rt::trim(f.TipoFerro(m).str()), "mol_sin");
    const double xm = (f.XVertice(m, 1) + f.XVertice(m, 2)) / 2, ym = f.YVertice(m, 1);
    ui.dismiss_popup();
    premi(xm, ym, platform::vbRightButton);
    rilascia(xm, ym, platform::vbRightButton);
    ASSERT_EQ(Armature.FerroSel, m);
    ASSERT_FALSE(ui.popups().empty());
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    // Under the pointer in the slab's window, not where the main window last saw the mouse.
    EXPECT_TRUE(testing::PopupSottoIlPuntatore(ui, w().PicArm6, xm, -ym));
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Long_AllineaAssiPil").Caption(), "Allinea allo sbalzo...");
    EXPECT_FALSE(dunor().control<platform::Menu>("PU_Long_CentraAppog").Visible());
    EXPECT_FALSE(dunor().control<platform::Menu>("PU_Long_AllineaRampa").Visible());
}

TEST_F(EditorSolaioFinestra, ScrollBarMovesTheEditorsView) {
    const double altezza = w().PicArm6.scale_height();
    w().VScroll6.SetValue(40);
    EXPECT_DOUBLE_EQ(w().PicArm6.scale_top(), 0.4 * altezza);
}

}  // namespace
}  // namespace dunor
