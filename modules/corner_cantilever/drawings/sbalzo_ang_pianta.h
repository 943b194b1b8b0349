#pragma once
// The plan of the corner in the reinforcement page: the balcony's boundary and break lines, the
// edge beams and the corner column, the floor's block pattern, the counterweight beam's bars and
// stirrups, the distribution bars and the fan of main bars, the selected item drawn thicker.
//
// Plan coordinates (u, v) from the outer corner of the balcony, u along the top edge, v downward
// along the left one (as the fan's, sbalzo_ang_ventaglio.h). The picture draws them at x =
// XSpigolo + u, y = YSpigolo − v (y upward, plotted at −y).
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_ventaglio.h"
#include "platform/draw/surface.h"

namespace dunor {

// What the plan reads: the geometry of the run, its results, the bars as the tables hold them
// and the selection. The fan comes from the fan routine over the current count of slab bars, so
// the plan and the sheet read the same bearings whichever view ran last.
struct IngressoPiantaSbalzoAng {
    double L = 0, b = 0;     // LuceSbalzo, BaseTraveBordo
    double Bp = 0, Hp = 0;   // the column's sides
    double A = 0;            // LatoSbalzoAngolo
    double i = 0, n = 0;     // joist spacing and rib
    double FP = 0;           // FasciaPiena
    double Lat = 0, Cor = 0; // block length and edge strip of the floor (module options)
    double c = 0;            // cover
    double Lt = 0, Bt = 0;   // the counterweight beam's length and width
    double s = 0;            // spacing of the distribution bars
    double P = 0;            // spacing of stirrup block 1
    int NumStaffe = 0;       // stirrups of block 1, as its label counts them (0: as many as fit)
    VentaglioSbalzo Ventaglio;
    int N = 9;                            // fan bars, odd
    std::vector<double> LunghezzeSup;     // the beam's top bars, rows 1 … NS
    std::vector<double> LunghezzeInf;     // its bottom bars, rows NS + 1 … NS + NI
    int FerroSel = 0, StaffaSel = 0, NumFerri = 0;
};

// The fan for the bars the table holds now: the run's fan routine over the slab bars counted one
// by one (the U-bars' groups), so a duplicated or deleted U-bar changes every bearing at once.
int NumFerriVentaglioSbalzoAng(const StatoArmature& a);
VentaglioSbalzo VentaglioCorrenteSbalzoAng(const DatiSbalzoAng& d, double Lateriz, const RisultatiSbalzoAng& r,
                                           int N);
// What that routine reads, for a fan of N bars.
IngressoVentaglio IngressoVentaglioSbalzoAng(const DatiSbalzoAng& d, double Lateriz, const RisultatiSbalzoAng& r,
                                             int N);

// The plan's input from the run's data d (as they stood at the run), its results r and the tables:
// the beam's bars are the table's "dir_sup" and "dir_inf" rows, P the spacing of block 1.
IngressoPiantaSbalzoAng IngressoPiantaSbalzoAngDa(const DatiSbalzoAng& d, double Lateriz, double Cordolo,
                                                  const RisultatiSbalzoAng& r, const StatoArmature& a);

enum class PartePianta { Contorno, Travi, Solaio, FerriSup, FerriInf, Staffe, Ripartitori, Ventaglio };

struct SegmentoPianta {
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
    int colore = 0;       // palette index
    bool spesso = false;  // the selected item: twice as thick
    PartePianta parte = PartePianta::Contorno;
    int indice = 0;       // the bar's row (beam bars), the pair (fan, the middle bar m + 1), the stirrup
};

struct PiantaSbalzoAng {
    double S = 0;  // the plan square, A + 6.1 i
    std::vector<SegmentoPianta> segmenti;
};

// The plan's segments. A spacing of the stirrups or of the distribution bars below 1 draws none
// of them; nothing else is refused.
PiantaSbalzoAng PiantaSbalzoAngDa(const IngressoPiantaSbalzoAng& in);

// The picture's fit: the scale set on it, the outer corner's place, and the extents of the plan
// (drawing units, which include the point (0, 0)).
struct AdattamentoPiantaSbalzoAng {
    double ScalaX1 = 0, ScalaY1 = 0, ScalaX2 = 0, ScalaY2 = 0;
    double XSpigolo = 0, YSpigolo = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    double ScalaPicArm1 = 1;
};
// The fit on a picture of the given pixels: 820 units across, the centre at (410, −H/2), the
// extents' box widened to the picture's proportions, then trimmed 35 each side and moved 70
// down at the top and 20 at the bottom.
AdattamentoPiantaSbalzoAng AdattaPiantaSbalzoAng(const PiantaSbalzoAng& p, int larghezza_px, int altezza_px);

// The plan on the picture: cleared, fitted, drawn, under the title band "Pianta Sbalzo".
AdattamentoPiantaSbalzoAng VistaPiantaSbalzoAng(platform::Surface& pic, const PiantaSbalzoAng& p);
// The same plan for the report's picture: no title band, the caption "Carpenteria sbalzo
// d'angolo" in black inside the picture, a third of the way across, near the bottom.
AdattamentoPiantaSbalzoAng ImmaginePiantaSbalzoAng(platform::Surface& pic, const PiantaSbalzoAng& p);

}  // namespace dunor
