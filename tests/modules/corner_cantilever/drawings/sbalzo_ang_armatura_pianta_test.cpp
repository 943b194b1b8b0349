// The fan's leader on the construction plan after a run: nine dots on the leader, mirrored on
// the corner's diagonal, the label with the half fan's first and last mark; the distribution
// bars and the corner mesh.
#include "modules/corner_cantilever/drawings/sbalzo_ang_armatura_pianta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/stato.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor {
namespace {

class ArmaturaPianta : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        const DatiSbalzoAng d = prova::Angolo();
        const OpzioniSbalzoAng o = prova::Opzioni();
        const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        a.L = d.LuceSbalzo;
        a.b = d.BaseTraveBordo;
        a.A = r.LatoSbalzoAngolo;
        a.c = d.Copriferro;
        a.FP = d.FasciaPiena;
        a.Lat = o.Lateriz;
        a.Lt = r.LunghezzaTraveContrappeso;
        a.Bt = r.BaseTraveContrappeso;
        a.S = r.LatoSbalzoAngolo + 6.1 * d.InterasseTravetti;
        a.E = r.SemiAperturaFerriSbalzo;
        a.N = r.NumFerriSbalzo;
        a.Lr = r.LunghezzeFerriSbalzoRif[a.N / 2 + 1];
        a.s = r.PassoRipartizione;
        a.NS = r.NumFerriSupTrave;
        a.NI = r.NumFerriInfTrave;
        a.FerriSbalzo = r.FerriSbalzo;
    }
    void TearDown() override { AzzeraStatoProgramma(); }
    DatiArmaturaPianta a;
};

TEST_F(ArmaturaPianta, NineDotsOnTheLeaderMirroredOnTheDiagonal) {
    ASSERT_EQ(a.N, 9);
    const RichiamoVentaglio r = RichiamoFerriVentaglio(a);
    EXPECT_DOUBLE_EQ(r.Q1.u, r.Q2.v);
    EXPECT_DOUBLE_EQ(r.Q1.v, r.Q2.u);
    EXPECT_DOUBLE_EQ(r.Fine.u - r.Q2.u, 15);
    EXPECT_DOUBLE_EQ(r.Fine.v - r.Q2.v, -15);
    ASSERT_EQ(r.Punti.size(), 9u);
    const double lunghezza = std::hypot(r.Q2.u - r.Q1.u, r.Q2.v - r.Q1.v);
    ASSERT_GT(lunghezza, 0);
    std::vector<double> lungo;  // each dot's distance from Q1 along the leader
    for (const PuntoTavolaAng& p : r.Punti) {
        // On the line Q1Q2 (its distance from the line under 1e-9 cm) and between its ends.
        const double croce = (r.Q2.u - r.Q1.u) * (p.v - r.Q1.v) - (r.Q2.v - r.Q1.v) * (p.u - r.Q1.u);
        EXPECT_NEAR(croce / lunghezza, 0, 1e-9);
        const double t = ((p.u - r.Q1.u) * (r.Q2.u - r.Q1.u) + (p.v - r.Q1.v) * (r.Q2.v - r.Q1.v)) / lunghezza;
        EXPECT_GE(t, -1e-9);
        EXPECT_LE(t, lunghezza + 1e-9);
        lungo.push_back(t);
        // Its mirror on the diagonal is a dot too.
        EXPECT_TRUE(std::any_of(r.Punti.begin(), r.Punti.end(), [&](const PuntoTavolaAng& m) {
            return std::abs(m.u - p.v) < 1e-9 && std::abs(m.v - p.u) < 1e-9;
        }));
    }
    // Nine distinct crossings, closer together toward the middle bar's.
    std::sort(lungo.begin(), lungo.end());
    for (std::size_t k = 1; k < lungo.size(); ++k) EXPECT_GT(lungo[k] - lungo[k - 1], 0.5);
    for (std::size_t k = 1; k < lungo.size() / 2; ++k) EXPECT_GE(lungo[k] - lungo[k - 1], lungo[k + 1] - lungo[k] - 1e-9);
    // The half fan's marks follow the beam's bars: first and last, five apart by four.
    const std::string atteso = "Pos " + std::to_string(a.NS + a.NI + 1) + "-" + std::to_string(a.NS + a.NI + 5) + " " +
                               a.FerriSbalzo;
    EXPECT_EQ(r.Etichetta, atteso);
}

// Four lines for every spacing from the cover up to the edge beam's centre line, that line
// included when it falls on the spacing.
TEST_F(ArmaturaPianta, DistributionBarsUpToTheBeamsCentreLine) {
    a.L = 120;
    a.b = 30;
    a.c = 3;
    a.s = 33;  // 3 + 4·33 = 135 = L + b/2
    a.A = 135;
    a.S = 440;
    const std::vector<SegmentoTavolaAng> s = RipartitoriPianta(a);
    ASSERT_EQ(s.size(), 5u * 4);
    EXPECT_DOUBLE_EQ(s[16].a.v, 135);
    EXPECT_DOUBLE_EQ(s[16].b.u, 440);
    EXPECT_DOUBLE_EQ(s[17].a.u, 135);
    EXPECT_DOUBLE_EQ(s[17].b.v, 440);
    // The mesh at half spacing over the corner square's side.
    EXPECT_DOUBLE_EQ(s[18].a.v, 135 + 16.5);
    EXPECT_DOUBLE_EQ(s[18].b.u, 135);
    a.c = 3.5;  // the line at 135.5 is past the centre line
    EXPECT_EQ(RipartitoriPianta(a).size(), 4u * 4);
}

}  // namespace
}  // namespace dunor
