#pragma once
// The load-condition scheme of a run: every load condition under the other, the beam with its
// supports, the permanent band of every span and the distributed loads, forces and couples acting
// in that condition, on the narrow picture at the left of the result views; drawn once at a size
// that fits the conditions (saved as the report's "_CdC.bmp", with its title) and once at the
// screen size (with its header band). Drawn straight on the picture: nothing reaches the display
// list or a DXF file. The loads are the characteristic ones, lengths in cm.
#include <string>
#include <vector>

#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// What the scheme leaves for its read-out, and the load scales the window keeps between runs.
struct SchemaCarichi {
    double ScalaCarichiPermanenti = 0.1;   // drawing units per kg/m (hover zone of the band)
    double ScalaCarichiDistribuiti = 0.04; // drawing units per kg/m (heights of the trapezoids)
    std::vector<std::vector<double>> QuoteCarichiPic1;  // [condition 0 … n + 1][level 0 … 50]
    std::vector<double> XAppoggiVista;                  // 0 … n + 1
    std::string BarraStato;                             // panel 7: XAppoggiVista(1) "0.0"
};

// The first pass' size: picture height in pixels, ScaleTop, and the top of the title in pixels.
struct DimensioniSchema {
    int AltezzaPx = 0;
    double ScaleTop = 0;
    double TitoloPx = 0;
};
DimensioniSchema DimensioniPrimoPasso(int NumCampate, bool AnalisiTutteCdC);

// The two passes; the screen pass keeps the picture's height as the window laid it out (its
// conditions 90 pixels apart, closer when they would not fit).
void Vista_CondizioniCarico(platform::Surface& Pic1, const RisultatiTrave& r, const ContestoViste& c,
                            SchemaCarichi& s);

struct LetturaSchema {
    std::string BarraStato;   // "x; y"
    int CampataCorrente = 0;
    std::string ToolTip;      // "Camp.2  Qperm=1500 [kg/m]", "" when nothing is hovered
};
// Mouse move over Pic1 at (x, y) (picture coordinates): the hovered band or load highlighted in
// colour 12 (not kept by the picture's persistent image) and its tooltip.
LetturaSchema MouseMoveSchema(platform::Surface& Pic1, const RisultatiTrave& r, const SchemaCarichi& s, double x,
                              double y, const ContestoViste& c);

}  // namespace dunor
