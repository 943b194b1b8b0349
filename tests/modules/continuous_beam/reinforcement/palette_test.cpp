// Palette buttons and the drop of a palette kind on the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/continuous_beam/reinforcement/editor_mouse.h"
#include "modules/continuous_beam/reinforcement/palette.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/numbers.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

TEST(Palette, PulsantiDallaPosizione) {
    EXPECT_EQ(PulsantePalette(1, 1300, 100), "dir_inf");  // left column
    EXPECT_EQ(PulsantePalette(1, 1471, 100), "dir_sup");
    EXPECT_EQ(PulsantePalette(1, 1300, 2115), "mol_sin");
    EXPECT_EQ(PulsantePalette(1, 2000, 2115), "mol_des");
    EXPECT_EQ(PulsantePalette(1, 1300, 2116), "");  // the gap below the last row
    EXPECT_EQ(PulsantePalette(1, 2941, 100), "");
    EXPECT_EQ(PulsantePalette(1, 100, 525.5), "");  // between two rows
    EXPECT_EQ(PulsantePalette(2, 100, 600), "");
    EXPECT_EQ(PulsantePalette(2, 100, 500), "dir_par");
    EXPECT_EQ(PulsantePalette(3, 2955, 1100), "centro_des");
    EXPECT_EQ(PulsantePalette(3, 100, 2000), "uniforme");
}

struct Rilascio : ::testing::Test {
    TraveArmature t = prova::Trave({{150, 50}, {500, 50}, {400, 50}, {0, 50}});
    StatoArmature a;
    EditorTrave e;
    std::vector<std::string> comandi, messaggi;
    EditorMouse m{a, e, t, [] {}, [this](const std::string& c) { comandi.push_back(c); }};
    void SetUp() override {
        PreparaTabelle(a, e, t.n);
        m.messaggio = [this](const std::string& s) { messaggi.push_back(s); };
    }
    void Sposta(const char* tipo, double x) {
        m.Tag = tipo;
        m.mouse_move(x, 250, true);
    }
};

TEST_F(Rilascio, FerroNellaCampataApreIlDialogo) {
    Sposta("dir_inf", t.XA[2] + 120);
    ASSERT_EQ(a.NumFerri, 1);
    EXPECT_EQ(a.Ferri.TipoFerro(1).str().substr(0, 7), "dir_inf");
    EXPECT_EQ(a.Ferri.YVertice(1, 1), -250);
    EXPECT_EQ(a.Ferri.XVertice(1, 1), t.XA[2]);
    EXPECT_EQ(a.FerroSel, 1);
    ASSERT_EQ(comandi.size(), 1u);
    EXPECT_EQ(comandi[0], "Long_Modifica");
    EXPECT_EQ(m.Tag, "");
    // The next move inserts nothing.
    m.mouse_move(t.XA[2] + 130, 250, false);
    EXPECT_EQ(a.NumFerri, 1);
}

TEST_F(Rilascio, FuoriPostoNonInserisce) {
    Sposta("mol_sin", t.XA[1] + 50);  // right of support 1
    Sposta("mol_des", t.XA[0] + 50);  // in the left cantilever
    Sposta("dir_sup", t.XA[0] - 10);  // the editor's left margin
    EXPECT_EQ(a.NumFerri, 0);
    EXPECT_TRUE(comandi.empty());
    EXPECT_EQ(m.Tag, "");
    Sposta("mol_sin", t.XA[0] + 50);
    EXPECT_EQ(a.NumFerri, 1);
}

TEST_F(Rilascio, TabellaPiena) {
    a.NumFerri = a.Ferri.Capacita();
    Sposta("dir_inf", t.XA[2] + 120);
    EXPECT_EQ(a.NumFerri, a.Ferri.Capacita());
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], "Non è possibile inserire ulteriori ferri longitudinali");
    EXPECT_TRUE(comandi.empty());
    a.NumStaffe = a.Staffe.Capacita() - 1;
    Sposta("sin_des", t.XA[2] + 120);
    EXPECT_EQ(a.NumStaffe, a.Staffe.Capacita() - 1);
    ASSERT_EQ(messaggi.size(), 2u);
    EXPECT_EQ(messaggi[1], "Non è possibile inserire ulteriori blocchi di staffe");
}

TEST_F(Rilascio, StaffeDellaCampata) {
    Sposta("uniforme", t.XA[1] + 100);
    ASSERT_EQ(a.NumStaffe, 1);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 1), t.XA[1] + 15);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 2), t.XA[2] - 15);
    EXPECT_EQ(rt::val(a.Staffe.TestoBlocco(1).str()), 24);
    ASSERT_EQ(comandi.size(), 1u);
    EXPECT_EQ(comandi[0], "uniforme");
}

}  // namespace
}  // namespace dunor
