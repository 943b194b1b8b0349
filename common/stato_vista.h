#pragma once
// The modules' drawing state that is not the primitives' own (those live in common/drawing/):
// origins, reference ordinates and switches of the views and of the construction drawing.
#include "common/stato.h"

namespace platform {
class Control;
}

namespace dunor {

struct StatoVista {
    platform::Control* PicArmatura = nullptr;  // the open module's reinforcement view
    double DXTesto = 0, DYTesto = 0;           // offsets of a label from its reference point
    double XOrigine = 0, YOrigine = 0;         // origin of the drawing on the picture
    double XOrigineSalv = 0, YOrigineSalv = 0; // its copy, restored after a detail view
    bool DisegnoEsecutivo = false;   // a view is being drawn into the construction-drawing sheet
    bool NascondiTestiFerri = false; // bar texts stay off the construction-drawing sheet
    double DislivelloScala = 0;      // [cm] signed level difference of the inclined-slab stair
    double YRifDis = 0;              // reference ordinate of the current view part
    double MargineDis = 0;           // fixed distance when placing views and dimensions
    double XInizioDis = 0, YInizioDis = 0;  // first point of the outline being drawn
    double CoordMaxFerri = 0, CoordMinFerri = 0;  // extremes reached by the bars drawn
};

inline StatoVista Vista;
inline const bool registrato_Vista = registra_azzeramento([] { Vista = {}; });

}  // namespace dunor
