#include "modules/continuous_beam/reinforcement/scambio_ferro.h"

#include <cstddef>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"

namespace dunor {

CampataScambio DatiCampata(const TraveArmature& t, int c) {
    const auto L = [&](int k) { return k >= 0 && k <= t.n + 1 ? t.L[static_cast<std::size_t>(k)] : 0.0; };
    return {t.XA[static_cast<std::size_t>(c)], L(c), c == 0 ? 0 : L(c - 1), c == t.n + 1 ? 0 : L(c + 1)};
}

RitornoFerro IngressoFerro(const StatoArmature& a, const TraveArmature& t, int i, int c) {
    return IngressoFerro(a.Ferri, i, DatiCampata(t, c));
}

bool RitornoDialogoFerro(StatoArmature& a, const TraveArmature& t, int i, int c, const RitornoFerro& r, bool ok) {
    if (!ok || i < 1 || i > a.NumFerri) return false;
    if (!RitornoDialogoFerro(a.Ferri, i, DatiCampata(t, c), r)) return false;
    AggiornaValori(a, t, a.Ferri.TipoFerro(i).str(), i);
    return true;
}

}  // namespace dunor
