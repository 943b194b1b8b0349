#pragma once
// The result views of an inverted-beam run: the two-by-two layout of Pic1 … Pic4 (moment,
// shear, soil pressure, settlement), each view drawn and saved as the report's bitmap, and the
// read-outs of the mouse over them. Each view is one call: its surface and the run in, the
// drawing out, the layout the read-outs need back. The four views differ only by a table.
//
// A picture's scale: 1 horizontal unit = 1 cm of beam, the same vertically, from its top left
// corner; s = drawing units per pixel. The curves are drawn with y upwards (shown at −y); the
// supports, texts, reference bar and header band in the picture's own coordinates.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/separatore.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// ---- layout (window pixels)
struct DisposizioneDiagrammiRov {
    std::array<RiquadroPx, 5> Pic;  // 1 … 4
    std::vector<SeparatorePx> Separatori;
};
// Four pictures of W/2 − 2 × H/2 − 2 with the three separators between them.
DisposizioneDiagrammiRov SettaggioVistaDiagrammiRov(double W, double H);

// ---- the four views
enum class DiagrammaRov { Momento = 1, Taglio = 2, Pressioni = 3, Cedimenti = 4 };

// What tells one view from another.
struct VoceDiagrammaRov {
    double margine_px;                        // m
    const char* titolo;                       // the bitmap's title
    std::initializer_list<double> candidati;  // the reference values, in order
    const char* unita;                        // technical unit
    const char* unita_si;                     // SI unit
    const char* suffisso;                     // the bitmap
    const char* intestazione;                 // the header's text before the unit
    const char* etichetta;                    // the read-out's label
};
const VoceDiagrammaRov& VoceDiagramma(DiagrammaRov v);
// The view's maximum: MomentoMaxDiagramma, |TaglioMaxDiagramma|, PressioneMax, 1000 × CedimentoMax.
double MassimoDiagramma(const RisultatiTraveRov& r, DiagrammaRov v);

struct ImpostazioneDiagrammaRov {
    double ScaleWidth = 0, ScaleHeight = 0, s = 1;
    double XOrigine = 0, YOrigine = 0, YAsse = 0;  // YAsse: the axis, drawing frame (negative)
    std::vector<double> XAppoggiVista;             // 0 the beam's left end, 1 … n + 1 the columns
    double Scala = 0;                              // quantity per drawing unit; 0 without a maximum
};
// The layout of a view on a picture of w × h pixels.
ImpostazioneDiagrammaRov ImpostaDiagrammaRov(const RisultatiTraveRov& r, DiagrammaRov v, double w, double h);

// The view's unit and header in the context's unit system.
std::string UnitaDiagramma(DiagrammaRov v, const ContestoViste& c);
std::string IntestazioneDiagramma(DiagrammaRov v, const ContestoViste& c);

struct EsitoVistaRov {
    ImpostazioneDiagrammaRov imp;
    double ValoreRiferimento = 0;  // the reference bar's value
    bool Salvata = true;           // false: the bitmap could not be written
    std::string File;              // the bitmap's path ("" without a folder)
};
// One view: axis, columns and their numbers (in black), the curve in colour 12, then for the
// bitmap only the title and the reference bar, the bitmap saved, and on screen only the header
// band.
EsitoVistaRov VistaDiagrammaRov(platform::Surface& P, const RisultatiTraveRov& r, DiagrammaRov v,
                                const ContestoViste& c);

// ---- read-outs
// The span under x: the last of 0 … n + 1 of positive length that holds it (on a column the one
// on its right); `prima` when none does.
int CampataSottoRov(const RisultatiTraveRov& r, const std::vector<double>& XAppoggiVista, double x, int prima);

struct LetturaDiagrammaRov {
    std::string BarraStato;   // panel 7: "x; y"
    int CampataCorrente = 0;
    bool SullaTrave = false;  // the pointer becomes a cross-hair
    double Distanza = 0;      // along the span from its left column (the left cantilever from column 1)
    double Valore = 0;        // the pointer's height read on the view's scale
    std::string ToolTip;      // "X=250 [cm]  M=98,5 [kg·m]", "" off the beam
};
// The read-out at (x, y) (picture coordinates) over view v drawn on a w × h picture.
LetturaDiagrammaRov LeggiDiagrammaRov(const RisultatiTraveRov& r, DiagrammaRov v, double w, double h, double x,
                                      double y, int CampataCorrente, const ContestoViste& c);

// Mouse move over view v: the dotted cross-hair on P and a dotted vertical at x on each of the
// other pictures, all on the screen only, and the read-out.
LetturaDiagrammaRov MouseMoveDiagrammaRov(platform::Surface& P, const std::vector<platform::Surface*>& altre,
                                          const RisultatiTraveRov& r, DiagrammaRov v, double x, double y,
                                          int CampataCorrente, const ContestoViste& c);

}  // namespace dunor
