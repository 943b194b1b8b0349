#pragma once
// The pictures of the image combo cmbEstremi: the four shapes a bar's ends can take (TipoEstremi
// 1 to 4), each drawn as a bottom bar with both ends:
//   1 straight on (the anchorage continues the bar)   2 bent up at 45°
//   3 bent up square                                   4 bent up and hooked back inwards
#include <vector>

#include "platform/image.h"

namespace dunor {

inline constexpr int kLarghezzaEstremi = 64;  // pixels
inline constexpr int kAltezzaEstremi = 24;

// The four pictures, shape 1 first.
std::vector<platform::Image> ImmaginiEstremi();

}  // namespace dunor
