#pragma once
// The result views of a run: the layout of the three pictures, the moment and shear views on
// their pictures and on the fixed-size pictures of the report bitmaps, and the read-outs of the
// mouse over them. Each view is one call: its surface and the records in, the drawing out, the
// layout the read-out needs back.
//
// A picture's scale: 1 horizontal unit = 1 cm of beam, the same vertically; k = drawing units per
// pixel. Diagrams are drawn with y upwards (shown at −y); texts, bands and scale bars in the
// picture's own coordinates (top down).
#include <functional>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/testi_viste.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// ---- layout of the result page (window units)
struct RettangoloVista {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
struct DisposizioneDiagrammi {
    RettangoloVista Pic1, Pic2, Pic3;
    RettangoloVista Separatore1, Separatore2;  // outlined boxes in colour 8, corners (Left, Top)-(Width, Height)
};
DisposizioneDiagrammi SettaggioVistaDiagrammi(double ScaleWidth, double ScaleHeight);

// ---- the moment and shear views
enum class VistaDiagramma { Momento, PicMomento, Taglio, PicTaglio };

struct ImpostazioneDiagramma {
    double ScaleWidth = 0, ScaleHeight = 0, k = 1;
    double XOrigine = 0, YOrigine = 0, YAsse = 0;
    std::vector<double> XAppoggiVista;  // 0 … n + 1
    double Scala = 0;                   // value per drawing unit; 0 when the maxima are 0
};

// The layout of a view on a picture of that size (picMom and picTag are 670 × 250).
ImpostazioneDiagramma ImpostaDiagramma(const RisultatiTrave& r, VistaDiagramma v, double larghezza_px,
                                       double altezza_px);
// The scale bar's value: from `primo` (2000 or 1000) down through 1000, 500, 200, 100, 50
// while the bar would be longer than half the axis' depth |ya|.
int ValoreBarraScala(double scala, double ya, int primo);

// The four views (axis, supports and names, diagram, title, scale bar, bitmap, header band).
// picMom and picTag are set to 670 × 250 pixels first. With maxima of 0 the axis, the supports
// and the header band are drawn, no diagram and no scale bar.
ImpostazioneDiagramma Vista_Momento(platform::Surface& Pic2, const RisultatiTrave& r, const ContestoViste& c);
ImpostazioneDiagramma Vista_PicMomento(platform::Surface& picMom, const RisultatiTrave& r, const ContestoViste& c);
ImpostazioneDiagramma Vista_Taglio(platform::Surface& Pic3, const RisultatiTrave& r, const ContestoViste& c);
ImpostazioneDiagramma Vista_PicTaglio(platform::Surface& picTag, const RisultatiTrave& r, const ContestoViste& c);

// ---- read-outs
struct LetturaDiagramma {
    std::string BarraStato;   // panel 7: "x; y"
    int CampataCorrente = 0;
    bool SullaTrave = false;  // the crosshair pointer
    double Ascissa = 0;       // the abscissa printed: whole cm in the span (from support 1 on the left cantilever)
    double Valore = 0;        // the diagram's M or T there, of the curve nearest the pointer (0 off the beam)
    std::string ToolTip;      // "X=120 [cm]  M=-1234.5 [kg·m]", "" off the beam
};

// The span under x (the last span or cantilever that holds it: at a support the one on its
// right) and the abscissa in it (from support 1 on the left cantilever).
int CampataSotto(const RisultatiTrave& r, const std::vector<double>& XAppoggiVista, double x);

// The value and texts at (x, y) (picture coordinates) over the moment (Pic2) or shear (Pic3)
// picture: the value is the diagram's own at the abscissa printed (ValoriDiagrammaX).
LetturaDiagramma LeggiDiagramma(const RisultatiTrave& r, bool momento, const platform::Surface& pic, double x,
                                double y, const ContestoViste& c);

// Mouse move over Pic2 (momento) or Pic3: the crosshair on the hovered picture, a dotted
// vertical on the other one, and the read-out.
LetturaDiagramma MouseMoveDiagramma(platform::Surface& hovered, platform::Surface* altra, const RisultatiTrave& r,
                                    bool momento, double x, double y, const ContestoViste& c);

// ---- pieces shared by the result views
// Axis (width 2, black) from XAppoggiVista(0) to the free end of the right cantilever at ya
// (drawing ordinate), support triangles (colour 8) `base` wide and `altezza` deep, and the
// support names in Arial 7 centred with their top `sotto_nome` below the axis.
void DisegnaAsseEAppoggi(platform::Surface& s, const RisultatiTrave& r, const std::vector<double>& XA, double ya,
                         double base, double altezza, double sotto_nome, bool nomi = true);
// The design moment envelope (momento) or the shear diagrams on the surface, through the
// primitives in colour 12, line width 1; nothing when the scale is not above 0. PicDisegno is
// given back as it was.
void DisegnaDiagrammaProgetto(platform::Surface& s, const RisultatiTrave& r, bool momento, double xIni, double ya,
                              double scala);
}  // namespace dunor
