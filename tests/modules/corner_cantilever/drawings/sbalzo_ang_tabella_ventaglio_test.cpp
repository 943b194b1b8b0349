// The fan-bar schedule's layout: the grid's rules and columns, and every shape with its
// dimension texts inside its own row, whatever the floor's depth and the shapes' legs.
#include "modules/corner_cantilever/drawings/sbalzo_ang_tabella_ventaglio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    d.Ritorno = {120, 150, 180, 205, 220};
    d.Diametro.assign(5, 12);
    d.PrimaPosizione = 5;
    return d;
}

TEST(TabellaVentaglio, FiveRowsUnderSixRules) {
    const TabellaVentaglio t = ImpaginaTabellaVentaglio(Nove(24, 6, 6));
    EXPECT_DOUBLE_EQ(t.XInizio, 100 + 440 + 150);
    EXPECT_DOUBLE_EQ(t.YInizio, 500);
    // The shape: 20 above it, its legs 6 deep, the return's figure 4 + 3 under them and half its
    // height clear of the rule, 20 + 6 + 4 + 4.5 = 34.5, deeper than the floor and three text
    // lines (24 + 3·3 = 33).
    EXPECT_DOUBLE_EQ(t.AltezzaRiga, 34.5);
    ASSERT_EQ(t.YRighe.size(), 6u);
    ASSERT_EQ(t.Righe.size(), 5u);
    EXPECT_DOUBLE_EQ(t.YFine, 500 - 5 * 34.5);
    ASSERT_EQ(t.XColonne.size(), 5u);
    // Three columns of 20 + 5·3 and the shape column the longest top leg plus the row height.
    EXPECT_DOUBLE_EQ(t.XColonne[3] - t.XColonne[0], 3 * 35);
    EXPECT_DOUBLE_EQ(t.XFine - t.XColonne[3], 280 + 34.5);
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
            // The bottom return's figure, 4 and its height under the leg, off the row's rule.
            EXPECT_GT(r.YForma - profondita - 4 - d.AltQuote, r.YBasso);
            EXPECT_LE(r.YTesti + d.AltTesto, r.YAlto);
            EXPECT_GE(r.YTesti, r.YBasso);
            EXPECT_GE(r.YBasso, t.YFine);
            EXPECT_LE(r.XForma + d.LunghezzaSuperiore[k], t.XFine);
        }
    }
}

// The lengths on the shape in whole centimetres and the row's total from the legs as written
// (the edge leg and the anchorage as they stand): marks from the first fan bar's, a pair of
// mirrored bars in every row but the middle bar's.
TEST(TabellaVentaglio, RowTextsAndShapeLengths) {
    DatiTabellaVentaglio d = Nove(24, 18, 40);
    d.LunghezzaSuperiore = {180.4, 210, 240.5, 265.5, 280};
    d.Ritorno = {120.6, 150, 180, 205, 220.2};
    d.Diametro = {12, 12, 12, 14, 16};
    const TabellaVentaglio t = ImpaginaTabellaVentaglio(d);
    ASSERT_EQ(t.Righe.size(), 5u);
    struct Atteso {
        int superiore, ritorno;
        const char *posizione, *ferri, *lunghezza;
    };
    const Atteso attesi[] = {{180, 121, "Pos.5", "2\u00F812", "L=359"},
                             {210, 150, "Pos.6", "2\u00F812", "L=418"},
                             {240, 180, "Pos.7", "2\u00F812", "L=478"},
                             {266, 205, "Pos.8", "2\u00F814", "L=529"},
                             {280, 220, "Pos.9", "1\u00F816", "L=558"}};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        const RigaTabellaVentaglio& r = t.Righe[k];
        EXPECT_EQ(r.QuotaInterna, 18);
        EXPECT_EQ(r.QuotaAncoraggio, 40);
        EXPECT_EQ(r.QuotaSuperiore, attesi[k].superiore);
        EXPECT_EQ(r.QuotaRitorno, attesi[k].ritorno);
        EXPECT_EQ(r.Posizione, attesi[k].posizione);
        EXPECT_EQ(r.Ferri, attesi[k].ferri);
        EXPECT_EQ(r.Lunghezza, attesi[k].lunghezza);
    }
}

TEST(TabellaVentaglio, NoFanBarsNoRows) {
    DatiTabellaVentaglio d = Nove(24, 10, 12);
    d.LunghezzaSuperiore.clear();
    d.Ancoraggio.clear();
    d.Ritorno.clear();
    d.Diametro.clear();
    const TabellaVentaglio t = ImpaginaTabellaVentaglio(d);
    EXPECT_TRUE(t.Righe.empty());
    ASSERT_EQ(t.YRighe.size(), 1u);
    EXPECT_DOUBLE_EQ(t.YFine, t.YInizio);
}

}  // namespace
}  // namespace dunor
