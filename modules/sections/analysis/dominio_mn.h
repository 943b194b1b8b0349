#pragma once
// The M-N interaction domain of a reinforced-concrete section as plain functions: the sweep of
// the neutral axis over one compressed edge, the scale and unit labels of the plot, and the tick
// step. The domain window draws what these return.
#include <string>
#include <vector>

#include "common/sections/dominio_mn.h"
#include "modules/sections/analysis/flessione_slu.h"

namespace dunor::sez {

struct PuntoMN {
    double x = 0;     // neutral-axis depth below the compressed edge [cm]
    double N = 0;     // [kg], compression positive
    double M = 0;     // [kg·m], negative for the lower edge
    double Nmax = 0;  // pure-compression capacity [kg]
};

// The step grows 1, 10, 100 (and 1000 cm in the first pass) as x passes h + 5, h + 50, h + 500.
// The pass ends when N ≥ Nmax with the rounded moment repeating, when the rounded point has
// repeated more than 10 (first pass) or 20 (second pass) times, and in any case at
// x = h + 10⁵ cm. A point the shared routine refuses ends the pass.
// The edge comes prepared once for all the points of its passes.
std::vector<PuntoMN> SpazzataDominio(const LatoDominioMN& lato, double x_inizio, double h, bool prima_passata);

// The whole boundary: the second pass of each edge from x = −10.
struct DominioMN {
    bool valido = false;
    std::string messaggio;
    std::vector<PuntoMN> positivo, negativo;  // the upper edge compressed, then the lower
    double NMin = 0, NMax = 0, MMin = 0, MMax = 0;  // of the first passes from x = −5 [kg, kg·m]
};
DominioMN CalcolaDominio(const DatiFlessioneSLU& d, const StatoMateriali& m);

// Divisor and units of the plot. ST: "[kgm]", " [kg]" or "[tm]", " [t]", factor 1. SI: "[daNm]",
// " [daN]" with factor 1 (the numbers are daN already), "[kNm]", " [kN]" with factor 0.1.
struct ScalaDominio {
    double Divisore = 1, FattoreUM = 1;
    std::string UMMomento, UMForza;
};
ScalaDominio ScalaPerDominio(double MMaxDominio, const std::string& SistemaUniMis);

// The tick step for a range r: 1·10^k, 2·10^k or 5·10^k (r/10 rounded, limits 1.5, 3.5, 7.5).
double PassoGriglia(double ampiezza);

// The read-out of a plot point: "N [u]; M [u]" with two decimals.
std::string LetturaDominio(double N, double M, const ScalaDominio& s);

}  // namespace dunor::sez
