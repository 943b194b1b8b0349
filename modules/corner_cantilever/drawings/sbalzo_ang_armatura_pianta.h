#pragma once
// The reinforcement of the corner's construction plan that is plain geometry in the plan's own
// coordinates (u to the right, v downward from the outer corner, cm): the leader across the fan
// of main bars with its dots and label, and the distribution bars with the corner square's mesh.
#include <string>
#include <vector>

namespace dunor {

struct PuntoTavolaAng {
    double u = 0, v = 0;
};
struct SegmentoTavolaAng {
    PuntoTavolaAng a, b;
};

// The corner's sizes the leader and the distribution bars read.
struct DatiArmaturaPianta {
    double L = 0;             // the cantilever's span
    double b = 0;             // the edge beam's width
    double A = 0;             // the side of the loaded corner square
    double c = 0;             // the cover
    double FP = 0, Lat = 0;   // the solid band and the block's length
    double Lt = 0, Bt = 0;    // the counterweight beam's length and width
    double S = 0;             // the plan's width
    double E = 0;             // the fan's half opening
    double Lr = 0;            // the middle fan bar's reference length
    double s = 0;             // the distribution bars' spacing
    int N = 0;                // the fan bars (odd)
    int NS = 0, NI = 0;       // the beam's top and bottom bars, whose marks come before the fan's
    std::string FerriSbalzo;  // the fan bars' text, as "9ø12"
};

// The leader from Q1 through Q2 and 15 on past Q2 outward, a dot where every fan bar crosses it
// (Q1 and Q2 among them: N dots in all) and the label at its end, "Pos " with the first and last
// mark of the half fan and the fan's bars.
struct RichiamoVentaglio {
    PuntoTavolaAng Q1, Q2, Fine;
    double LunghezzaRichiamo = 0, ScostamentoRichiamo = 0;
    double InizioEsterno = 0;  // uo: where the outermost fan bar starts on the top edge
    std::vector<PuntoTavolaAng> Punti;
    std::string Etichetta;
};
RichiamoVentaglio RichiamoFerriVentaglio(const DatiArmaturaPianta& d);

// The distribution bars both ways from the cover up to the edge beam's centre line (that line
// included when it falls on the spacing) over the plan's width, and the corner square's mesh at
// half spacing over the square's side.
std::vector<SegmentoTavolaAng> RipartitoriPianta(const DatiArmaturaPianta& d);

}  // namespace dunor
