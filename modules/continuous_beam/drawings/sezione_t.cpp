#include "modules/continuous_beam/drawings/sezione_t.h"

namespace dunor {

namespace {
constexpr const char* kTag = "02-ST ";
}  // namespace

DisegnoSezione GeometriaSezioneT(const DatiSezione& s, int nSup, int nInf) {
    DisegnoSezione g;
    const double bw = s.BaseAnima, B = s.B, H = s.H, ha = s.AltezzaAla, Hs = s.hs;
    const double cf = s.Copriferro, r = s.r, L = s.Lancio;
    const double x0 = s.X1, o = (B - bw) / 2;
    const double y0 = s.Yb + s.HMax, yt = y0 + H, yf = yt - ha, ys = yt - cf;
    int passo = 1;
    const auto tratto = [&](double x1, double y1, double x2, double y2, StratoSezione st) {
        g.elementi.push_back({TrattoSezione{x1, y1, x2, y2, st}, passo, kTag});
    };
    const auto spezzata = [&](std::initializer_list<std::pair<double, double>> p, StratoSezione st) {
        const auto* a = p.begin();
        for (const auto* b = a + 1; b != p.end(); a = b, ++b) tratto(a->first, a->second, b->first, b->second, st);
    };
    const auto punto = [&](double x, double y, double d) { g.elementi.push_back({PuntoSezione{x, y, d}, passo, kTag}); };

    // 1. Outline.
    spezzata({{x0, y0}, {x0 + bw, y0}, {x0 + bw, yf}, {x0 + bw + o, yf}, {x0 + bw + o, yt}, {x0 - o, yt},
              {x0 - o, yf}, {x0, yf}, {x0, y0}},
             StratoSezione::Contorno);
    // 2. The web and the flange stirrups, sharing the top line.
    passo = 2;
    spezzata({{x0 + cf, y0 + cf}, {x0 + bw - cf, y0 + cf}, {x0 + bw - cf, yf + cf}, {x0 + bw + o - cf, yf + cf},
              {x0 + bw + o - cf, ys}, {x0 - o + cf, ys}, {x0 - o + cf, yf + cf}, {x0 + cf, yf + cf}, {x0 + cf, y0 + cf}},
             StratoSezione::Staffa);
    spezzata({{x0 + cf, ys}, {x0 + cf, yf + cf}, {x0 + bw - cf, yf + cf}, {x0 + bw - cf, ys}}, StratoSezione::Staffa);
    // 3. Closures at the top-left inner corner of both stirrups (a cap has none here).
    passo = 3;
    ChiusuraAngolo(g, s.Chiusura, x0 + cf + r, ys - r, r, L, passo, kTag, false);
    ChiusuraAngolo(g, s.Chiusura, x0 - o + cf + r, ys - r, r, L, passo, kTag, false);
    // 4. Inner legs of four legs.
    passo = 4;
    const bool chiusura_nota = s.Chiusura == 135 || s.Chiusura == 180 || s.Chiusura == 90;
    if (s.NumBracci == 4 && chiusura_nota) {
        const double tw = (H - 2 * cf) / 3, tf = (B - 2 * cf) / 3;
        ChiusuraAngolo(g, s.Chiusura, x0 + cf + r, ys - r - tw, r, L, passo, kTag, false);
        ChiusuraAngolo(g, s.Chiusura, x0 - o + cf + tf + r, ys - r, r, L, passo, kTag, false);
        tratto(x0 + cf, ys - tw, x0 + bw - cf, ys - tw, StratoSezione::Staffa);
        tratto(x0 + cf, ys - 2 * tw, x0 + bw - cf, ys - 2 * tw, StratoSezione::Staffa);
        tratto(x0 - o + cf + tf, ys, x0 - o + cf + tf, yf + cf, StratoSezione::Staffa);
        tratto(x0 - o + cf + 2 * tf, ys, x0 - o + cf + 2 * tf, yf + cf, StratoSezione::Staffa);
    }
    // 5. Bar dots: top row, hangers, side bars of the web, bottom row.
    passo = 5;
    const double yp = ys - 1, yq = ys - 0.4;
    punto(x0 - o + cf + 1, yp, 1);
    punto(x0 + bw + o - cf - 1, yp, 1);
    if (nSup > 2) punto(x0 + cf + 1, yp, 1);
    else punto(x0 + cf + 0.4, yq, 0.4);
    if (nSup > 3) punto(x0 + bw - cf - 1, yp, 1);
    else punto(x0 + bw - cf - 0.4, yq, 0.4);
    if (nSup > 4) punto(x0 - o + cf + o / 2 + 1, yp, 1);
    if (nSup > 5) punto(x0 + bw + o - cf - o / 2 - 1, yp, 1);
    if (nSup > 6) punto(x0 + bw / 2, yp, 1);
    const double yh = yf + cf + 0.4;
    for (const double x : {x0 - o + cf + 0.4, x0 + cf + 0.4, x0 + bw - cf - 0.4, x0 + bw + o - cf - 0.4}) punto(x, yh, 0.4);
    const int m = FerriParetePerFaccia(s.FerriParete);
    if (m > 0) {
        const double p = Hs / (m + 1);
        for (int k = 1; k <= m; ++k) {
            const double y = ys - k * p - (k - 1) * 0.5;
            punto(x0 + cf + 1, y, 1);
            punto(x0 + bw - cf - 1, y, 1);
        }
    }
    const double yi = ys - Hs + 1;
    punto(x0 + cf + 1, yi, 1);
    punto(x0 + bw - cf - 1, yi, 1);
    for (int j = 1; j <= nInf - 2; ++j) punto(x0 + cf + 1 + j * (bw - 2 * cf - 2) / (nInf - 1), yi, 1);
    // 6. Dimensions: the bottom face in three, the flange's right end in two.
    passo = 6;
    const auto quota = [&](double x1, double y1, double x2, double y2, double off) {
        g.elementi.push_back({QuotaSezione{x1, y1, x2, y2, off}, passo, kTag});
    };
    quota(x0 - o, y0, x0, y0, -10);
    quota(x0, y0, x0 + bw, y0, -10);
    quota(x0 + bw, y0, x0 + bw + o, y0, -10);
    quota(x0 + bw + o, y0, x0 + bw + o, yf, -8);
    quota(x0 + bw + o, yf, x0 + bw + o, yt, -8);
    return g;
}

void SezioneT(platform::Surface& pic, const DatiSezione& s, int nSup, int nInf) {
    DisegnaSezione(pic, GeometriaSezioneT(s, nSup, nInf));
}

}  // namespace dunor
