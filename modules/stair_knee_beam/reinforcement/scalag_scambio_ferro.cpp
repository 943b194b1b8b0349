#include "modules/stair_knee_beam/reinforcement/scalag_scambio_ferro.h"

#include <algorithm>

#include "runtime/text.h"

namespace dunor {

CampataScambio CampataScambioSG(const TelaioArmaturaSG& t, int tratto) {
    const int k = std::clamp(tratto, 0, 2);
    const auto L = [&t](int j) { return t.LuceTratti[static_cast<std::size_t>(j)]; };
    CampataScambio c;
    c.XA = t.OrigineArm[static_cast<std::size_t>(k)];
    c.L = L(k);
    c.Lp = k > 0 ? L(k - 1) : 0;
    c.Ln = k < 2 ? L(k + 1) : 0;
    return c;
}

RitornoFerro IngressoFerroSG(StatoArmature& a, const EditorSG& e, const TelaioArmaturaSG& t, int i,
                             StatoDialogoFerri& x) {
    if (i < 1 || i > std::min(a.NumFerri, a.Ferri.Capacita())) return {};
    const RitornoFerro in = IngressoFerro(a.Ferri, i, CampataScambioSG(t, e.TrattoCorrente));
    FerroVersoDialogo(a.Ferri, i, in, x);
    x.FeDlg_MostraIndicatore = a.Ferri.MostraIndicatore(i);
    // The dialog's end routines read every bar's zone.
    a.CodiciPosFerri.redim(1, a.NumFerri);
    for (int k = 1; k <= a.NumFerri; ++k)
        a.CodiciPosFerri(k) = static_cast<std::size_t>(k) < e.ZonaFerro.size() ? e.ZonaFerro[static_cast<std::size_t>(k)] : "";
    return in;
}

bool RitornoFerroSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, int i, int tratto,
                    const StatoDialogoFerri& x) {
    auto& f = a.Ferri;
    if (i < 1 || i > std::min(a.NumFerri, f.Capacita())) return false;
    if (!RitornoDialogoFerro(f, i, CampataScambioSG(t, tratto), RitornoDaDialogo(x, f.NumVertici(i)))) return false;
    StiliDaDialogo(x, f, i);
    f.MostraIndicatore(i) = x.FeDlg_MostraIndicatore;
    const int sel = a.FerroSel >= 1 && a.FerroSel <= a.NumFerri ? a.FerroSel : i;
    AggiornaValoriSG(a, e, t, rt::trim(f.TipoFerro(sel).str()), sel);
    if (sel != i) AggiornaValoriSG(a, e, t, rt::trim(f.TipoFerro(i).str()), i);
    return true;
}

}  // namespace dunor
