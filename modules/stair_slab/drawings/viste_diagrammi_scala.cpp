#include "modules/stair_slab/drawings/viste_diagrammi_scala.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/barra_riferimento.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "modules/stair_slab/drawings/scala_diagrammi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

const DatiScala& Dati(const RisultatiScala& r) { return r.Calcolo.dati; }

double Lunghezza(const RisultatiScala& r) {
    const DatiScala& d = Dati(r);
    return d.LuceSbalzoSx + d.LuceComplessiva + d.LuceSbalzoDx;
}

void Ridimensiona(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona) c.Ridimensiona(s, w, h);
    else s.resize(w, h);
}

std::string UnitaMomento(const ContestoViste& c) { return c.SI() ? "daN\xC2\xB7m" : "kg\xC2\xB7m"; }
std::string UnitaTaglio(const ContestoViste& c) { return c.SI() ? "daN" : "kg"; }

void Carattere(platform::Surface& s, double size, bool bold, const char* nome = nullptr) {
    platform::Font f = s.font();
    f.size = size;
    f.bold = bold;
    if (nome) f.name = nome;
    s.set_font(f);
}

// The support at x on the axis at y-up ordinate ya: a grey triangle 40 wide, 20 deep, and its
// number in Arial 7 with its top `sotto` units below the axis, `sposta` units right.
void Appoggio(platform::Surface& s, double x, double ya, int numero, double sotto, double sposta) {
    const platform::Color g = platform::qb_color(8);
    const double y = -ya;
    s.set_draw_width(1);
    s.line(x, y, x - 20, y + 20, g);
    s.line(x - 20, y + 20, x + 20, y + 20, g);
    s.line(x + 20, y + 20, x, y, g);
    const platform::Font prima = s.font();
    Carattere(s, 7, false, "Arial");
    const std::string t = std::to_string(numero);
    ScriviVista(s, x - s.text_width(t) / 2 + sposta, y + sotto, t, platform::qb_color(0));
    s.set_font(prima);
}

void Asse(platform::Surface& s, double x1, double x2, double ya) {
    s.set_draw_width(2);
    s.line(x1, -ya, x2, -ya, platform::qb_color(0));
    s.set_draw_width(1);
}

void Intestazione(platform::Surface& s, double kx, double ky, const std::string& testo) {
    DisegnaBandaTitolo(s, kx, ColoreRGB(240, 240, 240), ColoreRGB(127, 127, 127), 1, 19 * ky, 18 * ky);
    Carattere(s, 8.25, false);
    ScriviVista(s, 15 * kx, 3 * ky, testo, platform::qb_color(0));
}

// The x of the left support: centred, raised to a multiple of 10 on the diagram panels.
double OrigineX(const RisultatiScala& r, double SW, bool arrotonda) {
    const DatiScala& d = Dati(r);
    double x0 = arrotonda ? d.LuceSbalzoSx + SW / 2 - Lunghezza(r) / 2 : d.LuceSbalzoSx + (SW / 2 + 50) - Lunghezza(r) / 2;
    if (arrotonda) {
        const double m = std::fmod(std::nearbyint(x0), 10.0);
        if (m > 0) x0 = x0 - m + 10;
    }
    return x0;
}

ImpostazioneDiagrammaScala Vista(platform::Surface& s, const RisultatiScala& r, const ContestoViste& c, bool momento) {
    ImpostazioneDiagrammaScala d;
    const char* tag = momento ? "09-V.M " : "09-V.T ";
    rt::run_trapped(tag, [&](int& cl) {
        cl = 1;
        d = ImpostaDiagrammaScala(r, momento, s.width_pixels(), s.height_pixels());
        const double k = d.k, ya = d.YAsse;
        const auto& O = d.OrigineVista;
        const std::string intestazione = momento ? "Momento " + c.UMForza + "\xC2\xB7m]" : "Taglio " + c.UMForza + "]";
        // The frame and the curve; for the bitmap with its title and scale bar, for the screen
        // with the header band.
        auto disegna = [&](bool bitmap) {
            s.set_auto_redraw(true);
            s.cls();
            s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
            s.set_draw_style(platform::DrawStyle::Solid);
            if (r.Riuscito) {
                Carattere(s, 8.25, false);
                const double fine = O[2] + d.LuceTratti[2];
                Asse(s, O[0], fine, ya);
                for (int i = 1; i <= 2; ++i) Appoggio(s, O[i], ya, i, 40, momento ? 0 : 6);
                if (d.Scala > 0) {
                    platform::Surface* prima = Disegno.PicDisegno;
                    Disegno.PicDisegno = &s;
                    Disegno.ColoreDis = 12;
                    if (momento) Diagramma_Momento(r, O[1], ya, d.Scala);
                    else Diagramma_Taglio(r, O[1], ya, d.Scala);
                    Disegno.PicDisegno = prima;
                    if (momento) Asse(s, O[0], fine, ya);
                }
            }
            const auto barra = [&](double y0) {
                if (!r.Riuscito || !(d.Scala > 0)) return;
                const int V = ValoreBarraScalaScala(d.Scala, ya);
                DisegnaBarraRiferimento(s, O[0], y0, V / d.Scala,
                                        std::to_string(V) + " " + (momento ? UnitaMomento(c) : UnitaTaglio(c)),
                                        platform::qb_color(0));
            };
            if (!bitmap) {
                // On screen too the curve is read against its scale, just under the header band.
                Carattere(s, 8.25, false);
                barra(26 * k);
                Intestazione(s, k, k, intestazione);
                return;
            }
            const std::string titolo =
                momento ? "Diagramma inviluppo del momento flettente" : "Diagramma inviluppo del taglio";
            Carattere(s, 6.75, true);
            ScriviVista(s, (d.ScaleWidth - s.text_width(titolo)) / 2, d.ScaleHeight - 2 * s.text_height(titolo), titolo,
                        platform::qb_color(0));
            barra(20 * k);
        };
        cl = 2;
        if (r.Riuscito) {
            disegna(true);
            cl = 3;
            SalvaImmagineVista(s, c, momento ? "_Mom.bmp" : "_Tag.bmp", tag);
        }
        cl = 4;
        disegna(false);
    });
    return d;
}

// A load box: hatched with vertical lines, from its base up by 0.1 per kg/m².
void Box(platform::Surface& p, SchemaCarichiScala* st, double x1, double x2, double base, double carico,
         bool variabile, platform::Color colore) {
    if (!(x2 > x1)) return;
    const double alto = base + 0.1 * carico;
    p.set_fill_style(platform::FillStyle::VerticalLine);
    p.set_fill_color(colore);
    p.box(x1, -base, x2, -alto, colore, false);
    p.set_fill_style(platform::FillStyle::Transparent);
    if (st) st->Box.push_back({x1, base, x2, alto, variabile, carico});
}

void Forza(platform::Surface& p, double x, double y1, double F) {
    const platform::Color b = platform::qb_color(9);
    p.line(x, -(y1 + 5), x, -(y1 + 55 + 0.1 * std::abs(F)), b);
    p.line(x, -(y1 + 5), x - 20, -(y1 + 25), b);
    p.line(x, -(y1 + 5), x + 20, -(y1 + 25), b);
}

void Coppia(platform::Surface& p, double x, double y1, double M) {
    const platform::Color b = platform::qb_color(9);
    const double sg = M > 0 ? 1 : -1;
    p.arc(x, -(y1 + 5), 50, 0, std::numbers::pi, b);
    p.line(x, -(y1 + 5), x, -(y1 + 15), b);
    const double xe = x + 50 * sg, ye = y1 + 10;
    p.line(xe, -ye, xe - 20 * sg, -(y1 + 15), b);
    p.line(xe, -ye, xe + 5, -(y1 + 30), b);
}

}  // namespace

ImpostazioneDiagrammaScala ImpostaDiagrammaScala(const RisultatiScala& r, bool momento, double w, double h) {
    ImpostazioneDiagrammaScala d;
    const DatiScala& s = Dati(r);
    d.ScaleWidth = Lunghezza(r) + 150;
    d.k = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    const double x0 = OrigineX(r, d.ScaleWidth, true);
    d.OrigineVista = {x0 - s.LuceSbalzoSx, x0, x0 + s.LuceComplessiva};
    d.LuceTratti = {s.LuceSbalzoSx, s.LuceComplessiva, s.LuceSbalzoDx};
    d.YAsse = -d.ScaleHeight / 2 - 9 * d.k;
    // The largest ordinate the curve reaches, whichever part draws it: the fixed-end curve of the
    // strip criterion and the support verticals can pass the run's extremes.
    double V = !r.Riuscito ? 0
               : momento   ? std::max(std::abs(r.MomentoMaxPos), std::abs(r.MomentoMaxNeg))
                           : std::max(std::abs(r.TaglioMax), std::abs(r.TaglioMaxNeg));
    if (r.Riuscito)
        for (const SegmentoDiagramma& g : momento ? SegmentiMomentoScala(r, 0, 0, 1) : SegmentiTaglioScala(r, 0, 0, 1))
            V = std::max({V, std::abs(g.y1), std::abs(g.y2)});
    const double utile = d.ScaleHeight - (momento ? 29 : 28) * d.k;
    d.Scala = V > 0 && utile > 0 ? 2 * V / utile : 0;
    return d;
}

int ValoreBarraScalaScala(double scala, double ya) {
    return static_cast<int>(ValoreRiferimento(scala, ya, {2000, 1000, 500, 200, 100, 50}));
}

ImpostazioneDiagrammaScala DiagrammaInviluppoMomenti(platform::Surface& s, const RisultatiScala& r,
                                                     const ContestoViste& c) {
    return Vista(s, r, c, true);
}
ImpostazioneDiagrammaScala DiagrammaInviluppoTagli(platform::Surface& s, const RisultatiScala& r,
                                                   const ContestoViste& c) {
    return Vista(s, r, c, false);
}

SchemaCarichiScala DiagrammaCarichi(platform::Surface& p, const RisultatiScala& r, const ContestoViste& c) {
    SchemaCarichiScala st;
    rt::run_trapped("09-V.C ", [&](int& cl) {
        const DatiScala& d = Dati(r);
        const double SW = Lunghezza(r) + 150;
        const double x0 = OrigineX(r, SW, false);
        st.OrigineVista = {x0 - d.LuceSbalzoSx, x0, x0 + d.LuceComplessiva};
        st.BarraStato = rt::format_number(x0, "0.0");
        const double Ls = d.LuceSbalzoSx, L = d.LuceComplessiva, Ld = d.LuceSbalzoDx, a = d.LucePianerottoloSx,
                     ad = d.LucePianerottoloDx, rr = d.LuceRampa, bs = d.BaseTraveAppoggioSx / 2,
                     bd = d.BaseTraveAppoggioDx / 2;
        const double GP = d.CaricoG1Pianerottolo + d.CaricoG2Pianerottolo, GR = d.CaricoG1Rampa + d.CaricoG2Rampa;
        const double F[2] = {d.ForzaF1, d.ForzaF2}, xF[2] = {d.AscissaF1, d.AscissaF2};
        const double M[2] = {d.MomentoM1, d.MomentoM2}, xM[2] = {d.AscissaM1, d.AscissaM2};
        for (int pass = 1; pass <= 2; ++pass) {
            cl = 10 * pass;
            // The bitmap holds both schemes as the screen shows them (the second, fixed at the beam
            // faces, ends some 350 pixels down) and its title under them.
            Ridimensiona(p, c, p.width_pixels() > 0 ? p.width_pixels() : 300, pass == 1 ? kAltezzaCdC : 603);
            const double W = p.width_pixels(), H = p.height_pixels();
            const double SH = W > 0 ? SW * H / W : 0, kx = W > 0 ? SW / W : 1, ky = H > 0 ? SH / H : 1;
            p.set_auto_redraw(true);
            p.cls();
            p.scale(0, 0, SW, SH);
            p.set_draw_style(platform::DrawStyle::Solid);
            SchemaCarichiScala* registra = pass == 2 ? &st : nullptr;
            if (r.Riuscito) {
                for (int n = 1; n <= 2; ++n) {
                    Carattere(p, 8.25, false);
                    ScriviVista(p, 3 * kx, (150 * n + 10) * ky, std::to_string(n), platform::qb_color(0));
                    const double y = -(150 * n + 20) * ky;
                    const platform::Color blu = platform::qb_color(1), verde = platform::qb_color(2);
                    if (n == 1) {
                        Asse(p, x0 - Ls, x0 + L + Ld, y);
                        Appoggio(p, x0, y, 1, 40, 0);
                        Appoggio(p, x0 + L, y, 2, 40, 0);
                        Box(p, registra, x0 - Ls, x0 + a, y + 20, GP, false, blu);
                        Box(p, registra, x0 + a, x0 + a + rr, y + 20, GR, false, blu);
                        Box(p, registra, x0 + L - ad, x0 + L + Ld, y + 20, GP, false, blu);
                        Box(p, registra, x0 - Ls, x0 + L + Ld, y + 40 + 0.1 * GR, d.CaricoVariabile, true, verde);
                    } else {
                        Asse(p, x0 + bs, x0 + L - bd, y);
                        for (int i = 1; i <= 2; ++i) {
                            const double x = i == 1 ? x0 + bs : x0 + L - bd, dx = i == 1 ? -10 : 10;
                            const platform::Color g = platform::qb_color(8);
                            p.set_draw_width(2);
                            p.line(x, -(y - 20), x, -(y + 20), g);
                            p.set_draw_width(1);
                            for (int t = -2; t <= 2; ++t) p.line(x + dx, -(y + 10 * t + dx), x, -(y + 10 * t), g);
                            const platform::Font prima = p.font();
                            Carattere(p, 7, false, "Arial");
                            const std::string nome = std::to_string(i);
                            ScriviVista(p, st.OrigineVista[i] - 10 - p.text_width(nome) / 2, -y + 30, nome,
                                        platform::qb_color(0));
                            p.set_font(prima);
                        }
                        if (a > 0) Box(p, registra, x0 + bs, x0 + a, y + 20, GP, false, blu);
                        Box(p, registra, a > 0 ? x0 + a : x0 + bs, ad > 0 ? x0 + L - ad : x0 + L - bd, y + 20, GR,
                            false, blu);
                        if (ad > 0) Box(p, registra, x0 + L - ad, x0 + L - bd, y + 20, GP, false, blu);
                        Box(p, registra, x0 + bs, x0 + L - bd, y + 40 + 0.1 * GR, d.CaricoVariabile, true, verde);
                    }
                    for (int j = 0; j < 2; ++j) {
                        const bool dentro = n == 1 || (xF[j] > bs && xF[j] < L - bd);
                        if (F[j] != 0 && dentro) Forza(p, x0 + xF[j], y, F[j]);
                        const bool dentro_m = n == 1 || (xM[j] > bs && xM[j] < L - bd);
                        if (M[j] != 0 && dentro_m) Coppia(p, x0 + xM[j], y, M[j]);
                    }
                }
            }
            if (pass == 1) {
                Carattere(p, 6.75, true);
                const std::string t = "Schema condizioni di carico";
                ScriviVista(p, (SW - p.text_width(t)) / 2, SH - 2 * p.text_height(t), t, platform::qb_color(0));
                SalvaImmagineVista(p, c, "_CdC.bmp", "09-V.C ");
            } else {
                Intestazione(p, kx, ky, "Schemi di carico");
            }
        }
    });
    return st;
}

LetturaDiagrammaScala MouseMoveDiagrammaScala(platform::Surface& s, platform::Surface* altra, const RisultatiScala& r,
                                              bool momento, double x, double y, const ContestoViste& c) {
    LetturaDiagrammaScala l;
    rt::run_trapped(momento ? "09-P2.MM " : "09-P3.MM ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        const ImpostazioneDiagrammaScala d = ImpostaDiagrammaScala(r, momento, s.width_pixels(), s.height_pixels());
        for (int i = 0; i <= 2; ++i)
            if (d.LuceTratti[i] > 0 && d.OrigineVista[i] <= x && x <= d.OrigineVista[i] + d.LuceTratti[i])
                l.TrattoCorrente = i;
        cl = 2;
        MirinoDiagramma(s, x, y, d.k);
        if (altra) {
            altra->set_auto_redraw(false);
            altra->refresh();
            altra->set_draw_style(platform::DrawStyle::Dot);
            altra->line(x, altra->scale_top() + 18 * d.k, x, altra->scale_top() + altra->scale_height(),
                        platform::qb_color(8));
            altra->set_draw_style(platform::DrawStyle::Solid);
        }
        cl = 3;
        if (!r.Riuscito || !(d.OrigineVista[0] <= x && x <= d.OrigineVista[2] + d.LuceTratti[2]) || l.TrattoCorrente < 0)
            return;
        l.SullaScala = true;
        const int t = l.TrattoCorrente;
        const std::string distanza = t == 0 ? rt::format_number(d.LuceTratti[0] - (x - d.OrigineVista[0]), "-0")
                                            : rt::format_number(x - d.OrigineVista[t], "0");
        l.Valore = momento ? d.Scala * (y + d.YAsse) : d.Scala * (-y - d.YAsse);
        l.ToolTip = "X=" + distanza + " [cm]  " + (momento ? "M=" : "T=") + rt::format_number(l.Valore, "0.0") + " [" +
                    (momento ? UnitaMomento(c) : UnitaTaglio(c)) + "]";
    });
    return l;
}

LetturaDiagrammaScala MouseMoveCarichiScala(platform::Surface& p, const SchemaCarichiScala& st, const RisultatiScala& r,
                                            double x, double y, const ContestoViste& c) {
    LetturaDiagrammaScala l;
    rt::run_trapped("09-P1.MM ", [&](int&) {
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        if (!r.Riuscito) return;
        p.set_auto_redraw(false);
        p.refresh();
        const std::string unita = c.SI() ? "daN/m\xC2\xB2" : "kg/m\xC2\xB2";
        for (const BoxCaricoScala& b : st.Box) {
            const double ya = -y;  // the pointer's y-up ordinate
            if (!(b.x1 <= x && x <= b.x2 && std::min(b.y1, b.y2) <= ya && ya <= std::max(b.y1, b.y2))) continue;
            p.box(b.x1, -b.y1, b.x2, -b.y2, platform::qb_color(12), true);
            l.ToolTip = std::string(b.variabile ? "Qvar = " : "Qperm = ") + rt::format_number(b.carico, "0") + " [" +
                        unita + "]";
        }
    });
    return l;
}

}  // namespace dunor
