#pragma once
// An independent solve of a truss figure for the tests.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modules/steel_elements/analysis/traliccio_geometria.h"

namespace dunor::test {

// Method of joints (any statics text, e.g. Hibbeler, "Structural Analysis", ch. 3): two
// equilibrium equations per node, unknowns the member forces (tension positive) and the three
// support reactions (left support fixed: Rx, Ry; right support on rollers: Ry), solved by
// Gaussian elimination with partial pivoting. Written apart from the solvers: it reads only the
// figure's nodes, members and loads.
struct SoluzioneNodi {
    std::vector<double> N;  // index 1 … members
    double RySin = 0, RyDes = 0, RxSin = 0;
    bool risolta = false;
};

inline SoluzioneNodi MetodoDeiNodi(const FiguraTraliccio& f) {
    const int m = f.NumAste(), nn = int(f.Nodi.size()), u = m + 3;
    SoluzioneNodi s;
    if (2 * nn != u) return s;
    std::vector<std::vector<double>> A(u, std::vector<double>(u + 1, 0.0));
    for (int a = 1; a <= m; ++a) {
        const int p = f.Aste[a].Da, q = f.Aste[a].A;
        const double dx = f.Nodi[q].x - f.Nodi[p].x, dy = f.Nodi[q].y - f.Nodi[p].y, l = std::hypot(dx, dy);
        // A tension pulls each end towards the other.
        A[2 * p][a - 1] += dx / l;
        A[2 * p + 1][a - 1] += dy / l;
        A[2 * q][a - 1] -= dx / l;
        A[2 * q + 1][a - 1] -= dy / l;
    }
    A[2 * f.AppoggioSin][m] = 1;
    A[2 * f.AppoggioSin + 1][m + 1] = 1;
    A[2 * f.AppoggioDes + 1][m + 2] = 1;
    for (int k = 0; k < nn; ++k) A[2 * k + 1][u] = f.Carichi[k];  // downward load moved to the right side
    for (int c = 0; c < u; ++c) {
        int piv = c;
        for (int r = c + 1; r < u; ++r)
            if (std::abs(A[r][c]) > std::abs(A[piv][c])) piv = r;
        if (std::abs(A[piv][c]) < 1e-12) return s;
        std::swap(A[c], A[piv]);
        for (int r = 0; r < u; ++r) {
            if (r == c || A[r][c] == 0) continue;
            const double k = A[r][c] / A[c][c];
            for (int j = c; j <= u; ++j) A[r][j] -= k * A[c][j];
        }
    }
    s.N.assign(m + 1, 0.0);
    for (int a = 1; a <= m; ++a) s.N[a] = A[a - 1][u] / A[a - 1][a - 1];
    s.RxSin = A[m][u] / A[m][m];
    s.RySin = A[m + 1][u] / A[m + 1][m + 1];
    s.RyDes = A[m + 2][u] / A[m + 2][m + 2];
    s.risolta = true;
    return s;
}

}  // namespace dunor::test
