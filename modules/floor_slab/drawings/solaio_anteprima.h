#pragma once
// The sketch of the slab that the main window's preview shows while the user types: the
// elevation of the supporting beams, the slab and its cantilevers with the support names, the
// load of each part as a hatched band, and an enlarged cross-section of two joists; the quantity
// being edited is drawn over it in light red. Drawn straight on the picture it is given from the
// data alone: nothing is recorded in the display list, nothing is kept between calls.
#include "modules/floor_slab/analysis/solaio_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

// Highlight codes beyond the box indices of TXT_Dati.
inline constexpr int kEvidenzaNessuna = -1;
inline constexpr int kEvidenzaGrigliaAppoggi = 88;  // current cell of the supports grid
inline constexpr int kEvidenzaGrigliaCampate = 99;  // current cell of the spans grid

// What to draw in light red: a box index (the box that has the focus), or one of the two grids
// with its current row (row k is span k, or support k) and column.
struct EvidenzaSolaio {
    int codice = kEvidenzaNessuna;
    int riga = 0;
    int colonna = 0;
};

// What the preview leaves besides the picture.
struct EsitoAnteprimaSolaio {
    bool disegnata = false;      // false: the switch is off, or the lengths give no picture
    double LunghezzaTotale = 0;  // sum of the span lengths [cm]
    double LuceSbalzoSin = 0;    // the cantilever lengths drawn (a missing or negative one is 0)
    double LuceSbalzoDes = 0;
    // The picture's centre and the unit of the fixed sizes (one pixel of an 800-pixel picture).
    double XOrigine = 0, YOrigine = 0, Pixel = 0;
};

// The lengths alone, as the preview takes them (also with the switch off).
EsitoAnteprimaSolaio TotaliAnteprima(const DatiSolaio& d);

// Clears the picture; when `attiva` (the main window's preview switch) is on, sets the picture's
// scale (one unit a centimetre of elevation, width the whole length plus 60, height three
// quarters of it) and draws the sketch, then the highlight. `tipo_carico_finiture` is the kind of
// finishes (1 structural: the cantilever G1 highlight includes G2). A part that cannot be drawn
// (an array too short for NumCampate, a value the picture refuses) is left out and logged.
EsitoAnteprimaSolaio DisegnaAnteprimaSolaio(platform::Surface& pic, const DatiSolaio& d, int tipo_carico_finiture,
                                            bool attiva, const EvidenzaSolaio& evidenza = {});

}  // namespace dunor
