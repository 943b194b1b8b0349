// Profiled steel sheets: the mid-line of one pitch, offset by half the thickness to both sides.
#include <array>
#include <cmath>
#include <string_view>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

namespace {

struct Deck {
    std::string_view nome;
    bool capovolta;
    int nE, nM, nW;
    double H, B, bE, bM;
    double wE, dE, wM, dM;
};
// Every deck uses V stiffeners (bottom width 0); "A70/P850" also one web step 4 along the web,
// 0.5 long and 0.1 high.
constexpr std::array<Deck, 9> kDecks{{
    {"1H53", true, 0, 1, 0, 5.3, 13.5, 5.5, 5.3, 1, 0.6, 1, 0.6},
    {"2H40", false, 0, 2, 0, 4, 17.6, 1.5, 15.1, 1, 0.6, 1, 0.6},
    {"2H40R", true, 0, 2, 0, 4, 17.6, 1.5, 15.1, 1, 0.6, 1, 0.6},
    {"4H95", true, 0, 2, 0, 9.5, 14.6, 3.8, 9, 1, 0.6, 1, 0.6},
    {"AS65", false, 0, 1, 0, 6.5, 15, 3, 8.7, 0, 0, 1, 0.5},
    {"AS65R", true, 0, 1, 0, 6.5, 15, 3, 8.7, 1, 0.6, 1, 0.6},
    {"A55/P600", false, 0, 0, 0, 5.5, 15, 6, 6, 1, 0.6, 1, 0.6},
    {"A75/P570", true, 0, 2, 0, 7.5, 19, 4, 12.6, 1, 0.6, 1, 0.6},
    {"A70/P850", false, 1, 1, 1, 10, 21.25, 6.5, 5.7, 2, 0.6, 2, 0.6},
}};

const Deck* Trova(const std::string& nome) {
    for (const Deck& d : kDecks)
        if (d.nome == nome) return &d;
    return nullptr;
}

// A flange's stiffeners between x0 and x0 + larghezza, at height y, pointing by `verso` (−1
// down, +1 up): flat g, stiffener, flat g … Nodes of each stiffener: V its start, tip and end;
// trapezoid its start, two bottom corners and end.
void Irrigidimenti(Contorno& c, double x0, double y, int n, double g, double w, double bf, double dd,
                   int k, double verso, bool prima_piatto_mezzo) {
    double x = x0 + (prima_piatto_mezzo ? g / 2 : g);
    for (int i = 0; i < n; ++i) {
        c.push_back({x, y});
        if (k == 3) {
            c.push_back({x + (w - bf) / 2, y + verso * dd});
            c.push_back({x + (w + bf) / 2, y + verso * dd});
        } else {
            c.push_back({x + w / 2, y + verso * dd});
        }
        c.push_back({x + w, y});
        x += w + g;
    }
}

}  // namespace

bool LamieraCapovolta(const std::string& nome) {
    const Deck* d = Trova(nome);
    return d && d->capovolta;
}

bool LamieraCatalogo(const std::string& nome, double s, DatiLamiera& out) {
    const Deck* d = Trova(nome);
    if (!d) return false;
    out = {};
    out.H = d->H, out.B = d->B, out.bE = d->bE, out.bM = d->bM, out.s = s;
    out.nE = d->nE, out.nM = d->nM, out.nW = d->nW, out.k = 2;
    out.wE = d->wE, out.dE = d->dE, out.wM = d->wM, out.dM = d->dM;
    if (d->nW > 0) out.a1 = 4, out.l1 = 0.5, out.h1 = 0.1;
    return true;
}

EsitoLamiera ContornoLamiera(const DatiLamiera& d, bool capovolta) {
    EsitoLamiera e;
    if (d.k != 2 && d.k != 3 && d.nE + d.nM > 0) {
        e.Messaggio = "Forma degli irrigidimenti non prevista.";
        return e;
    }
    const double s = d.s, B = d.B, H = d.H;
    const double p = (B - d.bE - d.bM) / 2;
    const double r1 = d.nW > 0 ? std::sqrt(std::max(0.0, d.l1 * d.l1 - d.h1 * d.h1)) : 0;
    const double r2 = d.nW > 1 ? std::sqrt(std::max(0.0, d.l2 * d.l2 - d.h2 * d.h2)) : 0;
    const double h1 = d.nW > 0 ? d.h1 : 0, h2 = d.nW > 1 ? d.h2 : 0;
    double pend = 0;
    if (H > 0) {
        pend = (p - r1 - r2) / (H - h1 - h2);
        e.PendenzaAla = pend;
        e.pendenzaScritta = true;
    }
    const double alfa = std::atan(pend);
    e.AngoloAnima = alfa;
    if (d.dE > 0) e.AngoloIrrigAla1 = std::atan((d.wE / 2 - d.bfE / 2) / d.dE);
    if (d.dM > 0) e.AngoloIrrigAla2 = std::atan((d.wM / 2 - d.bfM / 2) / d.dM);
    if (h1 > 0) e.AngoloIrrigAnima1 = std::atan(r1 / h1);
    if (d.nW > 0) e.LunghezzaAnimaResidua = H * std::cos(alfa) - d.a1 - d.l1 * std::cos(alfa - e.AngoloIrrigAnima1);
    if (h2 > 0) e.AngoloIrrigAnima2 = std::atan(r2 / h2);

    // The left part of the mid-line, from the start of the pitch to the bend into the middle
    // flange.
    const double y0 = -s / 2;
    const bool dispari = d.nE % 2 == 1;
    Contorno sin;
    if (dispari) {
        // Half a stiffener centred on the pitch's end.
        if (d.k == 3) {
            sin.push_back({-B / 2, y0 - d.dE});
            sin.push_back({-B / 2 + d.bfE / 2, y0 - d.dE});
        } else {
            sin.push_back({-B / 2, y0 - d.dE});
        }
        sin.push_back({-B / 2 + d.wE / 2, y0});
    } else {
        sin.push_back({-B / 2, y0});
    }
    const double gE = d.nE > 0 ? (d.bE - d.nE * d.wE) / (d.nE + 1) : 0;
    const double inizio = dispari ? -B / 2 + d.wE / 2 : -B / 2;
    Irrigidimenti(sin, inizio, y0, d.nE / 2, gE, d.wE, d.bfE, d.dE, d.k, -1, !dispari);
    sin.push_back({-B / 2 + d.bE / 2, y0});  // bend into the web
    if (d.nW > 0) {
        const Punto dir{std::sin(alfa), -std::cos(alfa)};
        Punto q = sin.back();
        q = {q.x + d.a1 * dir.x, q.y + d.a1 * dir.y};
        sin.push_back(q);
        q = {q.x + r1, q.y - h1};
        sin.push_back(q);
        if (d.nW > 1) {
            q = {q.x + d.a2 * dir.x, q.y + d.a2 * dir.y};
            sin.push_back(q);
            q = {q.x + r2, q.y - h2};
            sin.push_back(q);
        }
    }
    const double yM = y0 - H;
    sin.push_back({-d.bM / 2, yM});  // bend into the middle flange

    Contorno media = sin;
    const double gM = (d.bM - d.nM * d.wM) / (d.nM + 1);
    Irrigidimenti(media, -d.bM / 2, yM, d.nM, gM, d.wM, d.bfM, d.dM, d.k, +1, false);
    for (std::size_t i = sin.size(); i-- > 0;) media.push_back({-sin[i].x, sin[i].y});

    // Offsetting: each node on its bisector, each face at s/2 from the mid-line.
    const std::size_t m = media.size();
    auto normale = [&](std::size_t a, std::size_t b) {
        const double dx = media[b].x - media[a].x, dy = media[b].y - media[a].y;
        const double l = std::hypot(dx, dy);
        return Punto{-dy / l, dx / l};
    };
    Contorno sopra(m), sotto(m);
    for (std::size_t i = 0; i < m; ++i) {
        Punto off;
        if (i == 0 || i == m - 1) {
            const Punto n = i == 0 ? normale(0, 1) : normale(m - 2, m - 1);
            off = {0, (s / 2) / n.y};
        } else {
            const Punto n1 = normale(i - 1, i), n2 = normale(i, i + 1);
            const double f = (s / 2) / (1 + n1.x * n2.x + n1.y * n2.y);
            off = {f * (n1.x + n2.x), f * (n1.y + n2.y)};
        }
        sopra[i] = {media[i].x + off.x, media[i].y + off.y};
        sotto[i] = {media[i].x - off.x, media[i].y - off.y};
    }
    Contorno c = std::move(sopra);
    for (std::size_t i = m; i-- > 0;) c.push_back(sotto[i]);
    if (capovolta) {
        for (Punto& q : c) q.y = -q.y;
        for (Punto& q : media) q.y = -q.y;
        c = CopiaOraria(c);
    }
    e.valido = true;
    e.punti = std::move(c);
    e.lineaMedia = std::move(media);
    return e;
}

}  // namespace dunor::sez
