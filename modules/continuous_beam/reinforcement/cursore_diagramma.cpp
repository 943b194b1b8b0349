#include "modules/continuous_beam/reinforcement/cursore_diagramma.h"

#include <cstddef>

namespace dunor {

double TaglioCalcestruzzo(const TraveArmature& t, int campata, double tau) {
    const auto i = static_cast<std::size_t>(campata);
    if (campata < 0 || i >= t.AltezzaUtile.size() || i >= t.BaseAnima.size()) return 0;
    return t.AltezzaUtile[i] * 0.9 * t.BaseAnima[i] * tau;
}

}  // namespace dunor
