#pragma once
// The construction drawing of the column stack, through the drawing primitives alone, so that
// one routine draws the view, records the display list, prints and writes the DXF: the
// elevation with its floors, level markers and footing (pilastri_prospetto), every bar record
// along its polyline, and every stirrup of every block at its place, the count of each block by
// the rule of its label. Drawing units are cm of the structure in the frame of pilastri_telaio,
// so the drawing of one state is the same whatever the size of the window it is drawn in.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_prospetto.h"
#include "modules/columns/drawings/pilastri_telaio.h"

namespace dunor {

// The palette colours of the sheet: the concrete's lines, the bars, the stirrups.
inline constexpr int kColoreCalcestruzzoTavolaPilastri = 8;
inline constexpr int kColoreFerriTavolaPilastri = 4;
inline constexpr int kColoreStaffeTavolaPilastri = 1;

struct OpzioniTavolaPilastri {
    double AltezzaTesto = 10;  // the markers' text height [cm of the sheet]
};

// What the drawing drew, for its callers and the tests.
struct TavolaPilastri {
    std::vector<QuotaLivelloPilastri> Quote;  // the floors' from storey 1 up, then the foot's
    std::vector<int> StaffeBlocco;            // per block 1 … NumStaffe (index 0 unused): stirrups drawn
    int SegmentiFerri = 0;                    // the bars' segments drawn
};

// The y of the stirrups of block j: from its first corner plus DistPrimaStaffa, one every
// PasBloc, as many as StaffeBloccoPilastri counts (a spacing not above 0 gives one stirrup).
std::vector<double> QuoteStaffeBloccoPilastri(const StaffeTab& st, int j);

// Draws the sheet in the drawing state's target and recording as the caller set them (the pass
// of display_list.h, the DXF export, the printer). The flags are left as they were.
TavolaPilastri DisegnaTavolaPilastri(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
                                     const OpzioniTavolaPilastri& o);

}  // namespace dunor
