#pragma once
// Mid-span deflection of a span simply supported at its ends, under a uniform load and the two
// end moments of its continuity (sagging positive, so hogging end moments reduce it). Lengths
// in m, loads per unit length, moments and EI in the same force unit: q L⁴ / EI in m.
namespace dunor {

// 5 q L⁴ / 384: the uniform load's share, times EI.
inline double FrecciaCaricoUniforme(double q, double L) { return 5 * q * L * L * L * L / 384; }

// (Ma + Mb) L² / 16: the end moments' share, times EI.
inline double FrecciaMomentiEstremi(double Ma, double Mb, double L) { return (Ma + Mb) * L * L / 16; }

// Both together, divided by EI.
inline double FrecciaMezzeria(double q, double L, double Ma, double Mb, double EI) {
    return (FrecciaCaricoUniforme(q, L) + FrecciaMomentiEstremi(Ma, Mb, L)) / EI;
}

}  // namespace dunor
