#include "modules/plane_frame/drawings/telaio_pilastrata.h"

#include <cmath>

#include "modules/plane_frame/drawings/telaio_tratti.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

void tratto(bool pari, double x1, double y1, double x2, double y2) {
    if (pari) TrattegiatoTelaio(x1, y1, x2, y2, 2, 1);
    else SegmentoTelaio(x1, y1, x2, y2);
}

// A break line across a member of depth h at X, its lower edge at ys.
void interruzione(double X, double ys, double h) {
    const double v = 15 + (h - 10) / 2;
    double y = ys - 15;
    SegmentoTelaio(X, y, X, y + v);
    y += v;
    SegmentoTelaio(X, y, X + 9, y + 3);
    SegmentoTelaio(X + 9, y + 3, X - 9, y + 7);
    SegmentoTelaio(X - 9, y + 7, X, y + 10);
    SegmentoTelaio(X, y + 10, X, y + 10 + v);
}

void quota_livello(const FoglioTelaio& f, double ax, double y, const std::string& testo) {
    SegmentoTelaio(ax, y, ax - 4, y + 6);
    SegmentoTelaio(ax, y, ax + 4, y + 6);
    SegmentoTelaio(ax - 4, y + 6, ax + 26, y + 6);
    TestoTelaio(testo, ax, y + 9, f.AltTesto);
}

std::string metri(double cm, char sep) {
    std::string s = rt::format_number(cm / 100, "0.00");
    for (char& c : s)
        if (c == rt::decimal_separator()) c = sep;
    return s;
}

}  // namespace

int FerriPerFaccia(const std::string& ferri) { return ContoSezioneTelaio(ferri) / 2; }

double DisegnaSezionePilastro(const FoglioTelaio& f, double x0, double y0, double B, double H, const std::string& ferri,
                              const std::string& staffe) {
    (void)staffe;
    const double c = f.Ferri.Copriferro;
    ColoriTelaio(2, 2);
    SegmentoTelaio(x0, y0, x0 + B, y0);
    SegmentoTelaio(x0 + B, y0, x0 + B, y0 + H);
    SegmentoTelaio(x0 + B, y0 + H, x0, y0 + H);
    SegmentoTelaio(x0, y0 + H, x0, y0);
    ColoriTelaio(12, 1);
    StaffaTelaio(x0 + c, y0 + c, B - 2 * c, H - 2 * c);
    const double xl = x0 + c + 1, xr = x0 + B - c - 1, yb = y0 + c + 1, yt = y0 + H - c - 1;
    for (const auto& [x, y] : {std::pair{xl, yb}, std::pair{xr, yb}, std::pair{xl, yt}, std::pair{xr, yt}})
        PallinoTelaio(x, y);
    const int p = FerriPerFaccia(ferri);
    constexpr double r1 = 1.25;
    if (p > 2) {
        const bool largo = B >= H;
        const double passo = largo ? (B - 2 * c - 2) / (p - 1) : (H - 2 * c - 2) / (p - 1);
        for (int i = 3; i <= p; ++i) {
            const double t = (i - 2) * passo;
            const bool pari = i % 2 == 0;
            if (largo) {
                const double X = xl + t;
                PallinoTelaio(X, yb);
                PallinoTelaio(X, yt);
                ColoreSchermoTelaio(7);
                ArcoTelaio(X, yb, r1, 180, 360);
                ArcoTelaio(X, yt, r1, 0, 180);
                ColoriTelaio(12, 1);
                tratto(pari, X + r1, yb, X + r1 + 0.625, yb + 5.5);
                tratto(pari, X + r1, yt, X - r1, yb);
                tratto(pari, X - r1 - 0.625, yt - 5.5, X - r1, yt);
            } else {
                const double Y = yb + t;
                PallinoTelaio(xl, Y);
                PallinoTelaio(xr, Y);
                ColoreSchermoTelaio(7);
                ArcoTelaio(xr, Y, r1, 270, 450);
                ArcoTelaio(xl, Y, r1, 90, 270);
                ColoriTelaio(7, 7);
                tratto(pari, xr, Y - r1, xr - 5.5, Y - r1 - 0.625);
                tratto(pari, xl, Y - r1, xr, Y + r1);
                tratto(pari, xl + 5.5, Y + r1 + 0.625, xl, Y + r1);
            }
        }
    }
    // The stirrup's shape, below a section wider than deep, else on its right.
    ColoreSchermoTelaio(12);
    const double b = B - 2 * c, h = H - 2 * c;
    const double sx = B >= H ? x0 + c : x0 + B + 10, sy = B >= H ? y0 - H - 10 : y0 + c;
    StaffaTelaio(sx, sy, b, h);
    const std::string tb = InteroTesto(b), th = InteroTesto(h);
    TestoTelaio(tb, sx + b - 2 - f.AltQuote * 0.9 * CaratteriTelaio(tb), sy + h + 2, f.AltQuote);
    TestoTelaio(th, sx + b + 2, sy + h - 2, f.AltQuote, 270);
    const double L = LunghezzaStaffa(B, H, c);
    TestoCentratoTelaio("L=" + InteroTesto(L), sx + b / 2, sy - f.AltTesto - 4, f.AltTesto);
    return L;
}

std::vector<double> LivelliStaffePilastro(const FoglioTelaio& f, int i, int cl) {
    std::vector<double> y;
    const int nc = f.g.NumCampate;
    const double s = FoglioTelaio::valore(f.p().PassoStaffeRitto, i, cl), se = std::floor(0.6 * s);
    const double B = f.B(i, cl), H = f.H(i, cl);
    const double hR = f.Ht(i, cl <= nc ? cl : nc);
    const double netta = f.Hp(i) - hR;
    double t1 = 0, t2 = 0;
    if (se >= 1)
        for (double t = 0; t <= B + H + 1e-9; t += se) {
            y.push_back(t);
            t1 = t;
        }
    if (s >= 1)
        for (double t = 0; t <= netta - t1 - (B + H) + 1e-9; t += s) {
            y.push_back(t1 + t);
            t2 = t;
        }
    if (se >= 1)
        for (double t = 0; t <= netta - t1 - t2 + 1e-9; t += se) y.push_back(t1 + t2 + t);
    return y;
}

void DisegnaPilastrata(const FoglioTelaio& f, int cl, double XR, double Yf) {
    const int ni = f.g.NumImpalcati, nc = f.g.NumCampate;
    const double c = f.Ferri.Copriferro, lap = f.Ferri.AncorDiritto;
    const int bayR = cl <= nc ? cl : nc, bayL = cl > 1 ? cl - 1 : 1;
    const double B1 = f.B(1, cl);
    // 1. The outline.
    ColoriTelaio(2, 2);
    double Yb = Yf;
    for (int i = 1; i <= ni; ++i) {
        const double B = f.B(i, cl), F = Yb + f.Hp(i), hR = f.Ht(i, bayR), hL = f.Ht(i, bayL);
        const double sopra = i < ni ? f.B(i + 1, cl) : B;
        SegmentoTelaio(XR, Yb, XR, F - hR);
        SegmentoTelaio(XR, F - hR, XR + 50, F - hR);
        interruzione(XR + 50, F - hR, hR);
        SegmentoTelaio(XR, F, XR + 50, F);
        SegmentoTelaio(XR - B, Yb, XR - B, F - hL);
        SegmentoTelaio(XR - B, F - hL, XR - B - 50, F - hL);
        interruzione(XR - B - 50, F - hL, hL);
        SegmentoTelaio(XR - B - 50, F, XR - sopra, F);
        quota_livello(f, XR - B - 40, F, metri(F - Yf, f.Separatore));
        Yb = F;
    }
    SegmentoTelaio(XR, Yb, XR - f.B(ni, cl), Yb);
    SegmentoTelaio(XR, Yf, XR + 50, Yf);
    quota_livello(f, XR - B1 - 40, Yf, std::string("0") + f.Separatore + "00");
    SegmentoTelaio(XR - B1, Yf, XR - B1 - 50, Yf);
    TrattegiatoTelaio(XR - B1 - 50, Yf - 80, XR + 50, Yf - 80, 10, 10);
    interruzione(XR - B1 - 50, Yf - 80, 80);
    interruzione(XR + 50, Yf - 80, 80);

    // 2. and 3. Bars and stirrups.
    ColoriTelaio(12, 1);
    Yb = Yf;
    for (int i = 1; i <= ni; ++i) {
        const double B = f.B(i, cl), H = f.H(i, cl), F = Yb + f.Hp(i), hL = f.Ht(i, bayL);
        const bool cima = i == ni;
        SegmentoTelaio(XR - c, Yb, XR - c, cima ? F - c - 2 : F);
        if (!cima) {
            SegmentoTelaio(XR - B + c, Yb, XR - B + c, F - hL);
            SegmentoTelaio(XR - B + c, F - hL, XR - f.B(i + 1, cl) + c, F);
        } else {
            SegmentoTelaio(XR - B + c, Yb, XR - B + c, F - c - 2);
            ArcoTelaio(XR - c - 2, F - c - 2, 2, 0, 180);
            ArcoTelaio(XR - B + c + 2, F - c - 2, 2, 0, 180);
        }
        for (double t : LivelliStaffePilastro(f, i, cl)) SegmentoTelaio(XR - B + c, Yb + t, XR - c, Yb + t);
        if (B >= H) {
            const int n = f.p().NumFerriRitto.size() > FoglioTelaio::ix(i) &&
                                  f.p().NumFerriRitto[FoglioTelaio::ix(i)].size() > FoglioTelaio::ix(cl)
                              ? f.p().NumFerriRitto[FoglioTelaio::ix(i)][FoglioTelaio::ix(cl)]
                              : 0;
            for (int j = 1; j <= n / 2 - 2; ++j) {
                const double X = XR - c - j * (B - 2 * c) / (n / 2 - 1);
                const double piede = i == 1 ? Yf - 80 + c : Yb;
                if (cima) SegmentoTelaio(X, piede, X, F - c);
                else if (X < XR + c - f.B(i + 1, cl)) {
                    SegmentoTelaio(X, piede, X, F - c);
                    SegmentoTelaio(X, F - c, X + B / 2, F - c);
                } else {
                    SegmentoTelaio(X, piede, X, F + lap);
                }
            }
        }
        Yb = F;
    }
    // The corner bars down into the foundation with their hooks and ticks.
    const double yh = Yf - 80 + c + 2;
    SegmentoTelaio(XR - c, Yf, XR - c, yh);
    SegmentoTelaio(XR - B1 + c, Yf, XR - B1 + c, yh);
    ArcoTelaio(XR - c - 2, yh, 2, 180, 360);
    ArcoTelaio(XR - B1 + c + 2, yh, 2, 180, 360);
    SegmentoTelaio(XR - B1 + c + 4, yh, XR - B1 + c + 4, yh + 5);
    SegmentoTelaio(XR - c - 4, yh, XR - c - 4, yh + 5);

    // 4. The bar schedule beside the column; 5. a section per storey.
    double X = XR - B1 - 130;
    Yb = Yf;
    for (int i = 1; i <= ni; ++i) {
        const double B = f.B(i, cl), H = f.H(i, cl), F = Yb + f.Hp(i), hR = f.Ht(i, bayR);
        const std::string ferri = FoglioTelaio::cella(f.p().FerriRitto, i, cl);
        const std::string staffe = FoglioTelaio::cella(f.p().StaffeRitto, i, cl);
        ColoriTelaio(12, 1);
        SegmentoTelaio(X, Yb, X, i == ni ? F - c : F + lap);
        ColoriTelaio(2, 3);
        const double ym = Yb + f.Hp(i) / 2;
        TestoTelaio(ferri, X - 4, ym, f.AltTesto, 90);
        TestoTelaio("L=" + InteroTesto(i == ni ? f.Hp(i) : lap + f.Hp(i)), X - 4,
                    ym + 0.9 * CaratteriTelaio(ferri) + 50, f.AltTesto, 90);
        X += i % 2 == 1 ? 40 : -40;
        const double xs = XR + 100, ys = Yb + f.Hp(i) / 2 - hR / 2 - (B < H ? H / 2 : 0);
        DisegnaSezionePilastro(f, xs, ys, B, H, ferri, staffe);
        ColoriTelaio(2, 3);
        const double y0 = ys + H + (B < H ? 30 : 50);
        TestoTelaio(rt::trim("SEZIONE " + InteroTesto(B) + "x" + InteroTesto(H)), xs, y0 + H / 2, f.AltTitolo);
        TestoTelaio(ferri + " Long.", xs, y0 + H / 2 - 20, f.AltTitolo);
        TestoTelaio("St." + staffe, xs, y0 + H / 2 - 40, f.AltTitolo);
        Yb = F;
    }
}

}  // namespace dunor
