// The plan of the corner in the reinforcement page: the plan square and the outer corner's
// place, the beam's bars and stirrups, the distribution bars, the fan against the test's own
// aim points and bearings, the selected item alone drawn thick, a plan of a run with its tables
// (a duplicated U-bar included), and spacings of 0 that draw no stirrups without stalling.
#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor {
namespace {

constexpr double r2 = std::numbers::sqrt2;

// L 120, b 30, column 30 × 30, A 135, i 50, ribs 10, band 20, blocks 40, cover 2.5; the beam
// 400 × 20, its two top bars 420 and two bottom bars 380; stirrups at 20; distribution at 25.
IngressoPiantaSbalzoAng Ingresso() {
    IngressoPiantaSbalzoAng in;
    in.L = 120, in.b = 30, in.Bp = in.Hp = 30, in.A = 135, in.i = 50, in.n = 10, in.FP = 20;
    in.Lat = 40, in.Cor = 0, in.c = 2.5, in.Lt = 400, in.Bt = 20, in.s = 25, in.P = 20;
    IngressoVentaglio v;
    v.L = in.L, v.b = in.b, v.c = in.c, v.F = in.FP, v.Lateriz = in.Lat, v.Lc = in.Lt, v.bc = in.Bt, v.S = in.A;
    in.Ventaglio = VentaglioSbalzoAng(v);
    in.LunghezzeSup = {420, 420};
    in.LunghezzeInf = {380, 380};
    in.NumFerri = 4 + 5;
    return in;
}

std::vector<SegmentoPianta> Parte(const PiantaSbalzoAng& p, PartePianta q) {
    std::vector<SegmentoPianta> v;
    for (const auto& s : p.segmenti)
        if (s.parte == q) v.push_back(s);
    return v;
}

TEST(PiantaSbalzoAng, PlanSquareAndOuterCornerInEveryPicture) {
    const PiantaSbalzoAng p = PiantaSbalzoAngDa(Ingresso());
    EXPECT_DOUBLE_EQ(p.S, 440);
    for (const auto& [w, h] : {std::pair{350, 380}, {350, 200}, {800, 300}}) {
        const auto a = AdattaPiantaSbalzoAng(p, w, h);
        EXPECT_DOUBLE_EQ(a.XSpigolo, -30);
        EXPECT_DOUBLE_EQ(a.YSpigolo, -820.0 * h / w / 2 + 220);
        // The extents take in (0, 0) and the plan; the fit keeps the picture's proportions.
        EXPECT_LE(a.XMin, 0);
        EXPECT_LE(a.YMin, 0);
        EXPECT_GE(a.YMax, 0);
        EXPECT_NEAR((a.ScalaX2 - a.ScalaX1) / (a.ScalaY2 - a.ScalaY1), double(w) / h, 1e-9);
        EXPECT_LE(a.ScalaX1, a.XMin + 1e-9);
        EXPECT_GE(a.ScalaX2, a.XMax - 1e-9);
    }
}

// The distance between two parallel bars along the beam's axis (1, −1).
double Scarto(const SegmentoPianta& a, const SegmentoPianta& b) {
    return std::abs((a.u1 + a.v1) - (b.u1 + b.v1)) / r2;
}

TEST(PiantaSbalzoAng, BeamBarsAlongTheAxisAtTheirSpacing) {
    struct Caso {
        int NS;
        double scarto;  // between neighbours
    };
    for (const Caso c : {Caso{1, 0}, {2, 15}, {4, 5}}) {
        IngressoPiantaSbalzoAng in = Ingresso();
        in.LunghezzeSup.assign(static_cast<std::size_t>(c.NS), 420);
        const auto sup = Parte(PiantaSbalzoAngDa(in), PartePianta::FerriSup);
        ASSERT_EQ(static_cast<int>(sup.size()), c.NS);
        // Bar 1 centred at the middle fan bar's end; each along (1, −1), 420 long.
        const double XF = in.Ventaglio.XFineFerroCentrale, YF = in.Ventaglio.YFineFerroCentrale;
        EXPECT_NEAR((sup[0].u1 + sup[0].u2) / 2, XF, 1e-9);
        EXPECT_NEAR((sup[0].v1 + sup[0].v2) / 2, -YF, 1e-9);
        for (const auto& s : sup) {
            EXPECT_NEAR(std::hypot(s.u2 - s.u1, s.v2 - s.v1), 420, 1e-9);
            EXPECT_NEAR(s.u2 - s.u1, s.v1 - s.v2, 1e-9);
        }
        for (std::size_t k = 1; k < sup.size(); ++k) EXPECT_NEAR(Scarto(sup[k - 1], sup[k]), c.scarto, 1e-9) << c.NS;
    }
}

TEST(PiantaSbalzoAng, StirrupsCountAndSetInAgainstTheZone) {
    // Z = Lt − Bt − √2 b + 2c, whole; the count Z \ P + 1, the first set in by (Z mod P) / 2.
    struct Caso {
        double Lt, P;
    };
    for (const Caso c : {Caso{400, 20}, {400, 17}, {60, 40}, {300, 7}}) {
        IngressoPiantaSbalzoAng in = Ingresso();
        in.Lt = c.Lt, in.P = c.P;
        const long Z = std::lround(c.Lt - in.Bt - r2 * in.b + 2 * in.c), P = std::lround(c.P);
        const auto st = Parte(PiantaSbalzoAngDa(in), PartePianta::Staffe);
        ASSERT_EQ(static_cast<long>(st.size()), Z / P + 1) << c.Lt << " " << c.P;
        const double r = (Z % P) / 2.0;
        // The zone starts where the left facade's beam ends: u = L + b/2 on the near side.
        EXPECT_NEAR(st[0].u1, in.L + in.b / 2 + r / r2, 1e-9);
        EXPECT_NEAR(st[0].u1 + st[0].v1, 2 * in.L + (in.Lt - in.Bt) / r2 + r2 * in.c, 1e-9);  // c inside the near face
        EXPECT_NEAR(std::hypot(st[0].u2 - st[0].u1, st[0].v2 - st[0].v1), in.Bt - 2 * in.c, 1e-9);
        if (st.size() > 1) { EXPECT_NEAR(std::hypot(st[1].u1 - st[0].u1, st[1].v1 - st[0].v1), c.P, 1e-9); }
    }
    // A zone shorter than the spacing: one stirrup, set in by half the zone.
    IngressoPiantaSbalzoAng in = Ingresso();
    in.Lt = 60, in.P = 40;  // Z = 60 − 20 − 42.4 + 5 ≈ 3
    const auto st = Parte(PiantaSbalzoAngDa(in), PartePianta::Staffe);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_NEAR(st[0].u1, in.L + in.b / 2 + 1.5 / r2, 1e-9);
}

TEST(PiantaSbalzoAng, DistributionBarOnTheBeamsInnerFaceStopsAtTheCornerSquare) {
    IngressoPiantaSbalzoAng in = Ingresso();
    in.c = 15, in.s = 30;  // d = 15, 45, …, 135 = L + b/2
    const PiantaSbalzoAng p = PiantaSbalzoAngDa(in);
    const auto rip = Parte(p, PartePianta::Ripartitori);
    std::set<std::pair<double, double>> lungo_v;  // (v, end u) of the bars along u
    for (const auto& s : rip)
        if (s.v1 == s.v2) lungo_v.insert({s.v1, s.u2});
    EXPECT_TRUE(lungo_v.count({135, in.A}));
    EXPECT_FALSE(lungo_v.count({135, p.S}));
    EXPECT_TRUE(lungo_v.count({105, p.S}));
    EXPECT_TRUE(lungo_v.count({120, in.A}));  // the half-spacing bar
    // Each bar has its mirror on the diagonal.
    for (const auto& s : rip) {
        const bool specchio = std::any_of(rip.begin(), rip.end(), [&](const SegmentoPianta& t) {
            return t.u1 == s.v1 && t.v1 == s.u1 && t.u2 == s.v2 && t.v2 == s.u2;
        });
        EXPECT_TRUE(specchio);
    }
}

TEST(PiantaSbalzoAng, FanBearingsAndEndsAgainstTheAimPoints) {
    for (const int N : {9, 11, 5}) {
        IngressoPiantaSbalzoAng in = Ingresso();
        in.N = N;
        IngressoVentaglio v;
        v.L = in.L, v.b = in.b, v.c = in.c, v.F = in.FP, v.Lateriz = in.Lat, v.Lc = in.Lt, v.bc = in.Bt, v.S = in.A;
        v.N = N;
        in.Ventaglio = VentaglioSbalzoAng(v);
        const auto& a = in.Ventaglio.Angoli;
        const int m = N / 2;
        EXPECT_NEAR(a[m + 1], 135, 1e-9);
        for (int k = 1; k <= m; ++k) EXPECT_NEAR(a[N + 1 - k], 270 - a[k], 1e-9) << N << " " << k;
        // The aim points: (T, T) moved j·E/m along the beam's axis, T = L + (Lt + Bt − c)/(2√2).
        const double T = in.L + (in.Lt + in.Bt - in.c) / (2 * r2), passo = 16.0 / m / r2;
        const auto fan = Parte(PiantaSbalzoAngDa(in), PartePianta::Ventaglio);
        ASSERT_EQ(static_cast<int>(fan.size()), N);
        for (const auto& s : fan) {
            // Which aim point: the pair's bars aim j steps toward their own edge.
            const int j = s.indice == m + 1 ? 0 : m - s.indice + 1;
            const bool alto = s.v1 == in.c && s.indice != m + 1;  // starts on the top edge
            const double au = T + (alto ? 1 : -1) * j * passo, av = T - (alto ? 1 : -1) * j * passo;
            double atteso = std::atan2(au - s.u1, -(av - s.v1)) * 180 / std::numbers::pi;
            if (atteso < 0) atteso += 360;
            const double l = std::hypot(s.u2 - s.u1, s.v2 - s.v1);
            double letto = std::atan2(s.u2 - s.u1, -(s.v2 - s.v1)) * 180 / std::numbers::pi;
            if (letto < 0) letto += 360;
            EXPECT_NEAR(letto, atteso, 1e-6) << N << " " << s.indice;
            EXPECT_NEAR(s.u2, au, 0.5);
            EXPECT_NEAR(s.v2, av, 0.5);
            EXPECT_NEAR(s.u2 + s.v2, 2 * T, 0.5);  // on the beam's axis line through (T, T)
            EXPECT_GT(l, 0);
        }
    }
}

TEST(PiantaSbalzoAng, OnlyTheSelectedItemIsThick) {
    const IngressoPiantaSbalzoAng base = Ingresso();
    struct Caso {
        int FerroSel, StaffaSel;
        PartePianta parte;
        std::set<int> indici;  // of the thick segments
    };
    const std::vector<Caso> casi = {
        {1, 0, PartePianta::FerriSup, {1}},  {2, 0, PartePianta::FerriSup, {2}},
        {3, 0, PartePianta::FerriInf, {3}},  {4, 0, PartePianta::FerriInf, {4}},
        {5, 0, PartePianta::Ventaglio, {1}}, {7, 0, PartePianta::Ventaglio, {3}},
        {8, 0, PartePianta::Ventaglio, {4}}, {9, 0, PartePianta::Ventaglio, {5}},
        {0, 1, PartePianta::Staffe, {}},
    };
    for (const Caso& c : casi) {
        IngressoPiantaSbalzoAng in = base;
        in.FerroSel = c.FerroSel, in.StaffaSel = c.StaffaSel;
        const PiantaSbalzoAng p = PiantaSbalzoAngDa(in);
        int spessi = 0;
        for (const auto& s : p.segmenti) {
            if (!s.spesso) continue;
            ++spessi;
            EXPECT_EQ(s.parte, c.parte) << c.FerroSel;
            if (c.parte != PartePianta::Staffe) { EXPECT_TRUE(c.indici.count(s.indice)) << c.FerroSel << " " << s.indice; }
        }
        const int attesi = c.parte == PartePianta::Staffe ? static_cast<int>(Parte(p, PartePianta::Staffe).size())
                           : c.parte == PartePianta::Ventaglio && c.FerroSel != 9 ? 2 : 1;
        EXPECT_EQ(spessi, attesi) << c.FerroSel;
    }
    // Nothing picked: nothing thick.
    for (const auto& s : PiantaSbalzoAngDa(base).segmenti) EXPECT_FALSE(s.spesso);
}

TEST(PiantaSbalzoAng, SpacingsOfZeroDrawNoStirrupsNorDistributionBars) {
    IngressoPiantaSbalzoAng in = Ingresso();
    in.P = 0, in.s = 0;
    const PiantaSbalzoAng p = PiantaSbalzoAngDa(in);
    EXPECT_TRUE(Parte(p, PartePianta::Staffe).empty());
    EXPECT_TRUE(Parte(p, PartePianta::Ripartitori).empty());
    EXPECT_FALSE(Parte(p, PartePianta::Ventaglio).empty());
    EXPECT_FALSE(Parte(p, PartePianta::Solaio).empty());
    in.P = 0.4;  // rounds to 0
    EXPECT_TRUE(Parte(PiantaSbalzoAngDa(in), PartePianta::Staffe).empty());
}

TEST(PiantaSbalzoAng, FloorPatternStaysInsideThePlanLimits) {
    const IngressoPiantaSbalzoAng in = Ingresso();
    const PiantaSbalzoAng p = PiantaSbalzoAngDa(in);
    const double S = p.S;
    const auto solaio = Parte(p, PartePianta::Solaio);
    ASSERT_FALSE(solaio.empty());
    for (const auto& s : solaio)
        for (const auto& [u, v] : {std::pair{s.u1, s.v1}, {s.u2, s.v2}}) {
            EXPECT_LE(u, S + 1e-9);
            EXPECT_LE(v, S + 1e-9);
            if (u > S / 2) { EXPECT_LE(u + v, 1.5 * S + 1e-9); }
        }
    // Row 1 of the left strip ends FP + Lat before the beam's face, row 2 FP before it.
    const double e = in.L - in.b / 2;
    bool riga1 = false, riga2 = false;
    for (const auto& s : solaio) {
        riga1 |= s.v1 == in.A && s.v2 == in.A && s.u2 == e - in.FP - in.Lat;
        riga2 |= s.v1 == in.A + in.i && s.v2 == in.A + in.i && s.u2 == e - in.FP;
    }
    EXPECT_TRUE(riga1);
    EXPECT_TRUE(riga2);
}

// A run and its layout; then the slab's fan with one more pair, as a duplication leaves it.
TEST(PiantaSbalzoAng, PlanOfARunReadsTheFanOfTheBarsThatStand) {
    const DatiSbalzoAng d = prova::Angolo();
    const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), prova::Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    StatoArmature a;
    TelaioArmatureSbalzoAng t;
    DatiArmatureSbalzoAng da{d.BaseTraveBordo, d.AltezzaSolaio, d.Copriferro, 15, 10};
    ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, da), "");
    IngressoPiantaSbalzoAng in = IngressoPiantaSbalzoAngDa(d, 40, 0, r, a);
    EXPECT_EQ(in.N, 9);
    EXPECT_EQ(static_cast<int>(in.LunghezzeSup.size()), r.NumFerriSupTrave);
    EXPECT_EQ(static_cast<int>(in.LunghezzeInf.size()), r.NumFerriInfTrave);
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(in.Ventaglio.Angoli[k], r.AngoliFerriSbalzo[k], 1e-9);
    // One more U-bar pair (a duplication): eleven bearings, none left at 0, the plan draws them.
    const int ultimo = a.NumFerri;
    a.NumFerri += 1;
    a.Ferri.TipoFerro(a.NumFerri) = a.Ferri.TipoFerro(ultimo - 1);
    a.Ferri.NumFerriGruppo(a.NumFerri) = 2;
    in = IngressoPiantaSbalzoAngDa(d, 40, 0, r, a);
    ASSERT_EQ(in.N, 11);
    for (int k = 1; k <= 11; ++k) EXPECT_GT(in.Ventaglio.Angoli[k], 90) << k;
    EXPECT_NEAR(in.Ventaglio.Angoli[6], 135, 1e-9);
    EXPECT_EQ(Parte(PiantaSbalzoAngDa(in), PartePianta::Ventaglio).size(), 11u);
}

}  // namespace
}  // namespace dunor
