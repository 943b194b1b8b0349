#pragma once
// The sketch of the inverted beam on the main window's preview while the user types: the beam
// in elevation with its column stubs, the lean-concrete bed, the column names, the self weight
// and the column loads; and, for the box or cell being edited, the section of its span with the
// edited item in red. Drawn from the data alone on the surface it is given, not recorded.
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The item being edited: a box index 0 … 16, kAnteprimaCampate or kAnteprimaPilastri for the
// grid pages with the current row and column; none (-1) when nothing is concerned.
inline constexpr int kAnteprimaNessuno = -1;
inline constexpr int kAnteprimaCampate = 90;
inline constexpr int kAnteprimaPilastri = 91;
struct VoceAnteprimaRov {
    int argomento = kAnteprimaNessuno;
    int riga = 1;     // current row of the grid page
    int colonna = 1;  // current column of the grid page
};

// The measures of the sketch, in input units (cm, y upward).
struct MisureAnteprimaRov {
    double Hmax = 0;  // the largest total height (AltezzaMax)
    double a = 0, b = 0, L = 0, pmax = 0, gmax = 0, hq = 0, hl = 0, W = 0, H = 0, lato = 0;
    double x0 = 0, yRef = 0, yBot = 0;
    std::vector<double> asse;  // axis(i) of the outline, columns 1 … N + 1
    std::vector<double> xc;    // xc(i) of names and loads, 0 … N + 1
    std::vector<double> w;     // half the width of column i
};
MisureAnteprimaRov MisuraAnteprimaRov(const DatiTraveRov& d);

// Clears the surface, sets its scale (0, 0, side, side) and the program-wide drawing values
// (MargineDis, XOrigine, YOrigine, YRifDis, ColoreDis) and draws the sketch; gives its measures.
MisureAnteprimaRov DisegnaAnteprimaRov(platform::Surface& pic, const DatiTraveRov& d, const VoceAnteprimaRov& voce = {});

}  // namespace dunor
