#pragma once
// An independent resultant of a strain state for the tests of the section checks: the section
// cut into thin horizontal fibres over its real outline, the parabola-rectangle law of the
// concrete and the elastic-perfectly plastic law of the bars, summed numerically. It shares no
// code with the checks it verifies.
#include <cmath>
#include <functional>
#include <vector>

namespace dunor::testing {

struct LeggiMateriali {
    double fcd, fyd, Es, ec2;
};

struct Barra {
    double area;   // cm²
    double quota;  // depth below the top face [cm]
};

struct Risultato {
    double N;  // force, compression positive
    double M;  // force·cm about mid-height, positive when it compresses the top face
};

// ε(y) = eps_sopra + (eps_sotto − eps_sopra)·y/H, y the depth below the top face. `area` gives
// the concrete area between two depths, so a change of width inside a fibre costs no accuracy.
inline Risultato somma_fibre(double H, const std::function<double(double, double)>& area,
                             const std::vector<Barra>& barre, double eps_sopra, double eps_sotto,
                             const LeggiMateriali& m, int fibre = 40000) {
    auto eps = [&](double y) { return eps_sopra + (eps_sotto - eps_sopra) * y / H; };
    auto sigma_cls = [&](double e) {
        if (e <= 0) return 0.0;
        if (e >= m.ec2) return m.fcd;
        const double n = e / m.ec2;
        return m.fcd * (2 * n - n * n);
    };
    auto sigma_acciaio = [&](double e) {
        const double s = m.Es * e;
        return std::fmax(-m.fyd, std::fmin(m.fyd, s));
    };
    Risultato r{0, 0};
    const double dy = H / fibre;
    for (int i = 0; i < fibre; ++i) {
        const double y = (i + 0.5) * dy;
        const double f = sigma_cls(eps(y)) * area(y - dy / 2, y + dy / 2);
        r.N += f;
        r.M += f * (H / 2 - y);
    }
    for (const Barra& b : barre) {
        const double f = b.area * sigma_acciaio(eps(b.quota));
        r.N += f;
        r.M += f * (H / 2 - b.quota);
    }
    return r;
}

// The area between depths y1 < y2 of an outline whose width is `sopra` above depth h and
// `sotto` below it (a rectangle when the two are equal).
inline double area_due_larghezze(double sopra, double h, double sotto, double y1, double y2) {
    const double a = std::fmax(0.0, std::fmin(y2, h) - y1);
    const double b = std::fmax(0.0, y2 - std::fmax(y1, h));
    return sopra * a + sotto * b;
}

}  // namespace dunor::testing
