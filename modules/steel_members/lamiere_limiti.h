#pragma once
// What is particular to trapezoidal profiled sheets in the effective section: the geometric
// limits of the sheet (warnings only) and the distortional buckling of the intermediate
// stiffeners of the upper flange, which gives the reduced thickness of those stiffeners.
// Units: cm, kg/cm².
#include <string>
#include <vector>

namespace dunor::acciaio {

struct DatiLamiera {
    double t = 0;          // sheet thickness
    double h = 0;          // sheet depth
    double p = 0;          // pitch
    double bf1 = 0;        // width of the lower flange flat
    double bf2 = 0;        // width of the upper flange flat (the one with the stiffeners)
    int nf = 0;            // stiffeners of the upper flange, 0 … 3
    double bs = 0;         // width of an upper-flange stiffener at the flange
    double bs0 = 0;        // width of its flat bottom
    double hs = 0;         // its depth
    double hsi = 0;        // depth of a lower-flange stiffener
    double E = 0, fy = 0;  // elastic modulus, yield strength
};

// The warnings of the sheet's geometric limits; nomi are the element names of the mid-line
// model (the stiffener check repeats for every side whose name begins "irrig").
std::vector<std::string> LimitiLamiera(const DatiLamiera& d, const std::vector<std::string>& nomi);

// Reduction factor for distortional buckling at the relative slenderness lambda_d.
double ChiDistorsione(double lambda_d);

struct RiduzioneIrrigidimenti {
    double As = 0, Is = 0;    // stiffener area (with the effective flange parts) and second moment
    double lb = 0, kw0 = 0, kw = 0;
    double SigmaCr = 0;       // elastic critical stress of the stiffener [kg/cm²]
    double LambdaD = 0, ChiD = 1;
    double TRid = 0;          // reduced thickness of the stiffener, χd·t
};

// Upper-flange stiffeners: bp the flat width of the first upper flange element, beff_p its
// effective width under compression, sw the flat width of the first web element. Without
// stiffeners χd = 1 and TRid = t.
RiduzioneIrrigidimenti RiduzioneIrrigAlaSup(const DatiLamiera& d, double bp, double beff_p, double sw);

}  // namespace dunor::acciaio
