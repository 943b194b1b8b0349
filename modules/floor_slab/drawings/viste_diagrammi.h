#pragma once
// The diagram face of a slab run: the load scheme (Pic1), the moment envelope (Pic2) and the
// shear diagrams (Pic3), the report's bitmaps of the three (the moment and shear ones drawn on
// hidden pictures of 670 × 250 pixels), and the read-outs of the mouse over them.
//
// A picture's scale: 1 horizontal unit = 1 cm of slab, the same vertically; k = drawing units per
// pixel. Diagrams are drawn with y upwards (shown at −y); texts, bands and scale bars in the
// picture's own coordinates (top down). Support 1 lies at 70 (140 on the report pictures) plus
// the left cantilever, brought up to a multiple of 10: the editor's rule differs (75, down).
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

enum class VistaDiagrammaSolaio { Momento, PicMomento, Taglio, PicTaglio };

struct ImpostazioneDiagrammaSolaio {
    double ScaleWidth = 0, ScaleHeight = 0, k = 1;
    double XOrigine = 0, YOrigine = 0, YAsse = 0;
    std::vector<double> XAppoggiVista;  // 0 … n + 1
    double Scala = 0;                   // value per drawing unit; 0 when the maximum is 0
};

// The layout of a view on a picture of w × h pixels (the fixed 670 × 250 for the report ones).
ImpostazioneDiagrammaSolaio ImpostaDiagrammaSolaio(const RisultatiSolaio& r, VistaDiagrammaSolaio v, double w, double h);

// The scale bar's value: 1000, or the first of 500, 200, 100, 50 after each longer than half the
// axis' distance from the top edge.
int ValoreBarraScalaSolaio(double scala, double YAsse);

// The four envelope views: frame (axis, supports, names), the diagram in light red, the header
// (face) or the title, the scale bar and the bitmap "_DiagMom.bmp" / "_DiagTag.bmp" (report).
// A failed run or a zero maximum draws the frame alone.
ImpostazioneDiagrammaSolaio Vista_Momento(platform::Surface& Pic2, const RisultatiSolaio& r, const ContestoViste& c);
ImpostazioneDiagrammaSolaio Vista_PicMomento(platform::Surface& picMom, const RisultatiSolaio& r, const ContestoViste& c);
ImpostazioneDiagrammaSolaio Vista_Taglio(platform::Surface& Pic3, const RisultatiSolaio& r, const ContestoViste& c);
ImpostazioneDiagrammaSolaio Vista_PicTaglio(platform::Surface& picTag, const RisultatiSolaio& r, const ContestoViste& c);

// What the load scheme keeps while the window lives: the block scales (0.15 until a slab of more
// than three spans sets both to 0.1 for good) and the base ordinates of the face's rows.
struct StatoSchemaCarichiSolaio {
    double ScalaCarichiPerm = 0.15, ScalaCarichiVar = 0.15;
    std::vector<std::vector<double>> YBaseCarichi;  // [condition][row 0 permanent, 1 variable]
};

struct EsitoSchemaCarichi {
    std::string BarraStato;  // panel 7: X1 as "0.0"
    int AltezzaReportPx = 0; // the height the report pass gave Pic1
};

// The load scheme on Pic1 (300 pixels wide): the report pass, titled and saved as "_CdC.bmp",
// then the face pass (603 pixels high) with its header "Condizioni di Carico". One condition
// only when analisi_tutte_cdc is false.
EsitoSchemaCarichi Vista_CondizioniCarico(platform::Surface& Pic1, const RisultatiSolaio& r, bool analisi_tutte_cdc,
                                          StatoSchemaCarichiSolaio& st, const ContestoViste& c);

// The abscissae of the load scheme: support 1 at 125 units plus the left cantilever.
std::vector<double> AscisseSchemaCarichi(const RisultatiSolaio& r);

struct LetturaDiagrammaSolaio {
    std::string BarraStato;       // "x; y"
    int CampataCorrente = 0;
    bool SulSolaio = false;       // the cross-hair pointer
    double Distanza = 0;          // from the part's support (negative on the left cantilever)
    double Valore = 0;
    std::string ToolTip;          // "X=120 [cm]  M=1234.5 [kg·m]", "" off the slab
};

// Mouse move over Pic2 (momento) or Pic3: the dotted cross-hair with its gap, the vertical line on
// the other envelope picture, the value at the pointer's height and its distance.
LetturaDiagrammaSolaio MouseMoveDiagrammaSolaio(platform::Surface& s, platform::Surface* altra, const RisultatiSolaio& r,
                                                bool momento, double x, double y, const ContestoViste& c);

// Mouse move over Pic1: the block under the pointer filled in light red and its load in the tool
// tip ("Camp.2  Qperm=530 [kg/m]", "Camp.2  Qvar=200 [kg/m]"), "" when none.
LetturaDiagrammaSolaio MouseMoveCarichiSolaio(platform::Surface& Pic1, const RisultatiSolaio& r, bool analisi_tutte_cdc,
                                              const StatoSchemaCarichiSolaio& st, double x, double y,
                                              const ContestoViste& c);

}  // namespace dunor
