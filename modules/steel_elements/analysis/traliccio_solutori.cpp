#include "modules/steel_elements/analysis/traliccio_solutori.h"

#include <cmath>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_geometria.h"

namespace dunor {
namespace {

double Soglia(double f) { return std::abs(f) < kSogliaZeroTraliccio ? 0.0 : f; }

// The moment about the node over x_j of the forces left of it: the reaction and the end load
// P/2 at x = 0, P at x_1 … x_(j−1), added in that order.
double Momento(int j, double d, double R, double P) {
    if (j == 0) return 0;
    double m = j * d * (R - P / 2);
    for (int i = 1; i <= j - 1; ++i) m -= i * d * P;
    return m;
}

// The lever about a bottom node of the diagonal of a triangle with the bottom chord d, the
// diagonal D and the vertical h standing on that node.
double Leva(double d, double D, double h) {
    const double c = (d * d + D * D - h * h);
    return std::sqrt(d * d - c * c / (4 * D * D));
}

// A result sized for the figure's members, with their lengths and number positions.
RisultatiTraliccio Inizia(int tipo, const ValoriTraliccio& v, const FiguraTraliccio& f) {
    RisultatiTraliccio r;
    r.Tipo = tipo;
    r.Valori = v;
    if (!f.valida()) return r;
    r.NumAste = f.NumAste();
    r.LuceAsta.assign(r.NumAste + 1, 0.0);
    r.SforzoAsta.assign(r.NumAste + 1, 0.0);
    r.XNumAsta.assign(r.NumAste + 1, 0.0);
    r.YNumAsta.assign(r.NumAste + 1, 0.0);
    for (int m = 1; m <= r.NumAste; ++m) {
        r.LuceAsta[m] = f.Lunghezza(m);
        r.XNumAsta[m] = f.Aste[m].Numero.x;
        r.YNumAsta[m] = f.Aste[m].Numero.y;
    }
    r.Riuscito = true;
    return r;
}

// Panels 1 … fino with verticals on both ends (h[j] over x_j, slope alfa of the top chord):
// bottom chord from the moment about the panel's left top node, top chord about the right
// bottom node, diagonal about the left bottom node, the right vertical from its foot. Returns
// the share of the last right vertical that comes from its panel's diagonal.
double ForzePannelliInteri(RisultatiTraliccio& r, int fino, double d, const std::vector<double>& h, double alfa,
                           double R, double P) {
    auto& F = r.SforzoAsta;
    const double c = std::cos(alfa), s = std::sin(alfa);
    F[1] = -R;
    double quota = 0;
    for (int k = 1; k <= fino; ++k) {
        const int i = 4 * k - 3;
        const double hs = h[k - 1];
        const double D = std::sqrt(d * d + hs * hs);
        F[i + 1] = Momento(k - 1, d, R, P) / hs;
        F[i + 3] = Soglia(-Momento(k, d, R, P) / ((hs + (d / c) * s) * c));
        F[i + 2] = -(Momento(k - 1, d, R, P) + F[i + 3] * hs * c) / Leva(d, D, hs);
        quota = -F[i + 2] * hs / D;
        if (k < fino) F[i + 4] = quota;
    }
    return quota;
}

// Panels 1 … fino of a truss starting in a triangle on the left support; `sogliaPrimo` whether
// the first bottom chord takes the zero threshold. Returns the last vertical's share from its
// panel's diagonal (0 for a single panel).
double ForzeDaTriangolo(RisultatiTraliccio& r, int fino, double d, double h1, double dh, double alfa, double R,
                        double P, bool sogliaPrimo) {
    auto& F = r.SforzoAsta;
    const double c = std::cos(alfa);
    std::vector<double> h(fino + 1, 0.0);
    h[1] = h1;
    for (int j = 2; j <= fino; ++j) h[j] = h[j - 1] + dh;
    F[1] = Momento(1, d, R, P) / h[1];
    if (sogliaPrimo) F[1] = Soglia(F[1]);
    F[2] = Soglia(-Momento(1, d, R, P) / (h[1] * c));
    F[3] = 0;
    double quota = 0;
    for (int k = 2; k <= fino; ++k) {
        const int i = 4 * (k - 1);
        const double hs = h[k - 1];
        const double D = std::sqrt(hs * hs + d * d);
        F[i] = Soglia(Momento(k - 1, d, R, P) / hs);
        F[i + 2] = Soglia(-Momento(k, d, R, P) / (h[k] * c));
        F[i + 1] = -(Momento(k - 1, d, R, P) + F[i + 2] * hs * c) / Leva(d, D, hs);
        quota = -F[i + 1] * hs / D;
        if (k < fino) F[i + 3] = quota;
    }
    return quota;
}

// The shed truss ending in a triangle on the right support, numbered from there.
void ForzeShedC(RisultatiTraliccio& r, int n, double d, double dh, double alfa, double R, double P) {
    auto& F = r.SforzoAsta;
    const double c = std::cos(alfa);
    const auto hp = [&](int j) { return j * dh; };
    F[1] = Momento(1, d, R, P) / hp(1);
    F[2] = Soglia(-Momento(1, d, R, P) / (hp(1) * c));
    F[3] = 0;
    for (int k = 2; k <= n; ++k) {
        const int i = 4 * (k - 1);
        const double D = std::sqrt((hp(k - 1) + dh) * (hp(k - 1) + dh) + d * d);
        F[i] = Soglia(Momento(k, d, R, P) / hp(k));
        F[i + 2] = Soglia(-Momento(k - 1, d, R, P) / (hp(k - 1) * c));
        F[i + 1] = -(Momento(k, d, R, P) + F[i + 2] * hp(k) * c) / Leva(d, D, hp(k));
        F[i - 1] = -F[i + 1] * hp(k) / D;
    }
    F[4 * n - 1] = -R;
}

RisultatiTraliccio RisolviShe(const ValoriTraliccio& v) {
    const FiguraTraliccio f = GeometriaTraliccio(kShed, v);
    RisultatiTraliccio r = Inizia(kShed, v, f);
    if (!r.Riuscito) return r;
    const int n = TrattiTraliccio(kShed, v);
    const double d = v.Lunghezza, h1 = v.Altezza1, h2 = v.Altezza2, P = v.Azione, L = n * d;
    const double R = n * P / 2;
    r.ReazioneSin = r.ReazioneDes = R;
    const double alfa = std::atan((h2 - h1) / L);
    r.InclCorrente = alfa;
    const double dh = std::abs(h2 - h1) / n;
    auto& F = r.SforzoAsta;
    if (h1 > 0 && h2 > 0) {
        std::vector<double> h(n + 1);
        for (int j = 0; j <= n; ++j) h[j] = h1 + j * d * std::tan(alfa);
        F[4 * n + 1] = ForzePannelliInteri(r, n, d, h, alfa, R, P) - R;
    } else if (h1 == 0) {
        const double hc = d / std::cos(alfa);
        const double quota = ForzeDaTriangolo(r, n, d, std::sqrt(hc * hc - d * d), dh, alfa, R, P, false);
        F[4 * n - 1] = (n == 1 ? 0 : quota) - R;
    } else {
        ForzeShedC(r, n, d, dh, alfa, R, P);
    }
    return r;
}

RisultatiTraliccio RisolviMoh(const ValoriTraliccio& v) {
    const FiguraTraliccio f = GeometriaTraliccio(kMohnie, v);
    RisultatiTraliccio r = Inizia(kMohnie, v, f);
    if (!r.Riuscito) return r;
    const int n = TrattiTraliccio(kMohnie, v), N = r.NumAste;
    const double d = v.Lunghezza, P = v.Azione, R = n * P / 2;
    r.ReazioneSin = r.ReazioneDes = R;
    auto& F = r.SforzoAsta;
    F[1] = -R;
    const double D = d * std::sqrt(2.0);
    double quota = 0;
    for (int k = 1; k <= n / 2; ++k) {
        const int i = 4 * k - 3;
        F[i + 1] = Momento(k - 1, d, R, P) / d;
        F[i + 3] = Soglia(-Momento(k, d, R, P) / d);
        F[i + 2] = -(Momento(k - 1, d, R, P) + F[i + 3] * d) / (D / 2);
        quota = -F[i + 2] * d / D;
        if (k < n / 2) F[i + 4] = quota;
    }
    F[2 * n + 1] = 2 * quota;
    for (int k = 1; k <= n / 2; ++k) {
        const int i = 4 * k - 3;
        F[N - i + 1] = F[i];
        F[N - i - 2] = F[i + 1];
        F[N - i - 1] = F[i + 2];
        F[N - i] = F[i + 3];
    }
    return r;
}

RisultatiTraliccio RisolviIng(const ValoriTraliccio& v) {
    const FiguraTraliccio f = GeometriaTraliccio(kInglese, v);
    RisultatiTraliccio r = Inizia(kInglese, v, f);
    if (!r.Riuscito) return r;
    const int n = TrattiTraliccio(kInglese, v), N = r.NumAste, meta = n / 2;
    const double d = v.Lunghezza, h1 = v.Altezza1, hc = v.Altezza2, P = v.Azione, R = n * P / 2;
    r.ReazioneSin = r.ReazioneDes = R;
    const double dh = (hc - h1) / meta;
    const double alfa = std::atan((hc - h1) / (n * d / 2));
    r.InclCorrente = alfa;
    auto& F = r.SforzoAsta;
    if (h1 > 0) {
        std::vector<double> h(meta + 1);
        for (int j = 0; j <= meta; ++j) h[j] = h1 + j * dh;
        F[2 * n + 1] = 2 * ForzePannelliInteri(r, meta, d, h, alfa, R, P);
        for (int k = 1; k <= meta; ++k) {
            const int i = 4 * k - 3;
            F[N - i + 1] = F[i];
            F[N - i - 2] = F[i + 1];
            F[N - i - 1] = F[i + 2];
            F[N - i] = F[i + 3];
        }
        return r;
    }
    F[2 * n - 1] = 2 * ForzeDaTriangolo(r, meta, d, dh, dh, alfa, R, P, true);
    F[N - 1] = F[1];
    F[N] = F[2];
    if (meta > 1) F[N - 2] = F[3];
    for (int k = 2; k <= meta; ++k) {
        const int i = 4 * (k - 1);
        F[N - i - 1] = F[i];
        F[N - i] = F[i + 1];
        F[N - i + 1] = F[i + 2];
        if (k < meta) F[N - i - 2] = F[i + 3];
    }
    return r;
}

RisultatiTraliccio RisolviNev(const ValoriTraliccio& v) {
    const FiguraTraliccio f = GeometriaTraliccio(kNeville, v);
    RisultatiTraliccio r = Inizia(kNeville, v, f);
    if (!r.Riuscito) return r;
    const int n = TrattiTraliccio(kNeville, v);
    const double d = v.Lunghezza, P = v.Azione, h = d * std::sqrt(3.0) / 2;
    r.AltezzaNev = h;
    // The end top nodes carry P/2 each; a single top node is both and carries P/2 once.
    const double R = n == 1 ? P / 4 : (n - 1) * P / 2;
    r.ReazioneSin = r.ReazioneDes = R;
    auto& F = r.SforzoAsta;
    for (int k = 1; k <= n; ++k) {
        const int i = 4 * k - 3;
        double inf = R * d / (2 * h) + (k - 1) * (R - P / 2) * d / h;
        for (int j = 1; j <= k - 2; ++j) inf -= j * d * P / h;
        F[i + 1] = inf;
        if (k < n) {
            double sup = (-k * d * R + P * d / 4) / h;
            sup += (k - 1) * (P * d / 2) / h;
            sup += double(k - 1) * (k - 1) * (P * d / 2) / h;
            F[i + 3] = Soglia(sup);
        }
        F[i] = k == 1 ? -R * d / h : (-R + P / 2 + (k - 2) * P) * d / h;
        F[i + 2] = k == n ? -r.ReazioneDes * d / h : (R - P / 2 - (k - 1) * P) * d / h;
    }
    return r;
}

RisultatiTraliccio RisolviCap(const ValoriTraliccio& v) {
    const FiguraTraliccio f = GeometriaTraliccio(kCapriata, v);
    RisultatiTraliccio r = Inizia(kCapriata, v, f);
    if (!r.Riuscito) return r;
    const double L = v.Lunghezza, H = v.Altezza1, P = v.Azione, R = 2 * P;
    r.ReazioneSin = r.ReazioneDes = R;
    const double alfa = std::atan(H / (L / 2)), c = std::cos(alfa), s = std::sin(alfa);
    r.InclCorrente = alfa;
    auto& F = r.SforzoAsta;
    F[1] = (r.ReazioneSin - P / 2) * (L / 2) / H;
    F[2] = (P / 2 - r.ReazioneDes) * (L / 2) / (H * c);
    F[3] = -P * (L / 4) / ((L / 2) * s);
    F[4] = ((L / 2) * (P / 2) + (L / 2) * (P / 2 - r.ReazioneDes)) / (H * c);
    F[5] = -P - 2 * s * F[4];
    F[6] = F[4];
    F[7] = F[3];
    F[8] = F[2];
    F[9] = F[1];
    return r;
}

// A solve that overflowed (a height next to nothing under a long panel) is no solution: nothing
// of it is kept but the kind and the values.
RisultatiTraliccio Concludi(RisultatiTraliccio r) {
    if (!r.Riuscito) return r;
    bool finiti = std::isfinite(r.ReazioneSin) && std::isfinite(r.ReazioneDes) && std::isfinite(r.InclCorrente) &&
                  std::isfinite(r.AltezzaNev);
    for (const auto* v : {&r.LuceAsta, &r.SforzoAsta, &r.XNumAsta, &r.YNumAsta})
        for (const double x : *v) finiti = finiti && std::isfinite(x);
    if (finiti) return r;
    RisultatiTraliccio vuoto;
    vuoto.Tipo = r.Tipo;
    vuoto.Valori = r.Valori;
    vuoto.Messaggio = kSforziNonCalcolabili;
    return vuoto;
}

}  // namespace

RisultatiTraliccio Trave_She(const ValoriTraliccio& v) { return Concludi(RisolviShe(v)); }
RisultatiTraliccio Trave_Nev(const ValoriTraliccio& v) { return Concludi(RisolviNev(v)); }
RisultatiTraliccio Trave_Moh(const ValoriTraliccio& v) { return Concludi(RisolviMoh(v)); }
RisultatiTraliccio Trave_Cap(const ValoriTraliccio& v) { return Concludi(RisolviCap(v)); }
RisultatiTraliccio Trave_Ing(const ValoriTraliccio& v) { return Concludi(RisolviIng(v)); }

RisultatiTraliccio RisolviTraliccio(int tipo, const ValoriTraliccio& v) {
    switch (tipo) {
        case kShed: return Trave_She(v);
        case kNeville: return Trave_Nev(v);
        case kMohnie: return Trave_Moh(v);
        case kCapriata: return Trave_Cap(v);
        case kInglese: return Trave_Ing(v);
        default: return RisultatiTraliccio{};
    }
}

ValoriTraliccio ValoriTraliccioDi(const DatiElemAcc& d, int tipo) {
    switch (tipo) {
        case kShed: return {d.NumTrattiShe, d.LungTrattiShe, d.AltInizShe, d.AltFinShe, d.AzioneNodiShe};
        case kNeville: return {d.NumTrattiNev, d.LungTrattiNev, 0, 0, d.AzioneNodiNev};
        case kMohnie: return {d.NumTrattiMoh, d.LungTrattiMoh, 0, 0, d.AzioneNodiMoh};
        case kCapriata: return {0, d.LuceCap, d.AltColmoCap, 0, d.AzioneNodiCap};
        case kInglese: return {d.NumTrattiIng, d.LungTrattiIng, d.AltInizIng, d.AltColmoIng, d.AzioneNodiIng};
        default: return {};
    }
}

}  // namespace dunor
