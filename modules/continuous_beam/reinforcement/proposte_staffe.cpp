#include "modules/continuous_beam/reinforcement/proposte_staffe.h"

#include <cstddef>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"

namespace dunor {
double LiberoSinistro(const TraveArmature& t, int c) {
    return c == 0 ? t.Copriferro : t.B[static_cast<std::size_t>(c)] / 2;
}

double LiberoDestro(const TraveArmature& t, int c) {
    return c == t.n + 1 ? t.Copriferro : t.B[static_cast<std::size_t>(c + 1)] / 2;
}

std::vector<BloccoProposto> PropostaStaffe(std::string_view richiesta, const TraveArmature& t, int c) {
    return BlocchiProposti(richiesta, t.L[static_cast<std::size_t>(c)], LiberoSinistro(t, c), LiberoDestro(t, c), 15, 20);
}

bool InserisciProposta(StatoArmature& a, EditorTrave& e, const TraveArmature& t,
                       const std::vector<BloccoProposto>& blocchi, int campata) {
    return InserisciBlocchi(a, blocchi, [&](const BloccoProposto& b, int j) {
        e.CampataCorrente = campata;
        LeggiFerro(a, e, t, b.tipo, b.inizio, b.fine);
        a.Staffe.PasBloc(j) = b.passo;
        a.Staffe.DistPrimaStaffa(j) = b.prima;
        AggiornaValori(a, t, b.tipo, j);
    });
}

}  // namespace dunor
