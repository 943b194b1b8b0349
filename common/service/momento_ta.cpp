#include "common/service/momento_ta.h"

namespace dunor {

double MomentoResistenteTA(double As, double H, double c, double Sigma) {
    // lever arm 0.9 (100 H - c) cm; /100 gives kg·m
    return As * Sigma * 0.9 * (100 * H - c) / 100;
}

}  // namespace dunor
