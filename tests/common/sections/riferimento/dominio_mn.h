#pragma once
// Frozen reference copy of the routine of the same name in common/sections/, as it was before it
// was made fast; only the sweep tests and the benchmarks use it.
// Points of the ultimate M-N interaction domain of a polygonal section: for one compressed edge
// and one depth of the neutral axis, the resisting axial force and moment of that strain
// configuration, and the cap of the domain in centred compression. The domain window calls it
// for a rising sequence of depths, first with the upper edge compressed, then with the lower one,
// and draws the polygon of the points.
//
// The configuration is that of CalcolaSLU_SezioneGenerica (the same SezionePoligonale, its
// YBaricentroSez the reference), with elastic–perfectly plastic steel whatever the options say,
// and N not capped. Units: cm, kg, kg·m; N compression positive. The design constants are passed
// in; nothing program-wide is read or written. The user's outline is never changed.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/sections/sezione_poligonale.h"

namespace dunor::riferimento {

// M about the centroidal axis [kg·m] (negative for the lower edge), N [kg],
// Nmax = Fcd·A / CoeffCompressioneCentrata + Σ area·Fyd [kg]; the compressed-edge, near-layer and
// far-layer strains (as EpsCls, EpsAcciaio, EpsAcciaioTeso of the limit-state results) and each
// counted bar's DistanzaBordo, Deformazione and TensioneFerro. Valido false, with every number 0
// and the offending value in Errore, for inputs it cannot use.
struct EsitoPuntoDominioMN {
    bool Valido = false;
    std::string Errore;
    double M = 0, N = 0, Nmax = 0;
    double EpsCls = 0, EpsAcciaio = 0, EpsAcciaioTeso = 0;
    std::vector<BarraSLU> Barre;
};

// lato: 1 the upper edge compressed (positive moments), any negative value the lower edge.
// x: depth of the neutral axis below the compressed edge [cm], any value (negative above it).
// H: the section's height.
EsitoPuntoDominioMN PuntoDominioMN(const SezionePoligonale& sezione, const StatoMateriali& m, int lato, double x,
                                   double H);

}  // namespace dunor::riferimento
