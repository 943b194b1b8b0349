#pragma once
// The elevation sketch of the column stack on the main window's preview while the user types:
// the column's two faces storey by storey, the floor band at the top of every storey, the
// ground, the arrow of the floor loads, and in light red the quantity whose box is being edited.
// Drawn from the record alone on the surface it is given; nothing is recorded.
#include <vector>

#include "modules/columns/analysis/pilastri_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaPilastriNessuna = -1;

// A line of the sketch: x in the picture's units, y the height above the stack's foot (which
// lies 30 units above the picture's bottom edge); `colore` its index in the 16-colour palette.
struct SegmentoPilastri {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colore = 0;
    bool operator==(const SegmentoPilastri&) const = default;
};

// What the sketch is made of: the square scale's side (H + 60, H the total height), the
// column's right face x0 (half the side; the left face stands 40 to its left), every line in
// drawing order, and the light-red mark of the box (its lines, and the shaft of a load arrow).
struct MisureAnteprimaPilastri {
    // False when the stack cannot be drawn: a storey count outside 1 … 49, or no height to draw.
    bool Disegnata = false;
    double Lato = 0;
    double X0 = 0;
    double AltezzaTotale = 0;
    std::vector<SegmentoPilastri> Segmenti;  // the stack, the ground and the load arrow, then the mark
    std::vector<SegmentoPilastri> Rossi;     // the mark alone
    double FustoRosso = 0;                   // the marked arrow's shaft, 0 when no load is marked
};

// The colours of the sketch: the stack green, the load arrow light blue, the mark light red.
inline constexpr int kColoreStrutturaPilastri = 2, kColoreFrecciaPilastri = 9, kColoreRossoPilastri = 12;

// The sketch of the record, marking box `casella` (none: kAnteprimaPilastriNessuna).
MisureAnteprimaPilastri MisuraAnteprimaPilastri(const DatiPilastri& d, int casella = kAnteprimaPilastriNessuna);

// Sets the surface's scale (0, 0)–(side, side) and draws the sketch on it (nothing when it
// cannot be drawn); gives its measures.
MisureAnteprimaPilastri DisegnaAnteprimaPilastri(platform::Surface& pic, const DatiPilastri& d,
                                                 int casella = kAnteprimaPilastriNessuna);

}  // namespace dunor
