#pragma once
// The stair's diagram face: the two load schemes (Pic1: the stair on its two beams, the span
// fixed at the beam faces), the design moment (Pic2) and shear (Pic3) with the fixed-end curves
// under the strip criterion, the report's bitmaps "_CdC.bmp", "_Mom.bmp", "_Tag.bmp", and the
// read-outs of the mouse over them.
//
// A panel's scale: 1 horizontal unit = 1 cm of the horizontal projection, the same vertically,
// over the stair's length + 150; k = units per pixel. Diagrams are drawn with y upwards (shown at
// −y); texts, bands and the scale bar in the panel's own coordinates (top down).
#include <array>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/stairs/diagrammi_scala.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "platform/draw/surface.h"

namespace dunor {

// A moment or shear panel's layout (the shared layout of common/stairs/).
using ImpostazioneDiagrammaScala = ImpostazionePannelloScala;

// The layout of the moment (momento) or shear panel on w × h pixels.
ImpostazioneDiagrammaScala ImpostaDiagrammaScala(const RisultatiScala& r, bool momento, double w, double h);

// The scale bar's value: 2000, or the first of 1000, 500, 200, 100, 50 after each longer than half
// the axis' depth below the top edge.
int ValoreBarraScalaScala(double scala, double YAsse);

// The moment and shear panels: frame, curve in light red, the title and the scale bar for the
// bitmap (saved, then wiped off for the screen), the header band. A failed run draws the header
// alone; a largest value of 0 the axis and no curve. A bitmap that could not be written puts its
// path in `non_salvata`, when given.
ImpostazioneDiagrammaScala DiagrammaInviluppoMomenti(platform::Surface& Pic2, const RisultatiScala& r,
                                                     const ContestoViste& c, std::string* non_salvata = nullptr);
ImpostazioneDiagrammaScala DiagrammaInviluppoTagli(platform::Surface& Pic3, const RisultatiScala& r,
                                                   const ContestoViste& c, std::string* non_salvata = nullptr);

// A load box of the scheme panel, in the panel's y-up units: the permanent load of a stretch or
// the variable load.
using BoxCaricoScala = BloccoCaricoScala;

struct SchemaCarichiScala {
    std::string BarraStato;              // panel 7: OrigineVista(1) as "0.0"
    std::array<double, 3> OrigineVista{};
    std::vector<BoxCaricoScala> Box;     // of the screen pass, both schemes
    std::string ImmagineNonSalvata;      // the bitmap's path when it could not be written, else ""
};

// Pic1 in two passes: kAltezzaCdC pixels high, both schemes as on screen with the title "Schema
// condizioni di carico" under them, saved as "_CdC.bmp"; then 603 high on screen with its header
// "Schemi di carico". Pic1 is 300 wide.
inline constexpr int kAltezzaCdC = 400;
SchemaCarichiScala DiagrammaCarichi(platform::Surface& Pic1, const RisultatiScala& r, const ContestoViste& c);

// What the mouse reads (the shared read-out of common/stairs/).
using LetturaDiagrammaScala = LetturaPannelloScala;

// The mouse over Pic2 (momento) or Pic3: the dotted cross-hair, the vertical on the other panel,
// the value at the pointer's height and its distance from the stretch's support.
LetturaDiagrammaScala MouseMoveDiagrammaScala(platform::Surface& s, platform::Surface* altra, const RisultatiScala& r,
                                              bool momento, double x, double y, const ContestoViste& c);

// The mouse over Pic1: the load box under the pointer filled in light red, its load in the tool
// tip ("Qperm = 600 [kg/m²]", "Qvar = 400 [kg/m²]"), "" when none.
LetturaDiagrammaScala MouseMoveCarichiScala(platform::Surface& Pic1, const SchemaCarichiScala& st, const RisultatiScala& r,
                                            double x, double y, const ContestoViste& c);

}  // namespace dunor
