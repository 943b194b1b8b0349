#pragma once
// The re-check of the inverted beam with its bars and stirrup blocks as the editor holds them
// ("Aggiorna Calcoli"): which bars cross every whole centimetre of the beam (the shared scan of
// common/bars/attraversamenti.h), the steel of the sections the design verified rebuilt from
// it (columns, spans, side bars, stirrup spacings, column and cantilever bars), and the design's
// checks run again with that steel by the same functions (analysis/trave_rov_verifiche.h).
//
// Abscissas: the tables are indexed by the editor's abscissa, that of the bar records. A place
// the analysis gives from a span start XI(k) is looked up at XI(k) + DeltaAscisse, the
// editor's abscissa of the same point, so every lookup finds the bars and blocks standing
// there (SezioniVerifica.DeltaAscisse keeps the offset for readers at analysis abscissas).
//
// The beam's shear is checked with the stirrups of the block that covers the column face: its
// legs times one bar's area at its spacing (none when no block covers the face: no stirrup
// resistance). The internal forces, the design values and the verified places are the run's.
#include <string>

#include "common/bars/attraversamenti.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// The face of column ct on the side of the shear's span st: XA(ct) − half its width when st
// lies before the column (st ≠ ct), + half otherwise, the half width rounded away from zero.
double FacciaTaglioRov(const TraveRovArmature& t, int ct, int st);

// The spacing of the block covering the editor abscissa x (0 when none covers it).
double PassoBloccoRov(const StatoArmature& a, const Attraversamenti& tab, double x);

// The re-check. `progetto` is the last successful run (kept as it is), `trave` the beam in the
// editor's frame (XA, XI, spans and columns in cm), `armature` the bar tables: the bars are read,
// never changed; its SezioniVerifica tables are filled.
//
// Returns a new record: the run's with the re-check's steel, spacings and checks in it,
// Riuscito true; or, when it cannot check (no successful run, a beam that does not match the
// run, a trapped step, logged under "06-REC"), a record with Riuscito false and only the Italian
// message, the tables emptied. Never a record half-written.
RisultatiTraveRov RiEseguiCalcoli(const RisultatiTraveRov& progetto, const TraveRovArmature& trave,
                                  StatoArmature& armature);

}  // namespace dunor
