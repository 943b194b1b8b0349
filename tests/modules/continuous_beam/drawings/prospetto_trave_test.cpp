// The elevation band: outline, stubs, break marks, support widths and the bars at the cover lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "modules/continuous_beam/drawings/prospetto_trave.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Three spans of 500 with a 155 cm left cantilever: the analysis puts support 1 at 230, the
// editor at 240 (prova::Trave places them as the two do).
struct Prospetto155 : ::testing::Test {
    TraveArmature t = prova::Trave({{155, 40}, {500, 50}, {500, 50}, {500, 50}, {0, 50}});
    StatoArmature a;
    EditorTrave e;
    const double YRif = -400, HMax = 50;
    void SetUp() override { PreparaTabelle(a, e, t.n); }
    int Barra(const std::string& k, std::vector<double> xs, int gruppo = 2) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = k;
        a.Ferri.NumVertici(i) = static_cast<int>(xs.size());
        for (std::size_t v = 0; v < xs.size(); ++v) a.Ferri.XVertice(i, static_cast<int>(v) + 1) = xs[v];
        a.Ferri.NumFerriGruppo(i) = gruppo;
        a.Ferri.LunghezzaFerro(i) = xs.back() - xs.front();
        return i;
    }
};

TEST_F(Prospetto155, SupportsStandWhereTheBarsAreNotTenCentimetresOff) {
    ASSERT_EQ(t.XA[1], 240);
    ASSERT_EQ(t.XI[1], 230);
    const auto v = ContornoProspetto(t, YRif, HMax);
    const LivelliProspetto l = Livelli(t, YRif, HMax);
    // Support 1 is 30 wide: its left face below the cantilever and the right face of its column.
    const auto verticale = [&](double x, double ya, double yb) {
        return std::any_of(v.begin(), v.end(), [&](const TrattoProspetto& s) {
            return s.x1 == x && s.x2 == x && std::min(s.y1, s.y2) == std::min(ya, yb) &&
                   std::max(s.y1, s.y2) == std::max(ya, yb) && s.Colore == 5 && s.ColoreDXF == 2;
        });
    };
    EXPECT_TRUE(verticale(225, l.yT - 40, l.yF));
    EXPECT_TRUE(verticale(255, l.yF, l.yT - 50));
    // Every support's width dimension is its own width, at the editor's axis.
    std::vector<double> quote;
    for (const auto& s : v)
        if (s.Quota) {
            quote.push_back(s.x1);
            EXPECT_EQ(s.x2 - s.x1, 30);
            EXPECT_EQ(s.Colore, 7);
        }
    EXPECT_EQ(quote, (std::vector<double>{225, 725, 1225, 1725}));
    // The cantilever's top from support 1's left face to its free end at X0 − 155.
    EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const TrattoProspetto& s) {
        return s.x1 == 225 && s.x2 == 85 && s.y1 == l.yT && s.y2 == l.yT;
    }));

    // A bottom bar of span 1 stands at the cover above the soffit of span 1 (depth 47), read at
    // the editor abscissa through the offset; the cantilever's depth (37) would be wrong.
    const int i = Barra("dir_inf", {t.XA[1] + 5, t.XA[2] - 5});
    double livello = 0;
    const auto b = FerroProspetto(t, a.Ferri, i, YRif, livello);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].y1, l.yT - 47);
    EXPECT_EQ(b[0].x1, 245);
    EXPECT_EQ(b[0].Colore, 12);
    EXPECT_EQ(b[0].ColoreDXF, 1);
    EXPECT_EQ(b[0].Serie, 1);
    // One in the cantilever's last 10 cm stands at the cantilever's cover (depth 37), which the
    // analysis' abscissa 235 would have read as span 1's.
    const auto c = FerroProspetto(t, a.Ferri, Barra("dir_inf", {230, 240}), YRif, livello);
    EXPECT_EQ(c[0].y1, l.yT - 37);
}

TEST_F(Prospetto155, SideBarsLieEvenlyBetweenTheBarLevels) {
    // Depth 43 with a cover of 3: three bars at 10, 20, 30 below the top bars.
    std::fill(t.AltezzaUtileX.begin(), t.AltezzaUtileX.end(), 43);
    const int i = Barra("dir_par", {300, 600}, 3);
    double livello = 0;
    const auto b = FerroProspetto(t, a.Ferri, i, YRif, livello);
    const double top = Livelli(t, YRif, HMax).t;
    ASSERT_EQ(b.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b[u(k)].y1, top - 10 * (k + 1), 1e-9);
        EXPECT_EQ(b[u(k)].Colore, 2);
    }
}

TEST_F(Prospetto155, EndPiecesByShapeCode) {
    // A top bar: the two-leg code 2700 gives a leg and a return; another code one line.
    const int i = Barra("dir_sup", {300, 600});
    a.Ferri.EstremoSin(i) = 2700;
    a.Ferri.DeltaXSin(i) = 10, a.Ferri.DeltaYSin(i) = -20;
    a.Ferri.EstremoDes(i) = 0;
    double livello = 0;
    const auto b = FerroProspetto(t, a.Ferri, i, YRif, livello);
    const double top = Livelli(t, YRif, HMax).t;
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1], (TrattoProspetto{300, top, 300, top - 20, 12, 1, 1, false}));
    EXPECT_EQ(b[2], (TrattoProspetto{310, top - 20, 300, top - 20, 12, 1, 1, false}));
    EXPECT_EQ(b[3], (TrattoProspetto{600, top, 600, top, 12, 1, 1, false}));  // offsets 0: length 0
    // A kind the band does not know draws nothing.
    EXPECT_TRUE(FerroProspetto(t, a.Ferri, Barra("xyz", {300, 600}), YRif, livello).empty());
}

TEST_F(Prospetto155, BentAndCantileverBarsFollowTheCoverLinesWhateverTheirOrdinates) {
    const LivelliProspetto l = Livelli(t, YRif, HMax);
    const double top = l.t, inf = l.yT - 47;  // span 1's cover line
    double livello = 0;
    // Moved up in the editor: still at the cover lines, its right end piece read 1 cm inside.
    const int i = Barra("sup_inf", {300, 400, 450, 700});
    a.Ferri.YVertice(i, 1) = 999;
    a.Ferri.LancSin(i) = 5, a.Ferri.LancDes(i) = 7;
    a.Ferri.DeltaYDes(i) = 12, a.Ferri.EstremoDes(i) = 90180;
    const auto b = FerroProspetto(t, a.Ferri, i, YRif, livello);
    ASSERT_EQ(b.size(), 6u);  // three runs, a one-line left piece, a leg and its return
    EXPECT_EQ(b[0], (TrattoProspetto{295, top, 400, top, 12, 1, 1, false}));
    EXPECT_EQ(b[1], (TrattoProspetto{400, top, 450, inf, 12, 1, 1, false}));
    EXPECT_EQ(b[2], (TrattoProspetto{450, inf, 707, inf, 12, 1, 1, false}));
    EXPECT_EQ(b[4], (TrattoProspetto{707, inf, 707, inf + 12, 12, 1, 1, false}));  // the leg (two-leg code)
    // The left cantilever's bar: from X(1) + LSb, down the stirrup height at X(2).
    const int m = Barra("mol_sin", {100, 250, 250, 400});
    a.Ferri.LancSin(m) = 4, a.Ferri.LancDes(m) = 6;
    const auto c = FerroProspetto(t, a.Ferri, m, YRif, livello);
    const double hs0 = t.H[0];
    EXPECT_EQ(c[0], (TrattoProspetto{104, top, 250, top, 12, 1, 1, false}));
    EXPECT_EQ(c[1], (TrattoProspetto{250, top, 250, top - hs0, 12, 1, 1, false}));
    EXPECT_EQ(c[2], (TrattoProspetto{250, top - hs0, 406, top - hs0, 12, 1, 1, false}));
}

TEST(ProspettoTrave, TopFloorHasNoUpperStubsAndOneRunOfTop) {
    TraveArmature t = prova::Trave({{0, 50}, {400, 50}, {400, 50}, {100, 50}});
    t.B = {0, 30, 0, 30};  // the middle support 0 wide
    const auto conta = [&](bool ultimo, auto&& pred) {
        t.UltimoImpalcato = ultimo;
        const auto v = ContornoProspetto(t, 0, 50);
        return std::count_if(v.begin(), v.end(), pred);
    };
    const auto marca = [](const TrattoProspetto& s) { return s.Serie == 1; };
    const auto quota = [](const TrattoProspetto& s) { return s.Quota; };
    const LivelliProspetto l = Livelli(t, 0, 50);
    const auto testa = [&](const TrattoProspetto& s) { return s.Serie == 0 && (s.y1 == l.yR || s.y2 == l.yR); };
    // Five strokes a mark: at the foot of 3 supports, plus their heads below a storey.
    EXPECT_EQ(conta(true, marca), 15);
    EXPECT_EQ(conta(false, marca), 30);
    EXPECT_EQ(conta(true, testa), 0);
    EXPECT_GT(conta(false, testa), 0);
    // The support of width 0 gets no width.
    EXPECT_EQ(conta(true, quota), 2);
}

}  // namespace
}  // namespace dunor
