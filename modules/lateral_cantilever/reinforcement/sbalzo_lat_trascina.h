#pragma once
// One mouse move over a bar picture of the lateral cantilever's page, without the window: the
// pointer (snapped when asked), the counterweight joist's section at the pointer on the joist
// picture, and the drag of the selection by the shared mouse machine (common/bars/editor_mouse.h).
// The two pictures differ only in what VistaTrascinaSbalzoLat says.
#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_editor.h"

namespace dunor {

struct VistaTrascinaSbalzoLat {
    bool travetto = true;  // the joist picture (PicArm6); else the cantilever's (PicArm5)
    // The joist's rows and section: the top and bottom bars' counts (rows 1 … n_sup + n_inf),
    // the bar radius, the joist's width and the distance of its two layers.
    int n_sup = 0, n_inf = 0;
    double r = 1, B = 0, dk = 0;
};

// What the move did: whether the selection was dragged (the window then draws it over the
// persistent picture) and whether the joist's section came out other than it was (the window
// then draws the section view again; a move along the same bars leaves it as it stands).
struct EsitoMossaSbalzoLat {
    bool trascinato = false;
    bool sezione = false;
};

// The move at (x, y) in the picture's ordinates (−Y), `sinistro` the left button down; e is the
// editor record the machine keeps its pointer in. The section is worked out on the bars as they
// stood before this move's drag. A block stretched from a fixed corner moves its other end by dx
// whatever ORTHO says; a drag of a row that is no longer in use (after a deletion) moves nothing.
EsitoMossaSbalzoLat MuoviSbalzoLat(EditorMouse& m, StatoArmature& a, const EditorSbalzoLat& e,
                                   const VistaTrascinaSbalzoLat& v, double x, double y, bool sinistro);

}  // namespace dunor
