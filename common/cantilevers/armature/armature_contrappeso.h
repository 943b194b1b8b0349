#pragma once
// What the cantilevers' bar layouts do alike to the member that balances them (the lateral
// cantilever's counterweight joists, the corner cantilever's counterweight beam): its straight top
// and bottom bars on rows of their own, bent at both ends, with their labels, and its one stirrup
// block. Plain functions over the shared bar tables: the caller has raised the count and built
// the record; these set the geometry, the lengths and the labels.
#include <string>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The length bar i is cut to: each segment of its polyline, each straight anchorage and each end
// leg as its code draws it, every one in whole cm (halves to even) as the construction sheet
// writes it on the bar's shape, added up, so that the figures on the shape add up to it. The
// one length of the bar: its label, the bill and the sheet all give this.
double LunghezzaTaglioFerro(const FerriLongTab& f, int i);

// LunghezzaTaglioFerro of bar i, also writing LunghezzaFerro(i) (the polyline, unrounded) and
// TestoFerro(i) ("1ø14   L=312").
double LunghezzaEtichettaFerro(FerriLongTab& f, int i);

// The text the count-diameter labels are centred by: "2f10", "   L=" and the length in whole cm.
std::string CampioneEtichetta(double lunghezza);

// Bar i straight from x1 to x2 at level y, one bar of diameter fi, both ends bent by `gamba`
// (negative: down, codes 270; positive: up, codes 90), no straight anchorage. Returns its
// developed length.
double FerroDirittoPiegato(FerriLongTab& f, int i, double x1, double x2, double y, double gamba, int fi);

// The labels of a straight member bar i: the position label at (X1 + 3, Y1 + fp h s), the
// count-diameter label centred at (X1 + X2)/2 by s/2 per character of the sample, at Y1 + ff h s;
// h the height of "Pos.0" and s the picture's scale.
void EtichetteFerroDiritto(FerriLongTab& f, int i, double lunghezza, double h, double s, double fp, double ff);

// The rows of the member's bars: the top ones from r0 down by base + La/2, the bottom ones
// 2 La + 20 below the last top row (below r0 with no top bars), then by the same pitch. The
// lateral cantilever's joist steps by a base of 20, the corner cantilever's beam by 30.
double RigaFerroSuperiore(double r0, int k, double La, double base = 20);
double RigaFerroInferiore(double r0, int n_sup, int k, double La, double base = 20);

// The stirrup block j of a member from x0 + inizio to x0 + fine, its top one cover c below y0 and
// d deep, spacing `passo`: the block record's defaults and geometry, its position label h above
// its top corner, its stirrup count (one for a spacing not above 0) and its label "5 ø8/25"".
// The selection goes to the blocks at the number the row held before. Returns the count.
struct BloccoContrappeso {
    double x0 = 0, y0 = 0, inizio = 0, fine = 0;
    double copriferro = 0, altezza = 0, passo = 0, gancio = 0;
    int diametro = 0;
    double h = 0;  // height of "Pos.0" in the picture's units
};
int BloccoStaffeContrappeso(StatoArmature& a, int j, const BloccoContrappeso& b);

// The lowest ordinate the member's rows 1 … n reach with their end legs: what a picture's
// vertical scroll range has to cover. 0 with no rows.
double FondoFerri(const FerriLongTab& f, int n);

}  // namespace dunor
