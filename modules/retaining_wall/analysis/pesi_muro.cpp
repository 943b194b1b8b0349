#include "modules/retaining_wall/analysis/pesi_muro.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "modules/retaining_wall/analysis/profilo_muro.h"

namespace dunor {
namespace {

struct Punto {
    double x, y;
};

// Signed area and centroid of a polygon (shoelace).
struct Figura {
    double area = 0, cx = 0, cy = 0;
};
Figura MisuraPoligono(const std::vector<Punto>& p) {
    Figura f;
    const size_t n = p.size();
    double a2 = 0, sx = 0, sy = 0;
    for (size_t i = 0; i < n; ++i) {
        const Punto& u = p[i];
        const Punto& v = p[(i + 1) % n];
        const double c = u.x * v.y - v.x * u.y;
        a2 += c;
        sx += (u.x + v.x) * c;
        sy += (u.y + v.y) * c;
    }
    f.area = a2 / 2;
    if (a2 != 0) {
        f.cx = sx / (3 * a2);
        f.cy = sy / (3 * a2);
    }
    return f;
}

// The part of a polygon where f ≥ 0, f linear (one half-plane: the area is right for any
// simple polygon).
template <class F>
std::vector<Punto> TagliaSemipiano(const std::vector<Punto>& p, F f) {
    std::vector<Punto> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Punto& a = p[i];
        const Punto& b = p[(i + 1) % n];
        const double fa = f(a), fb = f(b);
        const bool ina = fa >= 0, inb = fb >= 0;
        if (ina) out.push_back(a);
        if (ina != inb) {
            const double t = fa / (fa - fb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

// The part of a polygon with x ≥ xc.
std::vector<Punto> TagliaDestra(const std::vector<Punto>& p, double xc) {
    return TagliaSemipiano(p, [xc](const Punto& q) { return q.x - xc; });
}

// A block of the soil above the level of the wall top: weight, arm, height (cm) and the
// polygon it fills (for the share over the heel).
struct Blocco {
    double w = 0, b = 0, y = 0;
    std::vector<Punto> poligono;
};

double Lato(const std::vector<double>& v, int i) { return i < static_cast<int>(v.size()) ? v[i] : 0.0; }

}  // namespace

namespace {

// One call's weights: its frame (the wall's measures and the method's choices) and the pieces
// and soil blocks, each with its weight [kg/m / 100], arm and height [cm until the result].
struct PesataMuro {
    PesataMuro(const CalcoloMuro& c, const ArgomentiPesi& argomenti);
    void PezziDelMuro();         // the stem, the foundation, the spur and the shelves
    void TerrenoSottoLaTesta();  // the soil blocks below the level of the wall top
    void TerrenoSopraLaTesta();  // the soil blocks above it, by the shape of the first sides
    PesiMuro Totali() const;     // totals, inertia force and the result in metres

    const DatiMuro& m;
    const ArgomentiPesi& a;
    double B, H, Hp, St, ta, Lh, hv, hc;
    // The stem stands on the foundation's top under it, hc, as drawn. The allowable-stress
    // stem sections keep their own frame, a flat foundation top at hv (nothing below a section
    // loads it); the base checks of both methods take the wall as drawn.
    bool disegnata;
    double g, D, fy, xT, tb, gw, gs, g1;
    double lv;  // toe
    double W[kNumPezziMuro + 1] = {}, bW[kNumPezziMuro + 1] = {}, yW[kNumPezziMuro + 1] = {};
    double S[8] = {}, bS[8] = {}, yS[8] = {};
    double SM[7] = {}, bSM[7] = {};
};

PesataMuro::PesataMuro(const CalcoloMuro& c, const ArgomentiPesi& argomenti) : m(c.Muro), a(argomenti) {
    B = m.LarghezzaFondazione;
    H = m.AltezzaMuro;
    Hp = a.Hp;
    St = m.SpessoreTesta;
    ta = m.PendenzaInterna;
    Lh = m.LarghezzaSbalzoMonte;
    hv = m.AltezzaFondValle;
    hc = m.AltezzaFondCentro;
    disegnata = !a.TensioniAmmissibili || a.Ideale;
    g = disegnata ? hc : hv;
    D = m.ProfonditaPosa;
    fy = Hp * ta + Lh;
    xT = B - fy;
    const double NS = 9;
    // The stem's thickness at the foot of the piece taken: the tapered part above a section
    // is a triangle on that section's width, not on the foot's.
    tb = a.TensioniAmmissibili ? m.SpessorePiede - (H - Hp) * (ta + m.PendenzaEsterna)
                               : m.SpessorePiede - (NS - a.NumSezioni) * (H / NS) * (ta + m.PendenzaEsterna);
    gw = a.GammaMuro;
    gs = a.GammaMedio;
    g1 = a.GammaStrato1;
    lv = B - Lh - m.SpessorePiede;
}

void PesataMuro::PezziDelMuro() {
    W[1] = gw * St * Hp / 10000;
    bW[1] = (B - Lh) - (Hp * ta + St) / 2;
    yW[1] = g + Hp / 2;
    W[2] = gw * (tb - St) * Hp / 2 / 10000;
    bW[2] = (B - Lh - tb) + (2 * tb - 2 * St - Hp * ta) / 3;
    yW[2] = g + Hp / 3;
    if (disegnata) {
        // The foundation's drawn section: toe edge hv, its top sloping to hc under the stem and
        // back to hv at the heel end, the heel edge hm deep (the base inclined when hm ≠ hv).
        const Figura f = MisuraPoligono({{0, 0}, {B, hv - m.AltezzaFondMonte}, {B, hv}, {B - Lh, hc}, {lv, hc}, {0, hv}});
        W[3] = gw * f.area / 10000;
        bW[3] = f.cx;
        yW[3] = f.cy;
    } else {
        W[3] = gw * B * hv / 10000;
        bW[3] = B / 2;
        yW[3] = g / 2;
    }
    const double Ls = m.LunghezzaSperone, ts = m.SpessoreSperoneIncastro;
    if (m.Sperone == 1 && Ls > 0 && ts > 0) {
        // The spur stands at its own position from the toe edge, its heel-side face vertical
        // and its end SpessoreSperoneEstremita wide, as drawn.
        const double x0 = m.PosizioneSperone, te = std::max(0.0, m.SpessoreSperoneEstremita);
        const Figura f = MisuraPoligono({{x0, 0}, {x0 + ts - te, -Ls}, {x0 + ts, -Ls}, {x0 + ts, 0}});
        W[4] = gw * std::abs(f.area) / 10000;
        bW[4] = f.cx;
        yW[4] = f.cy;
    }
    if (disegnata) {
        // The shelves as the outline draws them: the outer one in the open in front of the
        // stem, the inner one in the backfill, where it takes the place of soil the blocks count.
        const ProfiloMuroPunti pr = ProfiloMuro(m, 0, 0);
        // The four vertices of a shelf in the outline from index `da`.
        const auto mensola = [&pr](std::size_t da) {
            std::vector<Punto> v;
            for (std::size_t i = da; i < da + 4 && i < pr.contorno.size(); ++i)
                v.push_back({pr.contorno[i].x, pr.contorno[i].y});
            return v;
        };
        const auto figura = [](const std::vector<Punto>& v) {
            const Figura f = MisuraPoligono(v);
            return Figura{std::abs(f.area), f.cx, f.cy};
        };
        if (pr.mensola_es) {
            const Figura f = figura(mensola(3));  // P4 … P7
            W[5] = gw * f.area / 10000;
            bW[5] = f.cx;
            yW[5] = f.cy;
        }
        if (pr.mensola_in) {
            // The soil blocks end at the heel end: a shelf reaching past it displaces none there.
            const std::vector<Punto> v = mensola(pr.mensola_es ? 9 : 5);  // P10 … P13
            const Figura f = figura(v);
            const std::vector<Punto> oltre = TagliaDestra(v, B);
            Figura fo;
            if (oltre.size() >= 3) fo = MisuraPoligono(oltre);
            const double Ao = std::abs(fo.area), Ad = f.area - Ao;  // beyond the heel end, in the soil
            const double w = gw * f.area - gs * Ad;
            const double cxd = Ad > 0 ? (f.area * f.cx - Ao * fo.cx) / Ad : 0;
            const double cyd = Ad > 0 ? (f.area * f.cy - Ao * fo.cy) / Ad : 0;
            W[6] = w / 10000;
            if (w != 0) {
                bW[6] = (gw * f.area * f.cx - gs * Ad * cxd) / w;
                yW[6] = (gw * f.area * f.cy - gs * Ad * cyd) / w;
            }
        }
    }
}

void PesataMuro::TerrenoSottoLaTesta() {
    if (ta >= 0) {
        S[1] = gs * Lh * Hp / 10000;
        bS[1] = B - Lh / 2;
        yS[1] = g + Hp / 2;
        S[2] = gs * Hp * Hp * ta / 2 / 10000;
        bS[2] = (B - Lh) - Hp * ta / 3;
        yS[2] = g + 2 * Hp / 3;
        SM[1] = S[1];
        bSM[1] = Lh / 2;
    } else {
        S[1] = gs * fy * Hp / 10000;
        bS[1] = B - fy / 2;
        yS[1] = g + Hp / 2;
        S[2] = gs * Hp * Hp * (-ta) / 2 / 10000;
        bS[2] = (B - Lh) - 2 * Hp * ta / 3;
        yS[2] = g + Hp / 3;
        SM[1] = S[1];
        bSM[1] = (Lh - Hp * ta) / 2;
        SM[2] = S[2];
        bSM[2] = -2 * Hp * ta / 3;
    }
    if (disegnata && Lh > 0 && hc != hv) {
        // The soil over the heel between the foundation's sloping top and the stem root's level,
        // where block 1 starts (taken off when the top rises toward the heel end).
        const double w = gs * Lh * (hc - hv) / 2 / 10000;
        const double b = B - Lh / 3, y = (2 * hc + hv) / 3;
        const double w1 = S[1] + w;
        if (w1 != 0) {
            bS[1] = (S[1] * bS[1] + w * b) / w1;
            yS[1] = (S[1] * yS[1] + w * y) / w1;
            bSM[1] = (SM[1] * bSM[1] + w * (b - (B - Lh))) / (SM[1] + w);
        }
        S[1] = w1;
        SM[1] += w;
    }
    if (!a.TensioniAmmissibili && lv > 0) {
        // The soil over the toe, from the ground in front down to the foundation's top.
        const double alto = std::max({D, hv, hc}) + 1;
        const Figura f = MisuraPoligono(TagliaSemipiano(
            std::vector<Punto>{{0, hv}, {lv, hc}, {lv, alto}, {0, alto}}, [D = D](const Punto& q) { return D - q.y; }));
        if (f.area > 0) {
            S[7] = gs * f.area / 10000;
            bS[7] = f.cx;
            yS[7] = f.cy;
        }
    }
}

void PesataMuro::TerrenoSopraLaTesta() {
    const int N = m.NumLatiProfilo;
    const double Lx1 = Lato(m.LatoLx, 1), Dh1 = Lato(m.LatoDh, 1);
    const double Y0 = g + Hp;
    Blocco blk[7];
    auto triangolo = [&](Blocco& k, double x0, double y0, double lx, double dh) {
        // Under a side from (x0, y0) of length lx and rise dh, down to the level y0.
        k.w = g1 * lx * dh / 2 / 10000;
        k.b = x0 + 2 * lx / 3;
        k.y = y0 + dh / 3;
        k.poligono = {{x0, y0}, {x0 + lx, y0 + dh}, {x0 + lx, y0}};
    };
    auto banda = [&](Blocco& k, double x0, double y0, double lx, double dh) {
        k.w = g1 * lx * dh / 10000;
        k.b = x0 + lx / 2;
        k.y = y0 + dh / 2;
        k.poligono = {{x0, y0}, {x0, y0 + dh}, {x0 + lx, y0 + dh}, {x0 + lx, y0}};
    };
    const bool primo_verticale = Lx1 == 0;
    if (!primo_verticale && N > 1 && Lx1 <= fy) {  // case a
        double Lx2 = Lato(m.LatoLx, 2), Dh2 = Lato(m.LatoDh, 2);
        if (Lx2 == 0) {  // for these blocks only
            Lx2 = 10 * Lx1;
            Dh2 = 10 * Dh1;
        }
        triangolo(blk[3], xT, Y0, Lx1, Dh1);
        banda(blk[4], xT + Lx1, Y0, fy - Lx1, Dh1);
        triangolo(blk[5], xT + Lx1, Y0 + Dh1, fy - Lx1, (fy - Lx1) * Dh2 / Lx2);
    } else if (!primo_verticale) {  // case b
        triangolo(blk[3], xT, Y0, fy, fy * Dh1 / Lx1);
    } else {
        const double Lx2 = Lato(m.LatoLx, 2), Dh2 = Lato(m.LatoDh, 2);
        if (N > 1 && Lx2 <= fy) {  // case c
            triangolo(blk[3], xT, Y0 + Dh1, Lx2, Dh2);
            banda(blk[4], xT + Lx2, Y0 + Dh1, fy - Lx2, Dh2);
            const double Lx3 = N > 2 ? Lato(m.LatoLx, 3) : 0;
            if (Lx3 > 0)
                triangolo(blk[5], xT + Lx2, Y0 + Dh1 + Dh2, fy - Lx2,
                          (fy - Lx2) * Lato(m.LatoDh, 3) / Lx3);
        } else if (N > 1 && Lx2 > 0) {  // case d
            triangolo(blk[3], xT, Y0 + Dh1, fy, fy * Dh2 / Lx2);
        }
        banda(blk[6], xT, Y0, fy, Dh1);  // the step
    }
    for (int j = 3; j <= 6; ++j) {
        S[j] = blk[j].w;
        bS[j] = blk[j].b;
        yS[j] = blk[j].y;
        if (S[j] == 0) continue;
        if (ta <= 0 || j == 4 || j == 5) {
            SM[j] = S[j];
            bSM[j] = bS[j] - (B - Lh);
        } else {
            // The first Hp·tan α from the top of the inner face lies over the stem.
            const Figura f = MisuraPoligono(TagliaDestra(blk[j].poligono, B - Lh));
            const Figura tutto = MisuraPoligono(blk[j].poligono);
            if (f.area != 0 && tutto.area != 0) {
                SM[j] = S[j] * f.area / tutto.area;
                bSM[j] = f.cx - (B - Lh);
            }
        }
    }
}

PesiMuro PesataMuro::Totali() const {
    PesiMuro r;
    double peso_muro = 0, peso_terreno = 0;
    for (int j = 1; j <= kNumPezziMuro; ++j) peso_muro += W[j];
    for (int j = 1; j <= 7; ++j) peso_terreno += S[j];
    const double k = a.CoeffSismico;
    double forza = 0, quota = 0;
    if (a.Ideale) {
        double mom = 0;
        for (int j = 1; j <= 7; ++j) mom += S[j] * yS[j];
        for (int j = 1; j <= kNumPezziMuro; ++j) mom += W[j] * yW[j];
        const double tot = peso_terreno + peso_muro;
        forza = k * tot;
        if (tot != 0) quota = mom / tot;
    } else if (!a.TensioniAmmissibili) {
        const double tot = W[1] + W[2];
        forza = k * tot;
        if (tot != 0) quota = (W[1] * (yW[1] - g) + W[2] * (yW[2] - g)) / tot;
    } else {
        const double tot = peso_terreno + W[1] + W[2];
        double mom = W[1] * (yW[1] - g) + W[2] * (yW[2] - g) + S[1] * (yS[1] - g);
        for (int j = 2; j <= 6; ++j) mom += S[j] * yS[j];
        forza = k * tot;
        if (tot != 0) quota = mom / tot;
    }

    for (int j = 1; j <= kNumPezziMuro; ++j) {
        r.PesiMuro[j] = W[j];
        r.BracciPesiMuro[j] = bW[j] / 100;
        r.QuotePesiMuro[j] = yW[j] / 100;
    }
    r.PesoMuro = peso_muro;
    for (int j = 1; j <= 7; ++j) {
        r.PesiTerreno[j] = S[j];
        r.BracciPesiTerreno[j] = bS[j] / 100;
        r.QuotePesiTerreno[j] = yS[j] / 100;
    }
    r.PesoTerreno = peso_terreno;
    for (int j = 1; j <= 6; ++j) {
        r.PesiTerrenoMonte[j] = SM[j];
        r.BracciPesiTerrenoMonte[j] = bSM[j] / 100;
    }
    r.ForzaInerzia = forza;
    r.QuotaInerzia = quota / 100;
    return r;
}

}  // namespace

PesiMuro CalcolaPesiMuro(const CalcoloMuro& c, const ArgomentiPesi& a) {
    PesataMuro p(c, a);
    p.PezziDelMuro();
    p.TerrenoSottoLaTesta();
    p.TerrenoSopraLaTesta();
    return p.Totali();
}

void CopiaPesiMuro(PesiMuro& destinazione, const PesiMuro& chiamata) {
    const double s0 = destinazione.PesiTerreno[0], b0 = destinazione.BracciPesiTerreno[0],
                 q0 = destinazione.QuotePesiTerreno[0];
    destinazione = chiamata;
    destinazione.PesiTerreno[0] = s0;
    destinazione.BracciPesiTerreno[0] = b0;
    destinazione.QuotePesiTerreno[0] = q0;
}

}  // namespace dunor
