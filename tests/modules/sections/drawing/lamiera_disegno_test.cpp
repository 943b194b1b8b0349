// A profiled sheet on the section view: its folds drawn as arcs with the straight parts cut at
// the tangent points, and its pitch and depth dimensioned.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "modules/sections/drawing/quote_lamiera.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

// A plate 0.1 thick bent once at a right angle: the top face, the right face down, the cut end,
// back up the inner faces, the other cut end. Clockwise; the fold of the outer face turns
// clockwise (radius R + t/2), the inner one anticlockwise (R − t/2).
Contorno PiastraPiegata() { return {{0, 0.05}, {10.05, 0.05}, {10.05, -5}, {9.95, -5}, {9.95, -0.05}, {0, -0.05}}; }

struct Disegno : ::testing::Test {
    platform::Surface vista{640, 640};
    void SetUp() override {
        AzzeraStatoProgramma();
        vista.scale(-2, -12, 14, 4);
    }
    std::vector<platform::CircleOp> Archi() const {
        std::vector<platform::CircleOp> r;
        for (const auto& op : vista.ops())
            if (const auto* c = std::get_if<platform::CircleOp>(&op); c && c->arc) r.push_back(*c);
        return r;
    }
    // The outline's lines as the primitives draw them (colour 1), in section coordinates.
    std::vector<std::pair<Punto, Punto>> Lati() const {
        std::vector<std::pair<Punto, Punto>> r;
        for (const auto& op : vista.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(1))
                r.push_back({{l->x1, -l->y1}, {l->x2, -l->y2}});
        return r;
    }
    EsitoDisegnoSez Disegna(double R) {
        DatiDisegnoSez d;
        d.poligono = PiastraPiegata();
        d.Materiale = "Acciaio";
        d.TipoSezione = "Lamiera Grecata Tipo Prova";
        d.SpessoreAnima = 0.1f;
        d.RaggioPiega = R;
        StratoFerri sup, inf;
        return DisegnoSez(vista, d, sup, inf);
    }
};

TEST_F(Disegno, FoldsAreArcsAndTheFacesStopAtTheirTangentPoints) {
    Disegna(0.1);
    const auto archi = Archi();
    ASSERT_EQ(archi.size(), 2u);
    // Outer face r = R + t/2 about (9.9, −0.1), inner face r = R − t/2 about the same centre.
    std::vector<double> raggi{archi[0].radius, archi[1].radius};
    std::sort(raggi.begin(), raggi.end());
    EXPECT_NEAR(raggi[0], 0.05, 1e-9);
    EXPECT_NEAR(raggi[1], 0.15, 1e-9);
    for (const auto& a : archi) {
        EXPECT_NEAR(a.x, 9.9, 1e-9);
        EXPECT_NEAR(a.y, 0.1, 1e-9);  // view y of the centre
        EXPECT_EQ(a.color, platform::qb_color(0));
    }
    // Six straight parts: each face's two, cut back by r·tan(45°); the cut ends whole.
    const auto lati = Lati();
    ASSERT_EQ(lati.size(), 6u);
    auto c_e = [&](Punto a, Punto b) {
        for (const auto& [p, q] : lati)
            if (std::hypot(p.x - a.x, p.y - a.y) < 1e-9 && std::hypot(q.x - b.x, q.y - b.y) < 1e-9) return true;
        return false;
    };
    EXPECT_TRUE(c_e({0, 0.05}, {9.9, 0.05}));
    EXPECT_TRUE(c_e({10.05, -0.1}, {10.05, -5}));
    EXPECT_TRUE(c_e({10.05, -5}, {9.95, -5}));
    EXPECT_TRUE(c_e({9.95, -5}, {9.95, -0.1}));
    EXPECT_TRUE(c_e({9.9, -0.05}, {0, -0.05}));
    // The fold's corner itself is no longer drawn.
    for (const auto& [p, q] : lati) EXPECT_FALSE(std::abs(q.x - 10.05) < 1e-9 && std::abs(q.y - 0.05) < 1e-9);
}

TEST_F(Disegno, WithoutABendRadiusTheSheetIsItsPolygon) {
    Disegna(0);
    EXPECT_TRUE(Archi().empty());
    const auto lati = Lati();
    const Contorno c = PiastraPiegata();
    ASSERT_EQ(lati.size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(lati[i].first.x, c[i].x, 1e-9);
        EXPECT_NEAR(lati[i].second.y, c[(i + 1) % c.size()].y, 1e-9);
    }
}

TEST(QuoteLamiera, UprightSheetsAboveUpsideDownOnesBelow) {
    rt::set_decimal_separator(',');
    const QuoteLamiera su = QuoteDiLamiera(20, 6.5, 0.1, false);
    ASSERT_FALSE(su.linee.empty());
    // The width line 2 cm above the upright sheet, from −B/2 to B/2.
    EXPECT_NEAR(su.linee[0].first.x, -10, 1e-12);
    EXPECT_NEAR(su.linee[0].second.x, 10, 1e-12);
    EXPECT_NEAR(su.linee[0].first.y, 2, 1e-12);
    ASSERT_EQ(su.testi.size(), 2u);
    EXPECT_EQ(su.testi[0].testo, "20");
    EXPECT_NEAR(su.testi[0].posizione.x, -0.3, 1e-12);
    EXPECT_EQ(su.testi[1].testo, "6,5");
    // The depth between the flanges' mid-lines, 2 cm left of the sheet: −s/2 to −(s/2 + H).
    bool profondita = false;
    for (const auto& [a, b] : su.linee)
        if (std::abs(a.x + 12) < 1e-12 && std::abs(b.x + 12) < 1e-12 && std::abs(a.y + 0.05) < 1e-12 &&
            std::abs(b.y + 6.55) < 1e-12)
            profondita = true;
    EXPECT_TRUE(profondita);
    EXPECT_EQ(su.punti.size(), 4u);
    const QuoteLamiera giu = QuoteDiLamiera(20, 6.5, 0.1, true);
    EXPECT_NEAR(giu.linee[0].first.y, -2, 1e-12);
    EXPECT_TRUE(LamieraCapovolta("1H53 "));
    EXPECT_FALSE(LamieraCapovolta("A70/P850"));
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor::sez
