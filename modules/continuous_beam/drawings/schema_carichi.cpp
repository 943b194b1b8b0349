#include "modules/continuous_beam/drawings/schema_carichi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/testi_viste.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The beam of the scheme: lengths in cm, characteristic loads.
TraveCalcolo TraveSchema(const RisultatiTrave& r) {
    TraveCalcolo t = r.Trave;
    AttivaValoriCaratteristici(t);
    TrasformaInCentimetri(t);
    return t;
}

bool Caricata(const RisultatiTrave& r, int c, int i) {
    return u(c) < r.CampataCaricata.size() && u(i) < r.CampataCaricata[u(c)].size() && r.CampataCaricata[u(c)][u(i)];
}

// A row shows in condition c when it is permanent or its span is loaded in c.
bool Mostrata(const RisultatiTrave& r, int codice, int c, int i) { return codice == 1 || Caricata(r, c, i); }

struct Geometria {
    double SW = 0, SH = 0, kx = 1, ky = 1, XOrigine = 0;
    std::vector<double> XA;
};

Geometria Layout(const RisultatiTrave& r, const TraveCalcolo& t, double w, double h) {
    Geometria g;
    const double trave = r.LunghezzaTotale + r.LuceSbalzoSin + r.LuceSbalzoDes;
    g.SW = trave + 150;
    g.SH = w > 0 ? g.SW * h / w : 0;
    g.kx = w > 0 ? g.SW / w : 1;
    g.ky = h > 0 ? g.SH / h : 1;
    g.XOrigine = g.SW / 2 + 50;
    const double x1 = g.XOrigine - trave / 2 + r.LuceSbalzoSin;
    g.XA.assign(u(r.n + 2), 0.0);
    g.XA[0] = x1 - r.LuceSbalzoSin;
    if (r.n + 1 >= 1) g.XA[1] = x1;
    for (int i = 1; i <= r.n; ++i) g.XA[u(i + 1)] = g.XA[u(i)] + t.campata(i).LuceCampata;
    return g;
}

// The level of every distributed row of span i in condition c: level 1 above the band, each
// row above the tallest end of the one before (drawing ordinates).
std::vector<double> Livelli(const CampataTrave& c, double livello1, double scala, double ky) {
    std::vector<double> l(c.CarDistr.size() + 1, 0.0);
    if (c.CarDistr.empty()) return l;
    l[1] = livello1;
    for (std::size_t r = 2; r <= c.CarDistr.size(); ++r) {
        const auto& p = c.CarDistr[r - 2];
        l[r] = l[r - 1] + std::max(p.Iniziale, p.Finale) * scala + 5 * ky;
    }
    return l;
}

}  // namespace

DimensioniSchema DimensioniPrimoPasso(int n, bool tutte) {
    DimensioniSchema d;
    d.ScaleTop = 110.0 * (n - 1);
    d.AltezzaPx = n < 2 ? 120 * (n + 1) : 96 * (n + 1);
    if (!tutte) d.AltezzaPx = 180;
    d.TitoloPx = tutte ? 90.0 * (n + 1) + 45 : 135;
    return d;
}

void Vista_CondizioniCarico(platform::Surface& s, const RisultatiTrave& r, const ContestoViste& c,
                            SchemaCarichi& sc) {
    rt::run_trapped("02-V.C ", [&](int& cl) {
        cl = 1;
        const int n = r.n;
        const bool tutte = r.Parametri.AnalisiTutteCdC;
        const TraveCalcolo t = TraveSchema(r);
        if (n < 3) {
            sc.ScalaCarichiPermanenti = 0.1;
            sc.ScalaCarichiDistribuiti = 0.05;
        }
        const double S = sc.ScalaCarichiDistribuiti;
        const int larghezza = s.width_pixels();
        // The screen pass keeps the height the window laid the picture out with; its conditions
        // stand 90 pixels apart, closer when they would not fit in it.
        const int altezza_schermo = std::max(1, s.height_pixels());
        const int condizioni = tutte ? n + 1 : 1;
        for (int passo = 1; passo <= 2; ++passo) {
            cl = 4;
            // Sized first, so that the first pass' picture is still whole when the second one
            // sizes the picture for the screen.
            const DimensioniSchema dim = DimensioniPrimoPasso(n, tutte);
            const int altezza = passo == 1 ? dim.AltezzaPx : altezza_schermo;
            const double passo_px =
                passo == 1 ? 90.0 : std::clamp((altezza_schermo - 40.0) / condizioni, 30.0, 90.0);
            if (c.Ridimensiona)
                c.Ridimensiona(s, larghezza, altezza);
            else
                s.resize(larghezza, altezza);
            cl = 3;
            s.set_auto_redraw(true);
            s.cls();
            sc.QuoteCarichiPic1.assign(u(n + 2), std::vector<double>(51, 0.0));
            const Geometria g = Layout(r, t, s.width_pixels(), s.height_pixels());
            const double top = passo == 1 ? dim.ScaleTop : 0;
            s.scale(0, top, g.SW, top + g.SH);
            cl = 5;
            sc.XAppoggiVista = g.XA;
            const double kx = g.kx, ky = g.ky;
            sc.BarraStato = rt::format_number(g.XA.size() > 1 ? g.XA[1] : 0.0, "0.0");
            cl = 7;
            for (int h = 1; h <= condizioni; ++h) {
                const double yb = -(passo_px * h + 20) * ky;
                s.set_font_size(8.25);
                ScriviVista(s, 3 * kx, (passo_px * h + 10) * ky, std::to_string(h) + "\xC2\xB0", platform::qb_color(0));
                DisegnaAsseEAppoggi(s, r, g.XA, yb, 40, 20, 40);
                s.set_font_size(8.25);
                // Permanent band.
                const double q0 = yb + 20;
                sc.QuoteCarichiPic1[u(h)][0] = q0;
                for (int i = 0; i <= n + 1; ++i) {
                    const double L = t.campata(i).LuceCampata;
                    if (L <= 0) continue;
                    s.box(g.XA[u(i)], -q0, g.XA[u(i)] + L, -(q0 + 15 * ky), platform::qb_color(1));
                }
                // Distributed loads, each row on its level.
                sc.QuoteCarichiPic1[u(h)][1] = q0 + 15 * ky + 5 * ky;
                for (int i = 0; i <= n + 1; ++i) {
                    const CampataTrave& ca = t.campata(i);
                    if (ca.LuceCampata <= 0) continue;
                    const std::vector<double> liv = Livelli(ca, sc.QuoteCarichiPic1[u(h)][1], S, ky);
                    for (std::size_t rr = 1; rr <= ca.CarDistr.size(); ++rr) {
                        const auto& q = ca.CarDistr[rr - 1];
                        if (!Mostrata(r, q.Codice, h, i)) continue;
                        const double lv = liv[rr];
                        if (rr <= 50) sc.QuoteCarichiPic1[u(h)][rr] = lv;
                        const double xs = g.XA[u(i)] + q.Distanza, xe = xs + q.Ampiezza;
                        const double ys = lv + q.Iniziale * S, ye = lv + q.Finale * S;
                        const platform::Color v = platform::qb_color(2);
                        s.line(xs, -lv, xe, -lv, v);
                        s.line(xe, -lv, xe, -ye, v);
                        s.line(xe, -ye, xs, -ys, v);
                        s.line(xs, -ys, xs, -lv, v);
                    }
                }
                // Forces and couples.
                const platform::Color blu = platform::qb_color(9);
                for (int i = 0; i <= n + 1; ++i) {
                    const CampataTrave& ca = t.campata(i);
                    if (ca.LuceCampata <= 0) continue;
                    for (const ForzaTrave& f : ca.Forze) {
                        if (!Mostrata(r, f.Codice, h, i)) continue;
                        const double xf = g.XA[u(i)] + f.Distanza;
                        s.line(xf, -(yb + 5), xf, -(yb + 5 + f.Valore * 0.05), blu);
                        s.line(xf, -(yb + 5), xf - 20, -(yb + 25), blu);
                        s.line(xf, -(yb + 5), xf + 20, -(yb + 25), blu);
                    }
                    for (const CoppiaTrave& m : ca.Coppie) {
                        if (!Mostrata(r, m.Codice, h, i)) continue;
                        const double xc = g.XA[u(i)] + m.Distanza;
                        const double sg = m.Valore > 0 ? 1 : (m.Valore < 0 ? -1 : 0);
                        s.arc(xc, -(yb + 5), 50, 0, std::numbers::pi, blu);
                        s.line(xc, -(yb + 5), xc, -(yb + 15), blu);
                        s.line(xc + 52 * sg, -(yb + 15), xc + 12 * sg, -(yb + 20), blu);
                        s.line(xc + 52 * sg, -(yb + 15), xc + 52 * sg + 5, -(yb + 55), blu);
                    }
                }
            }
            if (passo == 1) {
                cl = 8;
                s.set_font_size(6.75);
                s.set_font_bold(true);
                const std::string titolo = "Schema condizioni di carico";
                ScriviVista(s, (g.SW - s.text_width(titolo)) / 2, dim.TitoloPx * ky, titolo, platform::qb_color(0));
                SalvaImmagineVista(s, c, "_CdC.bmp", "02-V.C ");
            }
        }
        cl = 9;
        const double kx = s.scale_width() / std::max(1, s.width_pixels());
        const double ky = s.scale_height() / std::max(1, s.height_pixels());
        s.set_fore_color(platform::qb_color(0));
        s.set_fill_style(platform::FillStyle::Transparent);
        s.set_fill_color(platform::qb_color(0));
        s.box(1, 1, s.scale_width(), 19 * ky, ColoreRGB(240, 240, 240), true);
        s.box(0, 0, s.scale_width() - kx, 18 * ky, ColoreRGB(127, 127, 127), false);
        s.set_font_size(8.25);
        ScriviVista(s, 15 * kx, 3 * ky, "Condizioni di Carico", platform::qb_color(0));
        cl = 10;
        sc.ScalaCarichiPermanenti = 0.1;
    });
}

LetturaSchema MouseMoveSchema(platform::Surface& s, const RisultatiTrave& r, const SchemaCarichi& sc, double x,
                              double y, const ContestoViste& c) {
    LetturaSchema l;
    rt::run_trapped("02-P1.MM: ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        cl = 2;
        const int n = r.n;
        const TraveCalcolo t = TraveSchema(r);
        const Geometria g = Layout(r, t, s.width_pixels(), s.height_pixels());
        const double ky = g.ky;
        cl = 3;
        for (int i = 0; i <= n + 1; ++i) {
            const double L = t.campata(i).LuceCampata;
            if (L > 0 && g.XA[u(i)] <= x && x <= g.XA[u(i)] + L) l.CampataCorrente = i;
        }
        cl = 4;
        const platform::Color rosso = platform::qb_color(12);
        s.set_fill_style(platform::FillStyle::Solid);
        s.set_fill_color(rosso);
        s.set_fore_color(rosso);
        s.set_auto_redraw(false);
        s.refresh();
        s.set_draw_width(1);
        s.set_draw_style(platform::DrawStyle::Solid);
        const std::string unita = c.SI() ? "daN/m" : "kg/m";
        const std::string campata = "Camp." + std::to_string(l.CampataCorrente) + "  ";
        const auto fra = [&](double a, double b) {
            const double lo = std::min(std::fabs(a), std::fabs(b)), hi = std::max(std::fabs(a), std::fabs(b));
            return lo <= y && y <= hi;
        };
        const int condizioni = static_cast<int>(sc.QuoteCarichiPic1.size()) - 1;
        cl = 5;
        for (int i = 0; i <= n + 1; ++i) {
            const CampataTrave& ca = t.campata(i);
            const double L = ca.LuceCampata;
            if (L <= 0 || !(g.XA[u(i)] <= x && x <= g.XA[u(i)] + L)) continue;
            const double G = ca.CaricoG1 + ca.CaricoG2;
            for (int h = 1; h <= condizioni; ++h) {
                const double q0 = sc.QuoteCarichiPic1[u(h)][0];
                if (q0 == 0 || !fra(q0 + G * sc.ScalaCarichiPermanenti, q0)) continue;
                s.box(g.XA[u(i)], -q0, g.XA[u(i)] + L, -(q0 + 15 * ky), rosso, true);
                l.ToolTip = campata + "Qperm=" + rt::format_number(G, "0") + " [" + unita + "]";
            }
        }
        cl = 6;
        for (int i = 0; i <= n + 1; ++i) {
            const CampataTrave& ca = t.campata(i);
            const double L = ca.LuceCampata;
            if (L <= 0) continue;
            for (int h = 1; h <= condizioni; ++h) {
                if (!Caricata(r, h, i)) continue;
                const std::vector<double> liv = Livelli(ca, sc.QuoteCarichiPic1[u(h)][1], sc.ScalaCarichiDistribuiti, ky);
                for (std::size_t rr = 1; rr <= ca.CarDistr.size(); ++rr) {
                    const auto& q = ca.CarDistr[rr - 1];
                    const double xs = g.XA[u(i)] + q.Distanza, xe = xs + q.Ampiezza, lv = liv[rr];
                    const double qmax = std::max(q.Iniziale, q.Finale), qmin = std::min(q.Iniziale, q.Finale);
                    if (!(xs <= x && x <= xe) || !fra(lv + qmax * sc.ScalaCarichiDistribuiti, lv)) continue;
                    // The whole span highlighted, filled from a point inside at mid-span.
                    const double S = sc.ScalaCarichiDistribuiti;
                    const double a = g.XA[u(i)], b = a + L;
                    s.line(a, -lv, a, -(lv + q.Iniziale * S), rosso);
                    s.line(a, -(lv + q.Iniziale * S), b, -(lv + q.Finale * S), rosso);
                    s.line(b, -(lv + q.Finale * S), b, -lv, rosso);
                    s.line(b, -lv, a, -lv, rosso);
                    s.flood_fill((a + b) / 2, -lv - (qmin + std::fabs(q.Finale - q.Iniziale) / 2) * S / 2, rosso);
                    l.ToolTip = campata + (qmax != qmin ? "Qvar,max=" : "Qvar=") + rt::format_number(qmax, "0") +
                                " [" + unita + "]";
                }
            }
        }
    });
    return l;
}

}  // namespace dunor
