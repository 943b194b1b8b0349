// The construction sheet's dimension chains and batter labels against the pieces worked by hand
// for a small wall: B 300, heel 150, stem 50 / 30, 400 high, foundation 40 / 60 / 50 at toe,
// stem and heel (toe width T = 100).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/drawings/quote_esecutivo.h"
#include "runtime/numbers.h"

namespace dunor::testing {
namespace {

DatiMuro Muretto() {
    DatiMuro d;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessorePiede = 50;
    d.SpessoreTesta = 30;
    d.AltezzaMuro = 400;
    d.AltezzaFondValle = 40;
    d.AltezzaFondCentro = 60;
    d.AltezzaFondMonte = 50;
    d.ProfonditaPosa = 70;
    d.PendenzaInterna = 0.02;
    d.PendenzaEsterna = 0.03;
    return d;
}

std::vector<QuotaMuro> Catena(const DatiMuro& d, int n) {
    std::vector<QuotaMuro> v;
    for (const QuotaMuro& q : QuoteEsecutivoMuro(d))
        if (q.catena == n) v.push_back(q);
    return v;
}

// Horizontal pieces of a chain as [x1, x2], all at level y.
void Orizzontali(const std::vector<QuotaMuro>& c, double y, const std::vector<std::pair<double, double>>& attesi) {
    ASSERT_EQ(c.size(), attesi.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c[i].x1, attesi[i].first, 1e-9) << i;
        EXPECT_NEAR(c[i].x2, attesi[i].second, 1e-9) << i;
        EXPECT_NEAR(c[i].y1, y, 1e-9) << i;
        EXPECT_NEAR(c[i].y2, y, 1e-9) << i;
    }
}

void Verticali(const std::vector<QuotaMuro>& c, double x, const std::vector<std::pair<double, double>>& attesi) {
    ASSERT_EQ(c.size(), attesi.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c[i].y1, attesi[i].first, 1e-9) << i;
        EXPECT_NEAR(c[i].y2, attesi[i].second, 1e-9) << i;
        EXPECT_NEAR(c[i].x1, x, 1e-9) << i;
    }
}

TEST(QuoteEsecutivoMuro, CatenaSottoLaBase) {
    DatiMuro d = Muretto();
    // No spur: the lowest point of the base, 10 below the toe corner; the line far enough under it
    // that its figures (4 + 1 above the line, 9 high) keep half their height clear of it.
    Orizzontali(Catena(d, 1), -10, {{0, 100}, {100, 150}, {150, 300}});
    for (const QuotaMuro& q : Catena(d, 1)) {
        EXPECT_EQ(q.a, -18.5);
        EXPECT_LE(q.y1 + q.a + 5 + 9, q.y1 - 4.5);
        EXPECT_TRUE(q.con_spostamento);
    }
    // A heel standing higher than the toe: under the toe's corner, the base's lowest point.
    d.AltezzaFondMonte = 30;
    EXPECT_EQ(Catena(d, 1)[0].y1, 0);
    d.AltezzaFondMonte = 50;
    // A flat base: 13 below y = 0.
    d.AltezzaFondMonte = d.AltezzaFondValle;
    EXPECT_EQ(Catena(d, 1)[0].y1, 0);
    // A spur at the toe edge as thick at its root as at its end: no taper piece.
    d.Sperone = 1;
    d.PosizioneSperone = 0;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 40;
    Orizzontali(Catena(d, 1), -60, {{0, 40}, {40, 100}, {100, 150}, {150, 300}});
    // Tapered (40 at the root, 30 at the end) within the toe: the taper first.
    d.PosizioneSperone = 20;
    d.SpessoreSperoneEstremita = 30;
    Orizzontali(Catena(d, 1), -60, {{0, 20}, {20, 30}, {30, 60}, {60, 100}, {100, 150}, {150, 300}});
    // Under the heel.
    d.PosizioneSperone = 200;
    Orizzontali(Catena(d, 1), -60, {{0, 100}, {100, 150}, {150, 200}, {200, 210}, {210, 240}, {240, 300}});
    // Under the stem: the root's own dimension, "Q_LAD", offset Ls/3, ticks 20.
    d.PosizioneSperone = 110;
    const auto c = Catena(d, 1);
    Orizzontali(c, -60, {{0, 100}, {100, 150}, {150, 300}, {110, 150}});
    EXPECT_STREQ(c[3].codice, "Q_LAD");
    EXPECT_EQ(c[3].a, 20);
    EXPECT_EQ(c[3].b, 20);
    EXPECT_STREQ(c[0].codice, "Q_AC");
}

TEST(QuoteEsecutivoMuro, CateneSopraASinistraEMensole) {
    DatiMuro d = Muretto();
    // Over the top: the stem top only (x_ti = 300 − 150 − 8 = 142, x_tf = 112).
    Orizzontali(Catena(d, 2), 460, {{112, 142}});
    // Heights: base 10, toe edge 40, foundation rise 20, stem 400; depth of the base.
    Verticali(Catena(d, 3), -20, {{-10, 0}, {0, 40}, {40, 60}, {60, 460}});
    Verticali(Catena(d, 6), -8, {{0, 70}});
    // f = l with a flat base: two pieces.
    d.AltezzaFondCentro = d.AltezzaFondMonte = 40;
    Verticali(Catena(d, 3), -20, {{0, 40}, {40, 440}});

    // A vertical back face with an inner shelf: one piece from the back top corner.
    d = Muretto();
    d.PendenzaInterna = 0;
    d.PendenzaEsterna = 0.05;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 60;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    Orizzontali(Catena(d, 2), 460, {{120, 150}, {150, 210}});
    // Its thicknesses: taper 10, then the end 20, then the depth below the top.
    Verticali(Catena(d, 4), -8, {{330, 340}, {340, 360}, {360, 460}});

    // An outer shelf on a front face leaning back (t < 0): the left chains move out by its
    // length; the shelf's root then back to the front top corner.
    d = Muretto();
    d.PendenzaEsterna = -0.02;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 100;
    d.LunghezzaMensolaEs = 50;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 30;
    const double xe = 112 + 0.02 * 100 - 50;
    Orizzontali(Catena(d, 2), 460, {{xe, xe + 50}, {xe + 50, 112}, {112, 142}});
    Verticali(Catena(d, 3), -70, {{-10, 0}, {0, 40}, {40, 60}, {60, 460}});
    Verticali(Catena(d, 5), 12 - 50, {{330, 360}, {360, 460}});
}

TEST(QuoteEsecutivoMuro, EtichetteDellePendenzeNelSeparatoreDellUtente) {
    DatiMuro d = Muretto();
    d.PendenzaEsterna = 0.125;  // one eighth
    const char prima = rt::decimal_separator();
    for (const char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        const auto e = EtichettePendenzaMuro(d, 20);
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0].testo, sep == '.' ? "p=12.5%" : "p=12,5%");
        EXPECT_EQ(e[1].testo, sep == '.' ? "p=2.0%" : "p=2,0%");
        EXPECT_NEAR(e[0].x, 100 + 0.125 * 200 - 10, 1e-9);
        EXPECT_NEAR(e[0].y, 40 + 200, 1e-9);
        EXPECT_NEAR(e[0].angolo_gradi, 90 - std::atan(0.125) * 180 / std::numbers::pi, 1e-9);
        EXPECT_NEAR(e[1].x, 150 - 0.02 * 200 + 20 + 5, 1e-9);
        EXPECT_NEAR(e[1].angolo_gradi, std::atan(0.02) * 180 / std::numbers::pi - 90, 1e-9);
    }
    rt::set_decimal_separator(prima);
    // A back face leaning toward the backfill's other side: the label turned the other way.
    d.PendenzaInterna = -0.02;
    EXPECT_NEAR(EtichettePendenzaMuro(d, 20)[1].angolo_gradi, std::atan(-0.02) * 180 / std::numbers::pi + 90, 1e-9);
}

}  // namespace
}  // namespace dunor::testing
