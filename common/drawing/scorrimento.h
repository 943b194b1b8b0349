#pragma once
// The vertical scroll of a bar editor's picture: its scroll bar runs 0 … 100 and sets ScaleTop to
// that percentage of the picture's scale height, the other scale values kept.
#include <algorithm>

namespace dunor {

inline double ScaleTopScorrimento(int valore, double scale_height) {
    return std::clamp(valore, 0, 100) / 100.0 * scale_height;
}

}  // namespace dunor
