#pragma once
// Strokes repeated along a length (a load band's hatching, a dashed mark): a preview draws them
// only while they are fewer than a picture has pixels across. A length out of any measure, as a
// project file can hold before its run refuses it, then draws its outline alone, at once and in
// little memory, instead of one stroke per step of its length.
#include <cmath>

namespace dunor {

inline constexpr double kMaxTratti = 5000;

// Whether the strokes every `passo` along `lunghezza` are drawn.
inline bool TrattiDisegnabili(double lunghezza, double passo) {
    return std::isfinite(lunghezza) && lunghezza / passo <= kMaxTratti;
}

}  // namespace dunor
