#include "modules/slab_opening/analysis/foro_dati.h"

#include "common/util/numeri_input.h"

namespace dunor {

double ValoreCasellaForo(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

void AcquisisciParametriForo(DatiForo& d) {
    for (int i = 0; i < kNumCampiForo; ++i) d.Valori[i] = ValoreCasellaForo(d.TestoDati[i]);
}

LatiForo LatiDelForo(int tipo, double lx, double ly, double dx, double dy) {
    switch (tipo) {
    case 1: return {dx, lx, ly, dy};            // upper right cut away
    case 2: return {lx, dx, ly, ly - dy};       // lower right
    case 3: return {lx, lx - dx, ly - dy, ly};  // lower left
    case 4: return {lx - dx, lx, dy, ly};       // upper left
    default: return {lx, lx, ly, ly};
    }
}

std::array<PuntoForo, 6> VerticiDelForo(int tipo, double lx, double ly, double dx, double dy, int& n) {
    n = 6;
    switch (tipo) {
    case 1: return {{{0, 0}, {lx, 0}, {lx, dy}, {dx, dy}, {dx, ly}, {0, ly}}};
    case 2: return {{{0, 0}, {dx, 0}, {dx, dy}, {lx, dy}, {lx, ly}, {0, ly}}};
    case 3: return {{{dx, 0}, {lx, 0}, {lx, ly}, {0, ly}, {0, dy}, {dx, dy}}};
    case 4: return {{{0, 0}, {lx, 0}, {lx, ly}, {dx, ly}, {dx, dy}, {0, dy}}};
    default: n = 4; return {{{0, 0}, {lx, 0}, {lx, ly}, {0, ly}, {0, 0}, {0, 0}}};
    }
}

}  // namespace dunor
