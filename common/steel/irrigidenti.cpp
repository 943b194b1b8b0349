#include "common/steel/irrigidenti.h"

#include <cmath>

namespace dunor::acciaio {

DisposizioneIrrigidenti Disposizione(int tipo) {
    // Positions, first face, opposite face.
    static constexpr int kTabella[9][3] = {{1, 1, 0}, {1, 1, 1}, {2, 2, 0}, {2, 2, 1}, {3, 3, 0},
                                           {2, 2, 2}, {3, 3, 1}, {3, 3, 2}, {3, 3, 3}};
    if (tipo < 1 || tipo > 9) tipo = 1;
    const int* r = kTabella[tipo - 1];
    DisposizioneIrrigidenti d;
    d.Posizioni = r[0];
    d.PrimaFaccia = r[1];
    d.FacciaOpposta = r[2];
    d.PiuDiDue = tipo >= 4;
    d.UsaInterasse = tipo >= 3;
    return d;
}

MomentoIrrigidenti MomentoInerziaIrrigidenti(int tipo, double a, double b, double c, double s, double t, double fy) {
    MomentoIrrigidenti r;
    const auto finito = [](double v) { return std::isfinite(v); };
    if (!finito(t) || !(t > 0)) {
        r.Messaggio = "Spessore dell'anima del profilo nullo: scegliere prima un profilato.";
        return r;
    }
    if (!finito(fy) || !(fy > 0)) {
        r.Messaggio = "Inserire la tensione di snervamento dell'acciaio (fyk).";
        return r;
    }
    if (!finito(a) || !finito(b) || !finito(c) || !finito(s) || a < 0 || b < 0 || c < 0 || s < 0) {
        r.Messaggio = "Dimensioni degli irrigiditori non valide.";
        return r;
    }
    if (a < b) a = b;
    if (c < b) c = b;
    r.a_mm = a;
    r.c_mm = c;
    const DisposizioneIrrigidenti d = Disposizione(tipo);
    a /= 10, b /= 10, c /= 10, s /= 10;
    const double eps = std::sqrt(2350 / fy);
    const double e = 15 * eps * t;
    r.e = e;
    const double Al = a * b, Ap = b * (c - b);
    const int m = d.Posizioni, j = d.PrimaFaccia, k = d.FacciaOpposta, n = j + k;
    const double Aw = ((m - 1) * s + b + 2 * e) * t;
    const double A = Aw + n * (Al + Ap);
    // y from the opposite face of the web; the first face is at y = t.
    const double yl1 = t + a / 2, yp1 = t + a - b / 2;  // leg and lip on the first face
    const double yl2 = -a / 2, yp2 = -(a - b / 2);       // on the opposite face
    double yc = (Aw * t / 2 + j * (Al * yl1 + Ap * yp1) + k * (Al * yl2 + Ap * yp2)) / A;
    if (j == k) yc = t / 2;  // as many on each face: the web's mid-plane
    auto q = [](double v) { return v * v; };
    r.Isl = (n * b * b * Ap + n * a * a * Al + t * t * Aw) / 12 + Aw * q(yc - t / 2) + j * Al * q(yc - yl1) +
            j * Ap * q(yc - yp1) + k * Al * q(yc - yl2) + k * Ap * q(yc - yp2);
    r.A = A;
    r.yc = yc;
    r.Valido = true;
    return r;
}

}  // namespace dunor::acciaio
