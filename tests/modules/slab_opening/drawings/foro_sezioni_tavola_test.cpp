// The rim-beam sections and stirrup shapes of the construction sheet: the bar centres, leaders and
// texts of a section worked by hand, the four-legged variants (deep and wide), a single bar; the
// stirrup shapes' places, texts and cut lengths; and the painter's DXF twins of dots and arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/slab_opening/drawings/foro_sezioni_tavola.h"

namespace dunor {
namespace {

using T = ElementoTavolaForo::Tipo;

SezioneTavolaForo Sezione(double b_cm, double h_cm, int bracci) {
    SezioneTavolaForo s;
    s.X0 = 100;
    s.Y0 = 200;
    s.B = 2.5 * b_cm;
    s.H = 2.5 * h_cm;
    s.Copriferro = 3;
    s.c = 7.5;
    s.Bracci = bracci;
    s.TestoInf = "4\xC3\xB8" "14";
    s.TestoSup = "2\xC3\xB8" "12";
    s.TestoStaffe = "\xC3\xB8" "8/20 cm";
    s.Titolo = "T1 SEZ. A-A  1:20";
    s.RaggioPiega = 1;
    s.LunghezzaUncino = 4;
    return s;
}

// By hand: B' 75, c' 7.5, four bottom bars spaced (75 − 15 − 5) / 3 = 18.333 from X0 + 10: at
// X0 + 10, 28.33, 46.67, 65, at Y0 + 10; every leader ends at (X0 + 80, Y0 − 25).
TEST(SezioneTavolaForo, BarsAndLeadersByHand) {
    const DisegnoTavolaForo g = SezioneConFerriForo(Sezione(30, 50, 2), 2, 4);
    const auto punti = g.di_tipo(T::Punto);
    ASSERT_EQ(punti.size(), 6u);
    const double attesi[4] = {110, 128.3333333, 146.6666667, 165};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(punti[k].x1, attesi[k], 1e-6) << k;
        EXPECT_DOUBLE_EQ(punti[k].y1, 210);
        EXPECT_DOUBLE_EQ(punti[k].r, 2.5);
        EXPECT_EQ(punti[k].colore, 4);
        EXPECT_EQ(punti[k].dxf, 1);
    }
    // Two top bars at both ends, at Y0 + H − c − 2.5.
    EXPECT_DOUBLE_EQ(punti[4].x1, 110);
    EXPECT_DOUBLE_EQ(punti[5].x1, 165);
    EXPECT_DOUBLE_EQ(punti[5].y1, 200 + 125 - 10);
    int verso_inf = 0, verso_sup = 0;
    for (const auto& l : g.di_tipo(T::Linea)) {
        if (l.colore != 8) continue;
        EXPECT_EQ(l.dxf, 7);
        if (l.x2 == 180 && l.y2 == 175) ++verso_inf;
        if (l.x2 == 180 && l.y2 == 350) ++verso_sup;
    }
    EXPECT_EQ(verso_inf, 4);
    EXPECT_EQ(verso_sup, 2);
    // The texts: title, width 30 and depth 50 in cm, the two bar texts at the label points + 3.
    const auto testi = g.di_tipo(T::Testo);
    ASSERT_EQ(testi.size(), 5u);
    EXPECT_EQ(testi[0].testo, "T1 SEZ. A-A  1:20");
    EXPECT_DOUBLE_EQ(testi[0].y1, 200 + 125 + 50);
    EXPECT_EQ(testi[1].testo, "30");
    EXPECT_DOUBLE_EQ(testi[1].x1, 100 + 37.5 - 5);
    EXPECT_EQ(testi[2].testo, "50");
    EXPECT_DOUBLE_EQ(testi[2].angolo, 90);
    EXPECT_EQ(testi[3].testo, "4\xC3\xB8" "14");
    EXPECT_DOUBLE_EQ(testi[3].x1, 183);
    EXPECT_DOUBLE_EQ(testi[3].y1, 178);
    // The hook: an arc 45° … 225° about (X0 + c + 2.5, Y0 + H − c − 2.5), radius 2.5.
    const auto archi = g.di_tipo(T::Arco);
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_DOUBLE_EQ(archi[0].x1, 110);
    EXPECT_DOUBLE_EQ(archi[0].y1, 315);
    EXPECT_NEAR(archi[0].inizio, M_PI / 4, 1e-12);
    EXPECT_NEAR(archi[0].fine, 5 * M_PI / 4, 1e-12);
}

TEST(SezioneTavolaForo, FourLegsSingleBarAndDeepSections) {
    // Wide section, four bottom bars, four legs: dots 1 and 4 in the row, bars 2 and 3 as dots of
    // radius 2.5 at the inner legs' lower corners; four leaders from the four row places.
    {
        const DisegnoTavolaForo g = SezioneConFerriForo(Sezione(60, 40, 4), 2, 4);
        const auto punti = g.di_tipo(T::Punto);
        ASSERT_EQ(punti.size(), 2u + 2u + 4u);
        EXPECT_DOUBLE_EQ(punti[0].x1, 110);
        EXPECT_DOUBLE_EQ(punti[1].x1, 100 + 7.5 + 2.5 + 3 * (150 - 20) / 3.0);
        // Inner legs at X0 + c + (B − 2c)/3 = 152.5 and 197.5.
        EXPECT_DOUBLE_EQ(punti[4].x1, 152.5 + 2.5);
        EXPECT_DOUBLE_EQ(punti[4].r, 2.5);
        EXPECT_DOUBLE_EQ(punti[6].r, 1.25);  // two top bars: small corner dots
        int leader = 0;
        for (const auto& l : g.di_tipo(T::Linea))
            if (l.colore == 8 && l.x2 == 255 && l.y2 == 175) ++leader;  // to the label point
        EXPECT_EQ(leader, 4);
        EXPECT_EQ(g.di_tipo(T::Arco).size(), 2u);
    }
    // H equal to B counts as deep: the two ties and their "4ø8" label, no inner legs.
    {
        const DisegnoTavolaForo g = SezioneConFerriForo(Sezione(40, 40, 4), 2, 3);
        bool quattro = false;
        for (const auto& t : g.di_tipo(T::Testo))
            if (t.testo == "4\xC3\xB8" "8") quattro = true;
        EXPECT_TRUE(quattro);
        EXPECT_EQ(g.di_tipo(T::Punto).size(), 5u + 4u);
        EXPECT_EQ(g.di_tipo(T::Arco).size(), 2u);
    }
    // A row of one bar: one dot at X0 + c + 2.5 and one leader.
    {
        const DisegnoTavolaForo g = SezioneConFerriForo(Sezione(30, 50, 2), 0, 1);
        const auto punti = g.di_tipo(T::Punto);
        ASSERT_EQ(punti.size(), 1u);
        EXPECT_DOUBLE_EQ(punti[0].x1, 110);
    }
}

std::string TestoA(const DisegnoTavolaForo& g, const std::string& inizio) {
    for (const auto& t : g.di_tipo(T::Testo))
        if (t.testo.rfind(inizio, 0) == 0) return t.testo;
    return "";
}

TEST(StaffeTavolaForo, ShapesTextsAndLengths) {
    struct Caso {
        double b, h;
        int bracci;
        double dx;  // the first stirrup's origin from the section's right face (tall) or none
        const char *w, *hh, *L;
    };
    // 30 × 50 cover 3: 2 legs 50 right, 24 and 44, L=156; 4 legs 60 right, 24 and 29, L=127.
    // 35 × 60: 2 legs 29 and 54, L=186; 4 legs (tall) 29 and 36, L=150.
    const Caso casi[] = {{30, 50, 2, 50, "24", "44", "L=156"},
                         {30, 50, 4, 60, "24", "29", "L=127"},
                         {35, 60, 2, 50, "29", "54", "L=186"},
                         {35, 60, 4, 60, "29", "36", "L=150"},
                         {50, 50, 2, 50, "44", "44", "L=196"}};  // square counts as tall
    for (const Caso& k : casi) {
        const SezioneTavolaForo s = Sezione(k.b, k.h, k.bracci);
        const StaffeTavolaForo st = StaffeSezioneForo(s);
        const auto linee = st.d.di_tipo(T::Linea);
        ASSERT_FALSE(linee.empty());
        EXPECT_DOUBLE_EQ(linee[0].x1, s.X0 + s.B + k.dx) << k.b << "x" << k.h << " " << k.bracci;
        EXPECT_DOUBLE_EQ(linee[0].y1, s.Y0 + s.c);
        EXPECT_EQ(TestoA(st.d, "L="), k.L);
        std::vector<std::string> numeri;
        for (const auto& t : st.d.di_tipo(T::Testo))
            if (t.testo.find_first_not_of("0123456789") == std::string::npos) numeri.push_back(t.testo);
        ASSERT_GE(numeri.size(), 2u);
        EXPECT_EQ(numeri[0], k.w);
        EXPECT_EQ(numeri[1], k.hh);
        EXPECT_EQ(TestoA(st.d, "St. "), "St. \xC3\xB8" "8/20 cm");
    }
    // 4 legs 30 × 50: each 60 wide and 220/3 high, the second 20 left and 110/3 higher.
    const StaffeTavolaForo st = StaffeSezioneForo(Sezione(30, 50, 4));
    EXPECT_DOUBLE_EQ(st.xs, 100 + 75 + 60 - 20);
    EXPECT_NEAR(st.ys, 200 + 7.5 + 110.0 / 3, 1e-9);
    EXPECT_EQ(st.d.di_tipo(T::Arco).size(), 2u);
    // 3 legs: nothing.
    EXPECT_TRUE(StaffeSezioneForo(Sezione(30, 50, 3)).d.e.empty());
    EXPECT_TRUE(StaffeSezioneForo(Sezione(30, 50, 0)).d.e.empty());
    // A wide section with 2 legs goes below it.
    const StaffeTavolaForo sotto = StaffeSezioneForo(Sezione(60, 30, 2));
    EXPECT_DOUBLE_EQ(sotto.d.e[0].x1, 107.5);
    EXPECT_DOUBLE_EQ(sotto.d.e[0].y1, 200 - 75 - 50);
}

}  // namespace
}  // namespace dunor
