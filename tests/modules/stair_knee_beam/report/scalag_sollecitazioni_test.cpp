// The knee beam's internal forces section by section in the report: the span's sections with the
// knees, the "sx"/"dx" rows at point actions and at a cantilever's support, the fixed-end block,
// the cells' units and blanks.
#include <gtest/gtest.h>

#include <numeric>

#include "modules/stair_knee_beam/report/scalag_sollecitazioni.h"

namespace dunor {
namespace {

TEST(SollecitazioniSG, SpanSectionsWithTheKnees) {
    EXPECT_EQ(SezioniCampataSG(400, 5, {100, 300}), (std::vector<long>{0, 100, 200, 300, 400}));
    EXPECT_EQ(SezioniCampataSG(400, 5, {120, 280}), (std::vector<long>{0, 100, 120, 200, 280, 300, 400}));
    EXPECT_TRUE(SezioniCampataSG(400, 1, {120}).empty());
    // Halves to the even centimetre: 540 / 8 = 67,5 → 68, 202,5 → 202.
    const std::vector<long> s = SezioniCampataSG(540, 9, {});
    EXPECT_EQ(s[1], 68);
    EXPECT_EQ(s[3], 202);
}

// A 400 cm span, knees at 120 and 280, the arrays holding their own index as a value, so that
// every number printed names the array entry it came from.
RisultatiScalaG scala(double sbalzo_sx = 0) {
    RisultatiScalaG r;
    ScalaGCalcolo& c = r.Calcolo;
    c.LuceComplessiva = 400, c.LucePianerottoloSx = 120, c.LucePianerottoloDx = 120, c.LuceRampa = 160;
    c.LuceSbalzoSx = sbalzo_sx;
    c.FiloInternoSx = c.FiloInternoDx = 15;
    const auto indici = [](std::size_t n, double k) {
        std::vector<double> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = k * static_cast<double>(i);
        return v;
    };
    r.MomentoCam = indici(401, 1), r.TaglioCam = indici(401, 10), r.MomentoIncas = indici(401, 2);
    r.TaglioIncas = indici(401, 20);
    r.MomentoSin = indici(101, 3), r.TaglioSin = indici(101, 30);
    auto& t = r.Progetto.Torsione;
    t.TorsioneMediaSx = indici(221, 0.5), t.TorsioneMediaRampa = indici(161, 0.25), t.TorsioneMediaDx = indici(121, 0.125);
    t.TorsioneFlessRampa = indici(161, 7), t.TorsioneRigidaRampa = indici(161, 9);
    return r;
}

TEST(SollecitazioniSG, ValuesOfEachRegionAndTheSplitAtAForce) {
    RisultatiScalaG r = scala();
    r.Calcolo.Azioni.ForzaF1 = 1000, r.Calcolo.AscissaF1 = 200;
    const SollecitazioniSG s = SollecitazioniPerSezioneSG(r, 5, 0, 0);
    ASSERT_TRUE(s.ConLato);
    std::vector<RigaSollecitazioneSG> atteso = {
        {0, 0, 0, 0, 0.5 * 0},            // left landing: the left array from the left tip
        {100, 0, 100, 1000, 0.5 * 100},
        {120, 0, 120, 1200, 0.25 * 0},    // the knee: the flight's array from the knee
        {200, 1, 200, 2000, 0.25 * 80},   // F1: the shear on its left …
        {200, 2, 200, 1000, 0.25 * 80},   // … and less F1 on its right
        {280, 0, 280, 2800, 0.25 * 160},
        {300, 0, 300, 3000, 0.125 * 20},  // the right part from the right knee
        {400, 0, 400, 4000, 0.125 * 120}};
    EXPECT_EQ(s.Appoggiato, atteso);
    EXPECT_TRUE(s.Incastrato.empty());
}

TEST(SollecitazioniSG, ALeftCantileverSplitsTheSupportSectionAndTheFixedEndBlockKeepsInsideTheFaces) {
    RisultatiScalaG r = scala(100);
    const SollecitazioniSG s = SollecitazioniPerSezioneSG(r, 5, 1, 1);
    ASSERT_TRUE(s.ConLato);
    ASSERT_GE(s.Appoggiato.size(), 4u);
    // The tip and the middle of the cantilever, then the support split by the shears either side.
    EXPECT_EQ(s.Appoggiato[0], (RigaSollecitazioneSG{-100, 0, 0, 0, 0, true}));
    EXPECT_EQ(s.Appoggiato[1], (RigaSollecitazioneSG{-50, 0, 150, 1500, 0, true}));
    EXPECT_EQ(s.Appoggiato[2].Lato, 1);
    EXPECT_EQ(s.Appoggiato[2].V, 30 * 100);  // TaglioSin at the support
    EXPECT_EQ(s.Appoggiato[3].Lato, 2);
    EXPECT_EQ(s.Appoggiato[3].V, 0);         // TaglioCam(0)
    // Fixed at the faces 15 and 385: the faces inserted, nothing outside them; the rigid flight.
    std::vector<long> x;
    for (const auto& q : s.Incastrato) x.push_back(q.Ascissa);
    EXPECT_EQ(x, (std::vector<long>{15, 100, 120, 200, 280, 300, 385}));
    EXPECT_EQ(s.Incastrato[3].M, 2 * 200);
    EXPECT_EQ(s.Incastrato[3].T, 9 * 80);
    EXPECT_EQ(s.Appoggiato[6].T, 7 * 80);  // two supports: the flexible landings' flight
}

TEST(SollecitazioniSG, CellsUnitsBlanksAndWidths) {
    const SollecitazioniSG s = SollecitazioniPerSezioneSG(scala(), 5, 0, 0);
    ASSERT_FALSE(s.ConLato);
    IntestazioneSollecitazioniSG h;
    h.SI = true, h.UMForza = "[daN";
    const TableCells T = TabellaSollecitazioniSG(s, h);
    ASSERT_EQ(T.columns(), 4);
    EXPECT_EQ(T(1, 1), "{\\f1\\fs16\\b Sezione}15");
    EXPECT_EQ(T(2, 2), "{\\f1\\fs16 [daN\\'b7m]}15");
    EXPECT_EQ(T(3, 2), "{\\f1\\fs16 [daN]}17");
    EXPECT_EQ(T(4, 3).rfind("{\\f1\\fs18\\i Vincoli: appoggio agli estremi e rigidit\\'e0 torsionale mediata", 0), 0u);
    // "100": 19 − ((3 + 3) mod 4) = 17 blanks; " 100.0" (6 characters, the locale's separator): 18 − (8 mod 5) = 15.
    EXPECT_EQ(T(1, 5), "{\\f1\\fs16 100}17");
    EXPECT_EQ(T(2, 5), "{\\f1\\fs16  100.0}15");
    const auto somma = [](std::string_view w) {
        int t = 0;
        std::size_t i = 0;
        while (i < w.size()) {
            const std::size_t j = w.find(';', i);
            t += std::stoi(std::string(w.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i)));
            if (j == std::string_view::npos) break;
            i = j + 1;
        }
        return t;
    };
    EXPECT_EQ(somma(kLarghezzeSollecitazioni), 10530);
    EXPECT_EQ(somma(kLarghezzeSollecitazioniConLato), 10530);
    EXPECT_EQ(DidascaliaSollecitazioniSG(1), " - Sollecitazioni per combinazione fondamentale");
    EXPECT_EQ(DidascaliaSollecitazioniSG(0), " - Caratteristiche delle sollecitazioni");
}

}  // namespace
}  // namespace dunor
