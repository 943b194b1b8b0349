#pragma once
// The elevation of the column stack on the reinforcement view, without its bars: storey by
// storey the two faces, the floor bands and the level marker of each floor, the foot with its
// marker "0,00" and the sketch of the footing under storey 1, in the frame of pilastri_telaio.
// The picture is 1000 units across, its height in proportion, the scale top as the scroll bar
// set it; a point (x, y) is drawn at (x, −y) through the drawing primitives (colour 8).
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "platform/draw/surface.h"

namespace dunor {

// The picture's scale width.
inline constexpr double kLarghezzaElevazionePilastri = 1000;

struct QuotaLivelloPilastri {
    double x = 0, y = 0;  // the marker's apex
    std::string testo;    // the elevation in metres with two decimals, "3,20", "0,80"
};

struct ElevazionePilastri {
    double ScalaPixelFe = 0;  // units per pixel of the picture
    std::vector<QuotaLivelloPilastri> Quote;  // the floors' from storey 1 up, then the foot's
    // Per block 1 … NumStaffe: its storey by its first vertex (a block starting at a storey's top
    // belongs to the storey above); a block in no storey keeps the one of `livelli_prima`.
    std::vector<int> LivelloStaffa;
};

// Clears the picture and draws the elevation; `altezza_testo` is the markers' text height
// (AltTesto), `scale_top` the scroll's scale top.
ElevazionePilastri DisegnaElevazionePilastri(platform::Surface& pic, const StatoPilastrata& s, const TelaioPilastri& t,
                                             const StatoArmature& a, double altezza_testo, double scale_top,
                                             const std::vector<int>& livelli_prima = {});

// The same elevation through the drawing primitives alone, in whatever target and recording
// the caller set (the reinforcement picture above, the construction sheet): the markers, the
// floors' from storey 1 up, then the foot's. Draws nothing for a stack without storeys.
std::vector<QuotaLivelloPilastri> DisegnaLineeElevazionePilastri(const StatoPilastrata& s, const TelaioPilastri& t,
                                                                 double altezza_testo);
// A level marker with its apex at (xa, ya): two barbs 4 × 6, a line 30 long at ya + 6 and the
// text at (xa − 4, ya + 10).
void DisegnaQuotaLivelloPilastri(double xa, double ya, const std::string& testo, double altezza_testo);
// The footing under storey 1 of faces xl1, xr1, offsets downward from y (the underside of the
// foundation band): the faces on to y − 25 and from y − 30 to y − 50, two dashed lines across at
// y − 25 and y − 30, the plinth with its slopes and the blinding layer down to y − 105.
void DisegnaFondazionePilastri(double xl1, double xr1, double y);

}  // namespace dunor
