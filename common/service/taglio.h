#pragma once
// Ultimate shear and torsion resistances of a rectangular or T section of reinforced concrete.
// Lengths in cm, areas in cm², bar diameters in mm, forces in kg, moments in kg·m, stresses in
// kg/cm²; axial force compression positive.
#include "common/materials/stato_materiali.h"
#include "common/service/esito.h"
#include "common/service/stato_taglio.h"

namespace dunor {

// With the design constants m: VRd, VRsd, VRcd always; with TEd ≠ 0 also TRcd, TRsd, TRld and
// SpessoreTorsione (with TEd = 0 they keep the values of `precedente`); RapportoTV only when VEd
// and TEd are both non-zero (else that of `precedente`).
// Asw is the area of one stirrup with all its legs, s its spacing (0: no stirrups). Without
// stirrups the stirrups resist no torsion (TRsd = 0), so torsion is never found verified.
// AlAdd is further longitudinal steel counted in torsion only; t, when above 0, replaces
// Ac/u as the wall thickness. FiSup is accepted for the callers' sake and not used.
// On unusable inputs Valido is false and the shear results 0; the torsion results are 0 too when
// TEd ≠ 0, and those of `precedente` when TEd = 0. Hf is checked (0..H) only for a T section,
// B ≠ bw: a rectangle's area does not depend on it. Touches no program-wide record.
[[nodiscard]] EsitoTaglio VerificaTaglioSLU(const MaterialiCalcolo& m, double NEd, double MEd, double VEd,
                                            double TEd, double Asw, double s, double B, double bw, double Hf,
                                            double H, double AsInf, double FiInf, double AsSup, double FiSup,
                                            double c, double AlAdd = 0, double t = 0,
                                            const EsitoTaglio& precedente = {});

// The same on the working records: computes Materiali (CalcolaMateriali), passes RisultatiTaglio
// as the previous record and leaves the result there.
EsitoVerifica VerificaTaglioSLU(double NEd, double MEd, double VEd, double TEd, double Asw,
                                double s, double B, double bw, double Hf, double H, double AsInf,
                                double FiInf, double AsSup, double FiSup, double c,
                                double AlAdd = 0, double t = 0);

}  // namespace dunor
