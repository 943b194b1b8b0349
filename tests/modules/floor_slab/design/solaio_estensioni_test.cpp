// Lengths of the top bars and anchorages of the bottom bars: the design's scan against a scan
// written here bar by bar over a seeded set of slabs, the minimum rules, the anchorages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/modules/floor_slab/design/lunghezze_prova.h"

namespace dunor {
namespace {

using prova::CasoSolaio;
using prova::PreparaSolaio;
using prova::Prova;
using prova::z;
using prova::ControllaLunghezze;

const std::string kFi = "\u00F8";

TEST(SolaioEstensioni, SeededSlabsAgainstABarByBarScan) {
    std::mt19937 gen(20261217);
    std::uniform_real_distribution<double> luce(2.5, 6.5), sbalzo(0.8, 2.0), base(20, 70);
    int slabs = 0;
    for (int caso = 0; caso < 36; ++caso) {
        CasoSolaio c;
        const int n = 1 + caso % 6;
        for (int i = 0; i < n; ++i) c.luci.push_back(std::round(luce(gen) * 100) / 100);
        for (int j = 0; j <= n; ++j) c.basi.push_back(std::round(base(gen)));
        if (caso % 4 == 1 || caso % 4 == 3) c.LSin = std::round(sbalzo(gen) * 100) / 100;
        if (caso % 4 >= 2) c.LDes = std::round(sbalzo(gen) * 100) / 100;
        c.HSin = c.HDes = 0.20;
        c.seme = 1 + static_cast<unsigned>(caso);
        c.G = 450;
        c.Q = 350;
        auto p = PreparaSolaio(c);
        ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << caso << ": " << p.r.Messaggio;
        SCOPED_TRACE("slab " + std::to_string(caso));
        ControllaLunghezze(p);
        ++slabs;
    }
    EXPECT_EQ(slabs, 36);
}

TEST(SolaioEstensioni, Anchorages) {
    // AncorDiritto 40, cover 2: over a 30 cm internal support straight 40 cm; over a 90 cm one
    // 43 (half the support less the cover). End supports without cantilevers: B/2 − c; with a
    // cantilever long enough, the straight anchorage.
    struct Caso {
        double base_interna, LSin;
        double attesa_interna, attesa_sin;
    } casi[] = {{30, 0, 40, 13}, {90, 0, 43, 13}, {30, 1.5, 40, 40}, {30, 0.3, 40, 13}};
    for (const Caso& k : casi) {
        CasoSolaio c;
        c.luci = {4.0, 4.0};
        c.basi = {30, k.base_interna, 30};
        c.LSin = k.LSin;
        auto p = PreparaSolaio(c);
        ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
        const ProgettoSolaio& g = p.r.Progetto;
        EXPECT_DOUBLE_EQ(g.AncorInfDes[1], k.attesa_interna);
        EXPECT_DOUBLE_EQ(g.AncorInfSin[2], k.attesa_interna);
        EXPECT_DOUBLE_EQ(g.AncorInfSin[1], k.attesa_sin) << k.LSin;
        EXPECT_DOUBLE_EQ(g.AncorInfDes[2], 13);
    }
}

// An internal support whose cavallotto is empty: the first bar to end in the next span is the
// previous span's top bar; with that empty too, its bent-up bar.
TEST(SolaioEstensioni, EmptyCavallottoEndsTheNextBar) {
    auto p = PreparaSolaio(prova::DueCampateUguali(700));
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    for (bool con_superiore : {true, false}) {
        ProgettoSolaio g = p.r.Progetto;
        g.Cavallotti[2] = "";
        g.ArmSuperiore[1] = con_superiore ? "1" + kFi + "10" : "";
        for (auto* v : {&g.LCavallottoSin, &g.LCavallottoDes, &g.LArmSupSin, &g.LArmSupDes, &g.LPiegataSin,
                        &g.LPiegataDes})
            std::fill(v->begin(), v->end(), 0.0);
        p.r.Progetto = g;
        EstensioniSolaio(p.s, p.r, p.o, p.r.Progetto);
        SCOPED_TRACE(con_superiore ? "top bar" : "no top bar");
        ControllaLunghezze(p);
        const ProgettoSolaio& e = p.r.Progetto;
        // The cavallotto's own length stays at its minimum; the first ending is the next bar's.
        EXPECT_NEAR(e.LCavallottoDes[2], 0.3 + 0.1, 1e-9);
        if (con_superiore) {
            EXPECT_GE(e.LArmSupDes[1], 0.4 - 1e-9);
        } else {
            EXPECT_GE(e.LPiegataDes[1], 0.4 - 1e-9);
        }
    }
}

}  // namespace
}  // namespace dunor
