#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"

#include <cstddef>
#include <string>

#include "common/bars/disposizione_ferri.h"
#include "common/log.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {

void AggiornaValori(StatoArmature& a, const TraveArmature& t, std::string_view tipo, int i, double* lunghezza) {
    const bool colonne = t.XA.size() > static_cast<std::size_t>(t.n + 1);
    const double x_primo = colonne ? t.XA[1] : 0;
    const double x_ultimo = colonne ? t.XA[static_cast<std::size_t>(t.n + 1)] : -1;
    try {
        AggiornaValoriTrave(a, tipo, i, x_primo, x_ultimo, lunghezza);
    } catch (const rt::Error& err) {
        ScriviLogModulo("02-AgV, case " + rt::trim(tipo));
        ScriviLogModulo("Errore " + std::to_string(err.number()) + ": " + std::string(err.description()));
    }
}

}  // namespace dunor
