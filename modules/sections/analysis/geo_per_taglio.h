#pragma once
// The part of a section between its compressed edge and a horizontal chord, for Jourawski's
// shear stress: the width on the chord, the width on the other side of a step at the chord, and
// the static moment of the part (bars included, n times their area) about the horizontal axis
// through the centroid.
#include <limits>
#include <string>
#include <vector>

#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {

struct DatiCorda {
    Contorno contorno;                 // clockwise
    std::vector<FerroSezione> ferri;
    double CoeffOmog = 15;
    bool EscludiFerri = false;
    bool dall_alto = true;             // "Dpos": the chord measured down from the top fibre
    double YRiferimento = 0;           // ordinate of the axis of the static moment [cm]
    // In a cracked section a chord beyond the neutral axis is held at it: the largest distance
    // of the chord from the fibre [cm].
    double LimiteZ = std::numeric_limits<double>::infinity();
};

struct Corda {
    bool valida = false;
    std::string messaggio;
    double b0 = 0;       // width on the chord, on the side beyond it [cm]
    double b1 = 0;       // width on the part's side of a step lying on the chord; 0 without one [cm]
    double S = 0;        // static moment of the part about YRiferimento [cm³], bars in
    double Area = 0;     // of the concrete part [cm²]
    double YBaricentro = 0;  // of the concrete part [cm]
};

// Width of the outline on the horizontal line y (the even-odd sum of its crossings; a cut to an
// opening adds nothing).
double LarghezzaAQuota(const Contorno& c, double y);

// The chord at distance z from the top fibre (dall_alto) or the bottom fibre.
Corda GeoPerTaglio(const DatiCorda& d, double z);

}  // namespace dunor::sez
