#pragma once
// The landing's section "Sez. Pianerottolo  Rapp. 1:20", drawn 2.5 times the elevation's scale: a
// lightened landing as a piece of three hollow blocks and two joists with the distribution bar,
// the joists' bars and the dimensions; a solid one as a strip of 1 m with its bottom and top bars
// as dots, their labels and the distribution bars.
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct MisureSezionePianerottoloSG {
    double LarghezzaPignatte = 0;   // it − bt (the lightened landing sets it)
    double Larghezza = 0;           // of the section drawn
    int Blocchi = 0, PuntiTravetti = 0;         // lightened
    int PuntiInferiori = 0, PuntiSuperiori = 0;  // solid
    double XPrimoPunto = 0;         // solid: the first bottom dot's centre
};

// The section with its lower left corner at (X, Y), the title included; q.ALL chooses which.
MisureSezionePianerottoloSG SezionePianerottoloSG(platform::Surface& target, const QuadroTavolaSG& q, double X,
                                                  double Y);

}  // namespace dunor
