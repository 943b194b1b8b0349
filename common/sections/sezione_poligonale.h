#pragma once
// Ultimate limit state in bending with axial force of a reinforced-concrete section of any
// polygonal outline (circular and annular sections come as polygons), with the bar layers of
// section verification.
//
// Shared inputs (SezioneVerifica): the clockwise outline XPoligono, YPoligono; the bar layers
// FerriSup and FerriInf (all bars in FerriSup with ArmaturaPerimetrale = 1; none counted with
// EscludiFerri = 1); TipoSezione ("circolare" changes only the search step). Materials: the
// parabola-rectangle concrete and the steel law of the options (KAcciaio), with the
// constants of CalcolaMateriali.
// Units: cm, cm², kg, kg/cm²; N compression positive; M in kg·m, positive when it compresses the
// upper edge (largest Y).
//
// The user's outline is never changed: a negative moment turns over a copy of the section.
#include <optional>
#include <string>

namespace dunor {

inline constexpr const char* kEquilibrioNonIndividuato =
    "Equilibrio limite non individuato per la coppia assegnata.";

struct EsitoSezioneGenerica {
    bool Equilibrio = false;
    // The edge compressed in the configuration found: 1 the upper, −1 the lower one. It has the
    // sign of the moment, except near the cap of an asymmetric section, where the ray of a pair
    // can meet the boundary traced from the other edge.
    int LatoCompresso = 1;
};

// Searches the neutral-axis depth at which the resisting pair (Nr, Mr) lies on the ray of
// (N, M) and leaves the results in RisultatiSLU: MomentoUltimo (with the sign of M),
// SforzoNormaleUltimo, GradoSicurezza, RapportoAsseNeutro, the edge, bar and opposite-edge
// strains and stresses; per bar DistanzaBordo, Deformazione and TensioneFerro of the layers.
// x receives the depth of the neutral axis below the compressed edge, or nothing. With N and M
// both non-zero the depth found gives Mr/Nr = M/N to a relative 1e-9.
//
// yG is the centroid ordinate the caller computed (YBaricentroSez), H the section's height
// (highest minus lowest vertex). |N| < 0.001 counts as 0. "T" and "Trov" in forma are exchanged
// when M is negative; with "T" the flange strain and stress equal those of the compressed edge.
//
// N = M = 0, or no equilibrium: x empty, RisultatiSLU.Messaggio holds "Equilibrio limite non
// individuato per la coppia assegnata." and MomentoUltimo, SforzoNormaleUltimo, GradoSicurezza
// and RapportoAsseNeutro keep their values (the strains hold the last trial). Inputs the check
// cannot use (an outline of fewer than three vertices, H that is not its height, bar counts
// beyond their arrays, unusable materials, a compressed part of more than 100 strip boundaries)
// leave every result as it was, with Valido false and the offending value in Errore.
// Calls CalcolaMateriali.
EsitoSezioneGenerica CalcolaSLU_SezioneGenerica(double N, double M, double xG, double yG, double H,
                                                std::optional<double>& x, std::string& forma);
EsitoSezioneGenerica CalcolaSLU_SezioneGenerica(double N, double M, double xG, double yG, double H,
                                                std::optional<double>& x);

}  // namespace dunor
