#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"

#include <cstddef>

#include "common/bars/disposizione_ferri.h"

namespace dunor {

void AggiornaValori(StatoArmature& a, const TraveRovArmature& t, std::string_view tipo, int i, double* lunghezza) {
    const bool colonne = t.XA.size() > static_cast<std::size_t>(t.n + 1);
    const double x_primo = colonne ? t.XA[1] : 0;
    const double x_ultimo = colonne ? t.XA[static_cast<std::size_t>(t.n + 1)] : -1;
    AggiornaValoriTrave(a, tipo, i, x_primo, x_ultimo, lunghezza);
}

}  // namespace dunor
