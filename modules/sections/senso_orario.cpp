#include "modules/sections/senso_orario.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/dxf_import/lettore_dxf.h"
#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {

double SensoOrario() {
    auto& s = SezioneVerifica;
    const long n = s.NumVerticiPoligono;
    if (n < 0 || n > s.XPoligono.ubound() || n > s.YPoligono.ubound())
        rt::raise(rt::kSubscript, "SensoOrario: " + std::to_string(n) + " vertices for arrays up to " +
                                      std::to_string(std::min(s.XPoligono.ubound(), s.YPoligono.ubound())));
    if (n == 0) return 0;
    std::vector<double> x(n), y(n);
    for (long i = 0; i < n; ++i) {
        x[i] = s.XPoligono(i + 1);
        y[i] = s.YPoligono(i + 1);
    }
    double area = 0;
    for (long i = 0; i < n; ++i) area += y[i] * (x[(i + 1) % n] - x[(i + n - 1) % n]);
    area /= 2;
    if (area < 0) {
        std::reverse(x.begin() + 1, x.end());
        std::reverse(y.begin() + 1, y.end());
    }
    s.XProfilo.redim(1, n);
    s.YProfilo.redim(1, n);
    for (long i = 0; i < n; ++i) {
        s.XProfilo(i + 1) = x[i];
        s.YProfilo(i + 1) = y[i];
    }

    long inizio = 0;
    static constexpr std::array<std::string_view, 5> kLamiere = {"1H53", "2H40R", "4H95", "AS65R",
                                                                 "A75/P570"};
    if (std::find(kLamiere.begin(), kLamiere.end(), NomeProfilo(s.Profilato)) != kLamiere.end()) {
        inizio = n > 1 ? 1 : 0;
    } else {
        double massima = -1;
        for (long i = 0; i < n; ++i) {
            const double d = rt::round_decimal(
                std::hypot(x[i] - s.XBaricentroSez, y[i] - s.YBaricentroSez), 4);
            if (d > massima) {
                massima = d;
                inizio = i;
            }
        }
    }
    for (long i = 0; i < n; ++i) {
        s.XPoligono(i + 1) = x[(inizio + i) % n];
        s.YPoligono(i + 1) = y[(inizio + i) % n];
    }
    return area;
}

bool ImportaSezioneDXF() {
    LeggiFileDXF();
    if (ImportazioneDXF.ErroreDXF) return false;
    OrdinaVerticiSezione();
    if (ImportazioneDXF.ErroreDXF) return false;
    auto& s = SezioneVerifica;
    const long n = s.NumVerticiPoligono;
    if (n > 1 && s.XPoligono(n) == s.XPoligono(1) && s.YPoligono(n) == s.YPoligono(1))
        s.NumVerticiPoligono = static_cast<int>(n - 1);
    return true;
}

}  // namespace dunor
