#pragma once
// The schematic of the beam and its loads that the main window's preview shows while the user
// types: drawn from the data alone on the picture it is given, nothing kept between calls.
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

struct ParametriAnteprima {
    double ScalaCarichiG = 0.1;   // drawing units per kg/m of the permanent loads
    double ScalaCarichiQ = 0.04;  // drawing units per kg/m of the distributed loads
};

// The element of the current cell to mark: the grid page (-1 none), its current column, the
// span index and load row of the current row.
struct SegnoAnteprima {
    int pagina = -1;
    int colonna = 0;
    int campata = 0;  // span index (page 0 and loads) or support number (page 1)
    int carico = 0;   // load row within the span (pages 3 to 5)
};

struct TotaliTrave {
    double LunghezzaTotale = 0;  // the spans between the end supports
    double LuceSbalzoSin = 0;
    double LuceSbalzoDes = 0;
};
TotaliTrave Totali(const DatiTrave& d);

// Clears the picture and draws the beam, its supports and its loads, then the mark.
void DisegnaAnteprima(platform::Surface& pic, const DatiTrave& d, const ParametriAnteprima& p,
                      const SegnoAnteprima& segno = {});

}  // namespace dunor
