#include "modules/inverted_beam/drawings/sezioni_tavola_rov.h"

#include <initializer_list>
#include <utility>

#include "runtime/numbers.h"

namespace dunor {

namespace {
constexpr const char* kTag = "02-DSC ";
}  // namespace

int ContaFerriSezioneRov(std::string_view testo) {
    int n = static_cast<int>(rt::val(testo.substr(0, 2)));
    const std::size_t piu = testo.find('+');
    if (piu != std::string_view::npos) n += static_cast<int>(rt::val(testo.substr(piu + 1, 2)));
    return n;
}

RipartizioneInferiori RipartizioneFerriInferiori(int nInf, double Bw, double Bf, double c, double d) {
    RipartizioneInferiori r;
    const int m = nInf - 4;
    if (m <= 0 || Bf - Bw <= 0) return r;
    int w = m % 2;
    for (;;) {
        r.PassoAnima = (Bw - 2 * c - d) / (w + 1);
        r.PassoAla = ((Bf - Bw) / 2) / ((m - w) / 2 + 1);
        if (r.PassoAnima < r.PassoAla || m - w <= 0) break;
        w += 2;
    }
    r.Anima = w;
    r.PerAla = (m - w) / 2;
    return r;
}

DisegnoSezione GeometriaSezioneCampata(const DatiSezioneRov& s, int nSup, int nInf) {
    DisegnoSezione g;
    const double c = s.c, R = s.R, Bw = s.Bw, Bf = s.Bf, H = s.H;
    // A section without flange height (a rectangle) is all flange: its stirrup lines and tie bars
    // stay inside the concrete instead of reaching a cover below its bottom face.
    const double Ha = s.Ha > 0 ? s.Ha : H;
    const double Xs = s.Xs, Yt = s.Yref + s.ScostamentoSezioniDis, Yb = Yt - H, Ya = Yb + Ha;
    const double Xf = Xs - (Bf - Bw) / 2, Xr = Xs + (Bf + Bw) / 2;
    int passo = 1;
    const auto spezzata = [&](std::initializer_list<std::pair<double, double>> p, StratoSezione st) {
        const auto* a = p.begin();
        for (const auto* b = a + 1; b != p.end(); a = b, ++b)
            g.elementi.push_back({TrattoSezione{a->first, a->second, b->first, b->second, st}, passo, kTag});
    };
    const auto tratto = [&](double x1, double y1, double x2, double y2) {
        g.elementi.push_back({TrattoSezione{x1, y1, x2, y2, StratoSezione::Staffa}, passo, kTag});
    };
    const auto punto = [&](double x, double y, double t) { g.elementi.push_back({PuntoSezione{x, y, t}, passo, kTag}); };
    const auto pieno = [&](double x, double y) { punto(x, y, 1); };

    // 1. Outline.
    spezzata({{Xs, Yt}, {Xs + Bw, Yt}, {Xs + Bw, Ya}, {Xr, Ya}, {Xr, Yb}, {Xf, Yb}, {Xf, Ya}, {Xs, Ya}, {Xs, Yt}},
             StratoSezione::Contorno);
    // 2. The contour at the cover, then the web stirrup's lower part across the flange.
    passo = 2;
    spezzata({{Xs + c, Yt - c}, {Xs + Bw - c, Yt - c}, {Xs + Bw - c, Ya - c}, {Xr - c, Ya - c}, {Xr - c, Yb + c},
              {Xf + c, Yb + c}, {Xf + c, Ya - c}, {Xs + c, Ya - c}, {Xs + c, Yt - c}},
             StratoSezione::Staffa);
    spezzata({{Xs + c, Yb + c}, {Xs + c, Ya - c}, {Xs + Bw - c, Ya - c}, {Xs + Bw - c, Yb + c}}, StratoSezione::Staffa);
    // 3. Closures at the top-left inner corner of the web and of the flange stirrup.
    passo = 3;
    const auto chiusura = [&](double qx, double qy) { ChiusuraAngolo(g, s.Chiusura, qx + R, qy - R, R, s.Lh, passo, kTag, false); };
    chiusura(Xs + c, Yt - c);
    chiusura(Xf + c, Ya - c);
    // 4. The inner stirrups of four legs.
    passo = 4;
    if (s.Bracci == 4) {
        const double yw1 = Yb + c + 2 * (H - 2 * c) / 3, yw2 = Yb + c + (H - 2 * c) / 3;
        const double xf1 = Xf + c + (Bf - 2 * c) / 3, xf2 = Xf + c + 2 * (Bf - 2 * c) / 3;
        if (s.Chiusura == 135 || s.Chiusura == 180) {
            chiusura(Xs + c, yw1);
            tratto(Xs + c, yw1, Xs + Bw - c, yw1);
            tratto(Xs + c, yw2, Xs + Bw - c, yw2);
            chiusura(xf1, Ya - c);
            tratto(xf1, Ya - c, xf1, Yb + c);
            tratto(xf2, Ya - c, xf2, Yb + c);
        } else if (s.Chiusura == 90) {
            tratto(Xs + c, yw2, Xs + Bw - c, yw2);
            tratto(Xs + c, yw1, Xs + Bw - c, yw1);
            tratto(xf1, Ya - c, xf1, Yb + c);
            tratto(xf2, Ya - c, xf2, Yb + c);
        }
    }
    // 5. Bottom layer.
    passo = 5;
    const double yi = Yb + c + 1, yp = Yb + c + 0.4;
    pieno(Xf + c + 1, yi);
    pieno(Xr - c - 1, yi);
    if (nInf > 2) pieno(Xs + c + 1, yi);
    else punto(Xs + c + 0.4, yp, 0.4);
    if (nInf > 3) pieno(Xs + Bw - c - 1, yi);
    else punto(Xs + Bw - c - 0.4, yp, 0.4);
    if (Bf - Bw > 0) {
        const RipartizioneInferiori rp = RipartizioneFerriInferiori(nInf, Bw, Bf, c, s.d);
        for (int i = 1; i <= rp.PerAla; ++i) pieno(Xf + c + 1 + i * rp.PassoAla, yi);
        for (int i = 1; i <= rp.PerAla; ++i) pieno(Xs + Bw - c - 1 + i * rp.PassoAla, yi);
        for (int i = 1; i <= rp.Anima; ++i) pieno(Xs + c + 1 + i * rp.PassoAnima, yi);
    } else {
        for (int i = 1; i <= nInf - 2; ++i) pieno(Xs + c + 1 + i * (Bw - 2 * c - 2) / (nInf - 1), yi);
    }
    // 6. Tie bars at the top of the flange stirrup.
    passo = 6;
    for (const double x : {Xf + c + 0.4, Xs + c + 0.4, Xs + Bw - c - 0.4, Xr - c - 0.4}) punto(x, Ya - c - 0.4, 0.4);
    // 7. Side bars at half the stirrup height.
    passo = 7;
    pieno(Xs + c + 1, Yb + c + s.HS / 2);
    pieno(Xs + Bw - c - 1, Yb + c + s.HS / 2);
    // 8. Top layer.
    passo = 8;
    const double ys = Yb + c + s.HS - 1;
    pieno(Xs + c + 1, ys);
    pieno(Xs + Bw - c - 1, ys);
    for (int i = 1; i <= nSup - 2; ++i) pieno(Xs + c + 1 + i * (Bw - 2 * c - 2) / (nSup - 1), ys);
    // 9. Dimensions of a positive length.
    passo = 9;
    const auto quota = [&](double x1, double y1, double x2, double y2) {
        if (x2 - x1 + y2 - y1 > 0)
            g.elementi.push_back({QuotaSezione{x1, y1, x2, y2, 15, 4, "Q_AC", 8}, passo, kTag});
    };
    quota(Xf, Yt - 2, Xs, Yt - 2);
    quota(Xs, Yt - 2, Xs + Bw, Yt - 2);
    quota(Xs + Bw, Yt - 2, Xr, Yt - 2);
    quota(Xf, Yb, Xf, Ya);
    quota(Xf, Ya, Xf, Yt);
    return g;
}

void DisegnaSezioneCampata(platform::Surface& pic, const DatiSezioneRov& s, int nSup, int nInf) {
    DisegnaSezione(pic, GeometriaSezioneCampata(s, nSup, nInf));
}

}  // namespace dunor
