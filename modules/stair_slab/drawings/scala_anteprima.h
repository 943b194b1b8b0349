#pragma once
// The side view of the stair on the main window's preview while the user types: the two support
// beams, the landings, the flight with its steps, the cantilevers, the loads stacked above it,
// the concentrated forces and couples, and below a cross-section of the slab; the quantity of
// the box being edited is drawn again in light red. Drawn from the record alone on the surface
// it is given: the geometry it needs comes from GeometriaScala and is not left anywhere.
#include <string>
#include <vector>

#include "modules/stair_slab/analysis/scala_dati.h"
#include "modules/stair_slab/analysis/scala_geometria.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaScalaNessuna = -1;

// A segment of the sketch in drawing units (cm of the stair, y upward) and its palette colour.
struct SegmentoScala {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colore = 0;
    bool operator==(const SegmentoScala&) const = default;
};

struct MisureAnteprimaScala {
    double W = 0, k = 0;                   // drawing width (height 0.75 W) and the offsets' factor
    double XOrigine = 0, YOrigine = 0;     // centre of the picture
    double xA = 0, xB = 0;                 // left and right support axes
    double yB = 0, yT1 = 0, yT2 = 0;       // left beam underside, tops of the landings
    double yU1 = 0, yU2 = 0;               // undersides of the landings
    double xK1 = 0, xK2 = 0;               // knees of the upper surface
    double t = 0;                          // offset of the underside's knees
    double Yq = 0;                         // base line of the loads
    double YRifArm = 0;                    // bottom of the cross-section
    GeometriaDellaScala geometria;
    std::vector<SegmentoScala> linee;       // every segment drawn, in order (the highlight too)
    std::vector<SegmentoScala> evidenziati; // what the edited box marks (colour 12)
    // The load block or symbol the box marks: "Q", "G1Ramp", "G1Pian", "G2Ramp", "G2Pian",
    // "F1", "F2", "M1", "M2", or empty.
    std::string carico_evidenziato;
};

// Clears the surface, sets its scale (0, 0, W, 0.75 W) and draws the sketch for the record,
// marking the box `casella` (none: kAnteprimaScalaNessuna); gives its measures.
MisureAnteprimaScala DisegnaAnteprimaScala(platform::Surface& pic, const DatiScala& d,
                                           int casella = kAnteprimaScalaNessuna);

}  // namespace dunor
