#include "modules/sections/analysis/triangolazione.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

// 360° minus the interior angle at a vertex of a clockwise outline, from the directions of the
// side before and after it: 180 or more marks a convex or straight corner.
double MisuraSvolta(double dir_prima, double dir_dopo) {
    const double d = rt::round_decimal(dir_dopo - dir_prima, 4);
    if (d == 0) return 180;
    if (d < 0) {
        if (d == -180) return 360;
        return d > -180 ? 180 + d : 540 + d;
    }
    if (d == 180) return 360;
    return d > 180 ? d - 180 : 180 + d;
}

// Signed distance of v from the line through a and b (positive on the interior side of a
// clockwise triangle); 0 for a line of zero length.
double Distanza(Punto v, Punto a, Punto b) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (l == 0) return 0;
    const double c = -((a.y - b.y) * b.x + (b.x - a.x) * b.y);
    return ((a.y - b.y) * v.x + (b.x - a.x) * v.y + c) / l;
}

}  // namespace

std::optional<std::vector<Triangolo>> TagliaOrecchie(const Contorno& c, double tolleranza) {
    return TagliaOrecchie(c, OpzioniTaglio{tolleranza, true});
}

std::optional<std::vector<Triangolo>> TagliaOrecchie(const Contorno& c, const OpzioniTaglio& opzioni) {
    const double tolleranza = opzioni.tolleranza;
    const int n = static_cast<int>(c.size());
    std::vector<Triangolo> triangoli;
    if (n < 3) return triangoli;
    std::vector<int> gemello(n, -1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && c[i] == c[j]) {
                gemello[i] = j;
                break;
            }
    auto stesso = [&](int a, int b) { return a == b || gemello[a] == b || gemello[b] == a || (gemello[a] >= 0 && gemello[a] == gemello[b]); };

    std::vector<bool> tagliato(n, false);
    int rimasti = n, prima = -1;
    while (static_cast<int>(triangoli.size()) < n - 2) {
        if (rimasti == prima) return std::nullopt;
        prima = rimasti;
        std::vector<int> lista;
        for (int i = 0; i < n; ++i)
            if (!tagliato[i]) lista.push_back(i);
        const int m = static_cast<int>(lista.size());
        std::vector<double> dir(m);
        for (int k = 0; k < m; ++k) {
            const double a = Azimut(c[lista[k]], c[lista[(k + 1) % m]]).value_or(0);
            dir[k] = opzioni.arrotonda_direzioni ? rt::round_decimal(a, 4) : a;
        }
        std::vector<bool> in_passata(m, false);
        for (int k = 0; k < m && static_cast<int>(triangoli.size()) < n - 2; ++k) {
            if (k > 0 && in_passata[k - 1]) continue;
            if (k == m - 1 && in_passata[0]) continue;
            const int ip = lista[(k + m - 1) % m], ic = lista[k], in = lista[(k + 1) % m];
            if (MisuraSvolta(dir[(k + m - 1) % m], dir[k]) < 180) continue;
            const Punto P = c[ip], C = c[ic], N = c[in];
            bool bloccato = false;
            for (int kv = 0; kv < m && !bloccato; ++kv) {
                const int iv = lista[kv];
                if (tagliato[iv]) continue;
                const Punto V = c[iv];
                double d[3] = {Distanza(V, P, N), Distanza(V, C, P), Distanza(V, N, C)};
                for (double& x : d)
                    if (std::abs(x) <= tolleranza) x = 0;
                if (d[0] < 0 || d[1] < 0 || d[2] < 0) continue;
                if (d[0] > 0 && d[1] > 0 && d[2] > 0) {
                    bloccato = true;
                    break;
                }
                if (stesso(iv, ip) || stesso(iv, ic) || stesso(iv, in)) continue;
                // V on a side of the triangle: it blocks when its own side runs into the triangle,
                // i.e. crosses P–N between P and N.
                int la = ip, lb = in;
                if (d[1] == 0) { la = ic; lb = ip; }
                if (d[2] == 0) { la = in; lb = ic; }
                int w = -1;
                for (int s = 1; s < m; ++s) {
                    const int cand = lista[(kv + m - s) % m];
                    if (!tagliato[cand]) { w = cand; break; }
                }
                if (w < 0 || stesso(w, la) || stesso(w, lb)) {
                    for (int s = 1; s < m; ++s) {
                        const int cand = lista[(kv + s) % m];
                        if (!tagliato[cand]) { w = cand; break; }
                    }
                }
                if (w < 0) continue;
                const Punto W = c[w];
                const double a1 = V.y - W.y, b1 = W.x - V.x, c1 = a1 * V.x + b1 * V.y;
                const double a2 = P.y - N.y, b2 = N.x - P.x, c2 = a2 * P.x + b2 * P.y;
                const double det = a1 * b2 - a2 * b1;
                if (det == 0) continue;
                const double xi = rt::round_decimal((c1 * b2 - c2 * b1) / det, 6);
                const double yi = rt::round_decimal((a1 * c2 - a2 * c1) / det, 6);
                const bool nel_riquadro = xi >= std::min(P.x, N.x) && xi <= std::max(P.x, N.x) &&
                                          yi >= std::min(P.y, N.y) && yi <= std::max(P.y, N.y);
                if (nel_riquadro && !(xi == V.x && yi == V.y)) bloccato = true;
            }
            if (bloccato) continue;
            triangoli.push_back({ip, ic, in});
            tagliato[ic] = true;
            in_passata[k] = true;
            --rimasti;
        }
    }
    return triangoli;
}

}  // namespace dunor::sez
