// The members of each table of a truss report: the roles read from the figure against the index
// patterns by which the report's tables pick their members, for every kind and layout.
#include <gtest/gtest.h>

#include <vector>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_ruoli.h"

namespace dunor {
namespace {

struct Tabelle {
    std::vector<int> inferiore, superiore, diagonali, verticali;
};

// The patterns: a running index i = 1, 5, 9, … while i ≤ N − 1 (0, 4, 8, … for the lower chord
// of a layout with a zero height).
Tabelle Schema(int tipo, bool altezza_zero, int N) {
    Tabelle t;
    if (tipo == kNeville) {
        for (int i = 1; i <= N - 1; i += 4) {
            t.inferiore.push_back(i + 1);
            if (i + 3 <= N) t.superiore.push_back(i + 3);
            t.diagonali.push_back(i);
            t.diagonali.push_back(i + 2);
        }
        return t;
    }
    if (!altezza_zero) {  // shed and English with both heights, Mohniè
        for (int i = 1; i <= N - 1; i += 4) {
            t.inferiore.push_back(i + 1);
            t.superiore.push_back(i + 3);
            t.diagonali.push_back(i + 2);
            if (i == 1) t.verticali.push_back(1);
            t.verticali.push_back(i + 4);
        }
        return t;
    }
    for (int i = 0; i <= N - 1; i += 4) t.inferiore.push_back(i == 0 ? 1 : i);
    for (int i = 1; i <= N - 1; i += 4) {
        t.superiore.push_back(i + 1);
        if (i >= 5) t.diagonali.push_back(i);
        t.verticali.push_back(i + 2);
    }
    if (tipo == kInglese) t.superiore.push_back(N);
    return t;
}

TEST(RuoliAste, LeTabelleDellaRelazioneDaiRuoliDellaFigura) {
    struct Disposizione {
        int tipo;
        double h1, h2;
        bool zero;
    };
    const Disposizione casi[] = {
        {kShed, 80, 160, false}, {kShed, 160, 80, false}, {kShed, 0, 160, true}, {kShed, 120, 0, true},
        {kInglese, 80, 200, false}, {kInglese, 0, 200, true}, {kMohnie, 0, 0, false}, {kNeville, 0, 0, false},
    };
    for (const Disposizione& c : casi)
        for (int n = 1; n <= 8; ++n) {
            if ((c.tipo == kMohnie || c.tipo == kInglese) && n % 2) continue;
            SCOPED_TRACE(::testing::Message() << "kind " << c.tipo << " n " << n << " h " << c.h1 << "/" << c.h2);
            const ValoriTraliccio v{double(n), 150, c.h1, c.h2, 1000};
            const std::vector<RuoloAsta> r = RuoliAsteTraliccio(c.tipo, v);
            const int N = static_cast<int>(r.size()) - 1;
            ASSERT_GT(N, 0);
            const Tabelle t = Schema(c.tipo, c.zero, N);
            EXPECT_EQ(AsteDelRuolo(r, RuoloAsta::CorrenteInferiore), t.inferiore);
            EXPECT_EQ(AsteDelRuolo(r, RuoloAsta::CorrenteSuperiore), t.superiore);
            EXPECT_EQ(AsteDelRuolo(r, RuoloAsta::Diagonale), t.diagonali);
            EXPECT_EQ(AsteDelRuolo(r, RuoloAsta::Verticale), t.verticali);
        }
    EXPECT_TRUE(RuoliAsteTraliccio(kMohnie, {3, 150, 0, 0, 1000}).empty()) << "odd panels: no figure";
}

}  // namespace
}  // namespace dunor
