#pragma once
// The six unit load schemes of the stair, as closed forms: the beam along the horizontal
// projection on two supports at the beam axes with a cantilever beyond each ("Sin", "Cam",
// "Des"), and the clear span fixed at the beam faces ("Incas"). Moments are positive when they
// stretch the bottom fibre, shears are dM/dx.
//
// Abscissae are taken in cm, so that a concentrated action typed in whole centimetres is met
// exactly by the sample at its index; the forms work in metres.
#include <array>

#include "modules/stair_slab/analysis/scala_calcolo.h"

namespace dunor {

enum class TrattoScala { Sin, Cam, Des, Incas };

// A: 1 per metre on the whole beam; B: 1 per metre on the flight; C1, C2: a downward force 1 at
// F1, F2; D1, D2: a couple 1 at M1, M2 (the moment steps up by 1 going right).
enum SchemaScala : int { kSchemaA, kSchemaB, kSchemaC1, kSchemaC2, kSchemaD1, kSchemaD2, kSchemaTutti };
inline constexpr int kNumSchemiScala = 6;

// The coefficients of the schemes for one stair (in metres), set once before the sampling.
struct SchemiScala {
    double L = 0, Ls = 0, Ld = 0;  // span between the axes and the two cantilevers
    double a = 0, r = 0;           // start and length of the flight from the left axis
    double bs = 0, bd = 0, Lc = 0; // half widths of the beams and clear span
    double ar = 0, c = 0;          // start (from the left axis) and length of the clear flight
    std::array<double, 2> xF{}, xM{};             // positions [m]
    std::array<double, 2> xF_cm{}, xM_cm{};       // the same as typed [cm]
    std::array<bool, 2> F{}, M{};                 // the action is not 0
    // The same lengths in cm: where a load starts or stops is decided in cm, as typed.
    double L_cm = 0, Ls_cm = 0, Ld_cm = 0, a_cm = 0, r_cm = 0, bs_cm = 0, bd_cm = 0, ar_cm = 0, c_cm = 0;
    // Left support moment and reaction, right support moment and reaction of each scheme on the
    // simply supported beam with its cantilevers.
    std::array<double, kNumSchemiScala> M0{}, R{}, Md{}, Rd{};
    // Fixed-end scheme B: the end moments' magnitudes and the left reaction.
    double Msx = 0, Mdx = 0, Rsx = 0;
};

SchemiScala PreparaSchemi(const CalcoloScala& c);

// A value of a scheme at one sample, and whether the concentrated action 1 or 2 (a couple for
// the moments, a force for the shears) stands exactly on it: there the diagram has two values,
// the array holds the one on the left.
struct ValoreSchema {
    double valore = 0;
    std::array<bool, 2> salto{};
};

// `x_cm`: from the tip of the left cantilever ("Sin"), from the left axis ("Cam", "Incas"), from
// the right axis ("Des"). kSchemaTutti adds the six.
ValoreSchema MomentoX(const SchemiScala& s, TrattoScala t, double x_cm, int schema = kSchemaTutti);
ValoreSchema TaglioX(const SchemiScala& s, TrattoScala t, double x_cm, int schema = kSchemaTutti);

}  // namespace dunor
