#pragma once
// The section checks of the wall with the designed bars: by limit states the resisting moment,
// the neutral axis and the shear resistance of every section under its envelope forces and
// under each combination, and the service stresses; by allowable stresses the stresses of every
// section. Every section is a rectangle 100 cm wide with one bar layer near each face. The
// design run and the re-check after editing the bars call the same functions.
#include <optional>
#include <string>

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

// The distribution bars as shear reinforcement (limit states), for the design and the re-check.
// Resistance [kg] of distribution bars of area A [cm²] at spacing s [cm] as shear
// reinforcement of a section h deep with cover c: 0.9 (h − c) σs A / s (0 without bars).
double ResistenzaRipartitori(double h, double c, double sigmaFe, double A, double s);
// The area per metre [cm²/m] that resistance asks for the shear V: |V| · 100 / (0.9 (h − c) σs);
// infinite where the section leaves no lever arm.
double AreaRipartitoriNecessaria(double h, double c, double sigmaFe, double V);

// Where the limit-state check takes the upper stem's distribution bars: the section m = n/3 + 1
// of the n stem sections, its shear the envelope's at m rounded (halves to even), its thickness
// the stem's at the unrounded m.
struct SezioneRipartitoriParamento {
    double Taglio = 0, Spessore = 0;
};
SezioneRipartitoriParamento SezioneRipartitoriSuperiori(const RisultatiMuro& r);

// Steps of both methods on r with the bars and forces it holds.
void VerificheSezioniMuro(RisultatiMuro& r, const MaterialiCalcolo& m);

// The bars a section's checks are raised through: the stem's straight bars (1/3·H), the stem's
// bars at the foot (2/3·H and the foot), the foundation's (heel, toe and the spur, whose bars the
// layout lays as the foundation's top bars), the inner shelf's.
enum class GruppoFerriMuro { DirittiParamento, PiedeParamento, Fondazione, MensolaAerea };

// A check the report finds failed: what it is ("Verifica a flessione"), where ("fondazione,
// mensola a monte"), in which condition (empty for one of its own, as the allowable stresses),
// the bars that raise it and whether more of them can raise it at all (not the allowable shear
// stress, which the bars leave as it is).
struct VerificaNonSoddisfattaMuro {
    std::string Verifica, Sezione, Condizione;
    GruppoFerriMuro Gruppo = GruppoFerriMuro::PiedeParamento;
    bool DaiFerri = true;
};
// The first check of the reports' section tables that the bars and results of r fail, after
// VerificheSezioniMuro: by limit states the ultimate tables (stem at 1/3·H, 2/3·H and the foot,
// heel, toe, spur, inner shelf; M_Rd and V_Rd against M_Ed and V_Ed in magnitude, in the static,
// Kv(+) and Kv(−) conditions the report prints) and the service stresses against SigCLimQP and
// SigSLim; by allowable stresses σc, σf and τ against the data's σc,amm, σf,amm and τc1. The spur
// is checked with the bars the layout lays there, the foundation's top bars. None for a gravity
// wall.
std::optional<VerificaNonSoddisfattaMuro> PrimaVerificaNonSoddisfattaMuro(const RisultatiMuro& r,
                                                                         const MaterialiCalcolo& m);

}  // namespace dunor
