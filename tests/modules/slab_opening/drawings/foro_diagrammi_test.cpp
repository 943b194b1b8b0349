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

// Pins the rim beams drawn from another model than their design: the upper beam is designed
// with W 1.80 m and share 40/70, while W 1.50 and share 10/40 (net widths) gave a curve a third
// as high. Each beam's curve meets its record at the ends, and its highest point (the strip's
// midspan, 2.85 m, inside the opening 1.95 … 3.35) is the moment the beam is designed for.
TEST(DiagrammiForo, BeamsAlongXMeetTheirRecord) {
    const RisultatiForo r = Corsa();
    ASSERT_NEAR(r.Sup.MMaxPos, 1.80 * 40 / 70 * q * 5.70 * 5.70 / 8, 1e-9);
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
        EXPECT_NEAR(*std::max_element(d.M1.Valori.begin(), d.M1.Valori.end()), t.MMaxPos, 1e-9);
        EXPECT_NEAR(d.M1.Valori[90], cW * q * L * L / 8, 1e-9);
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

namespace dunor {
namespace {

TEST(VisteDiagrammiForo, OrderBitmapsBlocksAndStripBar) {
    EXPECT_EQ(kOrdineVisteForo.front(), VistaForo::Solaio) << "the beams read the slab's edge values";
    const auto nomi = NomiBitmapForo("prova");
    const std::array<std::string, 6> attesi{"prova_CdC.bmp", "prova_MT.bmp", "prova_AB.bmp",
                                            "prova_DC.bmp",  "prova_DA.bmp", "prova_CB.bmp"};
    EXPECT_EQ(nomi, attesi);
    const struct {
        double G, Q, hG, hQ;
    } blocchi[] = {{450, 200, 30, 20}, {100, 200, 20, 30}, {200, 200, 25, 25}, {0, 200, 20, 30}, {0, 0, 25, 25}};
    for (const auto& b : blocchi) {
        const AltezzeBlocchiForo h = AltezzeBlocchi(b.G, b.Q);
        EXPECT_EQ(h.G, b.hG) << b.G << " " << b.Q;
        EXPECT_EQ(h.Q, b.hQ) << b.G << " " << b.Q;
    }
    // The strip's support shear q·L/2: over 5.70 m, 650 gives 1852.5 and 300 gives 855; over
    // 5.00 m, 400 gives 1000 exactly (the long bar) and 399 gives 997.5.
    const struct {
        double luce_x, q;
        const char* testo;
        double lunghezza;
    } barre[] = {{540, 650, "1000", 40}, {540, 300, "500", 20}, {470, 400, "1000", 40}, {470, 399, "500", 20}};
    for (const auto& b : barre) {
        RisultatiForo r = Corsa(b.luce_x, 100, 140);
        r.CaricoTotaleProgetto = b.q;
        const BarraStrisciaForo s = BarraStriscia(r);
        EXPECT_EQ(s.Testo, b.testo) << b.q;
        EXPECT_EQ(s.Lunghezza, b.lunghezza) << b.q;
    }
    RisultatiForo r = Corsa();
    r.G1Caratteristico = 300, r.G2Caratteristico = 150, r.QCaratteristico = 200;
    EXPECT_EQ(CarichiDellaVista(r).G, 450);
    EXPECT_EQ(CarichiDellaVista(r).Q, 200);
}

// The beams' ranges from their design model: Mpos is the strip's midspan moment c·W·q·L²/8 (the
// shear line crosses zero at the strip's middle, outside an off-centre opening), the shears the
// record's; a picture 400 px high takes k = R/336 and the axes below the 19 px band.
TEST(VisteDiagrammiForo, BeamRangesAndAxes) {
    const RisultatiForo r = Corsa();
    const double L = 5.70;
    for (const bool sup : {true, false}) {
        const double cW = 1.80 * (sup ? 40 : 30) / 70;
        const ScalaTraveForo s = ScalaTraveX(r, sup, 400);
        EXPECT_NEAR(s.Mpos, cW * q * L * L / 8, 1e-9);
        EXPECT_NEAR(s.Tpos, std::abs((sup ? r.Sup : r.Inf).TaglioA), 1e-9);
        EXPECT_NEAR(s.Tneg, std::abs((sup ? r.Sup : r.Inf).TaglioB), 1e-9);
        const double R = s.Mpos + std::abs(s.Mneg) + s.Tpos + s.Tneg;
        EXPECT_NEAR(s.k, R / 336, 1e-12);
        EXPECT_NEAR(s.AltezzaScala, R + 64 * s.k, 1e-9);
        EXPECT_NEAR(s.YM, -(std::abs(s.Mneg) + 39 * s.k), 1e-9);
        EXPECT_NEAR(s.YT, s.YM - s.Mpos - 5 * s.k - s.Tpos, 1e-9);
    }
    // No range: the nominal 200.
    RisultatiForo zero = r;
    zero.QuotaSup = 0;
    const ScalaTraveForo n = ScalaTraveX(zero, true, 264);
    EXPECT_EQ(n.k, 1);
    EXPECT_EQ(n.AltezzaScala, 264);
    EXPECT_TRUE(SegmentiDiagrammiForo(DiagrammiTraveX(zero, true), 0, {-39, -44, 0}, {1, 1, 1}).size() > 0);
    for (const auto& g : SegmentiDiagrammiForo(DiagrammiTraveX(zero, true), 0, {-39, -44, 0}, {1, 1, 1}))
        EXPECT_TRUE(g.y1 == g.y2 && (g.y1 == -39 || g.y1 == -44)) << "curves on the axes";

    // Side beams: the record's load, span and torque; a beam without load shrinks its M and T
    // bands to the text height given and labels "M=0", "T=0".
    const TraveForo& t = r.Sin;
    const ScalaTraveForo y = ScalaTraveY(r, true, 300, 12);
    EXPECT_NEAR(y.Mpos, t.MMaxPos, 1e-9);
    EXPECT_NEAR(y.Mneg, -t.MMaxNeg, 1e-9);
    EXPECT_NEAR(y.RT, 2 * t.TMax, 1e-9);
    EXPECT_NEAR(y.RMt, 2 * t.Mt, 1e-9);
    EXPECT_FALSE(y.M0 || y.T0);
    EXPECT_NEAR(y.k, (y.RM + y.RT + y.RMt) / 256, 1e-12);
    EXPECT_NEAR(y.YMt, y.YT - y.RT / 2 - y.RMt / 2, 1e-9);
    RisultatiForo scarica = r;
    scarica.Sin.Carico = 0;
    const ScalaTraveForo s0 = ScalaTraveY(scarica, true, 300, 12);
    EXPECT_TRUE(s0.M0 && s0.T0);
    EXPECT_EQ(s0.RM, 12);
    EXPECT_EQ(s0.RT, 12);
}

// The reference bar of a rim beam: each row of the choice, by hand from Tpos, Tneg (along X,
// d = 2000/k) or RMt (along Y, d = 500/k).
TEST(VisteDiagrammiForo, BeamReferenceBars) {
    const struct {
        bool lungo_x;
        double Tpos, Tneg, RMt, k;
        double valore;
        bool sopra;
    } casi[] = {
        {true, 1500, 800, 0, 2, 1000, true},    // d 1000: Tpos > 1000, Tneg < 2000
        {true, 800, 1500, 0, 2, 500, false},    // Tneg > 500 and < 2000
        {true, 800, 400, 0, 2, 500, true},      // Tneg < 1500
        {true, 800, 2500, 0, 2, 1000, false},   // otherwise
        {false, 0, 0, 1500, 1, 500, true},      // d 500: RMt/2 750 < 1000
        {false, 0, 0, 2400, 1, 500, false},     // 1200 in (1000, 1500)
        {false, 0, 0, 3200, 1, 1000, false},    // 1600: otherwise
    };
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        ScalaTraveForo s;
        s.Tpos = c.Tpos, s.Tneg = c.Tneg, s.RMt = c.RMt, s.k = c.k;
        s.YT = -100, s.YMt = -300;
        const BarraTraveForo b = BarraTrave(s, c.lungo_x);
        const bool sopra = c.sopra;
        EXPECT_EQ(b.Valore, c.valore) << i;
        EXPECT_EQ(b.Sopra, sopra) << i;
        const double asse = c.lungo_x ? -100 : -300, d = (c.lungo_x ? 2000 : 500) / c.k;
        EXPECT_EQ(b.Y1, sopra ? asse + d : asse - d) << i;
        EXPECT_EQ(b.Y2, sopra ? b.Y1 + b.Valore : b.Y1 - b.Valore) << i;
        EXPECT_EQ(b.Testo, b.Valore == 500 ? "500" : "1000");
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The read-out over the slab picture, 670 px wide for L 570 + 100 (one unit a pixel): scheme 1's
// axis at y 110, its G block from 8 to 8 + hG px above it, the Q block 6 px higher; scheme 2's
// at 210 over the clear span 15 … 555 from x0 50. With G 0 the empty G place still reads
// "Qperm=0 [kg/m]" and the Q block stays where it stands above a G block.
TEST(VisteDiagrammiForo, LetturaDeiCarichi) {
    RisultatiForo r = Corsa();
    r.G1Caratteristico = 300, r.G2Caratteristico = 150, r.QCaratteristico = 200;  // hG 30, hQ 20
    const struct {
        double x, y;
        bool si;
        int blocco;
        const char* testo;
    } casi[] = {
        {100, 110 - 8, false, 0, "Qperm=450 [kg/m]"},    {100, 110 - 38, false, 0, "Qperm=450 [kg/m]"},
        {100, 110 - 40, false, -1, ""},                 {100, 110 - 44, true, 1, "Qacc=200 [daN/m]"},
        {620, 110 - 64, false, 1, "Qacc=200 [kg/m]"},   {621, 110 - 20, false, -1, ""},
        {60, 210 - 20, false, -1, ""},                   {65, 210 - 20, false, 2, "Qperm=450 [kg/m]"},
        {605, 210 - 50, false, 3, "Qacc=200 [kg/m]"},   {606, 210 - 50, false, -1, ""},
    };
    for (const auto& c : casi) {
        const LetturaCarichiForo l = LetturaCarichi(r, 670, c.x, c.y, c.si);
        EXPECT_EQ(l.Blocco, c.blocco) << c.x << ", " << c.y;
        EXPECT_EQ(l.Suggerimento, c.testo) << c.x << ", " << c.y;
    }
    r.G1Caratteristico = r.G2Caratteristico = 0;  // hG 20, hQ 30
    EXPECT_EQ(LetturaCarichi(r, 670, 100, 110 - 10, false).Suggerimento, "Qperm=0 [kg/m]");
    EXPECT_EQ(LetturaCarichi(r, 670, 100, 110 - 8 - 20 - 6 - 30, false).Suggerimento, "Qacc=200 [kg/m]");
    EXPECT_EQ(LetturaCarichi(r, 670, 100, 110 - 8 - 20 - 3, false).Blocco, -1) << "the 6 px gap";
    r.Riuscito = false;
    EXPECT_EQ(LetturaCarichi(r, 670, 100, 110 - 10, false).Blocco, -1) << "no run, no read-out";
}

}  // namespace
}  // namespace dunor

#include <filesystem>
#include <fstream>
#include <variant>

#include "platform/draw/surface.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// The width and height in a BMP file's header, 0 × 0 when it is not one.
std::pair<int, int> MisureBmp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<unsigned char> d(std::istreambuf_iterator<char>(f), {});
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return {0, 0};
    const auto le32 = [&](std::size_t o) { return int(d[o]) | int(d[o + 1]) << 8 | int(d[o + 2]) << 16 | int(d[o + 3]) << 24; };
    return {le32(18), std::abs(le32(22))};
}

std::vector<std::string> Testi(const platform::Surface& s) {
    std::vector<std::string> v;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) v.push_back(t->text);
    return v;
}

bool Contiene(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// Each rim beam's view: its bitmap at the picture's size with the bitmap title, the screen with
// the title band's title, the curves in light red and every text inside the picture; a side beam
// without load labels "M=0" and "T=0"; before any run the picture stays empty and no bitmap is
// written.
TEST(VisteDiagrammiForo, LeQuattroTravi) {
    const fs::path cartella = testing::temp_root() / "foro_viste";
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    ContestoViste c;
    c.CartellaImmagini = cartella.string();
    c.NomeFileBase = "prova";
    const RisultatiForo r = Corsa();
    const struct {
        VistaForo v;
        const char *bmp, *titolo;
    } viste[] = {{VistaForo::TraveAB, "prova_AB.bmp", "Trave AB - Diagrammi M, T"},
                 {VistaForo::TraveDC, "prova_DC.bmp", "Trave DC - Diagrammi M, T"},
                 {VistaForo::TraveDA, "prova_DA.bmp", "Trave DA - Diagrammi M, T, Mt"},
                 {VistaForo::TraveCB, "prova_CB.bmp", "Trave CB - Diagrammi M, T, Mt"}};
    for (const auto& v : viste) {
        platform::Surface s(420, 310);
        Vista_DiagrammiTrave(s, r, v.v, c);
        EXPECT_EQ(MisureBmp(cartella / v.bmp), std::make_pair(420, 310)) << v.bmp;
        const auto testi = Testi(s);
        EXPECT_TRUE(Contiene(testi, v.titolo)) << v.titolo;
        EXPECT_TRUE(Contiene(testi, "M") && Contiene(testi, "T")) << v.titolo;
        EXPECT_EQ(Contiene(testi, "Mt"), v.v == VistaForo::TraveDA || v.v == VistaForo::TraveCB);
        EXPECT_FALSE(Contiene(testi, "Trave A-B: Diagrammi M, T")) << "the bitmap's title is not on the screen";
        int rossi = 0;
        for (const auto& op : s.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(12)) ++rossi;
        EXPECT_GT(rossi, 140) << v.titolo << ": one segment a centimetre";
        for (const auto& op : s.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op)) {
                EXPECT_GE(t->x, s.scale_left()) << t->text;
                EXPECT_LE(t->x + s.text_width(t->text), s.scale_left() + s.scale_width()) << t->text;
                EXPECT_GE(t->y, s.scale_top()) << t->text;
                EXPECT_LE(t->y, s.scale_top() + s.scale_height()) << t->text;
            }
    }
    // Pins the title band drawn in the beam's own scale, which is not square: it came out a few
    // pixels high, its white title on the picture's light grey. The band is 18 pixels high.
    {
        platform::Surface s(420, 310);
        Vista_DiagrammiTrave(s, r, VistaForo::TraveAB, c);
        const platform::Image im = s.render();
        for (int y : {3, 9, 15}) EXPECT_EQ(im.pixel(300, y) & 0xFFFFFF, 0x787878u) << y;
        EXPECT_NE(im.pixel(300, 24) & 0xFFFFFF, 0x787878u);
    }
    RisultatiForo scarica = r;
    scarica.Sin.Carico = 0;
    platform::Surface s(420, 310);
    Vista_DiagrammiTrave(s, scarica, VistaForo::TraveDA, c);
    EXPECT_TRUE(Contiene(Testi(s), "M=0") && Contiene(Testi(s), "T=0"));

    RisultatiForo nessuna;
    fs::remove(cartella / "prova_AB.bmp");
    platform::Surface vuota(420, 310);
    Vista_DiagrammiTrave(vuota, nessuna, VistaForo::TraveAB, c);
    EXPECT_TRUE(Testi(vuota).empty());
    EXPECT_FALSE(fs::exists(cartella / "prova_AB.bmp"));
    fs::remove_all(cartella);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The slab view: "_CdC.bmp" 250 px high and "_MT.bmp" 370 px, as wide as the picture, which comes
// back to its size; the screen shows both schemes with the run's characteristic loads, the
// strip's curves (one segment a centimetre) and the bar "1000" (q·L/2 = 1852.5); with G 0 no G
// block; before any run nothing.
TEST(VisteDiagrammiForo, IlSolaio) {
    const fs::path cartella = testing::temp_root() / "foro_solaio";
    fs::create_directories(cartella);
    ContestoViste c;
    c.CartellaImmagini = cartella.string();
    c.NomeFileBase = "prova";
    RisultatiForo r = Corsa();
    r.G1Caratteristico = 300, r.G2Caratteristico = 150, r.QCaratteristico = 200;
    platform::Surface s(600, 700);
    Vista_CarichiDiagrammi(s, r, c);
    EXPECT_EQ(MisureBmp(cartella / "prova_CdC.bmp"), std::make_pair(600, 250));
    EXPECT_EQ(MisureBmp(cartella / "prova_MT.bmp"), std::make_pair(600, 370));
    EXPECT_EQ(s.width_pixels(), 600);
    EXPECT_EQ(s.height_pixels(), 700);
    const auto testi = Testi(s);
    for (const char* t : {"Schemi di carico del solaio - Diagrammi M, T", "1.", "2.", "Gk", "Qk", "M", "T", "1000",
                          "kg\xC2\xB7m / kg", "= 570", "= 540"})
        EXPECT_TRUE(Contiene(testi, t)) << t;
    EXPECT_FALSE(Contiene(testi, "Solaio - Schema condizioni di carico")) << "the bitmaps' titles stay off the screen";
    int rossi = 0;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(12)) ++rossi;
    EXPECT_GT(rossi, 571 + 541);

    r.G1Caratteristico = r.G2Caratteristico = 0;
    Vista_CarichiDiagrammi(s, r, c);
    EXPECT_FALSE(Contiene(Testi(s), "Gk"));
    EXPECT_TRUE(Contiene(Testi(s), "Qk"));
    fs::remove_all(cartella);
    platform::Surface vuota(600, 700);
    Vista_CarichiDiagrammi(vuota, RisultatiForo{}, c);
    EXPECT_TRUE(Testi(vuota).empty());
    EXPECT_EQ(vuota.height_pixels(), 700);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The reference bars' units follow the unit system as in the other modules' diagrams: kg·m and kg,
// daN·m and daN under "SI"; no view of either system shows the other's unit.
TEST(VisteDiagrammiForo, ReferenceBarUnitsFollowTheUnitSystem) {
    const RisultatiForo r = Corsa();
    for (const char* sistema : {"", "SI"}) {
        ContestoViste c;
        c.SistemaUniMis = sistema;
        const bool si = c.SI();
        const std::string M = si ? "daN\xC2\xB7m" : "kg\xC2\xB7m", T = si ? "daN" : "kg";
        // A beam's bar writes its units on one line or, above the axis, one a line.
        for (const VistaForo v : {VistaForo::TraveAB, VistaForo::TraveDC, VistaForo::TraveDA, VistaForo::TraveCB}) {
            platform::Surface s(420, 310);
            Vista_DiagrammiTrave(s, r, v, c);
            std::string unita;
            for (const std::string& t : Testi(s))
                if (t.find(M) != std::string::npos || t == T || t == T + " /") unita += t + " ";
            const bool mt = v == VistaForo::TraveDA || v == VistaForo::TraveCB;
            EXPECT_EQ(unita, M + " / " + T + (mt ? " / " + M : "") + " ")
                << sistema << " " << static_cast<int>(v);
            for (const std::string& t : Testi(s))
                EXPECT_EQ(t.find(si ? "kg" : "daN"), std::string::npos) << sistema << " " << t;
        }
        platform::Surface s(600, 700);
        Vista_CarichiDiagrammi(s, r, c);
        EXPECT_TRUE(Contiene(Testi(s), M + " / " + T)) << sistema;
        for (const std::string& t : Testi(s)) EXPECT_EQ(t.find(si ? "kg" : "daN"), std::string::npos) << sistema << " " << t;
    }
}

}  // namespace
}  // namespace dunor
