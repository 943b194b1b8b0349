#include "modules/stair_knee_beam/drawings/scalag_elevazione.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {

using namespace tavola_sg;

MisureElevazioneSG ElevazioneTavolaSG(platform::Surface& target, const QuadroTavolaSG& q) {
    MisureElevazioneSG e;
    Disegno.PicDisegno = &target;
    const double x0 = q.x0, L = q.L, D = q.D, H = q.H, DA = q.DA, c = q.c, Mg = q.Mg;
    const double t = std::tan(q.alfa), sg = std::sin(q.alfa), k = H * std::tan(q.alfa / 2);
    const double yT = q.yA + Mg, yS = yT - H, yb = yS + c, yu = yb + DA;
    const double XL = x0 - q.SpSx + c, XR = x0 + L + q.SpDx - c;
    const double xcs = x0 - q.eSx, xci = x0 + q.iSx;            // left column faces
    const double xdi = x0 + L - q.iDx, xde = x0 + L + q.eDx;    // right column faces

    // 1. Outline and the four break symbols.
    colori(4, "     2");
    rottura(xcs, q.Psx, yS - Mg);
    rottura(xcs, q.Psx, yT + Mg);
    rottura(xdi, q.Pdx, yS + D - Mg);
    rottura(xdi, q.Pdx, yT + D + Mg);
    e.SbalzoSx = q.Ssx > q.eSx;
    if (!e.SbalzoSx) {
        linea(xcs, yT + Mg, xcs, yS - Mg);
    } else {
        linea(xcs, yT + Mg, xcs, yT);
        linea(xcs, yS, xcs, yS - Mg);
        spezzata({{xcs, yT}, {x0 - q.Ssx, yT}, {x0 - q.Ssx, yS}, {xcs, yS}});
    }
    // Soffit and top between the columns' inner faces: a landing line only where the knee lies
    // off its column, else the face meets the incline (the soffit's knees shifted by k).
    {
        IngressoIntradosso in;
        in.xFacciaSx = xci, in.yInizioSx = yS - Mg, in.ySx = yS, in.xGinocchioSx = x0 + q.LPsx + k;
        in.xGinocchioDx = x0 + q.LPsx + q.LR + k, in.yDx = yS + D;
        in.xFacciaDx = xdi, in.yFineDx = yS + D - Mg, in.pendenza = t;
        const Intradosso sotto = IntradossoRampa(in);
        tratti(sotto.tratti);
        e.IntradossoPianerottoli[0] = sotto.PianerottoloSx, e.IntradossoPianerottoli[1] = sotto.PianerottoloDx;
        in.yInizioSx = yT + Mg, in.ySx = yT, in.xGinocchioSx = x0 + q.LPsx;
        in.xGinocchioDx = x0 + q.LPsx + q.LR, in.yDx = yT + D, in.yFineDx = yT + D + Mg;
        const Intradosso sopra = IntradossoRampa(in);
        tratti(sopra.tratti);
        e.SommitaPianerottoli[0] = sopra.PianerottoloSx, e.SommitaPianerottoli[1] = sopra.PianerottoloDx;
    }
    e.SbalzoDx = q.Sdx > q.eDx;
    if (!e.SbalzoDx) {
        linea(xde, yT + D + Mg, xde, yS + D - Mg);
    } else {
        linea(xde, yT + D + Mg, xde, yT + D);
        linea(xde, yS + D, xde, yS + D - Mg);
        spezzata({{xde, yT + D}, {x0 + L + q.Sdx, yT + D}, {x0 + L + q.Sdx, yS + D}, {xde, yS + D}});
    }
    // 2. Main bars, width 2. A sloped bar line is cut where it would pass the beam's end less
    // the cover, keeping its slope.
    colori(12, "     1");
    target.set_draw_width(2);
    const auto bar = [&](double x1, double y1, double x2, double y2) { linea_ass(x1, y1, x2, y2, 2); };
    const auto bar_xl = [&](double x1, double y1, double x2, double y2) {
        if (x1 < XL) y1 += (XL - x1) * t, x1 = XL;
        bar(x1, y1, x2, y2);
    };
    const auto bar_xr = [&](double x1, double y1, double x2, double y2) {
        if (x2 > XR) y2 -= (x2 - XR) * t, x2 = XR;
        bar(x1, y1, x2, y2);
    };
    const double xi = x0 - q.Ssx + q.fi, xf = x0 + L + q.ff;
    if (D > 0) {
        bar(xi, yb, x0 + q.g2s, yb);
        bar(xi, yu, x0 + q.xis, yu);
        bar(x0 + q.g1d, yu + D, xf, yu + D);
        if (!q.ArmFerInfAppD.empty() || !q.ArmFerMolD.empty()) bar(x0 + q.g2d - DA / sg, yb + D, xf, yb + D);
    } else {
        if (!q.ArmFerInfAppS.empty() || !q.ArmFerMolS.empty()) bar(xi, yb, x0 + q.g1s - DA / t, yb);
        bar(xi, yu, x0 + q.g1s, yu);
        bar(x0 + q.xid, yu + D, xf, yu + D);
        bar(x0 + q.g2d, yb + D, xf, yb + D);
    }
    bar(xf, yb + D, xf, yb + D + DA);
    bar(xi, yb, xi, yu);
    if (D > 0) {
        bar_xl(x0 + q.g1s - DA / t, yb, x0 + q.g1d, yu + D);
        bar_xr(x0 + q.g2s, yb, x0 + q.xid, yu + D);
    } else {
        bar_xr(x0 + q.g1s, yu, x0 + q.g1d - DA / t, yb + D);
        bar_xl(x0 + q.xis, yu, x0 + q.g2d, yb + D);
    }
    target.set_draw_width(1);

    // 3. Side-face bars: n lines at DA j / (n + 1) over the bottom bar line.
    const auto livello = [&](int n, int j) { return DA * j / (n + 1); };
    {
        const int n = ContaInizialeSG(q.ArmFeParGinS);
        for (int j = 1; j <= n; ++j) {
            const double el = livello(n, j);
            linea(XL, yb + el, x0 + q.g2s + el / t - (D < 0 ? DA / sg : 0), yb + el);
        }
        e.LineeParete[0] = n;
    }
    {
        const int n = ContaInizialeSG(q.ArmFeParGinD);
        for (int j = 1; j <= n; ++j) {
            const double el = livello(n, j);
            linea(XR, yb + D + el, x0 + q.g2d + el / t - DA / sg + (D < 0 ? DA / sg : 0), yb + D + el);
        }
        e.LineeParete[2] = n;
    }
    {
        const int n = ContaInizialeSG(q.ArmFeParGin);
        double xc = 0, yc = 0;
        for (int j = 1; j <= n; ++j) {
            const double el = livello(n, j);
            double x1, y1, x2, y2;
            if (D > 0) x1 = x0 + q.g2s - el / sg, y1 = yb, x2 = x0 + q.g2d - el / sg + DA / t, y2 = yu + D;
            else x1 = x0 + q.g1s + el / sg, y1 = yu, x2 = x0 + q.g1d + el / sg - DA / t, y2 = yb + D;
            if (x1 < XL) y1 += (XL - x1) * t, x1 = XL;
            if (x2 > XR) y2 -= (x2 - XR) * t, x2 = XR;
            colori(12, "     1");
            linea(x1, y1, x2, y2);
            const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
            if (j == 1) xc = xm - 20, yc = ym + H;
            colori(7, "     8");
            linea(xm, ym, xc, yc);
        }
        e.LineeParete[1] = n;
        if (n > 0) {
            colori(7, "     8");
            const double spalla = q.AltQuote * CaratteriSG(q.ArmFeParGin);
            const double xs = D > 0 ? xc - spalla : xc + spalla;
            linea(xc, yc, xs, yc);
            testo_ancorato(q.ArmFeParGin, std::min(xc, xs), yc, q.AltQuote, 0, "Q_AD");
        }
    }

    // 4. Knee stirrups, each clear of its column less the cover, weighed for both knee beams.
    colori(12, "     1");
    const int fi = DiametroTestoSG(q.StaffeGinocchio);
    e.LunghezzaStaffaGinocchio = 2 * (q.B + DA / std::cos(q.alfa / 2) - 2 * c) + 20;
    const std::string barra = "1" + std::string(rt::kDiameterSign) + std::to_string(fi);
    const bool sx = D > 0 ? q.g1s >= q.iSx - c : q.g2s >= q.iSx - c;
    const bool dx = D > 0 ? q.g2d <= L - q.iDx + c : q.g1d <= L - q.iDx + c;
    if (sx) {
        linea(x0 + q.g2s, yb, x0 + q.g1s, yu);
        ++e.NumStaffeGinocchio;
    }
    if (dx) {
        linea(x0 + q.g1d, yu + D, x0 + q.g2d, yb + D);
        ++e.NumStaffeGinocchio;
    }
    e.Peso = 2 * e.NumStaffeGinocchio * PesoFerri(barra, e.LunghezzaStaffaGinocchio);
    return e;
}

}  // namespace dunor
