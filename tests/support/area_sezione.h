#pragma once
// The signed area of the section window's outline (SezioneVerifica) by the shoelace formula,
// written here apart from the code under test: negative for a clockwise outline.
#include "common/records/stato_sezione.h"

namespace dunor::testing {

inline double AreaContornoSezione() {
    const auto& sv = SezioneVerifica;
    const int n = sv.NumVerticiPoligono;
    double a = 0;
    for (int i = 1; i <= n; ++i) {
        const int j = i % n + 1;
        a += sv.XPoligono(i) * sv.YPoligono(j) - sv.XPoligono(j) * sv.YPoligono(i);
    }
    return a / 2;
}

}  // namespace dunor::testing
