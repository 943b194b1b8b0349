#include "modules/plane_frame/analysis/telaio_rigidezze.h"

namespace dunor {

namespace {
TabellaCalcolo tabella(int righe, int colonne) {
    return TabellaCalcolo(static_cast<std::size_t>(righe) + 1, std::vector<double>(static_cast<std::size_t>(colonne) + 1));
}
}  // namespace

void RigidezzeTelaio(const TelaioCalcolo& t, RisultatiTelaio& r) {
    const int ni = t.NumImpalcati, np = t.NumPilastri;
    for (auto* a : {&r.InerziaTrave, &r.RigidezzaTrave, &r.InerziaRitto, &r.RigidezzaRitto, &r.RigidezzaNodo})
        *a = tabella(ni, np);
    r.RigidezzaPiano.assign(static_cast<std::size_t>(ni) + 1, 0.0);
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= t.NumCampate; ++j) {
            const double h = t.AltezzaTrave[i][j];
            r.InerziaTrave[i][j] = t.BaseTrave[i][j] * h * h * h / 12;
            r.RigidezzaTrave[i][j] = t.E * r.InerziaTrave[i][j] / t.LuceTrave[j];
        }
        for (int j = 1; j <= np; ++j) {
            const double h = t.AltezzaRitto[i][j];
            r.InerziaRitto[i][j] = t.BaseRitto[i][j] * h * h * h / 12;
            r.RigidezzaRitto[i][j] = t.E * r.InerziaRitto[i][j] / t.LuceRitto[i];
        }
    }
    for (int i = 1; i <= ni; ++i) {
        double somma = 0;
        for (int j = 1; j <= np; ++j) {
            double k = r.RigidezzaRitto[i][j];
            if (j > 1) k += r.RigidezzaTrave[i][j - 1];
            if (j < np) k += r.RigidezzaTrave[i][j];
            if (i < ni) k += r.RigidezzaRitto[i + 1][j];
            r.RigidezzaNodo[i][j] = k;
            somma += r.RigidezzaRitto[i][j];
        }
        r.RigidezzaPiano[i] = somma / (t.LuceRitto[i] * t.LuceRitto[i]);
    }
}

}  // namespace dunor
