#include "modules/stair_slab/reinforcement/scambio_ferro_scala.h"

#include <vector>

#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {

CampataScambio CampataScambioScala(const GeometriaFerriScala& g, int T) {
    if (T < 0 || T > 2) T = 1;
    const auto t = static_cast<std::size_t>(T);
    return {g.OrigineArm[t], g.LuceTratti[t], T == 0 ? 0 : g.LuceTratti[t - 1], T == 2 ? 0 : g.LuceTratti[t + 1]};
}

std::string IngressoDialogoFerroScala(StatoArmature& a, const GeometriaFerriScala& g, int T, int i, StatoDialogoFerri& x) {
    if (i < 1 || i > a.NumFerri) return {};
    FerroVersoDialogo(a.Ferri, i, IngressoFerro(a.Ferri, i, CampataScambioScala(g, T)), x);
    // The stretches as parts 0 … 2: the left cantilever, the span, the right cantilever.
    const std::vector<double> XA = {g.OrigineArm[0], g.OrigineArm[1], g.OrigineArm[2]};
    const std::vector<std::string> codici(static_cast<std::size_t>(a.NumFerri) + 1);
    CampateVersoDialogo(x, a, T < 0 || T > 2 ? 1 : T, XA, 1, codici);
    return rt::trim(a.Ferri.TipoFerro(i).str());
}

bool RitornoDialogoFerroScala(StatoArmature& a, const GeometriaFerriScala& g, int T, int i, const StatoDialogoFerri& x,
                              bool ok) {
    if (!ok || i < 1 || i > a.NumFerri) return false;
    if (x.FeDlg_NumFer < 1 || x.FeDlg_NumFer > kMaxFerriGruppoScala) return false;
    auto& f = a.Ferri;
    if (!RitornoDialogoFerro(f, i, CampataScambioScala(g, T), RitornoDaDialogo(x, f.NumVertici(i)))) return false;
    StiliDaDialogo(x, f, i);
    AggiornaValoriScala(f, i);
    return true;
}

}  // namespace dunor
