#include "modules/retaining_wall/drawings/diagramma_momenti.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/mirino.h"
#include "common/drawing/testi_viste.h"
#include "common/util/vettori.h"
#include "modules/retaining_wall/drawings/valori_diagrammi.h"

namespace dunor {
namespace {

using namespace valori_diagrammi;

}  // namespace

double ScalaDiagrammaMuro(double s) {
    if (!std::isfinite(s)) return 0;
    if (s < 10) return 2 * ArrotondaEccesso(s);
    return 10 * std::floor(s / 10);
}

ScenaDiagrammaMuro ImpostaScenaDiagrammaMuro(const DatiMuro& d, const RisultatiMuro& r, int larghezza_px,
                                             int altezza_px) {
    ScenaDiagrammaMuro sc;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
    const double St = d.SpessoreTesta, Sp = d.SpessorePiede, i = d.PendenzaInterna;
    const double hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double wp = std::max(1, larghezza_px), hp = std::max(1, altezza_px);
    const bool spur = d.Sperone == 1;

    sc.ScaleWidth = 2 * B + 50;
    sc.ScaleHeight = sc.ScaleWidth * hp / wp;
    if (H + hv + 300 > sc.ScaleHeight) {
        sc.ScaleHeight = H + hv + 300;
        sc.ScaleWidth = sc.ScaleHeight * wp / hp;
    }
    sc.k = sc.ScaleWidth / wp;
    sc.XOrigine = sc.ScaleWidth / 2;
    sc.YOrigine = -sc.ScaleHeight / 2;
    sc.x0 = sc.XOrigine - B / 2;
    sc.y0 = sc.YOrigine - (H + hc) / 2 + 100;
    const double x0 = sc.x0, y0 = sc.y0;

    // A stem of no height has the inclination of its back face alone.
    sc.Beta = std::atan(i + (H > 0 ? (St - Sp) / (2 * H) : 0.0));
    sc.Alfa = spur ? 0.0 : std::atan(std::tan(r.InclinazioneBase) / 2);
    const double be = sc.Beta, al = sc.Alfa;
    sc.xa = x0 + B - Bm - H * i - St / 2;
    sc.yt = y0 + hc + H;
    const double dd = B - Bm - Sp / 2 + std::tan(be) * hv / 2;
    const double c = std::cos(be) / std::cos(al + be);
    sc.FineAsseParamento = {x0 + dd * std::cos(al) * c, y0 + hv / 2 - dd * std::sin(al) * c};
    sc.InizioAsseFondazione = {x0, y0 + hv / 2};
    sc.FineAsseFondazione = {x0 + B, spur ? y0 + hv / 2 : y0 + hv - hm / 2};

    const double L = d.LunghezzaMensolaAerea, Pm = d.PosizioneMensolaAerea, Se = d.SpessoreMensolaAereaEstremita;
    sc.AsseMensola = d.MensolaAereaIn == 1;
    const double ym = sc.yt - Pm - Se / 2;
    sc.InizioAsseMensola = {sc.xa + std::tan(be) * (Pm + Se / 2), ym};
    sc.FineAsseMensola = {x0 + B - Bm - H * i + std::tan(r.AngoloParamento) * Pm + L, ym};
    sc.EstremoMensola = {x0 + B - Bm - H * i + i * Pm + L, ym};

    const MisureAnteprimaMuro m = MisuraAnteprimaMuro(d, 100, 100);
    for (const PuntoMuro& p : m.Contorno) sc.Contorno.push_back({p.x - m.x0 + x0, p.y - m.y0 + y0});
    return sc;
}

DiagrammaMomentiMuro MisuraDiagrammaMomentiMuro(const DatiMuro& d, const RisultatiMuro& r, int larghezza_px,
                                                int altezza_px) {
    DiagrammaMomentiMuro g;
    g.Scena = ImpostaScenaDiagrammaMuro(d, r, larghezza_px, altezza_px);
    const ScenaDiagrammaMuro& sc = g.Scena;
    const int n = r.NumSezioniParamento, nv = r.NumSezioniValle, nm = r.NumSezioniMonte;
    const double Mn = a_indice(r.MomentiParamento, n);
    // A picture too small for the title and margins leaves no room: no diagram. The scale is a
    // size: a negative foot moment (a gravity wall leaning on its soil) would otherwise turn every
    // ordinate to the other side of its axis.
    const double utile = sc.ScaleHeight / 2 - 28 * sc.k;
    g.Scala = utile > 0 ? ScalaDiagrammaMuro(2 * std::fabs(Mn) / utile) : 0.0;
    if (g.Scala == 0) return g;  // a zero foot moment: the axes and the frame alone
    const double s = g.Scala;

    g.Legenda = 10000;
    for (double v : {5000.0, 1000.0, 500.0})
        if (g.Legenda / s > std::fabs(sc.y0) / 4) g.Legenda = v;

    const double be = sc.Beta, al = sc.Alfa, H = d.AltezzaMuro;
    const auto cammina = [](std::vector<TrattoDiagrammaMuro>& v, PuntoMuro& prec, PuntoMuro p, PuntoMuro q) {
        v.push_back({p, q});
        v.push_back({prec, q});
        prec = q;
    };

    if (n > 0) {
        PuntoMuro p{sc.xa, sc.yt};
        PuntoMuro q = piu(p, std::cos(be) * a_indice(r.MomentiParamento, 0) / s,
                          std::sin(be) * a_indice(r.MomentiParamento, 0) / s);
        g.Paramento.push_back({p, q});
        PuntoMuro prec = q;
        for (int j = 1; j <= n; ++j) {
            p = piu(p, std::tan(be) * H / n, -H / n);
            const double M = a_indice(r.MomentiParamento, j) / s;
            cammina(g.Paramento, prec, p, piu(p, std::cos(be) * M, std::sin(be) * M));
        }
    }

    const double L = d.LunghezzaMensolaAerea;
    if (d.MensolaAereaIn == 1 && L > 0) {
        const double q = 2 * r.MomentoMensolaAereaCalcolo / std::pow(L / 100, 2);
        PuntoMuro p = sc.EstremoMensola, prec = p;
        g.PuntiMensola.push_back(p);
        for (int j = 1; j <= 4; ++j) {
            p = piu(p, -L / 4, 0);
            const double v = q / 2 * std::pow(j * L / 400, 2);
            const PuntoMuro dj = piu(p, 0, v / s);
            cammina(g.Mensola, prec, p, dj);
            g.PuntiMensola.push_back(dj);
        }
    }

    const double T = d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede, Bm = d.LarghezzaSbalzoMonte;
    if (nv > 0) {
        PuntoMuro p = sc.InizioAsseFondazione, prec = p;
        for (int j = 1; j <= nv; ++j) {
            p = piu(p, T / nv, -std::tan(al) * T / nv);
            const double M = a_indice(r.MomentiValle, j) / s;
            cammina(g.Valle, prec, p, piu(p, -std::sin(al) * M, -std::cos(al) * M));
        }
    }
    if (nm > 0) {
        PuntoMuro p = sc.FineAsseFondazione, prec = p;
        for (int j = 1; j <= nm; ++j) {
            p = piu(p, -Bm / nm, std::tan(al) * Bm / nm);
            const double M = a_indice(r.MomentiMonte, j) / s;
            cammina(g.Monte, prec, p, piu(p, -std::sin(al) * M, -std::cos(al) * M));
        }
    }
    return g;
}

std::string LetturaMomentiMuro(const DatiMuro& d, const RisultatiMuro& r, const DiagrammaMomentiMuro& g, double X,
                               double Y, bool si) {
    const ScenaDiagrammaMuro& sc = g.Scena;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
    const double hv = d.AltezzaFondValle, hm = d.AltezzaFondMonte;
    const double T = B - Bm - d.SpessorePiede, x0 = sc.x0, y0 = sc.y0, s = g.Scala;
    const double be = sc.Beta, al = sc.Alfa;
    const std::string um = si ? " [daN·m]" : " [kg·m]";
    std::string testo;

    // The stem's diagram lies left of its axis where its moments are negative: a basement wall's
    // span, a gravity wall leaning on its soil.
    const bool negativi = d.TipoMuro == "Muro di cantina" ||
                          std::any_of(r.MomentiParamento.begin(), r.MomentiParamento.end(), [](double m) { return m < 0; });
    const double Yf = -(y0 + hv), h = Yf - Y, xf = x0 + B - Bm - d.SpessorePiede / 2;
    if (h >= 0 && h <= H && (negativi || X >= xf - std::tan(be) * h)) {
        const double M = s != 0 ? s * (std::sin(be) * h + std::cos(be) * (X - xf))
                                : piu_vicina(r.MomentiParamento, r.NumSezioniParamento, H > 0 ? (H - h) / H : 0);
        testo = "Y=" + intero(H - h) + " [cm]  M=" + intero(M) + um;
    }
    {
        const double Ym = -(y0 + hv / 2);
        if (X >= x0 && X <= x0 + T && Y >= Ym + std::tan(al) * (X - x0)) {
            const double M = s != 0 ? s * (Y - Ym) : piu_vicina(r.MomentiValle, r.NumSezioniValle, T > 0 ? (X - x0) / T : 0);
            testo = "X=" + intero(X - x0) + " [cm]  M=" + intero(M) + um;
        }
    }
    {
        const double Ym = d.Sperone == 1 ? -(y0 + hv / 2) : -(y0 + hv - hm / 2);
        if (X >= x0 + B - Bm && X <= x0 + B && Y <= Ym - std::tan(al) * (x0 + B - X) && Y >= Ym - hv / 2) {
            const double M = s != 0 ? s * (Ym - Y)
                                    : piu_vicina(r.MomentiMonte, r.NumSezioniMonte, Bm > 0 ? (x0 + B - X) / Bm : 0);
            testo = "X=" + intero(x0 + B - X) + " [cm]  M=" + intero(M) + um;
        }
    }
    return testo;
}

std::string MirinoDiagrammaMuro(platform::Surface& s, double k, double X, double Y) {
    MirinoDiagramma(s, X, Y, k);
    return intero(X) + "; " + intero(Y);
}

void DisegnaScenaDiagrammaMuro(platform::Surface& s, const ScenaDiagrammaMuro& sc) {
    s.set_auto_redraw(true);
    s.cls();
    s.scale(0, 0, sc.ScaleWidth, sc.ScaleHeight);
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);
    const auto& c = sc.Contorno;
    for (std::size_t j = 0; j < c.size(); ++j) {
        const PuntoMuro a = c[j], b = c[(j + 1) % c.size()];
        s.line(a.x, -a.y, b.x, -b.y, platform::qb_color(6));
    }
    s.set_draw_style(platform::DrawStyle::Dot);
    const auto asse = [&](PuntoMuro a, PuntoMuro b) { s.line(a.x, -a.y, b.x, -b.y, platform::qb_color(1)); };
    asse({sc.xa, sc.yt}, sc.FineAsseParamento);
    asse(sc.InizioAsseFondazione, sc.FineAsseFondazione);
    if (sc.AsseMensola) asse(sc.InizioAsseMensola, sc.FineAsseMensola);
    s.set_draw_style(platform::DrawStyle::Solid);
}

void DisegnaTrattiDiagrammaMuro(platform::Surface& s, const std::vector<TrattoDiagrammaMuro>& v) {
    for (const TrattoDiagrammaMuro& t : v) {
        s.set_draw_style(t.Punteggiato ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
        s.line(t.a.x, -t.a.y, t.b.x, -t.b.y, platform::qb_color(12));
    }
    s.set_draw_style(platform::DrawStyle::Solid);
}

void DisegnaBarraLegendaMuro(platform::Surface& s, double x, double y1, double lunghezza, double x_testi,
                             const std::string& testo) {
    const platform::Color nero = platform::qb_color(0);
    const double y2 = y1 + lunghezza;
    s.line(x, y1, x, y2, nero);
    s.line(x - 5, y1, x + 5, y1, nero);
    s.line(x - 5, y2, x + 5, y2, nero);
    s.set_font_size(6.75);
    s.set_font_bold(false);
    ScriviVista(s, x_testi, y1 - s.text_height("0") / 2, "0", nero);
    ScriviVista(s, x_testi, y2 - s.text_height(testo) / 2, testo, nero);
}

DiagrammaMomentiMuro Vista_DiagrammaMomenti(platform::Surface& Pic1, const DatiMuro& d, const RisultatiMuro& r,
                                            const ContestoViste& c) {
    DiagrammaMomentiMuro g = MisuraDiagrammaMomentiMuro(d, r, Pic1.width_pixels(), Pic1.height_pixels());
    const ScenaDiagrammaMuro& sc = g.Scena;
    const double k = sc.k;
    DisegnaScenaDiagrammaMuro(Pic1, sc);
    DisegnaTrattiDiagrammaMuro(Pic1, g.Paramento);
    DisegnaTrattiDiagrammaMuro(Pic1, g.Mensola);
    DisegnaTrattiDiagrammaMuro(Pic1, g.Valle);
    DisegnaTrattiDiagrammaMuro(Pic1, g.Monte);

    // The title band over the drawing, so that no diagram covers it.
    DisegnaBandaTitolo(Pic1, k, ColoreRGB(120, 120, 120), ColoreRGB(147, 147, 147), 0, 18 * k, 18 * k);
    Pic1.set_font_size(8.25);
    Pic1.set_font_bold(false);
    const std::string um = c.UMForza.empty() ? "[kg" : c.UMForza;
    ScriviVista(Pic1, 15 * k, 2 * k, "Diagramma Momenti max " + um + "·m]", ColoreRGB(255, 255, 255));
    Pic1.set_font_bold(true);
    ScriviVista(Pic1, 60 * k - 5, 50 * k, "Momento", platform::qb_color(0));
    if (g.Scala != 0)
        DisegnaBarraLegendaMuro(Pic1, 80 * k, 80 * k, g.Legenda / g.Scala, 80 * k + 10,
                                intero(g.Legenda) + "  " + (c.SI() ? "daN·m" : "kg·m"));
    Pic1.set_font_bold(false);
    SalvaImmagineVista(Pic1, c, "_DiagMom.bmp", "Muro.Vista_DiagrammaMomenti");
    Pic1.set_draw_width(1);
    return g;
}

}  // namespace dunor
