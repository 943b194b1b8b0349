#include "modules/stair_knee_beam/drawings/scalag_gradino.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {

using namespace tavola_sg;

MisureGradinoSG ParticolareGradinoSG(platform::Surface& target, const QuadroTavolaSG& q) {
    Disegno.PicDisegno = &target;
    MisureGradinoSG e;
    const double k = 2.5, sg = q.alfa >= 0 ? 1 : -1, D = q.D, s = q.s, P = q.P, alz = q.alz, W = q.W;
    const double al = q.alfa, sa = std::sin(al), ca = std::cos(al), ta = std::tan(al);
    const double F = s <= 5 ? 1.5 : 2, G = s <= 5 ? 0.5 : 1;
    const double X = F * (1 + sg * ta + 1 / ca) - s / ca, Y = X / std::fabs(ta);
    const double len = Y > 2 * G ? Y - 2 * G : (Y > G ? Y - G : Y);
    const double a = q.x0 + q.L + q.Ssx + q.Sdx + 150;
    const double b = q.y0 - q.DistanzaSezAA + q.Mg;
    const int N = q.N;
    const double rk = k * G, coda = q.CodaUncino;
    const char* lato1 = D > 0 ? "B" : "A";
    const char* lato2 = D > 0 ? "A" : "B";

    // 1. The two circles, their outer common tangents and the title.
    colori(7, "     8");
    const double xs = e.xs = a + q.LPsx + P * (N / 2) + P / 2;
    const double ys = e.ys = b + sg * alz * N / 2.0 - 5 - (D < 0 ? alz : 0);
    const double r1 = e.r1 = 0.8 * P, J = e.J = 25 + 2.5 * (s + 0.8 * P);
    const double O = e.O = xs - 120 * sg, Q = e.Q = ys + 120;
    cerchio(xs, ys, r1);
    cerchio(O, Q, J);
    {
        const double phi = std::atan((O - xs) / (Q - ys)), d = std::hypot(O - xs, Q - ys);
        const double rapporto = d / (J - r1);
        if (rapporto > 1) {
            const double R = std::atan(std::sqrt(rapporto * rapporto - 1));
            for (const double th : {phi - R, phi + R}) {
                const double ux = std::sin(th), uy = std::cos(th);
                LineaTratteggiata(xs - r1 * ux, ys - r1 * uy, O - J * ux, Q - J * uy, 5, 5);
            }
        }
    }
    testo("Particolare  1:20", O - 80, Q + J + q.AltTesto, q.AltTesto, 0);

    // 2. The step and the slab's soffit inside the large circle.
    const auto su_cerchio = [&](double dx) { return J * J - dx * dx > 0 ? std::sqrt(J * J - dx * dx) : 0.0; };
    const auto corda = [&](double w) {
        if (!(J * J - w * w > 0)) return;
        const double mx = O - w * sa, my = Q + w * ca, h = std::sqrt(J * J - w * w);
        linea(mx - h * ca, my - h * sa, mx + h * ca, my + h * sa);
    };
    colori(3, "     4");
    linea(O - sg * k * P / 2, Q + k * alz, O + sg * k * P / 2, Q + k * alz);
    linea(O - sg * k * P / 2, Q + k * alz, O - sg * k * P / 2, Q);
    linea(O - sg * J, Q, O - sg * k * P / 2, Q);
    linea(O + sg * k * P / 2, Q + k * alz, O + sg * k * P / 2, Q + su_cerchio(k * P / 2));
    corda(k * (std::fabs(sa) * P / 2 - s));

    // 3. Bars: the slab's, the one round the upper step, the two step bars with their hooks.
    colori(12, "     1");
    corda(k * (F + std::fabs(sa) * P / 2 - s));
    {
        const double xa = O + sg * k * (P / 2 - F), xb = O + sg * k * (P / 2 + F), yt = Q + k * (alz - F);
        linea(xa, yt, xb, yt);
        linea(xa, yt, xa, Q - k * F);
        linea(xa, Q - k * F, O + sg * (2.5 * P - 5 * F - su_cerchio(F)), Q - k * F);
        linea(xb, yt, xb, Q + su_cerchio(k * (F + P / 2)));
        for (const auto& [sx, sy] : {std::pair{xa, Q - k * F}, std::pair{xb, yt}}) {
            linea(sx, sy, sx + sg * k * len, sy);
            uncino(sx + sg * k * len, sy, sg, 0, rk, lato1, coda);
            const double fx = sx, fy = sy - k * X;
            linea(sx, sy, fx, fy);
            const double hx = sx + sg * k * Y + 25 * sg * ca, hy = sy + 25 * sg * sa;
            linea(fx, fy, hx, hy);
            uncino(hx, hy, hx - fx, hy - fy, rk, lato2, coda);
        }
    }

    // 4. One step stirrup, its three legs and its two hooks written and summed.
    {
        const double zx = O + sg * k * (P / 2 - F), zy = Q - k * (0.7 * alz + 0.5 * s);
        const auto cm = [&](double l) { return ArrotondaSG(std::fabs(l) / k); };
        const double x1 = zx + sg * k * (P + len);
        linea(zx, zy, x1, zy);
        uncino(x1, zy, sg, 0, rk, lato1, coda);
        long L = cm(x1 - zx) + cifra_uncino(q, x1, zy, sg, 0, rk, lato1);
        testo_ancorato(std::to_string(cm(x1 - zx)), zx, zy, q.AltQuote, 0, D > 0 ? "Q_AD" : "Q_AS");
        const double fy = zy - k * (alz + X);
        linea(zx, zy, zx, fy);
        L += cm(zy - fy);
        testo_ancorato(std::to_string(cm(zy - fy)), zx, zy, q.AltQuote, D > 0 ? 90 : 270, D > 0 ? "Q_AS" : "Q_AD");
        const double x3 = zx + sg * k * (10 * ca + Y + P), y3 = zy + 25 * sg * sa;
        linea(zx, fy, x3, y3);
        uncino(x3, y3, x3 - zx, y3 - fy, rk, lato2, coda);
        L += cifra_uncino(q, x3, y3, x3 - zx, y3 - fy, rk, lato2, PostoCifraUncino::Accanto);
        const long l3 = cm(std::hypot(x3 - zx, y3 - fy));
        L += l3;
        testo_ancorato(std::to_string(l3), zx, fy, q.AltQuote, al * 180 / M_PI, D > 0 ? "Q_BD" : "Q_BS");
        e.LunghezzaStaffaGradino = static_cast<double>(L);
        const std::string& st = q.StaffeGradini;
        const std::size_t i0 = st.rfind("Staffe ", 0) == 0 ? 7 : 0, i1 = st.find(" cm");
        const std::string parte = st.substr(i0, i1 == std::string::npos ? std::string::npos : i1 - i0);
        const double xt = D > 0 ? O + 10 : O - 70, xl = D > 0 ? O + 10 : O - 50;
        testo("St." + parte + "\"", xt, Q - 1.25 * s, q.AltQuote, 0);
        testo("L=" + std::to_string(L), xl, Q - 1.25 * s - q.AltQuote - 5, q.AltQuote, 0);
        const double ps = PassoTestoSG(st);
        e.StaffePerGradino = ps > 0 ? static_cast<int>(W / ps) : 0;
        const std::string barra = "1" + std::string(rt::kDiameterSign) + std::to_string(DiametroTestoSG(st));
        e.Peso = PesoFerri(barra, e.LunghezzaStaffaGradino, e.StaffePerGradino) * 2 * N;
    }

    // 5. The step's longitudinal bars, end on.
    {
        const double r = k * 0.25;
        const double d1x = O - sg * k * P / 2 + sg * k * (0.25 + F), d1y = Q + k * alz - k * (0.25 + F);
        const double d3y = d1y - k * (alz + X) + k * 0.25 * (1 + ta + ca + sa * ta);
        punto(d1x, d1y, r);
        punto(d1x + 5 * sg, d1y, r);
        punto(d1x, d3y, r);
        punto(d1x + sg * k * P, d3y + k * alz, r);
    }
    return e;
}

}  // namespace dunor
