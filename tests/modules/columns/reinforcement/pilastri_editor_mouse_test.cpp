// The shared mouse editor over the columns' elevation: a block stretched from a fixed vertex
// moves its other end vertically only; ORTHO keeps a drag's dominant component, from the start
// copies (no drift); Delete keeps its message; a snap step below the hundredth still rounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/editor_mouse.h"
#include "common/drawing/snap.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "tests/modules/columns/reinforcement/pilastri_prova_ferri.h"

namespace dunor {
namespace {

class EditorMousePilastri : public testing::PilastrataDisposta {
protected:
    EditorPilastri e;
    std::string tipo;
    int riga = 0;
    void scegli() {
        Armature.TipoSelezione = tipo;
        Armature.FerroSel = tipo == "Staf" ? 0 : riga;
        Armature.StaffaSel = tipo == "Staf" ? riga : 0;
    }
};

// Fixing vertex 1 of a block, a drag of vertex 2 moves vertices 2 and 4 up by the pointer's own
// rise (ORTHO on, a larger sideways travel ignored), the start stays, the length follows.
TEST_F(EditorMousePilastri, BloccoStiratoInVerticale) {
    pilastrata(4, 30, 30);
    tipo = "Staf";
    riga = 2;
    auto& s = Armature.Staffe;
    EditorMouse m(Armature, e, t, [&] { scegli(); });
    m.impostazioni = {false, 1, true, 6};
    const double x1 = s.XVerticeBlocco(2, 1), y1 = s.YVerticeBlocco(2, 1);
    const double x2 = s.XVerticeBlocco(2, 2), y2 = s.YVerticeBlocco(2, 2), y4 = s.YVerticeBlocco(2, 4);
    m.mouse_move(x1, -y1, false);
    m.mouse_down(true), m.mouse_up(true), m.click();
    m.double_click_at();
    m.mouse_up(true);
    ASSERT_EQ(m.VerticeFisso, 1);
    m.mouse_move(x2, -y2, false);
    m.mouse_down(true);
    m.mouse_move(x2 + 30, -(y2 + 12), true);
    m.mouse_up(true);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(2, 2), y2 + 12);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(2, 4), y4 + 12);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(2, 2), x2);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(2, 1), x1);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(2, 1), y1);
    EXPECT_NEAR(s.Lbloc(2), y2 + 12 - y1, 1e-9);
    // A double click on empty space clears the fixed vertex and changes nothing.
    tipo = "";
    const double y2b = s.YVerticeBlocco(2, 2);
    m.mouse_move(-5000, 5000, false);
    m.mouse_down(true), m.mouse_up(true), m.click();
    m.double_click_at();
    m.mouse_up(true);
    EXPECT_EQ(m.VerticeFisso, 0);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(2, 2), y2b);
}

// ORTHO: 30 right and 10 up moves the group 30 right only; turning mostly upward brings it and
// both labels back to their start x. A hundred moves and the return leave it where it began.
TEST_F(EditorMousePilastri, OrthoDallaCopiaIniziale) {
    pilastrata(4, 30, 30);
    tipo = "Long";
    riga = 2;
    auto& f = Armature.Ferri;
    EditorMouse m(Armature, e, t, [&] { scegli(); });
    m.impostazioni = {false, 1, true, 6};
    const double x = f.XVertice(2, 1), y = f.YVertice(2, 1), xe = f.XEtichettaFi(2), xp = f.XEtichettaPos(2);
    m.mouse_move(x, -y, false);
    m.mouse_down(true);
    m.mouse_move(x + 30, -(y + 10), true);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 1), x + 30);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), y);
    m.mouse_move(x + 30, -(y + 50), true);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 1), x);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), y + 50);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(2), xe);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(2), xp);
    for (int k = 1; k <= 100; ++k) m.mouse_move(x + 0.37 * k, -(y + 0.11 * k), true);
    m.mouse_move(x, -y, true);
    m.mouse_up(true);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 1), x);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), y);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(2), xe);
}

// Delete on a storey's central block: gone, and the status bar's message kept for the window;
// on a storey's only group: refused.
TEST_F(EditorMousePilastri, CancDalTasto) {
    pilastrata(4, 30, 30);
    EditorMouse m(Armature, e, t, [&] { scegli(); });
    const int j = BloccoCentralePiano(Armature, t, 3);
    ASSERT_GT(j, 0);
    Armature.TipoSelezione = "Staf";
    Armature.StaffaSel = j;
    const int n = Armature.NumStaffe;
    EXPECT_TRUE(m.press_key(kTastoCanc));
    EXPECT_EQ(Armature.NumStaffe, n - 1);
    EXPECT_EQ(e.Messaggio, "Livello 3 senza staffe nella zona centrale.");
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    EXPECT_FALSE(m.press_key(kTastoCanc));
    EXPECT_EQ(Armature.NumFerri, 4);
}

// Snap by 5 as the worked values; a step below the hundredth rounds by the hundredth, never by 0.
TEST_F(EditorMousePilastri, PassoSnap) {
    struct Caso {
        double v, passo, atteso;
    };
    for (const Caso& c : {Caso{7.5, 5, 10}, Caso{-7.5, 5, -5}, Caso{-7.6, 5, -10}, Caso{7.504, 0.001, 7.5},
                          Caso{7.506, 0.004, 7.51}}) {
        const double r = SnapValore(c.v, c.passo);
        EXPECT_TRUE(std::isfinite(r)) << c.v << " " << c.passo;
        EXPECT_NEAR(r, c.atteso, 1e-9) << c.v << " " << c.passo;
    }
    for (const char* testo : {"0", "abc", "-3"}) {
        std::string s = testo;
        EXPECT_DOUBLE_EQ(PassoSnapDaTesto(s, true), 1) << testo;
    }
}

}  // namespace
}  // namespace dunor
