#include "modules/retaining_wall/drawings/pendio_viste.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bars/posa_etichette.h"
#include "runtime/format.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;

platform::Color Palette(int i) { return platform::qb_color(i); }

// The symbols of the picture, read once.
struct Simboli {
    double H, St, Sp, pi, pe, T, C, M, B, Lm, D;
    bool sperone;
    double Ps, Ls, Ssi, Sse;
    bool mensolaEs;
    double Pe, Le, Si, Se;
    bool mensolaIn;
    double Pi, Li, Ii, Ei;
    explicit Simboli(const DatiMuro& d)
        : H(d.AltezzaMuro), St(d.SpessoreTesta), Sp(d.SpessorePiede), pi(d.PendenzaInterna),
          pe(d.PendenzaEsterna), T(d.AltezzaFondValle), C(d.AltezzaFondCentro), M(d.AltezzaFondMonte),
          B(d.LarghezzaFondazione), Lm(d.LarghezzaSbalzoMonte), D(d.ProfonditaPosa), sperone(d.Sperone == 1),
          Ps(d.PosizioneSperone), Ls(d.LunghezzaSperone), Ssi(d.SpessoreSperoneIncastro),
          Sse(d.SpessoreSperoneEstremita), mensolaEs(d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0),
          Pe(d.PosizioneMensolaEs), Le(d.LunghezzaMensolaEs), Si(d.SpessoreMensolaEsIncastro),
          Se(d.SpessoreMensolaEsEstremita), mensolaIn(d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0),
          Pi(d.PosizioneMensolaAerea), Li(d.LunghezzaMensolaAerea), Ii(d.SpessoreMensolaAereaIncastro),
          Ei(d.SpessoreMensolaAereaEstremita) {}
    double OxTesta() const { return B - Lm - St - H * pi; }  // O'x
    double IxTesta() const { return OxTesta() + St; }
};

double Lato(const std::vector<double>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

struct Costruttore {
    DisegnoPendio& g;
    const ScalaPendio& s;
    // A segment between two background points.
    void Linea(double x1, double y1, double x2, double y2, platform::Color c, bool punti = false) {
        g.Elementi.push_back(TrattoPendio{s.PX(x1), s.PY(y1), s.PX(x2), s.PY(y2), c, punti});
    }
    // A segment between two result points.
    void LineaR(double x1, double y1, double x2, double y2, platform::Color c, bool punti = false) {
        g.Elementi.push_back(TrattoPendio{s.RX(x1), s.RY(y1), s.RX(x2), s.RY(y2), c, punti});
    }
    void Riempi(double x, double y, platform::Color c) { g.Elementi.push_back(RiempimentoPendio{s.PX(x), s.PY(y), c}); }
};

}  // namespace

ScalaPendio ScalaVistaPendio(const DatiMuro& d) {
    const Simboli k(d);
    double slx = 0, sdh = 0;
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        slx += Lato(d.LatoLx, i);
        sdh += Lato(d.LatoDh, i);
    }
    const double ew = k.B + slx + d.MagliaX * d.NodiH1 - 100;
    const double eh = k.C + k.H + std::abs(d.GrigliaY + d.MagliaY * d.NodiV1 - sdh) + 1200;
    ScalaPendio s;
    if (ew > eh) {
        s.Larghezza = ew + 50;
        s.Altezza = s.Larghezza * kAltezzaPicStab / kLarghezzaPicStab;
    } else {
        s.Altezza = eh + 50;
        s.Larghezza = s.Altezza * kLarghezzaPicStab / kAltezzaPicStab;
    }
    s.R = s.Larghezza / kLarghezzaPicStab;
    s.XOrigine = std::abs(d.GrigliaX) + s.Larghezza / 3;
    s.YOrigine = -0.8 * s.Altezza;
    s.OX = k.OxTesta();
    s.OY = k.C + k.H;
    return s;
}

DisegnoPendio VistaStabilita(const DatiMuro& d) {
    const Simboli k(d);
    DisegnoPendio g;
    g.Scala = ScalaVistaPendio(d);
    const ScalaPendio& s = g.Scala;
    Costruttore c{g, s};
    const platform::Color nero = Palette(0);

    // The wall's outline.
    std::vector<std::pair<double, double>> p;
    p.push_back({0, 0});
    p.push_back({0, k.T});
    const double fx = k.B - k.Lm - k.Sp, fy = k.C;
    p.push_back({fx, fy});
    if (k.mensolaEs) {
        const double r1x = fx + k.pe * (k.H - k.Pe - k.Si), r1y = k.C + k.H - k.Pe - k.Si;
        const double r2x = r1x - k.Le + k.pe * k.Si, r2y = r1y + k.Si - k.Se;
        p.push_back({r1x, r1y});
        p.push_back({r2x, r2y});
        p.push_back({r2x, k.C + k.H - k.Pe});
        p.push_back({r2x + k.Le, k.C + k.H - k.Pe});
    }
    const double ox = k.OxTesta(), ix = k.IxTesta(), top = k.C + k.H;
    p.push_back({ox, top});
    p.push_back({ix, top});
    double j2x = ix;
    if (k.mensolaIn) {
        const double j1x = ix + k.pi * k.Pi, j1y = top - k.Pi;
        j2x = j1x + k.Li;
        p.push_back({j1x, j1y});
        p.push_back({j2x, j1y});
        p.push_back({j2x, j1y - k.Ei});
        p.push_back({j1x + k.pi * k.Ii, top - k.Pi - k.Ii});
    }
    p.push_back({k.B - k.Lm, k.C});
    p.push_back({k.B, k.T});
    if (k.sperone) {
        p.push_back({k.B, 0});
        p.push_back({k.Ps + k.Ssi, 0});
        p.push_back({k.Ps + k.Ssi, -k.Ls});
        p.push_back({k.Ps + k.Ssi - k.Sse, -k.Ls});
        p.push_back({k.Ps, 0});
    } else {
        p.push_back({k.B, k.T - k.M});
    }
    p.push_back({0, 0});
    for (std::size_t i = 0; i + 1 < p.size(); ++i) c.Linea(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, nero);
    c.Riempi(k.B - k.Lm - k.Sp / 2, k.T, Palette(7));

    // The ground in front of the wall; with a level toe top (T = C) below the ground's height
    // the line ends at the toe edge.
    const double sinistra = -s.XOrigine;
    const double destra = s.Larghezza - s.XOrigine;
    double xTerreno;
    if (k.D < k.C)
        xTerreno = k.C != k.T ? std::max(0.0, (k.B - k.Lm - k.Sp) * (k.D - k.T) / (k.C - k.T)) : 0.0;
    else
        xTerreno = k.B - k.Lm - k.Sp + k.pe * (k.D - k.C);
    c.Linea(sinistra, k.D, xTerreno, k.D, Palette(4));

    // The layer bounds (the last layer has none).
    for (int i = 1; i < d.NumStrati && i < static_cast<int>(d.Strati.size()); ++i) {
        const StratoTerreno& st = d.Strati[static_cast<std::size_t>(i)];
        const int n = std::clamp(st.NumLatiProfiloInf, 0, kMaxLatiProfiloInf);
        for (int j = 1; j <= n; ++j)
            c.Linea(k.B + st.XProfiloInf[static_cast<std::size_t>(j)], k.C + st.YProfiloInf[static_cast<std::size_t>(j)],
                    k.B + st.XProfiloInf[static_cast<std::size_t>(j + 1)],
                    k.C + st.YProfiloInf[static_cast<std::size_t>(j + 1)], Palette(4));
        const double xl = k.B + st.XProfiloInf[static_cast<std::size_t>(n + 1)];
        const double yl = k.C + st.YProfiloInf[static_cast<std::size_t>(n + 1)];
        c.Linea(xl, yl, xl + s.Larghezza - (s.XOrigine + k.B - k.Lm), yl, Palette(4));
    }

    // The profile behind the wall, the heel's vertical and the soil over the heel.
    {
        double x = ix, y = top;
        bool verticale = false;
        const int n = std::max(1, d.NumLatiProfilo);
        for (int i = 1; i <= n; ++i) {
            const double lx = Lato(d.LatoLx, i), dh = Lato(d.LatoDh, i);
            double x2 = x + lx, y2 = y + dh;
            if (i == n) {
                const double m = lx != 0 ? dh / lx : 0;
                x2 = std::max(destra, x);
                y2 = y + m * (x2 - x);
            }
            c.Linea(x, y, x2, y2, nero);
            if (!verticale && x2 >= k.B) {
                const double yb = x2 != x ? y + (y2 - y) * (k.B - x) / (x2 - x) : y2;
                c.Linea(k.B, k.T, k.B, yb, nero);
                verticale = true;
            }
            x = x2;
            y = y2;
        }
        c.Riempi(k.B - k.Lm / 2, k.T + k.H / 2, Palette(8));
    }

    // The water table.
    if (d.Falda == 1) {
        const double a = d.ProfonditaFalda;
        const double yw = top - a;
        const double a1 = std::atan2(k.Ii - k.Ei, k.Li - k.pi * k.Ii);  // underside of the inner shelf
        const double a2 = k.Lm > 0 ? std::atan((k.C - k.T) / k.Lm) : 0;  // top of the heel
        double x0;
        if (a < 0)
            x0 = ix;  // above the wall top: from the top of the inner face
        else if (k.mensolaIn && k.Pi < a && a < k.Pi + k.Ei)
            x0 = j2x;
        else if (k.mensolaIn && k.Pi + k.Ei < a && a < k.Pi + k.Ii && std::tan(a1) != 0)
            x0 = j2x - (a - k.Pi - k.Ei) / std::tan(a1);
        else if (k.H < a && a <= k.H + k.C - k.T && std::tan(a2) != 0)
            x0 = k.B - (k.H + k.C - k.T - a) / std::tan(a2);
        else if (k.H + k.C - k.T < a && (k.sperone ? a <= k.H + k.C + k.Ls : a <= k.H + k.C - k.T + k.M))
            x0 = k.B;
        else if (k.sperone ? a >= k.H + k.C + k.Ls : a >= k.H + k.C)
            x0 = sinistra;
        else if (a <= k.H)
            x0 = ix + k.pi * a;
        else
            x0 = k.B;  // between the heel edge's bottom and the toe's base
        const platform::Color ciano = Palette(11);
        c.Linea(x0, yw, destra, yw, ciano);
        // The water-table mark under the line's right end, in units of 1/1440 inch of picture.
        const double u = s.R * 2.54 / 1440;
        auto tratto = [&](double da, double a_, double giu) { c.Linea(destra - da * u, yw - giu * u, destra - a_ * u, yw - giu * u, ciano); };
        tratto(500, 50, 30);
        tratto(450, 300, 60);
        tratto(250, 100, 60);
        tratto(350, 200, 90);
    }

    // The surcharge bands of the loaded sides (the last side not prolonged).
    {
        double x = ix, y = top + 5;
        for (int i = 1; i <= d.NumLatiProfilo; ++i) {
            const double lx = Lato(d.LatoLx, i), dh = Lato(d.LatoDh, i), q = Lato(d.LatoQ, i);
            const double x2 = x + lx, y2 = y + dh;
            if (q > 0) {
                const double h = 0.02 * q;
                c.Linea(x, y, x, y + h + 5, nero);
                c.Linea(x, y + h, x2, y2 + h, nero);
                c.Linea(x2, y2 + h, x2, y2, nero);
                c.Linea(x2, y2, x, y, nero);
            }
            x = x2;
            y = y2;
        }
    }
    return g;
}

void GrigliaVistaPendio(DisegnoPendio& g, const GrigliaPendio& gr, int numero) {
    if (gr.NodiH < 1 || gr.NodiV < 1) return;
    Costruttore c{g, g.Scala};
    const platform::Color col = Palette(numero == 1 ? 3 : 9);
    for (int j = 0; j < gr.NodiH; ++j) {
        const double x = gr.X0 - j * gr.MagliaX;
        c.LineaR(x, gr.Y0, x, gr.Y0 + (gr.NodiV - 1) * gr.MagliaY, col, true);
    }
    for (int j = 0; j < gr.NodiV; ++j) {
        const double y = gr.Y0 + j * gr.MagliaY;
        c.LineaR(gr.X0, y, gr.X0 - (gr.NodiH - 1) * gr.MagliaX, y, col, true);
    }
}

std::string TitoloPendio(int condizione) {
    static const char* nomi[] = {"Statiche", "Sismiche Kv(+)", "Sismiche Kv(-)"};
    return std::string("Stabilità Globale in condizioni ") + nomi[std::clamp(condizione, 0, 2)];
}

namespace {

double Angolo(double a) {
    while (a >= 2 * kPi) a -= 2 * kPi;
    while (a < 0) a += 2 * kPi;
    return a;
}

}  // namespace

DisegnoPendio VistaCondizione(const DatiMuro& d, const RisultatiPendio& r, int condizione) {
    DisegnoPendio g = VistaStabilita(d);
    const CondizionePendio& k = r.Condizioni[static_cast<std::size_t>(std::clamp(condizione, 0, 2))];
    if (!k.Calcolata) return g;
    const ScalaPendio& s = g.Scala;
    Costruttore c{g, s};
    GrigliaVistaPendio(g, k.Griglia1, 1);
    if (k.Secondaria) GrigliaVistaPendio(g, k.Griglia2, 2);

    const platform::Color rosso = Palette(12);
    const double xc = k.XcCritico, yc = k.YcCritico, rr = k.RaggioCritico;
    g.Elementi.push_back(ArcoPendio{s.RX(xc), s.RY(yc), rr, Angolo(k.AngoloValleCritico), Angolo(k.AngoloMonteCritico), rosso});
    c.LineaR(xc, yc, k.XqCritico, k.YqCritico, rosso, true);
    c.LineaR(xc, yc, k.XvCritico, k.YvCritico, rosso, true);

    TestoPendio t;
    t.x = 20;
    t.y = 10;
    t.Colore = Palette(0);
    auto metri = [](double v) { return rt::format_number(v / 100, "0.00 m"); };
    t.Righe = {TitoloPendio(condizione), "", " Xc = " + metri(xc), "", " Yc = " + metri(yc), "",
               " R = " + metri(rr), "",
               " Fs = " + rt::format_number(k.FsMin, "0.00 ") + (k.FsMin >= 1 ? "> 1  OK!" : "< 1  NON VERIF.!")};
    g.Elementi.push_back(t);

    // Each slice's number (the slice between sides i and i + 1) outside the slip circle, against
    // the middle of the slice's base: there no slice's side runs. Rows further out, each a height
    // beyond the last, for the numbers that the slices beside leave no room for.
    const int n = std::min(k.NumStrisceCritico, static_cast<int>(k.Strisce.size()) - 1);
    const double cx = s.RX(xc), cy = s.RY(yc);
    for (int i = 1; i <= n; ++i) {
        const StrisciaPendio& st = k.Strisce[static_cast<std::size_t>(i)];
        c.LineaR(st.XBase, st.YBase, st.XTesta, st.YTesta, kColoreStrisce);
        if (i < n) {
            const StrisciaPendio& dopo = k.Strisce[static_cast<std::size_t>(i + 1)];
            TestoPendio num;
            num.x = s.RX(st.XBase);
            num.y = s.RY(st.YBase + 60 + n - 2 * i);
            num.Righe = {std::to_string(i)};
            num.Colore = kColoreStrisce;
            const double mx = (s.RX(st.XBase) + s.RX(dopo.XBase)) / 2, my = (s.RY(st.YBase) + s.RY(dopo.YBase)) / 2;
            const double lx = mx - cx, ly = my - cy, l = std::hypot(lx, ly);
            if (l > 0)
                for (int fila = 0; fila < 6; ++fila) num.Posti.push_back({mx, my, lx / l, ly / l, 0.15 + 1.15 * fila});
            g.Elementi.push_back(num);
        }
    }

    // The axes at the reference corner.
    const platform::Color mag = Palette(13);
    const double p = 0.12 * s.R;
    c.LineaR(0, 0, 7 * p, 0, mag);
    c.LineaR(7 * p, p, 9 * p, 0, mag);
    c.LineaR(9 * p, 0, 7 * p, -p, mag);
    c.LineaR(7 * p, -p, 7 * p, p, mag);
    // The "x" beyond the arrow's head, above the axis (the wall's top and the ground behind it
    // may run along it), else over the head, else under the axis.
    {
        TestoPendio x{s.RX(8 * p), s.RY(p / 6), {"x"}, mag, {}};
        const double r2 = std::sqrt(0.5);
        x.Posti = {{s.RX(9 * p), s.RY(0), r2, -r2, 0.1},
                   {s.RX(8 * p), s.RY(p), 0, -1, 0.1},
                   {s.RX(9 * p), s.RY(0), r2, r2, 0.1},
                   {s.RX(8 * p), s.RY(-p), 0, 1, 0.1}};
        g.Elementi.push_back(x);
    }
    c.LineaR(0, 0, 0, 7 * p, mag);
    c.LineaR(-p, 7 * p, 0, 9 * p, mag);
    c.LineaR(0, 9 * p, p, 7 * p, mag);
    c.LineaR(p, 7 * p, -p, 7 * p, mag);
    g.Elementi.push_back(TestoPendio{s.RX(-2.5 * p), s.RY(10 * p), {"y"}, mag});
    return g;
}

DisegnoPendio CerchioVistaPendio(const ScalaPendio& s, double xc, double yc, double r, const CerchioPendio& c) {
    DisegnoPendio g;
    g.Scala = s;
    Costruttore b{g, s};
    const platform::Color verde = Palette(2);
    if (!c.Strisce.empty() && c.Stato == CerchioPendio::Esito::Valido) {
        g.Elementi.push_back(ArcoPendio{s.RX(xc), s.RY(yc), r, Angolo(c.AngoloValle), Angolo(c.AngoloMonte), verde});
        b.LineaR(xc, yc, c.Xq, c.Yq, verde);
        b.LineaR(xc, yc, c.Xv, c.Yv, verde);
        for (std::size_t i = 1; i < c.Strisce.size(); ++i) {
            const StrisciaPendio& st = c.Strisce[i];
            b.LineaR(st.XBase, st.YBase, st.XTesta, st.YTesta, kColoreStrisce);
        }
    } else {
        g.Elementi.push_back(ArcoPendio{s.RX(xc), s.RY(yc), r, 0, 2 * kPi, verde});
    }
    return g;
}

namespace {

// A text's box in the picture (y down): from its top left corner, w wide, h high.
Riquadro BoxTesto(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }

}  // namespace

DisegnoPendio PosaTestiPendio(const DisegnoPendio& g, const std::function<MisuraTestoPendio(const std::string&)>& misura) {
    DisegnoPendio out = g;
    // The lines, the arcs as chords of a few degrees (counter-clockwise as shown, y down).
    std::vector<SegmentoFoglio> linee;
    for (const ElementoPendio& e : g.Elementi) {
        if (const auto* t = std::get_if<TrattoPendio>(&e)) {
            linee.push_back({t->x1, t->y1, t->x2, t->y2, false});
        } else if (const auto* a = std::get_if<ArcoPendio>(&e); a && a->Raggio > 0) {
            double fine = a->Fine;
            while (fine <= a->Inizio) fine += 2 * kPi;
            const int tratti = std::max(1, static_cast<int>(std::ceil((fine - a->Inizio) / (kPi / 90))));
            for (int j = 0; j < tratti; ++j) {
                const double t1 = a->Inizio + (fine - a->Inizio) * j / tratti, t2 = a->Inizio + (fine - a->Inizio) * (j + 1) / tratti;
                linee.push_back({a->x + a->Raggio * std::cos(t1), a->y - a->Raggio * std::sin(t1), a->x + a->Raggio * std::cos(t2),
                                 a->y - a->Raggio * std::sin(t2), false});
            }
        }
    }
    // Texts without places first, where they are (a block's lines one under the other, the
    // later ones from the left edge).
    std::vector<Riquadro> posati;
    for (const ElementoPendio& e : g.Elementi)
        if (const auto* t = std::get_if<TestoPendio>(&e); t && t->Posti.empty()) {
            double y = t->y;
            for (std::size_t r = 0; r < t->Righe.size(); ++r) {
                const MisuraTestoPendio m = misura(t->Righe[r]);
                posati.push_back(BoxTesto(r == 0 ? t->x : std::min(t->x, 0.0), y, m.Larghezza, m.Altezza));
                y += m.Altezza;
            }
        }
    const auto ostacoli = [&](const Riquadro& b) {
        int n = 0;
        for (const SegmentoFoglio& l : linee) n += Attraversa(l, b) ? 1 : 0;
        for (const Riquadro& p : posati) n += Sovrapposti(b, p) ? 1 : 0;
        return n;
    };
    for (ElementoPendio& e : out.Elementi) {
        auto* t = std::get_if<TestoPendio>(&e);
        if (!t || t->Posti.empty() || t->Righe.empty()) continue;
        const MisuraTestoPendio m = misura(t->Righe.front());
        const double w = m.Larghezza, h = m.Altezza;
        Riquadro scelto{};
        int meno = -1;
        for (const TestoPendio::Posto& p : t->Posti) {
            const double d = (std::fabs(p.Dx) * w + std::fabs(p.Dy) * h) / 2 + p.Scarto * h;
            const Riquadro b = BoxTesto(p.x + p.Dx * d - w / 2, p.y + p.Dy * d - h / 2, w, h);
            const int o = ostacoli(b);
            if (meno < 0 || o < meno) meno = o, scelto = b;
            if (o == 0) break;
        }
        t->x = scelto.x1, t->y = scelto.y1;
        posati.push_back(scelto);
    }
    return out;
}

void DisegnaPendio(platform::Surface& s, const DisegnoPendio& posare, bool persistente) {
    if (persistente) {
        s.set_auto_redraw(true);
        s.cls();
        s.scale(0, 0, posare.Scala.Larghezza, posare.Scala.Altezza);
        s.set_draw_width(1);
    } else {
        s.set_auto_redraw(false);
        s.refresh();
    }
    // The texts that keep clear of the lines, measured in the surface's font and scale.
    const DisegnoPendio g = PosaTestiPendio(posare, [&s](const std::string& t) {
        return MisuraTestoPendio{s.text_width(t), s.text_height(t)};
    });
    const platform::Color testo = s.fore_color();
    for (const ElementoPendio& e : g.Elementi) {
        if (const auto* t = std::get_if<TrattoPendio>(&e)) {
            s.set_draw_style(t->Punteggiato ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
            s.line(t->x1, t->y1, t->x2, t->y2, t->Colore);
        } else if (const auto* a = std::get_if<ArcoPendio>(&e)) {
            s.set_draw_style(platform::DrawStyle::Solid);
            if (a->Raggio > 0) s.arc(a->x, a->y, a->Raggio, a->Inizio, a->Fine, a->Colore);
        } else if (const auto* x = std::get_if<TestoPendio>(&e)) {
            s.set_fore_color(x->Colore);
            s.set_current_x(x->x);
            s.set_current_y(x->y);
            for (const std::string& riga : x->Righe) s.print(riga);
            s.set_fore_color(testo);
        } else if (const auto* f = std::get_if<RiempimentoPendio>(&e)) {
            s.set_fill_style(platform::FillStyle::Solid);
            s.set_fill_color(f->Colore);
            s.flood_fill(f->x, f->y, platform::qb_color(0));
            s.set_fill_style(platform::FillStyle::Transparent);
        }
    }
    s.set_draw_style(platform::DrawStyle::Solid);
    if (persistente) s.set_auto_redraw(true);
}

}  // namespace dunor
