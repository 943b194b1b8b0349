#include "common/util/numero_casella.h"

#include <limits>

#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {

double NumeroCasellaOInfinito(std::string_view testo) {
    try {
        return NumeroEntrambiSeparatori(testo);
    } catch (const rt::Error& e) {
        if (e.number() != rt::kOverflow) throw;
        const double infinito = std::numeric_limits<double>::infinity();
        return rt::trim(testo).starts_with('-') ? -infinito : infinito;
    }
}

}  // namespace dunor
