#include "common/plinto/reinforcement/eliminazione_plinto.h"

#include <algorithm>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/eliminazione_ferri.h"

namespace dunor {

bool EliminaSelPlinto(StatoArmature& a, FerriPlinto& p) {
    const int s = a.FerroSel;
    std::vector<std::string> codici;
    // Only the deleted record goes: the one before it keeps its count (its bars are in the
    // re-check's area of steel).
    if (!EliminaFerroSel(a, codici)) return false;
    if (s <= p.NumFerriDirX) p.NumFerriDirX = std::max(0, p.NumFerriDirX - 1);
    p.NumFerriDirX = std::min(p.NumFerriDirX, a.NumFerri);
    return true;
}

std::string DuplicaSelPlinto(StatoArmature& a, FerriPlinto& p) {
    const int s = a.FerroSel, n = a.NumFerri, m = p.NumFerriDirX;
    if (s < 1 || s > n) return {};
    // The table's rows run 0 … Capacita: one more bar past the last would be written outside it.
    if (n + 1 > a.Ferri.Capacita()) return std::string(kFerriEsauriti);
    auto& f = a.Ferri;
    const FerriLongTab copia = f;
    for (int k = n + 1; k >= s + 1; --k) f.CopiaRigaDa(copia, k - 1, k);
    const int primo = s <= m ? 1 : m + 1;
    for (int k = primo; k <= s; ++k) {
        for (int v = 1; v <= f.NumVertici(k) && v <= f.VerticiMax(); ++v) f.YVertice(k, v) = f.YVertice(k, v) - 50;
        f.YEtichettaFi(k) = f.YEtichettaFi(k) - 50;
        f.YEtichettaPos(k) = f.YEtichettaPos(k) - 50;
    }
    a.NumFerri = n + 1;
    for (int k = s; k <= a.NumFerri; ++k) f.NumPosizione(k) = k;
    if (s <= m) p.NumFerriDirX = m + 1;
    a.FerroSel = 0;
    return {};
}

}  // namespace dunor
