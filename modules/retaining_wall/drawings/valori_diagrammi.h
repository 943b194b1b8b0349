#pragma once
// What the wall's moment and pressure views both read of the result arrays and print: a value by
// section (0 outside the array), the nearest section to a share of a member, a whole number.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modules/retaining_wall/drawings/muro_anteprima.h"

namespace dunor::valori_diagrammi {

inline double a_indice(const std::vector<double>& v, int j) {
    return j >= 0 && j < static_cast<int>(v.size()) ? v[j] : 0.0;
}

inline PuntoMuro piu(PuntoMuro p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

inline std::string intero(double v) {
    const double r = std::round(v);
    return std::to_string(static_cast<long long>(r == 0 ? 0 : r));
}

// The value of a member at the section nearest to a share t (0 … 1) of its n sections.
inline double piu_vicina(const std::vector<double>& v, int n, double t) {
    return a_indice(v, static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * n)));
}

}  // namespace dunor::valori_diagrammi
