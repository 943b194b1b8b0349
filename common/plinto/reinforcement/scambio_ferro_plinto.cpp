#include "common/plinto/reinforcement/scambio_ferro_plinto.h"

namespace dunor {

RitornoFerro IngressoFerroPlinto(const StatoArmature& a, int i, StatoDialogoFerri& x) {
    RitornoFerro in = IngressoFerro(a.Ferri, i, CampataScambio{});
    in.Lprinc = {-1, -1};
    FerroVersoDialogo(a.Ferri, i, in, x);
    return in;
}

bool RitornoDialogoFerroPlinto(StatoArmature& a, int i, const StatoDialogoFerri& x, bool ok) {
    if (!ok || i < 1 || i > a.NumFerri) return false;
    auto& f = a.Ferri;
    RitornoFerro r = RitornoDaDialogo(x, f.NumVertici(i));
    r.Lprinc = {-1, -1};
    if (!RitornoDialogoFerro(f, i, CampataScambio{}, r)) return false;
    StiliDaDialogo(x, f, i);
    return true;
}

}  // namespace dunor
