#include "modules/stair_knee_beam/drawings/scalag_sezione_bb.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/quote.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/profilo_gradini.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {

using namespace tavola_sg;

MisureSezioneBBSG SezioneBBTavolaSG(platform::Surface& target, const QuadroTavolaSG& q) {
    Disegno.PicDisegno = &target;
    MisureSezioneBBSG e;
    const double LC = q.L, H = q.H, D = q.D, M = q.Mg, P = q.P, LR = q.LR, hp = q.hp, s = q.s;
    const double LPsx = q.LPsx, LPdx = q.LPdx, LSsx = q.Ssx, LSdx = q.Sdx;
    const double Fes = q.eSx, Fis = q.iSx, Fid = q.iDx, Fed = q.eDx, Lps = q.Psx, Lpd = q.Pdx;
    const double Bts = q.TestataSx.Bt, Hts = q.TestataSx.Ht, Btd = q.TestataDx.Bt, Htd = q.TestataDx.Ht;
    const bool AxSx = q.TestataSx.InAsse, AxDx = q.TestataDx.InAsse;
    const double ta = std::tan(q.alfa), tb = H / std::tan(q.beta);
    const double a = e.a = q.x0 + LC + LSsx + LSdx + 150;
    const double b = e.b = q.y0 - q.DistanzaSezAA + M;
    const double xL = a - q.SpSx, xR = a + LC + q.SpDx;

    // 1. Title.
    colori(4, "     2");
    if (D > 0) testo("Sez. B-B", a + 2 * LC / 3, b + M + D + 20, q.AltTitolo, 0);
    else testo("Sez. B-B", a + LC / 3 - 60, b + M + 20, q.AltTitolo, 0);

    // 2. The knee beam beyond the cut, its soffit and top between the columns' inner faces.
    colori(4, "     2");
    rottura(a - Fes, Lps, b - H - M);
    {
        IngressoIntradosso in;
        in.xFacciaSx = a + Fis, in.yInizioSx = b - H - M, in.ySx = b - H, in.xGinocchioSx = a + LPsx + tb;
        in.xGinocchioDx = a + LPsx + tb + LR, in.yDx = b + D - H;
        in.xFacciaDx = a + LC - Fid, in.yFineDx = b + D - H - M, in.pendenza = ta;
        tratti(IntradossoRampa(in).tratti);
    }
    rottura(a + LC - Fid, Lpd, b + D - H - M);
    if (LSdx > Fed) {
        spezzata({{a + LC + Fed, b + D - H - M}, {a + LC + Fed, b + D - H}, {a + LC + LSdx, b + D - H},
                  {a + LC + LSdx, b + D}, {a + LC + Fed, b + D}, {a + LC + Fed, b + D + M}});
    } else {
        linea(a + LC + Fed, b + D - H - M, a + LC + Fed, b + D + M);
    }
    rottura(a + LC - Fid, Lpd, b + D + M);
    {
        IngressoIntradosso in;
        in.xFacciaSx = a + Fis, in.yInizioSx = b + M, in.ySx = b, in.xGinocchioSx = a + LPsx;
        in.xGinocchioDx = a + LPsx + LR, in.yDx = b + D;
        in.xFacciaDx = a + LC - Fid, in.yFineDx = b + D + M, in.pendenza = ta;
        tratti(IntradossoRampa(in).tratti);
    }
    rottura(a - Fes, Lps, b + M);
    if (LSsx > Fes) {
        spezzata({{a - Fes, b + M}, {a - Fes, b}, {a - LSsx, b}, {a - LSsx, b - H}, {a - Fes, b - H},
                  {a - Fes, b - H - M}});
    } else {
        linea(a - Fes, b + M, a - Fes, b - H - M);
    }

    // 3. Steps; 4. the left landing's floor.
    colori(3, "     4");
    tratti(ProfiloGradini(a + LPsx, b, q.N, P, D > 0 ? q.alz : -q.alz, D < 0));
    linea(a + LPsx + (q.SpSx <= Fes && D > 0 ? P : 0), b, a - Fes, b);

    // 5. The left head beam and the landing's soffit up to the flight's.
    double m = 0, xf = 0;
    if (AxSx) {
        linea(xL, b - hp, a - Bts / 2, b - hp);
        linea(a - Bts / 2, b - Hts, a - Bts / 2, b - hp);
        linea(a - Bts / 2, b - Hts, a + Bts / 2, b - Hts);
        m = LPsx + P + s / std::fabs(std::sin(q.alfa)) - hp / std::fabs(ta);
        xf = a + Bts / 2;
    } else {
        linea(xL, b - Hts, xL + Bts, b - Hts);
        m = q.m;
        xf = xL + Bts;
    }
    double xs = 0, ys = 0;
    if (a + m < xf) {
        xs = xf, ys = b - hp + (xf - a - m) * ta;
        linea(xf, b - Hts, xs, ys);
    } else {
        linea(xf, b - Hts, xf, b - hp);
        linea(xf, b - hp, a + m, b - hp);
        xs = a + m, ys = b - hp;
    }
    // 6. The flight's soffit and the right landing with its head beam. An upper end past the
    // head beam's inner face is brought back to it along the soffit.
    {
        double xe = a + m + LR, ye = b + D - hp;
        const double xg = AxDx ? a + LC - Btd / 2 : xR - Btd;
        const bool spostato = xe > xg;
        if (spostato) ye -= (xe - xg) * ta, xe = xg;
        linea(xs, ys, xe, ye);
        if (!spostato) linea(xe, ye, xg, ye);
        linea(xg, b + D - Htd, xg, ye);
        if (AxDx) {
            linea(xg, b + D - Htd, a + LC + Btd / 2, b + D - Htd);
            linea(a + LC + Btd / 2, b + D - Htd, a + LC + Btd / 2, b + D - hp);
            linea(a + LC + Btd / 2, b + D - hp, xR, b + D - hp);
        } else {
            linea(xg, b + D - Htd, xR, b + D - Htd);
        }
    }
    // 7. The right landing's floor.
    {
        const double x2 = q.SpDx > Fed ? a + LC + Fed : a + LC + Btd / 2;
        const double r = LPdx > Fid ? Lpd : LPdx + Fed;
        linea(x2 - r, b + D, x2, b + D);
    }

    // 8. Joists and blocks of a lightened landing.
    if (q.ALL == 1) {
        colori(1, "     5");
        const double it = q.it, bt = q.bt, Lpig = q.Lpig, hb = hp - q.ss;
        const double sa = std::sin(q.alfa);
        const double w = P + s * sa - hp / ta, w1 = s * sa - hp / ta - P;
        const auto zona = [&](int n, double x1, double y) {
            if (n <= 0) return;
            tratti(PignatteLungoTravetti(x1, y, n, Lpig, hb, Lpig + bt));
            e.Zone.push_back({n, x1, y});
            e.Blocchi += n;
            e.NumTravetti += n + 1;
        };
        const double ys1 = b - hp, yd = b + D - hp;
        if (AxSx && LSsx >= 10 + Bts / 2 + it)
            zona(static_cast<int>(QuozienteIntero(bt + LSsx - Bts / 2 - 10, it)), a - LSsx + 10, ys1);
        if (AxSx && LPsx >= 10 + Bts / 2 + it) {
            const double L = LPsx - Bts / 2 + (D > 0 ? w : hp * std::tan(q.alfa / 2));
            const int n = static_cast<int>(QuozienteIntero(L, it));
            zona(n, a + Bts / 2 + (L - n * it) / 2, ys1);
        }
        if (!AxSx && LPsx + LSsx >= 10 + Bts + it) {
            const double L = LPsx + LSsx - Bts + (D > 0 ? w : 0);
            const int n = static_cast<int>(QuozienteIntero(L, it));
            zona(n, xL + Bts + (L - n * it) / 2, ys1);
        }
        const double xpd = a + LC - LPdx;
        if (AxDx && LPdx >= 10 + Btd / 2 + it) {
            const double L = LPdx - Btd / 2 + (D < 0 ? w1 : 0);
            const int n = static_cast<int>(QuozienteIntero(L, it));
            const double E = L - n * it + bt;
            zona(n, D < 0 ? xpd - w1 + E / 2 : xpd + E / 2, yd);
        }
        if (AxDx && LSdx >= 10 + Btd / 2 + it) {
            const int n = static_cast<int>(QuozienteIntero(bt + LSdx - Btd / 2 - 10, it));
            zona(n, a + LC + LSdx - 10 - n * it + bt, yd);
        }
        if (!AxDx && LPdx + LSdx >= 10 + Btd + it) {
            const double L = LPdx + q.SpDx - Btd + (D < 0 ? w1 : 0);
            const int n = static_cast<int>(QuozienteIntero(L, it));
            if (D < 0) zona(n, xpd - w1 + (L - n * it + bt) / 2, yd);
            else zona(n, xpd + (LPdx + q.SpDx - Btd / 2 - n * it) / 2, yd);
        }
        if (q.Lateriz > 0) e.NumLaterizi = e.Blocchi * (2 * q.W + q.T) / q.Lateriz;
    }

    // 9. Landing bars, both groups given: per joist when lightened, per metre of landing when solid.
    const std::string& inf = q.ArmInfPianerottolo;
    const std::string& pie = q.ArmPiegatiPianerottolo;
    if (!inf.empty() && !pie.empty()) {
        e.FerriPianerottolo = true;
        const double DA = q.DA, c = q.c, B = q.B;
        e.LunghezzaFerriInf = 2 * q.W + q.T + 2 * B - 2 * c + 2 * DA;
        e.LunghezzaFerriPiegati = 2 * (30 + (hp - 4) * std::sqrt(2.0) + hp + B + DA - c);
        if (q.ALL == 1) {
            e.Peso += PesoFerri(inf, e.LunghezzaFerriInf, e.NumTravetti);
            e.Peso += PesoFerri(pie, e.LunghezzaFerriPiegati, e.NumTravetti);
            e.NumFerriInf = ContaInizialeSG(inf) * e.NumTravetti;
            e.NumFerriPiegati = ContaInizialeSG(pie) * e.NumTravetti;
        } else {
            const double Lm = (LPsx + LPdx + q.SpSx + q.SpDx - Bts - Btd) / 100;
            e.NumFerriInf = static_cast<int>(ArrotondaSG(ContaInizialeSG(inf) * Lm));
            e.NumFerriPiegati = static_cast<int>(ArrotondaSG(ContaInizialeSG(pie) * Lm));
            e.Peso += PesoFerri("1" + DalSegnoSG(inf), e.LunghezzaFerriInf, e.NumFerriInf);
            e.Peso += PesoFerri("1" + DalSegnoSG(pie), e.LunghezzaFerriPiegati, e.NumFerriPiegati);
        }
    }
    // 10. Distribution bars, always.
    {
        const std::string& rip = q.ArmRipartizione;
        const double sr = PassoTestoSG(rip);
        const std::size_t barra = rip.find('/');
        e.LunghezzaRipartitori = q.SpSx + LPsx + LPdx + q.SpDx - 2 * q.c + 2 * q.DA;
        e.NumRipartitori = sr > 0 ? static_cast<int>(ArrotondaSG(q.W / sr)) : 0;
        e.Peso += PesoFerri("1" + rip.substr(0, barra), e.LunghezzaRipartitori, e.NumRipartitori);
    }

    // 11. Heights, and one riser and tread in the middle of the flight.
    colori(7, "     8");
    if (D > 0) {
        if (Hts > hp) DisegnaQuota(xL, b - Hts, xL, b - hp, 30, 5, "Q_AC");
        DisegnaQuota(xL, b - hp, xL, b, 30, 5, "Q_AC");
        DisegnaQuota(xL, b, xL, b + D, 30, 5, "Q_AC");
        if (Htd > hp) DisegnaQuota(xR, b + D, xR, b + D - Htd, 30, 5, "Q_AC");
        if (H > 0) DisegnaQuota(xR, b + D, xR, b + D - H, 50, 5, "Q_AC");
    } else {
        if (Htd > hp) DisegnaQuota(xR, b + D - Htd, xR, b + D - hp, -30, 5, "Q_AC");
        DisegnaQuota(xR, b + D - hp, xR, b + D, -30, 5, "Q_AC");
        DisegnaQuota(xR, b + D, xR, b, -30, 5, "Q_AC");
        if (Hts > 0) DisegnaQuota(xL, b - Hts, xL, b, 30, 5, "Q_AC");
        if (H > 0) DisegnaQuota(xL, b - H, xL, b, 50, 5, "Q_AC");
    }
    if (q.N > 0) {
        const int k = q.N / 2;
        const double sg = D > 0 ? 1 : -1;
        const double x = a + LPsx + k * P, y = b + sg * k * q.alz;
        DisegnaQuota(x, y, x, y + q.alz, sg * (P + 20), 5, "Q_AC");
        if (D > 0) DisegnaQuota(x - P, y, x, y, q.alz + 10, 5, "Q_AC");
        else DisegnaQuota(x, y, x + P, y, q.alz + 10, 5, "Q_AC");
    }
    return e;
}

}  // namespace dunor
