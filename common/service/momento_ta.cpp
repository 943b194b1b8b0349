#include "common/service/momento_ta.h"

#include "common/bar_areas/stringhe_ferri.h"

namespace dunor {

double MomentoResistenteTA(std::string_view Ferri, double H, double c, double Sigma) {
    return MomentoResistenteTAArea(AreaFerri(Ferri), H, c, Sigma);
}

double MomentoResistenteTAArea(double As, double H, double c, double Sigma) {
    // lever arm 0.9 (100 H - c) cm; /100 gives kg·m
    return As * Sigma * 0.9 * (100 * H - c) / 100;
}

}  // namespace dunor
