#include "modules/continuous_beam/reinforcement/scambio_staffe.h"

#include <cstddef>
#include <string>
#include <vector>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "common/bars/scambio_staffe.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

}  // namespace

void IngressoStaffe(const StatoArmature& a, const TraveArmature& t, std::string_view richiesta, int primo, int c,
                    StatoDialogoFerri& x) {
    IngressoBlocchi(a, at(t.XA, c), richiesta, primo, x);
}

void TagliStaffe(StatoArmature& a, const TraveArmature& t, int primo, int ultimo, int c) {
    TagliStaffeSezione(a, t, primo, ultimo, c);
}

bool RitornoStaffe(StatoArmature& a, const TraveArmature& t, std::string_view richiesta, int primo, int c,
                   const StatoDialogoFerri& x) {
    if (!RitornoBlocchi(a, at(t.XA, c), richiesta, primo, x,
                        [&](const std::string& tipo, int j) { AggiornaValori(a, t, tipo, j); }))
        return false;
    TagliStaffe(a, t, primo, richiesta.empty() ? primo : a.NumStaffe, c);
    return true;
}

}  // namespace dunor
