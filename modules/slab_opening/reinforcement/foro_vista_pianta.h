#pragma once
// The reinforcement editor's plan picture (PicArm1): the slab with its opening and the four rim
// beams seen from above, the bars and stirrups of concrete rim beams (the selected bar and block
// thicker) or the flanges of the steel profiles, over the formwork plan. Drawn twice: first with
// the caption "Pianta solaio con foro" and saved as the project's "_Pianta.bmp" for the reports,
// then for the screen, under the title band "Pianta Foro". And the pointer over the picture: its
// position for the status bar and snapped to the step of the snap box.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/drawings/foro_piante.h"
#include "platform/draw/surface.h"

namespace dunor {

// The scale of the plan picture: the slab with its edge beams and 30 units across the width, or,
// when the slab is taller than wide, its height with 70 units and a text line; square units,
// the top at the picture's own top position `alto` (a pixel value, as the picture sits under the
// toolbar's strip).
struct ScalaPianta {
    double Larghezza = 0, Altezza = 0, Alto = 0;
    double ScalaPianta = 0;  // drawing units per pixel
};
ScalaPianta ScalaPiantaForo(const DatiForo& d, int larghezza_px, int altezza_px, double alto, double altezza_testo);

// The plan's data from the data, a run and the bar tables (blocks 1 … 4 of Staffe, the
// selection).
DatiPiantaForo DatiPiantaForoEditor(const DatiForo& d, const RisultatiForo& r, const StatoArmature& a, double lateriz);

// Draws the picture as said above (the target and flags of the primitives come back as they
// were; nothing is recorded in the display list). Without a run, or with neither material, the
// picture holds only its caption (bitmap) and band. A bitmap that cannot be saved is logged and
// the screen is drawn all the same. Returns the scale.
ScalaPianta Vista_PiantaForo(platform::Surface& pic, double alto, const DatiForo& d, const RisultatiForo* r,
                             const StatoArmature& a, double lateriz, const ContestoViste& c);

// The snap step of the plan picture from the snap box's text: 1 when the box is not ticked; the
// box's number when it is (a text of no number, or 0 or less, turns the box to "0" and the step
// to 1); a step below 0.01 is taken as 0.01 and the box shows it ("0,01" with the comma).
double PassoSnapPianta(std::string& testo, bool spuntato, char separatore);

// A pointer move over the plan: the status-bar text of the previous position, then the new
// position (Y negated) on the step when the snap is ticked, else as it came.
struct MossaPianta {
    std::string Pannello7;
    double XCursore = 0, YCursore = 0;
    double PassoSnap = 1;
};
MossaPianta MuoviSuPianta(double x_prec, double y_prec, double x, double y, std::string& testo_snap, bool spuntato,
                          char separatore);

}  // namespace dunor
