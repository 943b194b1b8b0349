// The fan-bar schedule's layout: the grid's rules and columns, and every shape with its
// dimension texts inside its own row, whatever the floor's depth and the shapes' legs.
#include "modules/corner_cantilever/drawings/sbalzo_ang_tabella_ventaglio.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dunor {
namespace {

// Nine fan bars: five rows, from the corner bar to the middle one.
DatiTabellaVentaglio Nove(double solaio, double interna, double ancoraggio) {
    DatiTabellaVentaglio d;
    d.XSpigoloPianta = 100;
    d.YSpigoloPianta = 500;
    d.LarghezzaPianta = 440;
    d.AltezzaSolaio = solaio;
    d.AltTesto = 3;
    d.AltQuote = 3;
    d.AltezzaInternaSbalzo = interna;
    d.LunghezzaSuperiore = {180, 210, 240, 265, 280};
    d.Ancoraggio.assign(5, ancoraggio);
    return d;
}

TEST(TabellaVentaglio, FiveRowsUnderSixRules) {
    const TabellaVentaglio t = ImpaginaTabellaVentaglio(Nove(24, 6, 6));
    EXPECT_DOUBLE_EQ(t.XInizio, 100 + 440 + 150);
    EXPECT_DOUBLE_EQ(t.YInizio, 500);
    // The floor and three text lines: 24 + 3·3 = 33, deeper than these shapes (20 + 6 + 2·3).
    EXPECT_DOUBLE_EQ(t.AltezzaRiga, 33);
    ASSERT_EQ(t.YRighe.size(), 6u);
    ASSERT_EQ(t.Righe.size(), 5u);
    EXPECT_DOUBLE_EQ(t.YFine, 500 - 165);
    ASSERT_EQ(t.XColonne.size(), 5u);
    // Three columns of 20 + 5·3 and the shape column the longest top leg plus the row height.
    EXPECT_DOUBLE_EQ(t.XColonne[3] - t.XColonne[0], 3 * 35);
    EXPECT_DOUBLE_EQ(t.XFine - t.XColonne[3], 280 + 33);
    for (const RigaTabellaVentaglio& r : t.Righe) {
        EXPECT_DOUBLE_EQ(r.XForma, t.XColonne[3] + 30);
        EXPECT_DOUBLE_EQ(r.YAlto - r.YBasso, t.AltezzaRiga);
    }
}

// Each shape from 20 under its row's top, down by its deeper leg and the bottom dimension's
// text, with its top leg's dimension above it, and the row's texts: all between the row's rules
// and inside the grid. With the shapes 60 apart whatever the row height the fifth shape of a
// 24 cm floor would lie 110 below its row, outside the grid.
TEST(TabellaVentaglio, EveryShapeInsideItsRow) {
    struct Caso {
        double solaio, interna, ancoraggio;
    };
    for (const Caso c : {Caso{24, 6, 6}, Caso{24, 10, 12}, Caso{24, 20, 45}, Caso{16, 12, 60}, Caso{40, 30, 30}}) {
        SCOPED_TRACE(testing::Message() << c.solaio << " " << c.interna << " " << c.ancoraggio);
        const DatiTabellaVentaglio d = Nove(c.solaio, c.interna, c.ancoraggio);
        const TabellaVentaglio t = ImpaginaTabellaVentaglio(d);
        EXPECT_GE(t.AltezzaRiga, c.solaio + 3 * d.AltTesto);
        const double profondita = std::max(c.interna, c.ancoraggio);
        for (std::size_t k = 0; k < t.Righe.size(); ++k) {
            const RigaTabellaVentaglio& r = t.Righe[k];
            EXPECT_DOUBLE_EQ(r.YAlto, t.YRighe[k]);
            EXPECT_DOUBLE_EQ(r.YBasso, t.YRighe[k + 1]);
            EXPECT_DOUBLE_EQ(r.YForma, r.YAlto - 20);
            EXPECT_LE(r.YForma + d.AltQuote, r.YAlto);
            EXPECT_GE(r.YForma - profondita - d.AltQuote, r.YBasso);
            EXPECT_LE(r.YTesti + d.AltTesto, r.YAlto);
            EXPECT_GE(r.YTesti, r.YBasso);
            EXPECT_GE(r.YBasso, t.YFine);
            EXPECT_LE(r.XForma + d.LunghezzaSuperiore[k], t.XFine);
        }
    }
}

TEST(TabellaVentaglio, NoFanBarsNoRows) {
    DatiTabellaVentaglio d = Nove(24, 10, 12);
    d.LunghezzaSuperiore.clear();
    d.Ancoraggio.clear();
    const TabellaVentaglio t = ImpaginaTabellaVentaglio(d);
    EXPECT_TRUE(t.Righe.empty());
    ASSERT_EQ(t.YRighe.size(), 1u);
    EXPECT_DOUBLE_EQ(t.YFine, t.YInizio);
}

}  // namespace
}  // namespace dunor
