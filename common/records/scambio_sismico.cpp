#include "common/records/scambio_sismico.h"

#include "runtime/checked.h"
#include "runtime/numbers.h"

namespace dunor {

double ValoreSismico::numero() const {
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    if (const auto* t = std::get_if<std::string>(&v_)) return rt::to_number(*t);
    return 0;
}

std::string ValoreSismico::testo() const {
    if (const auto* t = std::get_if<std::string>(&v_)) return *t;
    if (const auto* d = std::get_if<double>(&v_)) return rt::number_text(*d);
    return {};
}

ValoreSismico& ScambioSismico::operator()(int slot) {
    return Valori[rt::checked_offset(slot, 0, kSlot - 1, "ValoriSismici slot")];
}

const ValoreSismico& ScambioSismico::operator()(int slot) const {
    return Valori[rt::checked_offset(slot, 0, kSlot - 1, "ValoriSismici slot")];
}

}  // namespace dunor
