#include "common/records/scambio_sismico.h"

#include <cmath>
#include <optional>

#include "runtime/checked.h"
#include "runtime/errors.h"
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

const std::array<const char*, 20> kNomiIsole = {
    "Arcipelago Toscano", "Isole Egadi", "Pantelleria", "Sardegna", "Lampedusa", "Linosa", "Ponza",
    "Palmarola", "Zannone", "Ventotene", "Santo Stefano", "Ustica", "Tremiti", "Alicudi", "Filicudi",
    "Panarea", "Stromboli", "Lipari", "Vulcano", "Salina"};

std::string IsolaSito(const ScambioSismico& v) {
    const auto numero = [&](int slot) -> std::optional<double> {
        if (v(slot).vuoto()) return std::nullopt;
        try {
            return v(slot).numero();
        } catch (const rt::Error&) {
            return std::nullopt;
        }
    };
    const std::optional<double> modo = numero(0), posizione = numero(6);
    if (!modo || *modo != 3 || !posizione) return {};
    const double p = *posizione;
    if (!(p >= 0 && p < static_cast<double>(kNomiIsole.size())) || p != std::trunc(p)) return {};
    return kNomiIsole[static_cast<std::size_t>(p)];
}

ValoreSismico& ScambioSismico::operator()(int slot) {
    return Valori[rt::checked_offset(slot, 0, kSlot - 1, "ValoriSismici slot")];
}

const ValoreSismico& ScambioSismico::operator()(int slot) const {
    return Valori[rt::checked_offset(slot, 0, kSlot - 1, "ValoriSismici slot")];
}

}  // namespace dunor
