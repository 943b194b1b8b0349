#pragma once
// The plan of the building edge in the lateral cantilever's reinforcement page: the balcony along
// the facade at the left, its free edge and break lines, the edge beam, the floor's strips behind
// it, the lightened balcony's block rows, the counterweight joists crossing the first three
// strips with their bars and stirrups and the balcony's main bars in every joist spacing; the
// selected item drawn thicker. Drawn at a fixed scale (no fit to the extents).
//
// Plan coordinates (u, v) from the top end of the balcony's free edge, u to the right, v
// downward. The picture draws them at x = XOrigine − S/2 + u, y = −60 − v (y upward, plotted at
// −y), XOrigine being half the picture's scale width.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// A main bar of the balcony as the plan draws it: where it starts along u and how long it is.
struct FerroPrincipalePianta {
    double u = 0, l = 0;
};

// What the plan reads: the geometry of the run, its results, the bars as the tables hold them
// and the selection.
struct IngressoPiantaSbalzoLat {
    double L = 0, b = 0;      // LuceSbalzo, BaseTraveBordo
    double i = 0, n = 0;      // joist spacing and rib
    double FP = 0;            // FasciaPiena
    double Lat = 0, Cor = 0;  // block length and edge strip of the floor (module options)
    double c = 0;             // cover
    double w = 0;             // spacing of the counterweight joists
    double bj = 0;            // their width
    double P = 0;             // spacing of stirrup block 1
    bool Alleggerito = false;
    std::vector<double> LunghezzeSup;  // the joist's top bars, rows 1 … NS
    std::vector<double> LunghezzeInf;  // its bottom bars, rows NS + 1 … NS + NI
    std::vector<FerroPrincipalePianta> Principali;  // rows NS + NI + 1 … : the balcony's bars
    int FerroSel = 0, StaffaSel = 0;
};

// The plan's input from the run's data d, its results r, the tables and the layout's free end
// of the cantilever in the slab view (`XEstremoSbalzo`, the frame's OrigineXFeSbalzo): the joist
// bars are the leading "dir_sup" then "dir_inf" rows, every row after them a main bar. An
// "inf_sup" bar starts where its first vertex lies from that free end and is as long as its
// segments; any other starts one cover in and runs from its fourth vertex to its first. The
// stirrups' spacing is block 1's.
IngressoPiantaSbalzoLat IngressoPiantaSbalzoLatDa(const DatiSbalzoLat& d, double Lateriz, double Cordolo,
                                                  const RisultatiSbalzoLat& r, const StatoArmature& a,
                                                  double XEstremoSbalzo);

enum class PartePiantaLat { Contorno, Travi, Solaio, FerriSup, FerriInf, Staffe, Principali };

struct SegmentoPiantaLat {
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
    int colore = 0;       // palette index
    bool spesso = false;  // the selected item: twice as thick
    PartePiantaLat parte = PartePiantaLat::Contorno;
    int indice = 0;       // the bar's row, the stirrup's number
    int giunto = 0;       // the counterweight joist (1, 2) or the joist spacing (1 … R) it lies in
};

struct PiantaSbalzoLat {
    double S = 0;  // the plan's width, L + b/2 + FP + 4,3 i
    double T = 0;  // its height, 1,8 w
    int Spaziature = 0;  // R, the joist spacings that carry the main bars
    std::vector<SegmentoPiantaLat> segmenti;
};

// The plan's segments. A stirrup spacing below 1 draws no stirrups; a spacing of the joists or
// of the counterweight joists not above 0 draws none of the items that repeat with it.
PiantaSbalzoLat PiantaSbalzoLatDa(const IngressoPiantaSbalzoLat& in);

// The picture's scale for the plan: S + 20 across and the height in proportion; when that height
// exceeds 1,6 w but not 1,6 w + 80, 1,6 w + 80 high and the width in proportion (so a taller
// picture never narrows the plan past its width). The picture's top is `top` (its
// place in the window), the origin half the width across; the extents drawn (drawing units).
struct ScalaPiantaSbalzoLat {
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
    double ScalaPicArm1 = 1;  // drawing units per pixel
    double XOrigine = 0;      // x of u = S/2
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
ScalaPiantaSbalzoLat ScalaPiantaSbalzoLatPx(const PiantaSbalzoLat& p, double w, int larghezza_px, int altezza_px,
                                            double top);

// The plan on the picture: cleared, scaled, drawn, under the title band "Pianta Sbalzo".
ScalaPiantaSbalzoLat VistaPiantaSbalzoLat(platform::Surface& pic, const PiantaSbalzoLat& p, double w, double top);
// The same plan for the report's picture: no title band, the caption "Carpenteria sbalzo
// laterale" in black, centred, inside the picture near its bottom.
ScalaPiantaSbalzoLat ImmaginePiantaSbalzoLat(platform::Surface& pic, const PiantaSbalzoLat& p, double w, double top);

}  // namespace dunor
