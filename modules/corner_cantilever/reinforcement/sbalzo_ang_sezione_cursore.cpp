#include "modules/corner_cantilever/reinforcement/sbalzo_ang_sezione_cursore.h"

#include <algorithm>
#include <string>

#include "runtime/text.h"

namespace dunor {

void SezioneAlCursoreSbalzoAng(StatoArmature& a, double X, double Bc, double AltezzaInternaTrave, double r) {
    FerriLongTab& f = a.Ferri;
    const int righe = std::min(a.NumFerri, f.Capacita());
    const int posti = static_cast<int>(f.XSezioneFerro.ubound(2));
    int nT = 0, nB = 0;
    for (int i = 1; i <= righe; ++i) {
        for (int k = 1; k <= f.NumFerriGruppo(i) && k <= posti; ++k) f.XSezioneFerro(i, k) = f.YSezioneFerro(i, k) = 999;
        const std::string kind = rt::trim(f.TipoFerro(i).str());
        if (kind != "dir_sup" && kind != "dir_inf") continue;
        for (int s = 1; s < f.NumVertici(i); ++s) {
            const double x1 = std::min(f.XVertice(i, s), f.XVertice(i, s + 1));
            const double x2 = std::max(f.XVertice(i, s), f.XVertice(i, s + 1));
            if (X < x1 || X > x2) continue;
            for (int k = 1; k <= f.NumFerriGruppo(i) && k <= posti; ++k)
                f.YSezioneFerro(i, k) = kind == "dir_sup" ? -r : r - AltezzaInternaTrave;
            (kind == "dir_sup" ? nT : nB) += f.NumFerriGruppo(i);
        }
    }
    const double largo = Bc - 2 * 2 - 2 * r;
    const double ST = nT > 2 ? largo / (nT - 1) : largo, SB = nB > 2 ? largo / (nB - 1) : largo;
    int visti_sup = 0, visti_inf = 0;
    for (int i = 1; i <= righe; ++i) {
        const std::string kind = rt::trim(f.TipoFerro(i).str());
        const bool sup = kind == "dir_sup";
        if (!sup && kind != "dir_inf") continue;
        for (int k = 1; k <= f.NumFerriGruppo(i) && k <= posti; ++k) {
            if (f.YSezioneFerro(i, k) == 999) continue;
            int& visti = sup ? visti_sup : visti_inf;
            const double passo = sup ? ST : SB;
            ++visti;
            f.XSezioneFerro(i, k) = visti == 1 ? r : visti == 2 ? Bc - 4 - r : (visti - 2) * passo + r;
        }
    }
}

}  // namespace dunor
