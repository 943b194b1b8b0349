#pragma once
// The section checks of the wall with the designed bars: by limit states the resisting moment,
// the neutral axis and the shear resistance of every section under its envelope forces and
// under each combination, and the service stresses; by allowable stresses the stresses of every
// section. Every section is a rectangle 100 cm wide with one bar layer near each face. The
// design run and the re-check after editing the bars call the same functions.
#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

struct EsitoSezioneMuro {
    double AsseNeutro = 0, MomentoUltimo = 0, TaglioResistente = 0;
};
// Ultimate check of a section h deep: A1 the bars a positive M stretches, A2 the others; N also
// enters the shear resistance (As = A1).
EsitoSezioneMuro VerificaSLUSezioneMuro(const MaterialiCalcolo& m, double h, double A1, double A2,
                                        double N, double M);

struct TensioniSezioneMuro {
    double AsseNeutro = 0, TensioneCls = 0, TensioneFerro = 0, TensioneTang = 0;
};
// Cracked-section stresses under |M| and |V| for the effective depth d.
TensioniSezioneMuro TensioniSezioneMuroCalc(const MaterialiCalcolo& m, double d, double Ateso, double Aaltro,
                                            double M, double V);

// Heights of the heel and toe roots (the foundation's slope, or h_m and h_v with a spur).
void SpessoriIncastroFondazione(RisultatiMuro& r);

// Steps of both methods on r with the bars and forces it holds.
void VerificheSezioniMuro(RisultatiMuro& r, const MaterialiCalcolo& m);

}  // namespace dunor
