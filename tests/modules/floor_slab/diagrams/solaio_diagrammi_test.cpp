// The slab's envelope diagrams as segments, against the envelope of every load condition
// computed here, and their crossings of the axis against the straight-line rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "modules/floor_slab/drawings/diagrammi.h"
#include "tests/modules/floor_slab/diagrams/solaio_diagrammi_prova.h"

namespace dunor {
namespace {

std::size_t z(int i) { return static_cast<std::size_t>(i); }

// The envelope of one joist at x (m) of span j over every condition, from the run's arrays.
void Inviluppo(const RisultatiSolaio& r, int j, double x, double& piu, double& meno) {
    const double L = r.Solaio.LuceCampata[z(j)], I = r.Solaio.InterasseTravetti;
    piu = 0, meno = 0;
    for (std::size_t k = 1; k < r.CaricoCondizione.size(); ++k) {
        const double a = r.MomentoAppoggioCondizione[k][z(j - 1)], b = r.MomentoAppoggioCondizione[k][z(j)];
        const double q = r.CaricoCondizione[k][z(j)];
        const double M = a + (b - a) * x / L + q * x * (L - x) / 2;
        piu = std::max(piu, I * M);
        meno = std::max(meno, -I * M);
    }
}

TEST(DiagrammaMomentoSolaio, SamplesAreTheEnvelopeOfEveryCondition) {
    for (int metodo : {0, 1}) {
        const prova::Corsa c = prova::Esegui(prova::TreCampate(metodo));
        ASSERT_TRUE(c.r.Riuscito) << c.r.Messaggio;
        const RisultatiSolaio& r = c.r;
        ASSERT_TRUE(r.Solaio.InMetri);
        const double x0 = 1000;
        const auto seg = SegmentiMomentoSolaio(r, x0, 0, 1);
        ASSERT_FALSE(seg.empty());
        // The end point of each pen's segment at every whole centimetre of the spans.
        std::map<long, double> pos, neg;
        for (const auto& g : seg) {
            if (g.x2 == std::floor(g.x2) && g.x1 != g.x2) (g.Penna == 1 ? pos : neg)[std::lround(g.x2)] = g.y2;
        }
        double X = x0;
        int confrontati = 0;
        for (int j = 1; j <= r.n; ++j) {
            const double L = r.Solaio.LuceCampata[z(j)];
            for (int cm = 1; cm <= static_cast<int>(std::floor(100 * L + 0.001)); ++cm) {
                double piu = 0, meno = 0;
                Inviluppo(r, j, cm / 100.0, piu, meno);
                const long x = std::lround(X + cm);
                ASSERT_TRUE(pos.count(x) && neg.count(x)) << x;
                EXPECT_NEAR(pos[x], -piu, 1e-9) << "span " << j << " cm " << cm;
                EXPECT_NEAR(neg[x], meno, 1e-9) << "span " << j << " cm " << cm;
                ++confrontati;
            }
            X += 100 * L;
        }
        EXPECT_EQ(confrontati, 450 + 520 + 380);
        // The cantilevers' parabolas, of the run's design loads, meet the support moments: the
        // left one ends on support 1, the right one starts from the last support.
        bool sinistro = false, destro = false;
        for (const auto& g : seg) {
            if (g.Penna != 0 || g.x1 == g.x2) continue;
            if (g.x2 == x0 && g.x1 == x0 - 1) {
                EXPECT_NEAR(g.y2, r.MomentoAppoggio[1], 1e-6 * r.MomentoAppoggio[1]);
                sinistro = true;
            }
            if (g.x1 == X && g.x2 == X + 1 && g.y1 > g.y2) {
                EXPECT_NEAR(g.y1, r.MomentoAppoggio[4], 1e-6 * r.MomentoAppoggio[4]);
                destro = true;
            }
        }
        EXPECT_TRUE(sinistro && destro);
        // The caller's record stays in metres and unchanged.
        EXPECT_TRUE(c.r.Solaio.InMetri);
    }
}

TEST(DiagrammaMomentoSolaio, CrossingsFollowTheStraightLineRule) {
    // Hogging ends of 2 kg·m per metre of slab and 1 kg/m: with L = 4 m the sagging moment
    // begins where q·x·(L − x)/2 = 2, at 0.104 m plus a little: 0.4 cm after the sample at 10.
    const double L = 4, x0 = 0.104, q = 1;
    const double M = -q * x0 * (L - x0) / 2;
    const RisultatiSolaio r = prova::UnaCampata(L, M, M, q);
    const auto seg = SegmentiMomentoSolaio(r, 100, 0, 1);
    std::vector<double> sulla_linea;
    for (const auto& g : seg)
        if (g.Penna == 1 && g.y1 == 0 && g.y2 == 0 && g.x2 != std::floor(g.x2)) sulla_linea.push_back(g.x2);
    ASSERT_EQ(sulla_linea.size(), 1u);
    // The straight line through the samples at 11 and 12 cm.
    double v11 = 0, v12 = 0, m = 0;
    const MomentiInviluppo a = InviluppoMomentoSolaio(r, 1, 0.11), b = InviluppoMomentoSolaio(r, 1, 0.12);
    v11 = a.Positivo, v12 = b.Positivo;
    (void)m;
    const double atteso = 100 + 11 - v11 / (v12 - v11);
    EXPECT_NEAR(sulla_linea[0], atteso, 1e-9);
    EXPECT_NEAR(sulla_linea[0], 110.4, 0.01);
    // The sagging curve ends symmetrically, 0.4 cm before the sample at 390: the line through
    // the two samples before it.
    std::vector<double> fine;
    for (const auto& g : seg)
        if (g.Penna == 1 && g.y2 == 0 && g.y1 < 0) fine.push_back(g.x2);
    ASSERT_EQ(fine.size(), 1u);
    const double p = InviluppoMomentoSolaio(r, 1, 3.89).Positivo, pp = InviluppoMomentoSolaio(r, 1, 3.88).Positivo;
    EXPECT_NEAR(fine[0], 100 + 389 + p / (pp - p), 1e-9);
    EXPECT_NEAR(fine[0], 100 + 389.6, 0.01);
    // The hogging curve reaches the axis at the same point as the sagging one leaves it.
    std::vector<double> neg;
    for (const auto& g : seg)
        if (g.Penna == 0 && g.y2 == 0 && g.y1 > 0) neg.push_back(g.x2);
    ASSERT_GE(neg.size(), 1u);
    EXPECT_NEAR(neg[0], 110.4, 0.02);
}

TEST(DiagrammaMomentoSolaio, EqualValuesTakeTheNextSample) {
    // A moment that is 0 up to a sample and then constant: the line through two equal values
    // has no crossing; the curve leaves the axis at the sample itself.
    RisultatiSolaio r = prova::UnaCampata(1, 0, 0, 0);
    r.MomentoAppoggioCondizione = {{}, {5, 5}};  // a constant sagging moment
    const auto seg = SegmentiMomentoSolaio(r, 0, 0, 1);
    ASSERT_FALSE(seg.empty());
    for (const auto& g : seg) {
        EXPECT_TRUE(std::isfinite(g.x1) && std::isfinite(g.y1) && std::isfinite(g.x2) && std::isfinite(g.y2));
        EXPECT_GE(g.x2, 0);
    }
}

TEST(DiagrammaTaglioSolaio, EveryConditionFromEndToEnd) {
    const prova::Corsa c = prova::Esegui(prova::TreCampate(0));
    ASSERT_TRUE(c.r.Riuscito) << c.r.Messaggio;
    const RisultatiSolaio& r = c.r;
    const double x0 = 500;
    const auto seg = SegmentiTaglioSolaio(r, x0, 0, 2);
    const double inizio = x0 - 133, fine = x0 + 1350 + 110;
    int sulle_parti = 0;
    for (const auto& g : seg) {
        EXPECT_GE(std::min(g.x1, g.x2), inizio - 1e-9);
        EXPECT_LE(std::max(g.x1, g.x2), fine + 1e-9);
        if (g.x1 != g.x2) ++sulle_parti;
    }
    EXPECT_EQ(sulle_parti, 5 * 4);  // five parts, four conditions
    // Span 2 of condition 1 starts at its left shear.
    bool trovato = false;
    for (const auto& g : seg)
        if (g.x1 == x0 + 450 && g.x2 == x0 + 970 && std::fabs(g.y1 - r.TaglioSinCondizione[1][2] / 2) < 1e-9) trovato = true;
    EXPECT_TRUE(trovato);
}

TEST(DiagrammiSolaio, NoSegmentsWithoutAScaleOrAResult) {
    const RisultatiSolaio vuoto;
    EXPECT_TRUE(SegmentiMomentoSolaio(vuoto, 0, 0, 1).empty());
    EXPECT_TRUE(SegmentiTaglioSolaio(vuoto, 0, 0, 1).empty());
    const RisultatiSolaio r = prova::UnaCampata(4, -1, -1, 1);
    EXPECT_TRUE(SegmentiMomentoSolaio(r, 0, 0, 0).empty());
    EXPECT_TRUE(SegmentiTaglioSolaio(r, 0, 0, -1).empty());
    EXPECT_EQ(MomentoMassimoDiagrammaSolaio(vuoto), 0);
}

}  // namespace
}  // namespace dunor
