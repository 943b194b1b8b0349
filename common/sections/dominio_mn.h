#pragma once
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
#include <optional>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/sections/sezione_poligonale.h"
#include "common/sections/valutazione_poligonale.h"

namespace dunor {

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

// One compressed edge of a section prepared once (outline turned over, bars, materials, the
// outline's seams and ordinates), for the many points of a domain: Punto(x) is
// PuntoDominioMN(sezione, m, lato, x, H) of the arguments given here. An input the preparation
// refuses makes every point not valid, with its message. One object serves one thread.
class LatoDominioMN {
public:
    LatoDominioMN(const SezionePoligonale& sezione, const StatoMateriali& m, int lato, double H);
    EsitoPuntoDominioMN Punto(double x) const;

private:
    std::optional<poligonale::Sezione> s_;
    std::string errore_;
    double cap_ = 0;
    mutable poligonale::Stato st_;  // reused from point to point
};

// One point of a sweep.
struct PuntoMN {
    double x = 0;     // neutral-axis depth below the compressed edge [cm]
    double N = 0;     // [kg], compression positive
    double M = 0;     // [kg·m], negative for the lower edge
    double Nmax = 0;  // pure-compression capacity [kg]
};

// The sweep of the neutral axis over one compressed edge from x_inizio. The step grows 1, 10,
// 100 (and 1000 cm in the first pass) as x passes h + 5, h + 50, h + 500. The pass ends when
// N ≥ Nmax with the rounded moment repeating, when the rounded point has repeated more than 10
// (first pass) or 20 (second pass) times, and in any case at x = h + 10⁵ cm. A point the shared
// routine refuses ends the pass. The edge comes prepared once for all the points of its passes.
std::vector<PuntoMN> SpazzataDominio(const LatoDominioMN& lato, double x_inizio, double h, bool prima_passata);

// The whole boundary: the second pass of each edge from x = −10.
struct DominioMN {
    bool valido = false;
    std::string messaggio;
    std::vector<PuntoMN> positivo, negativo;  // the upper edge compressed, then the lower
    double NMin = 0, NMax = 0, MMin = 0, MMax = 0;  // of the first passes from x = −5 [kg, kg·m]
};
// The domain of a section whose height is H.
DominioMN CalcolaDominio(const SezionePoligonale& sezione, const StatoMateriali& m, double H);

}  // namespace dunor
