#pragma once
// Dimensions and related marks of every module's drawings: the linear dimension with ticks or
// outside arrows, the placement of a label by its anchor code, the azimuth of a segment, the
// 180-degree hook, and two inverse sines. Every stroke goes through the drawing primitives (and
// the hook's arc also through ArcoDXF), so a dimension shows on the view, in the display list,
// on the printer and in the DXF file alike. Drawing units, Y upwards.
//
// Anchor codes, with h the text height and w the estimated label width (h × characters of the
// trimmed label × 0.9, or × 0.7 for one or two characters); (u, v) is the label's lower left
// corner along and across the text direction, from the reference point:
//
//   Q_AS  -w-2, 4     Q_AD  2, 4       Q_AC  -w/2, 4      (above)
//   Q_BS  -w-2, -4-h  Q_BD  2, -4-h    Q_BC  -w/2, -4-h   (below)
//   Q_LAD 2 + 1.8 h × characters, 4;   Q_LAS, Q_LBD, Q_LBS and unknown codes 2, 4
//
// A third character "L" (Q_LAD …) draws the dimension with outside arrows.
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/surface.h"

namespace dunor {

// The direction of P1→P2 in radians, 0 … 2π, counter-clockwise from +X; 0 for one point.
double DirezioneSegmento(double x1, double y1, double x2, double y2);

// Sets DXTesto and DYTesto (the view state) to the anchor offset (u, v) turned by `angolo`
// degrees; changes nothing else.
void PosizionaTestoQuota(std::string_view testo, double altezza, double angolo, std::string_view codice);

// A linear dimension of P1, P2: the dimension line at `offset` along the left normal of P1→P2
// (negative: on the right, below a dimension drawn from left to right), ticks or arrows of
// `size`, and the label (the length, whole or with one decimal, when `etichetta` is missing),
// AltQuote high, lifted by `spostamento` when given. Leaves UsaCoordAss as it found it (also
// when a primitive fails) and PicDisegno's line width at 1.
void DisegnaQuota(double x1, double y1, double x2, double y2, double offset, double size, std::string_view codice,
                  std::optional<std::string> etichetta = std::nullopt, std::optional<double> spostamento = std::nullopt);

// While it lives, the dimensions go onto `pic` (PicDisegno) in the grey of the editors' dimension
// lines (ColoreDis 7, ColoreTesto 0, first coordinate set) with texts `altezza` high
// (AltQuote); the state it found comes back when it goes, also when a dimension fails.
class QuoteSuVista {
public:
    QuoteSuVista(platform::Surface& pic, double altezza);
    ~QuoteSuVista();
    QuoteSuVista(const QuoteSuVista&) = delete;
    QuoteSuVista& operator=(const QuoteSuVista&) = delete;

private:
    platform::Surface* pic_;
    double alt_;
    int colore_, colore_testo_, serie_;
};

// The azimuth of (x1, y1)→(x2, y2) in degrees, clockwise from +Y, 0 up to 360 (90 to the
// right, 180 down); empty for one point. A segment whose ends differ in Y leaves
// atan((x2 - x1) / (y2 - y1)) [radians] in AngoloTesto, its working cell.
std::optional<double> AngoloSegmento(double x1, double y1, double x2, double y2);

// A 180-degree hook at P2 of P1→P2: a half circle of `raggio` (colour 12) turning to the left
// ("A") or to the right ("B") of the direction, and a return leg of `coda` back towards P1.
// Error 5 for another side.
void DisegnaUncino(double x1, double y1, double x2, double y2, double raggio, std::string_view lato, double coda = 0);

// arcsin |x| and arccos |x| in radians, 0 … π/2 whatever the sign of x: ArcoSeno(0) = 0,
// ArcoSeno(±1) = π/2, ArcoCoseno(0) = π/2, ArcoCoseno(±1) = 0. Error 5 for |x| > 1.
double ArcoSeno(double x);
double ArcoCoseno(double x);

}  // namespace dunor
