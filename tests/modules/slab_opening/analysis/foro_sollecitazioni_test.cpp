// The rim beams' forces from the slab strip, against hand computations of the two schemes:
// scheme 1 M(x) = q L1 x / 2 − q x² / 2, V(x) = q (L1 / 2 − x); scheme 2 M(x) = −q L2² / 12 +
// q L2 x / 2 − q x² / 2 (hogging only); the side beams simply supported over the span between
// the rim beams' axes (p Ls / 2, p Ls² / 8) and fixed over the opening's side (−p L² / 12).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/slab_opening/analysis/foro_profili.h"
#include "modules/slab_opening/analysis/foro_sollecitazioni.h"

namespace dunor {
namespace {

// Rim beams of one width, not merged.
DatiSollecitazioniForo Solaio(double q, double lx, double bbSin, double bbDes, double xA, double lfx,
                              double lfy, double base) {
    DatiSollecitazioniForo d;
    d.q = q;
    d.LuceSolaioX = lx;
    d.BaseTraveBordoSin = bbSin, d.BaseTraveBordoDes = bbDes;
    d.BaseTraveBordoSup = d.BaseTraveBordoInf = 30;
    d.xA = xA, d.xB = xA + lfx;
    d.LuceForoY = lfy;
    d.BaseTraveSup = d.BaseTraveInf = base;
    return d;
}

TEST(SollecitazioniForo, FourBeamsByHand) {
    // Slab 420 between edge beams 25 and 35: L1 4.50 m; opening 100 × 100 from x 120: a 1.325,
    // b 2.325 m; q 800. M1a = 800·4.5·1.325/2 − 800·1.325²/2 = 1682.75; M1b 2022.75;
    // V1a = 800·(2.25 − 1.325) = 740, V1b −60. Scheme 2 (L2 4.20): −1176 + 1680·x − 400·x², at
    // 1.20 −1176 + 2016 − 576 > 0, at 2.20 > 0: both 0.
    RisultatiForo r;
    SollecitazioniForo(Solaio(800, 420, 25, 35, 120, 100, 100, 30), r);
    const StrisciaForo& s = r.Striscia;
    EXPECT_NEAR(s.L1, 4.50, 1e-12);
    EXPECT_NEAR(s.M1a, 1682.75, 1e-9);
    EXPECT_NEAR(s.M1b, 2022.75, 1e-9);
    EXPECT_NEAR(s.V1a, 740, 1e-9);
    EXPECT_NEAR(s.V1b, -60, 1e-9);
    EXPECT_EQ(s.M2a, 0);
    EXPECT_EQ(s.M2b, 0);
    // Band W = (30 + 30 + 100)/100 = 1.60 m, share 0.5. The shear changes sign inside the
    // opening (at 2.25 m), so the sagging moment is 0.8 × q L1² / 8 = 0.8 × 2025; 0.8 × V1a.
    EXPECT_NEAR(r.LarghezzaFascia, 1.60, 1e-12);
    EXPECT_NEAR(r.QuotaSup, 0.5, 1e-12);
    EXPECT_NEAR(r.Sup.MMaxPos, 1620.0, 1e-9);
    EXPECT_EQ(r.Sup.MMaxNeg, 0);
    EXPECT_NEAR(r.Sup.MEd, 1620.0, 1e-9);
    EXPECT_NEAR(r.Sup.TMax, 592.0, 1e-9);
    EXPECT_NEAR(r.Sup.TaglioB, -48.0, 1e-9);
    EXPECT_EQ(r.Inf.MEd, r.Sup.MEd);
    // Left beam: p = |V1a| 740 (above q·a/2 = 530), Ls = (100 + 60/2)/100 = 1.30 m:
    // T 481.0, midspan 740·1.69/8 = 156.3, support −740/12 = −61.7, torsion 1682.75·1.0/2.
    EXPECT_NEAR(r.Sin.Carico, 740, 1e-9);
    EXPECT_NEAR(r.Sin.Luce, 1.30, 1e-12);
    EXPECT_NEAR(r.Sin.TMax, 481.0, 1e-9);
    EXPECT_NEAR(r.Sin.MMaxPos, 156.3, 0.05);
    EXPECT_NEAR(r.Sin.MMaxNeg, -61.7, 0.05);
    EXPECT_NEAR(r.Sin.MEd, r.Sin.MMaxPos, 1e-12);
    EXPECT_NEAR(r.Sin.Mt, 841.4, 0.05);
    // Right beam: |V1b| is 60, the joists cut over L1 − b = 2.175 m bear with 800·2.175/2 = 870:
    // T 565.5, midspan 183.8, support −72.5, torsion 2022.75/2 = 1011.4.
    EXPECT_NEAR(r.Des.Carico, 870, 1e-9);
    EXPECT_NEAR(r.Des.TMax, 565.5, 1e-9);
    EXPECT_NEAR(r.Des.MMaxPos, 183.8, 0.05);
    EXPECT_NEAR(r.Des.MMaxNeg, -72.5, 0.05);
    EXPECT_NEAR(r.Des.Mt, 1011.4, 0.05);
}

// Fault pinned: a side beam at the strip's midspan took the uncut strip's shear there, 0, and
// carried nothing while the joists cut on its side bore on it.
TEST(SollecitazioniForo, SideBeamAtMidspanCarriesTheCutJoists) {
    // Slab 500 between edge beams 30 (L1 5.30), opening 100 × 100 from x 250 (a 2.65 m),
    // q = 300 + 200 + 200 = 700: V1a 0; cut joists 700·2.65/2 = 927.5 kg/m; Ls 1.30 m.
    RisultatiForo r;
    SollecitazioniForo(Solaio(700, 500, 30, 30, 250, 100, 100, 30), r);
    EXPECT_NEAR(r.Striscia.V1a, 0, 1e-9);
    EXPECT_NEAR(r.Sin.Carico, 927.5, 1e-9);
    EXPECT_NEAR(r.Sin.TMax, 602.9, 0.05);
    EXPECT_NEAR(r.Sin.MMaxPos, 195.9, 0.05);
    EXPECT_NEAR(r.Sin.MMaxNeg, -77.3, 0.05);
    // Torsion from M1a = q L1² / 8 = 2457.875 over half the 1 m side.
    EXPECT_NEAR(r.Sin.Mt, 1228.9, 0.05);
}

// Fault pinned: upper and lower beams both of width 0 (steel profiles, boxes locked) divided
// 0 by 0 and kept the forces of an earlier run.
TEST(SollecitazioniForo, BeamsAlongXOfNoWidthShareHalfAndHalf) {
    // Steel, S.L.: q = 1.3·300 + 1.5·150 + 1.5·200 = 915; slab 600, edge beams 30 (L1 6.30),
    // opening 150 × 120 at 200: a 2.15, b 3.65 m hold the midspan 3.15, so the sagging moment is
    // q L1² / 8 = 4539.5 (above M1b 4425.2); V1a = 915·(3.15 − 2.15) = 915; W = 1.20 m, half
    // each: MEd 0.6 × 4539.5, T 0.6·V1a.
    RisultatiForo r;
    r.Sup.MEd = 1e6;  // an earlier run's value must not survive
    SollecitazioniForo(Solaio(915, 600, 30, 30, 200, 150, 120, 0), r);
    EXPECT_NEAR(r.QuotaSup, 0.5, 1e-12);
    EXPECT_NEAR(r.QuotaInf, 0.5, 1e-12);
    for (const TraveForo* t : {&r.Sup, &r.Inf}) {
        EXPECT_NEAR(t->MEd, 0.6 * 915 * 6.3 * 6.3 / 8, 1e-9);
        EXPECT_NEAR(t->TMax, 549.0, 1e-9);
    }
    // The profile it needs, Wreq = 10 γM0 |MEd| / fy with S235: 121.7 cm³; the first of the
    // catalogue's order above it is HEM 100 (HEA 100 83.0, HEB 100 104.2).
    const double wreq = 10 * 1.05 * std::abs(r.Sup.MEd) / 235;
    EXPECT_NEAR(wreq, 121.7, 0.05);
    int pos = 1;
    while (TabellaAcciaio(pos)->ModuloPlasticoY <= wreq) ++pos;
    EXPECT_EQ(NomeProfiloForo(pos), "HEM 100");
}

TEST(SollecitazioniForo, EdgeCases) {
    // Centred opening, equal edge beams: M1a = M1b, V1a = −V1b; every tie takes the second value.
    {
        RisultatiForo r;
        SollecitazioniForo(Solaio(700, 500, 30, 30, 200, 100, 100, 30), r);
        EXPECT_NEAR(r.Striscia.M1a, r.Striscia.M1b, 1e-9);
        EXPECT_NEAR(r.Striscia.V1a, -r.Striscia.V1b, 1e-9);
        EXPECT_EQ(r.Sup.TMax, r.Sup.TaglioB);
        EXPECT_LT(r.Sup.TMax, 0);
    }
    // A small opening in the middle of a long slab: scheme 2 sags there, cut to 0.
    {
        RisultatiForo r;
        SollecitazioniForo(Solaio(700, 800, 30, 30, 380, 40, 60, 30), r);
        EXPECT_EQ(r.Sup.MMaxNeg, 0);
        EXPECT_GT(r.Sup.MMaxPos, 0);
        EXPECT_EQ(r.Sup.MEd, r.Sup.MMaxPos);
    }
    // Near a support scheme 2 hogs: M2(0.30) = −q·25/12 + q·5·0.3/2 − q·0.09/2 = −1255.8 at q 900.
    {
        RisultatiForo r;
        SollecitazioniForo(Solaio(900, 500, 30, 30, 30, 100, 100, 30), r);
        EXPECT_NEAR(r.Striscia.M2a, -900 * 25.0 / 12 + 900 * 5 * 0.3 / 2 - 900 * 0.09 / 2, 1e-9);
        EXPECT_NEAR(r.Sup.MMaxNeg, 0.8 * r.Striscia.M2a, 1e-9);
    }
    // A 200 cm side between two 30 cm beams not merged: Ls 2.30 m for shear and midspan, the
    // clear 2.00 m for the support moment.
    {
        RisultatiForo r;
        SollecitazioniForo(Solaio(800, 420, 25, 35, 120, 100, 200, 30), r);
        EXPECT_NEAR(r.Sin.Luce, 2.30, 1e-12);
        EXPECT_NEAR(r.Sin.TMax, 740 * 2.30 / 2, 1e-9);
        EXPECT_NEAR(r.Sin.MMaxPos, 740 * 2.30 * 2.30 / 8, 1e-9);
        EXPECT_NEAR(r.Sin.MMaxNeg, -740 * 4.0 / 12, 1e-9);
    }
    // Merged beams count only their net widths in Ls: upper 30 + gap 10 over an edge beam 30.
    {
        auto d = Solaio(800, 420, 25, 35, 120, 100, 200, 30);
        d.BaseTraveSup = 40, d.TraveSupDiBordo = true;
        RisultatiForo r;
        SollecitazioniForo(d, r);
        EXPECT_NEAR(r.Sin.Luce, (200 + (10 + 30) / 2.0) / 100, 1e-12);
    }
    // An opening wholly right of midspan: both strip shears negative, the side beams positive.
    {
        RisultatiForo r;
        SollecitazioniForo(Solaio(800, 500, 30, 30, 300, 120, 100, 30), r);
        EXPECT_LT(r.Striscia.V1a, 0);
        EXPECT_LT(r.Striscia.V1b, 0);
        for (const TraveForo* t : {&r.Sin, &r.Des}) {
            EXPECT_GT(t->TMax, 0);
            EXPECT_GT(t->MMaxPos, 0);
            EXPECT_LT(t->MMaxNeg, 0);
        }
    }
    // A beam of width 0 takes nothing, its partner all.
    {
        auto d = Solaio(800, 500, 30, 30, 150, 120, 100, 30);
        d.BaseTraveInf = 0;
        RisultatiForo r;
        SollecitazioniForo(d, r);
        EXPECT_EQ(r.QuotaSup, 1);
        EXPECT_EQ(r.Inf.MEd, 0);
        EXPECT_EQ(r.Inf.TMax, 0);
        // The opening (1.65 … 2.85 m) holds the strip's midspan: 1.30 × q L1² / 8, L1 5.30.
        EXPECT_NEAR(r.Sup.MMaxPos, 1.30 * 800 * 5.30 * 5.30 / 8, 1e-9);
    }
}

// Fault pinned: the beams along X took the larger edge moment only, below the strip's own peak
// inside the opening that their diagram draws. Each case against the closed form of its strip,
// M(x) = −Ma (1 − x/L) − Mb x/L + q x (L − x)/2 (Ma, Mb the continuity moments at the supports),
// whose peak stands at x* = L/2 + (Ma − Mb)/(q L).
TEST(SollecitazioniForo, SaggingMomentOfTheBeamsAlongXIsTheLargestOverTheOpening) {
    struct Caso {
        const char* nome;
        double q, L, Ma, Mb, a, b;
    };
    const Caso casi[] = {
        {"left of the peak: edge b governs", 600, 5.0, 0, 0, 0.5, 1.5},
        {"straddling the peak (1800 at the edges, 1875 inside)", 600, 5.0, 0, 0, 2.0, 3.0},
        {"straddling, peak off the middle", 750, 4.6, 0, 0, 1.1, 2.6},
        {"straddling with continuity moments", 600, 5.0, 1000, 500, 2.0, 3.0},
        {"left of a shifted peak with continuity moments", 600, 5.0, 1500, 0, 0.4, 1.9},
        {"right of the peak: edge a governs", 600, 5.0, 0, 0, 3.5, 4.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto M = [&](double x) { return -c.Ma * (1 - x / c.L) - c.Mb * x / c.L + c.q * x * (c.L - x) / 2; };
        const auto V = [&](double x) { return (c.Ma - c.Mb) / c.L + c.q * (c.L / 2 - x); };
        const double xs = c.L / 2 + (c.Ma - c.Mb) / (c.q * c.L);
        const double atteso = xs > c.a && xs < c.b ? M(xs) : std::max(M(c.a), M(c.b));
        StrisciaForo s;
        s.L1 = c.L, s.a = c.a, s.b = c.b;
        s.M1a = M(c.a), s.M1b = M(c.b), s.V1a = V(c.a), s.V1b = V(c.b);
        EXPECT_NEAR(MomentoPositivoStrisciaForo(s), atteso, 1e-9);
        TraveForo t;
        SollecitazioniTraveX(s, 1.6, 0.25, t);
        EXPECT_NEAR(t.MMaxPos, 0.4 * atteso, 1e-9);
        EXPECT_NEAR(t.MEd, 0.4 * atteso, 1e-9);
    }
    // The case through the whole chain: a strip of 5.00 m between the edge beams' axes
    // (470 + 30/2 + 30/2), q 600, opening 2.00 … 3.00 m: 1800 at both edges, qL²/8 = 1875 inside.
    RisultatiForo r;
    SollecitazioniForo(Solaio(600, 470, 30, 30, 185, 100, 100, 30), r);
    EXPECT_NEAR(r.Striscia.M1a, 1800, 1e-9);
    EXPECT_NEAR(r.Striscia.M1b, 1800, 1e-9);
    for (const TraveForo* t : {&r.Sup, &r.Inf}) EXPECT_NEAR(t->MMaxPos, 1.60 * 0.5 * 1875, 1e-9);
}

TEST(SollecitazioniForo, MirrorShareAndCutJoistInvariants) {
    const double lx = 520, bbS = 25, bbD = 40, lfx = 110, lfy = 90, q = 760;
    for (double xA = 0; xA + lfx <= lx; xA += 5) {
        SCOPED_TRACE(xA);
        const auto d = Solaio(q, lx, bbS, bbD, xA, lfx, lfy, 30);
        RisultatiForo r;
        SollecitazioniForo(d, r);
        // The slab mirrored left to right.
        auto m = Solaio(q, lx, bbD, bbS, lx - xA - lfx, lfx, lfy, 30);
        RisultatiForo rm;
        SollecitazioniForo(m, rm);
        const double tol = 1e-9;
        EXPECT_NEAR(rm.Sup.MEd, r.Sup.MEd, tol);
        EXPECT_NEAR(std::abs(rm.Sup.TMax), std::abs(r.Sup.TMax), tol);
        EXPECT_NEAR(rm.Sin.Carico, r.Des.Carico, tol);
        EXPECT_NEAR(rm.Des.Carico, r.Sin.Carico, tol);
        EXPECT_NEAR(rm.Sin.Mt, r.Des.Mt, tol);
        EXPECT_NEAR(rm.Des.MEd, r.Sin.MEd, tol);
        // Equal widths along X share equally.
        EXPECT_NEAR(r.Sup.MEd, r.Inf.MEd, tol);
        EXPECT_NEAR(r.Sup.TMax, r.Inf.TMax, tol);
        // A side beam never carries less than the joists cut on its side.
        const StrisciaForo& s = r.Striscia;
        EXPECT_GE(r.Sin.Carico, q * s.a / 2 - tol);
        EXPECT_GE(r.Des.Carico, q * (s.L1 - s.b) / 2 - tol);
        EXPECT_GE(r.Sin.Carico, std::abs(s.V1a) - tol);
        EXPECT_GE(r.Des.Carico, std::abs(s.V1b) - tol);
        for (const TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des})
            for (double v : {t->MMaxPos, t->MMaxNeg, t->MEd, t->TMax, t->Mt, t->Carico})
                EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace
}  // namespace dunor
