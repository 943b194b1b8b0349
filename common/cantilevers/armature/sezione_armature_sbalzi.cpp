#include "common/cantilevers/armature/sezione_armature_sbalzi.h"

#include <algorithm>

namespace dunor {

void PuntiFerroSezioneContrappeso(SezioneContrappeso& s, const StatoArmature& a, int i) {
    const FerriLongTab& f = a.Ferri;
    const int posti = static_cast<int>(f.YSezioneFerro.ubound(2));
    for (int j = 1; j <= std::min(f.NumFerriGruppo(i), posti); ++j)
        if (f.YSezioneFerro(i, j) != 999)
            s.dots.push_back({f.XSezioneFerro(i, j), f.YSezioneFerro(i, j), f.NumPosizione(i), a.FerroSel == i});
}

void StaffaSezioneContrappeso(SezioneContrappeso& s, const StatoArmature& a) {
    if (a.NumStaffe < 1 || a.Staffe.Capacita() < 1) return;
    s.DiametroStaffa = a.Staffe.FiBloc(1);
    s.PassoStaffa = a.Staffe.PasBloc(1);
    s.LunghezzaStaffa = a.Staffe.LunghezzaStaffa(1);
}

}  // namespace dunor
