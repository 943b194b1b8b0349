// The dimension boxes of the two "Sezione Tipo" dialogs: how a box reads and which keys it takes;
// the rules a typed dimension runs (each dialog's own where they differ), with the rewrites that
// follow one another; and the sketch: its square scale, the outline and the red mark of the box
// being typed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/outlines/caselle_sezione_tipo.h"

namespace dunor::sez {
namespace {

std::array<double, 14> Dim(std::initializer_list<std::pair<int, double>> v) {
    std::array<double, 14> d{};
    for (auto [k, x] : v) d[static_cast<std::size_t>(k)] = x;
    return d;
}

TEST(CaselleSezioneTipo, LetturaETasti) {
    EXPECT_DOUBLE_EQ(NumeroVirgola("32,5"), 32.5);
    EXPECT_DOUBLE_EQ(NumeroVirgola("12cm"), 12);
    EXPECT_DOUBLE_EQ(NumeroVirgola(""), 0);
    EXPECT_DOUBLE_EQ(NumeroVirgola("abc"), 0);
    struct Caso {
        const char* testo;
        int tasto, atteso;
        bool segno;
    };
    for (const Caso& c : std::vector<Caso>{{"1", '5', '5', false}, {"1", 8, 8, false}, {"1", '.', ',', false},
                                           {"1,5", ',', 0, false}, {"1,5", '.', 0, false}, {"1", '-', 0, false},
                                           {"1", '-', '-', true}, {"1", 13, 0, false}, {"1", 'e', 0, false}}) {
        int k = c.tasto;
        FiltroVirgola(c.testo, k, c.segno);
        EXPECT_EQ(k, c.atteso) << c.testo << " " << c.tasto;
    }
}

// Each rule with the slots as they stand after the box was read, in both dialogs unless the
// case names one; the rewrites in the order the dialog writes them.
TEST(CaselleSezioneTipo, RegoleDelleCaselle) {
    struct Caso {
        const char* nome;
        int forma, casella;
        std::array<double, 14> dim;
        std::vector<RiscritturaCasella> sezioni, pilastri;
    };
    using V = std::vector<RiscritturaCasella>;
    const std::vector<Caso> casi = {
        // The box section: a wall of half the smaller side leaves no opening.
        {"parete 15 su 30 x 45", kScatolare, 6, Dim({{1, 30}, {2, 45}, {6, 15}}), V{{6, "0"}}, V{{6, "0"}}},
        {"parete 14 su 30 x 45", kScatolare, 6, Dim({{1, 30}, {2, 45}, {6, 14}}), V{}, V{}},
        {"base ridotta sotto la parete", kScatolare, 1, Dim({{1, 20}, {2, 45}, {6, 10}}), V{{6, "0"}}, V{{6, "0"}}},
        {"parete vuota", kScatolare, 6, Dim({}), V{}, V{}},
        // Annulus and polygon: the wall not below the radius.
        {"anello pieno", kAnulare, 6, Dim({{5, 20}, {6, 20}}), V{{6, "0"}}, V{{6, "0"}}},
        {"raggio ridotto", kPoligonale, 5, Dim({{5, 10}, {6, 12}, {13, 6}}), V{{6, "0"}}, V{{6, "0"}}},
        {"anello sottile", kAnulare, 6, Dim({{5, 20}, {6, 19}}), V{}, V{}},
        // The asymmetric box: two walls meeting; a height cut under them zeroes the first one
        // and the second is checked with it gone.
        {"pareti sup. e inf.", kScatolareAsimmetrica, 8, Dim({{1, 30}, {2, 45}, {7, 20}, {8, 25}}), V{{8, "0"}}, V{{8, "0"}}},
        {"altezza ridotta", kScatolareAsimmetrica, 2, Dim({{1, 30}, {2, 40}, {7, 20}, {8, 20}, {9, 5}, {10, 5}}),
         V{{7, "0"}}, V{{7, "0"}}},
        {"pareti laterali", kScatolareAsimmetrica, 10, Dim({{1, 30}, {2, 45}, {9, 15}, {10, 15}}), V{{10, "0"}}, V{{10, "0"}}},
        // The eccentric hole: inside the rim, by half a centimetre in the section window.
        {"foro fuori", kAnulareAsimmetrica, 11, Dim({{5, 20}, {11, 10}, {12, 12}}), V{{11, "0"}}, V{{11, "0"}}},
        {"eccentricita eccessiva", kAnulareAsimmetrica, 12, Dim({{5, 20}, {11, 10}, {12, 12}}), V{{12, "9,5"}}, V{{12, "10"}}},
        {"eccentricita negativa", kAnulareAsimmetrica, 12, Dim({{5, 20}, {11, 10}, {12, -5}}), V{{12, "5"}}, V{{12, "5"}}},
        {"eccentricita negativa eccessiva", kAnulareAsimmetrica, 12, Dim({{5, 20}, {11, 10}, {12, -15}}),
         V{{12, "15"}, {12, "9,5"}}, V{{12, "15"}, {12, "10"}}},
        {"eccentricita senza raggio", kAnulareAsimmetrica, 12, Dim({{12, 4}}), V{}, V{}},
        // A smaller radius checks the hole and then the eccentricity with the hole gone.
        {"raggio ridotto col foro", kAnulareAsimmetrica, 5, Dim({{5, 15}, {11, 10}, {12, 8}}), V{{11, "0"}}, V{{11, "0"}}},
        // The columns' annulus caps its hole at the radius.
        {"foro dell'anello", kAnulare, 11, Dim({{5, 20}, {11, 25}}), V{}, V{{11, "20"}}},
        {"casella fuori elenco", kRettangolare, 14, Dim({{1, 30}}), V{}, V{}},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(RiscrittureCaselle(c.forma, c.casella, c.dim, kRegoleCaselleSezioni), c.sezioni) << c.nome;
        EXPECT_EQ(RiscrittureCaselle(c.forma, c.casella, c.dim, kRegoleCasellePilastri), c.pilastri) << c.nome;
    }
}

DatiSezioneTipo Forma(int indice, std::array<double, 14> dim) {
    DatiSezioneTipo d;
    d.indice = indice;
    d.dim = dim;
    return d;
}

// The picture's side is the larger extent + 20 (the triangle's corners lie on 2 R, so its side
// is 4 R + 20); the mark runs between two dots of radius 0.6, its line shortened by them.
TEST(SchizzoSezioneTipo, ScalaContornoEQuota) {
    const SchizzoSezioneTipo r = SchizzaSezioneTipo(Forma(kRettangolare, Dim({{1, 30}, {2, 45}})), 1, QuotaBase::Sotto);
    ASSERT_FALSE(r.Vuoto);
    EXPECT_DOUBLE_EQ(r.lato, 65);
    EXPECT_DOUBLE_EQ(r.cx, 15);
    EXPECT_DOUBLE_EQ(r.cy, 22.5);
    EXPECT_EQ(r.Lati.size(), 4u);
    EXPECT_TRUE(r.Cerchi.empty());
    ASSERT_EQ(r.Quote.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Quote[0].x1, 0.6);
    EXPECT_DOUBLE_EQ(r.Quote[0].x2, 29.4);
    EXPECT_DOUBLE_EQ(r.Quote[0].y1, -5);
    ASSERT_EQ(r.Punti.size(), 2u);
    EXPECT_DOUBLE_EQ(r.Punti[1].x, 30);
    EXPECT_DOUBLE_EQ(r.Punti[1].r, 0.6);
    EXPECT_DOUBLE_EQ(SchizzaSezioneTipo(Forma(kRettangolare, Dim({{1, 30}, {2, 45}})), 1, QuotaBase::Sopra).Quote[0].y1, 50);
    EXPECT_TRUE(SchizzaSezioneTipo(Forma(kRettangolare, Dim({{1, 30}, {2, 45}})), 0, QuotaBase::Sotto).Quote.empty());

    const SchizzoSezioneTipo t = SchizzaSezioneTipo(Forma(kPoligonale, Dim({{5, 10}, {13, 3}})), 5, QuotaBase::Sotto);
    EXPECT_NEAR(t.lato, 4 * 10 + 20, 1e-6);
    EXPECT_DOUBLE_EQ(t.cx, 0);
    EXPECT_EQ(t.Lati.size(), 3u);
    ASSERT_EQ(t.Quote.size(), 1u);
    EXPECT_DOUBLE_EQ(t.Quote[0].x1, -10 + 0.6);
    EXPECT_DOUBLE_EQ(t.Quote[0].x2, -0.6);

    const SchizzoSezioneTipo c = SchizzaSezioneTipo(Forma(kAnulareAsimmetrica, Dim({{5, 20}, {11, 8}, {12, 5}})), 11,
                                                    QuotaBase::Sotto);
    EXPECT_DOUBLE_EQ(c.lato, 60);
    EXPECT_TRUE(c.Lati.empty());
    ASSERT_EQ(c.Cerchi.size(), 2u);
    EXPECT_DOUBLE_EQ(c.Cerchi[1].x, 5);
    EXPECT_DOUBLE_EQ(c.Cerchi[1].r, 8);
    ASSERT_EQ(c.Punti.size(), 2u);
    EXPECT_DOUBLE_EQ(c.Punti[0].x, -3);
    EXPECT_DOUBLE_EQ(c.Punti[1].x, 5);

    EXPECT_TRUE(SchizzaSezioneTipo(Forma(kRettangolare, Dim({})), 1, QuotaBase::Sotto).Vuoto);
    EXPECT_TRUE(SchizzaSezioneTipo(Forma(0, Dim({{1, 30}, {2, 45}})), 1, QuotaBase::Sotto).Vuoto);
}

// Where each box's mark stands, on the shapes that show the box: its two ends.
TEST(SchizzoSezioneTipo, QuoteDelleCaselle) {
    struct Caso {
        const char* nome;
        int forma, casella;
        std::array<double, 14> dim;
        std::vector<std::array<double, 4>> estremi;  // each line's ends, before the shortening
    };
    const auto T = Dim({{1, 40}, {2, 50}, {3, 10}, {4, 20}});
    const std::vector<Caso> casi = {
        {"altezza", kT, 2, T, {{45, 0, 45, 50}}},
        {"ala della T", kT, 3, T, {{45, 50, 45, 40}}},
        {"ala della T rovescia", kTRovescia, 3, T, {{45, 0, 45, 10}}},
        {"anima centrata", kT, 4, T, {{10, -5, 30, -5}}},
        {"anima della L", kL, 4, T, {{0, -5, 20, -5}}},
        {"parete dello scatolare", kScatolare, 6, Dim({{1, 30}, {2, 45}, {6, 5}}), {{0, 50, 5, 50}, {35, 45, 35, 40}}},
        {"spessore dell'anello", kAnulare, 6, Dim({{5, 20}, {6, 5}}), {{-20, 0, -15, 0}}},
        {"parete superiore", kScatolareAsimmetrica, 7, Dim({{1, 30}, {2, 45}, {7, 5}, {8, 10}, {9, 4}, {10, 6}}),
         {{14, 45, 14, 40}}},
        {"parete destra", kScatolareAsimmetrica, 10, Dim({{1, 30}, {2, 45}, {7, 5}, {8, 10}, {9, 4}, {10, 6}}),
         {{30, 25, 24, 25}}},
        {"eccentricita", kAnulareAsimmetrica, 12, Dim({{5, 20}, {11, 8}, {12, 5}}), {{0, 0, 5, 0}}},
        {"lati", kPoligonale, 13, Dim({{5, 20}, {13, 6}}), {}},
    };
    for (const Caso& c : casi) {
        const SchizzoSezioneTipo s = SchizzaSezioneTipo(Forma(c.forma, c.dim), c.casella, QuotaBase::Sotto);
        ASSERT_EQ(s.Punti.size(), 2 * c.estremi.size()) << c.nome;
        for (std::size_t i = 0; i < c.estremi.size(); ++i) {
            const auto& e = c.estremi[i];
            EXPECT_NEAR(s.Punti[2 * i].x, e[0], 1e-9) << c.nome;
            EXPECT_NEAR(s.Punti[2 * i].y, e[1], 1e-9) << c.nome;
            EXPECT_NEAR(s.Punti[2 * i + 1].x, e[2], 1e-9) << c.nome;
            EXPECT_NEAR(s.Punti[2 * i + 1].y, e[3], 1e-9) << c.nome;
            const double l = std::hypot(e[2] - e[0], e[3] - e[1]);
            EXPECT_NEAR(std::hypot(s.Quote[i].x2 - s.Quote[i].x1, s.Quote[i].y2 - s.Quote[i].y1), l - 1.2, 1e-9) << c.nome;
        }
    }
}

}  // namespace
}  // namespace dunor::sez
