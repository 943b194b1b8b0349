#pragma once
// Resultant of the parabola-rectangle stresses of the concrete over a band of a section, in
// closed form. Depths y are measured down from the most compressed fibre; the strain profile is
// straight, ε(y) = εc·(x − y)/x with x > 0 the neutral-axis depth; the stress is fcd beyond εc2,
// fcd·(2η − η²) with η = ε/εc2 below it, and 0 in tension.
namespace dunor {

struct RisultanteCls {
    double forza = 0;    // compression positive [force]
    double momento = 0;  // first moment about the most compressed fibre, forza × depth [force·cm]
};

// Over the depths ya … yb, with a width that varies linearly from wa at ya to wb at yb.
RisultanteCls risultante_fascia(double ec, double x, double ya, double yb, double wa, double wb,
                                double fcd, double ec2);

// Stress of the parabola-rectangle law for a signed strain: fcd·sign(ε) beyond εc2, otherwise
// fcd·(ε/εc2)·(2 − ε/εc2), so a tensile strain gives the mirrored (negative) value.
double tensione_cls(double eps, double fcd, double ec2);

// Stress of the elastic-perfectly plastic steel: fyd·ε/εyd up to εyd, ±fyd beyond.
double tensione_acciaio(double eps, double fyd, double eyd);

}  // namespace dunor
