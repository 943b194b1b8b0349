#include "modules/stair_knee_beam/drawings/scalag_pianta.h"

#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

using namespace tavola_sg;

MisurePiantaSG PiantaTavolaSG(platform::Surface& target, const QuadroTavolaSG& q) {
    Disegno.PicDisegno = &target;
    MisurePiantaSG e;
    const double LC = q.L, B = q.B, W = q.W, T = q.T, P = q.P, D = q.D, Sf = q.Sf, LR = q.LR;
    const double LPsx = q.LPsx, LPdx = q.LPdx, LSsx = q.Ssx, LSdx = q.Sdx;
    const double Bts = q.TestataSx.Bt, Btd = q.TestataDx.Bt;
    const bool AxSx = q.TestataSx.InAsse, AxDx = q.TestataDx.InAsse;
    const int N = q.N;
    const double a = e.a = q.x0 + LC + LSsx + LSdx + 150;
    const double b = e.b = q.y0 + 100;
    const double yL = e.yL = b - (2 * B + 2 * W + T);
    const double xL = e.xL = a - q.SpSx, xR = e.xR = a + LC + q.SpDx;

    // 1. Title.
    colori(2, "     3");
    const std::string titolo = "PIANTA  1:50";
    testo(titolo, a + LC / 2 - CaratteriSG(titolo) * q.AltTitolo * 0.8 / 2, q.y0 + W + 60, q.AltTitolo, 0);
    // 2. Outline; 3. the knee beams' inner edges; 4. the head beams.
    colori(3, "     2");
    spezzata({{xL, b}, {xR, b}, {xR, yL}, {xL, yL}, {xL, b}});
    const double x1 = AxSx ? xL : xL + Bts, x2 = AxDx ? xR : xR - Btd;
    const double yi1 = b - B, yi2 = b - B - 2 * W - T;
    linea(x1, yi1, x2, yi1);
    linea(x1, yi2, x2, yi2);
    if (AxSx) {
        linea(a - Bts / 2, yi1, a - Bts / 2, yi2);
        linea(a + Bts / 2, yi1, a + Bts / 2, yi2);
    } else {
        linea(xL + Bts, yi1, xL + Bts, yi2);
    }
    if (AxDx) {
        linea(a + LC - Btd / 2, yi1, a + LC - Btd / 2, yi2);
        linea(a + LC + Btd / 2, yi1, a + LC + Btd / 2, yi2);
    } else {
        linea(xR - Btd, yi1, xR - Btd, yi2);
    }
    // 5. Columns in both knee-beam strips.
    colori(4, "     6");
    const auto rettangolo = [&](double xa, double xb, double ya, double yb) {
        spezzata({{xa, yb}, {xb, yb}, {xb, ya}, {xa, ya}, {xa, yb}});
    };
    for (const auto& [xa, w] : {std::pair{a - q.eSx, q.Psx}, std::pair{a + LC - q.iDx, q.Pdx}}) {
        rettangolo(xa, xa + w, b - B, b);
        rettangolo(xa, xa + w, yL, yL + B);
    }
    // 6. Knees of the first knee beam; 7. steps of the first flight.
    colori(3, "     2");
    linea(a + LPsx, b, a + LPsx, b - B);
    linea(a + LPsx + LR, b, a + LPsx + LR, b - B);
    const double d0 = a + LPsx + (D > 0 ? P : 0);
    for (int i = 0; i < N; ++i) {
        linea(d0 + i * P, b - B, d0 + i * P, b - B - W);
        e.Gradini1.push_back(d0 + i * P);
    }
    const double xe = d0 + std::max(N - 1, 0) * P + (Sf < 0 ? std::fabs(Sf) : 0);
    linea(d0, b - B - W, xe, b - B - W);
    // 8. The stairwell's end and the second flight's inner edge.
    linea(xe, b - B - W, xe, b - B - W - T);
    linea(xe - std::fabs(Sf) - std::max(N - 1, 0) * P, b - B - W - T, xe, b - B - W - T);
    // 9. The second flight: its knee beam's knees, its steps.
    const double d2 = d0 + std::max(N - 1, 0) * P - Sf;
    linea_ass(d2 + P, yL + B, d2 + P, yL);
    linea_ass(d2 + P - LR, yL + B, d2 + P - LR, yL);
    for (int i = 0; i < N; ++i) {
        linea(d2 - i * P, b - B - W - T, d2 - i * P, b - B - 2 * W - T);
        e.Gradini2.push_back(d2 - i * P);
    }
    // 10. Closing the stairwell.
    if (Sf > 0) {
        linea(d0 - Sf, b - B - W - T, d0 - Sf, b - B - W);
        linea(d0, b - B - W, d0 - Sf, b - B - W);
    } else {
        linea(d0, b - B - W - T, d0, b - B - W);
    }
    // 11. The joists' span, in each landing zone one spacing long at least.
    if (q.ALL == 1) {
        colori(8, "     8");
        const double y1 = b - B - W / 2, y2 = b - B - 3 * W / 2 - T, it = q.it;
        const auto simbolo = [&](double xm) {
            linea(xm, y1, xm, y2);
            linea(xm - 15, y1 - 30, xm, y1);
            linea(xm, y2, xm + 15, y2 + 30);
            e.Campate.push_back(xm);
        };
        if (AxSx && LSsx - Bts / 2 - 10 >= it) simbolo((a - q.SpSx + a - Bts / 2) / 2);
        if (AxSx) {
            if (LPsx - Bts / 2 >= it) simbolo((a + Bts / 2 + a + LPsx) / 2);
        } else if (LPsx + LSsx - Bts >= it) {
            simbolo(xL + Bts + (LPsx + q.SpSx - Bts) / 2 + (D > 0 ? P / 2 : 0));
        }
        if (AxDx && LSdx - Btd / 2 - 10 >= it) simbolo((a + LC + Btd / 2 + xR) / 2);
        if (AxDx) {
            if (LPdx - Btd / 2 >= it) simbolo((a + LC - LPdx) + (LPdx - Btd / 2) / 2 - (D < 0 ? P / 2 : 0));
        } else if (LPdx + LSdx - Btd >= it) {
            simbolo((a + LC - LPdx) + (LPdx + q.SpDx - Btd) / 2 - (D < 0 ? P / 2 : 0));
        }
    }
    // 12. Cut marks.
    colori(5, "     8");
    const double h = q.AltTesto;
    for (const auto& [y, lettera] : {std::pair{b - B / 3, "A"}, std::pair{b - B - W / 3, "B"}}) {
        LineaTratteggiata(xL - 15, y, xR + 15, y, 5, 2);
        LineaTratteggiata(xL - 15, y, xL - 15, y + 15, 5, 2);
        LineaTratteggiata(xR + 15, y, xR + 15, y + 15, 5, 2);
        testo(lettera, xL - 15 - h - 2, y + 13 - h, h, 0);
        testo(lettera, xR + 15 + 4, y + 13 - h, h, 0);
    }
    e.yTaglioA = b - B / 3, e.yTaglioB = b - B - W / 3;
    {
        const double x = e.xTaglioC = a + LPsx + LR / 4;
        LineaTratteggiata(x, yL - 15, x, b + 15, 5, 2);
        LineaTratteggiata(x, yL - 15, x + 15, yL - 15, 5, 2);
        LineaTratteggiata(x, b + 15, x + 15, b + 15, 5, 2);
        testo("C", x + 18, yL - 15 - h / 3, h, 0);
        testo("C", x + 18, b + 15 - 2 * h / 3, h, 0);
    }
    // 13. Dimension chains.
    colori(7, "     8");
    const auto quota = [&](std::vector<QuotaPiantaSG>& v, double xa, double ya, double xb, double yb, double off,
                           const char* cod) {
        DisegnaQuota(xa, ya, xb, yb, off, 5, cod);
        v.push_back({xa, ya, xb, yb, off});
    };
    const double Lps = q.Psx, Lpd = q.Pdx;
    if (LSsx > 0) quota(e.QuoteSopra, xL, b, a - Lps / 2, b, 40, "Q_AC");
    quota(e.QuoteSopra, a - Lps / 2, b, a + Lps / 2, b, LPsx > Lps / 2 ? 40 : 20, "Q_AC");
    {
        const double punti[] = {a + Lps / 2, a + LPsx, a + LPsx + LR, a + LC - q.iDx, a + LC - q.iDx + Lpd};
        for (int i = 0; i < 4; ++i)
            if (punti[i + 1] - punti[i] > 0) quota(e.QuoteSopra, punti[i], b, punti[i + 1], b, 40, "Q_AC");
        if (LSdx > 0) quota(e.QuoteSopra, punti[4], b, xR, b, 40, "Q_AC");
    }
    {
        double y = yL;
        for (const double l : {B, W, T, W, B})
            if (l > 0) {
                quota(e.QuoteLato, xR, y, xR, y + l, -40, "Q_BC");
                y += l;
            }
    }
    if (LSsx > 0) quota(e.QuoteSotto, a - LSsx, yL, a, yL, -40, "Q_AC");
    if (Lps > 0) {
        if (AxSx) quota(e.QuoteSotto, a - Bts / 2, yL, a + Bts / 2, yL, -20, "Q_AC");
        else quota(e.QuoteSotto, xL, yL, xL + Bts, yL, -20, "Q_AC");
    }
    if (LPsx > 0) quota(e.QuoteSotto, a, yL, a + LPsx, yL, -40, "Q_AC");
    if (LR > 0) quota(e.QuoteSotto, a + LPsx, yL, a + LPsx + LR, yL, -40, "Q_AC");
    if (LPdx > 0) quota(e.QuoteSotto, a + LPsx + LR, yL, a + LC, yL, -40, "Q_AC");
    if (Lpd > 0) {
        if (AxDx) quota(e.QuoteSotto, a + LC - Btd / 2, yL, a + LC + Btd / 2, yL, -20, "Q_AC");
        else quota(e.QuoteSotto, xR - Btd, yL, xR, yL, -20, "Q_AC");
    }
    if (LSdx > 0) quota(e.QuoteSotto, a + LC, yL, a + LC + LSdx, yL, -40, "Q_AC");
    return e;
}

MisurePiantaSezioniSG DisegnaPiantaSezioniSG(platform::Surface& target, const QuadroTavolaSG& q) {
    MisurePiantaSezioniSG e;
    e.Pianta = PiantaTavolaSG(target, q);
    e.SezioneBB = SezioneBBTavolaSG(target, q);
    e.Particolare = ParticolareGradinoSG(target, q);
    e.Peso = e.SezioneBB.Peso + e.Particolare.Peso;
    return e;
}

}  // namespace dunor
