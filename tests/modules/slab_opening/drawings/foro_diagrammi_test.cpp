// The slab opening's diagram curves against closed forms written here: the strip simply supported
// between the edge beams' axes, q·x·(L − x)/2 and q·(L/2 − x), and fixed over the clear span,
// −q·Lx²/12 + q·Lx·x/2 − q·x²/2; a beam along X carries c·W times the strip's moment over the
// opening; a side beam under its load p is simply supported over Ls (p·Ls²/8 at midspan, p·Ls/2)
// and fixed over the opening's side (−p·Ly²/12).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/slab_opening/analysis/foro_sollecitazioni.h"
#include "modules/slab_opening/drawings/foro_diagrammi.h"

namespace dunor {
namespace {

// Slab 540 between edge beams 30, opening 140 × 110 at 180, 10 cm below the upper edge beam:
// the upper rim beam 40 wide merges with it (net 10), the lower one 30; T.A., q = 300 + 150 + 200.
RisultatiForo Corsa(double luce_x = 540, double xA = 180, double lfx = 140) {
    DatiSollecitazioniForo d;
    d.q = 650;
    d.LuceSolaioX = luce_x;
    d.BaseTraveBordoSin = d.BaseTraveBordoDes = d.BaseTraveBordoSup = d.BaseTraveBordoInf = 30;
    d.xA = xA, d.xB = xA + lfx;
    d.LuceForoY = 110;
    d.BaseTraveSup = 40, d.BaseTraveInf = 30;
    d.TraveSupDiBordo = true;
    RisultatiForo r;
    r.Riuscito = true;
    r.CaricoTotaleProgetto = d.q;
    SollecitazioniForo(d, r);
    r.Sup.Base = 40, r.Sup.DiBordo = true, r.Sup.LarghezzaNetta = 10;
    r.Inf.Base = r.Inf.LarghezzaNetta = 30;
    return r;
}

constexpr double q = 650;

TEST(DiagrammiForo, StripSchemesAtEveryCentimetre) {
    // A span of whole centimetres and one of 570.5 between the axes: 571 samples either way, the
    // last at 570; scheme 1 is left open at its end, scheme 2 closed.
    for (const double luce_x : {540.0, 540.5}) {
        const RisultatiForo r = Corsa(luce_x);
        const DiagrammiForo d = DiagrammiStriscia(r);
        const double L = (luce_x + 30) / 100, Lx = luce_x / 100;
        ASSERT_EQ(d.M1.Valori.size(), static_cast<std::size_t>(std::floor(L * 100 + 1e-9)) + 1) << luce_x;
        ASSERT_EQ(d.M2.Valori.size(), static_cast<std::size_t>(std::floor(Lx * 100 + 1e-9)) + 1) << luce_x;
        EXPECT_EQ(d.M1.Inizio, 0);
        EXPECT_NEAR(d.M2.Inizio, 15, 1e-9) << "the inner face of the left edge beam";
        EXPECT_FALSE(d.M1.Chiusa);
        EXPECT_TRUE(d.M2.Chiusa);
        for (std::size_t k = 0; k < d.M1.Valori.size(); ++k) {
            const double x = k / 100.0;
            ASSERT_NEAR(d.M1.Valori[k], q * x * (L - x) / 2, 1e-9) << luce_x << " x " << k;
        }
        for (std::size_t k = 0; k < d.M2.Valori.size(); ++k) {
            const double x = k / 100.0;
            ASSERT_NEAR(d.M2.Valori[k], -q * Lx * Lx / 12 + q * Lx * x / 2 - q * x * x / 2, 1e-9) << k;
        }
        EXPECT_NEAR(d.T1.ValoreInizio, q * L / 2, 1e-9);
        EXPECT_NEAR(d.T1.ValoreFine, -q * L / 2, 1e-9);
        EXPECT_NEAR(d.T1.Fine, L * 100, 1e-9);
        ASSERT_EQ(d.T2.size(), 1u);
        EXPECT_NEAR(d.T2[0].Fine - d.T2[0].Inizio, Lx * 100, 1e-9);
        EXPECT_NEAR(d.T2[0].ValoreInizio, q * Lx / 2, 1e-9);
        EXPECT_TRUE(d.Mt.empty());
    }
}

// The eight edge values are exact at the edges, wherever they fall: an edge at 180.4 takes the
// strip's value at 180.4 (the sampled reading took the one at 181), and an edge past the last
// whole centimetre (the opening reaching the right edge beam of a span 540.5) takes its own
// value rather than keeping a previous run's.
TEST(DiagrammiForo, EdgeValuesAreExact) {
    const struct {
        double luce_x, xA, lfx;
    } casi[] = {{540, 180, 140}, {540, 180.4, 140}, {540.5, 200.5, 340}};
    for (const auto& c : casi) {
        const RisultatiForo r = Corsa(c.luce_x, c.xA, c.lfx);
        const BordiStrisciaForo b = BordiDellaStriscia(r);
        const double L = (c.luce_x + 30) / 100, Lx = c.luce_x / 100;
        const double a = (c.xA + 15) / 100, bb = a + c.lfx / 100;
        const double a2 = c.xA / 100, b2 = a2 + c.lfx / 100;
        const auto m1 = [&](double x) { return q * x * (L - x) / 2; };
        const auto m2 = [&](double x) { return std::min(0.0, -q * Lx * Lx / 12 + q * Lx * x / 2 - q * x * x / 2); };
        EXPECT_NEAR(b.M1Sin, m1(a), 1e-9) << c.xA;
        EXPECT_NEAR(b.M1Des, m1(bb), 1e-9) << c.xA;
        EXPECT_NEAR(b.M2Sin, m2(a2), 1e-9) << c.xA;
        EXPECT_NEAR(b.M2Des, m2(b2), 1e-9) << c.xA;
        EXPECT_NEAR(b.T1Sin, q * (L / 2 - a), 1e-9);
        EXPECT_NEAR(b.T1Des, q * (L / 2 - bb), 1e-9);
        EXPECT_NEAR(b.T2Sin, q * (Lx / 2 - a2), 1e-9);
        EXPECT_NEAR(b.T2Des, q * (Lx / 2 - b2), 1e-9);
    }
}

// Pins the rim beams drawn from another model than their design: the upper beam is designed for
// MMaxPos 2631.7 kg·m with W 1.80 m and share 40/70, while W 1.50 and share 10/40 (net widths)
// gave a curve peaking at 989.9. Each beam's curve meets its record at the ends.
TEST(DiagrammiForo, BeamsAlongXMeetTheirRecord) {
    const RisultatiForo r = Corsa();
    ASSERT_NEAR(r.Sup.MMaxPos, 2631.66, 0.01);
    const double a = 1.95, L = 5.70;
    for (const bool sup : {true, false}) {
        const TraveForo& t = sup ? r.Sup : r.Inf;
        const double cW = sup ? 1.80 * 40 / 70 : 1.80 * 30 / 70;
        const DiagrammiForo d = DiagrammiTraveX(r, sup);
        ASSERT_EQ(d.M1.Valori.size(), 141u);
        for (std::size_t k = 0; k < d.M1.Valori.size(); ++k) {
            const double x = a + k / 100.0;
            ASSERT_NEAR(d.M1.Valori[k], cW * q * x * (L - x) / 2, 1e-9) << sup << " " << k;
        }
        EXPECT_NEAR(d.M1.Valori.back(), t.MMaxPos, 1e-9) << "the right edge's moment is the larger";
        EXPECT_NEAR(d.M1.Valori.front(), cW * r.Striscia.M1a, 1e-9);
        EXPECT_NEAR(d.M2.Valori.front(), cW * r.Striscia.M2a, 1e-9);
        EXPECT_NEAR(d.M2.Valori.back(), cW * r.Striscia.M2b, 1e-9);
        EXPECT_TRUE(d.M1.Chiusa && d.M2.Chiusa);
        EXPECT_NEAR(d.T1.ValoreInizio, t.TaglioA, 1e-9);
        EXPECT_NEAR(d.T1.ValoreFine, t.TaglioB, 1e-9);
        EXPECT_NEAR(d.T1.Fine, 140, 1e-9);
        EXPECT_TRUE(d.T2.empty());
        EXPECT_TRUE(d.Mt.empty());
    }
}

// A side beam under its own load (the cut joists' reaction where it exceeds the strip's shear):
// midspan p·Ls²/8, supports of the fixed scheme −p·Ly²/12, shear ±p·Ls/2, torque ±Mt.
TEST(DiagrammiForo, SideBeamsMeetTheirRecord) {
    const RisultatiForo r = Corsa();
    for (const bool sin : {true, false}) {
        const TraveForo& t = sin ? r.Sin : r.Des;
        const double p = t.Carico, Ls = 1.10 + (10 + 30) / 200.0, Ly = 1.10;
        ASSERT_NEAR(t.Luce, Ls, 1e-12);
        const DiagrammiForo d = DiagrammiTraveY(r, sin);
        ASSERT_EQ(d.M1.Valori.size(), 131u);
        EXPECT_NEAR(d.M1.Valori[65], p * Ls * Ls / 8, 1e-9);
        EXPECT_NEAR(d.M1.Valori[65], t.MMaxPos, 1e-9);
        EXPECT_NEAR(d.M1.Valori[30], p * 0.30 * (Ls - 0.30) / 2, 1e-9);
        EXPECT_NEAR(d.M2.Inizio, 15, 1e-9) << "half the lower beam's net width";
        ASSERT_EQ(d.M2.Valori.size(), 111u);
        EXPECT_NEAR(d.M2.Valori.front(), -p * Ly * Ly / 12, 1e-9);
        EXPECT_NEAR(d.M2.Valori.back(), t.MMaxNeg, 1e-9);
        EXPECT_NEAR(d.M2.Valori[55], p * Ly * Ly / 24, 1e-9);
        EXPECT_NEAR(d.T1.ValoreInizio, t.TMax, 1e-9);
        EXPECT_NEAR(d.T1.ValoreFine, -t.TMax, 1e-9);
        ASSERT_EQ(d.Mt.size(), 1u);
        EXPECT_NEAR(d.Mt[0].ValoreInizio, t.Mt, 1e-9);
        EXPECT_NEAR(d.Mt[0].ValoreFine, -t.Mt, 1e-9);
        EXPECT_NEAR(d.AsseMtFine - d.AsseMtInizio, 110, 1e-9);
    }
    // A side beam with no load draws flat curves on its axes.
    RisultatiForo vuota = r;
    vuota.Sin.Carico = vuota.Sin.Mt = 0;
    const DiagrammiForo d = DiagrammiTraveY(vuota, true);
    for (const auto& s : SegmentiDiagrammiForo(d, 0, {100, 50, 0}, {1, 1, 1}))
        EXPECT_TRUE((s.y1 == 100 || s.y1 == 50 || s.y1 == 0) && s.y1 == s.y2) << s.x1 << " " << s.y1 << " " << s.y2;
}

// The segments: the left end closed by a zero-width piece from the axis, one piece a centimetre,
// a positive moment below its axis and a positive shear above it, the closing to the axis; a
// scale of 0 leaves only the axes; no run, no segment.
TEST(DiagrammiForo, Segments) {
    DiagrammiForo d;
    d.M1 = {10, {0, 4, 6}, true};
    d.AsseTInizio = 10, d.AsseTFine = 12;
    d.T1 = {10, 12, 2, -2};
    const auto s = SegmentiDiagrammiForo(d, 100, {50, 20, 0}, {2, 1, 1});
    ASSERT_EQ(s.size(), 3u + 1 + 1 + 3);
    const auto eq = [](const SegmentoDiagramma& g, double x1, double y1, double x2, double y2) {
        return g.x1 == x1 && g.y1 == y1 && g.x2 == x2 && g.y2 == y2;
    };
    EXPECT_TRUE(eq(s[0], 110, 50, 110, 50));
    EXPECT_TRUE(eq(s[1], 110, 50, 111, 48));
    EXPECT_TRUE(eq(s[2], 111, 48, 112, 47));
    EXPECT_TRUE(eq(s[3], 112, 47, 112, 50)) << "closed to the axis";
    EXPECT_TRUE(eq(s[4], 110, 20, 112, 20)) << "the T axis";
    EXPECT_TRUE(eq(s[5], 110, 20, 110, 22));
    EXPECT_TRUE(eq(s[6], 112, 20, 112, 18));
    EXPECT_TRUE(eq(s[7], 110, 22, 112, 18));
    EXPECT_EQ(SegmentiDiagrammiForo(d, 100, {50, 20, 0}, {0, 0, 0}).size(), 1u);
    RisultatiForo nessuna = Corsa();
    nessuna.Riuscito = false;
    EXPECT_TRUE(SegmentiDiagrammiForo(DiagrammiStriscia(nessuna), 0, {0, 0, 0}, {1, 1, 1}).empty());
    EXPECT_TRUE(DiagrammiTraveX(nessuna, true).Vuoto());
    EXPECT_TRUE(DiagrammiTraveY(nessuna, false).Vuoto());
}

}  // namespace
}  // namespace dunor
