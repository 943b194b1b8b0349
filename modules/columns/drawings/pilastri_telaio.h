#pragma once
// The frame of the columns' elevation, in drawing units (cm of the structure, y upwards), that
// the bar layout, the elevation, the sections, the editor and the drawings all read: the right
// face of the storey-1 column, the foot of the stack, each storey's foot and faces by the fixed
// line. It does not depend on the picture's size in pixels, so bars laid out once stay on their
// storeys however wide the picture they are drawn on.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/analysis/pilastri_dati.h"

namespace dunor {

// The margin under the title band that the foot of the stack keeps: 18 pixels of the
// 584-pixel picture the bars are laid out for, in drawing units (1000 / 584 a pixel).
inline constexpr double kMargineTelaioPilastri = 18.0 * 1000.0 / 584.0;
// The empty room below the foot for the footing sketch.
inline constexpr double kFondazioneTelaioPilastri = 25;
// x of the storey-1 column's left face (its right face is that plus its base).
inline constexpr double kXSinistraTelaioPilastri = 200;

struct TelaioPilastri {
    int NumPiani = 0;
    double AltezzaTotale = 0;
    double XFacciaDestra = 0;  // right face of the storey-1 column: BaseSez(1) + 200
    double YBasePilastro = 0;  // foot of the stack: −margin − AltezzaTotale − 25
    // Index = storey 1 … t; Piede has t + 1 too, the top of the stack.
    std::vector<double> Piede;     // y of the storey's foot
    std::vector<double> Sinistra;  // x of the storey's left face
    std::vector<double> Destra;    // x of the storey's right face

    double Altezza(int i) const { return Piede[static_cast<std::size_t>(i + 1)] - Piede[static_cast<std::size_t>(i)]; }
};

// The frame of a run's stack: the storeys' feet from QuotaPiano (the top of the stack at
// QuotaPiano(t + 1)), their faces by the fixed line `filo` (0 left faces aligned, 1 axes, 2
// right faces). An empty frame for a stack without storeys.
TelaioPilastri TelaioPilastrata(const StatoPilastrata& s, int filo);

// The storey 1 … t whose foot lies at or below y and the next foot above it; 0 outside the stack.
int PianoDiQuota(const TelaioPilastri& t, double y);
// The storey of bar record j: the one that holds the mean height of its vertices 1 and 2, so a
// group laid out from its storey's foot and lapping into the next one, or moved a little, stays
// with its storey. 0 when that height lies outside the stack.
int PianoFerro(const TelaioPilastri& t, const FerriLongTab& f, int j);
// The storey of stirrup block j by its first vertex (a block starting at a storey's top
// belongs to the storey above); 0 outside the stack.
int PianoBlocco(const TelaioPilastri& t, const StaffeTab& s, int j);

// How far above the top of storey i (1 … t) its bars end: the top storey's a cover under the
// roof (−copriferro); the others' lapped `ancoraggio` into the storey above, but where the lap
// reaches the top storey no higher than the top storey's own bars, a cover under the roof.
double RisalitaFerriPianoPilastri(const TelaioPilastri& t, int i, double ancoraggio, double copriferro);

// The stirrups a block of `lunghezza` at spacing `passo` holds: 1 + ⌊lunghezza / passo⌋, at
// least 1 (1 for a spacing of 0 or less, so nothing loops on it); the length taken to a
// millionth of a centimetre. The block's label, the report and the drawing all count by it.
int StaffeBloccoPilastri(double lunghezza, double passo);
}  // namespace dunor
