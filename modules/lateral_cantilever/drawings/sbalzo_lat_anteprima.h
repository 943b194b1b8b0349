#pragma once
// The sketch of the lateral cantilever on the main window's preview while the user types: a plan
// strip one counterweight spacing (150 cm) wide with the free edge and the edge beam; a section
// through the cantilever with its step below the floor, the edge beam and the ribbed floor
// behind; the load diagram above the section. The quantity of the box being edited is drawn
// again in light red. Drawn from the record alone on the surface it is given, in picture units
// from the picture's top left corner (x to the right, y downwards), without texts.
#include <vector>

#include "common/cantilevers/schizzo_sbalzo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaSbalzoLatNessuna = -1;
// The plan strip's depth: the spacing of the counterweight joists the run takes.
inline constexpr double kInterasseContrappesoSbalzoLat = 150;

// A segment drawn, in picture units, with its palette colour and line width.
struct SegmentoSbalzoLat {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colore = 0;
    int larghezza = 1;
    bool operator==(const SegmentoSbalzoLat&) const = default;
};

struct MisureAnteprimaSbalzoLat {
    bool disegnata = false;  // false: the surface was only cleared (no joist spacing)
    double W = 0;            // LarghezzaPianta: L + b/2 + F + 3.5 i
    double S = 0;            // side of the square scale: W + 50
    double XOrigine = 0, YOrigine = 0;
    double m = 0;            // offset of a mark from what it measures: 20 S / 800
    double e = 0, f = 0;     // the cantilever's length from the beam's face, the floor's underside
    double fine = 0;         // ξe: where the floor's drawing breaks, b + F + 3.5 i
    double x0 = 0, y0 = 0;   // the section's origin: the edge beam's bottom left corner
    double y_base = 0;       // the load diagram's base line
    std::vector<SegmentoSbalzoLat> linee;        // every segment drawn, in order (the mark too)
    std::vector<SegmentoSbalzoLat> evidenziati;  // what the edited box marks (colour 12)
    std::vector<StrattoSbalzo> nervature;        // the floor's ribs drawn, from the solid band on
    std::vector<StrattoSbalzo> blocchi;          // the topping's underside over each block drawn
};

// Clears the surface and, when the joist spacing is above 0, sets its scale (0, 0, S, S) and
// draws the sketch for the record, marking the box `casella` (none: kAnteprimaSbalzoLatNessuna;
// the material boxes mark nothing); gives its measures.
MisureAnteprimaSbalzoLat DisegnaAnteprimaSbalzoLat(platform::Surface& pic, const DatiSbalzoLat& d,
                                                   int casella = kAnteprimaSbalzoLatNessuna);

}  // namespace dunor
