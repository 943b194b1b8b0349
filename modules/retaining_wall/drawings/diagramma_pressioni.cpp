#include "modules/retaining_wall/drawings/diagramma_pressioni.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/testi_viste.h"
#include "modules/retaining_wall/drawings/valori_diagrammi.h"
#include "runtime/format.h"

namespace dunor {
namespace {

using namespace valori_diagrammi;

std::string due_decimali(double v) { return rt::format_number(v, "0.00"); }

}  // namespace

DiagrammaPressioniMuro MisuraDiagrammaPressioniMuro(const DatiMuro& d, const RisultatiMuro& r, int larghezza_px,
                                                    int altezza_px) {
    DiagrammaPressioniMuro g;
    g.Scena = ImpostaScenaDiagrammaMuro(d, r, larghezza_px, altezza_px);
    const ScenaDiagrammaMuro& sc = g.Scena;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
    const double hv = d.AltezzaFondValle, T = B - Bm - d.SpessorePiede;
    const int n = r.NumSezioniParamento, nv = r.NumSezioniValle, nm = r.NumSezioniMonte;
    const double be = sc.Beta, al = sc.Alfa, x0 = sc.x0, y0 = sc.y0;

    const double Nb = r.SforzoNormaleBase[0], Mb = r.MomentoBase[0];
    g.EccentricitaBase = Nb != 0 ? Mb / Nb : 0;
    g.DistanzaRisultante = B / 2 - 100 * g.EccentricitaBase;

    const double altezza_utile = sc.ScaleHeight / 2 - 28 * sc.k;
    double Vmax = std::max(std::fabs(a_indice(r.TagliParamento, n)), std::fabs(a_indice(r.TagliValle, nv)));
    Vmax = std::max(Vmax, std::fabs(a_indice(r.TagliMonte, nm)));
    g.ScalaTagli = altezza_utile > 0 ? ScalaDiagrammaMuro(4 * Vmax / altezza_utile) : 0.0;
    const double st = r.PressioneMax[0], sh = r.PressioneMin[0];
    {
        const double sp = altezza_utile > 0 ? 4 * std::max(st, sh) / altezza_utile : 0.0;
        g.ScalaPressioni = std::isfinite(sp) ? std::floor(10000 * sp) / 10000 : 0;
    }

    const auto cammina = [](std::vector<TrattoDiagrammaMuro>& v, PuntoMuro& prec, PuntoMuro p, PuntoMuro q,
                            bool punti = false) {
        v.push_back({p, q, punti});
        v.push_back({prec, q, punti});
        prec = q;
    };

    if (g.ScalaTagli != 0) {
        const double s = g.ScalaTagli;
        g.LegendaTagli = 10000;
        for (double v : {5000.0, 1000.0})
            if (g.LegendaTagli / s > std::fabs(y0) / 4) g.LegendaTagli = v;
        if (n > 0) {
            PuntoMuro p{sc.xa, sc.yt}, prec = p;
            for (int j = 1; j <= n; ++j) {
                p = piu(p, std::sin(be) * H / n, -std::cos(be) * H / n);
                const double V = a_indice(r.TagliParamento, j) / s;
                cammina(g.Paramento, prec, p, piu(p, std::cos(be) * V, std::sin(be) * V));
            }
        }
        const double L = d.LunghezzaMensolaAerea;
        if (d.MensolaAereaIn == 1 && L > 0) {
            PuntoMuro p = sc.EstremoMensola, prec = p;
            for (int j = 1; j <= 4; ++j) {
                p = piu(p, -L / 4, 0);
                cammina(g.Mensola, prec, p, piu(p, 0, r.TaglioMensolaAereaCalcolo * j / 4 / s));
            }
        }
        if (nv > 0) {
            PuntoMuro p = sc.InizioAsseFondazione, prec = p;
            for (int j = 1; j <= nv; ++j) {
                p = piu(p, T / nv, -std::tan(al) * T / nv);
                const double V = a_indice(r.TagliValle, j) / s;
                cammina(g.Valle, prec, p, piu(p, std::sin(al) * V, std::cos(al) * V));
            }
        }
        if (nm > 0) {
            PuntoMuro p = sc.FineAsseFondazione, prec = p;
            for (int j = 1; j <= nm; ++j) {
                p = piu(p, -Bm / nm, std::tan(al) * Bm / nm);
                const double V = a_indice(r.TagliMonte, j) / s;
                cammina(g.Monte, prec, p, piu(p, std::sin(al) * V, std::cos(al) * V));
            }
        }
    }

    const double ga = d.Sperone == 1 ? 0.0 : r.InclinazioneBase;
    const PuntoMuro A{x0 - std::sin(ga) * hv / 2, y0 - std::cos(ga) * hv / 2};
    g.RiferimentoInizio = A;
    g.RiferimentoFine = {A.x + B, A.y - std::tan(ga) * B};
    const int N = r.NumSezioniFondazione;
    if (g.ScalaPressioni != 0 && N > 0) {
        const double s = g.ScalaPressioni;
        g.LegendaPressioni = 10;
        for (double v : {5.0, 1.0})
            if (g.LegendaPressioni / s > std::fabs(y0) / 4) g.LegendaPressioni = v;
        const auto ordinata = [&](PuntoMuro p, double sigma) {
            return piu(p, -std::sin(ga) * sigma / s, -std::cos(ga) * sigma / s);
        };
        // A partly compressed base: the compressed length from the edge that carries the
        // pressure, nothing beyond it (those stations dotted at 0).
        const double quota = r.CompressioneBase[0];
        const bool parziale = quota > 0 && quota < 1;
        const bool da_valle = st >= sh;
        const double L3 = quota * B;
        const auto sigma = [&](double x) {
            if (!parziale) return st - x / B * (st - sh);
            const double dist = da_valle ? x : B - x;
            return std::max(0.0, std::max(st, sh) * (1 - dist / L3));
        };
        const double xz = da_valle ? L3 : B - L3;  // the zero point from the toe edge
        const PuntoMuro zero{A.x + xz, A.y - std::tan(ga) * xz};
        PuntoMuro prec = ordinata(A, sigma(0));
        g.Pressioni.push_back({A, prec});
        g.PuntiPressione.push_back(prec);
        for (int j = 1; j <= N; ++j) {
            const double x = j * B / N;
            const PuntoMuro p = piu(A, x, -std::tan(ga) * x);
            const double sj = sigma(x);
            const PuntoMuro q = ordinata(p, sj);
            if (parziale && !g.Parzializzata && (da_valle ? x >= L3 : sj > 0)) {
                g.Parzializzata = true;
                g.ChiusuraDa = da_valle ? prec : zero;
                g.ChiusuraA = da_valle ? zero : q;
                g.Pressioni.push_back({g.ChiusuraDa, g.ChiusuraA});
            }
            cammina(g.Pressioni, prec, p, q, !(sj > 0));
            g.PuntiPressione.push_back(q);
        }
    }
    return g;
}

std::string LetturaPressioniMuro(const DatiMuro& d, const RisultatiMuro& r, const DiagrammaPressioniMuro& g,
                                 double X, double Y, bool si) {
    const ScenaDiagrammaMuro& sc = g.Scena;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
    const double hv = d.AltezzaFondValle, hm = d.AltezzaFondMonte;
    const double T = B - Bm - d.SpessorePiede, x0 = sc.x0, y0 = sc.y0, s = g.ScalaTagli;
    const double be = sc.Beta, al = sc.Alfa;
    const std::string um = si ? " [daN]" : " [kg]";
    std::string testo;

    const double Yf = -(y0 + hv), h = Yf - Y, xf = x0 + B - Bm - d.SpessorePiede / 2;
    if (h >= 0 && h <= H && X >= xf - std::tan(be) * h) {
        const double V = s != 0 ? s * (std::sin(be) * h + std::cos(be) * (X - xf))
                                : piu_vicina(r.TagliParamento, r.NumSezioniParamento, H > 0 ? (H - h) / H : 0);
        testo = "Y=" + intero(H - h) + " [cm]  V=" + intero(V) + um;
    }
    {
        const double Ym = -(y0 + hv / 2);
        if (X >= x0 && X <= x0 + T && Y <= Ym + std::tan(al) * (X - x0)) {
            const double V = s != 0 ? s * (Ym - Y) : piu_vicina(r.TagliValle, r.NumSezioniValle, T > 0 ? (X - x0) / T : 0);
            testo = "X=" + intero(X - x0) + " [cm]  V=" + intero(V) + um;
        }
    }
    {
        const double Ym = d.Sperone == 1 ? -(y0 + hv / 2) : -(y0 + hv - hm / 2);
        if (X >= x0 + B - Bm && X <= x0 + B && Y >= Ym - std::tan(al) * (x0 + B - X)) {
            const double V = s != 0 ? s * (Y - Ym)
                                    : piu_vicina(r.TagliMonte, r.NumSezioniMonte, Bm > 0 ? (x0 + B - X) / Bm : 0);
            testo = "X=" + intero(x0 + B - X) + " [cm]  V=" + intero(V) + um;
        }
    }
    {
        const double ga = r.InclinazioneBase;
        const double Ax = x0 - std::sin(ga) * hv / 2, Ay = -(y0 - std::cos(ga) * hv / 2);
        const double sh = std::tan(ga) * (Y - Ay);
        if (X >= Ax + sh && X <= Ax + B + sh && Y >= std::fabs(Ay) + std::tan(ga) * (X - Ax)) {
            double P;
            if (g.ScalaPressioni != 0) {
                P = g.ScalaPressioni * (Y - Ay);
            } else {
                // Without a scale: the straight distribution of the results at this abscissa.
                const double t = B > 0 ? std::clamp((X - x0) / B, 0.0, 1.0) : 0;
                P = r.PressioneMax[0] - t * (r.PressioneMax[0] - r.PressioneMin[0]);
            }
            testo = "X=" + intero(X - x0) + " [cm]  Sigma=" + due_decimali(P) + (si ? " [daN/cm²]" : " [kg/cm²]");
        }
    }
    return testo;
}

DiagrammaPressioniMuro Vista_DiagrammaPressioni(platform::Surface& Pic2, const DatiMuro& d, const RisultatiMuro& r,
                                                const ContestoViste& c) {
    DiagrammaPressioniMuro g = MisuraDiagrammaPressioniMuro(d, r, Pic2.width_pixels(), Pic2.height_pixels());
    const ScenaDiagrammaMuro& sc = g.Scena;
    const double k = sc.k;
    DisegnaScenaDiagrammaMuro(Pic2, sc);
    DisegnaTrattiDiagrammaMuro(Pic2, g.Paramento);
    DisegnaTrattiDiagrammaMuro(Pic2, g.Mensola);
    DisegnaTrattiDiagrammaMuro(Pic2, g.Valle);
    DisegnaTrattiDiagrammaMuro(Pic2, g.Monte);
    DisegnaTrattiDiagrammaMuro(Pic2, {{g.RiferimentoInizio, g.RiferimentoFine}});
    DisegnaTrattiDiagrammaMuro(Pic2, g.Pressioni);

    Pic2.box(1, 1, Pic2.scale_width(), 19 * k, ColoreRGB(240, 240, 240), true);
    DisegnaBandaTitolo(Pic2, k, ColoreRGB(120, 120, 120), ColoreRGB(147, 147, 147), 0, 18 * k, 18 * k);
    Pic2.set_font_size(8.25);
    Pic2.set_font_bold(false);
    const std::string um = c.UMForza.empty() ? "[kg" : c.UMForza;
    ScriviVista(Pic2, 15 * k, 2 * k, "Taglio max " + um + "] / Pressioni max sul terreno " + um + "/cm²]",
                ColoreRGB(255, 255, 255));
    const platform::Color nero = platform::qb_color(0);
    Pic2.set_font_bold(true);
    ScriviVista(Pic2, 60 * k - 5, 50 * k, "Taglio", nero);
    if (g.ScalaTagli != 0)
        DisegnaBarraLegendaMuro(Pic2, 80 * k, 80 * k, g.LegendaTagli / g.ScalaTagli, 80 * k + 10,
                                intero(g.LegendaTagli) + "  " + (c.SI() ? "daN" : "kg"));
    const double alto = -sc.y0 + (g.ScalaTagli != 0
                                      ? std::fabs(a_indice(r.TagliMonte, r.NumSezioniMonte)) / g.ScalaTagli
                                      : 0.0);
    Pic2.set_font_size(6.75);
    Pic2.set_font_bold(true);
    // The pressure legend stands 50 units left of the shear's, but never past the picture's left
    // edge (a small wall's picture is few units wide).
    const double sx = std::max(0.0, std::min(50.0, 55 * k - 5));
    ScriviVista(Pic2, 60 * k - 5 - sx, alto - 30 * k, "Pressione", nero);
    if (g.ScalaPressioni != 0)
        DisegnaBarraLegendaMuro(Pic2, 80 * k - sx, alto, g.LegendaPressioni / g.ScalaPressioni, 80 * k + 10 - sx,
                                intero(g.LegendaPressioni) + "  " + (c.SI() ? "daN/cm²" : "kg/cm²"));
    Pic2.set_font_bold(false);
    SalvaImmagineVista(Pic2, c, "_Pres_Tag.bmp", "Muro.Vista_DiagrammaPressioni");
    Pic2.set_draw_width(1);
    return g;
}

}  // namespace dunor
