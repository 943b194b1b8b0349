#pragma once
// The sketch of the plane frame on the main window's preview while the user types: the column
// lines and their feet, the beams and columns (thick where their section is given), the vertical
// beam loads as hatched bands, the storey forces as arrows and the node moments as arcs, each
// kind while its switch is on; loads show where and which way they act, never their size. The
// current item of the grids is drawn again in light red. Drawn from the record alone on the
// surface it is given, in centimetres of the frame with y downward.
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The item of the grids the sketch marks: page 0 … 5 (-1 none), the current column, the storey
// and the bay or column line of the current row.
struct SegnoAnteprimaTelaio {
    int pagina = -1;
    int colonna = 1;
    int piano = 0;
    int elemento = 0;
};

struct TrattoAnteprimaTelaio {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colore = 0;    // index of the 16-colour palette
    int spessore = 1;  // line width
    bool operator==(const TrattoAnteprimaTelaio&) const = default;
};
struct ArcoAnteprimaTelaio {
    double x = 0, y = 0, raggio = 0, inizio = 0, fine = 0;
    int colore = 0;
};

// What the sketch was built on and what it drew, in the picture's units.
struct MisureAnteprimaTelaio {
    double S = 0;  // side of the square scale
    double XOrigine = 0, YOrigine = 0;  // column line 1, ground line
    double LunghezzaTotale = 0, AltezzaTotale = 0;
    std::vector<double> XLinee;  // x of column lines 1 … NumPilastri ([0] unused)
    std::vector<TrattoAnteprimaTelaio> tratti;
    std::vector<ArcoAnteprimaTelaio> archi;
    std::vector<std::string> testi;
    bool disegnata = false;  // false for a frame that cannot be sketched (counts, sizes)
};

// Clears the surface, sets its scale (0, 0)–(S, S) and draws the sketch and the mark.
MisureAnteprimaTelaio DisegnaAnteprimaTelaio(platform::Surface& pic, const DatiTelaio& d,
                                             const SegnoAnteprimaTelaio& segno = {});

}  // namespace dunor
