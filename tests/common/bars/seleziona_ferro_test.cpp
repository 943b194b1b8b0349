// The bar picker: labels before bars, bars by distance, blocks by their sides or their inside,
// the wall's distribution-bar labels and the opening's rim beam; and the vertex marks.
#include "common/bars/seleziona_ferro.h"

#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "tests/common/bars/ferri_support.h"

namespace dunor {
namespace {

using ferri_test::blocco;
using ferri_test::ferro;
using ferri_test::riquadri;

constexpr double kTol = 3;

class Selezione : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        apri_modulo(2);
        PicArm.set_font_name("Arial");
        PicArm.set_font_size(8);
    }
    static void clic(double x, double y) {
        Mouse.XCursore = x;
        Mouse.YCursore = y;
    }
    // The small squares (vertex marks) and the frames on the picture.
    std::size_t segni() const {
        std::size_t n = 0;
        for (const auto& b : riquadri(PicArm.ops()))
            if (b.color == platform::qb_color(12)) ++n;
        return n;
    }
    std::size_t cornici() const {
        std::size_t n = 0;
        for (const auto& b : riquadri(PicArm.ops()))
            if (b.color == platform::qb_color(8) && b.state.draw_style == platform::DrawStyle::Dot) ++n;
        return n;
    }
    static void selezione(const char* tipo, int ferro_sel, int staffa_sel, const char* dove) {
        EXPECT_EQ(Armature.TipoSelezione, tipo) << dove;
        EXPECT_EQ(Armature.FerroSel, ferro_sel) << dove;
        EXPECT_EQ(Armature.StaffaSel, staffa_sel) << dove;
    }
};

TEST_F(Selezione, EmptyTablesSelectNothing) {
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 4;
    Armature.StaffaSel = 2;
    clic(10, 10);
    SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, Armature.NumStaffe);
    selezione("", 0, 0, "no bars, no blocks");
    EXPECT_TRUE(PicArm.ops().empty());
}

TEST_F(Selezione, ALabelOverItsBarIsPickedBeforeTheBar) {
    const int i = ferro("dir_inf", {{0, 0}, {300, 0}});
    Armature.Ferri.TestoFerro(i) = "2\u00F816   L=300";
    Armature.Ferri.XEtichettaFi(i) = 50, Armature.Ferri.YEtichettaFi(i) = 5;
    clic(55, 2);  // inside the label and 2 from the bar
    SelezionaFerro(PicArm, kTol);
    selezione("LabFer", 1, 0, "on the label");
    EXPECT_EQ(cornici(), 1u);
    EXPECT_EQ(segni(), 0u);

    clic(250, 2);
    SelezionaFerro(PicArm, kTol);
    selezione("Long", 1, 0, "on the bar");
    EXPECT_EQ(segni(), 2u);  // both vertices marked
    EXPECT_EQ(cornici(), 0u) << "the earlier frame, drawn without persistence, went at the refresh";

    clic(250, 2 + kTol + 0.01);
    SelezionaFerro(PicArm, kTol);
    selezione("", 0, 0, "just beyond the tolerance");
}

// A label's box is its member as the table holds it: the blanks that pad it to its fixed length
// are measured too, so the box reaches past the visible characters.
TEST_F(Selezione, ALabelsBoxSpansItsPaddedMember) {
    const int i = ferro("dir_inf", {{0, 0}, {300, 0}});
    Armature.Ferri.TestoFerro(i) = "1\u00F88";
    Armature.Ferri.XEtichettaFi(i) = 50, Armature.Ferri.YEtichettaFi(i) = 40;
    const std::string membro(static_cast<std::string_view>(Armature.Ferri.TestoFerro(i)));
    ASSERT_EQ(membro.size(), std::string("1\u00F88").size() + 27) << "a member of 30 characters";
    const double visibile = PicArm.text_width("1\u00F88"), intero = PicArm.text_width(membro);
    ASSERT_GT(intero, visibile + 20);
    clic(50 + visibile + 10, 38);  // past the visible text, on the blanks
    SelezionaFerro(PicArm, kTol);
    selezione("LabFer", 1, 0, "on the padding blanks");
    clic(50 + intero - 1, 38);
    SelezionaFerro(PicArm, kTol);
    selezione("LabFer", 1, 0, "at the end of the member");
    clic(50 + intero + 1, 38);
    SelezionaFerro(PicArm, kTol);
    selezione("", 0, 0, "beyond the member");
}

TEST_F(Selezione, PositionLabelsAndTheCantileverOffsets) {
    const int d = ferro("dir_inf", {{0, -100}, {300, -100}});
    const int m = ferro("mol_sin", {{0, -150}, {-40, -150}, {-40, -170}, {0, -170}});
    for (int r : {d, m}) Armature.Ferri.XEtichettaPos(r) = 200, Armature.Ferri.YEtichettaPos(r) = 30;
    Armature.Ferri.YEtichettaPos(m) = 80;
    clic(205, 25);
    SelezionaFerro(PicArm, kTol);
    selezione("LabPos", 1, 0, "on Pos.1");
    // The cantilever bar's position label is looked for 12 to the left.
    clic(190, 75);
    SelezionaFerro(PicArm, kTol);
    selezione("LabPos", 2, 0, "on Pos.2, moved left");
    clic(190, 25);
    SelezionaFerro(PicArm, kTol);
    selezione("", 0, 0, "left of Pos.1");
    // Its label 12 to the left and 3 up.
    Armature.Ferri.TestoFerro(m) = "1\u00F88";
    Armature.Ferri.XEtichettaFi(m) = 100, Armature.Ferri.YEtichettaFi(m) = 50;
    clic(90, 52);
    SelezionaFerro(PicArm, kTol);
    selezione("LabFer", 2, 0, "on the cantilever label");
}

TEST_F(Selezione, OpeningBarsOfFourVerticesHaveTheirLabelElsewhere) {
    apri_modulo(5);
    const int i = ferro("dir_inf", {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    Armature.Ferri.TestoFerro(i) = "2\u00F812";
    Armature.Ferri.XEtichettaFi(i) = 10, Armature.Ferri.YEtichettaFi(i) = 100;
    Armature.Ferri.XEtichettaFe1(i) = 150, Armature.Ferri.YEtichettaFe1(i) = 60;
    clic(152, 58);
    SelezionaFerro(PicArm, kTol);
    selezione("LabFer", 1, 0, "at the opening's label corner");
    clic(12, 98);
    SelezionaFerro(PicArm, kTol);
    selezione("", 0, 0, "at the usual corner");
}

TEST_F(Selezione, OverlappingBarsAreAllMarkedAndTheLastOneStays) {
    ferro("dir_inf", {{0, 0}, {300, 0}});
    ferro("dir_sup", {{0, 1}, {300, 1}});
    ferro("dir_sup", {{0, 50}, {300, 50}});
    clic(100, 0.5);
    SelezionaFerro(PicArm, kTol);
    selezione("Long", 2, 0, "between two bars");
    EXPECT_EQ(segni(), 4u);
    // A range that leaves the later bar out.
    SelezionaFerro(PicArm, kTol, 1, 1);
    selezione("Long", 1, 0, "bars 1 to 1");
    // An empty range tests nothing.
    SelezionaFerro(PicArm, kTol, 3, 2);
    selezione("", 0, 0, "bars 3 to 2");
}

TEST_F(Selezione, ABarOfOnePointIsHitNearIt) {
    ferro("app_inf", {{10, 10}, {10, 10}});
    clic(12, 11);
    SelezionaFerro(PicArm, kTol);
    selezione("Long", 1, 0, "near a point");
}

TEST_F(Selezione, BlocksByTheirSidesOrTheirInside) {
    const int i = ferro("dir_inf", {{0, 200}, {300, 200}});
    Armature.Ferri.YEtichettaFi(i) = 230;  // its label above it, away from the block
    blocco("unico", 0, -30, 100, 30, 20);  // corners 1 (0, 30), 2 (100, 30), 3 (0, -30), 4 (100, -30)
    struct Caso {
        double x, y;
        bool colpito;
        const char* dove;
    };
    const Caso casi[] = {
        {50, 0, true, "inside, away from the sides"},
        {50, 31, true, "just above the first side"},
        {50, -32, true, "just below the third side"},
        {-2, 0, true, "left of it within the tolerance"},
        {50, 40, false, "well above"},
        {120, 0, false, "well to the right"},
    };
    for (const auto& c : casi) {
        clic(c.x, c.y);
        SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, Armature.NumStaffe);
        if (c.colpito) {
            selezione("Staf", 0, 1, c.dove);
            EXPECT_EQ(segni(), 4u) << c.dove;
        } else {
            selezione("", 0, 0, c.dove);
        }
    }
    // Without a last block, blocks are never tested.
    clic(50, 0);
    SelezionaFerro(PicArm, kTol);
    selezione("", 0, 0, "no block range");
}

TEST_F(Selezione, ColumnBlocksWithAHorizontalDiagonalAreHitInside) {
    apri_modulo(11);
    auto& s = Armature.Staffe;
    const int j = AggiungiStaffa();
    // Corners 1 (0, 0), 2 (0, 50), 3 (100, 0), 4 (100, 50): the diagonal 1-3 points right.
    const double xs[] = {0, 0, 100, 100}, ys[] = {0, 50, 0, 50};
    for (int k = 1; k <= 4; ++k) s.XVerticeBlocco(j, k) = xs[k - 1], s.YVerticeBlocco(j, k) = ys[k - 1];
    clic(50, 25);
    SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, 1);
    selezione("Staf", 0, 1, "inside a column's block");
}

TEST_F(Selezione, WallDistributionBarLabels) {
    apri_modulo(12);
    ferro("dir_inf", {{0, 0}, {300, 0}});
    auto& f = Armature.Ferri;
    const char* testi[] = {"\u00F88/25", "\u00F88/25", "\u00F810/20", "\u00F86/30"};
    for (int k = 1; k <= 4; ++k) {
        f.TestoFerro(Armature.NumFerri + k) = testi[k - 1];
        f.XEtichettaFi(Armature.NumFerri + k) = 1000.0 * k;
        f.YEtichettaFi(Armature.NumFerri + k) = 100;
    }
    // On no label: "Ripart", and the bar under the mouse is not tested.
    clic(150, 0);
    SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, 0, 999);
    selezione("Ripart", 0, 0, "on the bar");
    // The boxes reach 50 beyond their member, padding blanks included.
    const double largo = PicArm.text_width(f.TestoFerro(Armature.NumFerri + 3));
    clic(3000 + largo + 45, 98);
    SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, 0, 999);
    selezione("LabRipFond", 0, 0, "beyond the foundation label's member");
    clic(3000 + largo + 55, 98);
    SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, 0, 999);
    selezione("Ripart", 0, 0, "past the foundation label's box");
    clic(4002, 98);
    SelezionaFerro(PicArm, kTol, 1, std::nullopt, 1, 0, 999);
    selezione("LabRipDent", 0, 0, "on the spur label");
    EXPECT_EQ(cornici(), 1u);
}

TEST_F(Selezione, WallStarterBarsHaveTwoCountLabels) {
    apri_modulo(12);
    Metodo.FerriAttesa = true;
    ferro("dir_inf", {{0, -50}, {300, -50}});
    const int i = ferro("dir_des", {{0, 0}, {0, 150}, {10, 100}, {10, 300}});
    auto& f = Armature.Ferri;
    f.EtichettaFe1(i) = "3\u00F816", f.XEtichettaFe1(i) = 50, f.YEtichettaFe1(i) = 50;
    f.EtichettaFe2(i) = "3\u00F816", f.XEtichettaFe2(i) = 50, f.YEtichettaFe2(i) = 250;
    clic(52, 248);
    SelezionaFerro(PicArm, kTol);
    selezione("LabFer", 2, 0, "on the second count label");
    EXPECT_TRUE(f.DescrizioneFerro(0) == "2");
    clic(52, 48);
    SelezionaFerro(PicArm, kTol);
    EXPECT_TRUE(f.DescrizioneFerro(0) == "1");
    // Writing into row 0 changes no bar.
    EXPECT_TRUE(f.DescrizioneFerro(1) == "");
    EXPECT_TRUE(f.DescrizioneFerro(2) == "");
}

TEST_F(Selezione, TheOpeningsRimBeamTakesThePick) {
    auto& foro = apri_modulo(5);
    ferro("dir_inf", {{0, 0}, {300, 0}});
    foro.SetTag("Selezionato");
    clic(100, 0);
    SelezionaFerro(PicArm, kTol);
    selezione("Profilato", 0, 0, "on a bar, with the rim beam clicked");
}

TEST_F(Selezione, VertexMarksVanishAtTheNextRefresh) {
    ferro("pie_inf", {{0, 0}, {50, 50}, {100, 50}});
    blocco("unico", 0, -30, 100, 30, 20);
    Mouse.TollSelezione = 6;
    Armature.FerroSel = 1;
    PicArm.set_auto_redraw(true);
    EvidenziaVertici(PicArm, "Long", 2);
    const auto r = riquadri(PicArm.ops());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].x1, 50 - 6);  // side 2 × 6, centred
    EXPECT_EQ(r[1].x2, 50 + 6);
    EXPECT_EQ(r[1].y1, -50 - 6);
    EXPECT_EQ(r[1].y2, -50 + 6);
    EXPECT_EQ(r[1].color, platform::qb_color(12));
    EXPECT_FALSE(PicArm.auto_redraw());
    PicArm.refresh();
    EXPECT_TRUE(PicArm.ops().empty());

    Armature.StaffaSel = 1;
    EvidenziaVertici(PicArm, "Staf", 1);
    EXPECT_EQ(riquadri(PicArm.ops()).size(), 4u);
    PicArm.refresh();
    EvidenziaVertici(PicArm, "LabFer", 1);
    EXPECT_TRUE(PicArm.ops().empty());
}

}  // namespace
}  // namespace dunor
