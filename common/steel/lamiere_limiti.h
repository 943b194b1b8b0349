#pragma once
// What is particular to trapezoidal profiled sheets in the effective section: the geometric
// limits of the sheet (warnings only) and the distortional buckling of the intermediate
// stiffeners of the upper flange, which gives the reduced thickness of those stiffeners, and the
// effective parts of webs with one or two intermediate stiffeners (folds).
// Units: cm, radians, kg/cm².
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
    // Stiffened webs, measured along the web from the upper flange.
    int nw = 0;            // stiffeners (folds) in each web, 0 … 2
    double sa = 0, ssa = 0, hsa = 0;  // web length to the first fold; the fold's length and depth
    double sb = 0, ssb = 0, hsb = 0;  // web length between the folds; the second fold (nw = 2)
    double sc = 0;         // web length beyond the last fold
    double phiw = 0, phia = 0, phib = 0;  // inclinations from the vertical of the web and the folds
    double gammaM0 = 1;    // partial factor of the effective web parts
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
    double SigmaCrMod = 0;    // the same with the web stiffeners' interaction (0 without them)
    double LambdaD = 0, ChiD = 1;
    double TRid = 0;          // reduced thickness of the stiffener, χd·t
};

// A stiffened web under bending with the upper flange compressed: the effective parts along the
// web (seff,1 next to the flange, seff,2 above the first fold, seff,3 below it, seff,4 and seff,5
// about the second fold, seff,n above the neutral axis), the web's centroid depth below the upper
// flange (gross, then twice from the effective parts) and the distortional buckling of the web
// stiffener. Calcolate false when the sheet has no web stiffeners or its data are incomplete.
struct AnimaIrrigidita {
    bool Calcolate = false;
    double ta = 0, tfa = 0, tfb = 0;  // thicknesses per unit depth of the web and the folds
    double ha = 0, hb = 0;            // depths of the first and the second fold below the flange
    double Aw = 0;                    // gross web area
    double ec0 = 0, ec1 = 0, ec2 = 0; // centroid depths: gross, effective, effective repeated
    double seff0 = 0;
    double seff1 = 0, seff2 = 0, seff3 = 0, seff4 = 0, seff5 = 0, seffn = 0;
    double sn = 0;                    // web length from the last fold to the neutral axis
    bool Ripetuta = false;            // the parts were recomputed with ec1
    // The web stiffener: area and second moment (two strips seff,1 and the fold), critical stress.
    double s1 = 0, s2 = 0, Asw = 0, ef = 0, Isw = 0;
    double SigmaCrSa = 0;
    double BetaS = 0;
};
AnimaIrrigidita AnimaIrrigiditaLamiera(const DatiLamiera& d);

// Upper-flange stiffeners: bp the flat width of the first upper flange element, beff_p its
// effective width under compression, sw the flat width of the first web element. Without
// stiffeners χd = 1 and TRid = t. With stiffened webs as well (`anima` computed), the critical
// stress of the flange stiffener is lowered by the web stiffener's (SigmaCrMod) before χd.
RiduzioneIrrigidimenti RiduzioneIrrigAlaSup(const DatiLamiera& d, double bp, double beff_p, double sw,
                                            const AnimaIrrigidita* anima = nullptr);

}  // namespace dunor::acciaio
