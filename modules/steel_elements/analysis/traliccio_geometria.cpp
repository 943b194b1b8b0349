#include "modules/steel_elements/analysis/traliccio_geometria.h"

#include <cmath>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_input.h"

namespace dunor {
namespace {

bool finiti(const ValoriTraliccio& v) {
    return std::isfinite(v.Tratti) && std::isfinite(v.Lunghezza) && std::isfinite(v.Altezza1) &&
           std::isfinite(v.Altezza2) && std::isfinite(v.Azione);
}

// Bottom nodes 0 … n at j·d, then one top node per bottom node (the bottom node itself where the
// height is 0); the node loads follow the top nodes: P/2 at the ends, P inside.
struct Costruttore {
    FiguraTraliccio f;
    int n = 0;
    double d = 0;
    std::vector<int> cima;  // top node over bottom node j

    Costruttore(int tratti, double passo, int aste) : n(tratti), d(passo) {
        f.Luce = n * d;
        f.Aste.resize(aste + 1);
        for (int j = 0; j <= n; ++j) f.Nodi.push_back({j * d, 0});
        f.AppoggioSin = 0;
        f.AppoggioDes = n;
    }
    void cime(const std::vector<double>& h, double P) {
        f.Carichi.assign(f.Nodi.size(), 0.0);
        for (int j = 0; j <= n; ++j) {
            int nodo = j;
            if (h[j] != 0) {
                nodo = int(f.Nodi.size());
                f.Nodi.push_back({j * d, h[j]});
                f.Carichi.push_back(0);
            }
            cima.push_back(nodo);
            f.Carichi[nodo] += (j == 0 || j == n) ? P / 2 : P;
        }
    }
    int fondo(int j) const { return j; }
    void asta(int m, int a, int b, double x, double y) { f.Aste[m] = {a, b, {x, y}}; }
    // The node over x' = L − x.
    int specchio(int nodo) const {
        for (int j = 0; j <= n; ++j) {
            if (nodo == j) return n - j;
            if (nodo == cima[j]) return cima[n - j];
        }
        return nodo;
    }
    void specchia(int m, int gemella) {
        const AstaTraliccio& a = f.Aste[m];
        f.Aste[gemella] = {specchio(a.Da), specchio(a.A), {f.Luce - a.Numero.x, a.Numero.y}};
    }
};

// Panels 1 … fino with a vertical on each bottom node, the diagonal from the top of the left
// vertical to the foot of the right one; dh the height step the number positions use.
void PannelliInteri(Costruttore& c, int fino, const std::vector<double>& h, double dh) {
    const double d = c.d;
    for (int k = 1; k <= fino; ++k) {
        const int i = 4 * k - 3;
        const double x = (k - 1) * d;
        c.asta(i, c.fondo(k - 1), c.cima[k - 1], x, h[k - 1] / 2);
        c.asta(i + 1, c.fondo(k - 1), c.fondo(k), x + d / 2, 0);
        c.asta(i + 2, c.cima[k - 1], c.fondo(k), x + d / 2, (h[k - 1] + dh) / 2);
        c.asta(i + 3, c.cima[k - 1], c.cima[k], x + d / 2, h[k - 1] + dh / 2);
    }
}

// Panels 1 … fino of a truss starting in a triangle on the left support (members 1 to 3), then
// bottom chord, diagonal, top chord and vertical per panel.
void PannelliDaTriangolo(Costruttore& c, int fino, const std::vector<double>& h, double dh) {
    const double d = c.d;
    c.asta(1, c.fondo(0), c.fondo(1), d / 2, 0);
    c.asta(2, c.fondo(0), c.cima[1], d / 2, dh / 2);
    c.asta(3, c.fondo(1), c.cima[1], d, dh / 2);
    for (int k = 2; k <= fino; ++k) {
        const int i = 4 * (k - 1);
        const double x = (k - 1) * d;
        c.asta(i, c.fondo(k - 1), c.fondo(k), x + d / 2, 0);
        c.asta(i + 1, c.cima[k - 1], c.fondo(k), x + d / 2, c.f.Aste[i - 1].Numero.y);
        c.asta(i + 2, c.cima[k - 1], c.cima[k], x + d / 2, h[k - 1] + dh / 2);
        c.asta(i + 3, c.fondo(k), c.cima[k], k * d, h[k] / 2);
    }
}

FiguraTraliccio Shed(int n, const ValoriTraliccio& v) {
    const double d = v.Lunghezza, h1 = v.Altezza1, h2 = v.Altezza2, P = v.Azione;
    const double dh = std::abs(h2 - h1) / n;
    std::vector<double> h(n + 1);
    for (int j = 0; j <= n; ++j) h[j] = h1 + (h2 - h1) * j / n;
    h[0] = h1;
    h[n] = h2;
    if (h1 > 0 && h2 > 0) {
        Costruttore c(n, d, 4 * n + 1);
        c.cime(h, P);
        PannelliInteri(c, n, h, dh);
        c.asta(4 * n + 1, c.fondo(n), c.cima[n], n * d, h2 / 2);
        return c.f;
    }
    Costruttore c(n, d, 4 * n - 1);
    c.cime(h, P);
    if (h1 == 0) {
        PannelliDaTriangolo(c, n, h, dh);
        return c.f;
    }
    // Ending in a triangle on the right support, numbered from there; u = k·d from the right.
    const double L = n * d;
    c.asta(1, c.fondo(n), c.fondo(n - 1), L - d / 2, 0);
    c.asta(2, c.fondo(n), c.cima[n - 1], L - d / 2, dh / 2);
    c.asta(3, c.fondo(n - 1), c.cima[n - 1], L - d, dh / 2);
    for (int k = 2; k <= n; ++k) {
        const int i = 4 * (k - 1);
        const double u = (k - 1) * d;
        const double hp = h[n - k + 1];  // the height at u
        c.asta(i, c.fondo(n - k + 1), c.fondo(n - k), L - u - d / 2, 0);
        c.asta(i + 1, c.cima[n - k], c.fondo(n - k + 1), L - u - d / 2, c.f.Aste[i - 1].Numero.y);
        c.asta(i + 2, c.cima[n - k + 1], c.cima[n - k], L - u - d / 2, hp + dh / 2);
        c.asta(i + 3, c.fondo(n - k), c.cima[n - k], L - k * d, h[n - k] / 2);
    }
    return c.f;
}

// Mohniè and English: the left half built panel by panel, the right half its mirror.
FiguraTraliccio Simmetrica(int n, double d, double h1, double hc, double P) {
    const int meta = n / 2;
    const double dh = (hc - h1) / meta;
    std::vector<double> h(n + 1);
    for (int j = 0; j <= meta; ++j) h[j] = h[n - j] = (j == meta) ? hc : h1 + j * dh;
    if (h1 > 0) {
        const int N = 4 * n + 1;
        Costruttore c(n, d, N);
        c.cime(h, P);
        PannelliInteri(c, meta, h, std::abs(dh));
        c.asta(2 * n + 1, c.fondo(meta), c.cima[meta], c.f.Luce / 2, hc / 2);
        for (int k = 1; k <= meta; ++k) {
            const int i = 4 * k - 3;
            c.specchia(i, N - i + 1);
            c.specchia(i + 1, N - i - 2);
            c.specchia(i + 2, N - i - 1);
            c.specchia(i + 3, N - i);
        }
        return c.f;
    }
    const int N = 4 * n - 3;
    Costruttore c(n, d, N);
    c.cime(h, P);
    PannelliDaTriangolo(c, meta, h, std::abs(dh));
    c.specchia(1, N - 1);
    c.specchia(2, N);
    if (meta > 1) c.specchia(3, N - 2);
    for (int k = 2; k <= meta; ++k) {
        const int i = 4 * (k - 1);
        c.specchia(i, N - i - 1);
        c.specchia(i + 1, N - i);
        c.specchia(i + 2, N - i + 1);
        if (k < meta) c.specchia(i + 3, N - i - 2);
    }
    return c.f;
}

FiguraTraliccio Neville(int n, double d, double P) {
    const double h = d * std::sqrt(3.0) / 2;
    Costruttore c(n, d, 4 * n - 1);
    c.f.Carichi.assign(n + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        c.f.Nodi.push_back({(k - 0.5) * d, h});
        c.f.Carichi.push_back((k == 1 || k == n) ? P / 2 : P);
    }
    const auto cima = [&](int k) { return n + k; };
    const double y[4] = {h / 2, 0, h / 2, h};
    for (int k = 1; k <= n; ++k) {
        const int i = 4 * k - 3;
        c.asta(i, c.fondo(k - 1), cima(k), i * d / 4, y[0]);
        c.asta(i + 1, c.fondo(k - 1), c.fondo(k), (i + 1) * d / 4, y[1]);
        c.asta(i + 2, cima(k), c.fondo(k), (i + 2) * d / 4, y[2]);
        if (k < n) c.asta(i + 3, cima(k), cima(k + 1), (i + 3) * d / 4, y[3]);
    }
    return c.f;
}

FiguraTraliccio Capriata(double L, double H, double P) {
    FiguraTraliccio f;
    f.Luce = L;
    f.Nodi = {{0, 0}, {L, 0}, {L / 2, 0}, {L / 2, H}, {L / 4, H / 2}, {3 * L / 4, H / 2}};
    f.Carichi = {P / 2, P / 2, 0, P, P, P};
    f.AppoggioSin = 0;
    f.AppoggioDes = 1;
    f.Aste = {{},
              {0, 2, {L / 4, 0}},
              {0, 4, {L / 8, H / 4}},
              {4, 2, {3 * L / 8, H / 4}},
              {4, 3, {3 * L / 8, 3 * H / 4}},
              {2, 3, {L / 2, H / 2}},
              {3, 5, {5 * L / 8, 3 * H / 4}},
              {5, 2, {5 * L / 8, H / 4}},
              {5, 1, {7 * L / 8, H / 4}},
              {2, 1, {3 * L / 4, 0}}};
    return f;
}

}  // namespace

double FiguraTraliccio::Lunghezza(int asta) const {
    const PuntoTraliccio& a = Nodi[Aste[asta].Da];
    const PuntoTraliccio& b = Nodi[Aste[asta].A];
    return std::hypot(b.x - a.x, b.y - a.y);
}

int TrattiTraliccio(int tipo, const ValoriTraliccio& v) {
    if (tipo == kCapriata) return 2;
    const double n = v.Tratti;
    if (!(n >= 1 && n <= kMaxTrattiTraliccio) || n != std::floor(n)) return 0;
    if ((tipo == kMohnie || tipo == kInglese) && int(n) % 2 != 0) return 0;
    return int(n);
}

FiguraTraliccio GeometriaTraliccio(int tipo, const ValoriTraliccio& v) {
    const int n = TrattiTraliccio(tipo, v);
    if (!finiti(v) || n == 0 || !(v.Lunghezza > 0)) return {};
    switch (tipo) {
        case kShed:
            if (v.Altezza1 < 0 || v.Altezza2 < 0 || (v.Altezza1 == 0 && v.Altezza2 == 0)) return {};
            return Shed(n, v);
        case kNeville: return Neville(n, v.Lunghezza, v.Azione);
        case kMohnie: return Simmetrica(n, v.Lunghezza, v.Lunghezza, v.Lunghezza, v.Azione);
        case kCapriata:
            if (!(v.Altezza1 > 0)) return {};
            return Capriata(v.Lunghezza, v.Altezza1, v.Azione);
        case kInglese:
            if (v.Altezza1 < 0 || !(v.Altezza2 > 0)) return {};
            return Simmetrica(n, v.Lunghezza, v.Altezza1, v.Altezza2, v.Azione);
        default: return {};
    }
}

}  // namespace dunor
