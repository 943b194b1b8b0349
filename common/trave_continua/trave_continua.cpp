// Moment distribution, load patterns and the drawn position of support 1 of a continuous beam.
#include "common/trave_continua/trave_continua.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

FattoriDistribuzione FattoriRipartizione(const std::vector<double>& k) {
    const int n = static_cast<int>(k.size()) - 1;
    FattoriDistribuzione f;
    f.Sin.assign(u(n > 0 ? n : 1), 0.0);
    f.Des.assign(u(n > 0 ? n : 1), 0.0);
    for (int j = 1; j <= n - 1; ++j) {
        double fs;
        if (n == 2) fs = k[1] / (k[1] + k[2]);
        else if (j == 1) fs = 3 * k[1] / (3 * k[1] + 4 * k[2]);
        else if (j == n - 1) fs = 4 * k[u(n - 1)] / (4 * k[u(n - 1)] + 3 * k[u(n)]);
        else fs = k[u(j)] / (k[u(j)] + k[u(j + 1)]);
        f.Sin[u(j)] = fs;
        f.Des[u(j)] = 1 - fs;
    }
    return f;
}

EsitoDistribuzione DistribuisciMomenti(std::vector<double> ML, std::vector<double> MR,
                                       const FattoriDistribuzione& f) {
    const int n = static_cast<int>(ML.size());  // internal supports 1 … n − 1
    EsitoDistribuzione e;
    const auto nodo = [&](int j) {
        const double U = ML[u(j)] + MR[u(j)];
        const double p = -f.Sin[u(j)] * U;
        const double pd = -f.Des[u(j)] * U;
        ML[u(j)] += p;
        MR[u(j)] += pd;
        if (j > 1) MR[u(j - 1)] += p / 2;
        if (j < n - 1) ML[u(j + 1)] += pd / 2;
    };
    int cicli = 0;
    while (n > 1) {
        for (int j = 1; j <= n - 1; ++j) nodo(j);
        for (int j = n - 1; j >= 1; --j) nodo(j);
        ++cicli;
        bool in_equilibrio = true;
        for (int j = 1; j <= n - 1; ++j) {
            const double U = ML[u(j)] + MR[u(j)];
            if (!std::isfinite(U)) {
                e.Messaggio = "Distribuzione dei momenti non risolubile: rigidezza delle "
                              "campate nulla o non valida.";
                e.Cicli = cicli;
                return e;
            }
            if (std::fabs(U) > kTolleranzaDistribuzione) in_equilibrio = false;
        }
        if (in_equilibrio) break;
        if (cicli >= kMaxCicliDistribuzione) {
            e.Messaggio = "La distribuzione dei momenti non converge: controllare le "
                          "sezioni e i materiali delle campate.";
            e.Cicli = cicli;
            return e;
        }
    }
    e.Riuscito = true;
    e.Cicli = cicli;
    e.ML = std::move(ML);
    e.MR = std::move(MR);
    return e;
}

SchemaCarico CampateCaricate(int n, int k) {
    SchemaCarico s;
    s.Campata.assign(u(n + 2), false);
    auto& c = s.Campata;
    if (k <= n - 1) {
        c[u(k)] = c[u(k + 1)] = true;
        for (int j = k - 2; j >= 1; j -= 2) c[u(j)] = true;
        for (int j = k + 3; j <= n; j += 2) c[u(j)] = true;
    } else {
        for (int j = (k == n ? 1 : 2); j <= n; j += 2) c[u(j)] = true;
    }
    s.SbalzoSin = n >= 1 && !c[1];
    s.SbalzoDes = n >= 1 && !c[u(n)];
    return s;
}

double PrimoAppoggioDisegno(double sbalzo) {
    double s = 75 + sbalzo;
    const double resto = std::fmod(std::floor(s), 10.0);
    if (resto != 0 || s != std::floor(s)) s = std::floor(s) - resto + 10;
    return s;
}

}  // namespace dunor
