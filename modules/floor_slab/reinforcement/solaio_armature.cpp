#include "modules/floor_slab/reinforcement/solaio_armature.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double SolaioArmature::LunghezzaTotale() const {
    double t = 0;
    for (int i = 1; i <= N; ++i) t += Luce(i);
    return t;
}

double SolaioArmature::Luce(int i) const { return i >= 0 && u(i) < L.size() ? L[u(i)] : 0.0; }
double SolaioArmature::Base(int j) const { return j >= 0 && u(j) < B.size() ? B[u(j)] : 0.0; }
double SolaioArmature::X(int i) const { return i >= 0 && u(i) < XA.size() ? XA[u(i)] : 0.0; }

void DimensionaCodiciSolaio(EditorSolaio& e, int capacita_ferri) {
    e.CodicePosFerro.assign(u(std::max(capacita_ferri, 100) + 1), "");
}

double LarghezzaScalaPicArm6(const SolaioArmature& s) {
    return s.LunghezzaTotale() + s.LuceSbalzoSin() + s.LuceSbalzoDes() + 150;
}

double XPrimoAppoggioSolaio(double luce_sbalzo_sin) {
    double x = 75 + luce_sbalzo_sin;
    const double resto = std::fmod(std::nearbyint(x), 10.0);  // rounded as the classic CInt: halves to even
    if (resto > 0) x -= resto;
    return x;
}

std::vector<double> AscisseAppoggiSolaio(const std::vector<double>& L) {
    if (L.empty()) return {};
    std::vector<double> xa(L.size(), 0.0);
    xa[0] = XPrimoAppoggioSolaio(L.front()) - L.front();
    for (std::size_t i = 1; i < L.size(); ++i) xa[i] = xa[i - 1] + L[i - 1];
    return xa;
}

std::string CodiceSolaio(char lettera, int numero, const char* lato) {
    std::string codice(1, lettera);
    codice.append(std::to_string(numero)).append(lato);
    return codice;
}

std::string CodicePosizioneSolaio(const SolaioArmature& s, int j, double x) {
    const double L = s.Luce(j), d = x - s.X(j);
    if (L / 4 <= d && d <= 3 * L / 4) return CodiceSolaio('C', j);
    if (d >= 3 * L / 4 && j != s.N + 1) return CodiceSolaio('A', j + 1, "S");
    if (d <= L / 4 && j != 0) return CodiceSolaio('A', j, "D");
    return "";
}

int AppoggioDelCodice(std::string_view codice) {
    if (codice.size() < 3 || codice.front() != 'A') return 0;
    const char lato = codice.back();
    if (lato != 'S' && lato != 'D') return 0;
    int k = 0;
    for (char ch : codice.substr(1, codice.size() - 2)) {
        if (ch < '0' || ch > '9') return 0;
        k = k * 10 + (ch - '0');
    }
    return k;
}

double DeltaAscisseSolaio(const SolaioArmature& s) {
    if (s.XA.size() < 2 || s.XI.size() < 2) return 0;
    return s.XA[1] - s.XI[1];
}

bool QuotaFerriInfEditor(const SolaioArmature& s, double x, double& quota) {
    const double xa = std::round(x - DeltaAscisseSolaio(s));
    if (!(xa >= 0 && xa < static_cast<double>(s.QuotaFerriInf.size()))) return false;
    quota = s.QuotaFerriInf[static_cast<std::size_t>(xa)];
    return true;
}

}  // namespace dunor
