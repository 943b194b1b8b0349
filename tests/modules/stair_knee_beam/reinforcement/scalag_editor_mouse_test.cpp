// The stair's side of the mouse editor: where each palette kind may be dropped, a drop building its
// record and asking for its dialog (a full table saying so), the flight block's side sliding along
// the flight with its length and labels following, and the deletion moving the bars' zones and
// codes up with their rows. The picker is the one thing stood in for: it selects what the test
// names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/bars/palette.h"
#include "modules/stair_knee_beam/reinforcement/scalag_editor_mouse.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

TEST(RilascioSG, EachKindWhereItBelongs) {
    const TelaioArmaturaSG t = prova::telaio(170, 60, 40);
    // Abscissae from the left cantilever's tip (60 long), the left support axis (the span 540),
    // the right support axis (the cantilever 40).
    const double O0 = t.OrigineArm[0], O1 = t.OrigineArm[1], O2 = t.OrigineArm[2];
    struct Caso {
        const char* tipo;
        int tratto;
        double x;
        bool ammesso;
    } casi[] = {
        {"app_sup", 0, O0, false},        {"app_sup", 0, O0 + 1, true},     {"app_sup", 1, O1 + 270, false},
        {"app_inf", 1, O1 + 70, true},    {"app_inf", 2, O2 + 39, true},    {"app_inf", 2, O2 + 40, false},
        {"mol_sin", 0, O0 + 20, true},    {"mol_sin", 1, O1 + 70, false},   {"mol_des", 2, O2 + 20, true},
        {"mol_des", 1, O2 - 20, false},   {"pie_pos", 0, O0 + 20, false},   {"sup_neg", 2, O2 + 20, false},
        {"inf_pos", 1, O1 + 270, true},   {"pie_neg", 1, O1 + 70, true},    {"dir_par", 0, O0 + 20, true},
        {"dir_par", 1, O1 + 270, true},   {"uniforme", 1, O1 + 270, false}, {"uniforme", 0, O0 + 20, true},
        {"uniforme", 2, O2 + 20, true},   {"sin_des", 0, O0 + 20, false},   {"sin_des", 2, O2 + 20, false},
        {"sin_des", 1, O1 + 270, true},   {"dir_inf", 1, O1 + 270, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(RilascioAmmessoSG(t, c.tratto, c.tipo, c.x), c.ammesso) << c.tipo << " at " << c.x;
}

// The palettes' cells in twips: the ten kinds of Toolbar1 in two columns of 1470 and five rows of
// 765, the side bar, and the two stirrup arrangements of Toolbar3 (rows of 526 and 540).
TEST(PaletteSG, CellsGiveTheirKinds) {
    struct Caso {
        int palette;
        double x, y;
        const char* tipo;
    } casi[] = {
        {4, 0, 0, "app_sup"},      {4, 1470, 764, "app_sup"},  {4, 1471, 764, "app_inf"},   {4, 100, 765, "pie_pos"},
        {4, 2000, 1529, "pie_neg"}, {4, 100, 1530, "sup_pos"}, {4, 2000, 2294, "inf_pos"},  {4, 100, 2295, "sup_neg"},
        {4, 2940, 3059, "inf_neg"}, {4, 100, 3060, "mol_sin"}, {4, 2000, 3810, "mol_des"},  {4, 100, 3811, ""},
        {4, 2941, 100, ""},         {2, 1470, 525, "dir_par"}, {2, 1471, 100, ""},          {5, 0, 0, "sin_des"},
        {5, 2955, 525, "sin_des"},  {5, 10, 526, "uniforme"},  {5, 2955, 1065, "uniforme"}, {5, 10, 1066, ""},
        {5, 2956, 100, ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(PulsantePalette(c.palette, c.x, c.y), c.tipo) << c.palette << ": " << c.x << ", " << c.y;
}

struct Macchina : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio(170, 60, 40);
    std::vector<std::string> parole, messaggi;
    // What the picker finds: a bar row ("Long") or a block row ("Staf").
    std::string scelta;
    int riga = 0;
    std::unique_ptr<EditorMouse> m;
    void SetUp() override {
        PreparaTabelleSG(a, e);
        ImpostaEditorMouseSG(e, t);
        m = std::make_unique<EditorMouse>(
            a, e, t,
            [this] {
                a.TipoSelezione = scelta;
                (scelta == "Staf" ? a.StaffaSel : a.FerroSel) = riga;
            },
            [this](const std::string& p) { parole.push_back(p); });
        m->messaggio = [this](const std::string& s) { messaggi.push_back(s); };
    }
    void vai(double x, double y, bool sinistro = false) { m->mouse_move(x, -y, sinistro); }
    double O(int k) const { return t.OrigineArm[static_cast<std::size_t>(k)]; }
};

TEST_F(Macchina, PaletteDropsBuildOrRefuse) {
    // A left hairpin over the span: nothing, no dialog; the kind is spent on that move.
    m->Tag = "mol_sin";
    vai(O(1) + 270, -20);
    EXPECT_EQ(a.NumFerri, 0);
    EXPECT_TRUE(parole.empty());
    EXPECT_TRUE(m->Tag.empty());
    // Over the left landing a top piece is built, selected, and its dialog asked for.
    m->Tag = "app_sup";
    vai(O(1) + 70, -20);
    ASSERT_EQ(a.NumFerri, 1);
    EXPECT_EQ(rt::trim(a.Ferri.TipoFerro(1).str()), "app_sup");
    EXPECT_EQ(a.TipoSelezione, "Long");
    EXPECT_EQ(a.FerroSel, 1);
    EXPECT_EQ(e.ZonaFerro[1], "A1");
    EXPECT_EQ(parole, std::vector<std::string>{"Long_Modifica"});
    // The stirrups of a cantilever over the span: refused; over the cantilever: the dialog's word.
    m->Tag = "uniforme";
    vai(O(1) + 270, -20);
    EXPECT_EQ(parole.size(), 1u);
    m->Tag = "uniforme";
    vai(O(0) + 20, -20);
    EXPECT_EQ(parole.back(), "uniforme");
    EXPECT_EQ(a.TipoSelezione, "Staf");
    // A full table: the message, nothing built.
    a.NumFerri = a.Ferri.Capacita();
    m->Tag = "inf_pos";
    vai(O(1) + 270, -20);
    EXPECT_EQ(a.NumFerri, a.Ferri.Capacita());
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], "Non è possibile inserire ulteriori ferri longitudinali");
}

TEST_F(Macchina, TheFlightBlocksSideSlidesAlongTheFlight) {
    e.TrattoCorrente = 1;
    e.XCursore = 350;
    ++a.NumStaffe;
    LeggiFerroSG(a, e, t, "centro", 160, 380);
    auto& s = a.Staffe;
    const int j = 1;
    scelta = "Staf", riga = j;
    const auto X = [&](int v) { return s.XVerticeBlocco(j, v); };
    const auto Y = [&](int v) { return s.YVerticeBlocco(j, v); };
    const double x1 = X(1), y1 = Y(1), x2 = X(2), y2 = Y(2), x4 = X(4), y4 = Y(4);
    // Vertex 1 fixed by a double click on it, then vertex 2 dragged 20 to the right.
    vai(x1, y1);
    m->click();
    m->double_click_at();
    ASSERT_EQ(m->VerticeFisso, 1);
    vai(x2, y2);
    m->mouse_down(true);
    vai(x2 + 20, y2 + 3, true);
    m->mouse_up(true);
    const double ta = std::tan(t.AngoloRampa);
    EXPECT_DOUBLE_EQ(X(2), x2 + 20);
    EXPECT_DOUBLE_EQ(X(4), x4 + 20);
    EXPECT_NEAR(Y(2), y2 + 20 * ta, 1e-9);
    EXPECT_NEAR(Y(4), y4 + 20 * ta, 1e-9);
    EXPECT_DOUBLE_EQ(X(1), x1);
    EXPECT_DOUBLE_EQ(Y(1), y1);
    // Its length, labels and count follow: Lbloc = x4 − x1, the count label under the lower side.
    EXPECT_DOUBLE_EQ(s.Lbloc(j), X(4) - X(1));
    EXPECT_NEAR(s.XEtichettaBlocco(j), (X(3) + X(4)) / 2 - t.TW("00 f8/00\"") / 2, 1e-9);
    EXPECT_EQ(NumeroStaffeSG(s, j, t),
              static_cast<int>(std::trunc((X(2) - X(1)) / std::cos(t.AngoloRampa) / s.PasBloc(j))) + 1);
    EXPECT_NE(s.TestoBlocco(j).str().find(std::to_string(NumeroStaffeSG(s, j, t)) + " "), std::string::npos);
}

// A side dragged past the other used to leave a block of negative length: its count of stirrups
// (and the sheet's steel) below zero. It now stops on the fixed side: one stirrup.
TEST_F(Macchina, ASideDraggedPastTheOtherStopsOnIt) {
    e.TrattoCorrente = 1;
    e.XCursore = 350;
    ++a.NumStaffe;
    LeggiFerroSG(a, e, t, "centro", 160, 380);
    auto& s = a.Staffe;
    scelta = "Staf", riga = 1;
    const double x1 = s.XVerticeBlocco(1, 1), y1 = s.YVerticeBlocco(1, 1);
    const double x2 = s.XVerticeBlocco(1, 2), y2 = s.YVerticeBlocco(1, 2), x4 = s.XVerticeBlocco(1, 4);
    vai(x1, y1);
    m->click();
    m->double_click_at();
    vai(x2, y2);
    m->mouse_down(true);
    vai(x2 - 400, y2, true);  // far past the left side
    EXPECT_TRUE(TrattieniLatoBloccoSG(a, e, t, 1, m->VerticeFisso));
    m->mouse_up(true);
    // The moved side on the fixed one: one stirrup, its length and label with it.
    EXPECT_NEAR(s.XVerticeBlocco(1, 2), x1, 1e-9);
    EXPECT_NEAR(s.XVerticeBlocco(1, 4), x4 - (x2 - x1), 1e-9);
    EXPECT_NEAR(s.Lbloc(1), s.XVerticeBlocco(1, 4) - x1, 1e-9);
    EXPECT_GT(s.Lbloc(1), 0);
    // Still on the flight: the moved side slid back along it.
    EXPECT_NEAR(s.YVerticeBlocco(1, 2) - y2, (x1 - x2) * std::tan(t.AngoloRampa), 1e-9);
    EXPECT_EQ(NumeroStaffeSG(s, 1, t), 1);
    EXPECT_TRUE(s.TestoBlocco(1).str().starts_with("1 ")) << s.TestoBlocco(1).str();
}

TEST(EliminaSG, ZonesAndCodesMoveUpWithTheirRows) {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    PreparaTabelleSG(a, e);
    const double xs[] = {150, 350, 600, 400};
    for (double x : xs) {
        e.XCursore = x, e.YCursore = -20;
        ++a.NumFerri;
        LeggiFerroSG(a, e, t, "dir_par");
    }
    e.CodiceFerro[3] = "FerInf";
    const std::string z3 = e.ZonaFerro[3], z4 = e.ZonaFerro[4];
    a.TipoSelezione = "Long", a.FerroSel = 2;
    ASSERT_TRUE(EliminaSelezioneSG(a, e));
    EXPECT_EQ(a.NumFerri, 3);
    EXPECT_EQ(e.ZonaFerro[2], z3);
    EXPECT_EQ(e.ZonaFerro[3], z4);
    EXPECT_EQ(e.CodiceFerro[2], "FerInf");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.Ferri.NumPosizione(i), i);
    // A second press with nothing selected deletes nothing.
    EXPECT_FALSE(EliminaSelezioneSG(a, e));
    EXPECT_EQ(a.NumFerri, 3);
}

}  // namespace
}  // namespace dunor
