#include "modules/thin_vault/drawings/volta_assonometria.h"

#include <cmath>
#include <numbers>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/thin_vault/drawings/volta_tratti.h"

namespace dunor {

AngoliVistaVolta AngoliAssonometriaVolta() {
    constexpr double grado = std::numbers::pi / 180;
    return {30 * grado, 0, -30 * grado};
}

PuntoTavolaVolta ProiettaPunto(const Punto3Volta& p, double x0, double y0, const AngoliVistaVolta& v) {
    const double cp = std::cos(v.Rotazione), sp = std::sin(v.Rotazione);
    const double u = std::cos(v.Inclinazione) * (p.X * cp + p.Y * sp) - p.Z * std::sin(v.Inclinazione);
    const double s = std::sin(v.Falda) * (p.Y * cp - p.X * sp) + std::sin(v.Falda) * p.Z;
    return {x0 + u, y0 - s};
}

SegmentoTavolaVolta ProiettaSegmento(const Segmento3Volta& s, double x0, double y0, const AngoliVistaVolta& v) {
    return {ProiettaPunto(s.a, x0, y0, v), ProiettaPunto(s.b, x0, y0, v)};
}

std::vector<Segmento3Volta> SegmentiAssonometria(double x, double y, double f, double c) {
    const double A = 50 * x / 2, B = 50 * y / 2, H = 50 * f, P = 50 * c;
    std::vector<Segmento3Volta> s;
    const auto tratto = [&s](Punto3Volta a, Punto3Volta b, RuoloAssonometria r) { s.push_back({a, b, r}); };
    const auto membro = [&](Punto3Volta a, Punto3Volta b) { tratto(a, b, RuoloAssonometria::Membro); };
    const double piedi = H + P;
    tratto({-A, B, piedi}, {A, B, piedi}, RuoloAssonometria::Contorno);
    tratto({-A, -B, piedi}, {A, -B, piedi}, RuoloAssonometria::Contorno);
    tratto({-A, -B, piedi}, {-A, B, piedi}, RuoloAssonometria::Contorno);
    tratto({A, -B, piedi}, {A, B, piedi}, RuoloAssonometria::Contorno);
    membro({-A, 0, 0}, {A, 0, 0});
    membro({0, B, 0}, {0, -B, 0});
    for (const Punto3Volta p : {Punto3Volta{A, 0, 0}, {-A, 0, 0}, {0, B, 0}, {0, -B, 0}}) membro(p, {p.X, p.Y, H});
    for (const double sx : {1.0, -1.0}) {
        membro({sx * A, 0, 0}, {sx * A, B, H});
        membro({sx * A, 0, 0}, {sx * A, -B, H});
    }
    for (const double sy : {1.0, -1.0}) {
        membro({0, sy * B, 0}, {A, sy * B, H});
        membro({0, sy * B, 0}, {-A, sy * B, H});
    }
    membro({-A, B, H}, {A, B, H});
    membro({-A, -B, H}, {A, -B, H});
    membro({A, -B, H}, {A, B, H});
    membro({-A, -B, H}, {-A, B, H});
    for (const Punto3Volta p : {Punto3Volta{A, B, H}, {A, -B, H}, {-A, -B, H}, {-A, B, H}}) membro(p, {p.X, p.Y, H + P});
    // The generators: the k-th of each family ends on the edge at depth k H / 20.
    const auto generatrice = [&](Punto3Volta a, Punto3Volta b) { tratto(a, b, RuoloAssonometria::Generatrice); };
    for (int k = 1; k <= 19; ++k) {
        const double i = k * A / 20, z = k * H / 20;
        generatrice({i, 0, 0}, {i, B, z});
        generatrice({-i, 0, 0}, {-i, B, z});
        generatrice({-i, 0, 0}, {-i, -B, z});
        generatrice({i, 0, 0}, {i, -B, z});
    }
    for (int k = 1; k <= 19; ++k) {
        const double j = k * B / 20, z = k * H / 20;
        generatrice({0, j, 0}, {A, j, z});
        generatrice({0, j, 0}, {-A, j, z});
        generatrice({0, -j, 0}, {-A, -j, z});
        generatrice({0, -j, 0}, {A, -j, z});
    }
    return s;
}

void DisegnaAssonometria(double x, double y, double f, double c, double x0, double y0) {
    const AngoliVistaVolta v = AngoliAssonometriaVolta();
    auto& d = Disegno;
    for (const Segmento3Volta& s : SegmentiAssonometria(x, y, f, c)) {
        switch (s.Ruolo) {
            case RuoloAssonometria::Contorno: volta::colore(2, 2); break;
            case RuoloAssonometria::Membro: volta::colore(3, 2); break;
            case RuoloAssonometria::Generatrice: volta::colore(4, 6); break;
        }
        const SegmentoTavolaVolta t = ProiettaSegmento(s, x0, y0, v);
        d.X1Ass = t.a.x, d.Y1Ass = t.a.y, d.X2Ass = t.b.x, d.Y2Ass = t.b.y;
        d.UsaCoordAss = 1;
        Linea();
    }
    d.UsaCoordAss = 0;
}

}  // namespace dunor
