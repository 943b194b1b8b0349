#pragma once
// "Aggiorna Calcoli" of the corner cantilever: the section checks of the diagonal cantilever and
// of the counterweight beam repeated on the bars and stirrups the tables now hold, with the
// loads, forces and sizes of the last run. A plain function: the tables and the run's results
// in, a new results record out; neither the tables nor the run's record are written.
//
// The bars are taken by their kind: the beam's top bars "dir_sup", its bottom bars "dir_inf",
// the cantilever's fan "mol_sin" (each record its count times the area of its diameter), so
// that a bar moved, duplicated or deleted in the table still counts where it lies. The stirrups
// are those of block 1: its legs of its diameter at its spacing.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"

namespace dunor {

struct RiverificaSbalzoAng {
    bool Riuscito = false;
    std::string Messaggio;  // why not, Italian
    // The run's results with the bars' areas and strings, the stirrups and every check redone.
    RisultatiSbalzoAng Risultati;
    // A member whose check could not be computed (no bars in tension, a section of no sense):
    // its check counts as failed and the report says why.
    std::string ErroreSbalzo, ErroreTrave;
    // The beam's stirrups of block 1: legs, diameter, spacing [cm] (0: no block).
    int BracciStaffe = 0, FiStaffe = 0;
    double PassoStaffe = 0;
    // The largest diameter of the beam's top bars (the crack spacing's).
    int FiMaxSup = 0;
};

inline constexpr const char* kRiverificaSenzaCalcolo =
    "Aggiorna Calcoli: eseguire prima il calcolo con i dati attuali.";

RiverificaSbalzoAng RiEseguiCalcoliSbalzoAng(const StatoArmature& a, const RisultatiSbalzoAng& run);

}  // namespace dunor
