#pragma once
// The bill of bars of the corner cantilever's reports: one row per bar of the table, then the
// slab's distribution bars, the curb of the free edges and the counterweight beam's stirrups;
// the totals by diameter in ascending order and the steel mass they add up to.
#include <string>
#include <vector>

#include "common/bars/computo_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/computo_sbalzi.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"

namespace dunor {

struct RigaComputoSbalzoAng {
    std::string Riferimento;  // "Pos. 3", "Ripartitori sbalzo", "Cordolo sbalzo", "Staffe trave di contrappeso"
    VoceComputoFerri Voce;    // diameter, length of one bar [cm], count, total length [m], mass [kg]
};

struct ComputoSbalzoAng {
    std::vector<RigaComputoSbalzoAng> Righe;  // the bars, then the three rows of the slab and beam
    std::vector<TotaleComputoSbalzo> Totali;  // ascending diameter
    RigheComputoSbalzo Lista, TabellaTotali;  // the two tables' cells, header first
    double PesoTotaleFerri = 0;               // [kg], the totals' masses as shown
    // Bars whose label gives no length ("=" missing): their positions, counted with length 0.
    std::vector<int> SenzaLunghezza;
};

// Over the bars of `a` and block 1's stirrups (its cut length and the count its label gives),
// with the slab's side and distribution bars of the run `r` (the re-check's). PesoSpecAcciaio
// [kg/cm³].
ComputoSbalzoAng ComputoSbalzoAngDa(const StatoArmature& a, const RisultatiSbalzoAng& r, double PesoSpecAcciaio);

// The message for the bars whose length could not be read; "" when there are none.
std::string MessaggioSenzaLunghezza(const ComputoSbalzoAng& c);

}  // namespace dunor
