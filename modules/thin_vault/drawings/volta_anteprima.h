#pragma once
// The sketch of the thin vault on the main window's preview while the user types: two elevations
// of the roof, along x above and along y below, each with its crown, the pitches' lines, the
// columns and their feet, the tie and the central hanger, the uniform load as a block above it
// and the wind as a block beside each side. The element the box being edited governs is drawn
// again in a heavier light-red line. Drawn from the record alone on the surface it is given, in
// centimetres of the structure with y upward (the surface's y is its negative).
#include <vector>

#include "modules/thin_vault/analysis/volta_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

// Palette indexes of the sketch.
inline constexpr int kColoreVoltaCopertura = 4, kColoreVoltaStruttura = 2, kColoreVoltaCarichi = 9,
                     kColoreVoltaSegnato = 12;

struct TrattoAnteprimaVolta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // y upward
    int colore = 0;                          // index of the 16-colour palette
    int spessore = 1;                        // line width
    bool operator==(const TrattoAnteprimaVolta&) const = default;
};

struct MisureAnteprimaVolta {
    double E = 0, V = 0;                // horizontal and vertical extents
    double Lato = 0;                    // width and height of the square scale, 50 + max(E, V)
    double XOrigine = 0, YOrigine = 0;  // the picture's centre
    double CrestaX = 0, CrestaY = 0;    // crown levels of the upper (x) and lower (y) elevation
    std::vector<TrattoAnteprimaVolta> tratti;
    bool disegnata = false;  // false for inputs the sketch cannot hold (below 0, not finite)
};

// Clears the surface, sets its scale (0, 0)–(Lato, Lato) and draws the sketch, then, for box
// `casella` 7 … 12, its element: 7 the upper tie, 8 the lower tie, 9 both hangers, 10 the four
// columns, 11 the outlines of the two load blocks, 12 those of the four wind blocks (any other
// box: nothing). The hatch of a block is left out where its lines would lie closer than the
// sketch can show (more than a thousand).
MisureAnteprimaVolta DisegnaAnteprimaVolta(platform::Surface& pic, const DatiVolta& d, int casella = -1);

}  // namespace dunor
