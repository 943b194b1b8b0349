#include "modules/stair_slab/drawings/sezione_longitudinale_scala.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <algorithm>

#include "common/drawing/pezzi_scala.h"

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
    // The inner beam faces and the soffit between them, the shared piece of both stairs.
    IngressoIntradosso is;
    is.xFacciaSx = X0 + bs2, is.yInizioSx = in.Yb;
    is.ySx = Ysl, is.xGinocchioSx = X0 + in.F + t;
    is.xGinocchioDx = X0 + L - in.K + t, is.yDx = Ysr;
    is.xFacciaDx = X0 + L - bd2, is.yFineDx = Ybr;
    is.pendenza = ta;
    const Intradosso intradosso = IntradossoRampa(is);
    s.insert(s.end(), intradosso.tratti.begin(), intradosso.tratti.end());
    x = X0 + L - bd2, y = Ybr;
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

namespace dunor {

RipartitoriSezione RipartitoriSezioneLongitudinale(const IngressoRipartitoriSezione& in) {
    if (!(in.S > 0)) throw std::invalid_argument("passo dei ripartitori non positivo");
    RipartitoriSezione r;
    const double X0 = in.X0, c = in.c, S = in.S, bs2 = in.bs / 2, bd2 = in.bd / 2;
    const double Ytl = in.Ytl, Ytr = Ytl + in.e, Ysl = Ytl - in.h, Ysr = Ytr - in.h;
    const double ys = Ytl - c + 0.5, yd = Ytr - c + 0.5;
    // A dot, then Int(quanti) more each (dx, dy) further; Int as the floor.
    const auto fila = [&](double x, double y, double quanti, double dx, double dy) {
        const int n = static_cast<int>(std::floor(quanti));
        for (int i = 0; i <= std::max(n, 0); ++i) r.punti.push_back({x + i * dx, y + i * dy, 0.5, true});
    };
    if (in.Ls > bs2) {
        fila(X0 - bs2, ys, (in.Ls - bs2 - c - 2) / S, -S, 0);
        const double x = X0 - in.Ls + c + 0.75;
        r.punti.push_back({x, Ysl + c + 0.75, 0.75, false});
        r.punti.push_back({x, Ytl - c - 0.75, 0.75, false});
    }
    fila(X0 + bs2 + 0.5, ys, (in.F - bs2 - 2) / S, S, 0);
    r.PrimoRampa = static_cast<int>(r.punti.size());
    const double ca = std::cos(in.AngoloRampa), sa = std::sin(in.AngoloRampa);
    fila(X0 + in.F + 0.5, ys, (in.J / ca) / S, S * ca, S * sa);
    r.NumRampa = static_cast<int>(r.punti.size()) - r.PrimoRampa;
    fila(X0 + in.L - in.K + 0.5, yd, (in.K - bd2 - 2) / S, S, 0);
    if (in.Ld > bd2) {
        fila(X0 + in.L + bd2 + 0.5, yd, (in.Ld - bd2 - c - 2) / S, S, 0);
        const double x = X0 + in.L + in.Ld - c - 0.75;
        r.punti.push_back({x, Ysr + c + 0.75, 0.75, false});
        r.punti.push_back({x, Ytr - c - 0.75, 0.75, false});
    }
    for (const PuntoSezione& p : r.punti) r.NumRipartitori += p.ripartitore;
    return r;
}

}  // namespace dunor
