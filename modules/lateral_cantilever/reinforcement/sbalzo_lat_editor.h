#pragma once
// The lateral cantilever's two bar editors are the shared mouse machine
// (common/bars/editor_mouse.h) over the window's tables: the joist picture (PicArm6) edits the
// counterweight joist's bars and its stirrup block, the cantilever picture (PicArm5) the strip's
// bars. No bar is dropped from a palette here.
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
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

// The machine's side of the window: the pointer in e, the label values brought up to date
// (AggiornaValoriSbalzoLat), the deletion within the groups' limits with the counts n. The
// records must outlive the machine.
ContestoEditorMouse ContestoEditorSbalzoLat(StatoArmature& a, EditorSbalzoLat& e, ConteggiFerriSbalzoLat& n);

}  // namespace dunor
