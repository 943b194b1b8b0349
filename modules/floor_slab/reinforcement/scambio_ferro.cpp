#include "modules/floor_slab/reinforcement/scambio_ferro.h"

#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "runtime/text.h"

namespace dunor {

CampataScambio CampataScambioSolaio(const SolaioArmature& s, int S) {
    return {s.X(S), s.Luce(S), S == 0 ? 0 : s.Luce(S - 1), S == s.N + 1 ? 0 : s.Luce(S + 1)};
}

std::string IngressoDialogoFerroSolaio(StatoArmature& a, const EditorSolaio& e, const SolaioArmature& s, int i,
                                       StatoDialogoFerri& x) {
    if (i < 1 || i > a.NumFerri) return {};
    const int S = e.CampataCorrente;
    FerroVersoDialogo(a.Ferri, i, IngressoFerro(a.Ferri, i, CampataScambioSolaio(s, S)), x);
    CampateVersoDialogo(x, a, S, s.XA, s.N, e.CodicePosFerro);
    return rt::trim(a.Ferri.TipoFerro(i).str());
}

bool RitornoDialogoFerroSolaio(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s, int i,
                               const StatoDialogoFerri& x, bool ok) {
    if (!ok || i < 1 || i > a.NumFerri) return false;
    auto& f = a.Ferri;
    if (!RitornoDialogoFerro(f, i, CampataScambioSolaio(s, e.CampataCorrente), RitornoDaDialogo(x, f.NumVertici(i))))
        return false;
    StiliDaDialogo(x, f, i);
    AggiornaValori(a, e, rt::trim(f.TipoFerro(i).str()), i);
    return true;
}

}  // namespace dunor
