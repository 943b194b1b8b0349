#include "dialogs/vista_ferro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/util/vettori.h"
#include "dialogs/regole_estremi.h"

namespace dunor {

namespace {

using platform::Color;

constexpr Color kNero = 0x000000;
constexpr Color kBluScuro = 0x800000;  // anchorages
constexpr Color kGrigio = 0x808080;    // markers, end legs, dimension lines
constexpr Color kBlu = 0xFF0000;       // the legend's anchorage
constexpr Color kRosso = 0x0000FF;     // current segment, the legend's leg, origin mark

constexpr double kMargine = 20;
constexpr double kLatoMarcatore = 8;

double rad(double gradi) { return gradi * std::numbers::pi / 180; }

// The leg of an end shape from the outer end of the anchorage, as one or two steps (Y up).
struct Gamba {
    double x1, y1, x2, y2;  // first step; second step (0, 0 when none)
};

Gamba gamba(int posizione, double dx, double dy) {
    switch (posizione) {
        case 1: return {dx, 0, 0, 0};
        case 2:
        case 3: return {dx, dy, 0, 0};
        case 4:
        case 5: return {0, dy, 0, 0};
        default: return {0, dy, dx, 0};
    }
}

// ---- the end-shape pictures -------------------------------------------------------------------

constexpr int kLarghezzaIcona = 48, kAltezzaIcona = 32;

platform::Image icona(Estremo e, int posizione) {
    platform::Surface s(kLarghezzaIcona, kAltezzaIcona);
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.set_auto_redraw(true);
    // The bar along the middle, its end 14 pixels from the picture's edge; the leg 10 long,
    // pointing outwards at the left end, inwards for the shapes that turn back.
    const double y = kAltezzaIcona / 2.0;
    const bool sin = e == Estremo::Sinistro;
    const double fine = sin ? 14 : kLarghezzaIcona - 14;
    const double verso = sin ? -1 : 1;  // outwards
    s.set_draw_width(3);
    s.line(sin ? kLarghezzaIcona - 4 : 4, y, fine, y, kNero);
    const double a = 10;
    double dx = verso * a, dy = 0;
    switch (posizione) {
        case 2: dy = -a; break;
        case 3: dy = a; break;
        case 4: dy = -a; dx = 0; break;
        case 5: dy = a; dx = 0; break;
        case 6: dy = -a; dx = -verso * a; break;
        case 7: dy = a; dx = -verso * a; break;
        default: break;
    }
    const Gamba g = gamba(posizione, dx, dy);
    s.line(fine, y, fine + g.x1, y - g.y1, kRosso);
    if (posizione >= 6) s.line_to(fine + g.x1 + g.x2, y - g.y1 - g.y2, kRosso);
    return s.render();
}

// ---- sketch helpers ------------------------------------------------------------------------------

class Schizzo {
public:
    Schizzo(platform::Surface& s) : s_(s) {}
    // A line between model points (y up).
    void linea(double x1, double y1, double x2, double y2, Color c, int spessore = 2) {
        s_.set_draw_width(spessore);
        s_.line(x1, -y1, x2, -y2, c);
    }
    void marcatore(double x, double y) {
        s_.set_draw_width(1);
        const double m = kLatoMarcatore / 2;
        s_.box(x - m, -y - m, x + m, -y + m, kGrigio);
    }

private:
    platform::Surface& s_;
};

bool finito(double v) { return std::isfinite(v); }

}  // namespace

std::vector<platform::Image> ImmaginiEstremiFerro() {
    std::vector<platform::Image> v;
    for (Estremo e : {Estremo::Sinistro, Estremo::Destro})
        for (int p = 1; p <= kNumeroFormeEstremo; ++p) v.push_back(icona(e, p));
    return v;
}

platform::Image ImmagineLatoEstremo(bool destro) {
    return icona(destro ? Estremo::Destro : Estremo::Sinistro, 7);
}

void VistaEstremi(platform::Surface& s, const std::string& font_simboli) {
    const double SW = 500;
    const double SH = s.width_pixels() > 0 ? SW * s.height_pixels() / s.width_pixels() : SW;
    s.scale(0, 0, SW, SH);
    s.set_font({"Arial", 8.25});
    s.cls();
    auto Y = [&](double y) { return SH - y; };
    auto linea = [&](double x1, double y1, double x2, double y2, Color c) { s.line(x1, Y(y1), x2, Y(y2), c); };
    s.set_draw_width(2);
    linea(80, 40, 160, 121, kRosso);
    linea(260, 121, 160, 121, kBlu);
    linea(260, 121, 410, 121, kNero);
    for (double x : {420.0, 445.0, 470.0}) linea(x, 121, x + 15, 121, kNero);

    s.set_font({"Arial", 9});
    s.set_fore_color(kNero);
    s.set_draw_width(1);
    s.set_fill_color(kGrigio);
    s.set_fill_style(platform::FillStyle::Solid);
    auto punto = [&](double x, double y) { s.circle(x, Y(y), 2, kGrigio); };
    auto testo = [&](const platform::Font& f, double x, double top, const char* t) {
        s.set_font(f);
        s.set_current_x(x);
        s.set_current_y(top);
        s.print(t);
    };
    const platform::Font arial9{"Arial", 9};
    const platform::Font arial9b{"Arial", 9, true};
    const platform::Font simboli{font_simboli, 14, true};
    const double h0 = s.text_height("0");

    // ΔX
    linea(80, 150, 160, 150, kGrigio);
    punto(80, 150);
    punto(160, 150);
    {
        const double mezzo = 120;
        s.set_font(simboli);
        const double wdx = s.text_width("Dx");
        testo(simboli, mezzo - wdx / 2, Y(150) - h0, "D");
        testo(arial9b, mezzo + 4, Y(150) - h0 - 2, "X");
    }
    // The anchorage.
    linea(260, 150, 160, 150, kGrigio);
    punto(260, 150);
    {
        const double mezzo = 210;
        const platform::Font f12{"Arial", 12, true}, f8{"Arial", 8};
        s.set_font(f12);
        const double wl = s.text_width("Lanc");
        s.set_font(f8);
        const double wa = s.text_width("Anc");
        s.set_font(arial9);
        testo(f12, mezzo - wl / 2, Y(150) - h0, "L");
        testo(f8, mezzo - wa / 2, Y(150) - h0, "Ancor");
    }
    // ΔY
    linea(50, 40, 50, 120, kGrigio);
    punto(50, 40);
    punto(50, 120);
    {
        const double mezzo = Y(80);
        s.set_font(simboli);
        const double wdy = s.text_width("Dy");
        testo(simboli, 50 - wdy, mezzo - h0 / 2, "D");
        s.set_font(arial9b);
        const double wdy9 = s.text_width("Dy");
        testo(arial9b, 50 - wdy9 - 2, mezzo - h0 / 3, "Y");
    }
    s.set_fill_style(platform::FillStyle::Transparent);
}

namespace {

// The vertex i (1-based) of a bar of n vertices; 0 outside.
double Vertice(const std::vector<double>& v, int n, int i) { return i >= 1 && i <= n ? v[i - 1] : 0.0; }

double Cella(const std::vector<double>& v, int i) { return i >= 1 && i <= static_cast<int>(v.size()) ? v[i - 1] : 0.0; }

enum class Ancoraggi { Normali, DestraEntrambi, SinistraEntrambi, LungoPrimo, LungoSecondo, Parete };

// The picture's frame for a kind of bar: the scale's width and height, the factor from bar
// centimetres to picture units, the first vertex's place and the way the anchorages go.
struct Inquadratura {
    double SW = 500, SH = 0, sc = 1, XO = 0, YO = 0;
    Ancoraggi anc = Ancoraggi::Normali;
    bool salta_secondo = false, rosso_settimo = false;
};

// The frame of the bar on a picture of w × hpx pixels; none for a kind the view does not draw.
std::optional<Inquadratura> InquadraFerro(const DatiVistaFerro& d, double w, double hpx) {
    const int n = static_cast<int>(std::min(d.X.size(), d.Y.size()));
    auto X = [&](int i) { return Vertice(d.X, n, i); };
    auto Yv = [&](int i) { return Vertice(d.Y, n, i); };
    const std::string& t = d.tipo;
    auto uno = [&](std::initializer_list<const char*> l) {
        return std::any_of(l.begin(), l.end(), [&](const char* k) { return t == k; });
    };

    double ax = 0, ay = 0;
    if (n > 0) {
        double minx = std::fabs(X(1)), maxx = minx, miny = std::fabs(Yv(1)), maxy = miny;
        for (int i = 2; i <= n; ++i) {
            minx = std::min(minx, std::fabs(X(i)));
            maxx = std::max(maxx, std::fabs(X(i)));
            miny = std::min(miny, std::fabs(Yv(i)));
            maxy = std::max(maxy, std::fabs(Yv(i)));
        }
        ax = maxx - minx;
        ay = maxy - miny;
    }
    const double mx = std::max(std::fabs(d.FeDxs), std::fabs(d.FeDxd));
    const double my = std::max(std::fabs(d.FeDys), std::fabs(d.FeDyd));
    const double Ls = d.Ls, Ld = d.Ld, dxs = d.dxs, dxd = d.dxd;
    const double P = X(n) - X(1) + Ls + Ld + dxs + dxd;
    // The spread of the vertices, for the bent bars.
    double rx = 0, ry = 0;
    if (n > 0) {
        std::vector<double> vx(n + 1, 0.0), vy(n + 1, 0.0);  // 1-based, element 0 unused
        for (int i = 1; i <= n; ++i) {
            vx[i] = X(i);
            vy[i] = Yv(i);
        }
        int idx = 0;
        rx = MaxVettore(vx, 1, idx).value_or(0) - MinVettore(vx, 1, idx).value_or(0);
        ry = MaxVettore(vy, 1, idx).value_or(0) - MinVettore(vy, 1, idx).value_or(0);
    }

    Inquadratura q;
    double &SW = q.SW, &SH = q.SH, &sc = q.sc, &XO = q.XO, &YO = q.YO;
    auto per_aspetto_h = [&] { SH = SW * hpx / w; };
    auto per_aspetto_w = [&] { SW = SH * w / hpx; };
    if (uno({"dir_sup", "dir_inf", "app_sup", "app_inf", "fer_den", "fer_aeI", "fer_aeE"})) {
        if (t == "fer_den") {
            SH = ay + 40 + my;
            per_aspetto_w();
        } else {
            SW = ax + 40 + Ls + Ld + dxs + dxd;
            per_aspetto_h();
        }
        XO = SW / 2 - ax / 2;
        YO = ay / 2 - SH / 2;
    } else if (uno({"dir_sin", "dir_des", "pie_des"})) {
        SW = ax + 40 + Ls + Ld + mx;
        per_aspetto_h();
        if (SH < ay + 40 + my) {
            SH = ay + 40 + my;
            per_aspetto_w();
        }
        XO = SW / 2 - ax / 2;
        YO = -SH / 2 - ay / 2;
        q.salta_secondo = d.FerriAttesa && d.IndiceModulo == 12;
    } else if (t == "mol_sin" || t == "mol_des") {
        per_aspetto_h();
        const bool sin = t == "mol_sin";
        const double lato = sin ? X(1) - X(2) : X(2) - X(1);
        const double s2 = SH / (std::fabs(Yv(2) - Yv(3)) + 20);
        const bool primo = std::fabs(X(1) - X(2)) > std::fabs(X(4) - X(3));
        sc = primo ? std::min(500 / (lato + Ls + dxs + 20), s2)
                   : std::min(500 / (std::fabs(X(4) - X(3)) + Ld + dxd + 20), s2);
        if (sin)
            XO = primo ? 500 - sc * (10 + dxs + Ls) : sc * (dxs + Ls + X(1) - X(2) + 10);
        else
            XO = primo ? sc * (10 + dxs + Ls) : 500 - sc * (X(2) - X(1) + 10 + Ls + dxs);
        YO = -(SH + sc * (Yv(3) - Yv(2))) / 2;
        q.anc = sin ? Ancoraggi::DestraEntrambi : Ancoraggi::SinistraEntrambi;
    } else if (t == "dir_par") {
        per_aspetto_h();
        sc = std::min(500 / (P + 20), SH / (30 + d.AncorL + std::fabs(Yv(n) - Yv(1))));
        XO = 250 - sc * (P + 20) / 2;
        YO = -(sc * (Yv(n) - Yv(1)) + SH) / 2;
        q.anc = Ancoraggi::Parete;
    } else if (uno({"sup_pos", "inf_pos", "sup_neg", "inf_neg"})) {
        per_aspetto_h();
        sc = std::min(500 / (20 + P), SH / (20 + d.AncorDiritto + std::fabs(Yv(n) - Yv(1))));
        XO = 250 - sc * (20 + P) / 2;
        YO = -(sc * (Yv(n) - Yv(1)) + SH) / 2;
        q.anc = (t == "sup_pos" || t == "inf_neg") ? Ancoraggi::LungoPrimo : Ancoraggi::LungoSecondo;
    } else if (uno({"inf_sup", "sup_inf", "pie_neg", "pie_pos"})) {
        per_aspetto_h();
        sc = std::min(500 / (20 + P), SH / (30 + d.AncorL + std::fabs(Yv(n) - Yv(1))));
        XO = 250 - sc * (20 + P) / 2;
        YO = -(sc * (Yv(n) - Yv(1)) + SH) / 2;
    } else if (t == "pie_sup") {
        per_aspetto_h();
        sc = 500 / (20 + P);
        XO = sc * (10 + dxs + Ls);
        YO = -(sc * (Yv(3) - Yv(2)) + SH) / 2;
    } else if (uno({"pie_inf", "pie_med", "sta_pli"})) {
        per_aspetto_h();
        sc = t == "sta_pli" ? 500 / (20 + Ls + Ld + dxs + dxd + rx) : 500 / (20 + P);
        if (sc * ry > SH) {
            SH = 20 + sc * ry;
            per_aspetto_w();
        }
        XO = sc * (dxs + Ls) + SW / 2 - sc * rx / 2;
        if (t == "sta_pli") XO += sc * (X(1) - X(3));
        YO = (sc * ry - SH) / 2;
        q.rosso_settimo = t == "sta_pli";
    } else {
        return std::nullopt;
    }
    return q;
}

// Where the bar's drawn anchorages end: the legs start there.
struct FiniFerro {
    double xs = 0, ys = 0, xd = 0, yd = 0;
};

// The bar once, moved `alto` picture units up (the second face of a wall bar): the anchorage
// at the start, the segments with their markers, the anchorage at the end.
FiniFerro DisegnaFerro(Schizzo& z, const DatiVistaFerro& d, const Inquadratura& q, int righe, double alto) {
    const double sc = q.sc, XO = q.XO, YO = q.YO, Ls = d.Ls, Ld = d.Ld;
    auto colore = [&](int i) {
        return (i == d.riga_corrente || (q.rosso_settimo && i == 7 && d.riga_corrente == 1)) ? kRosso : kNero;
    };
    FiniFerro f;
    double xa = XO, ya = YO;
    const double a = rad(90 - Cella(d.Bearing, 1));
    switch (q.anc) {
        case Ancoraggi::DestraEntrambi: xa = XO + sc * Ls; break;
        case Ancoraggi::Parete:
            xa = XO - sc * Ls * std::cos(a);
            ya = YO - sc * Ls * std::sin(a);
            break;
        case Ancoraggi::LungoPrimo: {
            const double b1 = rad(Cella(d.Bearing, 1));
            xa = XO - sc * Ls * std::sin(b1);
            ya = YO - sc * Ls * std::cos(b1);
            break;
        }
        default: xa = XO - sc * Ls; break;
    }
    z.linea(XO, YO + alto, xa, ya + alto, kBluScuro);
    f.xs = xa;
    f.ys = ya;
    double x = XO, y = YO;
    for (int i = 1; i <= righe; ++i) {
        const double x2 = x + sc * Cella(d.Dx, i), y2 = y - sc * Cella(d.Dy, i);
        if (!(q.salta_secondo && i == 2)) {
            z.marcatore(x, y + alto);
            z.linea(x, y + alto, x2, y2 + alto, colore(i));
        }
        x = x2;
        y = y2;
    }
    z.marcatore(x, y + alto);
    double xb = x + sc * Ld, yb = y;
    switch (q.anc) {
        case Ancoraggi::SinistraEntrambi: xb = x - sc * Ld; break;
        case Ancoraggi::Parete:
            xb = x + sc * Ld * std::cos(a);
            yb = y + sc * Ld * std::sin(a);
            break;
        case Ancoraggi::LungoSecondo: {
            const double b2 = rad(Cella(d.Bearing, 2));
            xb = x + sc * Ld * std::sin(b2);
            yb = y + sc * Ld * std::cos(b2);
            break;
        }
        default: break;
    }
    z.linea(x, y + alto, xb, yb + alto, kBluScuro);
    f.xd = xb;
    f.yd = yb;
    return f;
}

}  // namespace

std::optional<OrigineVista> VistaPicFerro(platform::Surface& s, const DatiVistaFerro& d) {
    const int n = static_cast<int>(std::min(d.X.size(), d.Y.size()));
    const double w = s.width_pixels() > 0 ? s.width_pixels() : 1;
    const double hpx = s.height_pixels() > 0 ? s.height_pixels() : 1;
    const std::string& t = d.tipo;

    const std::optional<Inquadratura> q = InquadraFerro(d, w, hpx);
    if (!q || !(finito(q->SW) && finito(q->SH) && finito(q->sc) && finito(q->XO) && finito(q->YO)) || q->SW <= 0 ||
        q->SH <= 0) {
        s.cls();
        return std::nullopt;
    }
    s.scale(0, 0, q->SW, q->SH);
    s.set_font({"Arial", 8.25});
    s.cls();
    Schizzo z(s);

    OrigineVista o{q->XO, q->YO, 0};
    const int righe = t == "dir_par" ? std::min(1, n - 1) : n - 1;
    if (t == "dir_par") {
        o.DistanzaPar = n >= 3 ? q->sc * (Vertice(d.Y, n, 3) - Vertice(d.Y, n, 1)) : q->sc * 20;
        FiniFerro f = DisegnaFerro(z, d, *q, righe, 0);
        if (n >= 3) f = DisegnaFerro(z, d, *q, righe, o.DistanzaPar);
        // Wall bars: each leg whatever the end shape, and on the second face the mirrored one.
        const double D = o.DistanzaPar;
        z.linea(f.xs, f.ys, f.xs + d.dxs, f.ys + d.dys, kGrigio);
        z.linea(f.xd, f.yd, f.xd + d.dxd, f.yd + d.dyd, kGrigio);
        if (n >= 3) {
            z.linea(f.xs, f.ys + D, f.xs - d.dxs, f.ys + D - d.dys, kGrigio);
            z.linea(f.xd, f.yd + D, f.xd - d.dxd, f.yd + D - d.dyd, kGrigio);
        }
        return o;
    }
    const FiniFerro f = DisegnaFerro(z, d, *q, righe, 0);
    // The legs in picture units: the offsets are not scaled.
    auto gamba_fine = [&](int pos, double x, double y, double dx, double dy) {
        if (pos < 1 || pos > kNumeroFormeEstremo) return;
        const Gamba g = gamba(pos, dx, dy);
        z.linea(x, y, x + g.x1, y + g.y1, kGrigio);
        if (pos >= 6) z.linea(x + g.x1, y + g.y1, x + g.x1 + g.x2, y + g.y1 + g.y2, kGrigio);
    };
    gamba_fine(d.EstremSin, f.xs, f.ys, d.dxs, d.dys);
    gamba_fine(d.EstremDes, f.xd, f.yd, d.dxd, d.dyd);
    return o;
}

void SegnaOrigine(platform::Surface& s, const OrigineVista& o) {
    s.set_draw_width(1);
    const double m = kLatoMarcatore / 2 + 2;
    s.box(o.XO - m, -o.YO - m, o.XO + m, -o.YO + m, kRosso);
}

}  // namespace dunor
