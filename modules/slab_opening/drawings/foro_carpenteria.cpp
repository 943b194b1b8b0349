#include "modules/slab_opening/drawings/foro_carpenteria.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr double kEps = 1e-9;
constexpr double kInf = 1e30;

using Rett = std::array<double, 4>;  // x1, y1, x2, y2

bool Uguali(double a, double b) { return std::fabs(a - b) <= kEps * std::max(1.0, std::fabs(a) + std::fabs(b)); }

// The region of `riga` that none of `via` covers, as closed outlines: each connected piece drawn
// clockwise (up its left end first) from its leftmost lowest vertex. The rectangles in `via` may
// reach past the row; a piece of no area is dropped.
std::vector<std::vector<PuntoPianta>> Sottrai(const Rett& riga, const std::vector<Rett>& via) {
    std::vector<std::vector<PuntoPianta>> pezzi;
    if (!(riga[2] - riga[0] > kEps) || !(riga[3] - riga[1] > kEps)) return pezzi;
    std::vector<double> xs{riga[0], riga[2]}, ys{riga[1], riga[3]};
    for (const auto& r : via) {
        for (double x : {r[0], r[2]})
            if (x > riga[0] && x < riga[2]) xs.push_back(x);
        for (double y : {r[1], r[3]})
            if (y > riga[1] && y < riga[3]) ys.push_back(y);
    }
    auto ordina = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        std::vector<double> u;
        for (double a : v)
            if (u.empty() || !(a - u.back() <= kEps)) u.push_back(a);
        v = std::move(u);
    };
    ordina(xs);
    ordina(ys);
    const int nx = static_cast<int>(xs.size()) - 1, ny = static_cast<int>(ys.size()) - 1;
    if (nx < 1 || ny < 1) return pezzi;
    std::vector<std::vector<bool>> pieno(nx, std::vector<bool>(ny, false));
    for (int a = 0; a < nx; ++a)
        for (int b = 0; b < ny; ++b) {
            const double cx = (xs[a] + xs[a + 1]) / 2, cy = (ys[b] + ys[b + 1]) / 2;
            bool coperto = false;
            for (const auto& r : via)
                if (cx > r[0] && cx < r[2] && cy > r[1] && cy < r[3]) coperto = true;
            pieno[a][b] = !coperto;
        }
    auto cella = [&](int a, int b) { return a >= 0 && a < nx && b >= 0 && b < ny && pieno[a][b]; };
    // Directed boundary edges between grid nodes, clockwise round the filled cells.
    using Nodo = std::pair<int, int>;
    std::multimap<Nodo, Nodo> lati;
    for (int a = 0; a < nx; ++a)
        for (int b = 0; b < ny; ++b) {
            if (!pieno[a][b]) continue;
            if (!cella(a - 1, b)) lati.emplace(Nodo{a, b}, Nodo{a, b + 1});
            if (!cella(a, b + 1)) lati.emplace(Nodo{a, b + 1}, Nodo{a + 1, b + 1});
            if (!cella(a + 1, b)) lati.emplace(Nodo{a + 1, b + 1}, Nodo{a + 1, b});
            if (!cella(a, b - 1)) lati.emplace(Nodo{a + 1, b}, Nodo{a, b});
        }
    while (!lati.empty()) {
        auto it = lati.begin();
        const Nodo inizio = it->first;
        std::vector<Nodo> giro{inizio};
        Nodo cur = it->second;
        lati.erase(it);
        // Each lap uses up its edges, so it ends within the edges there are.
        while (cur != inizio) {
            giro.push_back(cur);
            auto jt = lati.find(cur);
            if (jt == lati.end()) break;
            cur = jt->second;
            lati.erase(jt);
        }
        // Vertices where the outline turns.
        std::vector<Nodo> angoli;
        const int n = static_cast<int>(giro.size());
        for (int k = 0; k < n; ++k) {
            const Nodo& p = giro[(k + n - 1) % n];
            const Nodo& q = giro[k];
            const Nodo& s = giro[(k + 1) % n];
            const bool dritto = (p.first == q.first && q.first == s.first) || (p.second == q.second && q.second == s.second);
            if (!dritto) angoli.push_back(q);
        }
        if (angoli.size() < 4) continue;
        auto primo = std::min_element(angoli.begin(), angoli.end());  // smallest x, then y
        std::rotate(angoli.begin(), primo, angoli.end());
        std::vector<PuntoPianta> contorno;
        for (const auto& q : angoli) contorno.push_back({xs[q.first], ys[q.second]});
        pezzi.push_back(std::move(contorno));
    }
    return pezzi;
}

double MinX(const std::vector<PuntoPianta>& p) {
    double m = kInf;
    for (const auto& q : p) m = std::min(m, q.x);
    return m;
}
double MaxX(const std::vector<PuntoPianta>& p) {
    double m = -kInf;
    for (const auto& q : p) m = std::max(m, q.x);
    return m;
}

ContornoPianta Rettangolo(double xa, double ya, double xb, double yb, int colore, int dxf) {
    return {{{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}}, colore, dxf};
}

bool Finito(const GeometriaCarpenteriaForo& g) {
    for (double v : {g.Lx, g.Ly, g.eL, g.eR, g.eB, g.eT, g.XV1, g.XV3, g.YV1, g.YV2, g.HX, g.HY, g.DX, g.DY, g.DR,
                     g.DT, g.i, g.s, g.F, g.d1, g.LL, g.Lb, g.wL, g.wR, g.wB, g.wT, g.nL, g.nR, g.nB, g.nT})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

double AlCentesimoPari(double v) {
    if (!std::isfinite(v)) return v;
    return std::nearbyint(v * 100) / 100;  // the default rounding: halves to even
}

std::string ColoreDXFForo(int n) {
    std::string s = std::to_string(n);
    return std::string(s.size() < 6 ? 6 - s.size() : 0, ' ') + s;
}

GeometriaCarpenteriaForo GeometriaCarpenteriaForoDi(const DatiForo& d, const RisultatiForo& r, double lateriz) {
    GeometriaCarpenteriaForo g;
    g.tipo = d.TipoForo;
    g.Lx = d.v(kForoLuceSolaioX);
    g.Ly = d.v(kForoLuceSolaioY);
    g.eL = d.v(kForoBaseTraveBordoSin);
    g.eR = d.v(kForoBaseTraveBordoDes);
    g.eB = d.v(kForoBaseTraveBordoInf);
    g.eT = d.v(kForoBaseTraveBordoSup);
    g.XV1 = r.XVerticiForo[0];
    g.XV3 = r.XVerticiForo[2];
    g.YV1 = r.YVerticiForo[0];
    g.YV2 = r.YVerticiForo[1];
    g.HX = d.v(kForoLuceForoX);
    g.HY = d.v(kForoLuceForoY);
    g.DX = d.v(kForoDistXVertice);
    g.DY = d.v(kForoDistYVertice);
    g.DR = r.DistanzaForoDes;
    g.DT = r.DistanzaForoSup;
    g.i = d.v(kForoInterasseTravetti);
    g.s = d.v(kForoSpessoreNervatura);
    g.F = d.v(kForoFasciaPiena);
    g.d1 = d.v(kForoDistanzaPrimaFasciaLaterizi);
    g.LL = d.LarghezzaLaterizio;
    g.Lb = lateriz;
    g.TraveSinDiBordo = r.Sin.DiBordo;
    g.TraveDesDiBordo = r.Des.DiBordo;
    if (d.MaterialeAcciaio == 1 && d.MaterialeCA != 1) {
        const double cX = d.v(kForoCopriProfilatiX), cY = d.v(kForoCopriProfilatiY);
        g.wL = AlCentesimoPari(r.Sin.Profilo.Base) + 2 * cY;
        g.wR = AlCentesimoPari(r.Des.Profilo.Base) + 2 * cY;
        g.wB = AlCentesimoPari(r.Inf.Profilo.Base) + 2 * cX;
        g.wT = AlCentesimoPari(r.Sup.Profilo.Base) + 2 * cX;
        g.nL = r.Sin.LarghezzaNetta == 0 ? 0 : g.wL;
        g.nR = r.Des.LarghezzaNetta == 0 ? 0 : g.wR;
        g.nB = r.Inf.LarghezzaNetta == 0 ? 0 : g.wB;
        g.nT = r.Sup.LarghezzaNetta == 0 ? 0 : g.wT;
    } else {
        g.wL = r.Sin.Base;
        g.wR = r.Des.Base;
        g.wB = r.Inf.Base;
        g.wT = r.Sup.Base;
        g.nL = r.Sin.LarghezzaNetta;
        g.nR = r.Des.LarghezzaNetta;
        g.nB = r.Inf.LarghezzaNetta;
        g.nT = r.Sup.LarghezzaNetta;
    }
    return g;
}

namespace {

// Edge lengths of the opening's outline.
void ImpostaLatiForo(CarpenteriaForo& c, const GeometriaCarpenteriaForo& g) {
    switch (g.tipo) {
        case 0: c.LatoXForo1 = g.HX; c.LatoXForo2 = g.HX; c.LatoYForo1 = g.HY; c.LatoYForo2 = g.HY; break;
        case 1: c.LatoXForo1 = g.DX; c.LatoXForo2 = g.HX; c.LatoYForo1 = g.HY; c.LatoYForo2 = g.DY; break;
        case 2: c.LatoXForo1 = g.HX; c.LatoXForo2 = g.DX; c.LatoYForo1 = g.HY; c.LatoYForo2 = g.HY - g.DY; break;
        case 3: c.LatoXForo1 = g.HX; c.LatoXForo2 = g.HX - g.DX; c.LatoYForo1 = g.HY - g.DY; c.LatoYForo2 = g.HY; break;
        case 4: c.LatoXForo1 = g.HX - g.DX; c.LatoXForo2 = g.HX; c.LatoYForo1 = g.DY; c.LatoYForo2 = g.HY; break;
        default: break;
    }
}

// The slab's outlines, the opening's and the zone of the rim beams.
void ImpostaContorni(CarpenteriaForo& c, const GeometriaCarpenteriaForo& g, double x0, double y0) {
    const int t = g.tipo;
    // The slab: inner rectangle, then the outer faces of the edge beams.
    c.solaio.push_back(Rettangolo(x0, y0, x0 + g.Lx, y0 + g.Ly, 3, 4));
    c.solaio.push_back(Rettangolo(x0 - g.eL, y0 - g.eB, x0 + g.Lx + g.eR, y0 + g.Ly + g.eT, 3, 4));
    // The opening.
    const PuntoPianta c1{x0 + g.XV1, y0 + g.YV1}, c2{x0 + g.XV1, y0 + g.YV2}, c3{x0 + g.XV3, y0 + g.YV2},
        c4{x0 + g.XV3, y0 + g.YV1};
    const double xN = x0 + g.XV1 + g.DX, yN = y0 + g.YV1 + g.DY;
    c.foro.colore = 4;
    c.foro.dxf = 8;
    switch (t) {
        case 1: c.foro.p = {c1, c2, {xN, c2.y}, {xN, yN}, {c3.x, yN}, c4}; break;
        case 2: c.foro.p = {c1, c2, c3, {c3.x, yN}, {xN, yN}, {xN, c1.y}}; break;
        case 3: c.foro.p = {{c1.x, yN}, c2, c3, c4, {xN, c1.y}, {xN, yN}}; break;
        case 4: c.foro.p = {c1, {c1.x, yN}, {xN, yN}, {xN, c2.y}, c3, c4}; break;
        default: c.foro.p = {c1, c2, c3, c4}; break;
    }
    // The zone of the rim beams.
    c.Xl = x0 + g.XV1 - g.nL;
    c.Xr = x0 + g.XV3 + g.nR;
    c.Yl = y0 + g.YV1 - g.nB;
    c.Yu = y0 + g.YV2 + g.nT;
    c.Xn = (t == 3 || t == 4) ? xN - g.wL : xN + g.wR;
    c.Yn = (t == 2 || t == 3) ? yN - g.wB : yN + g.wT;
    const double Xl = c.Xl, Xr = c.Xr, Yl = c.Yl, Yu = c.Yu, Xn = c.Xn, Yn = c.Yn;
    switch (t) {
        case 1: c.zona = {{Xl, Yl, Xr, Yn}, {Xl, Yl, Xn, Yu}}; break;
        case 2: c.zona = {{Xl, Yl, Xn, Yu}, {Xl, Yn, Xr, Yu}}; break;
        case 3: c.zona = {{Xn, Yl, Xr, Yu}, {Xl, Yn, Xr, Yu}}; break;
        case 4: c.zona = {{Xl, Yl, Xr, Yn}, {Xn, Yl, Xr, Yu}}; break;
        default: c.zona = {{Xl, Yl, Xr, Yu}}; break;
    }
}

// The field of blocks between the solid bands, laid in rows: the first row, the main pass over
// the rows below, across and above the zone, then the side passes beside it.
struct CampoBlocchi {
    CarpenteriaForo& c;
    const GeometriaCarpenteriaForo& g;
    const double x0, y0;
    const int t;
    const double b, XA, XB, yCima;
    int righe_max = 0;
    const bool zona_in_cima;
    const double Xl, Xr, Yl, Yu, Xn, Yn;
    // The faces a leg of a straddling row stops at.
    const double xLegInf, xLegDesInf, xLegSup, xLegDesSup;
    const double roomL, roomR;
    // Too short for one block between the solid bands, like every row below or above the zone.
    const bool corto;
    int inizio = 0, inizio_lati = -1;
    std::set<int> prese_a_sinistra;  // rows whose one piece spans the field, taken on the left

    CampoBlocchi(CarpenteriaForo& c, const GeometriaCarpenteriaForo& g, double x0, double y0)
        : c(c), g(g), x0(x0), y0(y0), t(g.tipo), b(g.i - g.s), XA(x0 + g.F), XB(x0 + g.Lx - g.F), yCima(y0 + g.Ly),
          zona_in_cima(Uguali(g.DT, g.nT)), Xl(c.Xl), Xr(c.Xr), Yl(c.Yl), Yu(c.Yu), Xn(c.Xn), Yn(c.Yn),
          xLegInf(t == 3 ? Xn : Xl), xLegDesInf(t == 2 ? Xn : Xr), xLegSup(t == 4 ? Xn : Xl),
          xLegDesSup(t == 1 ? Xn : Xr), roomL(g.XV1 - g.nL), roomR(g.DR - g.nR), corto(XA > XB - g.Lb) {
        // Whatever the data, no pass takes more rows than the span holds.
        const double righe_max_d = std::max(0.0, std::floor(g.Ly / g.i)) + 2;
        righe_max = righe_max_d > 1e6 ? 1000000 : static_cast<int>(righe_max_d);
    }

    double fondo(int k) const { return y0 + g.d1 + k * g.i; }
    void aggiungi(std::vector<PuntoPianta> p) { c.blocchi.push_back({std::move(p), 5, 6}); }
    std::vector<std::vector<PuntoPianta>> pezzi(double ya, double yb, std::vector<Rett> via) const {
        for (const auto& z : c.zona) via.push_back(z);
        return Sottrai({XA, std::max(ya, y0), XB, std::min(yb, yCima)}, via);
    }
    void disegna(double ya, double yb, const std::vector<Rett>& via) {
        for (auto& p : pezzi(ya, yb, via)) aggiungi(std::move(p));
    }
    // A missing leg: the row keeps only what lies beyond the zone's face on that side.
    std::vector<Rett> senza_gamba_inf(bool sin, bool des) const {
        std::vector<Rett> v;
        if (!sin) v.push_back({-kInf, Yl, xLegInf, kInf});
        if (!des) v.push_back({xLegDesInf, Yl, kInf, kInf});
        return v;
    }
    std::vector<Rett> senza_gamba_sup(bool sin, bool des) const {
        std::vector<Rett> v;
        if (!sin) v.push_back({-kInf, -kInf, xLegSup, Yu});
        if (!des) v.push_back({xLegDesSup, -kInf, kInf, Yu});
        return v;
    }

    // First row, when there is room for a block below the zone.
    void PosaPrimaRiga() {
        if (g.YV1 - (g.d1 + g.nB) >= g.LL) {
            inizio = 1;
            const double ya = fondo(0), yb = std::min(ya + b, yCima);
            if (ya <= yCima && !corto) disegna(ya, yb, senza_gamba_inf(roomL >= g.Lb + g.F, roomR >= g.Lb + g.F));
        }
    }

    // Main pass: the rows below, across and above the zone.
    void PosaRighe() {
        bool inferiore_fatta = false;
        for (int k = inizio, n = 0; n < righe_max; ++k, ++n) {
            const double ya = fondo(k);
            if (ya > yCima) break;
            const double yb = std::min(ya + b, yCima);
            if (inizio_lati < 0 && ya >= Yl) inizio_lati = k;
            const bool dentro = ya >= Yl && yb <= Yu;
            if (dentro || corto) {
                if (zona_in_cima) break;
                continue;
            }
            if (ya < Yl && yb > Yu) {
                // Across both faces: the parts beside the zone.
                disegna(ya, yb, {{Xl, -kInf, Xr, kInf}});
            } else if (ya < Yl && yb > Yl) {
                if (!inferiore_fatta) {
                    inferiore_fatta = true;
                    disegna(ya, yb, senza_gamba_inf(roomL >= g.F || t == 3, roomR >= g.F || t == 2));
                } else {
                    disegna(ya, yb, {});
                }
            } else if (ya < Yu && yb > Yu) {
                disegna(ya, yb, senza_gamba_sup(roomL >= g.F || t == 4, roomR >= g.F || t == 1));
            } else {
                disegna(ya, yb, {});
            }
        }
        if (inizio_lati < 0) inizio_lati = inizio;
    }

    // Row k of a side pass. `sinistra`: the pieces that start at the left end of the block
    // field, else those that end at its right end.
    void lato(bool sinistra, int k, double ya, double yb, std::vector<Rett> via) {
        for (auto& p : pezzi(ya, yb, std::move(via))) {
            const bool a_sin = MinX(p) <= XA + kEps, a_des = MaxX(p) >= XB - kEps;
            if (sinistra) {
                if (!a_sin) continue;
                if (a_des) prese_a_sinistra.insert(k);
            } else {
                if (!a_des) continue;
                if (a_sin && prese_a_sinistra.count(k)) continue;
            }
            aggiungi(std::move(p));
        }
    }

    enum class Fine { Avanti, Dopo, Stop };
    // One pass: `riga` draws row k (with its top, perhaps lowered) and says whether to go on.
    template <class Riga>
    void passata(bool cima_abbassata, Riga&& riga) {
        for (int k = inizio_lati, n = 0; n < righe_max; ++k, ++n) {
            const double ya = fondo(k);
            if (ya > yCima) break;
            double yb = ya + b;
            bool ultima = false;
            if (yb > Yu) {
                if (!(cima_abbassata && zona_in_cima)) break;
                yb = yCima;
                ultima = true;
            }
            const Fine f = riga(k, ya, yb);
            if (f == Fine::Stop || f == Fine::Dopo || ultima) break;
            if (fondo(k + 1) > yCima) break;
        }
    }

    // Side passes over the rows beside the zone, by the opening's shape.
    void PosaLati() {
        // A: the left side of shapes 0, 1 and 2, where one block fits.
        if ((t == 0 || t == 1 || t == 2) && roomL >= g.Lb + g.F) {
            passata(false, [&](int k, double ya, double yb) {
                const double limite = yCima - g.F;
                if (ya >= limite) return Fine::Stop;
                if (yb > limite) {
                    yb = limite;
                    if (yb <= Yu) lato(true, k, ya, yb, {});
                    return Fine::Dopo;
                }
                lato(true, k, ya, yb, {});
                return Fine::Avanti;
            });
        }
        // B: the left side of shape 3, stepping at the notch.
        if (t == 3) {
            passata(false, [&](int k, double ya, double yb) {
                if (yb > yCima) return Fine::Stop;
                std::vector<Rett> via;
                if (roomL <= g.F || (g.TraveSinDiBordo && ya >= Yn)) via.push_back({-kInf, Yn, Xl, kInf});
                lato(true, k, ya, yb, via);
                return Fine::Avanti;
            });
        }
        // C: the left side of shape 4.
        if (t == 4) {
            passata(true, [&](int k, double ya, double yb) {
                const bool a_cavallo = ya <= Yn && yb > Yn;
                if (a_cavallo && g.XV1 + g.DX - g.nL <= g.F) return Fine::Avanti;
                std::vector<Rett> via;
                if (roomL <= g.F) via.push_back({-kInf, -kInf, Xl, Yn});
                // Merged with the edge beam, the rows below the notch stop at the rim beam's full width.
                if (g.TraveSinDiBordo) via.push_back({x0 + g.XV1 - g.wL, -kInf, Xl, Yn});
                lato(true, k, ya, yb, via);
                return Fine::Avanti;
            });
        }
        // D: the right side of shapes 0, 3 and 4, where one block fits.
        if ((t == 0 || t == 3 || t == 4) && roomR >= g.Lb + g.F) {
            passata(false, [&](int k, double ya, double yb) {
                if (yb > yCima) return Fine::Stop;
                lato(false, k, ya, yb, {});
                return Fine::Avanti;
            });
        }
        // E: the right side of shape 1.
        if (t == 1) {
            passata(false, [&](int k, double ya, double yb) {
                if (yb > yCima) return Fine::Stop;
                lato(false, k, ya, yb, {});
                return Fine::Avanti;
            });
        }
        // F: the right side of shape 2.
        if (t == 2) {
            passata(true, [&](int k, double ya, double yb) {
                if (ya >= yCima - g.F) return Fine::Stop;
                const bool chiuso = g.DR <= g.F + g.nR;
                std::vector<Rett> via;
                if (chiuso) via.push_back({Xr, Yn, kInf, kInf});
                lato(false, k, ya, yb, via);
                return (chiuso && ya < Yn && yb > Yn) ? Fine::Dopo : Fine::Avanti;
            });
        }
    }
};

}  // namespace

CarpenteriaForo CalcolaCarpenteriaForo(const GeometriaCarpenteriaForo& g, double x0, double y0) {
    CarpenteriaForo c;
    ImpostaLatiForo(c, g);
    ImpostaContorni(c, g, x0, y0);
    // The rows advance by the spacing: none unless it exceeds the rib width.
    if (!Finito(g) || !(g.i > 0) || !(g.i > g.s) || g.tipo < 0 || g.tipo > 4) return c;
    CampoBlocchi campo(c, g, x0, y0);
    if (!(campo.XB > campo.XA)) return c;
    campo.PosaPrimaRiga();
    campo.PosaRighe();
    campo.PosaLati();
    return c;
}

void DisegnaCarpenteriaForo(const CarpenteriaForo& c) {
    auto contorno = [](const ContornoPianta& k) {
        Disegno.ColoreDis = k.colore;
        Disegno.ColoreDXF = ColoreDXFForo(k.dxf);
        const std::size_t n = k.p.size();
        if (n < 2) return;
        for (std::size_t j = 0; j < n; ++j) {
            const PuntoPianta& a = k.p[j];
            const PuntoPianta& b = k.p[(j + 1) % n];
            Disegno.X1 = a.x;
            Disegno.Y1 = a.y;
            Disegno.X2 = b.x;
            Disegno.Y2 = b.y;
            Linea();
        }
    };
    for (const auto& k : c.solaio) contorno(k);
    // The opening: colour 4 on the picture and the list, 8 in the file.
    contorno(c.foro);
    for (const auto& k : c.blocchi) contorno(k);
    Disegno.ColoreDis = 5;
    Disegno.ColoreDXF = ColoreDXFForo(6);
}

}  // namespace dunor
