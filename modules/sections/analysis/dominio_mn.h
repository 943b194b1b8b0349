#pragma once
// The M-N interaction domain of the section window's section (the sweep itself is shared, in
// common/sections/dominio_mn.h), the scale and unit labels of the plot, and the tick step. The
// domain window draws what these return.
#include <string>
#include <vector>

#include "common/sections/dominio_mn.h"
#include "modules/sections/analysis/flessione_slu.h"

namespace dunor::sez {

using dunor::CalcolaDominio;
using dunor::DominioMN;
using dunor::PuntoMN;
using dunor::SpazzataDominio;

// The domain of the section window's section (common/sections/dominio_mn.h); an outline the
// section check cannot take gives its message.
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
