#pragma once
// The run of the slab opening with rim beams of fixed width (concrete) or of steel profiles: from
// the data as the window holds them to the results record. The run works on its own copy: the
// data are never left in design values.
//
// The sequence: design loads and service ratios, the opening's corners and distances, the strips
// of the block pattern, the geometry check, the rim beams merged with the edge beams they reach
// and their depths, the strip forces, each beam's design (concrete bars and checks, or its
// profile), the slab's stiffness before and after the opening with its verdicts, the outline's
// sides, the net widths, the width warnings and the bar totals. The bar layout is the caller's.
#include <array>
#include <string>
#include <string_view>

#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "modules/slab_opening/analysis/foro_armature.h"
#include "modules/slab_opening/analysis/foro_carichi.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

// The module options a run reads.
struct OpzioniForo {
    double FiMinPrinc = 12, FiMinStaf = 8;  // mm
    double PassoMinStaf = 5;                // cm
    double AncorUncino = 0;                 // cm
    double Psi1 = 0.5, Psi2 = 0.3;          // combination factors of load category 2
    double PesoSpecCls = 2500;              // kg/m³, for the automatic loads
    double PercentFe = 0;                   // % of steel in the slab, for its stiffness
    FinitureForo Finiture;                  // the finishes of the automatic loads
    double Lateriz = 25;                    // depth of one lightening block along the joists [cm]
};

// From the working module options (as the run reads them afresh), the combination factors by
// load category, the unit weight of the concrete and TipoCaricoFiniture.
OpzioniForo OpzioniForoDa(const StatoOpzioniModulo& o, const std::array<double, 14>& psi1,
                          const std::array<double, 14>& psi2, double peso_spec_cls, int tipo_carico_finiture);

// The opening's own material values (boxes 0 … 7 and 32) over `base`, which gives the grade,
// the class text, the laws and the limit-state coefficients.
DatiMateriali ValoriMaterialiForo(const DatiForo& d, DatiMateriali base);
MaterialiCalcolo MaterialiForo(const DatiForo& d, const DatiMateriali& base);

// The load factors γG1, γG2, γQ of a run. Steel profiles always take the limit-state design
// actions (their resistances are design resistances), whichever method the run uses.
struct CoefficientiCarichiForo {
    double G1 = 1, G2 = 1, Q = 1;
};
CoefficientiCarichiForo CoefficientiCarichiForoDi(const DatiForo& d);

// The whole run with the materials m (MaterialiForo of d). On failure Riuscito is false,
// Messaggio says why (Italian) and nothing else in the record is to be read. Reads no
// program-wide record.
RisultatiForo AnalisiForoDimFisse(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o);

// The pieces the fixed-width and the sized run share.
// Design loads and service ratios, the materials' checks, the opening's corners and distances,
// the block strips and the geometry check into a fresh r; sigma: the steel stress of the area
// formulas. d takes the automatic loads. Returns the message of a stop, empty to go on.
std::string PreparaAnalisiForo(DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o, RisultatiForo& r,
                               double& sigma);
ParametriArmatureForo ParametriArmatureForoDi(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o,
                                              const RisultatiForo& r, double sigma);
// The slab's stiffness changes for the current beams; the message of a failure, else empty.
std::string RigidezzaAnalisiForo(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o,
                                 RisultatiForo& r);
// The verdict lines and the table caption from the last stiffness changes.
void ConcludiRigidezzaForo(const DatiForo& d, RisultatiForo& r);
// The outline's sides, the width warnings and the bar totals; the run is then complete.
void ConcludiAnalisiForo(const DatiForo& d, RisultatiForo& r);

// The stiffness verdicts of a run whose relative changes are computed (RigidezzaCalcolata):
// with the margin switched on (Scarto), each kind ticked and each direction, X before Y, whose
// change, rounded to four decimals, exceeds the margin (box 40, %) gets its lines.
struct VerdettoRigidezzaForo {
    bool fallito = false;
    std::string testo;
};
VerdettoRigidezzaForo VerdettoRigidezzaForoDi(const DatiForo& d, const RisultatiForo& r,
                                              std::string_view acapo = "\r\n");

// The caption of the main window's stiffness table: the three changes in X and in Y.
std::string TabellaRigidezzaForoDi(const RisultatiForo& r, std::string_view acapo = "\r\n");

}  // namespace dunor
