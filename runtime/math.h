#pragma once
// Mathematical constants of the calculations.
#include <numbers>

namespace dunor::rt {

// π as the calculations use it: the double nearest π, which is also what 4·atn(1) gives.
inline constexpr double kPi = std::numbers::pi;

}  // namespace dunor::rt
