// A sheet's bar label kept clear of the other labels' bars: a label struck through by another
// bar's line moves off it although it overlaps no text; without the bars given it stays.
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
    // The bars unknown (the plain sheet placement): it overlaps no text, so it stays across B.
    const Riquadro fermo = posa(false);
    EXPECT_EQ(fermo, (Riquadro{0, 0, 40, 10}));
    EXPECT_TRUE(attraversata(fermo));
    // Known: it moves, clear of B.
    const Riquadro mosso = posa(true);
    EXPECT_NE(mosso, fermo);
    EXPECT_FALSE(attraversata(mosso));
}

}  // namespace
}  // namespace dunor
