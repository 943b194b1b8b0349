#include "modules/inverted_beam/reinforcement/scambio_staffe_rov.h"

#include <cstddef>

#include "common/bars/disposizione_ferri.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

}  // namespace

double LiberoSinistro(const TraveRovArmature& t, int c) { return c == 0 ? t.Copriferro : at(t.W, c) / 2; }

double LiberoDestro(const TraveRovArmature& t, int c) { return c == t.n + 1 ? t.Copriferro : at(t.W, c + 1) / 2; }

std::vector<BloccoProposto> PropostaStaffe(std::string_view richiesta, const TraveRovArmature& t, int c) {
    if (c < 0 || c > t.n + 1 || at(t.L, c) <= 0) return {};
    return BlocchiProposti(richiesta, at(t.L, c), LiberoSinistro(t, c), LiberoDestro(t, c), 15, 20);
}

bool InserisciProposta(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t,
                       const std::vector<BloccoProposto>& blocchi, int campata) {
    const int primo = a.NumStaffe + 1;
    const bool fatto = InserisciBlocchi(a, blocchi, [&](const BloccoProposto& b, int j) {
        e.CampataCorrente = campata;
        LeggiFerro(a, e, t, b.tipo, b.inizio, b.fine);
        a.Staffe.PasBloc(j) = b.passo;
        a.Staffe.DistPrimaStaffa(j) = b.prima;
        AggiornaValori(a, t, b.tipo, j);
    });
    if (fatto) TagliStaffe(a, t, primo, a.NumStaffe, campata);
    return fatto;
}

void IngressoStaffe(const StatoArmature& a, const TraveRovArmature& t, std::string_view richiesta, int primo, int c,
                    StatoDialogoFerri& x) {
    IngressoBlocchi(a, at(t.XA, c), richiesta, primo, x);
}

bool RitornoStaffe(StatoArmature& a, const TraveRovArmature& t, std::string_view richiesta, int primo, int c,
                   const StatoDialogoFerri& x) {
    const bool fatto = RitornoBlocchi(a, at(t.XA, c), richiesta, primo, x,
                                      [&](const std::string& tipo, int j) { AggiornaValori(a, t, tipo, j); });
    if (fatto) TagliStaffe(a, t, primo, richiesta.empty() ? primo : a.NumStaffe, c);
    return fatto;
}

void TagliStaffe(StatoArmature& a, const TraveRovArmature& t, int primo, int ultimo, int c) {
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

}  // namespace dunor
