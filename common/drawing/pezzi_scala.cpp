#include "common/drawing/pezzi_scala.h"

#include <cmath>
#include <numbers>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

long QuozienteIntero(double a, double b) {
    const long d = std::lround(std::nearbyint(b));
    if (d == 0) return 0;
    return std::lround(std::nearbyint(a)) / d;
}

Intradosso IntradossoRampa(const IngressoIntradosso& in) {
    Intradosso r;
    double x = in.xFacciaSx, y = in.yInizioSx;
    const auto a = [&](double x2, double y2) {
        r.tratti.push_back({x, y, x2, y2});
        x = x2, y = y2;
    };
    r.PianerottoloSx = in.xGinocchioSx > in.xFacciaSx;
    if (r.PianerottoloSx) {
        a(in.xFacciaSx, in.ySx);
        a(in.xGinocchioSx, in.ySx);
    } else {
        a(in.xFacciaSx, in.ySx + in.pendenza * (in.xFacciaSx - in.xGinocchioSx));
    }
    r.xInizioRampa = x, r.yInizioRampa = y;
    r.PianerottoloDx = in.xGinocchioDx < in.xFacciaDx;
    if (r.PianerottoloDx) {
        a(in.xGinocchioDx, in.yDx);
        r.xFineRampa = x, r.yFineRampa = y;
        a(in.xFacciaDx, in.yDx);
    } else {
        a(in.xFacciaDx, in.yDx + in.pendenza * (in.xFacciaDx - in.xGinocchioDx));
        r.xFineRampa = x, r.yFineRampa = y;
    }
    a(in.xFacciaDx, in.yFineDx);
    return r;
}

std::vector<TrattoProfilo> LineaInterruzione(double x0, double y, double w) {
    std::vector<TrattoProfilo> t;
    double x = x0 - 15, q = y;
    const auto a = [&](double x2, double y2) {
        t.push_back({x, q, x2, y2});
        x = x2, q = y2;
    };
    a(x0 + (w - 10) / 2, y);
    a(x + 3, q + 9);
    a(x + 4, q - 18);
    a(x + 3, q + 9);
    a(x0 + w + 15, y);
    return t;
}

PignattaInSezione PignattaSezione(double xl, double y, double larghezza, double altezza, double k) {
    PignattaInSezione p;
    const double xr = xl + k * larghezza, yt = y + k * altezza;
    p.smusso = k * ((altezza - 4) / 3 + 1 - std::tan(std::numbers::pi / 8));
    const double e = p.smusso;
    auto& t = p.tratti;
    t.push_back({xl, y, xr, y});
    t.push_back({xr, y, xr, yt - e});
    t.push_back({xr, yt - e, xr - e, yt});
    t.push_back({xr - e, yt, xl + e, yt});
    t.push_back({xl + e, yt, xl, yt - e});
    t.push_back({xl, yt - e, xl, y});
    if (!(larghezza > 5) || !(altezza > 4)) return p;
    const double cw = p.LarghezzaCella = k * (larghezza - 5) / 4;
    const double ch = p.AltezzaCella = k * (altezza - 4) / 3;
    const double muro = k * 1;
    for (int r = 0; r < 3; ++r) {
        for (int q = 0; q < 4; ++q) {
            const double x1 = xl + muro + q * (cw + muro), y1 = y + muro + r * (ch + muro);
            const double x2 = x1 + cw, y2 = y1 + ch;
            const bool taglio_sx = r == 2 && q == 0, taglio_dx = r == 2 && q == 3;
            t.push_back({x1, y1, x2, y1});
            if (taglio_dx) {
                t.push_back({x2, y1, x2 - ch, y2});  // the outer upper corner cut at 45°
                t.push_back({x2 - ch, y2, taglio_sx ? x1 + ch : x1, y2});
            } else {
                t.push_back({x2, y1, x2, y2});
                t.push_back({x2, y2, taglio_sx ? x1 + ch : x1, y2});
            }
            if (taglio_sx) t.push_back({x1 + ch, y2, x1, y1});
            else t.push_back({x1, y2, x1, y1});
            ++p.celle;
        }
    }
    return p;
}

std::vector<TrattoProfilo> PignatteLungoTravetti(double x1, double y, int n, double larghezza, double altezza,
                                                double passo) {
    std::vector<TrattoProfilo> t;
    for (int i = 0; i < n; ++i) {
        const double xa = x1 + i * passo, xb = xa + larghezza, yt = y + altezza;
        t.push_back({xa, y, xa, yt});
        t.push_back({xa, yt, xb, yt});
        t.push_back({xb, yt, xa, y});
        t.push_back({xb, y, xb, yt});
        t.push_back({xa, yt, xb, y});
    }
    return t;
}

std::vector<TrattoProfilo> FasciaLaterizi(double x, double y, double ux, double uy, double nx, double ny,
                                          double lunghezza, double altezza) {
    std::vector<TrattoProfilo> t;
    for (int k = 1; k <= 4; ++k) {
        const double o = k * altezza / 4;
        t.push_back({x + o * nx, y + o * ny, x + o * nx + lunghezza * ux, y + o * ny + lunghezza * uy});
    }
    t.push_back({x, y, x + altezza * nx, y + altezza * ny});
    const double xe = x + lunghezza * ux, ye = y + lunghezza * uy;
    t.push_back({xe, ye, xe + altezza * nx, ye + altezza * ny});
    return t;
}

void PuntoPieno(double x, double y, double r, int colore, const char* colore_dxf) {
    auto& d = Disegno;
    Cerchio(x, -y, r, colore);
    if (!d.EsportazioneDXF || d.DisegnoSuSchermo) return;
    const std::string prima = d.ColoreDXF;
    d.ColoreDXF = colore_dxf;
    d.XPolilinea1 = x - r / 2;
    d.XPolilinea2 = x + r / 2;
    d.YPolilinea1 = d.YPolilinea2 = y;
    d.SpessorePolilinea = r;
    CerchioPienoDXF();
    d.ColoreDXF = prima;
}

}  // namespace dunor
