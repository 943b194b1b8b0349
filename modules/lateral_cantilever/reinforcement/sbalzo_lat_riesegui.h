#pragma once
// The re-check after the bars were edited: the checks of the last run's strip and counterweight
// joist repeated with the bars and the first stirrup block as the tables now hold them, the
// loads, forces and sizes of that run kept. Bars are told apart by their kind, wherever their
// row: "dir_sup" and "dir_inf" the joist's top and bottom layers, "inf_sup" and "pie_inf" the
// strip's bars (all of them the top layer's area, the "pie_inf" ones also the bottom layer's).
#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"

namespace dunor {

// The areas the re-check found [cm²] with the results it rewrote.
struct RiverificaSbalzoLat {
    RisultatiSbalzoLat Risultati;
    double AreaTravetto = 0;       // As,tot of the strip
    double AreaPiedeTravetto = 0;  // As,pi, its "pie_inf" bars
    double AreaSupTrave = 0, AreaInfTrave = 0;
    double AreaStaffa = 0;         // all legs of one stirrup of block 1
};

// From the last good run `run` (d its record): the bar strings, the stirrups of block 1 and
// every check result rewritten. A run that did not succeed, or a check the shared routines
// refuse, gives Riuscito false with the message.
RiverificaSbalzoLat RiEseguiCalcoliSbalzoLat(const DatiSbalzoLat& d, const RisultatiSbalzoLat& run,
                                             const StatoArmature& a);

}  // namespace dunor
