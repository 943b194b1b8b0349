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
    auto& st = a.Staffe;
    if (c < 0 || c > t.n + 1) return;
    const int ts = u(c) < t.TipoSezione.size() ? t.TipoSezione[u(c)] : 1;
    for (int j = primo; j <= ultimo && j <= a.NumStaffe; ++j) {
        LunghezzeStaffa ls;
        if (LunghezzaTaglioStaffa(ts, st.BracBloc(j), st.LancStaf(j), at(t.H, c), at(t.BaseAnima, c),
                                  at(t.BaseMaggiore, c), at(t.AltezzaAla, c), at(t.AltezzaTotale, c), t.Copriferro, ls)) {
            st.LunghezzaStaffa(j) = ls.staffa;
            if (ls.con_ala) st.LunghezzaStaffaAla(j) = ls.ala;
        }
    }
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
