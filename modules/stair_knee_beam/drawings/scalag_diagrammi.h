#pragma once
// The knee beam's result diagrams: the moment and shear envelopes as segments and through Linea
// (the left cantilever, the span, the right cantilever, the jumps at the supports and at the
// point actions, and with the strip option the beam fixed at the inner faces); the three panels
// of the diagram face (the load schemes in Pic1, the moment in Pic2, the shear in Pic3) with the
// report's bitmaps "_CdC.bmp", "_Mom.bmp", "_Tag.bmp"; and the read-outs under the mouse.
//
// Drawing units: 1 horizontal unit = 1 cm of the beam, the same vertically; the panels span the
// beam + 150 units. Diagrams are drawn with y upwards (plotted at −y); texts, bands and the
// reference bar in the panel's own downward coordinates. Values are the run's design values.
#include <array>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/segmenti_diagramma.h"
#include "common/stairs/diagrammi_scala.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The envelopes with the left support axis at (x0, y0): a moment M at y0 − M/scala (sagging
// below), a shear V at y0 + V/scala. A scale not above 0 or a failed run gives no segment.
std::vector<SegmentoDiagramma> SegmentiMomentoScalaG(const RisultatiScalaG& r, double x0, double y0, double scala);
std::vector<SegmentoDiagramma> SegmentiTaglioScalaG(const RisultatiScalaG& r, double x0, double y0, double scala);
// The same through Linea on Disegno.PicDisegno in ColoreDis (or into the drawing pass' target).
void Diagramma_MomentoScalaG(const RisultatiScalaG& r, double x0, double y0, double scala);
void Diagramma_TaglioScalaG(const RisultatiScalaG& r, double x0, double y0, double scala);

// A moment or shear panel's layout on w × h pixels (the shared layout of common/stairs/).
using ImpostazioneDiagrammaScalaG = ImpostazionePannelloScala;
ImpostazioneDiagrammaScalaG ImpostaDiagrammaScalaG(const RisultatiScalaG& r, bool momento, double w, double h);
// The reference bar: 2000, else 1000, 500, 200, 100, 50 while the bar is longer than half the
// depth of the axis below the top.
int ValoreBarraScalaG(double scala, double YAsse);

// What a panel's drawing leaves: its layout and the bitmap that could not be written, if any.
using EsitoDiagrammaScalaG = EsitoPannelloScala;
EsitoDiagrammaScalaG DisegnaDiagrammaMomento(platform::Surface& Pic2, const RisultatiScalaG& r, const ContestoViste& c);
EsitoDiagrammaScalaG DisegnaDiagrammaTaglio(platform::Surface& Pic3, const RisultatiScalaG& r, const ContestoViste& c);

// A load block of the schemes, in y-up units: a stretch's permanent load or the variable load.
using BloccoCaricoScalaG = BloccoCaricoScala;
struct SchemiCaricoScalaG {
    std::string BarraStato;                   // panel 7: OrigineVista(1) as "0.0"
    std::array<double, 3> OrigineVista{};
    std::vector<BloccoCaricoScalaG> Blocchi;  // of the screen pass, both schemes
    double AltezzaBitmap = 0;                 // pixels of the report's picture: 160, or 300 with the fixed-end scheme
    std::string ImmagineNonSalvata;
};
// Pic1 (300 pixels wide) in two passes: the report's picture titled "Schema condizioni di
// carico" and saved as "_CdC.bmp", then 603 pixels high on screen with its band "Schemi di
// carico". The fixed-end scheme below the hinged one with the strip option.
SchemiCaricoScalaG DisegnaSchemiCarico(platform::Surface& Pic1, const RisultatiScalaG& r, const ContestoViste& c);

struct LetturaDiagrammaScalaG {
    std::string BarraStato;    // "x; y"
    int TrattoCorrente = -1;   // 0 left cantilever, 1 span, 2 right cantilever
    bool SullaTrave = false;   // within the beam: the cross-hair pointer
    double Valore = 0;
    std::string ToolTip;       // "X=125 [cm]  M=34.5 [kg·m]"; "" off the beam
};
// The mouse over Pic2 (momento) or Pic3: the dotted cross-hair, the vertical on the other panel,
// the value at the pointer's height and the distance from the stretch's support.
LetturaDiagrammaScalaG MouseMoveDiagrammaScalaG(platform::Surface& s, platform::Surface* altra,
                                                const RisultatiScalaG& r, bool momento, double x, double y,
                                                const ContestoViste& c);
// The mouse over Pic1: the block under the pointer filled in light red, its load in the tool tip
// ("Qperm = 600 [kg/m²]", "Qk_scala = 400 [kg/m²]"); "" over none.
LetturaDiagrammaScalaG MouseMoveSchemiScalaG(platform::Surface& Pic1, const SchemiCaricoScalaG& st,
                                             const RisultatiScalaG& r, double x, double y, const ContestoViste& c);

}  // namespace dunor
