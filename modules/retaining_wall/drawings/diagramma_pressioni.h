#pragma once
// The wall's shear diagrams of stem, inner shelf, toe and heel and the soil pressure under the
// base, with their two legends, and the read-out of the mouse over them. The scene (outline,
// axes, scale rule) is the moment view's.
#include <string>
#include <vector>

#include "modules/retaining_wall/drawings/diagramma_momenti.h"

namespace dunor {

struct DiagrammaPressioniMuro {
    ScenaDiagrammaMuro Scena;
    double EccentricitaBase = 0;   // Mb / Nb [m]
    double DistanzaRisultante = 0; // the resultant from the toe edge [cm]
    double ScalaTagli = 0;         // force per drawing cm; 0: no shear diagram
    double ScalaPressioni = 0;     // pressure per drawing cm; 0: no pressure diagram
    double LegendaTagli = 0, LegendaPressioni = 0;
    std::vector<TrattoDiagrammaMuro> Paramento, Mensola, Valle, Monte;
    // The base's reference line (hv/2 below it, parallel to it), the pressure's ordinates and
    // outline, and the line that closes a partly compressed base at 3u.
    PuntoMuro RiferimentoInizio, RiferimentoFine;
    std::vector<TrattoDiagrammaMuro> Pressioni;
    std::vector<PuntoMuro> PuntiPressione;  // D0 … DN
    bool Parzializzata = false;
    PuntoMuro ChiusuraDa, ChiusuraA;
};

DiagrammaPressioniMuro MisuraDiagrammaPressioniMuro(const DatiMuro& d, const RisultatiMuro& r, int larghezza_px,
                                                    int altezza_px);

// The tooltip at the cursor (picture units, y downward); empty out of every member and the base.
std::string LetturaPressioniMuro(const DatiMuro& d, const RisultatiMuro& r, const DiagrammaPressioniMuro& g,
                                 double X, double Y, bool si);

// Draws the shear and pressure view on Pic2 and saves "_Pres_Tag.bmp".
DiagrammaPressioniMuro Vista_DiagrammaPressioni(platform::Surface& Pic2, const DatiMuro& d, const RisultatiMuro& r,
                                                const ContestoViste& c);

}  // namespace dunor
