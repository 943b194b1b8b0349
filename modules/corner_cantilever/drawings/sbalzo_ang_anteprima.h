#pragma once
// The sketch of the corner cantilever on the main window's preview while the user types: the
// plan of the corner with the slab's free edges, the two edge beams and the corner column; a
// section through the cantilever, the edge beam and the ribbed floor behind it; the load
// diagram above the section. The quantity of the box being edited is drawn again in light red.
// Drawn from the record alone on the surface it is given, in picture units from the picture's
// top left corner (x to the right, y downwards), without texts or dimensions.
#include <vector>

#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaSbalzoAngNessuna = -1;

// A segment drawn, in picture units, with its palette colour and line width.
struct SegmentoSbalzoAng {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colore = 0;
    int larghezza = 1;
    bool operator==(const SegmentoSbalzoAng&) const = default;
};

// A stretch of the section along ξ [cm from the edge beam's left face].
struct TrattoSbalzoAng {
    double da = 0, a = 0;
    bool operator==(const TrattoSbalzoAng&) const = default;
};

struct MisureAnteprimaSbalzoAng {
    bool disegnata = false;          // false: the surface was only cleared (no joist spacing)
    double E = 0;                    // LatoSbalzoAngolo: L - b/2 + 40
    double W = 0;                    // LarghezzaPianta = AltezzaPianta: E + 3 i
    double S = 0;                    // side of the square scale: 1.5 W + 50
    double XOrigine = 0, YOrigine = 0;
    double k = 1.75;                 // picture units per cm of the section
    double x0 = 0, y0 = 0;           // the section's origin: the edge beam's bottom left corner
    double e = 0, f = 0;             // the cantilever's length from the beam face, the floor's underside
    double y_base = 0;               // the load diagram's base line
    std::vector<SegmentoSbalzoAng> linee;        // every segment drawn, in order (the mark too)
    std::vector<SegmentoSbalzoAng> evidenziati;  // what the edited box marks (colour 12)
    std::vector<TrattoSbalzoAng> nervature;      // the ribs of the floor drawn, from the solid band on
    std::vector<TrattoSbalzoAng> blocchi;        // the topping's underside over each block drawn
};

// Clears the surface and, when the joist spacing is above 0, sets its scale (0, 0, S, S) and
// draws the sketch for the record, marking the box `casella` (none: kAnteprimaSbalzoAngNessuna;
// the material boxes mark nothing); gives its measures.
MisureAnteprimaSbalzoAng DisegnaAnteprimaSbalzoAng(platform::Surface& pic, const DatiSbalzoAng& d,
                                                   int casella = kAnteprimaSbalzoAngNessuna);

}  // namespace dunor
