#include "modules/retaining_wall/analysis/pendio_strisce.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/util/azimut.h"
#include "runtime/checked.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAcqua = 1000;  // unit weight of water

using Poligono = std::vector<PuntoPendio>;

// The part of p on the side a·x + b·y ≤ c (Sutherland–Hodgman against one half-plane).
Poligono Taglia(const Poligono& p, double a, double b, double c) {
    Poligono out;
    const std::size_t n = p.size();
    if (n == 0) return out;
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoPendio& s = p[i];
        const PuntoPendio& e = p[(i + 1) % n];
        const double fs = a * s.x + b * s.y - c;
        const double fe = a * e.x + b * e.y - c;
        if (fs <= 0) out.push_back(s);
        if ((fs < 0 && fe > 0) || (fs > 0 && fe < 0)) {
            const double t = fs / (fs - fe);
            out.push_back({s.x + t * (e.x - s.x), s.y + t * (e.y - s.y)});
        }
    }
    return out;
}

// p inside a convex counter-clockwise polygon k.
Poligono TagliaConvesso(Poligono p, const Poligono& k) {
    const std::size_t n = k.size();
    for (std::size_t i = 0; i < n && !p.empty(); ++i) {
        const PuntoPendio& s = k[i];
        const PuntoPendio& e = k[(i + 1) % n];
        // Inside is to the left of s→e: (e − s) × (q − s) ≥ 0.
        const double a = e.y - s.y, b = -(e.x - s.x);
        p = Taglia(p, a, b, a * s.x + b * s.y);
    }
    return p;
}

// p between the levels y_basso ≤ y ≤ y_alto.
Poligono Fascia(const Poligono& p, double yBasso, double yAlto) {
    Poligono q = Taglia(p, 0, 1, yAlto);
    return Taglia(q, 0, -1, -yBasso);
}

double Area(const Poligono& p) { return MisuraPoligono(p).Area; }

void Estremi(const Poligono& p, double& xmin, double& xmax, double& ymin, double& ymax) {
    xmin = ymin = 1e300;
    xmax = ymax = -1e300;
    for (const auto& v : p) {
        xmin = std::min(xmin, v.x);
        xmax = std::max(xmax, v.x);
        ymin = std::min(ymin, v.y);
        ymax = std::max(ymax, v.y);
    }
}

double Radice(double v) { return std::sqrt(std::max(0.0, v)); }

// Radius direction from the centre to (x, y), clockwise from +y, in radians.
double Direzione(double xc, double yc, double x, double y) {
    const auto a = AzimutSegmento(xc, yc, x, y);
    return a ? *a * kPi / 180 : 0.0;
}

// Polar angle counter-clockwise from +x in [0, 2π).
double Polare(double xc, double yc, double x, double y) {
    double a = std::atan2(y - yc, x - xc);
    if (a < 0) a += 2 * kPi;
    return a;
}

}  // namespace

AreaPoligono MisuraPoligono(const std::vector<PuntoPendio>& p) {
    AreaPoligono m;
    const std::size_t n = p.size();
    if (n < 3) return m;
    // Relative to the first vertex, so that far-off coordinates keep their digits.
    const double x0 = p[0].x, y0 = p[0].y;
    double a2 = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = p[i].x - x0, yi = p[i].y - y0;
        const double xj = p[(i + 1) % n].x - x0, yj = p[(i + 1) % n].y - y0;
        const double c = xi * yj - xj * yi;
        a2 += c;
        cx += (xi + xj) * c;
        cy += (yi + yj) * c;
    }
    m.Area = a2 / 2;
    if (std::abs(a2) > 1e-12) {
        m.Cx = x0 + cx / (3 * a2);
        m.Cy = y0 + cy / (3 * a2);
    } else {
        m.Cx = x0;
        m.Cy = y0;
    }
    return m;
}

GeometriaPendio::GeometriaPendio(const DatiPendio& d) : d_(d) {
    const double h = d.AltezzaMuro;
    const double st = d.SpessoreTesta;
    const double pe = std::max(0.0, d.PendenzaEsterna);
    const double xPiedeEst = -h * pe;
    const double xPiedeInt = st + h * d.PendenzaInterna;
    xHeel_ = xPiedeInt + d.LarghezzaSbalzoMonte;
    xToe_ = xHeel_ - d.LarghezzaFondazione;
    yBase_ = -(h + d.AltezzaFondCentro);
    yValle_ = yBase_ + d.ProfonditaPosa;
    const double yCimaPiede = yBase_ + d.AltezzaFondValle;  // top of the toe edge
    const bool sperone = d.Sperone && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
    // With a spur the base is level; without it the heel edge is AltezzaFondMonte high.
    const double yFondoTallone = sperone ? yBase_ : yCimaPiede - d.AltezzaFondMonte;

    // Bottom corners a circle must pass below.
    spigoli_.push_back({xToe_, yBase_});
    if (d.Sperone) {
        spigoli_.push_back({xHeel_, yBase_});
        const double xs = xToe_ + d.PosizioneSperone;
        spigoli_.push_back({xs, yBase_ - d.LunghezzaSperone});
        spigoli_.push_back({xs + d.SpessoreSperoneIncastro, yBase_ - d.LunghezzaSperone});
    } else {
        spigoli_.push_back({xHeel_, -(h + d.AltezzaFondMonte + d.AltezzaFondCentro - d.AltezzaFondValle)});
    }

    // The wall as convex pieces: the stem, the foundation split at the stem's feet, the spur.
    parti_.push_back({{xPiedeEst, -h}, {xPiedeInt, -h}, {st, 0}, {0, 0}});
    auto basso = [&](double x) {
        const double t = d.LarghezzaFondazione > 0 ? (x - xToe_) / d.LarghezzaFondazione : 0;
        return yBase_ + t * (yFondoTallone - yBase_);
    };
    if (xPiedeEst > xToe_)
        parti_.push_back({{xToe_, basso(xToe_)}, {xPiedeEst, basso(xPiedeEst)}, {xPiedeEst, -h}, {xToe_, yCimaPiede}});
    {
        const double a = std::max(xToe_, xPiedeEst), b = std::min(xHeel_, xPiedeInt);
        if (b > a) parti_.push_back({{a, basso(a)}, {b, basso(b)}, {b, -h}, {a, -h}});
    }
    if (xHeel_ > xPiedeInt)
        parti_.push_back({{xPiedeInt, basso(xPiedeInt)}, {xHeel_, basso(xHeel_)}, {xHeel_, yCimaPiede}, {xPiedeInt, -h}});
    if (sperone) {
        const double xs = xToe_ + d.PosizioneSperone;
        const double xb = xs + d.SpessoreSperoneIncastro;
        const double ye = yBase_ - d.LunghezzaSperone;
        parti_.push_back({{xb - d.SpessoreSperoneEstremita, ye}, {xb, ye}, {xb, yBase_}, {xs, yBase_}});
    }
    // Drop degenerate pieces.
    std::erase_if(parti_, [](const Poligono& p) { return std::abs(MisuraPoligono(p).Area) < 1e-9; });

    // Top outline: the valley ground, raised to the wall's surface where that is higher.
    const double xLontano = std::min(xToe_, xPiedeEst) - 100000;
    contorno_.push_back({xLontano, yValle_});
    std::vector<PuntoPendio> superficie;
    if (xToe_ < xPiedeEst) superficie.push_back({xToe_, yCimaPiede});
    superficie.push_back({xPiedeEst, -h});
    superficie.push_back({0, 0});
    superficie.push_back({st, 0});
    contorno_.push_back({superficie[0].x, yValle_});
    for (std::size_t i = 0; i < superficie.size(); ++i) {
        const PuntoPendio a = superficie[i];
        contorno_.push_back({a.x, std::max(a.y, yValle_)});
        if (i + 1 < superficie.size()) {
            const PuntoPendio b = superficie[i + 1];
            if (b.x > a.x && (a.y - yValle_) * (b.y - yValle_) < 0) {
                const double t = (yValle_ - a.y) / (b.y - a.y);
                contorno_.push_back({a.x + t * (b.x - a.x), yValle_});
            }
        }
    }
    contorno_.push_back({st, 0});

    // The ground profile behind the wall; the last side prolonged by 10000 at its own slope.
    std::vector<LatoPendio> lati = d.Profilo;
    if (lati.empty()) lati.push_back({0, 0, 0});
    PuntoPendio v{st, 0};
    for (std::size_t i = 0; i < lati.size(); ++i) {
        const LatoPendio& l = lati[i];
        double ang;
        if (l.Lx == 0)
            ang = (l.Dh < 0 ? -1 : 1) * (kPi / 2 - 0.001);
        else
            ang = std::atan(l.Dh / l.Lx);
        angoli_.push_back(ang);
        vertici_.push_back(v);
        PuntoPendio e{v.x + l.Lx, v.y + l.Dh};
        if (i + 1 == lati.size()) {
            const double m = l.Lx == 0 ? 0 : l.Dh / l.Lx;
            e = {e.x + 10000, e.y + 10000 * m};
        }
        contorno_.push_back(e);
        v = e;
    }
    vertici_.push_back(v);

    // Layer bottoms; the last layer is unbounded: its working bottom lies 5000 below its top.
    double z = 0;
    const int n = static_cast<int>(d.Strati.size());
    for (int l = 0; l < n; ++l) {
        if (l + 1 < n) {
            z += d.Strati[l].AltezzaStrato;
            fondi_.push_back(z);
            tagli_.push_back(z);
        } else {
            if (n == 1) tagli_.push_back(d.Strati[l].AltezzaStrato + 500);
            fondi_.push_back(z + 5000);
        }
    }
    if (d.Falda) tagli_.push_back(d.ProfonditaFalda);
}

double GeometriaPendio::Sommita(double x, int lato) const {
    const auto& c = contorno_;
    if (x <= c.front().x) return c.front().y;
    if (x >= c.back().x) return c.back().y;
    // First vertex with abscissa ≥ x.
    auto it = std::lower_bound(c.begin(), c.end(), x, [](const PuntoPendio& p, double v) { return p.x < v; });
    const std::size_t j = static_cast<std::size_t>(it - c.begin());
    if (c[j].x > x) {
        const PuntoPendio& a = c[j - 1];
        const PuntoPendio& b = c[j];
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    // x falls on one or more vertices with the same abscissa.
    std::size_t k = j;
    double ymax = c[j].y;
    while (k + 1 < c.size() && c[k + 1].x == x) {
        ++k;
        ymax = std::max(ymax, c[k].y);
    }
    if (lato < 0) return c[j].y;
    if (lato > 0) return c[k].y;
    return ymax;
}

UscitaMonte PuntoQ(const GeometriaPendio& g, double xc, double yc, double r) {
    UscitaMonte u;
    const auto& v = g.VerticiLati();
    const auto& ang = g.AngoliLati();
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const PuntoPendio e = v[i + 1];
        if (std::hypot(e.x - xc, e.y - yc) < r) continue;
        const double x0 = v[i].x, y0 = v[i].y;
        const double m = std::tan(ang[i]);
        // (1 + m²)x² + Bx + C = 0 for the line y = y0 + m(x − x0).
        const double k = y0 - m * x0 - yc;
        const double a = 1 + m * m;
        const double b = -2 * xc + 2 * m * k;
        const double c = xc * xc + k * k - r * r;
        const double disc = b * b - 4 * a * c;
        if (disc < 0) return u;
        const double x = (-b + std::sqrt(disc)) / (2 * a);
        if (x < x0 - 1e-6) return u;  // the circle leaves the ground before the profile starts
        u.Trovata = true;
        u.Xq = x;
        u.Yq = y0 + m * (x - x0);
        u.Lato = static_cast<int>(i) + 1;
        return u;
    }
    return u;
}

namespace {

struct Strumenti {
    const GeometriaPendio& g;
    double xc, yc, r;
    double Base(double x) const { return yc - Radice(r * r - (x - xc) * (x - xc)); }
    double Altezza(double x) const { return g.Sommita(x) - Base(x); }
};

// Fills the loads of one slice between xl and xr.
void Carichi(const Strumenti& s, double xl, double xr, StrisciaPendio& st) {
    const GeometriaPendio& g = s.g;
    const DatiPendio& d = g.Dati();
    const double ybl = s.Base(xl), ybr = s.Base(xr);
    Poligono p;
    p.push_back({xl, ybl});
    p.push_back({xr, ybr});
    p.push_back({xr, g.Sommita(xr, -1)});
    const auto& c = g.Contorno();
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        if (it->x > xl && it->x < xr) p.push_back(*it);
    p.push_back({xl, g.Sommita(xl, +1)});

    const AreaPoligono tot = MisuraPoligono(p);
    double pxmin, pxmax, pymin, pymax;
    Estremi(p, pxmin, pxmax, pymin, pymax);

    // The wall's parts inside the slice.
    std::vector<Poligono> muro;
    for (const Poligono& k : g.PartiMuro()) {
        double kxmin, kxmax, kymin, kymax;
        Estremi(k, kxmin, kxmax, kymin, kymax);
        if (kxmax <= pxmin || kxmin >= pxmax || kymax <= pymin || kymin >= pymax) continue;
        Poligono q = TagliaConvesso(p, k);
        if (Area(q) > 1e-9) muro.push_back(std::move(q));
    }

    // Water: with the base's left corner below the level, the soil and wall below it weigh
    // buoyant.
    const double yFalda = -d.ProfonditaFalda;
    const double db = -ybl;  // depth of the left base corner
    const bool sottoFalda = d.Falda && std::trunc(db * 100) > std::trunc(d.ProfonditaFalda * 100);

    // Base layer: the layer holding the middle of the base.
    const double dMedia = -(ybl + ybr) / 2;
    const int n = g.NumStrati();
    int base = n;
    for (int l = 1; l <= n; ++l)
        if (dMedia <= g.FondoStrato(l)) {
            base = l;
            break;
        }
    st.Strato = base;

    double peso = 0;
    const double gm = d.PesoSpecificoMuro;
    for (int l = 1; l <= n; ++l) {
        const double yAlto = l == 1 ? 1e12 : -g.FondoStrato(l - 1);
        const double yBasso = l == n ? -1e12 : -g.FondoStrato(l);
        if (yAlto <= pymin || yBasso >= pymax) continue;
        const StratoPendio& sl = d.Strati[l - 1];
        auto pesa = [&](double y0, double y1, double gt, double gw) {
            const bool tutta = y0 <= pymin && y1 >= pymax;  // the whole slice lies in the band
            const double a = tutta ? tot.Area : Area(Fascia(p, y0, y1));
            double w = 0;
            for (const Poligono& q : muro) w += tutta ? Area(q) : Area(Fascia(q, y0, y1));
            return ((a - w) * gt + w * gw) / 10000;
        };
        if (!sottoFalda || yBasso >= yFalda) {
            peso += pesa(yBasso, yAlto, sl.PesoSpecifico, gm);
        } else if (yAlto <= yFalda) {
            peso += pesa(yBasso, yAlto, sl.PesoSaturo - kAcqua, gm - kAcqua);
        } else {
            peso += pesa(yFalda, yAlto, sl.PesoSpecifico, gm);
            peso += pesa(yBasso, yFalda, sl.PesoSaturo - kAcqua, gm - kAcqua);
        }
    }
    st.Peso = peso;

    st.Larghezza = xr - xl;
    st.LunghezzaBase = std::hypot(xr - xl, ybr - ybl);
    st.AngoloBase = std::atan2(ybr - ybl, xr - xl);
    st.BraccioSisma = tot.Area > 0 ? s.yc - tot.Cy : s.yc - ybl;

    // Pore water on the base, none in front of the wall.
    st.AltezzaAcqua = st.SpintaNeutra = 0;
    if (sottoFalda && xl > 0) {
        const double hw = (db - st.Larghezza / 2 * std::tan(st.AngoloBase)) - d.ProfonditaFalda;
        if (hw > 0) {
            st.AltezzaAcqua = hw;
            st.SpintaNeutra = kAcqua * hw / 100 * st.LunghezzaBase / 100;
        }
    }

    // Surcharges of the profile sides (not prolonged) over the slice's width.
    double q = 0, x0 = d.SpessoreTesta;
    for (const LatoPendio& l : d.Profilo) {
        const double x1 = x0 + l.Lx;
        if (l.Q > 0) {
            const double ov = std::min(xr, x1) - std::max(xl, x0);
            if (ov > 0) q += ov * l.Q / 100;
        }
        x0 = x1;
    }
    st.Sovraccarico = q;
    st.ForzaTesta = (xl <= d.DistanzaFv && d.DistanzaFv < xr) ? d.ForzaVerticaleTesta : 0;
}

}  // namespace

CerchioPendio ValoriStrip(const GeometriaPendio& g, double xc, double yc, double r, const UscitaMonte& q) {
    CerchioPendio out;
    const DatiPendio& d = g.Dati();
    const Strumenti s{g, xc, yc, r};
    out.Xq = q.Xq;
    out.Yq = q.Yq;
    const double yv = g.YValle();
    const double xvParte = xc - Radice(r * r - (yc - yv) * (yc - yv));

    StrisciaPendio zero;
    zero.AngoloRaggio = Direzione(xc, yc, q.Xq, s.Base(q.Xq));
    zero.XBase = q.Xq;
    zero.YBase = s.Base(q.Xq);
    zero.XTesta = q.Xq;
    zero.YTesta = q.Yq;
    out.Strisce.push_back(zero);

    const double b = d.AmpiezzaStrisce;
    if (!(b > 0)) return out;
    std::vector<double> tagli = g.ProfonditaTagli();
    // The slices run from Q to the arc's valley end, left of which none lies: at most the span
    // to the circle's leftmost point in widths, one more for each cut.
    if (!rt::checked_count((q.Xq - (xc - r)) / b + static_cast<double>(tagli.size()) + 2, rt::CountRounding::Up)) {
        out.Stato = CerchioPendio::Esito::TroppeStrisce;
        return out;
    }
    std::vector<bool> usato(tagli.size(), false);
    const double xSin = xc - r;
    double xr = q.Xq;
    for (int n = 1;; ++n) {
        double xl = xr - b;
        if (n == 1 && xl < xvParte) {
            out.Stato = CerchioPendio::Esito::StrisceTroppoLarghe;
            return out;
        }
        if (xl < xSin) xl = xSin;
        // A layer bottom or the water level crossed on the circle's hill-side half ends the
        // slice there; the nearest crossing first, the others in the slices that follow.
        {
            const double dl = -s.Base(xl);
            int scelto = -1;
            double xTaglio = -1e300;
            for (std::size_t i = 0; i < tagli.size(); ++i) {
                if (usato[i] || !(dl > tagli[i])) continue;
                const double dy = yc + tagli[i];
                const double x = xc + Radice(r * r - dy * dy);
                if (x >= xr - 1e-9) {
                    usato[i] = true;
                    continue;
                }
                if (x > xTaglio) {
                    xTaglio = x;
                    scelto = static_cast<int>(i);
                }
            }
            if (scelto >= 0 && xTaglio > xl) {
                usato[static_cast<std::size_t>(scelto)] = true;
                xl = xTaglio;
            }
        }
        double h = s.Altezza(xl);
        bool ultima = false;
        if (h <= 0) {
            // The last slice ends where the circle meets the top outline.
            double lo = xl, hi = xr;
            for (int it = 0; it < 80 && hi - lo > 1e-9; ++it) {
                const double m = (lo + hi) / 2;
                if (s.Altezza(m) > 0)
                    hi = m;
                else
                    lo = m;
            }
            xl = hi;
            h = 0;
            ultima = true;
            if (xr - xl <= 1e-9) break;
        } else if (xl <= xSin) {
            // The valley half never comes out above the top outline.
            out.Stato = CerchioPendio::Esito::NonValido;
            return out;
        }
        StrisciaPendio st;
        Carichi(s, xl, xr, st);
        st.AltezzaSinistra = h;
        const double yb = s.Base(xl);
        st.AngoloRaggio = Direzione(xc, yc, xl, yb);
        st.XBase = xl;
        st.YBase = yb;
        st.XTesta = xl;
        st.YTesta = yb + h;
        if (out.PrimaStrisciaRipida == 0) {
            const double phi = d.Strati[static_cast<std::size_t>(st.Strato - 1)].AngoloAttrito;
            if (st.AngoloBase * 180 / kPi < phi / 2 - 45) out.PrimaStrisciaRipida = n;
        }
        out.Strisce.push_back(st);
        xr = xl;
        if (ultima) break;
    }
    const int ns = static_cast<int>(out.Strisce.size()) - 1;
    if (ns < 1) return out;
    out.Xv = xr;
    out.Yv = s.Base(xr);
    out.AngoloValle = Polare(xc, yc, out.Xv, out.Yv);
    out.AngoloMonte = Polare(xc, yc, out.Xq, out.Yq);
    if (out.AngoloMonte < out.AngoloValle) out.AngoloMonte += 2 * kPi;
    const double p = 100.0 * out.PrimaStrisciaRipida / ns;
    out.ProseguiRaggi = !(p < 84);
    out.Stato = CerchioPendio::Esito::Valido;
    return out;
}

}  // namespace dunor
