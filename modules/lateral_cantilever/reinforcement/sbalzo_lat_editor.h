#pragma once
// The lateral cantilever's two bar editors are the shared mouse machine
// (common/bars/editor_mouse.h) over the window's tables: the joist picture (PicArm6) edits the
// counterweight joist's bars and its stirrup block, the cantilever picture (PicArm5) the strip's
// bars. No bar is dropped from a palette here.
#include <string_view>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/armature/popup_blocco_sbalzi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"

namespace dunor {

// One editor's record: where its pointer is kept and which picture it is.
struct EditorSbalzoLat {
    bool travetto = true;  // the joist picture; else the cantilever's
    double XCursore = 0, YCursore = 0;
    int Campata = 0;
    std::vector<double> XA, L;  // no stretches: the editor works on the whole picture
};

// The rows an editor picks: the joist's bars 1 … NS + NI and block 1 on the joist picture, the
// strip's bars NS + NI + 1 … NumFerri on the cantilever's (no block).
struct RigheEditorSbalzoLat {
    int primo = 1, ultimo = 0, ultimo_blocco = 0;
};
RigheEditorSbalzoLat RigheEditorSbalzoLatDa(const StatoArmature& a, const ConteggiFerriSbalzoLat& n, bool travetto);
// Whether the selection is one of that editor's rows (or nothing at all).
bool DiQuestoEditore(const StatoArmature& a, const ConteggiFerriSbalzoLat& n, bool travetto);

// An item of the main window's bar menu, as both cantilevers set it.
using VocePopupSbalzoLat = VocePopupSbalzi;
// Before: the alignment to the slope and the centring hidden; a "pie_inf" bar offers "Allinea a
// sinistra..." (the alignment to the free end), an "inf_sup" bar "Centra in asse..." (the
// centring on the edge beam), another kind keeps the alignment item as it is; the count and
// properties items and their separators hidden, the duplication shown. After: those shown again
// and the duplication hidden.
std::vector<VocePopupSbalzoLat> PopupFerroSbalzoLat(std::string_view tipo);
std::vector<VocePopupSbalzoLat> DopoPopupFerroSbalzoLat();
// The block menu of the joist picture is the cantilevers' own (PopupBloccoSbalzi and
// DopoPopupBloccoSbalzi).

// Where a double click at (x, y) leaves its filled squares (centres, drawing units): on every
// vertex within `toll` of it (in X and in Y) of the editor's bars, and on every block corner
// within it and on its twin (the corner's X with the Y of corner 3 for corners 1 and 2, else of
// corner 1). No outline goes with them.
struct SegnoVerticeSbalzoLat {
    double x = 0, y = 0;
};
std::vector<SegnoVerticeSbalzoLat> SegniDoppioClickSbalzoLat(const StatoArmature& a, const RigheEditorSbalzoLat& r,
                                                            double x, double y, double toll);

// The machine's side of the window: the pointer in e, the label values brought up to date
// (AggiornaValoriSbalzoLat), the deletion within the groups' limits with the counts n. The
// records must outlive the machine.
ContestoEditorMouse ContestoEditorSbalzoLat(StatoArmature& a, EditorSbalzoLat& e, ConteggiFerriSbalzoLat& n);

}  // namespace dunor
