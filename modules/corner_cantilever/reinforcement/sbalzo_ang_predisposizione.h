#pragma once
// The automatic bar layout of the corner cantilever and its rebuild in place.
//
// Table order after a layout, which the rebuild, the editors and the reinforcement file rely
// on: rows 1 … NS the counterweight beam's top bars ("dir_sup"), the next NI its bottom bars
// ("dir_inf"), then the slab's U-bars ("mol_sin"), N\2 + 1 of them (groups of 2 and a last
// single bar, the middle one of the fan); one stirrup block ("centro"). The beam's bars are
// stacked in elevation on PicArm6, one under the other so that each can be picked; the U-bars
// on PicArm5.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_ventaglio.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_leggi_ferro.h"

namespace dunor {

// The capacities of the tables a layout dimensions.
inline constexpr int kMaxFerriSbalzoAng = 100;
inline constexpr int kMaxStaffeSbalzoAng = 10;

// The input and option values the layout reads besides the run's results.
struct DatiArmatureSbalzoAng {
    double BaseTraveBordo = 0;  // Bb
    double AltezzaSolaio = 0;
    double Copriferro = 0;      // c
    double AncorL = 10;         // the bars' end legs
    double AncStaf = 10;        // the stirrups' hooks
};

// How far the first top bar runs past each end of the beam, and the stirrup block stays from
// it: P = (Bc − 2c)/2 + √2 (Bb − 2c)/2; the same for the first bottom bar: Q = √2 (Bb − 2c)/2 −
// (Bc − 2c)/2.
double ProlungamentoSupSbalzoAng(double Bc, double Bb, double c);
double ProlungamentoInfSbalzoAng(double Bc, double Bb, double c);

// The developed length of one stirrup of `bracci` legs: 2 legs 2 (Bc − 2c) + 2 h + 2 hook;
// 4 legs, with the floor at least as deep as the beam is wide, 2 (Bc − 2c) + 4/3 h + 2 hook,
// else 4/3 (Bc − 2c) + 2 h + 2 hook. Another count: none (0).
double LunghezzaStaffaSbalzoAng(int bracci, double Bc, double h, double c, double gancio, double AltezzaSolaio);

// The layout after a run: dimensions and empties both tables, clears the selection, sets the
// frame t, then the records from the results r. Returns "" or, when a table is full, the message
// that ends the layout (the records made so far stay).
std::string PredisposizioneFerriSbalzoAng(StatoArmature& a, TelaioArmatureSbalzoAng& t, const RisultatiSbalzoAng& r,
                                          const DatiArmatureSbalzoAng& d);

// The rebuild in place after the loads or the geometry changed or a bar was duplicated or
// deleted: counts, diameters and kinds stay; the beam's bars are stacked from −180 down, the fan
// is recomputed for its current count (v.N, the slab bars counted one by one) into `fan`, the
// U-bars take its lengths. NS and NI are the counts of the beam's layers in the table. The
// stirrup block is not touched. Rows past the table's bars are left alone. `gruppi` names what
// is laid again: after an edit only the group whose count changed (the beam's layers, or the
// fan), so that the other keeps its records, dragged lengths included; `fan` is written only
// when the fan is laid again.
struct GruppiRiconfigura {
    bool trave = true, ventaglio = true;
};
void RiconfiguraFerriSbalzoAng(StatoArmature& a, const TelaioArmatureSbalzoAng& t, const DatiArmatureSbalzoAng& d,
                               double Lc, double Bc, double AltezzaInternaSbalzo, int NS, int NI,
                               const IngressoVentaglio& v, VentaglioSbalzo& fan, GruppiRiconfigura gruppi = {});

}  // namespace dunor
