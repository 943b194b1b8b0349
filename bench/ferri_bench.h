#pragma once
// A bar added by hand to the program-wide table, for the benches that lay out their bars
// themselves: its kind, the bars of its group, the diameter and the abscissae of its vertices.
#include <initializer_list>

#include "common/bars/tabelle_ferri.h"

namespace dunor::bench {

inline void Ferro(const char* tipo, int n, int d, std::initializer_list<double> x) {
    const int f = AggiungiFerro();
    Armature.Ferri.TipoFerro(f) = tipo;
    Armature.Ferri.NumFerriGruppo(f) = n;
    Armature.Ferri.Diametro(f) = d;
    int k = 1;
    for (double v : x) Armature.Ferri.XVertice(f, k++) = v;
}

}  // namespace dunor::bench
