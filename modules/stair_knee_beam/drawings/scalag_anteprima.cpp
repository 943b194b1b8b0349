#include "modules/stair_knee_beam/drawings/scalag_anteprima.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dunor {

namespace {

constexpr int kVerdeScuro = 2, kMagentaScuro = 5, kGrigioChiaro = 7;

// The elevation in coordinates relative to the left support axis (u) and to the underside of the
// knee beam along the left landing (v).
class Elevazione {
public:
    Elevazione(const DatiScalaG& d, const GeometriaScalaG& g) : d_(d), g_(g) {}

    std::vector<SegmentoScalaG> disegna() {
        trave();
        solette();
        return segmenti_;
    }

private:
    void seg(double u1, double v1, double u2, double v2, int colore) {
        const double x1 = g_.XAppoggioSx + u1, y1 = g_.YRifGinocchio + v1;
        const double x2 = g_.XAppoggioSx + u2, y2 = g_.YRifGinocchio + v2;
        // A segment whose arithmetic failed is left out; the rest of the picture stands.
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
        segmenti_.push_back({x1, y1, x2, y2, colore});
    }
    // The cut end of a support stub W wide, from (u, v): W + 30 long with a zigzag in the middle.
    void interruzione(double u, double v, double W) {
        const double tratto = 15 + (W - 10) / 2;
        seg(u, v, u + tratto, v, kGrigioChiaro);
        double x = u + tratto;
        seg(x, v, x + 3, v + 9, kGrigioChiaro);
        seg(x + 3, v + 9, x + 7, v - 9, kGrigioChiaro);
        seg(x + 7, v - 9, x + 10, v, kGrigioChiaro);
        x += 10;
        seg(x, v, x + tratto, v, kGrigioChiaro);
    }
    void trave();
    void solette();

    const DatiScalaG& d_;
    const GeometriaScalaG& g_;
    std::vector<SegmentoScalaG> segmenti_;
};

void Elevazione::trave() {
    const double Ls = d_.LucePianerottoloSx, Ld = d_.LucePianerottoloDx, L = g_.LuceTratti[1];
    const double Ss = g_.SporgenzaSx, Sd = g_.SporgenzaDx;
    const double Ws = d_.LarghezzaPilastroSx, Wd = d_.LarghezzaPilastroDx, Fs = Ws / 2, Fd = Wd / 2;
    const double D = d_.DislivelloPianerottoli, Hg = d_.AltezzaTraveGinocchio, Ms = kMargineDisScalaG;
    const double t = std::tan(g_.AngoloRampa), e = Hg * std::tan(g_.AngoloRampa / 2);
    const int c = kVerdeScuro;
    // 1. Top of the left landing and the inner face of the left stub above.
    double tu, tv;  // the flight's top line starts here
    if (Ls >= Fs) {
        seg(Ls, Hg, Fs, Hg, c);
        seg(Fs, Hg, Fs, Hg + Ms, c);
        tu = Ls, tv = Hg;
    } else {
        seg(Fs, Hg + (Fs - Ls) * t, Fs, Hg + Ms, c);
        tu = Fs, tv = Hg + (Fs - Ls) * t;
    }
    // 2 to 5. The left stub and the left cantilever.
    interruzione(-Fs - 15, Hg + Ms, Ws);
    seg(-Fs, Hg, -Fs, Hg + Ms, c);
    seg(-Fs, Hg, -Ss, Hg, c);
    seg(-Ss, 0, -Ss, Hg, c);
    seg(-Ss, 0, -Fs, 0, c);
    seg(-Fs, -Ms, -Fs, 0, c);
    interruzione(-Fs - 15, -Ms, Ws);
    // 6. Left underside: the flight's bottom line starts at the bottom left bend or on the stub.
    double bu, bv;
    if ((Ls - Fs) + e > 0) {
        seg(Fs, 0, Fs, -Ms, c);
        seg(Fs, 0, Ls + e, 0, c);
        bu = Ls + e, bv = 0;
    } else {
        seg(Fs, -Ms, Fs, (Fs - Ls - e) * t, c);
        bu = Fs, bv = (Fs - Ls - e) * t;
    }
    // 7. Right underside.
    if ((Ld - Fd) - e > 0) {
        seg(bu, bv, L - Ld + e, D, c);
        seg(L - Ld + e, D, L - Fd, D, c);
        seg(L - Fd, D, L - Fd, D - Ms, c);
    } else {
        seg(bu, bv, L - Fd, D + (Ld - Fd - e) * t, c);
        seg(L - Fd, D + (Ld - Fd - e) * t, L - Fd, D - Ms, c);
    }
    // 8 to 10. The right stub and the right cantilever.
    interruzione(L - Fd - 15, D - Ms, Wd);
    seg(L + Fd, D, L + Fd, D - Ms, c);
    seg(L + Fd, D, L + Sd, D, c);
    seg(L + Sd, D + Hg, L + Sd, D, c);
    seg(L + Sd, D + Hg, L + Fd, D + Hg, c);
    seg(L + Fd, D + Hg + Ms, L + Fd, D + Hg, c);
    interruzione(L - Fd - 15, D + Hg + Ms, Wd);
    // 11. Top of the right landing and the inner face of the right stub above.
    double fu, fv;  // the flight's top line ends here
    if (Ld > Fd) {
        seg(L - Fd, D + Hg, L - Fd, D + Hg + Ms, c);
        seg(L - Fd, D + Hg, L - Ld, D + Hg, c);
        fu = L - Ld, fv = D + Hg;
    } else {
        seg(L - Fd, D + Hg + (Ld - Fd) * t, L - Fd, D + Hg + Ms, c);
        fu = L - Fd, fv = D + Hg + (Ld - Fd) * t;
    }
    // 12. The flight's top line, right to left.
    seg(fu, fv, tu, tv, c);
}

void Elevazione::solette() {
    const double Ls = d_.LucePianerottoloSx, Ld = d_.LucePianerottoloDx, Lr = d_.LuceRampa, L = g_.LuceTratti[1];
    const double Ss = g_.SporgenzaSx, Sd = g_.SporgenzaDx;
    const double Wd = d_.LarghezzaPilastroDx, Fs = d_.LarghezzaPilastroSx / 2, Fd = Wd / 2;
    const double D = d_.DislivelloPianerottoli, Hg = d_.AltezzaTraveGinocchio, hp = d_.AltezzaPianerottolo;
    const double Bs = d_.BaseTraveTestataSx, Hs = d_.AltezzaTraveTestataSx;
    const double Bd = d_.BaseTraveTestataDx, Hd = d_.AltezzaTraveTestataDx;
    const double p = d_.PedataGradino, a = d_.AlzataGradino, uI = g_.AscissaIntradossoSx;
    const double t = std::tan(g_.AngoloRampa);
    const int c = kMagentaScuro;
    // A head beam stands on the column axis only where a cantilever projects beyond the column.
    const bool asse_sx = d_.PosizioneTestataSx == 1 && d_.LuceSbalzoSx > d_.LarghezzaPilastroSx / 2;
    const bool asse_dx = d_.PosizioneTestataDx == 1 && d_.LuceSbalzoDx > d_.LarghezzaPilastroDx / 2;

    // 1. Top of the left landing slab.
    const double uA = Ss > Fs ? Ls : (D < 0 ? Ls : Ls + p);
    seg(uA, Hg, -Fs, Hg, c);
    // 2. Left head beam; the flight slab's underside v = hs + (u − uI) tan α starts after it.
    const double hs = Hg - hp;
    const auto intradosso = [&](double u) { return hs + (u - uI) * t; };
    double uF;
    if (asse_sx) {
        seg(-Ss, hs, -Bs / 2, hs, c);
        seg(-Bs / 2, hs, -Bs / 2, Hg - Hs, c);
        seg(-Bs / 2, Hg - Hs, Bs / 2, Hg - Hs, c);
        uF = Bs / 2;
    } else {
        seg(-Ss, Hg - Hs, Bs - Ss, Hg - Hs, c);
        uF = Bs - Ss;
    }
    double iu, iv;
    if (uI < uF) {
        seg(uF, Hg - Hs, uF, intradosso(uF), c);
        iu = uF, iv = intradosso(uF);
    } else {
        seg(uF, Hg - Hs, uF, hs, c);
        seg(uF, hs, uI, hs, c);
        iu = uI, iv = hs;
    }
    // 3. The flight slab's underside up to the right landing's, or to the right head beam.
    const double uG = asse_dx ? L - Bd / 2 : L + Sd - Bd;
    const bool prima_della_testata = uI + Lr <= uG;
    const double eu = prima_della_testata ? uI + Lr : uG;
    const double ev = prima_della_testata ? hs + D : intradosso(uG);
    seg(iu, iv, eu, ev, c);
    // 4. Right head beam.
    const double hd = D + Hg - hp;
    double sotto = ev;
    if (prima_della_testata) {
        seg(eu, ev, uG, hd, c);
        sotto = hd;
    }
    seg(uG, sotto, uG, D + Hg - Hd, c);
    seg(uG, D + Hg - Hd, uG + Bd, D + Hg - Hd, c);
    if (asse_dx) {
        seg(L + Bd / 2, D + Hg - Hd, L + Bd / 2, hd, c);
        seg(L + Bd / 2, hd, L + Sd, hd, c);
    }
    // 5. Top of the right landing slab.
    const double ur2 = Sd > Fd ? L + Fd : L + Bd / 2;
    const double ur1 = Ld > Fd ? ur2 - Wd : ur2 - (Fd + Ld);
    seg(ur1, D + Hg, ur2, D + Hg, c);
    // 6. The steps from the top left bend: tread then riser going up, riser then tread going down.
    if (D == 0 || !(d_.NumGradini > 0)) return;
    const int n = static_cast<int>(std::min<double>(d_.NumGradini, kGradiniMaxAnteprimaScalaG));
    double u = Ls, v = Hg;
    for (int k = 0; k < n; ++k) {
        if (D > 0) {
            seg(u, v, u + p, v, c);
            seg(u + p, v, u + p, v + a, c);
        } else {
            seg(u, v, u, v - a, c);
            seg(u, v - a, u + p, v - a, c);
        }
        u += p;
        v += D > 0 ? a : -a;
    }
}

// A segment in the drawing plane, left out when its arithmetic failed.
void metti(std::vector<SegmentoScalaG>& s, double x1, double y1, double x2, double y2, int colore) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    s.push_back({x1, y1, x2, y2, colore});
}

// A load block from xa to xb, from yb up h (down for a negative load), hatched every 20.
void blocco(std::vector<SegmentoScalaG>& s, double xa, double xb, double yb, double h, int colore) {
    metti(s, xa, yb, xb, yb, colore);
    metti(s, xb, yb + h, xb, yb, colore);
    metti(s, xb, yb + h, xa, yb + h, colore);
    metti(s, xa, yb, xa, yb + h, colore);
    // Bounded, so that a beam of absurd length cannot keep the preview busy.
    for (int j = 1; 20.0 * j <= (xb - xa) - 1 && j <= 10000; ++j) metti(s, xa + 20 * j, yb, xa + 20 * j, yb + h, colore);
}

struct Blocco {
    double xa, xb, yb, h;
    int colore;
};

// The seven load blocks in their order: the variable load along the whole beam, then over it the
// structural and non-structural permanent loads of the landings and of the flight.
std::array<Blocco, 7> blocchi(const DatiScalaG& d, const GeometriaScalaG& g) {
    const double x0 = g.XAppoggioSx, yL = g.YCarichi, k = g.ScalaCarichi;
    const double Ls = d.LucePianerottoloSx, Lr = d.LuceRampa, L = g.LuceTratti[1];
    const double inizio = x0 - g.SporgenzaSx, fine = x0 + L + g.SporgenzaDx;
    const double q = d.CaricoVariabile, g1p = d.CaricoG1Pianerottolo, g2p = d.CaricoG2Pianerottolo;
    const double g1r = d.CaricoG1Rampa, g2r = d.CaricoG2Rampa;
    constexpr int kBlu = 1, kMagenta = 5;
    return {{{inizio, fine, yL, k * q, kBlu},
             {inizio, x0 + Ls, yL + k * q, k * g1p, kMagenta},
             {x0 + Ls + Lr, fine, yL + k * q, k * g1p, kMagenta},
             {inizio, x0 + Ls, yL + k * (q + g1p), k * g2p, kMagenta},
             {x0 + Ls + Lr, fine, yL + k * (q + g1p), k * g2p, kMagenta},
             {x0 + Ls, x0 + Ls + Lr, yL + k * q, k * g1r, kMagenta},
             {x0 + Ls, x0 + Ls + Lr, yL + k * (q + g1r), k * g2r, kMagenta}}};
}

// A point force: an arrow whose tip is at yA + 10, pointing down for a positive force.
void freccia(std::vector<SegmentoScalaG>& s, const GeometriaScalaG& g, double f, double a, int colore) {
    const double x = g.XAppoggioSx + a, y = g.YAzioni + 10, sg = f > 0 ? 1 : -1;
    metti(s, x, y, x, y + 100 * sg, colore);
    metti(s, x, y, x - 15, y + 20 * sg, colore);
    metti(s, x, y, x + 15, y + 20 * sg, colore);
}

// A point moment: the upper quarter of a circle of radius 50, a tick, and the head at the right
// end for a positive moment, at the left end for a negative one.
void coppia(MisureAnteprimaScalaG& m, const GeometriaScalaG& g, double mm, double a, int colore) {
    const double pi = 3.14159265358979323846;
    const double cx = g.XAppoggioSx + a, cy = g.YAzioni + 10, sg = mm > 0 ? 1 : -1;
    if (std::isfinite(cx)) m.archi.push_back({cx, cy, 50, pi / 4, 3 * pi / 4, colore});
    metti(m.segmenti, cx, cy, cx, cy + 10, colore);
    const double hx = cx + sg * 50 / std::sqrt(2.0), hy = cy + 55 / std::sqrt(2.0);
    metti(m.segmenti, hx, hy, hx - sg * 20, hy, colore);
    metti(m.segmenti, hx, hy, hx, hy + 20, colore);
}

}  // namespace

MisureAnteprimaScalaG CarichiAnteprimaScalaG(const DatiScalaG& d, const GeometriaScalaG& g) {
    MisureAnteprimaScalaG m;
    for (const Blocco& b : blocchi(d, g)) blocco(m.segmenti, b.xa, b.xb, b.yb, b.h, b.colore);
    constexpr int kBlu = 1;
    if (d.ForzaF1 != 0) freccia(m.segmenti, g, d.ForzaF1, d.AscissaF1, kBlu);
    if (d.ForzaF2 != 0) freccia(m.segmenti, g, d.ForzaF2, d.AscissaF2, kBlu);
    if (d.MomentoM1 != 0) coppia(m, g, d.MomentoM1, d.AscissaM1, kBlu);
    if (d.MomentoM2 != 0) coppia(m, g, d.MomentoM2, d.AscissaM2, kBlu);
    return m;
}

MisureAnteprimaScalaG EvidenziaScalaG(const DatiScalaG& d, const GeometriaScalaG& g, int casella) {
    MisureAnteprimaScalaG m;
    constexpr int kRossoChiaro = 12;
    const double x0 = g.XAppoggioSx, yB = g.YRifGinocchio, yA = g.YAzioni, yP = g.YPianta;
    const double xS = g.XSezionePian, yS = g.YSezionePian;
    const double Ls = d.LucePianerottoloSx, Lr = d.LuceRampa, Ld = d.LucePianerottoloDx, L = g.LuceTratti[1];
    const double Ss = g.SporgenzaSx, Sd = g.SporgenzaDx, Ws = d.LarghezzaPilastroSx, Wd = d.LarghezzaPilastroDx;
    const double D = d.DislivelloPianerottoli, Hg = d.AltezzaTraveGinocchio, hp = d.AltezzaPianerottolo;
    const double p = d.PedataGradino, a = d.AlzataGradino, Ms = kMargineDisScalaG;
    const double Bs = d.BaseTraveTestataSx, Hs = d.AltezzaTraveTestataSx;
    const double Bd = d.BaseTraveTestataDx, Hd = d.AltezzaTraveTestataDx;
    const double Bg = d.BaseTraveGinocchio, R = d.LarghezzaRampa, T = d.LarghezzaTrombino;
    const double sf = d.SfalsamentoRampe, LP = d.LarghezzaPignatte, LT = d.LarghezzaTravetto;
    const double IT = d.InterasseTravetti;
    const bool asse_sx = d.PosizioneTestataSx == 1 && d.LuceSbalzoSx > d.LarghezzaPilastroSx / 2;
    const bool asse_dx = d.PosizioneTestataDx == 1 && d.LuceSbalzoDx > d.LarghezzaPilastroDx / 2;
    const double F = D > 0 ? x0 + Ls + p : x0 + Ls;
    const double yu = yP - Bg - R, yl = yu - T;
    // A line of width 2, in the drawing plane or relative to the elevation's references.
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        metti(m.segmenti, x1, y1, x2, y2, kRossoChiaro);
        if (!m.segmenti.empty()) m.segmenti.back().spessore = 2;
    };
    const auto elev = [&](double u1, double v1, double u2, double v2) { linea(x0 + u1, yB + v1, x0 + u2, yB + v2); };
    const auto blocchi_n = [&](std::initializer_list<int> n) {
        const auto b = blocchi(d, g);
        for (int k : n) blocco(m.segmenti, b[k].xa, b[k].xb, b[k].yb, b[k].h, kRossoChiaro);
    };
    const auto ascissa = [&](double v, double x) {
        if (v != 0) linea(x0, yA, x0 + x, yA);
    };
    switch (casella) {
        case kSgLuceRampa: elev(Ls, Ms + D / 2, Ls + Lr, Ms + D / 2); break;
        case kSgLucePianerottoloSx: {
            const double vP = (D > 0 ? 1 : D < 0 ? -1 : 0) * (Ms + 60);
            elev(0, vP, Ls, vP);
            break;
        }
        case kSgLucePianerottoloDx: elev(Ls + Lr, D / 2, Ls + Lr + Ld, D / 2); break;
        case kSgLuceSbalzoSx: elev(0, D / 2, -Ss, D / 2); break;
        case kSgLuceSbalzoDx: elev(L, D / 2, L + Sd, D / 2); break;
        case kSgLarghezzaRampa: linea(x0 + Ls + p, yP - Bg, x0 + Ls + p, yP - Bg - R); break;
        case kSgLarghezzaTrombino: linea(x0 + Ls + Lr, yP - Bg - R, x0 + Ls + Lr, yP - Bg - R - T); break;
        case kSgLarghezzaPilastroSx:
            if (Ss > Ws / 2) elev(-Ws / 2, -60, Ws / 2, -60);
            else elev(-Bs / 2, -60, -Bs / 2 + Ws, -60);
            break;
        case kSgLarghezzaPilastroDx:
            if (Sd > Wd / 2) elev(L - Wd / 2, D - 60, L + Wd / 2, D - 60);
            else elev(L + Bd / 2, D - 60, L + Bd / 2 - Wd, D - 60);
            break;
        case kSgDislivelloPianerottoli: elev(Ls + Lr / 2, Hg, Ls + Lr / 2, Hg + D); break;
        case kSgSpessoreSolettaRampa: {
            const double k = std::floor(d.NumGradini / 2);
            const double u = Ls + k * p, v = D > 0 ? Hg + (k - 1) * a : Hg - (k + 1) * a;
            const double sr = d.SpessoreSolettaRampa, al = g.AngoloRampa;
            elev(u, v, u + sr * std::sin(al), v - sr * std::cos(al));
            break;
        }
        case kSgCopriferro: linea(xS + 1.5 * IT, yS, xS + 1.5 * IT, yS + 3 * d.Copriferro); break;
        case kSgAltezzaPianerottolo: linea(xS - 15, yS, xS - 15, yS + 3 * hp); break;
        case kSgSfalsamentoRampe: {
            const double y = sf < 0 ? yl : yu;
            linea(F, y, F - sf, y);
            break;
        }
        case kSgSpessoreSoletta: linea(xS - 15, yS + 3 * hp, xS - 15, yS + 3 * hp - 3 * d.SpessoreSoletta); break;
        case kSgLarghezzaTravetto: linea(xS + 1.5 * LP, yS - 15, xS + 1.5 * LP + 3 * LT, yS - 15); break;
        case kSgInterasseTravetti:
            linea(xS + 1.5 * LP + 1.5 * LT, yS - 15, xS + 1.5 * LP + 1.5 * LT + 3 * IT, yS - 15);
            break;
        case kSgBaseTraveGinocchio: linea(x0 + Ls + p, yP, x0 + Ls + p, yP - Bg); break;
        case kSgAltezzaTraveGinocchio: elev(Ws / 2 + Ls / 2, 0, Ws / 2 + Ls / 2, Hg); break;
        case kSgBaseTraveTestataDx:
            if (asse_dx) elev(L - Bd / 2, D + Hg - Hd, L + Bd / 2, D + Hg - Hd);
            else elev(L + Sd, D + Hg - Hd, L + Sd - Bd, D + Hg - Hd);
            break;
        case kSgAltezzaTraveTestataDx: {
            const double u = asse_dx ? L + Bd / 2 : L + Sd;
            elev(u, D + Hg, u, D + Hg - Hd);
            break;
        }
        case kSgBaseTraveTestataSx:
            if (asse_sx) elev(-Bs / 2, Hg - Hs, Bs / 2, Hg - Hs);
            else elev(-Ss, Hg - Hs, -Ss + Bs, Hg - Hs);
            break;
        case kSgAltezzaTraveTestataSx: {
            const double u = asse_sx ? -Bs / 2 : -Ss;
            elev(u, Hg, u, Hg - Hs);
            break;
        }
        case kSgCaricoG1Rampa: blocchi_n({5}); break;
        case kSgCaricoG1Pianerottolo: blocchi_n({1, 2}); break;
        case kSgCaricoVariabile: blocchi_n({0}); break;
        case kSgCaricoG2Rampa: blocchi_n({6}); break;
        case kSgCaricoG2Pianerottolo: blocchi_n({3, 4}); break;
        case kSgForzaF1:
            if (d.ForzaF1 != 0) freccia(m.segmenti, g, d.ForzaF1, d.AscissaF1, kRossoChiaro);
            break;
        case kSgForzaF2:
            if (d.ForzaF2 != 0) freccia(m.segmenti, g, d.ForzaF2, d.AscissaF2, kRossoChiaro);
            break;
        case kSgMomentoM1:
            if (d.MomentoM1 != 0) coppia(m, g, d.MomentoM1, d.AscissaM1, kRossoChiaro);
            break;
        case kSgMomentoM2:
            if (d.MomentoM2 != 0) coppia(m, g, d.MomentoM2, d.AscissaM2, kRossoChiaro);
            break;
        case kSgAscissaF1: ascissa(d.ForzaF1, d.AscissaF1); break;
        case kSgAscissaF2: ascissa(d.ForzaF2, d.AscissaF2); break;
        case kSgAscissaM1: ascissa(d.MomentoM1, d.AscissaM1); break;
        case kSgAscissaM2: ascissa(d.MomentoM2, d.AscissaM2); break;
        default: break;
    }
    return m;
}

std::vector<SegmentoScalaG> SezionePiantaScalaG(const DatiScalaG& d, const GeometriaScalaG& g) {
    std::vector<SegmentoScalaG> s;
    constexpr int kCiano = 3, kRosso = 4, kGrigio = 8, kAzzurro = 9;
    const auto seg = [&s](double x1, double y1, double x2, double y2, int c) { metti(s, x1, y1, x2, y2, c); };
    const bool alleggerito = d.SolaioAlleggerito == 1;
    // A. The landing's cross-section, magnified three times.
    {
        const double xS = g.XSezionePian, yS = g.YSezionePian, hp = d.AltezzaPianerottolo;
        const double hb = hp - d.SpessoreSoletta, LP = d.LarghezzaPignatte, LT = d.LarghezzaTravetto;
        const double IT = d.InterasseTravetti;
        const int c = kAzzurro;
        seg(xS, yS + 3 * hp, xS + 6 * IT, yS + 3 * hp, c);
        seg(xS, yS, xS + 6 * IT, yS, c);
        if (alleggerito) {
            for (double x : {xS + 1.5 * LP, xS + 1.5 * LP + 3 * LT, xS + 4.5 * LP + 3 * LT, xS + 4.5 * LP + 6 * LT})
                seg(x, yS, x, yS + 3 * hb, c);
            seg(xS, yS + 3 * hp, xS + 6 * IT, yS + 3 * hp, c);
            seg(xS, yS + 3 * hb, xS + 1.5 * LP, yS + 3 * hb, c);
            seg(xS + 1.5 * LP + 3 * LT, yS + 3 * hb, xS + 1.5 * LP + 3 * IT, yS + 3 * hb, c);
            seg(xS + 4.5 * LP + 6 * LT, yS + 3 * hb, xS + 6 * IT, yS + 3 * hb, c);
            seg(xS, yS + 1.5 * hb, xS + 1.5 * LP, yS, c);
            seg(xS, yS + 1.5 * hb, xS + 1.5 * LP, yS + 3 * hb, c);
            const double m1 = xS + 3 * IT - 1.5 * LP, m2 = xS + 3 * IT + 1.5 * LP;
            seg(m1, yS, m2, yS + 3 * hb, c);
            seg(m1, yS + 3 * hb, m2, yS, c);
            seg(xS + 6 * IT - 1.5 * LP, yS, xS + 6 * IT, yS + 1.5 * hb, c);
            seg(xS + 6 * IT - 1.5 * LP, yS + 3 * hb, xS + 6 * IT, yS + 1.5 * hb, c);
        }
        seg(xS, yS + 3 * hp + 15, xS, yS - 15, kGrigio);
        seg(xS + 6 * IT, yS + 3 * hp + 15, xS + 6 * IT, yS - 15, kGrigio);
    }
    // B. The plan.
    const double x0 = g.XAppoggioSx, yP = g.YPianta, L = g.LuceTratti[1];
    const double Ss = g.SporgenzaSx, Sd = g.SporgenzaDx, Ls = d.LucePianerottoloSx, Lr = d.LuceRampa;
    const double Ld = d.LucePianerottoloDx;
    const double Ws = d.LarghezzaPilastroSx, Wd = d.LarghezzaPilastroDx, Fs = Ws / 2, Fd = Wd / 2;
    const double Bs = d.BaseTraveTestataSx, Bd = d.BaseTraveTestataDx, Bg = d.BaseTraveGinocchio;
    const double R = d.LarghezzaRampa, T = d.LarghezzaTrombino, D = d.DislivelloPianerottoli;
    const double p = d.PedataGradino, sf = d.SfalsamentoRampe, IT = d.InterasseTravetti;
    const double xa = x0 - Ss, xb = x0 + L + Sd, fondo = yP - 2 * Bg - 2 * R - T;
    const double yu = yP - Bg - R, yl = yu - T;
    const bool asse_sx = d.PosizioneTestataSx == 1 && d.LuceSbalzoSx > d.LarghezzaPilastroSx / 2;
    const bool asse_dx = d.PosizioneTestataDx == 1 && d.LuceSbalzoDx > d.LarghezzaPilastroDx / 2;
    const int c = kCiano;
    seg(xa, yP, xb, yP, c);
    seg(xb, yP, xb, fondo, c);
    seg(xb, fondo, xa, fondo, c);
    seg(xa, fondo, xa, yP, c);
    const double fi1 = asse_sx ? xa : xa + Bs, fi2 = asse_dx ? xb : xb - Bd;
    seg(fi1, yP - Bg, fi2, yP - Bg, c);
    seg(fi1, yP - Bg - 2 * R - T, fi2, yP - Bg - 2 * R - T, c);
    const auto attraverso = [&](double x) { seg(x, yP - Bg, x, yP - Bg - 2 * R - T, c); };
    if (asse_sx) {
        attraverso(x0 - Bs / 2);
        attraverso(x0 + Bs / 2);
    } else {
        attraverso(xa + Bs);
    }
    if (asse_dx) {
        attraverso(x0 + L - Bd / 2);
        attraverso(x0 + L + Bd / 2);
    } else {
        attraverso(xb - Bd);
    }
    const auto rettangolo = [&](double x1, double y1, double x2, double y2, int col) {
        seg(x1, y1, x2, y1, col);
        seg(x2, y1, x2, y2, col);
        seg(x2, y2, x1, y2, col);
        seg(x1, y2, x1, y1, col);
    };
    rettangolo(x0 - Fs, yP, x0 - Fs + Ws, yP - Bg, kRosso);
    rettangolo(x0 + L - Fd, yP, x0 + L - Fd + Wd, yP - Bg, kRosso);
    rettangolo(x0 - Fs, yP - Bg - 2 * R - T, x0 - Fs + Ws, fondo, kRosso);
    rettangolo(x0 + L - Fd, yP - Bg - 2 * R - T, x0 + L - Fd + Wd, fondo, kRosso);
    for (double x : {x0 + Ls, x0 + Ls + Lr}) {
        seg(x, yP, x, yP - Bg, c);
        seg(x, yP - Bg - 2 * R - T, x, fondo, c);
    }
    // The risers of the upper flight, the stair well, and the lower flight's risers shifted by
    // the flights' offset.
    const int n = d.NumGradini > 0 ? static_cast<int>(std::min<double>(d.NumGradini, kGradiniMaxAnteprimaScalaG)) : 0;
    const double F = D > 0 ? x0 + Ls + p : x0 + Ls;
    for (int j = 0; j < n; ++j) seg(F + j * p, yP - Bg, F + j * p, yu, c);
    const double E = F + (n - 1) * p;
    seg(F, yu, E, yu, c);
    if (sf < 0) seg(E, yu, E - sf, yu, c);
    const double xr = sf < 0 ? E - sf : E;
    seg(xr, yu, xr, yl, c);
    seg(xr, yl, xr - std::abs(sf) - (n - 1) * p, yl, c);
    const double x1 = sf > 0 ? xr - sf : xr;
    for (int j = 0; j < n; ++j) seg(x1 - j * p, yl, x1 - j * p, yl - R, c);
    if (sf > 0) {
        seg(F - sf, yl, F - sf, yu, c);
        seg(F, yu, F - sf, yu, c);
    } else {
        seg(F, yl, F, yu, c);
    }
    if (!alleggerito) return s;
    // The joists' direction in the middle of the free part of each landing or cantilever.
    const double ym = yP - Bg - R / 2;
    const auto segno = [&](double xm) {
        seg(xm, ym, xm, ym - R - T, kGrigio);
        seg(xm - 15, ym - 30, xm, ym, kGrigio);
        seg(xm, ym - R - T, xm + 20, ym - R - T + 30, kGrigio);
    };
    if (asse_sx) {
        if (d.LuceSbalzoSx - Bs / 2 - 10 >= IT) segno(x0 - Bs / 2 - (Ss - Bs / 2) / 2);
        if (Ls - Bs / 2 >= IT) segno(x0 + Bs / 2 + (Ls - Bs / 2) / 2);
    } else if (Ls + d.LuceSbalzoSx - Bs >= IT) {
        segno(x0 - Ss + Bs + (Ss - Bs + Ls) / 2 + (D > 0 ? p / 2 : 0));
    }
    if (asse_dx) {
        if (d.LuceSbalzoDx - Bd / 2 - 10 >= IT) segno(x0 + L + Bd / 2 + (Sd - Bd / 2) / 2);
        if (Ld - Bd / 2 >= IT) segno(x0 + L - Ld + (Ld - Bd / 2) / 2 - (D < 0 ? p / 2 : 0));
    } else if (Ld + d.LuceSbalzoDx - Bd >= IT) {
        segno(x0 + L - Ld + (Ld + Sd - Bd) / 2 - (D < 0 ? p / 2 : 0));
    }
    return s;
}

std::vector<SegmentoScalaG> ElevazioneScalaG(const DatiScalaG& d, const GeometriaScalaG& g) {
    return Elevazione(d, g).disegna();
}

MisureAnteprimaScalaG DisegnaAnteprimaScalaG(platform::Surface& pic, const DatiScalaG& d, int casella) {
    MisureAnteprimaScalaG m;
    m.geometria = CalcolaGeometriaScalaG(d);
    const GeometriaScalaG& g = m.geometria;
    pic.cls();
    // A side of 0 or one that is not a number has no scale: the picture stays empty.
    if (!(std::isfinite(g.LatoVista) && g.LatoVista > 0)) return m;
    pic.scale(0, 0, g.LatoVista, g.LatoVista);
    pic.set_draw_width(1);
    m.segmenti = ElevazioneScalaG(d, g);
    const MisureAnteprimaScalaG carichi = CarichiAnteprimaScalaG(d, g);
    m.segmenti.insert(m.segmenti.end(), carichi.segmenti.begin(), carichi.segmenti.end());
    m.archi = carichi.archi;
    const std::vector<SegmentoScalaG> sotto = SezionePiantaScalaG(d, g);
    m.segmenti.insert(m.segmenti.end(), sotto.begin(), sotto.end());
    if (casella != kAnteprimaScalaGNessuna) {
        const MisureAnteprimaScalaG e = EvidenziaScalaG(d, g, casella);
        m.segmenti.insert(m.segmenti.end(), e.segmenti.begin(), e.segmenti.end());
        m.archi.insert(m.archi.end(), e.archi.begin(), e.archi.end());
    }
    for (const SegmentoScalaG& s : m.segmenti) {
        pic.set_draw_width(s.spessore);
        pic.line(s.x1, -s.y1, s.x2, -s.y2, platform::qb_color(s.colore));
    }
    pic.set_draw_width(1);
    // The picture shows y upward negated, so the upper quarter stays the upper quarter.
    for (const ArcoScalaG& a : m.archi) pic.arc(a.x, -a.y, a.raggio, a.inizio, a.fine, platform::qb_color(a.colore));
    return m;
}

}  // namespace dunor
