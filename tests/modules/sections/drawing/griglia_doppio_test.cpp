// The snap grid under the section and the second fill of a doubled profile.
#include <gtest/gtest.h>

#include <variant>

#include "common/stato.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "modules/sections/drawing/griglia.h"
#include "platform/draw/surface.h"

namespace dunor::sez {
namespace {

struct VistaDoppia : ::testing::Test {
    platform::Surface vista{640, 640};
    void SetUp() override {
        AzzeraStatoProgramma();
        vista.scale(-64, -64, 64, 64);
    }
    std::vector<platform::FloodFillOp> Riempimenti() const {
        std::vector<platform::FloodFillOp> r;
        for (const auto& op : vista.ops())
            if (const auto* f = std::get_if<platform::FloodFillOp>(&op)) r.push_back(*f);
        return r;
    }
    int Punti(platform::Color c) const {
        int n = 0;
        for (const auto& op : vista.ops())
            if (const auto* p = std::get_if<platform::PointOp>(&op); p && p->color == c) ++n;
        return n;
    }
};

// Two 10 × 20 profiles 4 cm apart, the left the mirror of the right, joined by a 0.2 cm strip
// (one outline, clockwise, starting on the top of the right one).
Contorno Doppio() {
    return {{2, 10}, {12, 10}, {12, -10}, {2, -10}, {2, -0.1}, {-2, -0.1},
            {-2, -10}, {-12, -10}, {-12, 10}, {-2, 10}, {-2, 0.1}, {2, 0.1}};
}

TEST_F(VistaDoppia, ADoubledProfileGetsAFillInEachProfileInEveryJoiningMode) {
    struct Caso {
        bool doppio;
        int modo;
        std::vector<std::pair<double, double>> semi;  // view coordinates
    };
    const Caso casi[] = {{false, 0, {{7, -9.5}}},
                         {true, 0, {{7, -9.5}, {-7, -9.5}}},       // side by side: mirrored about y
                         {true, 2, {{7, -9.5}, {-7, 9.5}}}};       // opposed corners: half a turn
    for (const Caso& c : casi) {
        vista.cls();
        DatiDisegnoSez d;
        d.Materiale = "Acciaio";
        d.poligono = Doppio();
        d.doppio_profilo = c.doppio;
        d.ModoAccostamento = c.modo;
        StratoFerri sup, inf;
        const EsitoDisegnoSez e = DisegnoSez(vista, d, sup, inf);
        const auto f = Riempimenti();
        ASSERT_EQ(f.size(), c.semi.size()) << c.modo;
        for (std::size_t i = 0; i < f.size(); ++i) {
            EXPECT_NEAR(f[i].x, c.semi[i].first, 1e-9);
            EXPECT_NEAR(f[i].y, c.semi[i].second, 1e-9);
        }
        EXPECT_EQ(e.riempita_doppio, c.doppio);
    }
}

TEST_F(VistaDoppia, TheGridPutsADotAtEveryMultipleOfTheStepInsideTheView) {
    const platform::Color grigio = platform::qb_color(7);
    EXPECT_EQ(MostraGriglia(vista, 10), 13 * 13);  // −60 … 60 both ways
    EXPECT_EQ(Punti(grigio), 169);
    vista.cls();
    EXPECT_EQ(MostraGriglia(vista, 0), 0);
    EXPECT_EQ(MostraGriglia(vista, 0.1), 0);  // far too many dots: none
    // Drawn with the section when asked, under it.
    DatiDisegnoSez d;
    d.poligono = {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}};
    d.griglia = true;
    d.PassoGriglia = 16;
    StratoFerri sup, inf;
    DisegnoSez(vista, d, sup, inf);
    EXPECT_EQ(Punti(grigio), 9 * 9);  // −64 … 64
}

}  // namespace
}  // namespace dunor::sez
