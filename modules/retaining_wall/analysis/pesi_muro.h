#pragma once
// Weights of the wall pieces and of the soil blocks resting on the foundation, with their arms
// from the toe edge and their heights above the foundation base; the shares of the soil blocks
// that bear on the heel overhang, and the inertia force of the masses of the wall line. Every
// thrust call ends with them (spinta_cuneo.h).
//
// Units: lengths of the data in cm; weights kg per metre of wall; arms and heights in m.
// Indices as the results: wall pieces 1 … 6 (1 stem band of the top thickness along the inner
// face, 2 tapered stem part, 3 foundation, 4 spur, 5 outer shelf, 6 inner shelf less the soil
// it takes the place of), soil blocks 1 … 7 (1 over the heel, 2 on the inner face, 3 … 6 above
// the level of the wall top, 7 over the toe); index 0 unused (in the results the driver keeps
// the heel surcharge there). The foundation, spur and shelves are their drawn sections, the soil
// over heel and toe reaches down to the foundation's top; the allowable-stress stem sections
// keep a flat foundation top at hv and no shelves (nothing below a section loads it).
#include <array>

#include "modules/retaining_wall/analysis/muro_calcolo.h"

namespace dunor {

inline constexpr int kNumPezziMuro = 6;

struct PesiMuro {
    std::array<double, kNumPezziMuro + 1> PesiMuro{}, BracciPesiMuro{}, QuotePesiMuro{};
    double PesoMuro = 0;
    std::array<double, 8> PesiTerreno{}, BracciPesiTerreno{}, QuotePesiTerreno{};
    double PesoTerreno = 0;
    // Share of blocks 1 … 6 behind the vertical through the stem root and its arm from the root
    // (positive toward the heel end).
    std::array<double, 7> PesiTerrenoMonte{}, BracciPesiTerrenoMonte{};
    double ForzaInerzia = 0;  // horizontal inertia of the wall line's masses
    double QuotaInerzia = 0;  // its height: above the stem root (real back face) or the base
};

struct ArgomentiPesi {
    double Hp = 0;               // stem height taken [cm]
    int NumSezioni = 9;          // section count of the call (moves the base of piece 2)
    bool Ideale = false;         // wall line through the heel end
    bool TensioniAmmissibili = false;  // allowable-stress variant
    double GammaMuro = 0;        // γw
    double GammaMedio = 0;       // γs, blocks 1, 2, 7
    double GammaStrato1 = 0;     // γ1, blocks 3 … 6
    double CoeffSismico = 0;     // kh, or C in the allowable-stress variant
};

PesiMuro CalcolaPesiMuro(const CalcoloMuro& c, const ArgomentiPesi& a);

// A thrust call's weights into the run's record, keeping the driver's heel surcharge in slot 0
// of the soil blocks.
void CopiaPesiMuro(PesiMuro& destinazione, const PesiMuro& chiamata);

}  // namespace dunor
