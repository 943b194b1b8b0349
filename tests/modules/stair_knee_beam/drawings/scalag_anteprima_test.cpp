// The preview's elevation against coordinates worked here from the stair: the bends of the knee
// beam, the steps, the stubs' break lines, and the edge cases of short landings, no steps and a
// stair going down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/stair_knee_beam/drawings/scalag_anteprima.h"
#include "platform/draw/surface.h"

namespace dunor {
namespace {

// The stair of the defaults: flight 300 rising 170 in 10 steps, landings 120, columns 30, knee
// beam 30 × 50, head beams 30 × 40, landing 20, flight slab 16.
DatiScalaG scala() {
    DatiScalaG d;
    d.LuceRampa = 300, d.LucePianerottoloSx = 120, d.LucePianerottoloDx = 120;
    d.LarghezzaPilastroSx = d.LarghezzaPilastroDx = 30;
    d.DislivelloPianerottoli = 170, d.NumGradini = 10, d.AlzataGradino = 17, d.PedataGradino = 30;
    d.SpessoreSolettaRampa = 16, d.AltezzaPianerottolo = 20;
    d.BaseTraveGinocchio = 30, d.AltezzaTraveGinocchio = 50;
    d.BaseTraveTestataSx = d.BaseTraveTestataDx = 30;
    d.AltezzaTraveTestataSx = d.AltezzaTraveTestataDx = 40;
    d.LarghezzaRampa = 120, d.LarghezzaTrombino = 20, d.CaricoVariabile = 400, d.CaricoG1Rampa = 672.3;
    return d;
}

// Whether a segment of colour c joins (u1, v1) and (u2, v2), relative to the left support axis
// and the underside of the knee beam.
bool c_e(const std::vector<SegmentoScalaG>& s, const GeometriaScalaG& g, int c, double u1, double v1, double u2,
         double v2) {
    const double x0 = g.XAppoggioSx, y0 = g.YRifGinocchio;
    const auto vicino = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return std::any_of(s.begin(), s.end(), [&](const SegmentoScalaG& q) {
        return q.colore == c && vicino(q.x1, x0 + u1) && vicino(q.y1, y0 + v1) && vicino(q.x2, x0 + u2) &&
               vicino(q.y2, y0 + v2);
    });
}

int di_colore(const std::vector<SegmentoScalaG>& s, int c) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [c](const SegmentoScalaG& q) { return q.colore == c; }));
}

TEST(AnteprimaScalaG, ElevazioneDellaScalaPredefinita) {
    const DatiScalaG d = scala();
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    const auto s = ElevazioneScalaG(d, g);
    // tan(α/2) = sin α / (1 + cos α) = 170 / (h + 300) with h = √(300² + 170²).
    const double e = 50 * 170 / (std::hypot(300.0, 170.0) + 300);
    EXPECT_TRUE(c_e(s, g, 2, 120, 50, 15, 50)) << "top of the left landing";
    EXPECT_TRUE(c_e(s, g, 2, 15, 0, 120 + e, 0)) << "underside to the bottom left bend";
    EXPECT_TRUE(c_e(s, g, 2, 120 + e, 0, 420 + e, 170)) << "the flight's bottom line";
    EXPECT_TRUE(c_e(s, g, 2, 420, 220, 120, 50)) << "the flight's top line";
    EXPECT_TRUE(c_e(s, g, 2, -15, 50, -15, 75)) << "the left stub above, 25 long";
    // No cantilever: its top, end and underside collapse onto the column's outer face.
    EXPECT_TRUE(c_e(s, g, 2, -15, 0, -15, 50));
    // Four break lines (both stubs, above and below) of five strokes each, W + 30 long.
    EXPECT_EQ(di_colore(s, 7), 20);
    EXPECT_TRUE(c_e(s, g, 7, -30, 75, -30 + 25, 75));
    EXPECT_TRUE(c_e(s, g, 7, -30 + 35, 75, -30 + 60, 75)) << "15 beyond the stub's other face";
    // Ten treads and risers from the top left bend to the top right one.
    EXPECT_TRUE(c_e(s, g, 5, 120, 50, 150, 50));
    EXPECT_TRUE(c_e(s, g, 5, 390, 203, 420, 203));
    EXPECT_TRUE(c_e(s, g, 5, 420, 203, 420, 220)) << "the last riser";
    // The head beams at the ends of the beam, 40 deep: bottom at v = 10.
    EXPECT_TRUE(c_e(s, g, 5, -15, 10, 15, 10));
    EXPECT_TRUE(c_e(s, g, 5, 540 + 15 - 30, 170 + 10, 540 + 15, 170 + 10));
}

TEST(AnteprimaScalaG, CasiLimiteDellElevazione) {
    // A left landing shorter than half the column: no landing top line, the flight's top line
    // starts on the column's inner face.
    DatiScalaG d = scala();
    d.LucePianerottoloSx = 10;
    GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    auto s = ElevazioneScalaG(d, g);
    const double t = 170.0 / 300;
    EXPECT_FALSE(c_e(s, g, 2, 10, 50, 15, 50));
    EXPECT_TRUE(c_e(s, g, 2, 15, 50 + 5 * t, 15, 75));
    // No steps: nothing of the steps; a stair going down starts with a riser.
    d = scala();
    d.NumGradini = 0;
    g = CalcolaGeometriaScalaG(d);
    s = ElevazioneScalaG(d, g);
    EXPECT_FALSE(c_e(s, g, 5, 120, 50, 150, 50));
    d = scala();
    d.DislivelloPianerottoli = -170;
    g = CalcolaGeometriaScalaG(d);
    s = ElevazioneScalaG(d, g);
    EXPECT_TRUE(c_e(s, g, 5, 120, 50, 120, 33));
    EXPECT_TRUE(c_e(s, g, 5, 120, 33, 150, 33));
    // A count typed by mistake draws at most the cap of steps.
    d = scala();
    d.NumGradini = 1e9;
    g = CalcolaGeometriaScalaG(d);
    EXPECT_LE(di_colore(ElevazioneScalaG(d, g), 5), 2 * kGradiniMaxAnteprimaScalaG + 20);
}

// On a surface: cleared, the square user space of the frame, and the elevation drawn.
TEST(AnteprimaScalaG, SullaSuperficie) {
    platform::Surface pic;
    const DatiScalaG d = scala();
    const MisureAnteprimaScalaG m = DisegnaAnteprimaScalaG(pic, d);
    EXPECT_DOUBLE_EQ(pic.scale_width(), m.geometria.LatoVista);
    EXPECT_DOUBLE_EQ(pic.scale_height(), m.geometria.LatoVista);
    EXPECT_FALSE(m.segmenti.empty());
    EXPECT_EQ(m.segmenti, ElevazioneScalaG(d, m.geometria));
}

}  // namespace
}  // namespace dunor
