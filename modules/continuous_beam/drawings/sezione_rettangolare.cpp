#include "modules/continuous_beam/drawings/sezione_rettangolare.h"

#include "common/stato_vista.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {
constexpr const char* kTag = "02-SR ";
constexpr const char* kTagRiga = "02-TNF ";
}  // namespace

void TracciaNFerri(DisegnoSezione& g, const DatiSezione& s, std::string_view testo, double y, double d) {
    const int n = ContaFerri(testo);
    if (n <= 2) return;
    const double xi = s.X1 + s.Copriferro;
    const double passo = (s.BaseMaggiore - 2 * s.Copriferro - 2) / (n - 1);
    for (int m = 1; m <= n - 2; ++m) g.elementi.push_back({PuntoSezione{xi + 1 + m * passo, y, d}, m, kTagRiga});
}

std::string TestoDimensioniSezione(double B, double H) {
    return std::to_string(rt::cint(B)) + "x" + std::to_string(rt::cint(H));
}

DisegnoSezione GeometriaSezioneRettangolare(const DatiSezione& s) {
    DisegnoSezione g;
    const double c = s.Copriferro, B = s.B, H = s.H, hs = s.hs, r = s.r, L = s.Lancio;
    const double x0 = s.X1, y0 = s.Yb + s.HMax;
    const double xi = x0 + c, yi = y0 + H - c;
    const double xd = x0 + B - c;  // inner face of the right leg
    int passo = 2;
    const auto tratto = [&](double x1, double y1, double x2, double y2, StratoSezione st = StratoSezione::Staffa) {
        g.elementi.push_back({TrattoSezione{x1, y1, x2, y2, st}, passo, kTag});
    };
    const auto punto = [&](double x, double y, double d) { g.elementi.push_back({PuntoSezione{x, y, d}, passo, kTag}); };

    // Outline.
    tratto(x0, y0, x0 + B, y0, StratoSezione::Contorno);
    tratto(x0 + B, y0, x0 + B, y0 + H, StratoSezione::Contorno);
    tratto(x0 + B, y0 + H, x0, y0 + H, StratoSezione::Contorno);
    tratto(x0, y0 + H, x0, y0, StratoSezione::Contorno);
    // Stirrup, its top-left corner open by r for the closure.
    passo = 3;
    tratto(xi, y0 + c, xd, y0 + c);
    tratto(xd, y0 + c, xd, y0 + c + hs);
    tratto(xd, y0 + c + hs, xi + r, y0 + c + hs);
    tratto(xi, y0 + c + hs - r, xi, y0 + c);
    passo = 4;
    ChiusuraAngolo(g, s.Chiusura, xi + r, yi - r, r, L, passo, kTag);
    // Inner legs of four legs.
    passo = 5;
    if (s.NumBracci == 4) {
        if (B > H) {
            const double xa = xi + (B - 2 * c) / 3, xb = xi + 2 * (B - 2 * c) / 3;
            tratto(xa, y0 + c, xa, yi - r);
            punto(xa + 0.5, y0 + c + 0.5, 0.5);
            punto(xa + 0.5, yi - 0.5, 0.5);
            tratto(xb, y0 + c, xb, yi);
            punto(xb - 0.5, y0 + c + 0.5, 0.5);
            punto(xb - 0.5, yi - 0.5, 0.5);
            ChiusuraAngolo(g, s.Chiusura, xa + r, yi - r, r, L, passo, kTag);
        } else {
            const double ya = y0 + c + (H - 2 * c) / 3, yb = y0 + c + 2 * (H - 2 * c) / 3;
            tratto(xi, ya, xd, ya);
            punto(xi + 0.5, ya + 0.5, 0.5);
            punto(xd - 0.5, ya + 0.5, 0.5);
            punto(xi + 0.5, yb - 0.5, 0.5);
            punto(xd - 0.5, yb - 0.5, 0.5);
            tratto(xi + r, yb, xd, yb);
            ChiusuraAngolo(g, s.Chiusura, xi + r, yb - r, r, L, passo, kTag);
        }
    }
    // Corner bars and the rows of a span.
    passo = 6;
    punto(xi + 1, yi - 1, 1);
    punto(xd - 1, yi - 1, 1);
    if (s.SezioneCampata) TracciaNFerri(g, s, s.ArmSuperiore, yi - 1, 1);
    punto(xi + 1, yi - hs + 1, 1);
    punto(xd - 1, yi - hs + 1, 1);
    if (s.SezioneCampata) TracciaNFerri(g, s, s.ArmInferiore, yi - hs + 1, 1);
    // Width and height under the section.
    passo = 7;
    const std::string testo = TestoDimensioniSezione(B, H);
    const double nc = static_cast<double>(rt::len(testo));
    g.elementi.push_back(
        {TestoSezione{testo, x0 + B / 2 - 0.88 * nc * s.AltQuote / 2, y0 - s.AltQuote - 4, s.AltQuote, 0}, passo, kTag});
    // Side bars: each further pair half a unit lower than an even spacing would put it.
    passo = 8;
    const int p = FerriParetePerFaccia(s.FerriParete);
    if (p > 0) {
        const double d = hs / (p + 1);
        for (int m = 1; m <= p; ++m) {
            const double y = yi - m * d - (m - 1) * 0.5;
            punto(xi + 1, y, 1);
            punto(xd - 1, y, 1);
        }
    }
    return g;
}

void SezioneRettangolare(platform::Surface& pic, const DatiSezione& s) {
    Vista.XInizioDis = s.X1;
    Vista.YInizioDis = s.Yb + s.HMax;
    DisegnaSezione(pic, GeometriaSezioneRettangolare(s));
}

}  // namespace dunor
