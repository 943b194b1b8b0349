#pragma once
// Points of the ultimate M-N interaction domain of the section of section verification: for one
// compressed edge and one depth of the neutral axis, the resisting axial force and moment of
// that strain configuration, and the cap of the domain in centred compression. The domain window
// calls it for a rising sequence of depths, first with the upper edge compressed, then with the
// lower one, and draws the polygon of the points.
//
// The configuration is that of CalcolaSLU_SezioneGenerica, with elastic–perfectly plastic steel
// whatever the options say, and N not capped. Units: cm, kg, kg·m; N compression positive.
// Preconditions: CalcolaMateriali has run (it is not called here); YBaricentroSez and the bar
// layers are set. The user's outline is never changed.
#include <string>

namespace dunor {

// lato: 1 the upper edge compressed (positive moments), any negative value the lower edge.
// x: depth of the neutral axis below the compressed edge [cm], any value (negative above it).
// H: the section's height. Out: M about the centroidal axis [kg·m] (negative for the lower edge),
// N [kg], Nmax = Fcd·A / CoeffCompressioneCentrata + Σ area·Fyd [kg].
// Also rewrites DistanzaBordo, Deformazione and TensioneFerro of the counted bars and EpsCls,
// EpsAcciaio, EpsAcciaioTeso of RisultatiSLU. False, with the outputs and the shared values
// untouched and the offending value in *errore, for inputs it cannot use.
bool PuntoDominioMN(int lato, double x, double H, double& M, double& N, double& Nmax,
                    std::string* errore = nullptr);

}  // namespace dunor
