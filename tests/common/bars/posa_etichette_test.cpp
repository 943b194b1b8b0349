// A sheet's bar label kept clear of the other labels' bars: a label struck through by another
// bar's line moves off it although it overlaps no text; a leg's figure moves off a support axis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/posa_etichette.h"

namespace dunor {
namespace {

// A label 10 high and 40 long at (x, y), along X.
TestoFoglio etichetta(std::string s, double x, double y, std::vector<SegmentoFoglio> ferro = {}) {
    TestoFoglio t;
    t.testo = std::move(s), t.x = x, t.y = y, t.altezza = 10;
    t.r = {x, y, x + 40, y + 10};
    t.ferro_foglio = std::move(ferro);
    return t;
}

TEST(PosaTestiFoglio, ASheetsLabelMovesOffAnotherLabelsBar) {
    // Bar A along y = -1 under its label; bar B's bent leg rising through the label's box.
    const std::vector<SegmentoFoglio> a = {{-20, -1, 80, -1, false}};
    const std::vector<SegmentoFoglio> b = {{0, -40, 60, 60, false}, {60, 60, 120, 60, false}};
    std::vector<SegmentoFoglio> linee = a;
    linee.insert(linee.end(), b.begin(), b.end());
    const auto posa = [&](bool con_ferri) {
        const std::vector<TestoFoglio> t = {etichetta("2ø10   L=563", 0, 0, con_ferri ? a : std::vector<SegmentoFoglio>{}),
                                            etichetta("Pos.2", 130, 62, con_ferri ? b : std::vector<SegmentoFoglio>{})};
        const auto s = PosaTestiFoglio(t, {}, linee);
        EXPECT_EQ(s[1], SpostamentoTesto{});
        return Riquadro{t[0].r.x1 + s[0].dx, t[0].r.y1 + s[0].dy, t[0].r.x2 + s[0].dx, t[0].r.y2 + s[0].dy};
    };
    const auto attraversata = [&](const Riquadro& r) {
        for (const SegmentoFoglio& s : b)
            if (Attraversa(s, r)) return true;
        return false;
    };
    // Where it was laid B's leg strikes it through.
    EXPECT_TRUE(attraversata(Riquadro{0, 0, 40, 10}));
    // The bars unknown (the plain sheet placement) it overlaps no text, yet the line through its
    // letters moves it; known, it moves too: clear of B either way.
    for (const bool con_ferri : {false, true}) {
        const Riquadro mosso = posa(con_ferri);
        EXPECT_NE(mosso, (Riquadro{0, 0, 40, 10})) << con_ferri;
        EXPECT_FALSE(attraversata(mosso)) << con_ferri;
    }
}

// A leg's figure struck through by a dashed support axis (the fixed lines of a sheet) moved one
// row along the axis, onto the next dash. It now moves clear of the axis, off no other line.
TEST(PosaTestiFoglio, ALegFigureOnASupportAxisMovesClearOfIt) {
    std::vector<SegmentoFoglio> linee = {{-60, -1, 120, -1, false}};  // its bar, just under it
    for (double y = -100; y < 100; y += 6) linee.push_back({30, y, 30, y + 4, true});  // dashes
    TestoFoglio t = etichetta("249", 15, 0);
    t.r.x2 = 39;  // three digits, 24 long: x = 30 through its middle
    const std::vector<SpostamentoTesto> s = PosaTestiFoglio({t}, {}, linee);
    ASSERT_EQ(s.size(), 1u);
    const Riquadro r{t.r.x1 + s[0].dx, t.r.y1 + s[0].dy, t.r.x2 + s[0].dx, t.r.y2 + s[0].dy};
    EXPECT_NE(s[0], SpostamentoTesto{});
    for (const SegmentoFoglio& l : linee) EXPECT_FALSE(Attraversa(l, r)) << l.x1 << ", " << l.y1;
}

// Bent bars a few centimetres apart fill every place within six rows of a label with another
// bar's legs: the label was left across them (read as theirs). It now takes the free place
// nearest its own bar farther out, a height clear along its baseline of the text in that row.
TEST(PosaTestiFoglio, ALabelHemmedInByAnotherBarsLegsTakesTheNearestFreeRowFartherOut) {
    const std::vector<SegmentoFoglio> a = {{-20, -1, 80, -1, false}};
    std::vector<SegmentoFoglio> b;  // legs every 5 from x = -200 to 200, y = -90 … 90
    for (double x = -200; x <= 200; x += 5) b.push_back({x, -90, x + 1, 90, false});
    std::vector<SegmentoFoglio> linee = a;
    linee.insert(linee.end(), b.begin(), b.end());
    TestoFoglio vicino = etichetta("Pos.9", 30, 91);  // a text in the free row, 30 … 70
    vicino.fisso = true;
    const std::vector<TestoFoglio> t = {etichetta("2ø10   L=563", 0, 0, a), etichetta("Pos.2", 300, 0, b), vicino};
    const std::vector<SpostamentoTesto> s = PosaTestiFoglio(t, {}, linee);
    // Rows are 1.3 heights apart: row 7 up (91 … 101) is the first clear of the legs, 92 from
    // bar A (row 8 down lies 93 from it); there the label ends a height left of "Pos.9".
    EXPECT_NEAR(s[0].dx, -20, 1e-3);
    EXPECT_NEAR(s[0].dy, 91, 1e-9);
    EXPECT_EQ(s[1], SpostamentoTesto{});
}

}  // namespace
}  // namespace dunor
