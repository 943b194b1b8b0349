#pragma once
// Ultimate limit state in bending with axial force of a reinforced-concrete section of any
// polygonal outline (circular and annular sections come as polygons), with the bar layers of
// section verification.
//
// Inputs, as values (SezionePoligonale): the clockwise outline XPoligono, YPoligono; the bar
// layers FerriSup and FerriInf (all bars in FerriSup with ArmaturaPerimetrale = 1; none counted
// with EscludiFerri = 1); TipoSezione ("circolare" changes only the search step); the centroid
// ordinate YBaricentroSez the caller computed. Materials: the parabola-rectangle concrete and the
// steel law of the options (KAcciaio), with the design constants passed in. Nothing program-wide
// is read or written: two sections can be checked side by side.
// Units: cm, cm², kg, kg/cm²; N compression positive; M in kg·m, positive when it compresses the
// upper edge (largest Y).
//
// The user's outline is never changed: a negative moment turns over a copy of the section.
#include <optional>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/records/strato_ferri.h"
#include "common/sections/stato_risultati_slu.h"

namespace dunor {

inline constexpr const char* kEquilibrioNonIndividuato =
    "Equilibrio limite non individuato per la coppia assegnata.";

// A compressive force whose eccentricity M/N lies within this fraction of H of that of the
// uniform compression (0 on a section symmetric about its centroid) takes the uniform compression
// itself: the limit, on either side, of the wholly compressed configurations on the rays of the
// eccentricities beyond, which the check finds however deep their neutral axes lie.
inline constexpr double kEccentricitaCentrata = 1e-12;

struct SezionePoligonale {
    std::vector<double> XPoligono, YPoligono;  // clockwise, vertex 1 at index 0
    StratoFerri FerriSup, FerriInf;            // counts, diameters and ordinates are read
    int EscludiFerri = 0, ArmaturaPerimetrale = 0;
    std::string TipoSezione;
    double XBaricentroSez = 0, YBaricentroSez = 0;
};

// One counted bar in the configuration found: its layer (FerriSup or FerriInf) and position in
// the layer's arrays, OrdinataFerro − YBaricentroSez, strain and stress.
struct BarraSLU {
    bool Superiore = true;
    long Indice = 0;
    double DistanzaBordo = 0, Deformazione = 0, TensioneFerro = 0;
};

struct EsitoSezioneGenerica {
    bool Equilibrio = false;
    // The edge compressed in the configuration found: 1 the upper, −1 the lower one. It has the
    // sign of the moment, except near the cap of an asymmetric section, where the ray of a pair
    // can meet the boundary traced from the other edge.
    int LatoCompresso = 1;
};

// The results of CalcolaSLU_SezioneGenerica: the limit-state values (MomentoUltimo with the sign
// of M, SforzoNormaleUltimo, GradoSicurezza, RapportoAsseNeutro, the edge, bar and
// opposite-edge strains and stresses, Valido, Errore, Messaggio), the depth of the neutral axis
// below the compressed edge (x, or nothing), the shape code after the exchange, and per bar the
// values of the configuration.
struct EsitoSLU_SezioneGenerica : StatoRisultatiSLU {
    bool Equilibrio = false;
    int LatoCompresso = 1;  // as in EsitoSezioneGenerica
    std::optional<double> x;
    std::string Forma;
    std::vector<BarraSLU> Barre;
};

// Searches the neutral-axis depth at which the resisting pair (Nr, Mr) lies on the ray of
// (N, M). With N and M both non-zero the depth found gives Mr/Nr = M/N to a relative 1e-9, or,
// for a compressive force all but centred, whose neutral axis lies kilometres below the section,
// to the rounding of the moments there (some 10⁻¹⁶·H on the eccentricity). A compressive force
// within kEccentricitaCentrata·H of the uniform compression's eccentricity takes that state, with
// x = 10000 cm as a centred force (M = 0) takes it; any other depth reported at or below H leaves
// the section wholly compressed, however far down it lies.
//
// H is the section's height (highest minus lowest vertex). |N| < 0.001 counts as 0. "T" and
// "Trov" in forma are exchanged when M is negative; with "T" the flange strain and stress equal
// those of the compressed edge.
//
// What the check does not compute comes from `precedente`, the caller's earlier record when it
// wants those values kept (empty otherwise): CampoRottura always, the flange values unless the
// shape is "T". N = M = 0, or no equilibrium: x empty, Messaggio "Equilibrio limite non
// individuato per la coppia assegnata." and MomentoUltimo, SforzoNormaleUltimo, GradoSicurezza
// and RapportoAsseNeutro as in `precedente` (no equilibrium: the strains and bars of the last
// trial). Inputs the check cannot use (an outline of fewer than three vertices, H that is not its
// height, bar counts beyond their arrays, unusable materials, a compressed part of more than 100
// strip boundaries) give `precedente` with Valido false and the offending value in Errore.
EsitoSLU_SezioneGenerica CalcolaSLU_SezioneGenerica(const SezionePoligonale& sezione, const StatoMateriali& m,
                                                    double N, double M, double H,
                                                    const std::string& forma = "R",
                                                    const EsitoSLU_SezioneGenerica& precedente = {});

}  // namespace dunor
