#include "modules/stair_slab/drawings/sezione_longitudinale_scala.h"

#include <cmath>
#include <numbers>

namespace dunor {

std::vector<TrattoProfilo> ContornoSezioneLongitudinale(const IngressoSezioneLongitudinale& in) {
    const double X0 = in.X0, L = in.L, bs2 = in.bs / 2, bd2 = in.bd / 2;
    const double Ytl = in.Yb + in.hs, Ysl = Ytl - in.h, Ytr = Ytl + in.e, Ysr = Ytr - in.h, Ybr = Ysr + in.h - in.hd;
    const double ta = std::tan(in.AngoloRampa);
    // The soffit knee's shift from its top knee: h over the tangent of the bisector (π − α) / 2.
    const double t = in.h / std::tan((std::numbers::pi - in.AngoloRampa) / 2);

    std::vector<TrattoProfilo> s;
    double x = X0 - bs2, y = in.Yb;
    const auto a = [&](double x2, double y2) {
        s.push_back({x, y, x2, y2});
        x = x2, y = y2;
    };
    a(X0 + bs2, in.Yb);
    if (in.F + t > bs2) {
        a(X0 + bs2, Ysl);
        a(X0 + in.F + t, Ysl);
    } else {
        a(X0 + bs2, Ysl - ta * (in.F - bs2 + t));  // the face meets the inclined soffit
    }
    if (in.K - t > bd2) {
        a(X0 + L - in.K + t, Ysr);
        a(X0 + L - bd2, Ysr);
    } else {
        a(X0 + L - bd2, Ysr + ta * (in.K - bd2 - t));
    }
    a(X0 + L - bd2, Ybr);
    a(X0 + L + bd2, Ybr);
    if (in.Ld > bd2) {
        a(X0 + L + bd2, Ysr);
        a(X0 + L + in.Ld, Ysr);
        a(X0 + L + in.Ld, Ytr);
    }
    a(X0 + L + bd2, Ytr);
    a(X0 + L - in.K, Ytr);
    a(X0 + in.F, Ytl);
    a(X0 - bs2, Ytl);
    if (in.Ls > bs2) {
        a(X0 - in.Ls, Ytl);
        a(X0 - in.Ls, Ysl);
        a(X0 - bs2, Ysl);
        a(X0 - bs2, in.Yb);
    } else {
        x = X0 - bs2, y = in.Yb;
        a(X0 - bs2, Ytl);
    }
    const bool sale = in.e > 0;
    const auto gradini = ProfiloGradini(X0 + in.F, Ytl, in.N, in.P, sale ? std::fabs(in.Q) : -std::fabs(in.Q), sale);
    s.insert(s.end(), gradini.begin(), gradini.end());
    return s;
}

}  // namespace dunor
