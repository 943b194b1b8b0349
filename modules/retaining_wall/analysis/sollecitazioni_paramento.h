#pragma once
// The stem sections of the limit-state combinations: section i = 0 … N from the top at the
// depth z = H·i/N, thickness t = sf − (H − z)(pe + pi), with the thrust above it growing as
// (z/H)² (soil) and z/H (surcharge), the weight of the stem above the section about its own
// centre, the top loads of the combination's table, and for a basement wall the top prop.
// Static (1, 2) and seismic (3 … 6) combinations enter the envelopes; the service one (0) not.
#include "modules/retaining_wall/analysis/combinazioni_sl.h"

namespace dunor {

// Horizontal offset [cm] of the centroid of the stem above depth z from the centre of the
// section there (positive toward the soil), and its height above the section [cm].
double EccentricitaPesoParamento(double st, double pe, double pi, double z);
double QuotaPesoParamento(double st, double t, double z);

// Sections of static combination j (0, 1 or 2) and, when j ≠ 0, of seismic combination a
// (3 … 6), both at row `riga`, kv sign `segno`; `s` is the thrust call of a (its totals feed a
// basement wall's split). Reads the thrust arrays of r at j and a. `fatta` is set once the
// inner-shelf section N + 1 is made.
void SollecitazioniParamento(const DatiMuro& d, const ContestoCombinazioni& c,
                             const SpintaChiamata& s, int riga, bool& fatta, int segno, int j,
                             int a, RisultatiCombinazioniSL& r);

}  // namespace dunor
