#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/retaining_wall/reinforcement/muro_comandi_ferri.h"

namespace dunor {

DatiRipartitoriMuro DatiRipartitoriDa(const RisultatiMuro& r, const std::array<std::string, 4>& testi) {
    DatiRipartitoriMuro v;
    v.AngoloParamento = r.AngoloParamento;
    v.AngoloSbalzoValle = r.AngoloSbalzoValle;
    v.AngoloSbalzoMonte = r.AngoloSbalzoMonte;
    v.AngoloSperone = r.AngoloSperone;
    v.AngoloMensolaAerea = r.AngoloMensolaAerea;
    v.AngoloMensolaEs = r.AngoloMensolaEs;
    v.InclinazioneBase = r.InclinazioneBase;
    v.XPiedeFerriSin = r.XPiedeFerriSin();
    v.PiedeFerriSin = r.PiedeFerriSin();
    v.XPiedeFerriDes = r.XPiedeFerriDes();
    v.PiedeFerriDes = r.PiedeFerriDes();
    v.LunghezzaUncinoLegatura = r.LunghezzaUncinoLegatura();
    const auto passo = [&](int j, double del_calcolo) {
        const auto t = LeggiTestoRipartitore(testi[static_cast<std::size_t>(j)]);
        return t ? t->passo : del_calcolo;
    };
    v.Passo1 = passo(0, r.PassoRipartitori1);
    v.Passo2 = passo(1, r.PassoRipartitori2);
    v.PassoFond = passo(2, r.PassoRipartitoriFond);
    v.PassoDente = passo(3, r.PassoRipartitoriDente);
    v.PassoMensolaAerea = LeggiTestoRipartitore(testi[1]) ? v.Passo2 : r.PassoRipartitoriMensolaAerea;
    v.PassoMensolaEs = r.PassoRipartitoriMensolaEs;
    v.Testo1 = testi[0];
    v.Testo2 = testi[1];
    return v;
}

int NumeroRipartitori(double x, double p) {
    const double a = std::nearbyint(x), b = std::nearbyint(p);
    if (!std::isfinite(a) || !std::isfinite(b) || b == 0) return 0;
    return static_cast<int>(std::trunc(a / b));
}

LegaturaMuro LegaturaPerAngolo(TipoLegatura tipo, PuntoMuro P1, PuntoMuro P2, double S, double coda, int numero) {
    const double Q = kRaggioPiegaLegatura, c = std::cos(S), s = std::sin(S), pi = std::numbers::pi;
    LegaturaMuro l;
    l.numero = numero;
    const auto tratto = [](double x, double y, double dx, double dy) { return SegmentoMuro{x, y, x + dx, y + dy}; };
    if (tipo == TipoLegatura::Orizzontale) {
        l.piega1 = {P1.x, P1.y, pi / 2 - S, 3 * pi / 2 - S};
        l.coda1 = tratto(P1.x - Q * s, P1.y - Q * c, coda * c, -coda * s);
        l.corsa = {P1.x + Q * s, P1.y + Q * c, P2.x - Q * s, P2.y - Q * c};
        l.coda2 = tratto(P2.x + Q * s, P2.y + Q * c, -coda * c, coda * s);
        l.piega2 = {P2.x, P2.y, 3 * pi / 2 - S, pi / 2 - S};
    } else {
        l.piega1 = {P1.x, P1.y, pi - S, 2 * pi - S};
        l.coda1 = tratto(P1.x + Q * c, P1.y - Q * s, coda * s, coda * c);
        l.corsa = {P1.x - Q * c, P1.y + Q * s, P2.x + Q * c, P2.y - Q * s};
        l.coda2 = tratto(P2.x - Q * c, P2.y + Q * s, -coda * s, -coda * c);
        l.piega2 = {P2.x, P2.y, 2 * pi - S, pi - S};
    }
    l.lunghezza = 2 * coda + std::hypot(l.corsa.x2 - l.corsa.x1, l.corsa.y2 - l.corsa.y1) + 2 * pi * Q;
    return l;
}

namespace {

class Blocco {
public:
    explicit Blocco(double coda) : coda_(coda) {}

    void punto(PuntoMuro p) {
        ElementoRipartitori e;
        e.punto = p;
        r_.elementi.push_back(e);
        ++r_.NumPunti;
    }

    // The tie, or, where its angle has no value, the straight run between the two dots.
    void legatura(TipoLegatura tipo, PuntoMuro P1, PuntoMuro P2, double S, int numero) {
        ElementoRipartitori e;
        e.legatura = true;
        if (std::isfinite(S)) {
            e.leg = LegaturaPerAngolo(tipo, P1, P2, S, coda_, numero);
        } else {
            e.leg.numero = numero;
            e.leg.piegata = false;
            e.leg.corsa = {P1.x, P1.y, P2.x, P2.y};
            e.leg.lunghezza = std::hypot(P2.x - P1.x, P2.y - P1.y);
        }
        ++r_.NumLegature;
        r_.LunghezzaLegature += e.leg.lunghezza;
        r_.elementi.push_back(e);
    }

    RipartitoriEsecutivo& r() { return r_; }

private:
    double coda_;
    RipartitoriEsecutivo r_;
};

double distanza(PuntoMuro a, PuntoMuro b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The angle of a tie, or NaN where a quotient of the rule has no value.
double quoziente(double a, double b) { return b != 0 ? a / b : std::nan(""); }

double angolo_dente(PuntoMuro P1, PuntoMuro P2) {
    const double d = distanza(P1, P2);
    return std::atan(quoziente(2 * kRaggioPiegaLegatura, d) - quoziente(P2.y - P1.y, P2.x - P1.x));
}

double angolo_verticale(PuntoMuro P1, PuntoMuro P2) {
    const double d = distanza(P1, P2);
    return std::atan(quoziente(P2.x - P1.x, P2.y - P1.y) + quoziente(2 * kRaggioPiegaLegatura, d));
}

double angolo_paramento(PuntoMuro P1, PuntoMuro P2) {
    return std::atan(quoziente(2 * kRaggioPiegaLegatura, P2.x - P1.x - 2 * kRaggioRipartitoreEsecutivo));
}

PuntoMuro piu(PuntoMuro p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

}  // namespace

RipartitoriEsecutivo RipartitoriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v, double alt_testo) {
    const double B = d.LarghezzaFondazione, h = d.LarghezzaSbalzoMonte, sp = d.SpessorePiede, st = d.SpessoreTesta;
    const double H = d.AltezzaMuro, f = d.AltezzaFondCentro, l = d.AltezzaFondValle, fm = d.AltezzaFondMonte;
    const double u = d.PendenzaInterna, t = d.PendenzaEsterna, c = d.Copriferro;
    const double r = kRaggioRipartitoreEsecutivo, e = c + r, pi = std::numbers::pi;
    const double T = B - h - sp, yt = f + H, xti = B - h - u * H, xtf = xti - st;
    const double th = std::atan(t), psi = v.AngoloParamento;
    const bool sperone = d.Sperone == 1;
    const double g = sperone ? 0.0 : v.InclinazioneBase;
    const double av = v.AngoloSbalzoValle, am = v.AngoloSbalzoMonte, as = v.AngoloSperone;
    Blocco b(v.LunghezzaUncinoLegatura);
    const auto N = NumeroRipartitori;

    // 1. The spur: the bottom pair, then pairs up both sides, each joined by its tie.
    const double Ls = d.LunghezzaSperone, ssi = d.SpessoreSperoneIncastro, ps = d.PosizioneSperone;
    if (sperone && Ls > 0 && ssi > 0) {
        const double ts = std::tan((pi / 2 - as) / 2), pd = v.PassoDente;
        PuntoMuro P1{ps + Ls * std::tan(as) + e * ts, e - Ls}, P2{ps + ssi - e, e - Ls};
        b.punto(P1);
        b.punto(P2);
        const double lato = (Ls - c) / std::cos(as);
        if (lato > pd)
            for (int k = 1; k <= N(lato, pd); ++k) {
                P1 = piu(P1, -pd * std::sin(as), pd * std::cos(as));
                P2 = piu(P2, 0, pd);
                b.punto(P1);
                b.punto(P2);
                b.legatura(TipoLegatura::Orizzontale, P1, P2, angolo_dente(P1, P2), k);
            }
    }

    // 2. The foundation's corners and edges.
    const double pf = v.PassoFond;
    const PuntoMuro C1{e, e / std::cos(g) - e * std::tan(g)};
    const PuntoMuro C2{v.XPiedeFerriSin + r * (std::cos(g) + std::sin(th)) / std::cos(g - th),
                       -v.PiedeFerriSin + r * (std::cos(th) - std::sin(g)) / std::cos(g - th)};
    const PuntoMuro C3{v.XPiedeFerriDes - r * (std::cos(g) + std::sin(psi)) / std::cos(g + psi),
                       -v.PiedeFerriDes + r * (std::sin(g) + std::cos(psi)) / std::cos(g + psi)};
    const double yh = sperone ? 0.0 : -(fm - l);
    const PuntoMuro C4{B - e, yh + e * std::tan(g) + e / std::cos(g)};
    for (const PuntoMuro& p : {C1, C2, C3, C4}) b.punto(p);
    for (int k = 1; k <= N(l - 2 * c, pf) - 1; ++k) b.punto(piu(C1, 0, k * pf));
    for (int k = 1; k <= N(fm - 2 * c, pf) - 1; ++k) b.punto(piu(C4, 0, k * pf));
    const PuntoMuro C5{e, l - e * std::tan((pi / 2 - av) / 2)};
    const PuntoMuro C6{T + e * std::tan(av / 2), f - e};
    const PuntoMuro C7{B - h - e * std::tan(am / 2), f - e};
    const PuntoMuro C8{B - e, l - e * std::tan((pi / 2 - am) / 2)};
    for (const PuntoMuro& p : {C5, C6, C7, C8}) b.punto(p);

    // 3, 4. Toe and heel: a top and a bottom row, the k-th dots of both tied while both exist.
    const auto file = [&](PuntoMuro sopra0, double dxs, double dys, int ns, PuntoMuro sotto0, double dxi, double dyi,
                          int ni) {
        std::vector<PuntoMuro> sopra, sotto;
        for (int k = 1; k <= ns; ++k) sopra.push_back(piu(sopra0, k * dxs, k * dys));
        for (int k = 1; k <= ni; ++k) sotto.push_back(piu(sotto0, k * dxi, k * dyi));
        for (const PuntoMuro& p : sopra) b.punto(p);
        for (const PuntoMuro& p : sotto) b.punto(p);
        for (std::size_t k = 0; k < std::min(sopra.size(), sotto.size()); ++k)
            b.legatura(TipoLegatura::Verticale, sotto[k], sopra[k], angolo_verticale(sotto[k], sopra[k]),
                       static_cast<int>(k) + 1);
    };
    file(C5, pf * std::cos(av), pf * std::sin(av), N((T + (std::tan(av / 2) - 1) * e) / std::cos(av), pf), C1,
         pf * std::cos(g), -pf * std::sin(g), N((B - h - 2 * e) / std::cos(g), pf));
    file(C8, -pf * std::cos(am), pf * std::sin(am), N((h + (std::tan(am / 2) - 1) * e) / std::cos(am), pf), C4,
         -pf * std::cos(g), pf * std::sin(g), N((h - e) / std::cos(g), pf));

    // 5. The stem's top.
    const double p1 = v.Passo1, p2 = v.Passo2;
    const PuntoMuro C9{xtf + e * std::tan((pi / 2 - th) / 2), yt - e};
    const PuntoMuro C10{xti - e * std::tan((pi / 2 - psi) / 2), yt - e};
    b.punto(C9);
    b.punto(C10);
    const PuntoMuro T0{xtf + e * std::tan((pi / 2 - psi) / 2), yt - e};
    for (int k = 1; k <= N(st - 2 * c, p2) - 1; ++k) b.punto(piu(T0, k * p2, 0));

    // 6. Down both faces: the upper 60 % at p2, the lower 40 % at p1, ties numbered in each zone.
    PuntoMuro P1 = C9, P2 = C10;
    for (const auto& [n, p] : {std::pair{N(0.6 * H, p2), p2}, std::pair{N(0.4 * H, p1), p1}})
        for (int k = 1; k <= n; ++k) {
            P1 = piu(P1, -t * p, -p);
            P2 = piu(P2, u * p, -p);
            b.punto(P1);
            b.punto(P2);
            b.legatura(TipoLegatura::Orizzontale, P1, P2, angolo_paramento(P1, P2), k);
        }

    // 7, 8. The shelves: a pair at the free end, then pairs towards the wall, tied bottom to top.
    const auto mensola = [&](PuntoMuro Q1, PuntoMuro Q2, double L, double p, double dx1, double dx2, double dy2) {
        b.punto(Q1);
        b.punto(Q2);
        if (L - c > p)
            for (int k = 1; k <= N(L - c, p); ++k) {
                Q1 = piu(Q1, dx1 * p, 0);
                Q2 = piu(Q2, dx2 * p, dy2 * p);
                b.punto(Q1);
                b.punto(Q2);
                b.legatura(TipoLegatura::Verticale, Q2, Q1, angolo_verticale(Q2, Q1), k);
            }
    };
    const double Li = d.LunghezzaMensolaAerea, zi = d.PosizioneMensolaAerea;
    if (d.MensolaAereaIn == 1 && Li > 0) {
        const double x = xti + u * zi + Li - e, ai = v.AngoloMensolaAerea;
        mensola({x, yt - zi - e}, {x, yt - zi - d.SpessoreMensolaAereaEstremita + e * std::tan((pi / 2 - ai) / 2)}, Li,
                v.PassoMensolaAerea, -1, -std::cos(ai), -std::sin(ai));
    }
    const double Le = d.LunghezzaMensolaEs, ze = d.PosizioneMensolaEs;
    if (d.MensolaAereaEs == 1 && Le > 0) {
        const double x = xtf - t * ze - Le + e, ae = v.AngoloMensolaEs;
        mensola({x, yt - ze - e}, {x, yt - ze - d.SpessoreMensolaEsEstremita + e * std::tan((pi / 2 - ae) / 2)}, Le,
                v.PassoMensolaEs, 1, std::cos(ae), -std::sin(ae));
    }

    // 11. The two braces: the upper stem's, and the lower stem's with the foundation's.
    RipartitoriEsecutivo& out = b.r();
    const auto graffa = [&](double x0, double ya, double ym, double yz, const std::string& testo) {
        out.richiami.push_back({x0, ya, x0 + 10, ya - 10});
        out.richiami.push_back({x0 + 10, ym + 10, x0 + 10, ya - 10});
        out.richiami.push_back({x0 + 10, ym + 10, x0 + 20, ym});
        out.richiami.push_back({x0 + 10, ym - 10, x0 + 20, ym});
        out.richiami.push_back({x0 + 10, ym - 10, x0 + 10, yz});
        out.richiami.push_back({x0, yz - 10, x0 + 10, yz});
        out.richiami.push_back({x0 + 30, ym, x0 + 140, ym});
        out.testi.push_back({"Ripartitori", x0 + 35, ym + 0.6 * alt_testo});
        out.testi.push_back({testo, x0 + 40, ym - 1.6 * alt_testo});
    };
    graffa(xti + 0.3 * H * u + Li + 20, yt, yt - 0.3 * H, yt - 0.6 * H + 10, v.Testo2);
    if (sperone)
        graffa(B + 30, f + 0.4 * H, (f + 0.4 * H - Ls) / 2, 10 - Ls, v.Testo1);
    else
        graffa(B + 30, f + 0.4 * H, f + 0.2 * H - fm / 2, (f + l) / 2 - fm, v.Testo1);
    return out;
}

}  // namespace dunor
