#include "modules/sections/window/pannello_acciaio.h"

#include <cmath>

#include "runtime/numbers.h"

namespace dunor::sez {

std::optional<double> FattoreKcVoce(int voce, double psi) {
    switch (voce) {
    case 1: return 1.0;
    case 2: return 1 / (1.33 - 0.33 * psi);
    case 3: return 0.94;
    case 4: return 0.90;
    case 5: return 0.91;
    case 6: return 0.86;
    case 7: return 0.77;
    case 8: return 0.82;
    default: return std::nullopt;
    }
}

MomentiEstremita CalcolaKcLineare(double Msx, double Mdx, double MomentoX, double MomentoY) {
    MomentiEstremita m;
    m.Msx = Msx;
    m.Mdx = Mdx;
    if (m.Msx == 0) {
        m.Msx = rt::round_decimal(std::hypot(MomentoX, MomentoY), 0);
        m.msx_riempito = m.Msx != 0;
    }
    if (std::abs(m.Mdx) > std::abs(m.Msx)) {
        m.Mdx = 0;
        m.mdx_azzerato = true;
    }
    m.RapportoMomenti = m.Msx != 0 ? m.Mdx / m.Msx : 0;
    m.FattoreKc = *FattoreKcVoce(2, m.RapportoMomenti);
    return m;
}

}  // namespace dunor::sez
