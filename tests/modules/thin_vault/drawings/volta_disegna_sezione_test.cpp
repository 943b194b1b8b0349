// The member sections as drawn on a surface: the bars of each row evenly spaced between the
// stirrup's legs (a "+" text counting both groups), the side bars of each face and their one
// label, none without side bars, the stubs of the keyed outlines level at the crown and at the
// ridge's midspan and sloping elsewhere, and the stirrup's cut length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/thin_vault/drawings/volta_assonometria.h"
#include "modules/thin_vault/drawings/volta_sezioni.h"
#include "platform/draw/surface.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

const std::string kD = "\u00F8";

class SezioneVolta : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
        Disegno.ColoreTesto = 2;
    }
    // The section b × h at (0, 0), k = 5; what it drew.
    void disegna(double b, double h, const std::string& inf, const std::string& sup, const std::string& par,
                 const char* chiave = "") {
        pic.cls();
        DisegnaSezione(0, 0, b, h, 5, inf, sup, par, "\u00F86/15 cm", chiave, c);
        ops = pic.ops();
    }
    // The bar centres (drawing units, Y upwards) on the section, not on the stirrup's detail.
    std::vector<std::pair<double, double>> ferri(double b) const {
        std::vector<std::pair<double, double>> v;
        for (const auto& k : drawing_test::cerchi(ops))
            if (k.x < 5 * b) v.push_back({k.x, -k.y});
        return v;
    }
    platform::Surface pic{1200, 800};
    std::vector<platform::DrawOp> ops;
    ContestoSezioniVolta c;  // cover 3 cm, shell 8 cm
};

// 8ø16 split 3 + 3 and one a face: the rows' bars 1 cm inside the stirrup, evenly spaced.
TEST_F(SezioneVolta, FileEPareteDiUnPilastro) {
    const FerriSezioneVolta f = SuddividiFerri("8" + kD + "16");
    ASSERT_EQ(f.Parete, "1" + kD + "16");
    disegna(30, 30, f.Inferiori, f.Superiori, f.Parete);
    const auto v = ferri(30);
    ASSERT_EQ(v.size(), 8u);
    std::set<double> sotto, sopra;
    int parete = 0;
    for (const auto& [x, y] : v) {
        if (std::fabs(y - 5 * 4) < 1e-9) sotto.insert(x);
        else if (std::fabs(y - 5 * 26) < 1e-9) sopra.insert(x);
        else {
            // The side bar at mid-height, on each face.
            EXPECT_NEAR(y, 5 * (4 + (30 - 8) / 2.0), 1e-9);
            EXPECT_TRUE(std::fabs(x - 20) < 1e-9 || std::fabs(x - 130) < 1e-9) << x;
            ++parete;
        }
    }
    EXPECT_EQ(parete, 2);
    const std::vector<double> attesi = {20, 75, 130};  // 5 (c + 1 + m (b − 2c − 2)/2)
    for (const auto* fila : {&sotto, &sopra}) {
        ASSERT_EQ(fila->size(), 3u);
        std::size_t i = 0;
        for (double x : *fila) EXPECT_NEAR(x, attesi[i++], 1e-9);
    }
}

// "3ø16+2ø14" counts five bars, evenly spaced; 2ø16 only the corners; no side bars, no side label.
TEST_F(SezioneVolta, ContaDelleFileESenzaParete) {
    EXPECT_EQ(ContaFerriSezione("3" + kD + "16+2" + kD + "14"), 5);
    EXPECT_EQ(ContaFerriSezione("12" + kD + "20"), 12);
    EXPECT_EQ(ContaFerriSezione(""), 0);
    disegna(40, 60, "3" + kD + "16+2" + kD + "14", "2" + kD + "16", "");
    std::vector<double> sotto;
    int sopra = 0;
    for (const auto& [x, y] : ferri(40)) {
        if (std::fabs(y - 20) < 1e-9) sotto.push_back(x);
        else ++sopra;
    }
    std::sort(sotto.begin(), sotto.end());
    ASSERT_EQ(sotto.size(), 5u);
    for (std::size_t i = 1; i < sotto.size(); ++i) EXPECT_NEAR(sotto[i] - sotto[i - 1], 5 * (40 - 8) / 4.0, 1e-9);
    EXPECT_EQ(sopra, 2);
    // No leader runs to the side label's point (X − 5k, Y + k h / 2).
    for (const auto& l : drawing_test::linee(ops))
        EXPECT_FALSE(std::fabs(l.x2 + 25) < 1e-9 && std::fabs(l.y2 + 150) < 1e-9);
}

// The stubs: level for the crown of the gable and the ridge's midspan, sloping by atan(2f/y) or
// atan(f/y) for the others (f 200, y 800). The gable's rise outwards, the ridge's fall.
TEST_F(SezioneVolta, MensoleDelleSezioniConChiave) {
    c.Falda = 200;
    c.LuceY = 800;
    struct Caso {
        const char* chiave;
        double pendenza;  // of the stub's underside, outwards
    };
    const Caso casi[] = {{"SezImpTimp", 0.5}, {"SezMezTimp", 0.25}, {"SezChiTimp", 0},
                         {"SezEstrColm", -0.5}, {"SezL/4Colm", -0.25}, {"SezMezColm", 0}};
    for (const Caso& k : casi) {
        disegna(25, 40, "2" + kD + "12", "2" + kD + "12", "", k.chiave);
        // The stub's underside starts on the right face (x = 125) and is 8 cm (40 units) long.
        bool trovata = false;
        for (const auto& l : drawing_test::linee(ops)) {
            if (std::fabs(l.x1 - 125) > 1e-9 || std::fabs(l.x2 - 165) > 1e-9) continue;
            EXPECT_NEAR((-(l.y2) + l.y1) / 40, k.pendenza, 1e-9) << k.chiave;
            trovata = true;
            break;
        }
        EXPECT_TRUE(trovata) << k.chiave;
    }
    // The plain rectangle has no stub.
    disegna(25, 40, "2" + kD + "12", "2" + kD + "12", "", "");
    for (const auto& l : drawing_test::linee(ops)) EXPECT_FALSE(std::fabs(l.x2 - 165) < 1e-9);
}

// A tie of 18 bars, past the split's table: 6 below, 6 above and 3 on each face, every bar drawn.
TEST_F(SezioneVolta, CatenaDiDiciottoFerri) {
    const FerriSezioneVolta f = SuddividiFerri("18" + kD + "20");
    disegna(25, 60, f.Inferiori, f.Superiori, f.Parete);
    EXPECT_EQ(ferri(25).size(), 18u);
}

// Spans whose tenth is no multiple of 0.01 m: still 19 generators of each family in each quadrant.
TEST(VoltaAssonometriaLuci, DiciannoveGeneratriciPerFamigliaEQuadrante) {
    for (const double x : {10.03, 7.77, 12.345}) {
        int n = 0;
        for (const Segmento3Volta& g : SegmentiAssonometria(x, x * 0.8, 2.01, 4))
            n += g.Ruolo == RuoloAssonometria::Generatrice;
        EXPECT_EQ(n, 2 * 4 * 19) << x;
    }
}

}  // namespace
}  // namespace dunor
