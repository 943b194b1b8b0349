// The editor's mouse and keys, driven by synthetic events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/continuous_beam/reinforcement/editor_mouse.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

struct Mouse : ::testing::Test {
    TraveArmature t = prova::Trave({{150, 50}, {500, 50}, {400, 50}, {0, 50}});
    StatoArmature a;
    EditorTrave e;
    std::vector<std::string> comandi;
    // A plain picker: the bar with a segment within 6 cm of the pointer, else the block around it.
    EditorMouse m{a, e, t,
                  [this] {
                      for (int i = 1; i <= a.NumFerri; ++i)
                          for (int k = 2; k <= a.Ferri.NumVertici(i); ++k) {
                              const double x1 = a.Ferri.XVertice(i, k - 1), x2 = a.Ferri.XVertice(i, k);
                              const double y1 = a.Ferri.YVertice(i, k - 1), y2 = a.Ferri.YVertice(i, k);
                              const double lx = std::min(x1, x2) - 6, hx = std::max(x1, x2) + 6;
                              const double ly = std::min(y1, y2) - 6, hy = std::max(y1, y2) + 6;
                              if (e.XCursore >= lx && e.XCursore <= hx && e.YCursore >= ly && e.YCursore <= hy) {
                                  a.TipoSelezione = "Long";
                                  a.FerroSel = i;
                                  return;
                              }
                          }
                      for (int j = 1; j <= a.NumStaffe; ++j)
                          if (e.XCursore >= a.Staffe.XVerticeBlocco(j, 1) && e.XCursore <= a.Staffe.XVerticeBlocco(j, 2) &&
                              e.YCursore <= a.Staffe.YVerticeBlocco(j, 1) && e.YCursore >= a.Staffe.YVerticeBlocco(j, 3)) {
                              a.TipoSelezione = "Staf";
                              a.StaffaSel = j;
                          }
                  },
                  [this](const std::string& c) { comandi.push_back(c); }};
    int barra = 0;
    void SetUp() override {
        PreparaTabelle(a, e, t.n);
        ++a.NumFerri;
        e.CampataCorrente = 2;
        e.XCursore = t.XA[2] + 200;
        e.YCursore = -300;
        LeggiFerro(a, e, t, "dir_inf");
        barra = a.NumFerri;
        a.TipoSelezione.clear();
    }
    // A drag from (x0, y0) to (x1, y1) in drawing units (Y upwards).
    void Trascina(double x0, double y0, double x1, double y1) {
        m.mouse_move(x0, -y0, false);
        m.mouse_down(true);
        m.mouse_move((x0 + x1) / 2, -(y0 + y1) / 2, true);
        m.mouse_move(x1, -y1, true);
        m.mouse_up(true);
    }
};

TEST_F(Mouse, TrascinaBarraConSnapEOrtho) {
    const double x1 = a.Ferri.XVertice(barra, 1), x2 = a.Ferri.XVertice(barra, 2);
    const double xl = a.Ferri.XEtichettaFi(barra);
    m.impostazioni.snap = true;
    m.impostazioni.passo = 5;
    Trascina(x1 + 100, -300, x1 + 151.2, -300 + 0.4);
    EXPECT_EQ(m.stato(), FaseMouse::Fermo);
    EXPECT_EQ(a.TipoSelezione, "Long");
    // The pointer snapped to 5: a move of 50 along x and none along y.
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), x1 + 50);
    EXPECT_EQ(a.Ferri.XVertice(barra, 2), x2 + 50);
    EXPECT_EQ(a.Ferri.YVertice(barra, 1), -300);
    EXPECT_EQ(a.Ferri.XEtichettaFi(barra), xl + 50);
    EXPECT_EQ(m.ridisegni, 1);
    // Ortho: the dominant axis only; |dx| = |dy| moves along y.
    m.impostazioni.snap = false;
    m.impostazioni.ortho = true;
    Trascina(x1 + 150, -300, x1 + 180, -310);
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), x1 + 80);
    EXPECT_EQ(a.Ferri.YVertice(barra, 1), -300);
    Trascina(x1 + 150, -300, x1 + 160, -310);
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), x1 + 80);
    EXPECT_EQ(a.Ferri.YVertice(barra, 1), -310);
    // The label's length follows the bar: the same length wherever it goes.
    EXPECT_EQ(a.Ferri.LunghezzaFerro(barra), 400);
}

TEST_F(Mouse, ModoVerticeDopoDoppioClic) {
    const double x1 = a.Ferri.XVertice(barra, 1), x2 = a.Ferri.XVertice(barra, 2);
    // A double click on vertex 1: marks it, opens no dialog.
    m.mouse_move(x1 + 2, 300, false);
    m.mouse_down(true);
    m.mouse_up(true);
    m.click();
    m.double_click_at();
    m.mouse_up(true);
    EXPECT_EQ(m.VerticeFisso, 1);
    EXPECT_TRUE(comandi.empty());
    // Then a press on vertex 2 and a drag move the part beyond the fixed vertex.
    Trascina(x2, -300, x2 + 60, -300);
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), x1);
    EXPECT_EQ(a.Ferri.XVertice(barra, 2), x2 + 60);
    EXPECT_EQ(a.Ferri.LunghezzaFerro(barra), 460);
    m.click();
    EXPECT_EQ(m.VerticeFisso, 0);
    // A double click away from any vertex on the selected bar opens its dialog.
    m.mouse_move(x1 + 200, 300, false);
    m.mouse_down(true);
    m.mouse_up(true);
    m.click();
    m.double_click_at();
    m.mouse_up(true);
    ASSERT_EQ(comandi.size(), 1u);
    EXPECT_EQ(comandi[0], "Long_Modifica");
}

// The fixed vertex is one of the selected bar's: another bar ending 5 cm from vertex 1 lends it
// none of its own vertex numbers.
TEST_F(Mouse, VerticeFissoDelFerroSelezionato) {
    const double x1 = a.Ferri.XVertice(barra, 1), x2 = a.Ferri.XVertice(barra, 2);
    ++a.NumFerri;
    e.CampataCorrente = 1;
    e.XCursore = t.XA[1] + 200;
    e.YCursore = -305;
    LeggiFerro(a, e, t, "dir_inf");
    const int altra = a.NumFerri;
    a.Ferri.XVertice(altra, 2) = x1 - 5;
    // The bar selected first, at its middle (the drop selected the other one, which a press on
    // its own end vertex keeps).
    m.mouse_move((x1 + x2) / 2, 300, false);
    m.mouse_down(true);
    m.mouse_up(true);
    m.click();
    ASSERT_EQ(a.FerroSel, barra);
    m.mouse_move(x1, 300, false);
    m.mouse_down(true);
    m.mouse_up(true);
    m.click();
    m.double_click_at();
    m.mouse_up(true);
    ASSERT_EQ(a.FerroSel, barra);
    EXPECT_EQ(m.VerticeFisso, 1);
    Trascina(x2, -300, x2 + 60, -300);
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), x1);
    EXPECT_EQ(a.Ferri.XVertice(barra, 2), x2 + 60);
    EXPECT_EQ(a.Ferri.XVertice(altra, 2), x1 - 5);
}

TEST_F(Mouse, TastiFrecceECanc) {
    const double x1 = a.Ferri.XVertice(barra, 1);
    // Nothing selected: a key still redraws and moves nothing.
    EXPECT_FALSE(m.press_key(kTastoDestra));
    EXPECT_EQ(m.ridisegni, 1);
    a.TipoSelezione = "Long";
    a.FerroSel = barra;
    m.impostazioni.snap = true;
    m.impostazioni.passo = 2.5;
    EXPECT_TRUE(m.press_key(kTastoDestra));
    EXPECT_TRUE(m.press_key(kTastoSu));
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), x1 + 2.5);
    EXPECT_EQ(a.Ferri.YVertice(barra, 2), -300 + 2.5);
    // The edge test looks at the place before the step: 1 cm right of the edge moves once.
    const double bordo = a.Ferri.XVertice(barra, 1) - 1;
    EXPECT_TRUE(m.press_key(kTastoSinistra, bordo));
    EXPECT_FALSE(m.press_key(kTastoSinistra, bordo));
    EXPECT_EQ(a.Ferri.XVertice(barra, 1), bordo - 1.5);
    EXPECT_TRUE(m.press_key(kTastoCanc));
    EXPECT_EQ(a.NumFerri, 0);
    EXPECT_EQ(a.TipoSelezione, "");
}

TEST_F(Mouse, BloccoInteroOEstremi) {
    ++a.NumStaffe;
    e.CampataCorrente = 1;
    LeggiFerro(a, e, t, "centro", 100, 200);
    const double x1 = a.Staffe.XVerticeBlocco(1, 1), y1 = a.Staffe.YVerticeBlocco(1, 1);
    Trascina(x1 + 50, y1 - 10, x1 + 70, y1 - 10);
    EXPECT_EQ(a.TipoSelezione, "Staf");
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 1), x1 + 20);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 4), x1 + 120);
    // Vertex mode on corner 1: the opposite end stretches along x only.
    m.mouse_move(x1 + 20, -y1, false);
    m.mouse_down(true);
    m.mouse_up(true);
    m.click();
    m.double_click_at();
    m.mouse_up(true);
    ASSERT_EQ(m.VerticeFisso, 1);
    Trascina(x1 + 120, y1, x1 + 220, y1 + 30);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 1), x1 + 20);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 2), x1 + 220);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 4), x1 + 220);
    EXPECT_EQ(a.Staffe.YVerticeBlocco(1, 2), y1);
    EXPECT_EQ(a.Staffe.Lbloc(1), 200);
    EXPECT_EQ(a.Staffe.TestoBlocco(1).str().substr(0, 3), "10 ");  // a middle block inside the beam
}

}  // namespace
}  // namespace dunor
