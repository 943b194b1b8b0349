// The half elevation of the edge members: the gable's edges taken back from the outlines' end
// points and measured against the springing and the crown with the plane geometry of a line.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/thin_vault/drawings/volta_prospetto.h"

namespace dunor {
namespace {

// The line through two points; its distance from a third, and how far a fourth is off it.
struct Retta {
    double x1, y1, x2, y2;
    double Distanza(double x, double y) const {
        return std::fabs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
    }
};

MisureProspettoVolta Misure(double hi, double hk) {
    MisureProspettoVolta m;
    m.Lx = 1000, m.Ly = 800, m.fc = 200, m.cc = 400;
    m.hi = hi, m.hk = hk, m.bt = 25, m.bc = 25, m.he = 40, m.hm = 60, m.ht = 30, m.bp = 10, m.lp = 30, m.t = 8;
    return m;
}

TEST(VoltaProspetto, GliSpigoliDelTimpanoPerIPuntiDeiContorni) {
    for (const auto& [hi, hk] : {std::pair{60.0, 35.0}, std::pair{90.0, 40.0}, std::pair{50.0, 50.0}}) {
        SCOPED_TRACE(hi);
        const MisureProspettoVolta m = Misure(hi, hk);
        const ProspettoVolta p = ProspettoVoltaDi(m);
        ASSERT_EQ(p.Contorni.size(), 26u);
        ASSERT_EQ(p.Riferimenti.size(), 6u);
        const auto& c = p.Contorni;
        // The taper: half the depth lost along the chord ℓ; the edges at (h/2) cos τ from the
        // chord's ends on either side.
        const double l = std::hypot(m.fc, m.Lx / 2), tau = std::atan((hi - hk) / (2 * l));
        EXPECT_NEAR(p.Tau, tau, 1e-12);
        // Upper edge: the faces of the gable seen end-on (rows 16, 17) start on it, and so does
        // the block's outer face (row 1 and 2 start).
        const Retta su{c[15].x1, c[15].y1, c[16].x1, c[16].y1};
        EXPECT_NEAR(su.Distanza(0, 0), hi / 2 * std::cos(tau), 1e-9);
        EXPECT_NEAR(su.Distanza(m.Lx / 2, m.fc), hk / 2 * std::cos(tau), 1e-9);
        EXPECT_NEAR(su.Distanza(c[0].x1, c[0].y1), 0, 1e-9);
        EXPECT_NEAR(su.Distanza(c[1].x1, c[1].y1), 0, 1e-9);
        // Lower edge: the hangers' feet (rows 7, 9, 10, 11) and the tie's corners (rows 4, 6, 8).
        const Retta giu{c[6].x1, c[6].y1, c[9].x1, c[9].y1};
        EXPECT_NEAR(giu.Distanza(0, 0), hi / 2 * std::cos(tau), 1e-9);
        EXPECT_NEAR(giu.Distanza(m.Lx / 2, m.fc), hk / 2 * std::cos(tau), 1e-9);
        for (const auto& [x, y] : {std::pair{c[8].x2, c[8].y2}, std::pair{c[10].x1, c[10].y1},
                                   std::pair{c[3].x2, c[3].y2}, std::pair{c[5].x1, c[5].y1}, std::pair{c[7].x2, c[7].y2}})
            EXPECT_NEAR(giu.Distanza(x, y), 0, 1e-9) << x << " " << y;
        EXPECT_DOUBLE_EQ(c[3].y2, -m.ht / 2);
        EXPECT_DOUBLE_EQ(c[5].y1, m.ht / 2);
        // Equal depths: both edges parallel to the chord.
        if (hi == hk) {
            EXPECT_EQ(p.Tau, 0);
            EXPECT_NEAR((su.y2 - su.y1) / (su.x2 - su.x1), m.fc / (m.Lx / 2), 1e-12);
            EXPECT_NEAR((giu.y2 - giu.y1) / (giu.x2 - giu.x1), m.fc / (m.Lx / 2), 1e-12);
        }
    }
}

TEST(VoltaProspetto, IlBloccoSulPilastro) {
    // At least 30 cm, a multiple of 5, and deeper than the gable's half depth at the springing.
    for (double hi = 10; hi <= 240; hi += 7) {
        const ProspettoVolta p = ProspettoVoltaDi(Misure(hi, 30));
        const double r = std::cos(std::atan(400.0 / 1000)) * hi / 2;
        EXPECT_GE(p.Blocco, 30) << hi;
        EXPECT_EQ(std::fmod(p.Blocco, 5.0), 0) << hi;
        EXPECT_GT(p.Blocco, std::round(r)) << hi;
        EXPECT_LE(p.Blocco, std::max(std::round(r) + 5, 30.0)) << hi;
        EXPECT_EQ(p.Contorni[2].y1, -p.Blocco) << "the block's bottom";
    }
}

}  // namespace
}  // namespace dunor
