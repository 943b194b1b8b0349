#include "modules/slab_opening/drawings/foro_anteprima.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/drawing/tratteggio.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double k = kScalaSezioniForo;
constexpr double g = kDistaccoSezioniForo;
constexpr double off = kScostamentoEvidenzaForo;
// Colours of the 16-colour palette.
constexpr int kBlu = 1, kCiano = 3, kRosso = 4, kGiallo = 6, kGrigio = 8, kAzzurro = 9, kRossoChiaro = 12;

class Schizzo {
public:
    Schizzo(platform::Surface& s, const DatiForo& d, double lateriz) : s_(s), d_(d), lateriz_(lateriz) {}
    void disegna(EsitoAnteprimaForo& e, int evidenza);

private:
    double v(int i) const { return d_.Valori[i]; }
    void linea(double x1, double y1, double x2, double y2, int colore) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore));
    }
    // A rectangle from its lower-left corner: bottom, right side, top, left side.
    void rettangolo(double x, double y, double w, double h, int colore) {
        linea(x, y, x + w, y, colore);
        linea(x + w, y, x + w, y + h, colore);
        linea(x + w, y + h, x, y + h, colore);
        linea(x, y + h, x, y, colore);
    }
    void freccia(double xa, double ya, double a) {
        linea(xa, ya, xa + 25, ya + 25, kBlu);
        linea(xa, ya, xa + a, ya, kBlu);
        linea(xa + a - 20, ya - 20, xa + a, ya, kBlu);
        ++e_->frecce;
    }
    // The dashed mark across an edge beam in plan: strokes 10 long every 20 up to the limit.
    void taglio(double x, double y, bool in_alto, double limite) {
        if (!TrattiDisegnabili(limite, 20)) return;
        s_.set_draw_width(1);
        for (double t = 0; t <= limite; t += 20) {
            if (in_alto)
                linea(x, y + t, x, y + t + 10, kRossoChiaro);
            else
                linea(x + t, y, x + t + 10, y, kRossoChiaro);
        }
    }
    void evidenzia(int i);

    platform::Surface& s_;
    const DatiForo& d_;
    double lateriz_;
    EsitoAnteprimaForo* e_ = nullptr;
    // Corners of the four edge-beam sections (left, right, upper, lower) and the slab section.
    double xs_[4]{}, ys_[4]{}, bs_[4]{}, hs_[4]{};
    double xm_ = 0, yb_ = 0;
};

void Schizzo::disegna(EsitoAnteprimaForo& e, int evidenza) {
    e_ = &e;
    const double LX = v(kForoLuceSolaioX), LY = v(kForoLuceSolaioY);
    const double LFX = v(kForoLuceForoX), LFY = v(kForoLuceForoY);
    const double DX = v(kForoDistanzaForoX), DY = v(kForoDistanzaForoY);
    const double DXV = v(kForoDistXVertice), DYV = v(kForoDistYVertice);
    const double BSin = v(kForoBaseTraveBordoSin), HSin = v(kForoAltezzaTraveBordoSin);
    const double BDes = v(kForoBaseTraveBordoDes), HDes = v(kForoAltezzaTraveBordoDes);
    const double BSup = v(kForoBaseTraveBordoSup), HSup = v(kForoAltezzaTraveBordoSup);
    const double BInf = v(kForoBaseTraveBordoInf), HInf = v(kForoAltezzaTraveBordoInf);
    const double i = v(kForoInterasseTravetti), b = v(kForoSpessoreNervatura);
    const double Hs = v(kForoAltezzaSolaio), s = v(kForoSpessoreSoletta);
    const double fascia = v(kForoFasciaPiena);
    const double x0 = e.x0, y0 = e.y0;
    s_.set_draw_width(1);

    rt::run_trapped("05-An", [&](int& cl) {
        cl = 5;
        rettangolo(x0, y0, LX, LY, kCiano);
        rettangolo(x0 - BSin, y0 - BInf, LX + BSin + BDes, LY + BInf + BSup, kCiano);
    });
    rt::run_trapped("05-An", [&](int& cl) {
        cl = 6;
        const auto P = [&](int c) { return std::pair{x0 + e.XVerticiForo[c], y0 + e.YVerticiForo[c]}; };
        const auto [x1, y1] = P(0);
        const auto [x2, y2] = P(1);
        const auto [x3, y3] = P(2);
        const auto [x4, y4] = P(3);
        const double vx = x0 + DX + DXV, vy = y0 + DY + DYV;
        std::vector<std::pair<double, double>> p;
        switch (d_.TipoForo) {
        case 1: p = {{x1, y1}, {x2, y2}, {vx, y2}, {vx, vy}, {x3, vy}, {x4, y4}, {x1, y1}}; break;
        case 2: p = {{x1, y1}, {x2, y2}, {x3, y3}, {x3, vy}, {vx, vy}, {vx, y1}, {x1, y1}}; break;
        case 3: p = {{x1, vy}, {x2, y2}, {x3, y3}, {x4, y4}, {vx, y1}, {vx, vy}, {x1, vy}}; break;
        case 4: p = {{x1, y1}, {x1, vy}, {vx, vy}, {vx, y2}, {x3, y3}, {x4, y4}, {x1, y1}}; break;
        default: p = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x1, y1}}; break;
        }
        for (std::size_t n = 1; n < p.size(); ++n) linea(p[n - 1].first, p[n - 1].second, p[n].first, p[n].second, kRosso);
    });
    rt::run_trapped("05-An", [&](int& cl) {
        cl = 7;
        if (DY >= fascia + b + 20) freccia(x0 + LX / 4, y0 + DY / 2, LX / 2);
        if (LY - DY - LFY >= fascia + b + 20) freccia(x0 + LX / 4, y0 + (LY + DY + LFY) / 2, LX / 2);
        if (DX >= fascia + lateriz_ + 20) freccia(x0 + DX / 4, y0 + DY + LFY / 2, DX / 2);
        const double R = LX - DX - LFX;
        if (R >= fascia + lateriz_ + 20) freccia(x0 + (LX + DX + LFX) / 2 - R / 4, y0 + DY + LFY / 2, R / 2);
    });
    rt::run_trapped("05-An", [&](int& cl) {
        cl = 8;
        const double Bmax = std::max({BSin, BSup, BDes});
        const double xc = e.XOrigine + e.Wn / 2 - k * Bmax / 2, yt = e.YOrigine + e.Hn / 2;
        const double yr = yt - k * (HSin + HDes + g);
        const double yu = yr - k * HSup - k * g;
        const double angoli[4][4] = {{xc - k * BSin / 2, yt - k * HSin, BSin, HSin},
                                     {xc - k * BDes / 2, yr, BDes, HDes},
                                     {xc - k * BSup / 2, yu, BSup, HSup},
                                     {xc - k * BSup / 2 - k * g - k * BInf, yu, BInf, HInf}};
        for (int t = 0; t < 4; ++t) {
            xs_[t] = angoli[t][0], ys_[t] = angoli[t][1], bs_[t] = k * angoli[t][2], hs_[t] = k * angoli[t][3];
            rettangolo(xs_[t], ys_[t], bs_[t], hs_[t], kGiallo);
        }
    });
    rt::run_trapped("05-An", [&](int& cl) {
        cl = 9;
        yb_ = y0 - k * Hs - 50 * k;
        e.YRifDis = yb_;
        xm_ = x0 + k * i;
        const double hr = Hs - s, w = i - b;
        const double xa = xm_ - k * i, xb = xm_ + k * i;
        linea(xa, yb_, xb, yb_, kAzzurro);
        const double facce[4] = {xa + k * w / 2, xa + k * w / 2 + k * b, xa + k * w / 2 + k * b + k * w,
                                 xa + k * w / 2 + 2 * k * b + k * w};
        for (double f : facce) linea(f, yb_, f, yb_ + k * hr, kAzzurro);
        linea(xa, yb_ + k * Hs, xb, yb_ + k * Hs, kAzzurro);
        const double ys = yb_ + k * hr;
        linea(xa, ys, facce[0], ys, kAzzurro);
        linea(facce[1], ys, facce[2], ys, kAzzurro);
        linea(facce[3], ys, xb, ys, kAzzurro);
        linea(xa, yb_ + k * hr / 2, facce[0], yb_, kAzzurro);
        linea(xa, yb_ + k * hr / 2, facce[0], ys, kAzzurro);
        linea(xm_ - k * w / 2, yb_, xm_ + k * w / 2, ys, kAzzurro);
        linea(xm_ - k * w / 2, ys, xm_ + k * w / 2, yb_, kAzzurro);
        linea(facce[3], yb_, xb, yb_ + k * hr / 2, kAzzurro);
        linea(facce[3], ys, xb, yb_ + k * hr / 2, kAzzurro);
        linea(xa, yb_ + k * Hs + 25, xa, yb_ - 25, kGrigio);
        linea(xb, yb_ + k * Hs + 25, xb, yb_ - 25, kGrigio);
    });
    if (evidenza >= 0)
        rt::run_trapped("05-An", [&](int& cl) {
            cl = 11;
            evidenzia(evidenza);
        });
}

void Schizzo::evidenzia(int n) {
    const EsitoAnteprimaForo& e = *e_;
    const double x0 = e.x0, y0 = e.y0;
    const double LX = v(kForoLuceSolaioX), LY = v(kForoLuceSolaioY);
    const double LFX = v(kForoLuceForoX), LFY = v(kForoLuceForoY);
    const double DX = v(kForoDistanzaForoX), DY = v(kForoDistanzaForoY);
    const double i = v(kForoInterasseTravetti), b = v(kForoSpessoreNervatura);
    const double Hs = v(kForoAltezzaSolaio), s = v(kForoSpessoreSoletta);
    const int c = kRossoChiaro;
    s_.set_draw_width(2);
    const auto oriz = [&](double x, double y, double l) { linea(x, y, x + l, y, c); };
    const auto vert = [&](double x, double y, double l) { linea(x, y, x, y + l, c); };
    // Edge beams of the sections: 19/20 left, 21/22 right, 23/24 upper, 25/26 lower.
    const auto trave = [&](int t, bool base) {
        if (base)
            oriz(xs_[t], ys_[t] - off, bs_[t]);
        else
            vert(xs_[t] - off, ys_[t], hs_[t]);
        const double BSin = v(kForoBaseTraveBordoSin), BDes = v(kForoBaseTraveBordoDes);
        switch (t) {
        case 0: taglio(x0 - BSin - 30, y0 + LY / 2, false, 60 + BSin); break;
        case 1: taglio(x0 + LX - 30, y0 + LY / 2, false, 60 + BDes); break;
        case 2: taglio(x0 + LX / 2, y0 + LY - 30, true, 60 + v(kForoAltezzaTraveBordoSup)); break;
        default:
            taglio(x0 + LX / 2, y0 - v(kForoAltezzaTraveBordoInf) - 30, true, 60 + v(kForoAltezzaTraveBordoInf));
            break;
        }
    };
    switch (n) {
    case kForoCopriferro: {
        const double cc = k * v(kForoCopriferro);
        vert(xm_ - k * i / 2, yb_, cc);
        for (int t = 0; t < 4; ++t) vert(xs_[t] + bs_[t] / 2, ys_[t], cc);
        break;
    }
    case kForoLuceForoX: oriz(x0 + DX, y0 + DY + LFY / 2, LFX); break;
    case kForoLuceForoY: vert(x0 + DX + LFX / 2, y0 + DY, LFY); break;
    case kForoDistanzaForoX: oriz(x0, y0 + DY + LFY / 2, DX); break;
    case kForoDistanzaForoY: vert(x0 + DX + LFX / 2, y0, DY); break;
    case kForoLuceSolaioX: oriz(x0, y0 + LY - off, LX); break;
    case kForoLuceSolaioY: vert(x0 + off, y0, LY); break;
    case kForoAltezzaSolaio: vert(xm_ - k * i - off, yb_, k * Hs); break;
    case kForoSpessoreSoletta: vert(xm_ - k * i - off, yb_ + k * Hs, -k * s); break;
    case kForoSpessoreNervatura: oriz(xm_ - k * i / 2 - k * b / 2, yb_ - off, k * b); break;
    case kForoInterasseTravetti: oriz(xm_ - k * i / 2, yb_ - off, k * i); break;
    case kForoFasciaPiena: oriz(x0, y0 + off, v(kForoFasciaPiena)); break;
    case kForoBaseTraveBordoSin: trave(0, true); break;
    case kForoAltezzaTraveBordoSin: trave(0, false); break;
    case kForoBaseTraveBordoDes: trave(1, true); break;
    case kForoAltezzaTraveBordoDes: trave(1, false); break;
    case kForoBaseTraveBordoSup: trave(2, true); break;
    case kForoAltezzaTraveBordoSup: trave(2, false); break;
    case kForoBaseTraveBordoInf: trave(3, true); break;
    case kForoAltezzaTraveBordoInf: trave(3, false); break;
    case kForoDistanzaPrimaFasciaLaterizi: vert(x0 + LX / 2, y0, v(kForoDistanzaPrimaFasciaLaterizi)); break;
    case kForoBaseTraveSup: vert(x0 + DX + LFX / 2, y0 + DY + LFY, v(kForoBaseTraveSup)); break;
    case kForoBaseTraveInf: vert(x0 + DX + LFX / 2, y0 + DY, -v(kForoBaseTraveInf)); break;
    case kForoBaseTraveSin: oriz(x0 + DX, y0 + DY + LFY / 2, -v(kForoBaseTraveSin)); break;
    case kForoBaseTraveDes: oriz(x0 + DX + LFX, y0 + DY + LFY / 2, v(kForoBaseTraveDes)); break;
    case kForoDistXVertice: oriz(x0 + DX, y0 + DY + v(kForoDistYVertice), v(kForoDistXVertice)); break;
    case kForoDistYVertice: vert(x0 + DX + v(kForoDistXVertice), y0 + DY, v(kForoDistYVertice)); break;
    default: break;
    }
}

}  // namespace

EsitoAnteprimaForo MisureAnteprimaForo(const DatiForo& d) {
    EsitoAnteprimaForo e;
    const auto v = [&d](int i) { return d.Valori[i]; };
    const double LX = v(kForoLuceSolaioX), LY = v(kForoLuceSolaioY);
    const double BSin = v(kForoBaseTraveBordoSin), HSin = v(kForoAltezzaTraveBordoSin);
    const double BDes = v(kForoBaseTraveBordoDes), HDes = v(kForoAltezzaTraveBordoDes);
    const double BSup = v(kForoBaseTraveBordoSup), HSup = v(kForoAltezzaTraveBordoSup);
    const double BInf = v(kForoBaseTraveBordoInf), HInf = v(kForoAltezzaTraveBordoInf);
    const double i = v(kForoInterasseTravetti);
    // The lower edge beam is not among the widths of the sections' column.
    const double Bmax = std::max({BSin, BSup, BDes});
    e.Hn = std::max(5 * (HSup + HSin + HDes) + 150, LY + BSup + BInf + 5 * HInf + 75);
    e.Wn = std::max({LX + BSin + BDes + 5 * BSup + 150, LX + BSin + BDes + 5 * BSin + 150, LX + BSin + 5 * BDes + 150,
                     5 * (Bmax + BInf + 2 * i) + 225});
    e.Lato = e.Wn > e.Hn ? e.Wn + kMargineAnteprimaForo : e.Hn + kMargineAnteprimaForo;
    e.XOrigine = e.Lato / 2;
    e.YOrigine = -e.Lato / 2;
    e.x0 = e.XOrigine - e.Wn / 2 + kMargineAnteprimaForo;
    e.y0 = e.YOrigine + e.Hn / 2 - LY - kMargineAnteprimaForo;
    const double DX = v(kForoDistanzaForoX), DY = v(kForoDistanzaForoY);
    const double LFX = v(kForoLuceForoX), LFY = v(kForoLuceForoY);
    e.XVerticiForo = {DX, DX, DX + LFX, DX + LFX};
    e.YVerticiForo = {DY, DY + LFY, DY + LFY, DY};
    return e;
}

EsitoAnteprimaForo DisegnaAnteprimaForo(platform::Surface& pic, const DatiForo& d, double lateriz, bool attiva,
                                        int evidenza) {
    pic.cls();
    EsitoAnteprimaForo e = MisureAnteprimaForo(d);
    if (!attiva) return e;
    if (!(e.Lato > 0) || !std::isfinite(e.Lato)) return e;  // nothing drawable
    bool scala = false;
    rt::run_trapped("05-An", [&](int& cl) {
        cl = 3;
        pic.scale(0, 0, e.Lato, e.Lato);
        scala = true;
    });
    if (!scala) return e;
    e.disegnata = true;
    Schizzo(pic, d, lateriz).disegna(e, evidenza);
    return e;
}

}  // namespace dunor
