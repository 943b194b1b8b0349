#include "modules/retaining_wall/analysis/muro_vertici_strati.h"

#include <algorithm>
#include <cmath>

#include "runtime/errors.h"

namespace dunor {

void VerticiStrati(DatiMuro& d, double& angolo_mensola) {
    const int n = std::min(d.NumStrati, static_cast<int>(d.Strati.size()) - 1);
    const bool mensola = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    const double pm = d.PosizioneMensolaAerea, tr = d.SpessoreMensolaAereaIncastro,
                 te = d.SpessoreMensolaAereaEstremita, L = d.LunghezzaMensolaAerea;
    double D = 0;
    for (int i = 1; i < n; ++i) {
        StratoTerreno& s = d.Strati[static_cast<std::size_t>(i)];
        D += s.AltezzaStrato;
        s.XProfiloInf[1] = 0;
        s.YProfiloInf[1] = d.AltezzaMuro - D;
        if (mensola && D > pm + te && D < pm + tr && L > d.PendenzaInterna * tr)
            angolo_mensola = std::atan((tr - te) / (L - d.PendenzaInterna * tr));
    }
}

void ImpostaLatiStrato(DatiMuro& d, int i, const std::vector<double>& lx, const std::vector<double>& dy) {
    if (i < 1 || static_cast<std::size_t>(i) >= d.Strati.size()) rt::raise(9, "wall layer " + std::to_string(i));
    const int n = static_cast<int>(std::min(lx.size(), dy.size()));
    if (n > kMaxLatiProfiloInf) rt::raise(9, "lower boundary of " + std::to_string(n) + " sides");
    StratoTerreno& s = d.Strati[static_cast<std::size_t>(i)];
    s.NumLatiProfiloInf = n;
    for (int k = 1; k <= n; ++k) {
        s.XProfiloInf[k + 1] = s.XProfiloInf[k] + lx[k - 1];
        s.YProfiloInf[k + 1] = s.YProfiloInf[k] + dy[k - 1];
    }
}

}  // namespace dunor
