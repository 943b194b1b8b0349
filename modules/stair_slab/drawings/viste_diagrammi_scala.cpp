#include "modules/stair_slab/drawings/viste_diagrammi_scala.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// The moment or shear panel as the shared drawing and read-out take it: the design curve with
// the fixed-end one, the support numbers of the shear moved right, the scale bar on screen too,
// the distance over the left cantilever read from the left support.
PannelloScala Pannello(const RisultatiScala& r, bool momento) {
    PannelloScala p;
    p.modulo = "09";
    p.momento = momento;
    p.riuscito = r.Riuscito;
    p.imposta = [&r, momento](double w, double h) { return ImpostaDiagrammaScala(r, momento, w, h); };
    p.curva = [&r, momento](double x0, double y0, double scala) {
        if (momento) Diagramma_Momento(r, x0, y0, scala);
        else Diagramma_Taglio(r, x0, y0, scala);
    };
    p.distanza = [](const ImpostazionePannelloScala& d, int t, double x) {
        return t == 0 ? rt::format_number(d.LuceTratti[0] - (x - d.OrigineVista[0]), "-0")
                      : rt::format_number(x - d.OrigineVista[static_cast<std::size_t>(t)], "0");
    };
    p.SpostaNumeriAppoggi = momento ? 0 : 6;
    p.BarraASchermo = true;
    return p;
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
    const DatiScala& s = Dati(r);
    // The largest ordinate the curve reaches, whichever part draws it: the fixed-end curve of the
    // strip criterion and the support verticals can pass the run's extremes.
    double V = !r.Riuscito ? 0
               : momento   ? std::max(std::abs(r.MomentoMaxPos), std::abs(r.MomentoMaxNeg))
                           : std::max(std::abs(r.TaglioMax), std::abs(r.TaglioMaxNeg));
    if (r.Riuscito)
        for (const SegmentoDiagramma& g : momento ? SegmentiMomentoScala(r, 0, 0, 1) : SegmentiTaglioScala(r, 0, 0, 1))
            V = std::max({V, std::abs(g.y1), std::abs(g.y2)});
    return ImpostaPannelloScala(s.LuceSbalzoSx, s.LuceComplessiva, s.LuceSbalzoDx, V, momento, w, h,
                                [&r](double SW) { return OrigineX(r, SW, true); });
}

int ValoreBarraScalaScala(double scala, double ya) { return ValoreBarraScala(scala, ya); }

ImpostazioneDiagrammaScala DiagrammaInviluppoMomenti(platform::Surface& s, const RisultatiScala& r,
                                                     const ContestoViste& c, std::string* non_salvata) {
    EsitoPannelloScala e = DisegnaPannelloScala(s, Pannello(r, true), c);
    if (non_salvata) *non_salvata = e.ImmagineNonSalvata;
    return e.Imp;
}
ImpostazioneDiagrammaScala DiagrammaInviluppoTagli(platform::Surface& s, const RisultatiScala& r,
                                                   const ContestoViste& c, std::string* non_salvata) {
    EsitoPannelloScala e = DisegnaPannelloScala(s, Pannello(r, false), c);
    if (non_salvata) *non_salvata = e.ImmagineNonSalvata;
    return e.Imp;
}

SchemaCarichiScala DiagrammaCarichi(platform::Surface& p, const RisultatiScala& r, const ContestoViste& c) {
    SchemaCarichiScala st;
    rt::run_trapped("09-V.C ", [&](int& cl) {
        const DatiScala& d = Dati(r);
        const double SW = LarghezzaPannelliScala(d.LuceSbalzoSx, d.LuceComplessiva, d.LuceSbalzoDx);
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
            RidimensionaScala(p, c, p.width_pixels() > 0 ? p.width_pixels() : 300, pass == 1 ? kAltezzaCdC : 603);
            const double W = p.width_pixels(), H = p.height_pixels();
            const double SH = W > 0 ? SW * H / W : 0, kx = W > 0 ? SW / W : 1, ky = H > 0 ? SH / H : 1;
            p.set_auto_redraw(true);
            p.cls();
            p.scale(0, 0, SW, SH);
            p.set_draw_style(platform::DrawStyle::Solid);
            std::vector<BoxCaricoScala>* registra = pass == 2 ? &st.Box : nullptr;
            if (r.Riuscito) {
                for (int n = 1; n <= 2; ++n) {
                    CarattereScala(p, 8.25, false);
                    ScriviVista(p, 3 * kx, (150 * n + 10) * ky, std::to_string(n), platform::qb_color(0));
                    const double y = -(150 * n + 20) * ky;
                    const platform::Color blu = platform::qb_color(1), verde = platform::qb_color(2);
                    if (n == 1) {
                        AsseScala(p, x0 - Ls, x0 + L + Ld, y);
                        AppoggioScala(p, x0, y, 1);
                        AppoggioScala(p, x0 + L, y, 2);
                        DisegnaBloccoCarico(p, registra, x0 - Ls, x0 + a, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, x0 + a, x0 + a + rr, y + 20, GR, false, blu);
                        DisegnaBloccoCarico(p, registra, x0 + L - ad, x0 + L + Ld, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, x0 - Ls, x0 + L + Ld, y + 40 + 0.1 * GR, d.CaricoVariabile,
                                            true, verde);
                    } else {
                        AsseScala(p, x0 + bs, x0 + L - bd, y);
                        for (int i = 1; i <= 2; ++i) {
                            const double x = i == 1 ? x0 + bs : x0 + L - bd, dx = i == 1 ? -10 : 10;
                            const platform::Color g = platform::qb_color(8);
                            p.set_draw_width(2);
                            p.line(x, -(y - 20), x, -(y + 20), g);
                            p.set_draw_width(1);
                            for (int t = -2; t <= 2; ++t) p.line(x + dx, -(y + 10 * t + dx), x, -(y + 10 * t), g);
                            const platform::Font prima = p.font();
                            CarattereScala(p, 7, false, "Arial");
                            const std::string nome = std::to_string(i);
                            ScriviVista(p, st.OrigineVista[i] - 10 - p.text_width(nome) / 2, -y + 30, nome,
                                        platform::qb_color(0));
                            p.set_font(prima);
                        }
                        if (a > 0) DisegnaBloccoCarico(p, registra, x0 + bs, x0 + a, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, a > 0 ? x0 + a : x0 + bs, ad > 0 ? x0 + L - ad : x0 + L - bd,
                                            y + 20, GR, false, blu);
                        if (ad > 0) DisegnaBloccoCarico(p, registra, x0 + L - ad, x0 + L - bd, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, x0 + bs, x0 + L - bd, y + 40 + 0.1 * GR, d.CaricoVariabile,
                                            true, verde);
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
                CarattereScala(p, 6.75, true);
                const std::string t = "Schema condizioni di carico";
                ScriviVista(p, (SW - p.text_width(t)) / 2, SH - 2 * p.text_height(t), t, platform::qb_color(0));
                if (!c.CartellaImmagini.empty() && !SalvaImmagineVista(p, c, "_CdC.bmp", "09-V.C "))
                    st.ImmagineNonSalvata = c.Immagine("_CdC.bmp");
            } else {
                BandaPannelloScala(p, kx, ky, "Schemi di carico");
            }
        }
    });
    return st;
}

LetturaDiagrammaScala MouseMoveDiagrammaScala(platform::Surface& s, platform::Surface* altra, const RisultatiScala& r,
                                              bool momento, double x, double y, const ContestoViste& c) {
    return LeggiPannelloScala(s, altra, Pannello(r, momento), x, y, c);
}

LetturaDiagrammaScala MouseMoveCarichiScala(platform::Surface& p, const SchemaCarichiScala& st, const RisultatiScala& r,
                                            double x, double y, const ContestoViste& c) {
    return LeggiSchemiScala(p, st.Box, r.Riuscito, x, y, c, "Qvar", "09");
}

}  // namespace dunor
