#include "modules/stair_knee_beam/drawings/scalag_sezione_bb.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/quote.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/profilo_gradini.h"
#include "common/drawing/stato_disegno.h"
#include "modules/stair_knee_beam/drawings/scalag_strisce.h"
#include "runtime/text.h"

namespace dunor {

using namespace tavola_sg;

namespace {

// The section's measures under the names the drawing uses, and where it stands: a the left
// support axis, b the top of the left landing, xL and xR the landings' outer ends.
struct TelaioSezioneBB {
    explicit TelaioSezioneBB(const QuadroTavolaSG& quadro)
        : q(quadro), LC(q.L), H(q.H), D(q.D), M(q.Mg), P(q.P), LR(q.LR), hp(q.hp), s(q.s), LPsx(q.LPsx),
          LPdx(q.LPdx), LSsx(q.Ssx), LSdx(q.Sdx), Fes(q.eSx), Fis(q.iSx), Fid(q.iDx), Fed(q.eDx), Lps(q.Psx),
          Lpd(q.Pdx), Bts(q.TestataSx.Bt), Hts(q.TestataSx.Ht), Btd(q.TestataDx.Bt), Htd(q.TestataDx.Ht),
          AxSx(q.TestataSx.InAsse), AxDx(q.TestataDx.InAsse), ta(std::tan(q.alfa)), tb(H / std::tan(q.beta)),
          a(q.x0 + LC + LSsx + LSdx + 150), b(q.y0 - q.DistanzaSezAA + M), xL(a - q.SpSx), xR(a + LC + q.SpDx) {}
    const QuadroTavolaSG& q;
    const double LC, H, D, M, P, LR, hp, s;
    const double LPsx, LPdx, LSsx, LSdx;
    const double Fes, Fis, Fid, Fed, Lps, Lpd;
    const double Bts, Hts, Btd, Htd;
    const bool AxSx, AxDx;
    const double ta, tb;
    const double a, b, xL, xR;
};

// Where the left landing's soffit meets the flight's (xs, ys), and the flight soffit's start m
// from the left support axis.
struct IntradossoSx {
    double m = 0, xs = 0, ys = 0;
};

// 1. Title.
void titolo(const TelaioSezioneBB& f) {
    const double a = f.a, b = f.b, LC = f.LC, D = f.D, M = f.M;
    colori(4, "     2");
    if (D > 0) testo("Sez. B-B", a + 2 * LC / 3, b + M + D + 20, f.q.AltTitolo, 0);
    else testo("Sez. B-B", a + LC / 3 - 60, b + M + 20, f.q.AltTitolo, 0);
}

// 2. The knee beam beyond the cut, its soffit and top between the columns' inner faces.
void trave_ginocchio(const TelaioSezioneBB& f) {
    const double a = f.a, b = f.b, LC = f.LC, H = f.H, D = f.D, M = f.M, ta = f.ta, tb = f.tb;
    const double LPsx = f.LPsx, LR = f.LR, LSsx = f.LSsx, LSdx = f.LSdx;
    const double Fes = f.Fes, Fis = f.Fis, Fid = f.Fid, Fed = f.Fed, Lps = f.Lps, Lpd = f.Lpd;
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
}

// 3. Steps; 4. the left landing's floor.
void gradini_e_pianerottolo_sx(const TelaioSezioneBB& f) {
    const QuadroTavolaSG& q = f.q;
    const double a = f.a, b = f.b, D = f.D, P = f.P;
    colori(3, "     4");
    tratti(ProfiloGradini(a + f.LPsx, b, q.N, P, D > 0 ? q.alz : -q.alz, D < 0));
    linea(a + f.LPsx + (q.SpSx <= f.Fes && D > 0 ? P : 0), b, a - f.Fes, b);
}

// 5. The left head beam and the landing's soffit up to the flight's.
IntradossoSx testata_sx(const TelaioSezioneBB& f) {
    const QuadroTavolaSG& q = f.q;
    const double a = f.a, b = f.b, hp = f.hp, ta = f.ta, xL = f.xL, Bts = f.Bts, Hts = f.Hts;
    IntradossoSx i;
    double xf = 0;
    if (f.AxSx) {
        linea(xL, b - hp, a - Bts / 2, b - hp);
        linea(a - Bts / 2, b - Hts, a - Bts / 2, b - hp);
        linea(a - Bts / 2, b - Hts, a + Bts / 2, b - Hts);
        i.m = f.LPsx + f.P + f.s / std::fabs(std::sin(q.alfa)) - hp / std::fabs(ta);
        xf = a + Bts / 2;
    } else {
        linea(xL, b - Hts, xL + Bts, b - Hts);
        i.m = q.m;
        xf = xL + Bts;
    }
    if (a + i.m < xf) {
        i.xs = xf, i.ys = b - hp + (xf - a - i.m) * ta;
        linea(xf, b - Hts, i.xs, i.ys);
    } else {
        linea(xf, b - Hts, xf, b - hp);
        linea(xf, b - hp, a + i.m, b - hp);
        i.xs = a + i.m, i.ys = b - hp;
    }
    return i;
}

// 6. The flight's soffit and the right landing with its head beam. An upper end past the head
// beam's inner face is brought back to it along the soffit.
void rampa_e_testata_dx(const TelaioSezioneBB& f, const IntradossoSx& i) {
    const double a = f.a, b = f.b, LC = f.LC, D = f.D, hp = f.hp, xR = f.xR, Btd = f.Btd, Htd = f.Htd;
    double xe = a + i.m + f.LR, ye = b + D - hp;
    const double xg = f.AxDx ? a + LC - Btd / 2 : xR - Btd;
    const bool spostato = xe > xg;
    if (spostato) ye -= (xe - xg) * f.ta, xe = xg;
    linea(i.xs, i.ys, xe, ye);
    if (!spostato) linea(xe, ye, xg, ye);
    linea(xg, b + D - Htd, xg, ye);
    if (f.AxDx) {
        linea(xg, b + D - Htd, a + LC + Btd / 2, b + D - Htd);
        linea(a + LC + Btd / 2, b + D - Htd, a + LC + Btd / 2, b + D - hp);
        linea(a + LC + Btd / 2, b + D - hp, xR, b + D - hp);
    } else {
        linea(xg, b + D - Htd, xR, b + D - Htd);
    }
}

// 7. The right landing's floor.
void pianerottolo_dx(const TelaioSezioneBB& f) {
    const double a = f.a, b = f.b, LC = f.LC, D = f.D, Fed = f.Fed;
    const double x2 = f.q.SpDx > Fed ? a + LC + Fed : a + LC + f.Btd / 2;
    const double r = f.LPdx > f.Fid ? f.Lpd : f.LPdx + Fed;
    linea(x2 - r, b + D, x2, b + D);
}

// 8. Joists and blocks of a lightened landing.
void travetti_e_pignatte(const TelaioSezioneBB& f, MisureSezioneBBSG& e) {
    const QuadroTavolaSG& q = f.q;
    const double a = f.a, b = f.b, LC = f.LC, D = f.D, P = f.P, hp = f.hp, s = f.s, ta = f.ta, xL = f.xL;
    const double LPsx = f.LPsx, LPdx = f.LPdx, LSsx = f.LSsx, LSdx = f.LSdx, Bts = f.Bts, Btd = f.Btd;
    const bool AxSx = f.AxSx, AxDx = f.AxDx;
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
// Each at the length the landings strip writes on it, the sum of its figures there.
void ferri_pianerottolo(const TelaioSezioneBB& f, MisureSezioneBBSG& e) {
    const QuadroTavolaSG& q = f.q;
    const std::string& inf = q.ArmInfPianerottolo;
    const std::string& pie = q.ArmPiegatiPianerottolo;
    if (inf.empty() || pie.empty()) return;
    e.FerriPianerottolo = true;
    const FigureFerriStrisciaSG figure = FigureFerriStriscia(q);
    e.LunghezzaFerriInf = static_cast<double>(figure.LunghezzaDiritto());
    e.LunghezzaFerriPiegati = static_cast<double>(figure.LunghezzaPiegato());
    if (q.ALL == 1) {
        e.Peso += PesoFerri(inf, e.LunghezzaFerriInf, e.NumTravetti);
        e.Peso += PesoFerri(pie, e.LunghezzaFerriPiegati, e.NumTravetti);
        e.NumFerriInf = ContaInizialeSG(inf) * e.NumTravetti;
        e.NumFerriPiegati = ContaInizialeSG(pie) * e.NumTravetti;
    } else {
        const double Lm = (f.LPsx + f.LPdx + q.SpSx + q.SpDx - f.Bts - f.Btd) / 100;
        e.NumFerriInf = static_cast<int>(ArrotondaSG(ContaInizialeSG(inf) * Lm));
        e.NumFerriPiegati = static_cast<int>(ArrotondaSG(ContaInizialeSG(pie) * Lm));
        e.Peso += PesoFerri("1" + DalSegnoSG(inf), e.LunghezzaFerriInf, e.NumFerriInf);
        e.Peso += PesoFerri("1" + DalSegnoSG(pie), e.LunghezzaFerriPiegati, e.NumFerriPiegati);
    }
}

// 10. Distribution bars, always.
void ripartitori(const TelaioSezioneBB& f, MisureSezioneBBSG& e) {
    const QuadroTavolaSG& q = f.q;
    const std::string& rip = q.ArmRipartizione;
    const double sr = PassoTestoSG(rip);
    const std::size_t barra = rip.find('/');
    e.LunghezzaRipartitori = q.SpSx + f.LPsx + f.LPdx + q.SpDx - 2 * q.c + 2 * q.DA;
    e.NumRipartitori = sr > 0 ? static_cast<int>(ArrotondaSG(q.W / sr)) : 0;
    e.Peso += PesoFerri("1" + rip.substr(0, barra), e.LunghezzaRipartitori, e.NumRipartitori);
}

// 11. Heights, and one riser and tread in the middle of the flight.
void quote(const TelaioSezioneBB& f) {
    const QuadroTavolaSG& q = f.q;
    const double a = f.a, b = f.b, H = f.H, D = f.D, P = f.P, hp = f.hp, xL = f.xL, xR = f.xR;
    const double Hts = f.Hts, Htd = f.Htd;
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
        const double x = a + f.LPsx + k * P, y = b + sg * k * q.alz;
        DisegnaQuota(x, y, x, y + q.alz, sg * (P + 20), 5, "Q_AC");
        if (D > 0) DisegnaQuota(x - P, y, x, y, q.alz + 10, 5, "Q_AC");
        else DisegnaQuota(x, y, x + P, y, q.alz + 10, 5, "Q_AC");
    }
}

}  // namespace

MisureSezioneBBSG SezioneBBTavolaSG(platform::Surface& target, const QuadroTavolaSG& q) {
    Disegno.PicDisegno = &target;
    MisureSezioneBBSG e;
    const TelaioSezioneBB f(q);
    e.a = f.a;
    e.b = f.b;
    titolo(f);
    trave_ginocchio(f);
    gradini_e_pianerottolo_sx(f);
    rampa_e_testata_dx(f, testata_sx(f));
    pianerottolo_dx(f);
    if (q.ALL == 1) travetti_e_pignatte(f, e);
    ferri_pianerottolo(f, e);
    ripartitori(f, e);
    quote(f);
    return e;
}

}  // namespace dunor
