#pragma once
// Zoom history, snap and mouse state of the program-wide state (the view window last fitted,
// ScalaX1 …, belongs to the drawing state of common/drawing/).
#include <array>
#include <string>

#include "common/stato.h"

namespace dunor {

struct StatoMouse {
    double XMouse1 = 0, YMouse1 = 0, XMouse2 = 0, YMouse2 = 0;  // corners of the last drag
    bool TrascinamentoAttivo = false;  // a drag is in progress
    bool ZoomFinestraAttivo = false;   // a zoom window is awaited
    bool PanAttivo = false;            // a pan is awaited
    // The modules' zoom history: index of the last entry and the four scale values saved before
    // each zoom ("Zoom Precedente" steps back).
    double LivelloZoom = 0;
    std::array<double, 101> ZoomStoria1{}, ZoomStoria2{}, ZoomStoria3{}, ZoomStoria4{};
    std::string StatoSnap;   // status panel 5: "SNAP ON" / "SNAP OFF"
    std::string StatoOrtho;  // status panel 6: "ORTHO ON" / "ORTHO OFF"
    bool SnapAttivo = false;
    double PassoSnap = 0;    // mouse positions are rounded to it
    double XCursore = 0, YCursore = 0;  // mouse position on the reinforcement view
    double TollSelezione = 0;           // pick tolerance around a bar or label
};

inline StatoMouse Mouse;
inline const bool registrato_Mouse = registra_azzeramento([] { Mouse = {}; });

}  // namespace dunor
