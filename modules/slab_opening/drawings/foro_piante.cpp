#include "modules/slab_opening/drawings/foro_piante.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/checked.h"

namespace dunor {

namespace {

// A stirrup block cannot hold more stirrups than this; a spacing too small for the block's
// length draws no more.
constexpr long kMaxStaffePianta = 10000;

struct Bordi {
    double xL, xR, yB, yT, xN, yN, LX, LY, DX, DY;
};

Bordi BordiDi(const GeometriaCarpenteriaForo& g, double Ox, double Oy) {
    Bordi b;
    b.xL = Ox + g.XV1;
    b.xR = Ox + g.XV3;
    b.yB = Oy + g.YV1;
    b.yT = Oy + g.YV2;
    b.xN = b.xL + g.DX;
    b.yN = b.yB + g.DY;
    b.LX = g.HX;
    b.LY = g.HY;
    b.DX = g.DX;
    b.DY = g.DY;
    return b;
}

void X(std::vector<SegmentoPianta>& s, double xa, double xb, double y, int w) { s.push_back({xa, y, xb, y, w}); }
void Y(std::vector<SegmentoPianta>& s, double ya, double yb, double x, int w) { s.push_back({x, ya, x, yb, w}); }

// A band's outline without the side named open: 'l' left, 'r' right, 'b' bottom, 't' top.
void Banda(std::vector<SegmentoPianta>& s, double x1, double y1, double x2, double y2, char aperto = ' ') {
    if (aperto != 'b') s.push_back({x1, y1, x2, y1, 1});
    if (aperto != 'r') s.push_back({x2, y1, x2, y2, 1});
    if (aperto != 't') s.push_back({x2, y2, x1, y2, 1});
    if (aperto != 'l') s.push_back({x1, y2, x1, y1, 1});
}

}  // namespace

std::array<bool, 4> TraviDisegnatePianta(const GeometriaCarpenteriaForo& g) {
    const int t = g.tipo;
    return {g.DT > 0 || (g.YV2 == g.Ly && (t == 1 || t == 4)), g.XV1 > 0 || (g.XV1 == 0 && (t == 3 || t == 4)),
            g.YV1 > 0 || (g.YV1 == 0 && (t == 2 || t == 3)), g.DR > 0 || (g.XV3 == g.Lx && (t == 1 || t == 2))};
}

DatiPiantaForo DatiPiantaForoDi(const DatiForo& d, const RisultatiForo& r, double lateriz) {
    DatiPiantaForo p;
    p.g = GeometriaCarpenteriaForoDi(d, r, lateriz);
    p.c = d.v(kForoCopriferro);
    auto w = [](const TraveForo& t) { return t.DiBordo ? t.Base : t.LarghezzaNetta; };
    p.wS = w(r.Sup);
    p.wL = w(r.Sin);
    p.wI = w(r.Inf);
    p.wR = w(r.Des);
    p.num = {r.Sup.NumFerriSup, r.Sup.NumFerriInf, r.Sin.NumFerriSup, r.Sin.NumFerriInf,
             r.Inf.NumFerriSup, r.Inf.NumFerriInf, r.Des.NumFerriSup, r.Des.NumFerriInf};
    p.bS = r.Sup.Profilo.Base;
    p.bL = r.Sin.Profilo.Base;
    p.bI = r.Inf.Profilo.Base;
    p.bR = r.Des.Profilo.Base;
    p.cX = d.v(kForoCopriProfilatiX);
    p.cY = d.v(kForoCopriProfilatiY);
    return p;
}

PuntoPianta OriginePiantaForo(const GeometriaCarpenteriaForo& g, double larghezza_scala, double margine) {
    return {larghezza_scala / 2 - (g.Lx + g.eL + g.eR) / 2 + g.eL, -(g.Ly + g.eT + g.eB) - margine};
}

std::vector<SegmentoPianta> PiantaConTraviCA(const DatiPiantaForo& p, double Ox, double Oy) {
    std::vector<SegmentoPianta> s;
    const GeometriaCarpenteriaForo& g = p.g;
    const Bordi b = BordiDi(g, Ox, Oy);
    const int t = g.tipo;
    const double c = p.c, wS = p.wS, wL = p.wL, wI = p.wI, wR = p.wR;
    const std::array<bool, 4> disegnata = TraviDisegnatePianta(g);
    const std::array<double, 4> larghezze{wS, wL, wI, wR};

    int numero = 0;
    for (int strato = 0; strato < 8; ++strato) {
        const int trave = strato / 2;
        const int n = std::max(0, p.num[strato]);
        if (!disegnata[trave]) {
            numero += n;
            continue;
        }
        const double w = larghezze[trave];
        const double d = n > 2 ? (w - 2 * c) / (n - 1) : w - 2 * c;
        for (int i = 1; i <= n; ++i) {
            ++numero;
            const int lw = numero == p.FerroSel ? 2 : 1;
            const double off = (i - 1) * d;
            switch (trave) {
                case 0: {  // upper, along X
                    const double y = b.yT + wS - c - off;
                    if (t == 1) {
                        X(s, b.xL - wL + c, b.xN + wR - c, y, lw);
                        X(s, b.xN + c, b.xR + wR - c, y - b.LY + b.DY, lw);
                    } else if (t == 4) {
                        X(s, b.xN - wL + c, b.xR + wR - c, y, lw);
                        X(s, b.xL - wL + c, b.xN - c, y - b.LY + b.DY, lw);
                    } else {
                        X(s, b.xL - wL + c, b.xR + wR - c, y, lw);
                    }
                    break;
                }
                case 1: {  // left, along Y
                    const double x = b.xL - wL + c + off;
                    if (t == 3) {
                        Y(s, b.yN - wI + c, b.yT + wS - c, x, lw);
                        Y(s, b.yB - wI + c, b.yN - c, x + b.DX, lw);
                    } else if (t == 4) {
                        Y(s, b.yB - wI + c, b.yN + wS - c, x, lw);
                        Y(s, b.yN + c, b.yT + wS - c, x + b.DX, lw);
                    } else {
                        Y(s, b.yB - wI + c, b.yT + wS - c, x, lw);
                    }
                    break;
                }
                case 2: {  // lower, along X
                    const double y = b.yB - c - off;
                    if (t == 2) {
                        X(s, b.xL - wL + c, b.xN + wR - c, y, lw);
                        X(s, b.xN + c, b.xR + wR - c, y + b.DY, lw);
                    } else if (t == 3) {
                        X(s, b.xN - wL + c, b.xR + wR - c, y, lw);
                        X(s, b.xL - wL + c, b.xN - c, y + b.DY, lw);
                    } else {
                        X(s, b.xL - wL + c, b.xR + wR - c, y, lw);
                    }
                    break;
                }
                default: {  // right, along Y
                    const double x = b.xR + c + off;
                    if (t == 1) {
                        Y(s, b.yB - wI + c, b.yN + wS - c, x, lw);
                        Y(s, b.yN + c, b.yT + wS - c, x - b.LX + b.DX, lw);
                    } else if (t == 2) {
                        Y(s, b.yN - wI + c, b.yT + wS - c, x, lw);
                        Y(s, b.yB - wI + c, b.yN - c, x - b.LX + b.DX, lw);
                    } else {
                        Y(s, b.yB - wI + c, b.yT + wS - c, x, lw);
                    }
                    break;
                }
            }
        }
    }

    // Stirrups: block k for beam k; each block's count from its whole length and spacing, the
    // margin half the remainder, the step the spacing as it stands.
    for (int k = 0; k < 4; ++k) {
        if (!disegnata[k]) continue;
        const double Lr = std::nearbyint(p.Lbloc[k]), qr = std::nearbyint(p.PasBloc[k]);
        if (!std::isfinite(Lr) || !std::isfinite(qr) || !(qr > 0) || Lr < 0) continue;
        // A block of more stirrups than the plan draws draws as many as it can.
        const std::optional<long> passi = rt::checked_count(Lr / qr);
        const long n = passi ? std::min<long>(*passi + 1, kMaxStaffePianta) : kMaxStaffePianta;
        const double r = std::fmod(Lr, qr) / 2;
        const int lw = p.StaffaSel == k + 1 ? 2 : 1;
        for (long i = 1; i <= n; ++i) {
            const double u0 = r + (i - 1) * p.PasBloc[k];
            switch (k) {
                case 0: {
                    const double x = b.xL + u0;
                    double dy = 0;
                    if ((t == 1 && x >= b.xN + wR / 2) || (t == 4 && x < b.xN - wL / 2)) dy = -(b.LY - b.DY);
                    Y(s, b.yT + c + dy, b.yT + wS - c + dy, x, lw);
                    break;
                }
                case 1: {
                    const double y = b.yB + u0;
                    double dx = 0;
                    if ((t == 3 && y < b.yN - wI / 2) || (t == 4 && y >= b.yN + wS / 2)) dx = b.DX;
                    X(s, b.xL - c + dx, b.xL - wL + c + dx, y, lw);
                    break;
                }
                case 2: {
                    const double x = b.xL + u0;
                    double dy = 0;
                    if ((t == 2 && x >= b.xN + wR / 2) || (t == 3 && x < b.xN - wL / 2)) dy = b.DY;
                    Y(s, b.yB - c + dy, b.yB - wI + c + dy, x, lw);
                    break;
                }
                default: {
                    const double y = b.yB + u0;
                    double dx = 0;
                    if ((t == 1 && y >= b.yN + wS / 2) || (t == 2 && y < b.yN - wI / 2)) dx = -(b.LX - b.DX);
                    X(s, b.xR + c + dx, b.xR + wR - c + dx, y, lw);
                    break;
                }
            }
        }
    }
    return s;
}

std::vector<SegmentoPianta> PiantaConProfili(const DatiPiantaForo& p, double Ox, double Oy) {
    std::vector<SegmentoPianta> s;
    const GeometriaCarpenteriaForo& g = p.g;
    const Bordi b = BordiDi(g, Ox, Oy);
    const int t = g.tipo;
    const double cX = p.cX, cY = p.cY, bS = p.bS, bL = p.bL, bI = p.bI, bR = p.bR;
    const std::array<bool, 4> disegnata = TraviDisegnatePianta(g);
    const double gS = g.DT, gL = g.XV1, gI = g.YV1, gR = g.DR;

    // The place across a band in its normal place: at the cover from the opening's edge, or
    // centred in a gap too narrow for both covers; none in a gap narrower than the flange.
    // `verso` +1 away from the opening upward/rightward, -1 downward/leftward.
    struct Traverso {
        bool c = false;
        double a = 0, z = 0;
    };
    auto traverso = [](double bordo, double gap, double larg, double copri, int verso) {
        Traverso r;
        if (gap < larg) return r;
        r.c = true;
        const double m = gap < larg + 2 * copri ? gap / 2 : copri + larg / 2;
        const double a = bordo + verso * (m - larg / 2), z = bordo + verso * (m + larg / 2);
        r.a = std::min(a, z);
        r.z = std::max(a, z);
        return r;
    };

    // Upper.
    if (disegnata[0]) {
        const Traverso q = traverso(b.yT, gS, bS, cX, +1);
        if (t == 1) {
            if (q.c && gS > bS) Banda(s, b.xL - cY, q.a, b.xN + cY + bR, q.z);
            Banda(s, b.xN + cY + bR, b.yN + cX, b.xR + cY + bR, b.yN + cX + bS, 'l');
        } else if (t == 4) {
            if (q.c) Banda(s, b.xN - cY, q.a, b.xR + cY + bR, q.z, 'l');
            Banda(s, b.xL - cY, b.yN + cX, b.xN - cY, b.yN + cX + bS);
        } else if (q.c) {
            Banda(s, b.xL - cY, q.a, b.xR + cY + bR, q.z);
        }
    }
    // Left.
    if (disegnata[1]) {
        const Traverso q = traverso(b.xL, gL, bL, cY, -1);
        const double xa = b.xL - cY - bL, xz = b.xL - cY;  // at the cover, for the moved piece
        if (t == 3) {
            if (q.c) Banda(s, q.a, b.yB - cX + b.DY, q.z, b.yT + cX + bS, 'b');
            Banda(s, xa + b.DX, b.yB - cX, xz + b.DX, b.yN - cX);
        } else if (t == 4) {
            if (q.c) Banda(s, q.a, b.yB - cX, q.z, b.yN + cX + bS);
            Banda(s, xa + b.DX, b.yN + cX + bS, xz + b.DX, b.yT + cX + bS, 'b');
        } else if (q.c) {
            Banda(s, q.a, b.yB - cX, q.z, b.yT + cX + bS);
        }
    }
    // Lower.
    if (disegnata[2]) {
        const Traverso q = traverso(b.yB, gI, bI, cX, -1);
        const double ya = b.yB - cX - bI, yz = b.yB - cX;
        if (t == 2) {
            if (q.c) Banda(s, b.xL - cY - bL, q.a, b.xN + cY, q.z, 'r');
            Banda(s, b.xN + cY, ya + b.DY, b.xR + cY, yz + b.DY);
        } else if (t == 3) {
            if (q.c) Banda(s, b.xL - cY - bL + b.DX, q.a, b.xR + cY, q.z);
            Banda(s, b.xL - cY - bL, ya + b.DY, b.xN - cY - bL, yz + b.DY, 'r');
        } else if (q.c) {
            Banda(s, b.xL - cY - bL, q.a, b.xR + cY, q.z);
        }
    }
    // Right.
    if (disegnata[3]) {
        const Traverso q = traverso(b.xR, gR, bR, cY, +1);
        if (t == 1) {
            if (q.c) Banda(s, q.a, b.yB - cX - bI, q.z, b.yN + cX, 't');
            Banda(s, b.xN + cY, b.yN + cX, b.xN + cY + bR, b.yT + cX, 't');
        } else if (t == 2) {
            if (q.c) Banda(s, q.a, b.yB - cX - bI + b.DY, q.z, b.yT + cX);
            Banda(s, b.xN + cY, b.yB - cX - bI, b.xN + cY + bR, b.yN - cX - bI, 't');
        } else if (q.c) {
            Banda(s, q.a, b.yB - cX - bI, q.z, b.yT + cX);
        }
    }
    return s;
}

void DisegnaPiantaForo(const std::vector<SegmentoPianta>& s) {
    Disegno.ColoreDis = 12;
    Disegno.ColoreDXF = ColoreDXFForo(1);
    platform::Surface* pic = Disegno.PicDisegno;
    int corrente = pic ? pic->draw_width() : 1;
    for (const SegmentoPianta& k : s) {
        if (pic && k.larghezza != corrente) {
            pic->set_draw_width(k.larghezza);
            corrente = k.larghezza;
        }
        Disegno.X1 = k.x1;
        Disegno.Y1 = k.y1;
        Disegno.X2 = k.x2;
        Disegno.Y2 = k.y2;
        Linea(k.larghezza);
    }
    if (pic) pic->set_draw_width(1);
}

}  // namespace dunor
