// The columns' elevation sketch: its lines counted against the storeys, the arrow of the floor
// loads, the light-red mark of each box, and the picture's scale.
#include <gtest/gtest.h>

#include <variant>

#include "modules/columns/drawings/pilastri_anteprima.h"

namespace dunor {
namespace {

DatiPilastri Pilastrata(int piani) {
    DatiPilastri d;
    d.NumPiani = piani;
    d.QuotaPrimoPiano = 350;
    d.Interpiano = 300;
    d.CaricoStrutturale = 20000;
    d.CaricoNonStrutturale = 8000;
    d.CaricoVariabile = 10000;
    return d;
}

// The lines of one colour on the surface.
int Linee(const platform::Surface& s, int colore) {
    int n = 0;
    for (const platform::DrawOp& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(colore)) ++n;
    return n;
}

// Counted on the surface, independently of the sketch's own list: each storey two faces and
// the four lines of its floor band, then the top of the column and the ground's two lines; the
// arrow's shaft and two barbs whenever G1 or Q is not 0.
TEST(AnteprimaPilastri, LineeContateSuiPiani) {
    for (int t : {1, 2, 4, 49}) {
        platform::Surface s(200, 200);
        const auto m = DisegnaAnteprimaPilastri(s, Pilastrata(t));
        ASSERT_TRUE(m.Disegnata) << t;
        EXPECT_EQ(Linee(s, kColoreStrutturaPilastri), 6 * t + 3) << t;
        EXPECT_EQ(Linee(s, kColoreFrecciaPilastri), 3) << t;
        EXPECT_EQ(Linee(s, kColoreRossoPilastri), 0) << t;
        EXPECT_EQ(s.ops().size(), static_cast<std::size_t>(6 * t + 6)) << t;
        // The square scale: the stack's height and 30 above and below it.
        const double H = 350 + (t - 1) * 300.0;
        EXPECT_DOUBLE_EQ(m.Lato, H + 60) << t;
        EXPECT_DOUBLE_EQ(s.scale_height(), H + 60) << t;
        EXPECT_DOUBLE_EQ(s.scale_width(), H + 60) << t;
    }
    // Only the non-structural load: no arrow.
    DatiPilastri g2 = Pilastrata(3);
    g2.CaricoStrutturale = g2.CaricoVariabile = 0;
    platform::Surface s(200, 200);
    DisegnaAnteprimaPilastri(s, g2, kPiCaricoNonStrutturale);
    EXPECT_EQ(Linee(s, kColoreFrecciaPilastri), 0);
    EXPECT_EQ(Linee(s, kColoreRossoPilastri), 0) << "the box of that load has no mark";
    EXPECT_EQ(Linee(s, kColoreStrutturaPilastri), 21);
}

// The storeys stand where their heights put them: the first storey's faces from the foot (30
// above the bottom edge) up to its floor band, the top line at the stack's height.
TEST(AnteprimaPilastri, PianiAlleLoroQuote) {
    platform::Surface s(200, 200);
    const auto m = DisegnaAnteprimaPilastri(s, Pilastrata(2));
    const double piede = m.Lato - 30, x0 = m.Lato / 2;
    const auto& l = std::get<platform::LineOp>(s.ops()[0]);
    EXPECT_DOUBLE_EQ(l.x1, x0);
    EXPECT_DOUBLE_EQ(l.y1, piede);
    EXPECT_DOUBLE_EQ(l.y2, piede - (350 - 40));
    const auto& sotto = std::get<platform::LineOp>(s.ops()[2]);  // underside of the first floor band
    EXPECT_DOUBLE_EQ(sotto.y1, piede - 310);
    EXPECT_DOUBLE_EQ(sotto.x2, x0 + 100);
    const auto& faccia2 = std::get<platform::LineOp>(s.ops()[7]);  // second storey's left face
    EXPECT_DOUBLE_EQ(faccia2.x1, x0 - 40);
    EXPECT_DOUBLE_EQ(faccia2.y1, piede - 350);
    EXPECT_DOUBLE_EQ(faccia2.y2, piede - 610);
    const auto& cima = std::get<platform::LineOp>(s.ops()[12]);
    EXPECT_DOUBLE_EQ(cima.y1, piede - 650);
    EXPECT_DOUBLE_EQ(cima.x2, x0 - 40);
    EXPECT_DOUBLE_EQ(cima.y1, 30) << "the top 30 below the top edge";
}

// The mark of each box: a load's arrow with a shaft of 50 below 5000 and a hundredth of the
// load above; the storey heights as a line left of the column; no mark without its quantity.
TEST(AnteprimaPilastri, SegnoRossoPerCasella) {
    struct Caso {
        const char* nome;
        int piani;
        int casella;
        double g1, q;
        int linee_rosse;
        double fusto;
    } casi[] = {
        {"Q 12000", 4, kPiCaricoVariabile, 20000, 12000, 3, 120},
        {"Q 4000", 4, kPiCaricoVariabile, 20000, 4000, 3, 50},
        {"Q 5000", 4, kPiCaricoVariabile, 20000, 5000, 3, 50},
        {"Q 0", 4, kPiCaricoVariabile, 20000, 0, 0, 0},
        {"G1 20000", 4, kPiCaricoStrutturale, 20000, 0, 3, 200},
        {"G1 0", 4, kPiCaricoStrutturale, 0, 10000, 0, 0},
        {"typical storey", 4, kPiInterpiano, 20000, 0, 1, 0},
        {"typical storey, one storey", 1, kPiInterpiano, 20000, 0, 0, 0},
        {"first storey", 1, kPiQuotaPrimoPiano, 20000, 0, 1, 0},
        {"cover", 4, kPiCopriferro, 20000, 10000, 0, 0},
        {"none", 4, kAnteprimaPilastriNessuna, 20000, 10000, 0, 0},
    };
    for (const Caso& c : casi) {
        DatiPilastri d = Pilastrata(c.piani);
        d.CaricoStrutturale = c.g1;
        d.CaricoVariabile = c.q;
        const auto m = MisuraAnteprimaPilastri(d, c.casella);
        ASSERT_EQ(static_cast<int>(m.Rossi.size()), c.linee_rosse) << c.nome;
        EXPECT_DOUBLE_EQ(m.FustoRosso, c.fusto) << c.nome;
        if (c.fusto > 0) {
            const SegmentoPilastri& fusto = m.Rossi[0];
            EXPECT_DOUBLE_EQ(fusto.x1, m.X0 - 20) << c.nome;
            EXPECT_DOUBLE_EQ(fusto.y1, 350) << c.nome << ": onto the first floor";
            EXPECT_DOUBLE_EQ(fusto.y2 - fusto.y1, c.fusto) << c.nome;
        }
    }
    const auto interpiano = MisuraAnteprimaPilastri(Pilastrata(4), kPiInterpiano).Rossi.at(0);
    EXPECT_EQ(interpiano, (SegmentoPilastri{MisuraAnteprimaPilastri(Pilastrata(4)).X0 - 170, 350,
                                            MisuraAnteprimaPilastri(Pilastrata(4)).X0 - 170, 650, kColoreRossoPilastri}));
    const auto primo = MisuraAnteprimaPilastri(Pilastrata(1), kPiQuotaPrimoPiano).Rossi.at(0);
    EXPECT_DOUBLE_EQ(primo.y1, 0);
    EXPECT_DOUBLE_EQ(primo.y2, 350);
}

// A count the run refuses, or a stack with no height to draw, leaves the picture as it was.
TEST(AnteprimaPilastri, PilastrataNonDisegnabile) {
    DatiPilastri d = Pilastrata(4);
    for (double t : {0.0, 50.0, 1e9}) {
        d.NumPiani = t;
        platform::Surface s(200, 200);
        const auto m = DisegnaAnteprimaPilastri(s, d, kPiCaricoVariabile);
        EXPECT_FALSE(m.Disegnata) << t;
        EXPECT_TRUE(s.ops().empty()) << t;
    }
    d.NumPiani = 1;
    d.QuotaPrimoPiano = -100;
    platform::Surface s(200, 200);
    EXPECT_FALSE(DisegnaAnteprimaPilastri(s, d).Disegnata);
    EXPECT_TRUE(s.ops().empty());
}

}  // namespace
}  // namespace dunor
