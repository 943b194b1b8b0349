#include "modules/retaining_wall/drawings/quote_esecutivo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/retaining_wall/drawings/esecutivo.h"
#include "runtime/format.h"

namespace dunor {

namespace {

bool con_sperone(const DatiMuro& d) { return d.Sperone == 1; }
bool con_mensola_es(const DatiMuro& d) { return d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0; }
bool con_mensola_in(const DatiMuro& d) { return d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0; }

}  // namespace

std::vector<QuotaMuro> QuoteEsecutivoMuro(const DatiMuro& d) {
    const double B = d.LarghezzaFondazione, h = d.LarghezzaSbalzoMonte, sp = d.SpessorePiede, st = d.SpessoreTesta;
    const double H = d.AltezzaMuro, f = d.AltezzaFondCentro, l = d.AltezzaFondValle, fm = d.AltezzaFondMonte;
    const double u = d.PendenzaInterna, t = d.PendenzaEsterna;
    const double T = B - h - sp, yt = f + H, xti = B - h - u * H, xtf = xti - st;
    const bool sperone = con_sperone(d), es = con_mensola_es(d), in = con_mensola_in(d);
    const double ps = d.PosizioneSperone, Ls = d.LunghezzaSperone, ssi = d.SpessoreSperoneIncastro,
                 sse = d.SpessoreSperoneEstremita;
    const double Le = d.LunghezzaMensolaEs, ze = d.PosizioneMensolaEs, sei = d.SpessoreMensolaEsIncastro,
                 see = d.SpessoreMensolaEsEstremita;
    const double Li = d.LunghezzaMensolaAerea, zi = d.PosizioneMensolaAerea, sii = d.SpessoreMensolaAereaIncastro,
                 sie = d.SpessoreMensolaAereaEstremita;

    std::vector<QuotaMuro> q;
    int catena = 0;
    double a = 0, b = 5;
    const char* codice = "Q_AC";
    bool con_d = false;
    auto quota = [&](double x1, double y1, double x2, double y2) {
        if (x1 == x2 && y1 == y2) return;
        q.push_back({x1, y1, x2, y2, a, b, codice, con_d, con_d ? 1.0 : 0.0, catena});
    };

    // Chain 1, under the base: the spur's pieces within the toe or under the heel.
    catena = 1;
    // 13 under the base, or lower where the chain's figures (4 and the shift of 1 above the line,
    // kAltQuoteEsecutivoMuro high, half a height clear) would reach the base's lowest point.
    a = -std::max(13.0, 5 + 1.5 * kAltQuoteEsecutivoMuro);
    con_d = true;
    // Under the base's lowest point: a gravity wall's sloped base dips below its toe.
    double fondo = sperone ? -Ls : -(fm - l);
    for (const SegmentoMuro& s : ContornoMuro(d)) fondo = std::min({fondo, s.y1, s.y2});
    const double y1 = fondo;
    auto h1 = [&](double xa, double xb) { quota(xa, y1, xb, y1); };
    auto pezzi_sperone = [&] {
        if (ssi > sse) {
            h1(ps, ps + (ssi - sse));
            h1(ps + (ssi - sse), ps + ssi);
        } else {
            h1(ps, ps + ssi);
        }
    };
    if (sperone && ps <= T - ssi) {
        h1(0, ps);
        pezzi_sperone();
        h1(ps + ssi, T);
    } else {
        h1(0, T);
    }
    h1(T, T + sp);
    if (sperone && ps >= B - h) {
        h1(B - h, ps);
        pezzi_sperone();
        h1(ps + ssi, B);
    } else {
        h1(B - h, B);
    }
    if (sperone && ps > T - ssi && ps < B - h) {
        a = Ls / 3;
        b = 20;
        codice = "Q_LAD";
        h1(ps, ps + ssi);
        b = 5;
        codice = "Q_AC";
    }

    // Chain 2, over the top.
    catena = 2;
    a = 8;
    auto h2 = [&](double xa, double xb) { quota(xa, yt, xb, yt); };
    if (es) {
        const double xe = xtf - t * ze - Le;
        if (t <= 0) {
            h2(xe, xe + Le);
            h2(xe + Le, xtf);
        } else {
            h2(xe, xtf);
        }
    }
    h2(xtf, xtf + st);
    if (in) {
        if (u <= 0) {
            h2(xti, xti + u * zi);
            h2(xti + u * zi, xti + u * zi + Li);
        } else {
            h2(xti, xti + u * zi + Li);
        }
    }

    // Chains 3 to 6 carry no extra text shift.
    con_d = false;
    const double arretra = es && t < 0 ? Le : 0;

    catena = 3;
    a = 20;
    double x = -20 - arretra;
    auto v = [&](double ya, double yb) { quota(x, ya, x, yb); };
    v(sperone ? -Ls : -(fm - l), 0);
    v(0, l);
    double fine = l;
    if (f > l) {
        v(l, f);
        fine = f;
    }
    v(fine, fine + H);

    if (in) {
        catena = 4;
        a = 8;
        x = -8 - arretra;
        const double y0 = yt - zi - sii;
        if (sii > sie) {
            v(y0, y0 + (sii - sie));
            v(y0 + (sii - sie), y0 + sii);
        } else {
            v(y0, y0 + sii);
        }
        v(yt - zi, yt);
    }
    if (es) {
        catena = 5;
        a = 2;
        x = 12 - (t < 0 ? Le : 0);
        const double y0 = yt - ze - sei;
        if (sei > see) {
            v(y0, y0 + (sei - see));
            v(y0 + (sei - see), y0 + sei);
        } else {
            v(y0, y0 + sei);
        }
        v(yt - ze, yt);
    }
    catena = 6;
    a = 8;
    x = -8;
    v(0, d.ProfonditaPosa);
    return q;
}

std::vector<EtichettaPendenza> EtichettePendenzaMuro(const DatiMuro& d, double alt_titolo) {
    constexpr double gradi = 180 / std::numbers::pi;
    const double B = d.LarghezzaFondazione, h = d.LarghezzaSbalzoMonte, sp = d.SpessorePiede;
    const double H = d.AltezzaMuro, l = d.AltezzaFondValle, t = d.PendenzaEsterna;
    const double T = B - h - sp;
    const double psi = std::atan(d.PendenzaInterna);
    std::vector<EtichettaPendenza> e;
    e.push_back({"p=" + rt::format_number(100 * t, "0.0") + "%", T + t * H / 2 - 10, l + H / 2,
                 90 - std::atan(t) * gradi});
    e.push_back({"p=" + rt::format_number(100 * std::tan(psi), "0.0") + "%", B - h - std::tan(psi) * H / 2 + alt_titolo + 5,
                 l + H / 2, psi > 0 ? psi * gradi - 90 : psi * gradi + 90});
    return e;
}

}  // namespace dunor
