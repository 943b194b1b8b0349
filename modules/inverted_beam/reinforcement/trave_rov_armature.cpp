#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

#include <cmath>
#include <cstddef>

#include "common/bars/disposizione_ferri.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double TraveRovArmature::LunghezzaTotale() const {
    double s = 0;
    for (int i = 1; i <= n && u(i) < L.size(); ++i) s += L[u(i)];
    return s;
}

double TraveRovArmature::YSuperiore(int k) const {
    const double ht = k >= 0 && u(k) < AltezzaTotale.size() ? AltezzaTotale[u(k)] : 0;
    return YOriginePicArm6 - MargineDis - AltezzaMax + ht;
}

double TraveRovArmature::InizioTrave() const {
    if (XA.size() < 2) return 0;
    return LuceSbalzoSin() > 0 ? XA[0] : XA[1] - W[1] / 2;
}

double TraveRovArmature::FineTrave() const {
    if (XA.size() < u(n + 2)) return 0;
    const double ld = L[u(n + 1)];
    return ld > 0 ? XA[u(n + 1)] + ld : XA[u(n + 1)] + W[u(n + 1)] / 2;
}

void DimensionaZone(EditorTraveRov& e, int capacita_ferri) {
    e.ZonaFerro.assign(u(std::max(capacita_ferri, 0) + 1), "");
}

double DeltaAscisse(const TraveRovArmature& t) { return DeltaAscisse(t.XA, t.XI); }

void TelaioPicArm6(TraveRovArmature& t) {
    const double ls = t.LuceSbalzoSin(), ld = t.LuceSbalzoDes(), lt = t.LunghezzaTotale();
    t.LarghezzaScala = lt + ls + ld + 170;
    t.AltezzaScala = t.LarghezzaScala * kAltezzaPicArm6Rov / kLarghezzaPicArm6Rov;
    t.ScalaPicArm6 = static_cast<float>(t.LarghezzaScala / kLarghezzaPicArm6Rov);
    t.XOrigine = t.LarghezzaScala / 2;
    double x1 = t.XOrigine - (lt + ls + ld) / 2 + ls;
    const double resto = std::fmod(std::nearbyint(x1), 10.0);  // halves to even
    if (resto > 0) x1 -= resto;
    t.XAppoggio1PicArm6 = x1;
    t.XA.assign(u(t.n + 2), 0.0);
    t.XA[0] = x1 - ls;
    for (int k = 1; k <= t.n + 1; ++k) t.XA[u(k)] = t.XA[u(k - 1)] + t.L[u(k - 1)];
    t.YOriginePicArm6 = -60 * t.ScalaPicArm6;
}

std::string ZonaFerroRov(const TraveRovArmature& t, int cc, double x) {
    const int n = t.n;
    const auto XA = [&](int k) { return t.XA[u(k)]; };
    const auto W = [&](int k) { return t.W[u(k)]; };
    const auto s = [](int k) { return std::to_string(k); };
    if (cc == 0) {
        if (XA(0) <= x && x < XA(1) - W(1) / 2) return "C0";
        if (XA(1) - W(1) / 2 <= x && x <= XA(1)) return "A1S";
    } else if (cc == n + 1) {
        if (XA(n + 1) <= x && x < XA(n + 1) + W(n + 1) / 2) return "A" + s(n + 1) + "D";
        if (XA(n + 1) + W(n + 1) / 2 <= x && x <= XA(n + 1) + t.L[u(n + 1)]) return "C" + s(n + 1);
    } else if (cc >= 1 && cc <= n) {
        if (XA(cc) <= x && x < XA(cc) + W(cc) / 2) return "A" + s(cc) + "D";
        if (XA(cc) + W(cc) / 2 <= x && x < XA(cc + 1) - W(cc + 1) / 2) return "C" + s(cc);
        if (XA(cc + 1) - W(cc + 1) / 2 <= x && x <= XA(cc + 1)) return "A" + s(cc + 1) + "S";
    }
    return "";
}

}  // namespace dunor
