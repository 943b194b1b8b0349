#include "modules/inverted_beam/reinforcement/scambio_ferro_rov.h"

#include <cstddef>

#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "runtime/text.h"

namespace dunor {

CampataScambio DatiCampata(const TraveRovArmature& t, int c) {
    const auto L = [&](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < t.L.size() ? t.L[static_cast<std::size_t>(k)] : 0.0;
    };
    CampataScambio s;
    s.XA = c >= 0 && static_cast<std::size_t>(c) < t.XA.size() ? t.XA[static_cast<std::size_t>(c)] : 0.0;
    s.L = L(c);
    s.Lp = c == 0 ? 0 : L(c - 1);
    s.Ln = c == t.n + 1 ? 0 : L(c + 1);
    s.solo_molle = true;
    return s;
}

RitornoFerro IngressoFerro(StatoArmature& a, const EditorTraveRov& e, const TraveRovArmature& t, int i, int c,
                           StatoDialogoFerri& x) {
    const RitornoFerro in = IngressoFerro(a.Ferri, i, DatiCampata(t, c));
    FerroVersoDialogo(a.Ferri, i, in, x);
    // The end rules compare the bar's vertices with the columns: both in the editor's abscissas.
    CampateVersoDialogo(x, a, c, t.XA, t.n, e.ZonaFerro);
    return in;
}

bool RitornoDialogoFerro(StatoArmature& a, const TraveRovArmature& t, int i, int c, const StatoDialogoFerri& x,
                         bool ok) {
    if (i < 1 || i > a.NumFerri) return false;
    auto& f = a.Ferri;
    bool scritto = false;
    if (ok && RitornoDialogoFerro(f, i, DatiCampata(t, c), RitornoDaDialogo(x, f.NumVertici(i)))) {
        StiliDaDialogo(x, f, i);
        scritto = true;
    }
    AggiornaValori(a, t, rt::trim(f.TipoFerro(i).str()), i);
    return scritto;
}

}  // namespace dunor
