#include "modules/continuous_beam/reinforcement/trave_armature.h"

#include <cmath>
#include <cstddef>

#include "runtime/numbers.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double TraveArmature::LunghezzaTotale() const {
    double s = 0;
    for (int i = 1; i <= n; ++i) s += L[u(i)];
    return s;
}

void DimensionaCodici(EditorTrave& e, int capacita_ferri) {
    e.CodiciPosizione.assign(u(std::max(capacita_ferri, 0) + 1), "");
}

double DeltaAscisse(const TraveArmature& t) { return DeltaAscisse(t.XA, t.XI); }

bool AltezzaUtileEditor(const TraveArmature& t, double x, double& d) {
    const double xa = std::round(x - DeltaAscisse(t));
    if (xa < 0 || xa >= static_cast<double>(t.AltezzaUtileX.size())) return false;
    d = t.AltezzaUtileX[static_cast<std::size_t>(xa)];
    return true;
}

std::vector<double> AscisseAppoggi(const TraveArmature& t, double larghezza_scala) {
    const double ls = t.LuceSbalzoSin(), ld = t.LuceSbalzoDes(), lt = t.LunghezzaTotale();
    const double x_origine = std::nearbyint(larghezza_scala / 2);  // halves to even
    const double v = x_origine - (lt + ls + ld) / 2 + ls;
    double primo = v >= 0 ? std::ceil(v) : std::floor(v);
    const double resto = std::fmod(primo, 10.0);
    if (resto > 0) primo -= resto;
    std::vector<double> xa(u(t.n + 2), 0.0);
    xa[0] = primo - ls;
    for (int i = 1; i <= t.n + 1; ++i) xa[u(i)] = xa[u(i - 1)] + t.L[u(i - 1)];
    return xa;
}

std::string CodicePosizione(const TraveArmature& t, int p, double x) {
    const int n = t.n;
    const auto XA = [&](int k) { return t.XA[u(k)]; };
    const auto B = [&](int k) { return t.B[u(k)]; };
    const auto s = [](int k) { return std::to_string(k); };
    if (p == 0) {
        if (XA(0) <= x && x < XA(1) - B(1) / 2) return "C0";
        if (XA(1) - B(1) / 2 <= x && x < XA(1)) return "A1S";
    } else if (p == n + 1) {
        if (XA(n + 1) <= x && x < XA(n + 1) + B(n + 1) / 2) return "A" + s(n + 1) + "D";
        if (XA(n + 1) + B(n + 1) / 2 <= x && x <= XA(n + 1) + t.L[u(n + 1)]) return "C" + s(n + 1);
    } else if (p >= 1 && p <= n) {
        if (XA(p) <= x && x < XA(p) + B(p) / 2) return "A" + s(p) + "D";
        if (XA(p) + B(p) / 2 <= x && x < XA(p + 1) - B(p + 1) / 2) return "C" + s(p);
        if (XA(p + 1) - B(p + 1) / 2 <= x && x < XA(p + 1)) return "A" + s(p + 1) + "S";
    }
    return "";
}

}  // namespace dunor
