#include "modules/stair_knee_beam/drawings/scalag_ferro.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <vector>

#include "common/bars/cifre_lati.h"
#include "common/bars/disposizione_ferri.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/comandi.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kEps = 1e-7;  // a loop's end reached within rounding
constexpr int kGrigio = 8;
const double kGradi = 180 / std::numbers::pi;

std::size_t u(int i) { return static_cast<std::size_t>(i); }
bool uno_di(std::string_view t, std::initializer_list<std::string_view> l) {
    return std::find(l.begin(), l.end(), t) != l.end();
}
std::string intero(double v) { return rt::format_number(v, "0"); }

// The label offsets of an anchor code from its reference point, turned by `angolo` degrees.
std::pair<double, double> scarto_quota(std::string_view testo, double h, double angolo, std::string_view codice) {
    const double n = static_cast<double>(rt::trim(testo).size());
    const double f = n > 2 ? 0.9 : 0.7;
    double dx = 2, dy = 4;
    if (codice == "Q_AC") dx = -f * n * h / 2, dy = 4;
    else if (codice == "Q_BC") dx = -f * n * h / 2, dy = -4 - h;
    const double r = angolo / kGradi;
    return {dx * std::cos(r) - dy * std::sin(r), dx * std::sin(r) + dy * std::cos(r)};
}

class Pittore {
public:
    Pittore(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, ContestoFerroSG& c, int i, double scala)
        : a_(a), e_(e), t_(t), c_(c), pic_(*c.vista), f_(a.Ferri), s_(a.Staffe), i_(i), scala_(scala) {}

    void ferro(const std::string& k);
    void staffe(const std::string& k);

private:
    double X(int k) const { return f_.XVertice(i_, k); }
    double Y(int k) const { return f_.YVertice(i_, k); }

    // A piece: on the picture at (x, −y) in palette colour `colore`; in the drawing raised by d.
    void pezzo(double ax, double ay, double bx, double by, int colore) {
        pic_.line(ax, -ay, bx, -by, platform::qb_color(colore));
        if (!c_.esecutivo) return;
        auto& g = Disegno;
        const int serie = g.UsaCoordAss;
        g.UsaCoordAss = 0;
        g.X1 = ax, g.Y1 = ay + d_, g.X2 = bx, g.Y2 = by + d_;
        Linea();
        g.UsaCoordAss = serie;
    }
    void pezzo_vista(double ax, double ay, double bx, double by, int colore) {
        pic_.line(ax, -ay, bx, -by, platform::qb_color(colore));
    }
    void pezzo_disegno(double ax, double ay, double bx, double by) {
        if (!c_.esecutivo) return;
        auto& g = Disegno;
        const int serie = g.UsaCoordAss;
        g.UsaCoordAss = 0;
        g.X1 = ax, g.Y1 = ay, g.X2 = bx, g.Y2 = by;
        Linea();
        g.UsaCoordAss = serie;
    }
    void font(std::string_view nome, double colore, double dim, bool grassetto) {
        pic_.set_font_name(rt::trim(nome));
        if (colore >= 0 && colore <= 0xFFFFFF && colore == std::floor(colore))
            pic_.set_fore_color(static_cast<platform::Color>(colore));
        if (dim > 0) pic_.set_font_size(dim);
        pic_.set_font_bold(grassetto);
    }
    void stampa(double x, double yv, std::string_view testo) {
        if (testo.empty()) return;
        pic_.set_current_x(x);
        pic_.set_current_y(yv);
        pic_.print(testo);
    }
    // A bar label on the picture: kept for the view's placement, near its bar's vertices, while
    // one is open; else printed where the last placement showed it (a dragged bar's labels follow
    // it as they were shown, and the picker finds them there).
    void etichetta(ChiaveEtichetta chiave, double x, double yv, std::string_view testo,
                   std::vector<std::pair<double, double>> vertici) {
        if (testo.empty()) return;
        if (auto* v = EtichetteVista::Aperta(pic_)) return v->Tieni(chiave, x, yv, testo, std::move(vertici));
        const ScartoEtichetta s = SpostamentoEtichetta(pic_, chiave);
        stampa(x + s.dx, yv - s.dy, testo);
    }
    std::vector<std::pair<double, double>> vertici() const {
        std::vector<std::pair<double, double>> v;
        for (int k = 1; k <= std::min(f_.NumVertici(i_), f_.VerticiMax()); ++k) v.emplace_back(X(k), Y(k));
        return v;
    }
    void testo(std::string_view testo, double x, double y, double h, double angolo) {
        if (!c_.esecutivo) return;
        const std::string s = rt::trim(testo);
        if (s.empty()) return;
        auto& g = Disegno;
        g.TestoDis = s, g.XTesto = x, g.YTesto = y, g.AltezzaTesto = h, g.AngoloTesto = angolo;
        Testo();
    }
    // A dimension number at the reference point (px, py) of the drawing frame, before the raise.
    void quota_disegno(const std::string& s, double px, double py, double angolo, std::string_view ancora) {
        const double h = f_.FontQuoDim(i_);
        const auto [dx, dy] = scarto_quota(s, h, angolo, ancora);
        testo(s, px + dx, py + dy + d_, h, angolo);
    }
    double direzione(double ax, double ay, double bx, double by) const {
        return 90 - AngoloSegmento(ax, ay, bx, by).value_or(90);
    }

    void polilinea(const std::string& k, int segmenti);
    void ancoraggi(const std::string& k, int n);
    void uncino(bool sinistro, double sx, double sy, double code, double dx, double dy, double s_molla, bool molla);
    void etichette(const std::string& k, int n);
    void quote(const std::string& k, int n);
    void quote_passo(const std::string& k, int n, FigureLati& cifre);
    void parete();

    StatoArmature& a_;
    EditorSG& e_;
    const TelaioArmaturaSG& t_;
    ContestoFerroSG& c_;
    platform::Surface& pic_;
    FerriLongTab& f_;
    StaffeTab& s_;
    int i_;
    double scala_;
    double d_ = 0;
};

void Pittore::ferro(const std::string& k) {
    d_ = c_.YRifDis + 58;
    c_.CoordMinFerri = std::min(c_.CoordMinFerri, Y(1));
    c_.CoordMaxFerri = std::max(c_.CoordMaxFerri, Y(1));
    pic_.set_draw_width(std::max(1, f_.SpessoreLinea(i_)));
    if (k == "dir_par") return parete();
    const int n = VerticiTipoSG(k);
    polilinea(k, n - 1);
    if (k == "mol_sin" || k == "mol_des") {
        ancoraggi(k, n);
        etichette(k, n);
    } else {
        etichette(k, n);
        ancoraggi(k, n);
    }
    if (f_.MostraQuote(i_) == 1) quote(k, n);
}

void Pittore::polilinea(const std::string&, int segmenti) {
    const int col = rt::cint(f_.ColoreFerro(i_));
    for (int s = 1; s <= segmenti; ++s) pezzo(X(s), Y(s), X(s + 1), Y(s + 1), col);
}

void Pittore::uncino(bool sinistro, double sx, double sy, double code, double dx, double dy, double sm, bool molla) {
    const long cod = std::lround(code);
    if (static_cast<double>(cod) != code) return;
    std::vector<std::pair<double, double>> p;
    if (sinistro) {
        switch (cod) {
            case 180: p = {{molla ? sm * dx : -dx, 0}}; break;
            case 90: p = {{0, dy}}; break;
            case 135: p = {{molla ? sm * dx : -dx, dy}}; break;
            case 900: p = {{0, dy}, {molla ? -sm * dx : dx, 0}}; break;
            case 225: p = {{molla ? sm * dx : -dx, -dy}}; break;
            case 270: p = {{0, -dy}}; break;
            case 2700: p = {{0, -dy}, {molla ? -sm * dx : dx, 0}}; break;
            default: return;
        }
    } else {
        switch (cod) {
            case 0: p = {{molla ? sm * dx : dx, 0}}; break;
            case 90: p = {{0, dy}}; break;
            case 45: p = {{molla ? sm * dx : dx, dy}}; break;
            case 90180: p = {{0, dy}, {molla ? -sm * dx : -dx, 0}}; break;
            case 315: p = {{molla ? sm * dx : dx, -dy}}; break;
            case 270: p = {{0, -dy}}; break;
            case 270180: p = {{0, -dy}, {molla ? -sm * dx : -dx, 0}}; break;
            default: return;
        }
    }
    double x = sx, y = sy;
    for (auto [vx, vy] : p) {
        pezzo(x, y, x + vx, y + vy, kGrigio);
        x += vx, y += vy;
    }
}

void Pittore::ancoraggi(const std::string& k, int n) {
    const int col = rt::cint(f_.ColoreFerro(i_));
    const double al = t_.AngoloRampa, Ls = f_.LancSin(i_), Ld = f_.LancDes(i_);
    const double x1 = X(1), y1 = Y(1), xn = X(n), yn = Y(n);
    if (k == "mol_sin" || k == "mol_des") {
        const double s = k == "mol_sin" ? 1 : -1;
        pezzo(x1, y1, x1 + s * Ls, y1, col);
        pezzo(xn, yn, xn + s * Ld, yn, col);
        uncino(true, x1 + s * Ls, y1, f_.EstremoSin(i_), f_.DeltaXSin(i_), f_.DeltaYSin(i_), s, true);
        uncino(false, xn + s * Ld, yn, f_.EstremoDes(i_), f_.DeltaXDes(i_), f_.DeltaYDes(i_), s, true);
        return;
    }
    const bool volo_sx = k == "sup_pos" || k == "inf_neg", volo_dx = k == "inf_pos" || k == "sup_neg";
    const double ax = volo_sx ? x1 - Ls * std::cos(al) : x1 - Ls, ay = volo_sx ? y1 - Ls * std::sin(al) : y1;
    const double bx = volo_dx ? xn + Ld * std::cos(al) : xn + Ld, by = volo_dx ? yn + Ld * std::sin(al) : yn;
    pezzo(x1, y1, ax, ay, col);
    pezzo(xn, yn, bx, by, col);
    uncino(true, ax, ay, f_.EstremoSin(i_), f_.DeltaXSin(i_), f_.DeltaYSin(i_), 1, false);
    uncino(false, bx, by, f_.EstremoDes(i_), f_.DeltaXDes(i_), f_.DeltaYDes(i_), 1, false);
}

void Pittore::etichette(const std::string& k, int) {
    const double d = d_;
    if (f_.MostraPos(i_) == 1) {
        font(f_.FontPosNome(i_).str(), f_.FontPosColore(i_), f_.FontPosDim(i_), f_.FontPosGrassetto(i_));
        const std::string p = "Pos." + std::to_string(i_);
        etichetta({i_, QualeEtichetta::Posizione}, f_.XEtichettaPos(i_), -f_.YEtichettaPos(i_), p, vertici());
        const double h = f_.FontPosDim(i_), fh = (k == "sup_pos" || k == "inf_neg") ? 1.5 : 1;
        testo(p, f_.XEtichettaPos(i_), f_.YEtichettaPos(i_) + d - fh * h, h, 0);
    }
    if (f_.MostraIndicatore(i_) == 1) {
        font(f_.FontPosNome(i_).str(), f_.FontPosColore(i_), f_.FontPosDim(i_), f_.FontPosGrassetto(i_));
        const double h = f_.FontPosDim(i_);
        const auto quarto = [&](int a, int b) {
            return std::pair{X(a) + (X(b) - X(a)) / 4, Y(a) + (Y(b) - Y(a)) / 4};
        };
        // `lungo`: written along the segment a→b in the drawing, else level.
        const auto ind = [&](std::string_view s, double qx, double qy, bool lungo, int a, int b, double fh) {
            stampa(qx, -qy, s);
            testo(s, qx, qy + d - fh * h, h, lungo ? direzione(X(a), Y(a), X(b), Y(b)) : 0);
        };
        if (k == "app_inf" || k == "app_sup") {
            const auto [qx, qy] = quarto(1, 2);
            ind(k.substr(4, 3), qx, qy, false, 1, 2, 1);
        } else if (uno_di(k, {"sup_pos", "inf_pos", "sup_neg", "inf_neg"})) {
            const double fh = (k == "sup_pos" || k == "inf_neg") ? 1.5 : 1;
            for (int s = 1; s <= 2; ++s) {
                const auto [qx, qy] = quarto(s, s + 1);
                ind(k.substr(0, 3), qx, qy, true, s, s + 1, fh);
            }
        } else if (k == "pie_pos" || k == "pie_neg") {
            if (X(2) - X(1) > 0) ind("sup", quarto(1, 2).first, Y(1), false, 1, 2, 1);
            const auto [qx, qy] = quarto(2, 3);
            ind("inf", qx, qy, true, 2, 3, 1.5);
            if (X(4) - X(3) > 0) ind("sup", quarto(3, 4).first, Y(3), false, 3, 4, 1);
        } else {  // hairpins
            const auto [sx, sy] = quarto(2, 1);
            ind("sup", sx, sy, false, 2, 1, 1);
            const auto [ix, iy] = quarto(3, 4);
            ind("inf", ix, iy, false, 3, 4, 1);
        }
    }
    font(f_.FontFiNome(i_).str(), f_.FontFiColore(i_), f_.FontFiDim(i_), f_.FontFiGrassetto(i_));
    const std::string s = TestoFerroMostrato(rt::rtrim(f_.TestoFerro(i_).str()), f_.MostraNumFe(i_), f_.MostraLtot(i_));
    etichetta({i_, QualeEtichetta::Ferro}, f_.XEtichettaFi(i_), -f_.YEtichettaFi(i_), s, vertici());
    const double h = f_.FontFiDim(i_);
    const double fh = uno_di(k, {"app_inf", "app_sup", "mol_sin", "mol_des"}) ? 1 : 1.2;
    testo(s, f_.XEtichettaFi(i_), f_.YEtichettaFi(i_) + d - fh * h, h, 0);
}

// The legs' figures in two passes: the first takes the legs, the second writes them, rounded
// once so that they add up to the label's length.
void Pittore::quote(const std::string& k, int n) {
    FigureLati cifre(f_.TestoFerro(i_).str());
    quote_passo(k, n, cifre);
    cifre.Ripartisci();
    quote_passo(k, n, cifre);
}

void Pittore::quote_passo(const std::string& k, int n, FigureLati& cifre) {
    font(f_.FontQuoNome(i_).str(), f_.FontQuoColore(i_), f_.FontQuoDim(i_), f_.FontQuoGrassetto(i_));
    const double F = pic_.font().size, c = scala_;
    const double Ls = f_.LancSin(i_), Ld = f_.LancDes(i_);
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    const double es = f_.EstremoSin(i_), ed = f_.EstremoDes(i_);
    const bool ms = k == "mol_sin", md = k == "mol_des";
    const double sm = ms ? 1 : -1;
    const auto len = [](const std::string& s) { return static_cast<double>(s.size()); };
    // Segment lengths, each with the anchorage and the straight hook of its end.
    for (int s = 1; s < n; ++s) {
        const double th = AngoloSegmento(X(s), Y(s), X(s + 1), Y(s + 1)).value_or(90);
        const double sn = std::sin(th / kGradi), cs = std::cos(th / kGradi);
        double ax = X(s), ay = Y(s), bx = X(s + 1), by = Y(s + 1);
        if (s == 1) {
            // The anchorage and a straight hook 180 lengthen the bar backwards along the segment
            // (of a left hairpin, towards larger x, as it is drawn).
            ax = X(1) - Ls * sn, ay = Y(1) - Ls * cs;
            if (es == 180) ax -= dxs * sn;
        }
        if (s == n - 1) {
            if (n == 2) {
                bx = X(2) + Ld + (ed == 0 ? dxd : 0);
                by = Y(2);
            } else if (md) {
                bx = X(n) - Ld - (ed == 0 ? dxd : 0);
            } else {
                bx = X(n) + Ld * sn, by = Y(n) + Ld * cs;
                if (ed == 0) bx += dxd;
            }
        }
        const double l = std::hypot(bx - ax, by - ay);
        const std::string t = cifre.Cifra(l);
        if (cifre.Raccolta() || !(rt::val(t) > 0)) continue;
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        double vx, vy, ang;
        std::string_view anc = "Q_BC";
        if (ay < by - kEps) vx = mx + F / 2 * c, vy = -my + F / 4 * c, ang = 90 - th;
        else if (ay > by + kEps && std::fabs(ax - bx) < kEps) {
            vx = md ? mx + c * len(t) : mx - 7 * c * len(t), vy = -my - F / 2 * c, ang = 90;
            anc = md ? "Q_BC" : "Q_AC";
        } else if (ay > by + kEps) vx = mx - 2 * F * c, vy = -my + F / 4 * c, ang = 450 - th;
        else vx = mx - 2 * c * len(t), vy = -my, ang = 0;
        stampa(vx, vy, t);
        quota_disegno(t, mx, my, ang, anc);
    }
    // Hook extents from the ends' reference points (horizontal from the vertex).
    const double Rsx = ms ? X(1) + Ls : X(1) - Ls, Rsy = Y(1);
    const double Rdx = md ? X(n) - Ld : X(n) + Ld, Rdy = Y(n);
    struct Pezzo {
        double Sx, Sy, Ex, Ey;
        int forma;  // 0 vertical, 1 horizontal, 2 slanted
        double ang;
        std::string_view anc;
        double vx, vy;  // the view corner
    };
    const auto scrivi = [&](const Pezzo& p) {
        const double mx = (p.Sx + p.Ex) / 2, my = (p.Sy + p.Ey) / 2;
        std::string t;
        if (p.forma == 0) t = cifre.Cifra(std::fabs(p.Ey - p.Sy));
        else if (p.forma == 1) t = cifre.Cifra(std::fabs(p.Ex - p.Sx));
        else t = cifre.Cifra(std::hypot(p.Ex - p.Sx, p.Ey - p.Sy));
        if (cifre.Raccolta() || (p.forma != 2 && !(rt::val(t) > 0))) return;
        stampa(p.vx, p.vy, t);
        quota_disegno(t, mx, p.forma == 1 ? p.Ey : my, p.ang, p.anc);
    };
    const std::string ly_s = intero(std::fabs(dys)), lx_s = intero(std::fabs(dxs));
    const std::string ly_d = intero(std::fabs(dyd)), lx_d = intero(std::fabs(dxd));
    const auto atn = [](double y, double x) { return x == 0 ? std::optional<double>{} : std::atan(y / x) * kGradi; };
    {
        const double Sx = Rsx, Sy = Rsy;
        const long code = std::lround(es);
        const auto vert = [&](double Ey, double fy, std::string_view anc, bool destra_v) {
            const double my = (Sy + Ey) / 2;
            const double vx = destra_v ? Sx + F / 2 * c : Sx - 8 * c * len(ly_s);
            scrivi({Sx, Sy, Sx, Ey, 0, 90, anc, vx, -my - fy * F * c});
        };
        if (code == 90) vert(Sy + dys, 0.5, ms ? "Q_BC" : "Q_AC", false);
        else if (code == 135) {
            const double Ex = Sx - dxs, Ey = Sy + dys;
            const double ang = atn(dys, dxs) ? 360 - *atn(dys, dxs) : 315;
            scrivi({Sx, Sy, Ex, Ey, 2, ang, "Q_AC", (Sx + Ex) / 2 - 2 * F * c, -(Sy + Ey) / 2 - F / 2 * c});
        } else if (code == 900 || code == 2700) {
            const double Ey = code == 900 ? Sy + dys : Sy - dys;
            vert(Ey, code == 900 ? 0.75 : 0.5, ms ? "Q_BC" : "Q_AC", false);
            const double Ex = (ms || md) ? Sx - sm * dxs : Sx + dxs;
            scrivi({Sx, Ey, Ex, Ey, 1, 0, code == 900 ? "Q_AC" : "Q_BC", (Sx + Ex) / 2 - 2 * c * len(lx_s),
                    code == 900 ? -Ey - 2 * F * c : -Ey});
        } else if (code == 225) {
            const double Sx2 = ms ? X(1) + Ls : Sx;
            const double Ex = ms ? Sx2 + dxs : Sx2 - dxs, Ey = Sy - dys;
            const double base = atn(dys, dxs).value_or(45);
            const double mx = (Sx2 + Ex) / 2, my = (Sy + Ey) / 2;
            scrivi({Sx2, Sy, Ex, Ey, 2, ms ? 360 - base : base, "Q_BC", ms ? mx - 2 * F * c : mx + F / 2 * c,
                    -my - F / 2 * c});
        } else if (code == 270) {
            vert(Sy - dys, 0.5, ms ? "Q_BC" : "Q_AC", ms);
        }
    }
    {
        const double Sx = Rdx, Sy = Rdy;
        const long code = std::lround(ed);
        const auto vert = [&](double Ey, double fy, std::string_view anc) {
            const double my = (Sy + Ey) / 2;
            scrivi({Sx, Sy, Sx, Ey, 0, 90, anc, Sx + F / 2 * c, -my - fy * F * c});
        };
        if (code == 90) vert(Sy + dyd, 0.5, md ? "Q_AC" : "Q_BC");
        else if (code == 45) {
            const double Ex = Sx + dxd, Ey = Sy + dyd;
            scrivi({Sx, Sy, Ex, Ey, 2, atn(dyd, dxd).value_or(45), "Q_AC", (Sx + Ex) / 2 + F / 2 * c,
                    -(Sy + Ey) / 2 - F / 2 * c});
        } else if (code == 90180 || code == 270180) {
            const double Ey = code == 90180 ? Sy + dyd : Sy - dyd;
            vert(Ey, code == 90180 ? 0.75 : 0.5, md ? "Q_AC" : "Q_BC");
            const double Ex = md ? Sx + dxd : ((ms || md) ? Sx - sm * dxd : Sx - dxd);
            scrivi({Sx, Ey, Ex, Ey, 1, 0, code == 90180 ? "Q_AC" : "Q_BC", (Sx + Ex) / 2 - 2 * c * len(lx_d),
                    code == 90180 ? -Ey - 2 * F * c : -Ey});
        } else if (code == 315) {
            const double Ex = Sx + dxd, Ey = Sy - dyd;
            const double ang = atn(dyd, dxd) ? 360 - *atn(dyd, dxd) : 315;
            scrivi({Sx, Sy, Ex, Ey, 2, ang, "Q_BC", (Sx + Ex) / 2 - 2 * F * c, -(Sy + Ey) / 2 - F / 2 * c});
        } else if (code == 270) {
            vert(Sy - dyd, 0.5, md ? "Q_AC" : "Q_BC");
        }
    }
    (void)ly_d;
}

void Pittore::parete() {
    const int col = rt::cint(f_.ColoreFerro(i_));
    const double x1 = X(1), y1 = Y(1), x2 = X(2), y2 = Y(2);
    const double Ls = f_.LancSin(i_), Ld = f_.LancDes(i_);
    const double dxs = f_.DeltaXSin(i_), dys = f_.DeltaYSin(i_), dxd = f_.DeltaXDes(i_), dyd = f_.DeltaYDes(i_);
    const double phi = direzione(x1, y1, x2, y2), cp = std::cos(phi / kGradi), sp = std::sin(phi / kGradi);
    const double al = t_.AngoloRampa, ca = std::cos(al), sa = std::sin(al);
    const std::string codice = u(i_) < e_.CodiceFerro.size() ? e_.CodiceFerro[u(i_)] : "";
    const int n = std::max(1, f_.NumFerriGruppo(i_));
    const double D = t_.DistanzaArmature, s = D / (n + 1), p = 2 * f_.FontFiDim(i_) + 15;
    const double ta = std::tan(al);
    const auto tk = [&](int k) { return -(n - 1) * s / (2 * ta) + (k - 1) * s / ta; };
    const auto gk = [&](int k) { return -(n - 1) * s / (2 * sa) + (k - 1) * s / sa; };
    const bool S = codice == "FeParGinS", G = codice == "FeParGin", Dz = codice == "FeParGinD";
    const auto rk = [&](int k) { return G ? d_ - (k - 1) * p : d_ + (k - 1) * p; };

    // The picture: one bar; the drawing: one line per level, each piece right after its view line.
    pezzo_vista(x1, y1, x2, y2, col);
    for (int k = 1; k <= n; ++k) {
        const double r = rk(k);
        if (S) pezzo_disegno(x1, y1 + r, x2 + tk(k), y2 + r);
        else if (G) pezzo_disegno(x1 + gk(k), y1 + r, x2 + gk(k), y2 + r);
        else if (Dz) pezzo_disegno(x1 + tk(k), y1 + r, x2, y2 + r);
        else pezzo_disegno(x1, y1 + r, x2, y2 + r);
    }
    pezzo_vista(x1, y1, x1 - Ls * cp, y1 - Ls * sp, col);
    for (int k = 1; k <= n; ++k) {
        const double r = rk(k);
        if (G) pezzo_disegno(x1 + gk(k), y1 + r, x1 + gk(k) - Ls * cp, y1 + r - Ls * sp);
        else if (Dz) pezzo_disegno(x1 + tk(k), y1 + r, x1 + tk(k) - Ls, y1 + r);
        else pezzo_disegno(x1, y1 + r, x1 - Ls * cp, y1 + r);
    }
    pezzo_vista(x2, y2, x2 + Ld * cp, y2 + Ld * sp, col);
    for (int k = 1; k <= n; ++k) {
        const double r = rk(k);
        if (G) pezzo_disegno(x2 + gk(k), y2 + r, x2 + gk(k) + Ld * cp, y2 + r + Ld * sp);
        else if (S) pezzo_disegno(x2 + tk(k), y2 + r, x2 + tk(k) + Ld, y2 + r);
        else pezzo_disegno(x2, y2 + r, x2 + Ld * cp, y2 + r);
    }
    // Hooks: the plain vectors of their deltas.
    const double hsx = x1 - Ls * cp, hsy = y1 - Ls * sp, hdx = x2 + Ld * cp, hdy = y2 + Ld * sp;
    pezzo_vista(hsx, hsy, hsx + dxs, hsy + dys, kGrigio);
    const auto inizio_sx = [&](int k, double angolo_c, double angolo_s) {
        const double r = rk(k);
        if (G) return std::pair{x1 - Ls * angolo_c + gk(k), y1 - Ls * angolo_s + r};
        if (Dz) return std::pair{x1 - Ls + tk(k), y1 + r};
        return std::pair{x1 - Ls * cp, y1 + r};
    };
    const auto inizio_dx = [&](int k, double angolo_c, double angolo_s) {
        const double r = rk(k);
        if (G) return std::pair{x2 + Ld * angolo_c + gk(k), y2 + Ld * angolo_s + r};
        if (S) return std::pair{x2 + Ld + tk(k), y2 + r};
        return std::pair{x2 + Ld * cp, y2 + r};
    };
    for (int k = 1; k <= n; ++k) {
        const auto [hx, hy] = inizio_sx(k, cp, sp);
        pezzo_disegno(hx, hy, hx + dxs, hy + dys);
    }
    pezzo_vista(hdx, hdy, hdx + dxd, hdy + dyd, kGrigio);
    for (int k = 1; k <= n; ++k) {
        const auto [hx, hy] = inizio_dx(k, cp, sp);
        pezzo_disegno(hx, hy, hx + dxd, hy + dyd);
    }

    // Labels: one set on the picture, one per level in the drawing.
    if (f_.MostraPos(i_) == 1) {
        font(f_.FontPosNome(i_).str(), f_.FontPosColore(i_), f_.FontPosDim(i_), f_.FontPosGrassetto(i_));
        const std::string t = "Pos." + std::to_string(i_);
        etichetta({i_, QualeEtichetta::Posizione}, f_.XEtichettaPos(i_), -f_.YEtichettaPos(i_), t, vertici());
        const double h = f_.FontPosDim(i_);
        for (int k = 1; k <= n; ++k) {
            double xt = f_.XEtichettaPos(i_), yt = f_.YEtichettaPos(i_) + d_ - h + (k - 1) * p;
            if (G) xt += gk(k), yt = f_.YEtichettaPos(i_) + d_ - (k - 1) * p - h;
            if (Dz) xt += tk(k);
            testo(t, xt, yt, h, phi);
        }
    }
    if (f_.MostraIndicatore(i_) == 1) {
        font(f_.FontPosNome(i_).str(), f_.FontPosColore(i_), f_.FontPosDim(i_), f_.FontPosGrassetto(i_));
        const double qx = x1 + (x2 - x1) / 4, qy = y1 + (y2 - y1) / 4, h = f_.FontPosDim(i_);
        stampa(qx, -qy, "par");
        for (int k = 1; k <= n; ++k) {
            if (G) testo("par", qx + gk(k), qy - 1.5 * h + d_ - (k - 1) * p, h, phi);
            else testo("par", qx, qy - h + d_ + (k - 1) * p, h, phi);
        }
    }
    {
        font(f_.FontFiNome(i_).str(), f_.FontFiColore(i_), f_.FontFiDim(i_), f_.FontFiGrassetto(i_));
        const std::string vista =
            TestoFerroMostrato(rt::rtrim(f_.TestoFerro(i_).str()), f_.MostraNumFe(i_), f_.MostraLtot(i_));
        etichetta({i_, QualeEtichetta::Ferro}, f_.XEtichettaFi(i_), -f_.YEtichettaFi(i_), vista, vertici());
        const double h = f_.FontFiDim(i_);
        for (int k = 1; k <= n; ++k) {
            // Each level prints the length it is drawn with: its segment, both anchorages and the
            // hooks' Y extents.
            double sx = x1, sy = y1, ex = x2, ey = y2;
            if (S) ex = x2 + tk(k);
            else if (G) sx += gk(k), ex += gk(k);
            else if (Dz) sx = x1 + tk(k);
            const double L = std::hypot(ex - sx, ey - sy) + Ls + Ld + dys + dyd;
            e_.LunghezzaFerro = L;
            double xt = f_.XEtichettaFi(i_), yt = f_.YEtichettaFi(i_) + d_ - h + (k - 1) * p;
            if (G) {
                xt += gk(k);
                yt = f_.YEtichettaFi(i_) + d_ - (k - 1) * p - 3.5 * h + (t_.DislivelloPianerottoli < 0 ? 40 : 0);
            }
            const std::string livello = "1+1" + std::string(rt::kDiameterSign) + TestoNumero(f_.Diametro(i_)) +
                                        std::string(kMarcatoreLunghezza) + intero(L);
            testo(TestoFerroMostrato(livello, f_.MostraNumFe(i_), f_.MostraLtot(i_)), xt, yt, h, phi);
        }
    }
    if (f_.MostraQuote(i_) != 1) return;
    font(f_.FontQuoNome(i_).str(), f_.FontQuoColore(i_), f_.FontQuoDim(i_), f_.FontQuoGrassetto(i_));
    const double F = pic_.font().size, c = scala_, hq = f_.FontQuoDim(i_);
    const double P1x = x1 - Ls * cp, P1y = y1 - Ls * sp, P2x = x2 + Ld * cp, P2y = y2 + Ld * sp;
    stampa((P1x + P2x) / 2 - F, -(P1y + P2y) / 2, intero(std::hypot(P2x - P1x, P2y - P1y)));
    for (int k = 1; k <= n; ++k) {
        double ax = P1x, ay = P1y + d_ + (k - 1) * p, bx = P2x, by = P2y + d_ + (k - 1) * p;
        if (S) bx = x2 + Ld + tk(k);
        if (G) ax += gk(k), bx += gk(k), ay = P1y + d_ - (k - 1) * p, by = P2y + d_ - (k - 1) * p;
        if (Dz) ax = x1 - Ls + tk(k);
        const std::string t = intero(std::hypot(bx - ax, by - ay));
        const auto [dx, dy] = scarto_quota(t, hq, phi, "Q_BC");
        testo(t, (ax + bx) / 2 + dx, (ay + by) / 2 + dy, hq, phi);
    }
    const std::string ts = TestoNumero(dys), td = TestoNumero(dyd);
    stampa(P1x + dxs / 2 - 2 * F * c, -(P1y + dys / 2) - F * c - 2 * c, ts);
    stampa(P2x + dyd / 2 - 2 * F * c, -(P2y + dyd / 2) - F * c - 2 * c, td);
    for (int k = 1; k <= n; ++k) {
        const auto [hx, hy] = G ? inizio_sx(k, ca, sa) : inizio_sx(k, cp, sp);
        const auto [dx, dy] = scarto_quota(ts, hq, 45, "Q_AC");
        testo(ts, hx + dys / 2 + dx, hy + dys / 2 + dy, hq, 45);
        const auto [kx, ky] = G ? inizio_dx(k, ca, sa) : inizio_dx(k, cp, sp);
        const auto [ex, ey] = scarto_quota(td, hq, 45, "Q_AC");
        testo(td, kx + dyd / 2 + ex, ky + dyd / 2 + ey, hq, 45);
    }
}

void Pittore::staffe(const std::string& k) {
    d_ = c_.YRifDis;
    const int j = i_;
    auto& s = s_;
    const auto XV = [&](int v) { return s.XVerticeBlocco(j, v); };
    const auto YV = [&](int v) { return s.YVerticeBlocco(j, v); };
    const double al = t_.AngoloRampa, D = t_.DistanzaArmature, dl = t_.DislivelloPianerottoli;
    const double xL = t_.OrigineArm[1];
    const double u_ = s.PasBloc(j);
    const int contorno = s.ColoreContornoBlocco(j) >= 0 && s.ColoreContornoBlocco(j) <= 15 ? s.ColoreContornoBlocco(j)
                                                                                            : kGrigio;
    const int colore = s.ColoreStaffe(j) >= 0 && s.ColoreStaffe(j) <= 15 ? s.ColoreStaffe(j) : 0;
    const double gin_sx = xL + (t_.AscissaGinocchioSx1 + t_.AscissaGinocchioSx2) / 2;
    const double gin_dx = xL + (t_.AscissaGinocchioDx1 + t_.AscissaGinocchioDx2) / 2;
    const bool destro = XV(1) >= gin_dx, sinistro = XV(1) < gin_sx;
    pic_.set_draw_width(1);
    if (k == "centro") {
        pezzo_vista(XV(1), YV(1), XV(2), YV(2), contorno);
        pezzo_vista(XV(4), YV(4), XV(2), YV(2), contorno);
        pezzo_vista(XV(4), YV(4), XV(3), YV(3), contorno);
        pezzo_vista(XV(1), YV(1), XV(3), YV(3), contorno);
        pic_.set_draw_width(std::max(1, s.SpessoreStaffe(j)));
        s.DistPrimaStaffa(j) = 0;
        const double passo = u_ * std::cos(al);
        double Ya = YV(1), Yb = YV(3);
        double Ya2 = d_ + (XV(1) - (xL + t_.AscissaGinocchioSx1)) * std::tan(al);
        double Yb2 = Ya2 - (YV(1) - YV(3));
        for (long q = 0;; ++q) {
            const double x = XV(1) + q * passo;
            if (x > XV(2) + kEps) break;
            if (q > 0) {
                const double dy = u_ * std::sin(al);
                Ya += dy, Yb += dy, Ya2 += dy, Yb2 += dy;
            }
            pezzo_vista(x, Ya, x + D * std::sin(al), Yb, colore);
            pezzo_disegno(x, Ya2, x + D * std::sin(al), Yb2);
        }
    } else {
        pic_.box(XV(1), -YV(1), XV(4), -YV(4), platform::qb_color(contorno));
        pic_.set_draw_width(std::max(1, s.SpessoreStaffe(j)));
        const double h = YV(1) - YV(3);
        const double x0 = XV(1) + s.DistPrimaStaffa(j), xf = XV(4);
        for (long q = 0;; ++q) {
            const double x = x0 + q * u_;
            if (x > xf + kEps) break;
            pezzo_vista(x, YV(1), x, YV(3), colore);
            double Y0;
            if (destro) Y0 = d_ + dl;
            else if (sinistro) Y0 = d_;
            else  // a straight block on the flight: on the flight's line, as "centro" is
                Y0 = d_ + std::clamp((x - (xL + t_.AscissaGinocchioSx1)) * std::tan(al), std::min(0.0, dl),
                                     std::max(0.0, dl));
            pezzo_disegno(x, Y0, x, Y0 - h);
        }
    }
    // Labels.
    const double YL = destro ? d_ + dl : d_;
    font(s.FontStafNome(j).str(), s.FontStafColore(j), s.FontStafDim(j), s.FontStafGrassetto(j));
    const std::string et = rt::trim(s.TestoBlocco(j).str());
    if (s.MostraNumSt(j) == 1) stampa(s.XEtichettaBlocco(j), -(s.YEtichettaBlocco(j) - t_.Copriferro), et);
    const double ang = direzione(XV(1), YV(1), XV(2), YV(2));
    {
        const double h = s.FontStafDim(j);
        double yt = YL - (YV(1) - s.YEtichettaBlocco(j)) - 2 * h;
        if (k == "centro") {
            if (al > 0) yt += (XV(1) - (xL + t_.AscissaGinocchioSx1)) * std::tan(al);
            else if (al < 0) yt += (XV(3) - (xL + t_.AscissaGinocchioSx2)) * std::tan(al);
        }
        testo(et, s.XEtichettaBlocco(j), yt, h, ang);
    }
    if (s.MostraPosStaf(j) == 1) {
        font(s.FontPosNomeBlocco(j).str(), s.FontPosColoreBlocco(j), s.FontPosDimBlocco(j),
             s.FontPosGrassettoBlocco(j));
        const std::string p = "Pos." + std::to_string(a_.NumFerri + j);
        etichetta({j, QualeEtichetta::PosizioneBlocco}, s.XEtichettaPosBlocco(j), -s.YEtichettaPosBlocco(j), p,
                  k == "centro" ? std::vector<std::pair<double, double>>{{XV(1), YV(1)}, {XV(2), YV(2)}, {XV(4), YV(4)},
                                                                          {XV(3), YV(3)}, {XV(1), YV(1)}}
                                : std::vector<std::pair<double, double>>{{XV(1), YV(1)}, {XV(4), YV(1)}, {XV(4), YV(4)},
                                                                          {XV(1), YV(4)}, {XV(1), YV(1)}});
        const double h = s.FontPosDimBlocco(j);
        testo(p, s.XEtichettaPosBlocco(j) + 2, YL - (YV(1) - s.YEtichettaPosBlocco(j)) - h, h, ang);
    }
}

}  // namespace

std::string VisualizzaFerroSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, ContestoFerroSG& c,
                              std::string_view tipo, int indice, std::string_view tabella, double scala) {
    const bool staf = tabella == "Staf";
    const int pos = staf ? a.NumFerri + indice : indice;
    if (c.vista == nullptr || !DifettoRecordSG(a, t, staf ? "Staf" : "Long", indice).empty())
        return "Posizione " + std::to_string(pos) + ": ferro non valido, non disegnato.";
    const std::string k = rt::trim(tipo);
    AggiornaValoriSG(a, e, t, k, indice);
    Pittore p(a, e, t, c, indice, scala);
    if (staf) {
        if (TipoBloccoSG(k)) p.staffe(k);
    } else if (TipoFerroSG(k)) {
        p.ferro(k);
    }
    return "";
}

std::string DisegnaFerriSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, ContestoFerroSG& c) {
    std::string avvisi;
    const auto nota = [&](const std::string& m) {
        if (m.empty()) return;
        if (!avvisi.empty()) avvisi += " ";
        avvisi += m;
    };
    for (int i = 1; i <= std::min(a.NumFerri, a.Ferri.Capacita()); ++i)
        nota(VisualizzaFerroSG(a, e, t, c, rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", t.ScalaDisegnoArm));
    for (int j = 1; j <= std::min(a.NumStaffe, a.Staffe.Capacita()); ++j)
        nota(VisualizzaFerroSG(a, e, t, c, rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", t.ScalaDisegnoArm));
    if (!avvisi.empty()) ScriviBarraStato(avvisi);
    return avvisi;
}

}  // namespace dunor
