#pragma once
// The step section "Gradino" (the knee beam cut across with one step cantilevering from it, the
// step's two bars and its stirrups) and the landings strip "Pianerottoli" (the landing across the
// stair between the two knee beams, its bent and straight bars and the distribution bars), each
// followed by the developed bars with their dimensions, labels and lengths. The two step bars are
// weighed for every step of both flights.
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct MisureStrisceSG {
    double LunghezzaFerroGradino1 = 0, LunghezzaFerroGradino2 = 0;  // developed, cm (the dimensions' sum)
    int StaffeSezione = 0;          // step stirrups drawn in the section
    int PuntiRipartitori = 0;       // distribution bars drawn as dots in the strip
    double LunghezzaSagomato = 0;   // the strip's bent bar, developed
    double LunghezzaDiritto = 0;    // the strip's straight bar, developed
    double Peso = 0;                // kg: the two step bars × 2 NumGradini
};

// The figures of the landings strip's two developed bars, each a leg's length as written (whole
// cm): the bent bar's end leg down the knee beam, its top run, its 45° leg (each twice, one at
// either knee beam) and the bottom run between; the straight bar's run and its end legs (twice);
// each bar's two hooks. The bars' lengths are what their figures add up to: the L the strip
// writes, the section B-B stores for the bill and the sheet weighs.
struct FigureFerriStrisciaSG {
    long GambaPiegato = 0, SopraPiegato = 0, ObliquoPiegato = 0, SottoPiegato = 0;
    long Diritto = 0, GambaDiritto = 0;
    long Uncino = 0;
    long LunghezzaPiegato() const { return 2 * (GambaPiegato + SopraPiegato + ObliquoPiegato + Uncino) + SottoPiegato; }
    long LunghezzaDiritto() const { return Diritto + 2 * (GambaDiritto + Uncino); }
};
FigureFerriStrisciaSG FigureFerriStriscia(const QuadroTavolaSG& q);

// The step section from (xG, yG), the strip from (xP, yP).
MisureStrisceSG StrisceTavolaSG(platform::Surface& target, const QuadroTavolaSG& q, double xG, double yG, double xP,
                                double yP);

}  // namespace dunor
