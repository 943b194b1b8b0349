// The stacking of the stair's construction sheet, each case worked by hand from the layout rules:
// D1 = 20 + M/sc + 2 T/sc, L0 = D1 + |T−|/sc + 2|e| + 6 f + 180, a bar slot s3 = f + 22.5.
#include <gtest/gtest.h>

#include <stdexcept>

#include "modules/stair_slab/drawings/posizioni_tavola_scala.h"

namespace dunor {
namespace {

// M 2000, T 1500 and −1200 at 100 a unit, f = 16 − 2 × 2.5 = 11: D1 = 70, L0 = 668, s3 = 33.5.
IngressoPosizioniTavola Base(double e) {
    IngressoPosizioniTavola in;
    in.MomentoMaxAss = 2000, in.TaglioMax = 1500, in.TaglioMaxNeg = -1200, in.ScalaMomenti = 100;
    in.Dislivello = e, in.DistanzaArmature = 11;
    return in;
}

TEST(PosizioniTavolaScala, StackingByFlightAndByTheBarsThatExist) {
    struct Caso {
        const char* nome;
        IngressoPosizioniTavola in;
        double m, rif, yb, y_sx, l_sx, y_dx, l_dx;
    };
    IngressoPosizioniTavola senza_sx = Base(170);
    senza_sx.VuotaInfAppS = senza_sx.VuotaAppS = senza_sx.VuotaMolS = true;
    IngressoPosizioniTavola scende_senza_app = Base(-170);
    scende_senza_app.VuotaAppD = true;
    scende_senza_app.Y0 = 1000;
    const Caso casi[] = {
        // m = 668 − 66 − 147.5; axes 177.5 + 66 and 170 + 127.5 + 66.
        {"rising, every bar", Base(170), 454.5, -668, -454.5, -469.5, 243.5, -299.5, 363.5},
        // The three left slots gone: the schedule 3 s3 higher, the section s3, the left axis 2 s3 shorter.
        {"rising, no left bars", senza_sx, 421, -567.5, -421, -436, 176.5, -266, 296.5},
        // m = 668 − 170 − 66 − 140; axes 80 + 33 + 170 and 30 + 33 + 170.
        {"descending, every bar", Base(-170), 292, -668, -292, -307, 283, -477, 233},
        // One slot less (m − s3, the schedule s3 higher); the schedule's ordinate stays absolute
        // when the moment axis moves, the rest follows it.
        {"descending, no right top bar, axis at 1000", scende_senza_app, 258.5, -634.5, 741.5, 726.5, 283, 556.5, 233},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const PosizioniTavola p = PosizioniTavolaScala(c.in);
        EXPECT_DOUBLE_EQ(p.D1, 70);
        EXPECT_DOUBLE_EQ(p.YTaglio, c.in.Y0 - 70);
        EXPECT_DOUBLE_EQ(p.L0, 668);
        EXPECT_DOUBLE_EQ(p.QuotaSezioneEsecutivo, c.m);
        EXPECT_DOUBLE_EQ(p.YRifArm, c.rif);
        EXPECT_DOUBLE_EQ(p.YBase, c.yb);
        EXPECT_DOUBLE_EQ(p.YAsseSx, c.y_sx);
        EXPECT_DOUBLE_EQ(p.LunghezzaAsseSx, c.l_sx);
        EXPECT_DOUBLE_EQ(p.YAsseDx, c.y_dx);
        EXPECT_DOUBLE_EQ(p.LunghezzaAsseDx, c.l_dx);
    }
}

TEST(PosizioniTavolaScala, NoSheetForAFlatStairOrAScaleBelowOne) {
    EXPECT_THROW(PosizioniTavolaScala(Base(0)), std::invalid_argument);
    IngressoPosizioniTavola in = Base(170);
    in.ScalaMomenti = 0;
    EXPECT_THROW(PosizioniTavolaScala(in), std::invalid_argument);
}

TEST(PosizioniTavolaScala, AxisDashesOfFourEveryTwelve) {
    // Counter 1, 13, 25 within 25: the first dash and three more.
    const auto t = TrattiAsseAppoggio(10, 25);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[0].alto, 10);
    EXPECT_DOUBLE_EQ(t[0].basso, 6);
    EXPECT_DOUBLE_EQ(t[3].alto, 10 - 36);
    EXPECT_DOUBLE_EQ(t[3].basso, 10 - 40);
    EXPECT_EQ(TrattiAsseAppoggio(0, 12).size(), 2u);  // 13 is past 12
    EXPECT_EQ(TrattiAsseAppoggio(0, 0).size(), 1u);
}

}  // namespace
}  // namespace dunor
