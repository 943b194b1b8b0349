#include "common/plinto/analysis/plinto_pressioni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dunor {

namespace {

struct Punto {
    double x, y;
};

// Area moments of a simple polygon (counter-clockwise): 1, x, y, x², xy, y².
struct Momenti {
    double m0 = 0, mx = 0, my = 0, mxx = 0, mxy = 0, myy = 0;
};

Momenti MomentiPoligono(const std::vector<Punto>& v) {
    Momenti m;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Punto p = v[i], q = v[(i + 1) % n];
        const double c = p.x * q.y - q.x * p.y;
        m.m0 += c;
        m.mx += (p.x + q.x) * c;
        m.my += (p.y + q.y) * c;
        m.mxx += (p.x * p.x + p.x * q.x + q.x * q.x) * c;
        m.myy += (p.y * p.y + p.y * q.y + q.y * q.y) * c;
        m.mxy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c;
    }
    m.m0 /= 2;
    m.mx /= 6;
    m.my /= 6;
    m.mxx /= 12;
    m.myy /= 12;
    m.mxy /= 24;
    return m;
}

// The part of the rectangle [-a/2, a/2] x [-b/2, b/2] where A + B x + C y >= 0.
std::vector<Punto> ParteCompressa(double a, double b, double A, double B, double C) {
    const std::array<Punto, 4> r{{{-a / 2, -b / 2}, {a / 2, -b / 2}, {a / 2, b / 2}, {-a / 2, b / 2}}};
    std::vector<Punto> out;
    auto f = [&](Punto p) { return A + B * p.x + C * p.y; };
    for (std::size_t i = 0; i < 4; ++i) {
        const Punto p = r[i], q = r[(i + 1) % 4];
        const double fp = f(p), fq = f(q);
        if (fp >= 0) out.push_back(p);
        if ((fp >= 0) != (fq >= 0)) {
            const double t = fp / (fp - fq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

}  // namespace

PressioniLato PressioniDirezione(double N, double e, double s, double w) {
    if (std::fabs(e) <= s / 6) {
        const double media = N / (s * w), flessione = 6 * N * e / (s * s * w);
        return {media + flessione, media - flessione};
    }
    const double u = s / 2 - std::fabs(e);
    const double picco = 2 * N / (3 * u * w);
    return e > 0 ? PressioniLato{picco, 0} : PressioniLato{0, picco};
}

bool PianoSenzaTrazione(double N, double ex, double ey, double a, double b, PianoPressioni& piano,
                        std::string& messaggio) {
    const double area = a * b;
    // The whole section: the plane of the linear formula.
    piano.A = N / area;
    piano.B = N * ex / (b * a * a * a / 12);
    piano.C = N * ey / (a * b * b * b / 12);
    piano.Parzializzato = std::fabs(ex) / a + std::fabs(ey) / b > 1.0 / 6;
    piano.Iterazioni = 0;
    if (!piano.Parzializzato) return true;

    // Newton on the three equilibrium equations, scaled to the load and the sides:
    // int p = N, int p x = N ex, int p y = N ey over the compressed part, whose Jacobian is the
    // matrix of the part's area moments (p vanishes on its boundary). Each step is halved until
    // the residual falls.
    auto residuo = [&](double A, double B, double C, Momenti& m) {
        m = MomentiPoligono(ParteCompressa(a, b, A, B, C));
        const double r0 = (A * m.m0 + B * m.mx + C * m.my - N) / N;
        const double r1 = (A * m.mx + B * m.mxx + C * m.mxy - N * ex) / (N * a);
        const double r2 = (A * m.my + B * m.mxy + C * m.myy - N * ey) / (N * b);
        return std::array<double, 3>{r0, r1, r2};
    };
    auto norma = [](const std::array<double, 3>& r) {
        return std::max({std::fabs(r[0]), std::fabs(r[1]), std::fabs(r[2])});
    };
    Momenti m;
    auto r = residuo(piano.A, piano.B, piano.C, m);
    for (int it = 0; it < 100; ++it) {
        piano.Iterazioni = it;
        if (norma(r) < 1e-12) return true;
        // J d = -F with F in load units: rows scaled by 1, 1/a, 1/b as the residual.
        const double J[3][3] = {{m.m0, m.mx, m.my}, {m.mx, m.mxx, m.mxy}, {m.my, m.mxy, m.myy}};
        const double F[3] = {r[0] * N, r[1] * N * a, r[2] * N * b};
        const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                           J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                           J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
        if (!(std::fabs(det) > 0)) break;
        auto col = [&](int k) {
            double M[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) M[i][j] = j == k ? -F[i] : J[i][j];
            return (M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                    M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                    M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0])) /
                   det;
        };
        const double dA = col(0), dB = col(1), dC = col(2);
        double passo = 1;
        bool sceso = false;
        for (int k = 0; k < 40; ++k, passo /= 2) {
            Momenti mt;
            const double A = piano.A + passo * dA, B = piano.B + passo * dB, C = piano.C + passo * dC;
            const auto rt = residuo(A, B, C, mt);
            if (mt.m0 > 0 && norma(rt) < norma(r)) {
                piano.A = A;
                piano.B = B;
                piano.C = C;
                r = rt;
                m = mt;
                sceso = true;
                break;
            }
        }
        if (!sceso) break;
    }
    if (norma(r) < 1e-9) return true;
    messaggio = "Il calcolo non può essere eseguito.\r\n"
                "Le pressioni sul terreno non sono state trovate.";
    return false;
}

bool PressioniDelPlinto(double N, double eXm, double eYm, double Lmx, double Lmy,
                        PressioniPlinto& p, std::string& messaggio) {
    const auto x = PressioniDirezione(N, eXm, Lmx, Lmy);
    const auto y = PressioniDirezione(N, eYm, Lmy, Lmx);
    p.X1 = x.p1;
    p.X2 = x.p2;
    p.Y1 = y.p1;
    p.Y2 = y.p2;
    p.MaxX = std::max(x.p1, x.p2);
    p.MaxY = std::max(y.p1, y.p2);

    PianoPressioni piano;
    if (!PianoSenzaTrazione(N, eXm, eYm, Lmx, Lmy, piano, messaggio)) return false;
    p.A = piano.A;
    p.B = piano.B;
    p.C = piano.C;
    p.Parzializzata = piano.Parzializzato;
    double massima = 0;
    for (double sx : {-0.5, 0.5})
        for (double sy : {-0.5, 0.5})
            massima = std::max(massima, piano.A + piano.B * sx * Lmx + piano.C * sy * Lmy);
    p.Massima = massima;
    return true;
}

}  // namespace dunor
