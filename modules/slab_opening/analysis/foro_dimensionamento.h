#pragma once
// The run of the slab opening with concrete rim beams whose widths the program sizes: start
// widths from the joist and block pattern, then a loop of passes over the widths and edge-beam
// flags, each pass the upper and lower beams grown to the strip's moment, the four beams'
// forces, bars, stirrups and checks, the side beams widened until they pass, the slab's
// stiffness, and the upper or lower beam widened while the flexural stiffness across the joists
// drops beyond the margin, and an upper or lower beam that fails a check its width governs
// widened within its room. Then the verdict, the width warnings and the bar totals from the last
// pass. The bar layout is the caller's.
//
// The loop is bounded: no side beam grows past kLarghezzaMassimaTraveForo, a widening that
// changes nothing gives up, and at most kMaxPassateForo passes run. Giving up is a failed
// outcome with DimensionamentoNonAccettabile and the message kMessaggioNonAccettabileForo.
#include <string>
#include <string_view>
#include <vector>

#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/analysis/foro_larghezze.h"

namespace dunor {

inline constexpr int kMaxPassateForo = 1000;
inline constexpr std::string_view kMessaggioNonAccettabileForo =
    "Dimensionamento degli elementi non accettabile.\r\n\r\nInterventi possibili:\r\n"
    "- Aumentare l'altezza del solaio\r\n- Diminuire la luce del solaio";

// ξ and r of the widths' formula: ξ = σc / (σs/n + σc), r = √(2 / (σc ξ (1 − ξ/3))).
struct CoefficientiSezioneForo {
    double xi = 0, r = 0;
};
CoefficientiSezioneForo CoefficientiSezioneForoDi(double sigma_c, double sigma_s, double n);

// What a side beam of a pass reads: the bar options, the materials, the method, the solid band
// and the block depth [cm].
struct ContestoLateraleForo {
    const ParametriArmatureForo& p;
    const MaterialiCalcolo& m;
    bool slu;
    double fp, lb;
};

// One side beam of a pass with its forces set: its bars, stirrups and checks at width l (t's
// Base and DiBordo), and the widening they call for, applied to l. errore: a failure of the
// design (then Prosegui).
EsitoAllargamentoForo TraveLateraleForo(TraveForo& t, LarghezzaForo& l, TipoTraveForo tipo, double gap, double bb,
                                        const ContestoLateraleForo& k, std::vector<std::string>& avvisi,
                                        std::string& errore);

// The sized run with the materials m (MaterialiForo of d), for concrete rim beams. On failure
// Riuscito is false, Messaggio says why and nothing else is to be read but
// DimensionamentoNonAccettabile. Reads no program-wide record.
RisultatiForo AnalisiForo(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o);

}  // namespace dunor
