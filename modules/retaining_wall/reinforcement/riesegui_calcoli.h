#pragma once
// The re-check after editing the bars: the bar table turned back into the design texts, areas
// and counts, the distribution-bar texts read, and the crack table by the indirect method (the
// largest bar diameter and spacing a steel stress admits). The section checks themselves are
// the design run's (analysis/verifiche_sezioni.h).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/fessure_muro.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"

namespace dunor {

struct StatoArmature;

// The tension bars of a section for the crack check: every group's bars counted
// ("5ø12/m+3ø20/m" is 8 bars, spacing 100/8 cm) and the largest group's diameter (20 mm), so a
// thicker bar added by hand is the one checked. Empty or without a bar: nothing.
struct FerriFessure {
    int Diametro = 0;   // [mm]
    double Passo = 0;   // [cm]
};
std::optional<FerriFessure> FerriSezioneFessure(std::string_view testo);

// A distribution-bar text "1+1ø10/20 cm": count 2 × the number before "+", the diameter text,
// area count × AreaFerro(diameter) and the spacing [cm]. An empty text is no bars.
struct Ripartitori {
    int Numero = 0;
    std::string Diametro;
    double Area = 0, Passo = 0;
};
// Reads `testo`; a malformed text gives "Ripartitori <zona>: testo non valido" and leaves `out`.
std::optional<std::string> LeggiRipartitori(std::string_view testo, std::string_view zona, Ripartitori& out);

// Rebuilds r's bar texts, areas and counts from the bar table; `speroneAlBordo`: the top bars
// run round a spur at an edge and reinforce it too.
void FerriDaTabella(const StatoArmature& a, bool speroneAlBordo, RisultatiMuro& r);

// The crack table, indexed 1 … 7: stem at 1/3 H, at 2/3 H, stem foot, heel, toe, spur, inner
// shelf roots. Steel stress [kg/cm²], largest admitted diameter and spacing [mm], the section's
// bar diameter [mm] and spacing [cm].
struct FessureMuro {
    double Limite = 0.3;
    std::array<double, 8> TensioneFerro{}, DiametroMax{}, PassoMax{}, Passo{};
    std::array<int, 8> Diametro{};
};

// The crack table of the stresses and bar texts of `n` under the exposure `condizioni`; a section
// without bars keeps `precedenti`' row.
FessureMuro FessureSezioniMuro(const RisultatiMuro& n, std::string_view condizioni, const FessureMuro& precedenti);

// The distribution-bar areas per metre [cm²/m] the limit-state check asks for the shear of each
// zone: the stem foot, the upper stem, the foundation, the spur.
struct AreeRipartitori {
    double Piede = 0, Paramento = 0, Fondazione = 0, Dente = 0;
    // The shear [kg] and the section depth h [cm] each area is computed from.
    double TaglioPiede = 0, SpessorePiede = 0, TaglioParamento = 0, SpessoreParamento = 0, TaglioFondazione = 0,
           SpessoreFondazione = 0, TaglioDente = 0, SpessoreDente = 0;
};

struct EsitoRiverificaMuro {
    std::string Messaggio;  // empty: the re-check ran and the record holds its results
    bool VerificaRipartitoriPiede = false, VerificaRipartitoriParamento = false, VerificaRipartitoriFond = false,
         VerificaRipartitoriDente = false, VerificaRipartitoriMensola = false;
    AreeRipartitori AreeRipartitoriNecessarie;  // by limit states
    FessureMuro Fessure;
};

// The re-check with the edited bars: r's bar quantities rebuilt from the bar table, every section
// check of the run's method again (VerificheSezioniMuro) and, by limit states, the distribution
// bars as shear reinforcement with the steel's design strength (each zone's needed area too) and
// the crack table (a section without bars keeps `precedenti`' row). The forces of the analysis
// are not recomputed. A malformed distribution-bar text stops it before anything in r changes.
EsitoRiverificaMuro RiEseguiCalcoliMuro(RisultatiMuro& r, const StatoArmature& a, const MaterialiCalcolo& m,
                                        const FessureMuro& precedenti);

}  // namespace dunor
