#include "modules/columns/drawings/pilastri_telaio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/disposizione_ferri.h"

namespace dunor {
namespace {

double at(const std::vector<double>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

}  // namespace

TelaioPilastri TelaioPilastrata(const StatoPilastrata& s, int filo) {
    TelaioPilastri t;
    const int n = s.NumPiani;
    if (n < 1) return t;
    t.NumPiani = n;
    const auto m = static_cast<std::size_t>(n + 2);
    t.Piede.assign(m, 0.0);
    t.Sinistra.assign(m, 0.0);
    t.Destra.assign(m, 0.0);
    const double B1 = at(s.BaseSez, 1);
    t.AltezzaTotale = at(s.QuotaPiano, n + 1) - at(s.QuotaPiano, 1);
    t.XFacciaDestra = B1 + kXSinistraTelaioPilastri;
    t.YBasePilastro = -kMargineTelaioPilastri - t.AltezzaTotale - kFondazioneTelaioPilastri;
    for (int i = 1; i <= n + 1; ++i) t.Piede[static_cast<std::size_t>(i)] = t.YBasePilastro + at(s.QuotaPiano, i);
    for (int i = 1; i <= n; ++i) {
        const double B = at(s.BaseSez, i);
        double sinistra = t.XFacciaDestra - B1;                 // left faces aligned
        if (filo == kFiloCentrale) sinistra = t.XFacciaDestra - B1 / 2 - B / 2;
        else if (filo == kFiloDestra) sinistra = t.XFacciaDestra - B;
        t.Sinistra[static_cast<std::size_t>(i)] = sinistra;
        t.Destra[static_cast<std::size_t>(i)] = sinistra + B;
    }
    return t;
}

int PianoDiQuota(const TelaioPilastri& t, double y) {
    for (int i = 1; i <= t.NumPiani; ++i)
        if (t.Piede[static_cast<std::size_t>(i)] <= y && y < t.Piede[static_cast<std::size_t>(i + 1)]) return i;
    return 0;
}

int PianoFerro(const TelaioPilastri& t, const FerriLongTab& f, int j) {
    if (f.NumVertici(j) < 2) return PianoDiQuota(t, f.YVertice(j, 1));
    return PianoDiQuota(t, (f.YVertice(j, 1) + f.YVertice(j, 2)) / 2);
}

int StaffeBloccoPilastri(double lunghezza, double passo) {
    // The length to a millionth of a centimetre: a block that is a whole number of spacings long
    // counts the same before and after its corners went through the file's 15 digits.
    return std::max(1, NumeroStaffe(std::round(lunghezza * 1e6) / 1e6, passo));
}

int PianoBlocco(const TelaioPilastri& t, const StaffeTab& s, int j) { return PianoDiQuota(t, s.YVerticeBlocco(j, 1)); }

double RisalitaFerriPianoPilastri(const TelaioPilastri& t, int i, double ancoraggio, double copriferro) {
    if (i >= t.NumPiani) return -copriferro;
    const double sommita = t.Piede[static_cast<std::size_t>(i + 1)];
    const double tetto = t.Piede[static_cast<std::size_t>(t.NumPiani + 1)];
    return std::min(ancoraggio, tetto - sommita - copriferro);
}

}  // namespace dunor
