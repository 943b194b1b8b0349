#pragma once
// The fan of main bars of the corner cantilever in plan, one routine for the run, the bar
// layout after a change of the fan and the plan views: where each bar starts along the two free
// edges, where it aims past the counterweight beam, its length and its bearing.
//
// Plan coordinates (u, v) from the outer corner of the balcony, u along the top edge, v downward
// along the left one; the middle bar runs along the diagonal from (c, c) to (T, T), T = L +
// (Lc + bc − c)/(2√2). The bars of pair j (j = 1 … m, m = N\2, 1 the innermost) start j·q from
// the corner along each edge (q = EstensioneVentaglio/m) and aim at (T, T) moved j·E/m along the
// beam's axis toward their own edge, so that the outermost aim point lies E from the middle one.
// Bearings in degrees from the plan's upward axis toward +u: a bar of length ℓ at bearing a from
// (u, v) ends at (u + ℓ sin a, v − ℓ cos a).
#include <vector>

namespace dunor {

struct IngressoVentaglio {
    double L = 0;           // LuceSbalzo
    double b = 0;           // BaseTraveBordo
    double c = 0;           // Copriferro
    double F = 0;           // FasciaPiena
    double Lateriz = 0;     // block length of the floor
    double Lc = 0;          // LunghezzaTraveContrappeso
    double bc = 0;          // BaseTraveContrappeso
    double S = 0;           // LatoSbalzoAngolo
    double E = 16;          // SemiAperturaFerriSbalzo
    int N = 9;              // NumFerriSbalzo, odd
};

struct VentaglioSbalzo {
    double T = 0;                    // the middle bar's aim, (T, T)
    double EstensioneVentaglio = 0;  // S − t − c: over which the starts are spread
    // Lengths 1 … m + 1 (entry 0 unused): bar k = 1 … m is pair m − k + 1 counted from the
    // middle, so bar 1 is the outermost, m + 1 the middle one.
    std::vector<double> Lunghezze;
    // Bearings 1 … N (entry 0 unused): bar k = 1 … m on the top edge, m + 1 the middle one
    // (135), N − k + 1 the mirror of bar k on the left edge (270 − a(k)).
    std::vector<double> Angoli;
    // The start of bar k (1 … m) on the top edge, u; its mirror starts at v = the same.
    std::vector<double> Inizi;
    double XFineFerroCentrale = 0, YFineFerroCentrale = 0;
};

VentaglioSbalzo VentaglioSbalzoAng(const IngressoVentaglio& in);

}  // namespace dunor
