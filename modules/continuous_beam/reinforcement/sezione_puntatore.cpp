#include "modules/continuous_beam/reinforcement/sezione_puntatore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace dunor {
namespace {

std::string trim(std::string_view s) {
    const auto b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? "" : std::string(s.substr(0, b + 1));
}

}  // namespace

SezioneFerri SezionePuntatore(StatoArmature& a, const TraveArmature& t, int cc, double x) {
    auto& f = a.Ferri;
    SezioneFerri r;
    for (int b = 1; b <= a.NumFerri; ++b)
        for (int k = 0; k <= 20; ++k) f.XSezioneFerro(b, k) = f.YSezioneFerro(b, k) = 999;
    if (cc < 0 || cc > t.n + 1) return r;
    const auto ucc = static_cast<std::size_t>(cc);
    const double h = t.H[ucc], Bw = t.BaseAnima[ucc], Bf = t.BaseMaggiore[ucc], o = (Bf - Bw) / 2;
    int nTop = 0, nBot = 0, laterali = 0;
    const auto gruppo = [&](int b) { return std::clamp(f.NumFerriGruppo(b), 0, 20); };
    const auto profondita = [&](int b, double y) {
        for (int k = 1; k <= gruppo(b); ++k) f.YSezioneFerro(b, k) = y;
    };
    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string k = trim(f.TipoFerro(b).str());
        const int n = gruppo(b);
        for (int s = 1; s < f.NumVertici(b); ++s) {
            const double x1 = f.XVertice(b, s), x2 = f.XVertice(b, s + 1);
            if (x < std::min(x1, x2) || x > std::max(x1, x2)) continue;
            const double y1 = f.YVertice(b, s), y2 = f.YVertice(b, s + 1);
            const auto Y = [&](int v) { return f.YVertice(b, v); };
            const auto sopra = [&] { profondita(b, 0), r.NumFerriSupSezione += n; };
            const auto sotto = [&](double d) { profondita(b, d), r.NumFerriInfSezione += n; };
            const auto inclinato = [&] {
                const double alto = std::max(y1, y2);
                const double y = x2 == x1 ? alto : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
                double d = y - alto;
                if (std::fabs(d) < 0.0001) d = 0;
                profondita(b, d);
                r.NumFerriPiegatiSezione += n;
            };
            if (k == "dir_sup") {
                nTop += n;
                sopra();
            } else if (k == "dir_inf") {
                nBot += n;
                sotto(-h);
            } else if (k == "pie_inf" || k == "pie_sup" || k == "sup_inf" || k == "inf_sup" || k == "mol_sin" ||
                       k == "mol_des") {
                nTop += n;
                nBot += n;
                if (k == "pie_inf") {
                    if (s == 1 || s == 5) sopra();
                    else if (s == 2 || s == 4) inclinato();
                    else sotto(-std::fabs(Y(3) - Y(2)));
                } else if (k == "pie_sup") {
                    if (s == 1) sotto(-std::fabs(Y(3) - Y(2)));
                    else if (s == 5) sotto(-std::fabs(Y(5) - Y(4)));
                    else if (s == 2 || s == 4) inclinato();
                    else sopra();
                } else if (k == "sup_inf") {
                    if (s == 1) sopra();
                    else if (s == 2) inclinato();
                    else sotto(-std::fabs(Y(3) - Y(2)));
                } else if (k == "inf_sup") {
                    if (s == 1) sotto(-std::fabs(Y(3) - Y(2)));
                    else if (s == 2) inclinato();
                    else sopra();
                } else {
                    if (s == 1) {
                        sopra();
                        r.DoppiaPresenza = true;
                    } else if (s == 3) {
                        sotto(2 * t.Copriferro - t.AltezzaTotale[ucc]);
                    }
                }
            } else if (k == "dir_par" && s == 1) {
                profondita(b, -1);  // placed below, once the side bars met are all known
                laterali += n;
            }
        }
    }
    // Side bars: one spacing for all the groups met.
    if (laterali > 0) {
        const double d = h / (laterali + 1);
        int j = 0;
        for (int b = 1; b <= a.NumFerri; ++b)
            if (trim(f.TipoFerro(b).str()) == "dir_par" && f.YSezioneFerro(b, 1) == -1)
                for (int k = 1; k <= gruppo(b); ++k) f.YSezioneFerro(b, k) = -(++j) * d;
    }

    // Slots across the section.
    double passo = 999;
    if (nTop >= 3) passo = std::min(passo, (Bw - 4) / (nTop - 1));
    if (nBot >= 2) passo = std::min(passo, (Bw - 4) / (nBot - 1));
    if (nBot == 1) passo = std::min(passo, Bw / 2);
    const int S = std::max(nTop, nBot);
    std::vector<bool> alto(static_cast<std::size_t>(2 * S + 4), false), basso(alto.size(), false);
    const auto occupa = [](std::vector<bool>& v, int q) {
        if (q >= 0 && static_cast<std::size_t>(q) < v.size()) v[static_cast<std::size_t>(q)] = true;
    };
    const auto occupato = [](const std::vector<bool>& v, int q) {
        return q >= 0 && static_cast<std::size_t>(q) < v.size() && v[static_cast<std::size_t>(q)];
    };
    occupa(alto, S + 1);
    occupa(basso, S + 1);
    int angoli_inf = 0, angoli_sup = 0, it = 0, ib = 0, p = 0;
    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string k = trim(f.TipoFerro(b).str());
        for (int g = 1; g <= gruppo(b); ++g) {
            if (f.YSezioneFerro(b, g) == 999) continue;
            double xs = 0;
            if (k == "dir_inf") {
                if (angoli_inf == 0) {
                    xs = o;
                } else if (angoli_inf == 1) {
                    xs = o + Bw - 4;
                } else {
                    ++ib;
                    int q = ib;
                    if (occupato(basso, q)) q = ib + p;
                    occupa(basso, q);
                    xs = o + q * passo;
                }
                ++angoli_inf;
            } else if (k == "dir_sup") {
                if (angoli_sup == 0) {
                    xs = 0;
                } else if (angoli_sup == 1) {
                    xs = Bf - 4;
                } else {
                    ++it;
                    int q = it;
                    if (occupato(alto, q)) q = it + p;
                    occupa(alto, q);
                    xs = o + q * passo;
                }
                ++angoli_sup;
            } else if (k == "dir_par") {
                xs = o;
            } else {
                const int m = std::max(it, ib);
                ++p;
                occupa(alto, m + p);
                occupa(basso, m + p);
                xs = o + (angoli_inf == 0 ? m + p - 1 : m + p) * passo;
            }
            f.XSezioneFerro(b, g) = xs;
        }
    }
    return r;
}

}  // namespace dunor
