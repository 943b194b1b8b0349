#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_sezione_cursore.h"

#include <algorithm>
#include <string>

#include "runtime/text.h"

namespace dunor {

void SezioneTravettoSbalzoLat(StatoArmature& a, int n_top, int n_bot, double x, double r, double B, double dk) {
    FerriLongTab& f = a.Ferri;
    const int righe = std::min({n_top + n_bot, a.NumFerri, f.Capacita()});
    const int posti = static_cast<int>(f.XSezioneFerro.ubound(2));
    const auto membri = [&](int i) { return std::min(f.NumFerriGruppo(i), posti); };
    int m_sup = 0, m_inf = 0;
    for (int i = 1; i <= righe; ++i) {
        for (int k = 1; k <= membri(i); ++k) f.XSezioneFerro(i, k) = f.YSezioneFerro(i, k) = 999;
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const bool sup = tipo == "dir_sup";
        if (!sup && tipo != "dir_inf") continue;
        for (int s = 1; s < f.NumVertici(i); ++s) {
            const double x1 = std::min(f.XVertice(i, s), f.XVertice(i, s + 1));
            const double x2 = std::max(f.XVertice(i, s), f.XVertice(i, s + 1));
            if (x < x1 || x > x2) continue;
            for (int k = 1; k <= membri(i); ++k) f.YSezioneFerro(i, k) = sup ? -r : r - dk;
            (sup ? m_sup : m_inf) += f.NumFerriGruppo(i);
        }
    }
    const double largo = B - 4 - 2 * r;
    const auto passo = [&](int m) { return m <= 2 ? largo : largo / (m - 1); };
    const double p_sup = passo(m_sup), p_inf = passo(m_inf);
    int visti_sup = 0, visti_inf = 0;
    for (int i = 1; i <= righe; ++i) {
        const bool sup = rt::trim(f.TipoFerro(i).str()) == "dir_sup";
        for (int k = 1; k <= membri(i); ++k) {
            if (f.YSezioneFerro(i, k) == 999) continue;
            const int n = ++(sup ? visti_sup : visti_inf);
            f.XSezioneFerro(i, k) = n == 1 ? r : n == 2 ? B - 4 - r : r + (n - 2) * (sup ? p_sup : p_inf);
        }
    }
}

}  // namespace dunor
