#pragma once
// The stair's preview on the main window's picture: cleared, its square user space fitted to the
// stair (the larger of its length and its drawn height, plus a border), then the elevation of
// the knee beam with its support stubs, cantilevers, landings, flight, steps and head beams. The
// frame's measures come from the geometry (scalag_geometria.h), which the window keeps whether
// or not the preview is shown. Above the elevation the loads, below it the landing section and
// the plan; last, in light red, the element of the box being edited.
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaScalaGNessuna = -1;

// A segment of the preview in the drawing plane (cm of the stair, y upward) with its colour of
// the 16-colour palette.
struct SegmentoScalaG {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colore = 0;
    int spessore = 1;  // line width
    bool operator==(const SegmentoScalaG&) const = default;
};

// An arc about (x, y) in the drawing plane, anticlockwise from `inizio` to `fine` [rad].
struct ArcoScalaG {
    double x = 0, y = 0, raggio = 0, inizio = 0, fine = 0;
    int colore = 0;
    bool operator==(const ArcoScalaG&) const = default;
};

struct MisureAnteprimaScalaG {
    GeometriaScalaG geometria;
    std::vector<SegmentoScalaG> segmenti;  // in the order drawn
    std::vector<ArcoScalaG> archi;
};

// The loads above the elevation: the stacked blocks of the distributed loads with their hatch,
// the point forces as arrows and the point moments as arcs.
MisureAnteprimaScalaG CarichiAnteprimaScalaG(const DatiScalaG& d, const GeometriaScalaG& g);

// Below the elevation: the landing's cross-section three times its size, two joist spacings
// wide (joists, blocks and top slab of a lightened landing), and the plan (knee beams, flights,
// stair well, head beams, columns, bends, risers, and the joists' direction of a lightened
// landing).
std::vector<SegmentoScalaG> SezionePiantaScalaG(const DatiScalaG& d, const GeometriaScalaG& g);

// Over the finished preview, in light red: the element or distance that box `casella` measures
// (a span along it, a width or depth across it at width 2; a load as its block, a force or moment
// as its symbol at width 1, an abscissa from the left support axis). Nothing for the boxes
// without an element, nor for a force or moment of 0 and its abscissa.
MisureAnteprimaScalaG EvidenziaScalaG(const DatiScalaG& d, const GeometriaScalaG& g, int casella);

// The most steps the elevation draws: a count typed by mistake cannot keep the preview busy.
inline constexpr int kGradiniMaxAnteprimaScalaG = 1000;

// The segments of the elevation, in the drawing plane.
std::vector<SegmentoScalaG> ElevazioneScalaG(const DatiScalaG& d, const GeometriaScalaG& g);

// Clears `pic`, sets its scale (0, 0) − (LatoVista, LatoVista) and line width 1, draws the
// elevation (a point (x, y) at picture coordinates (x, −y)); gives what it drew. A stair with no
// extent leaves the picture cleared only.
MisureAnteprimaScalaG DisegnaAnteprimaScalaG(platform::Surface& pic, const DatiScalaG& d,
                                             int casella = kAnteprimaScalaGNessuna);

}  // namespace dunor
