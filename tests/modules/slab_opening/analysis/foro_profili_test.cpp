// The profile catalogue: the worked values of two rows, every row's constants against the section
// built in the test out of its parts (two flanges, the web, four root fillets), and the
// positions outside the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/slab_opening/analysis/foro_profili.h"

namespace dunor {
namespace {

constexpr double pi = std::numbers::pi;

TEST(ProfiliForo, WorkedRows) {
    const struct {
        int pos;
        const char* nome;
        double A, Av, Wy, Wz, It, Iw;  // Iw 0: not given
    } casi[] = {{1, "HEA 100", 21.24, 7.56, 83.01, 41.14, 5.24, 2581},
                {68, "IPE 300", 53.81, 25.68, 628.4, 125.2, 20.12, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = TabellaAcciaio(c.pos);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Nome, c.nome);
        EXPECT_EQ(p->CodiceFamiglia, 10);
        // The worked values are rounded to their last digit.
        EXPECT_NEAR(p->AreaProfilo, c.A, 0.005);
        EXPECT_NEAR(p->AreaTaglio, c.Av, 0.005);
        EXPECT_NEAR(p->ModuloPlasticoY, c.Wy, c.Wy > 100 ? 0.05 : 0.005);
        EXPECT_NEAR(p->ModuloPlasticoZ, c.Wz, c.Wz > 100 ? 0.05 : 0.005);
        EXPECT_NEAR(p->CostanteTorsione, c.It, 0.005);
        if (c.Iw > 0) {
            EXPECT_NEAR(p->CostanteIngobbamento, c.Iw, 0.5);
        }
    }
}

// The section summed from its parts. A root fillet is the square r × r less a quarter circle of
// radius r: area (1 − π/4) r², centroid r (10 − 3π)/(12 − 3π) from either face it fills, second
// moment about either face r⁴ (1 − 5π/16) (square r⁴/3 less the quarter circle about a line at r
// from its centre, π r⁴/16 + π r⁴/4 − 2 r⁴/3).
struct SezioneAParti {
    double A, Wy, Wz, Iy, Iz;
};

SezioneAParti Integra(const ProfiloForo& p) {
    const double h = p.Altezza, b = p.Base, tf = p.SpessoreAla, tw = p.SpessoreAnima, r = p.RaggioRaccordo;
    const double hw = h - 2 * tf;
    const double af = (1 - pi / 4) * r * r;
    const double cf = r * (10 - 3 * pi) / (12 - 3 * pi);
    const double jf = std::pow(r, 4) * (1 - 5 * pi / 16);
    SezioneAParti s{};
    s.A = 2 * b * tf + hw * tw + 4 * af;
    // Plastic moduli: twice the first moment of each half about the axis.
    const double d0 = h / 2 - tf;  // flange inner face from the strong axis
    s.Wy = 2 * (b * tf * (h / 2 - tf / 2) + tw * (hw / 2) * (hw / 4) + 2 * af * (d0 - cf));
    s.Wz = 2 * (2 * tf * (b / 2) * (b / 4) + hw * (tw / 2) * (tw / 4) + 2 * af * (tw / 2 + cf));
    s.Iy = 2 * (b * tf * tf * tf / 12 + b * tf * (h / 2 - tf / 2) * (h / 2 - tf / 2)) +
           tw * hw * hw * hw / 12 + 4 * (d0 * d0 * af - 2 * d0 * af * cf + jf);
    s.Iz = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12 +
           4 * ((tw / 2) * (tw / 2) * af + tw * af * cf + jf);
    return s;
}

TEST(ProfiliForo, EveryRowAgainstItsParts) {
    double scarto_iy_max = 0;
    std::string peggiore;
    for (int pos = 1; pos <= kNumProfiliForo; ++pos) {
        const auto p = TabellaAcciaio(pos);
        ASSERT_TRUE(p) << pos;
        SCOPED_TRACE(p->Nome);
        EXPECT_EQ(NomeProfiloForo(pos), p->Nome);
        EXPECT_EQ(PosizioneProfiloForo(p->Nome), pos);
        const SezioneAParti s = Integra(*p);
        EXPECT_NEAR(p->AreaProfilo, s.A, 1e-6);
        EXPECT_NEAR(p->ModuloPlasticoY, s.Wy, 1e-6);
        EXPECT_NEAR(p->ModuloPlasticoZ, s.Wz, 1e-6);
        // The table's Iy is the rolled section's: within 0.2 % of the section of parts.
        const double scarto = std::abs(p->MomentoInerziaY - s.Iy) / s.Iy;
        EXPECT_LT(scarto, 0.002) << s.Iy;
        if (scarto > scarto_iy_max) scarto_iy_max = scarto, peggiore = p->Nome;
        // The weak-axis formula's fillet terms are fitted: 0.5 % of the exact parts.
        EXPECT_NEAR(p->MomentoInerziaZ, s.Iz, 0.005 * s.Iz);
        EXPECT_GT(p->AreaTaglio, 0);
        EXPECT_GT(p->CostanteTorsione, 0);
    }
    EXPECT_EQ(peggiore, "IPE 140");
    const auto ipe300 = TabellaAcciaio(68);
    EXPECT_NEAR(ipe300->MomentoInerziaZ, 603.8, 0.05);
    EXPECT_NEAR(Integra(*ipe300).Iz, 603.8, 0.05);
    const auto ipe140 = TabellaAcciaio(61);
    EXPECT_NEAR(Integra(*ipe140).Iy, 541.22, 0.005);
}

TEST(ProfiliForo, CatalogueOrderAndPositionsOutside) {
    EXPECT_EQ(NomeProfiloForo(1), "HEA 100");
    EXPECT_EQ(NomeProfiloForo(3), "HEM 100");
    EXPECT_EQ(NomeProfiloForo(57), "HEM 600");
    EXPECT_EQ(NomeProfiloForo(58), "IPE 80");
    EXPECT_EQ(NomeProfiloForo(75), "IPE 600");
    // No profile, not the last one asked for: a stale record would pass for a current one.
    for (int pos : {0, 76, -1}) {
        EXPECT_FALSE(TabellaAcciaio(pos)) << pos;
        EXPECT_EQ(NomeProfiloForo(pos), "") << pos;
    }
    EXPECT_EQ(PosizioneProfiloForo(" HEB 200 "), 17);
    EXPECT_EQ(PosizioneProfiloForo("HEB200"), 0);
    EXPECT_EQ(PosizioneProfiloForo(""), 0);
}

}  // namespace
}  // namespace dunor
