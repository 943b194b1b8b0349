#pragma once
// The joint's construction drawing, the front elevation "NODO ACCIAIO  Scala 1:10": the column
// (flange faces seen edgewise for "H", the outline for "I"), the longitudinal beam's extensions
// in side view, and the cross-sections of the orthogonal beam's extensions with their four root
// arcs; the title above all of it. Drawn in
// one pass through the shared primitives, so the screen with its display list, the printer and
// the DXF file get the same strokes. Members are drawn straight: no inclination, plate, weld or
// bolt. Drawing units: cm, X to the right, Y upwards.
#include <array>
#include <string>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/nodo_profili.h"
#include "platform/draw/surface.h"

namespace dunor {

// What the drawing is made of: the joint's record and profiles of the last good run, and which
// distance boxes were enabled (only those set the height H).
struct DatiDisegnoNodo {
    DatiElemAcc Dati;
    ProfiliNodo Profili;
    std::array<bool, 4> DistanzaAbilitata{};  // left, right, front, rear
};

// The drawing's values, for the tests: H, W, L, the reference point after the column, the
// section's corner (XBaseDisegno, YBaseDisegno) and whether it was drawn, and the extents
// (smallest and largest X and Y, Y upwards) of what the lines and texts reached.
struct MisureDisegnoNodo {
    double H = 0, W = 0, L = 0;
    double XR = 0, YR = 0;
    bool Sezione = false;
    double XSezione = 0, YSezione = 0;
    // The rear extension's section, drawn where the front one does not cover it.
    bool SezionePost = false;
    double XSezionePost = 0, YSezionePost = 0;
    double YTitolo = 0;  // the title's baseline
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

inline constexpr const char* kTitoloNodo = "NODO ACCIAIO  Scala 1:10";
inline constexpr double kEstensioneNodo = 40;  // E: a column extension, a beam beyond the column
// The least gap between the drawing's top and the title's baseline [cm].
inline constexpr double kDistanzaTitoloNodo = 5;

// Esegui_Dis_e_Dxf: the whole joint on `pic` (cleared, scale (−79.3, −69.5)-(113.2, 43.1)) with
// the shared drawing state in force (recording, printing, exporting).
MisureDisegnoNodo DisegnaNodo(const DatiDisegnoNodo& n, platform::Surface& pic);

// DisegnaProfilo: the section of profile k with its bounding box's lower left corner at (x0, y0):
// the outline of an I section for a name beginning "H", "I" or "U", nothing for any other.
// True when drawn.
bool DisegnaProfilo(const ProfiliNodo& p, int k, double x0, double y0);

// SimboloInterruzione: the break line across a member end at (x, y): "ORIZ" across a vertical
// member of width `larghezza`, "VERT" across a horizontal member of height `larghezza`; any other
// kind draws nothing.
void SimboloInterruzione(double x, double y, double larghezza, const std::string& tipo);

}  // namespace dunor
