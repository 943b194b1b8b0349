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
    // A right landing shorter than half the column: the flight's top line ends on the right
    // column's inner face, at u = L − Fd = 415, v = Δ + Hg + (Ld − Fd) tan α; the stub rises from
    // there to the break line 25 above the beam's top.
    d = scala();
    d.LucePianerottoloDx = 10;
    g = CalcolaGeometriaScalaG(d);
    s = ElevazioneScalaG(d, g);
    const double vd = 170 + 50 - 5 * t;
    EXPECT_TRUE(c_e(s, g, 2, 415, vd, 415, 245) || c_e(s, g, 2, 415, 245, 415, vd));
    EXPECT_TRUE(c_e(s, g, 2, 415, vd, 120, 50)) << "the flight's top line";
    // Level landings: no steps, and every point finite (the flight's slope is not 0).
    d = scala();
    d.DislivelloPianerottoli = 0;
    g = CalcolaGeometriaScalaG(d);
    s = ElevazioneScalaG(d, g);
    EXPECT_FALSE(c_e(s, g, 5, 120, 50, 150, 50));
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](const SegmentoScalaG& q) {
        return std::isfinite(q.x1) && std::isfinite(q.y1) && std::isfinite(q.x2) && std::isfinite(q.y2);
    }));
    // A head beam 60 deep under a knee beam 50 deep, at the end of the beam: its bottom 10 below
    // the beam's underside, from −Fs to Bs − Fs.
    d = scala();
    d.AltezzaTraveTestataSx = 60;
    g = CalcolaGeometriaScalaG(d);
    s = ElevazioneScalaG(d, g);
    EXPECT_TRUE(c_e(s, g, 5, -15, -10, 15, -10));
    // A count typed by mistake draws at most the cap of steps.
    d = scala();
    d.NumGradini = 1e9;
    g = CalcolaGeometriaScalaG(d);
    EXPECT_LE(di_colore(ElevazioneScalaG(d, g), 5), 2 * kGradiniMaxAnteprimaScalaG + 20);
}

// Whether a segment joins the two points of the drawing plane, in either direction.
bool segmento(const std::vector<SegmentoScalaG>& s, int c, double x1, double y1, double x2, double y2) {
    const auto vicino = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return std::any_of(s.begin(), s.end(), [&](const SegmentoScalaG& q) {
        return q.colore == c && ((vicino(q.x1, x1) && vicino(q.y1, y1) && vicino(q.x2, x2) && vicino(q.y2, y2)) ||
                                 (vicino(q.x1, x2) && vicino(q.y1, y2) && vicino(q.x2, x1) && vicino(q.y2, y1)));
    });
}

// The loads: stacked blocks hatched every 20 (none at the end of a block shorter than 21 past
// it), arrows for the forces and arcs for the moments, nothing for a force or moment of 0.
TEST(AnteprimaScalaG, Carichi) {
    // The whole beam 100 long (a flight of 70 between columns 30 wide, no landings): the
    // variable load's block has hatch lines at 20, 40, 60, 80 from its left end; 101 long, also at
    // 100.
    for (const auto& [rampa, linee] : {std::pair{70.0, 4}, std::pair{71.0, 5}}) {
        DatiScalaG d = scala();
        d.LuceRampa = rampa, d.LucePianerottoloSx = d.LucePianerottoloDx = 0;
        d.CaricoG1Rampa = d.CaricoG2Rampa = d.CaricoG1Pianerottolo = d.CaricoG2Pianerottolo = 0;
        d.CaricoVariabile = 400;
        const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
        const auto m = CarichiAnteprimaScalaG(d, g);
        const double xa = g.XAppoggioSx - 15, yL = g.YCarichi, h = 0.08 * 400;
        // Hatch lines run from the base up; the block's right side runs down.
        int tratteggio = 0;
        for (const SegmentoScalaG& q : m.segmenti)
            tratteggio += q.colore == 1 && q.x1 == q.x2 && q.x1 > xa && q.y1 == yL && std::abs(q.y2 - (yL + h)) < 1e-9;
        EXPECT_EQ(tratteggio, linee) << rampa;
        EXPECT_TRUE(segmento(m.segmenti, 1, xa, yL, xa + 100 + (rampa - 70), yL)) << "the base";
        EXPECT_TRUE(m.archi.empty());
    }
    // All loads 0: seven blocks of zero height on the base line, no arrow, no arc.
    DatiScalaG d = scala();
    d.CaricoVariabile = d.CaricoG1Rampa = 0;
    d.AscissaF2 = 200;
    GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    auto m = CarichiAnteprimaScalaG(d, g);
    EXPECT_TRUE(std::all_of(m.segmenti.begin(), m.segmenti.end(),
                            [&](const SegmentoScalaG& q) { return q.y1 == g.YCarichi && q.y2 == g.YCarichi; }));
    EXPECT_TRUE(m.archi.empty());
    // F1 down at 460, a negative M1 at 100: its head at the left end of the arc, pointing right.
    d.ForzaF1 = 500, d.AscissaF1 = 460, d.MomentoM1 = -300, d.AscissaM1 = 100;
    g = CalcolaGeometriaScalaG(d);
    m = CarichiAnteprimaScalaG(d, g);
    const double x = g.XAppoggioSx + 460, y = g.YAzioni + 10;
    EXPECT_TRUE(segmento(m.segmenti, 1, x, y, x, y + 100));
    EXPECT_TRUE(segmento(m.segmenti, 1, x, y, x - 15, y + 20));
    ASSERT_EQ(m.archi.size(), 1u);
    const double cx = g.XAppoggioSx + 100;
    EXPECT_DOUBLE_EQ(m.archi[0].x, cx);
    EXPECT_DOUBLE_EQ(m.archi[0].raggio, 50);
    const double hx = cx - 50 / std::sqrt(2.0), hy = y + 55 / std::sqrt(2.0);
    EXPECT_TRUE(segmento(m.segmenti, 1, hx, hy, hx + 20, hy));
    EXPECT_TRUE(segmento(m.segmenti, 1, hx, hy, hx, hy + 20));
    // F2 of 0 at 200: nothing there.
    EXPECT_FALSE(segmento(m.segmenti, 1, g.XAppoggioSx + 200, y, g.XAppoggioSx + 200, y + 100));
}

// The landing section: a solid landing shows its two faces between the cut lines, on the right
// of the centre for a rise, on the left for a fall; a lightened one its joists and blocks. The
// plan: the risers of both flights, the well, and the joists' mark of a lightened landing.
TEST(AnteprimaScalaG, SezioneEPianta) {
    DatiScalaG d = scala();
    d.InterasseTravetti = 50, d.LarghezzaTravetto = 10, d.LarghezzaPignatte = 40, d.SpessoreSoletta = 4;
    GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    auto s = SezionePiantaScalaG(d, g);
    EXPECT_EQ(di_colore(s, 9), 2);
    EXPECT_EQ(di_colore(s, 8), 2) << "the cut lines, no joists' mark";
    const double xS = g.XOrigine, yS = g.YSezionePian;
    EXPECT_TRUE(segmento(s, 9, xS, yS + 60, xS + 300, yS + 60));
    EXPECT_TRUE(segmento(s, 8, xS, yS + 75, xS, yS - 15));
    d.DislivelloPianerottoli = -170;
    EXPECT_DOUBLE_EQ(CalcolaGeometriaScalaG(d).XSezionePian, g.XOrigine - 300);
    d.DislivelloPianerottoli = 170;

    // Risers: F = x0 + Ls + p for a rise, E = F + (N − 1) p; the lower flight shifted by −s.
    const double x0 = g.XAppoggioSx, F = x0 + 150, E = F + 270;
    const double yu = g.YPianta - 30 - 120, yl = yu - 20;
    for (double sf : {0.0, 30.0, -30.0}) {
        SCOPED_TRACE(sf);
        d.SfalsamentoRampe = sf;
        s = SezionePiantaScalaG(d, CalcolaGeometriaScalaG(d));
        EXPECT_TRUE(segmento(s, 3, F, g.YPianta - 30, F, yu)) << "first riser of the upper flight";
        EXPECT_TRUE(segmento(s, 3, F - sf, yl, F - sf, yl - 120)) << "first riser of the lower flight";
        EXPECT_TRUE(segmento(s, 3, E - sf, yl, E - sf, yl - 120));
    }
    EXPECT_TRUE(segmento(s, 3, E, yu, E + 30, yu)) << "s = -30: the well's upper edge on to E + 30";
    d.SfalsamentoRampe = 30;
    s = SezionePiantaScalaG(d, CalcolaGeometriaScalaG(d));
    EXPECT_TRUE(segmento(s, 3, F, yu, F - 30, yu)) << "s = 30: from F - 30";

    // A lightened landing: four joist sides, the blocks' marks, and one joists' mark in each
    // landing, at x0 − 15 + 30 + (105) / 2 + 15 on the left.
    d.SolaioAlleggerito = 1;
    g = CalcolaGeometriaScalaG(d);
    s = SezionePiantaScalaG(d, g);
    EXPECT_TRUE(segmento(s, 9, xS + 60, yS, xS + 60, yS + 48)) << "the first joist's side, 3 × (20 − 4) high";
    const double ym = g.YPianta - 30 - 60;
    EXPECT_TRUE(segmento(s, 8, x0 + 82.5, ym, x0 + 82.5, ym - 140));
    EXPECT_EQ(di_colore(s, 8), 2 + 2 * 3);
}

// The highlight of the edited box, in light red: spans, widths and depths at width 2, a load's
// block at width 1, nothing for a box without an element or for an abscissa of no force.
TEST(AnteprimaScalaG, EvidenziazioneDellaCasella) {
    DatiScalaG d = scala();
    GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    const auto rossi = [&](int casella) { return EvidenziaScalaG(d, g, casella).segmenti; };
    auto s = rossi(kSgLuceRampa);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].spessore, 2);
    EXPECT_TRUE(c_e(s, g, 12, 120, 25 + 85, 420, 25 + 85));
    EXPECT_TRUE(c_e(rossi(kSgLucePianerottoloSx), g, 12, 0, 85, 120, 85));
    // The flight slab's thickness, 15 steps: from the root of step 7, square to the flight.
    d.NumGradini = 15, d.AlzataGradino = 170.0 / 15, d.PedataGradino = 20;
    s = rossi(kSgSpessoreSolettaRampa);
    const double al = g.AngoloRampa;
    EXPECT_TRUE(c_e(s, g, 12, 120 + 7 * 20, 50 + 6 * 170.0 / 15, 120 + 7 * 20 + 16 * std::sin(al),
                    50 + 6 * 170.0 / 15 - 16 * std::cos(al)));
    d = scala();
    // The left head beam's base with its check box ticked but no cantilever: at the end of the
    // beam, from −Ss.
    d.PosizioneTestataSx = 1;
    EXPECT_TRUE(c_e(rossi(kSgBaseTraveTestataSx), g, 12, -15, 10, 15, 10));
    // F1's abscissa only with a force; the variable load as its block.
    d.AscissaF1 = 300;
    EXPECT_TRUE(rossi(kSgAscissaF1).empty());
    d.ForzaF1 = 500;
    EXPECT_TRUE(segmento(rossi(kSgAscissaF1), 12, g.XAppoggioSx, g.YAzioni, g.XAppoggioSx + 300, g.YAzioni));
    s = rossi(kSgCaricoVariabile);
    EXPECT_GT(s.size(), 4u);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](const SegmentoScalaG& q) { return q.colore == 12 && q.spessore == 1; }));
    for (int i : {kSgNumGradini, kSgAlzataGradino, kSgLarghezzaPignatte, kSgRck, kSgCaricoG1GinocchioSx})
        EXPECT_TRUE(rossi(i).empty()) << i;
    // Level landings: the left landing's span on the underside; falling ones, 85 below it.
    d.DislivelloPianerottoli = 0;
    g = CalcolaGeometriaScalaG(d);
    EXPECT_TRUE(c_e(rossi(kSgLucePianerottoloSx), g, 12, 0, 0, 120, 0));
    d.DislivelloPianerottoli = -170;
    g = CalcolaGeometriaScalaG(d);
    EXPECT_TRUE(c_e(rossi(kSgLucePianerottoloSx), g, 12, 0, -85, 120, -85));
}

// On a surface: cleared, the square user space of the frame, and the elevation drawn.
TEST(AnteprimaScalaG, SullaSuperficie) {
    platform::Surface pic;
    const DatiScalaG d = scala();
    const MisureAnteprimaScalaG m = DisegnaAnteprimaScalaG(pic, d);
    EXPECT_DOUBLE_EQ(pic.scale_width(), m.geometria.LatoVista);
    EXPECT_DOUBLE_EQ(pic.scale_height(), m.geometria.LatoVista);
    EXPECT_FALSE(m.segmenti.empty());
    auto attesi = ElevazioneScalaG(d, m.geometria);
    const auto carichi = CarichiAnteprimaScalaG(d, m.geometria);
    attesi.insert(attesi.end(), carichi.segmenti.begin(), carichi.segmenti.end());
    const auto sotto = SezionePiantaScalaG(d, m.geometria);
    attesi.insert(attesi.end(), sotto.begin(), sotto.end());
    EXPECT_TRUE(m.segmenti == attesi) << m.segmenti.size() << " drawn, " << attesi.size() << " expected";
}

}  // namespace
}  // namespace dunor
