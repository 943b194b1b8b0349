#include "modules/floor_slab/drawings/viste_diagrammi.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/barra_riferimento.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "common/drawing/unita_diagrammi.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "modules/floor_slab/drawings/diagrammi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

bool Valido(const RisultatiSolaio& r) { return r.Riuscito && r.n >= 1; }

// The lengths of the parts 0 … n + 1 in cm (0 and n + 1 the cantilevers).
std::vector<double> Luci(const RisultatiSolaio& r) {
    SolaioCalcolo s = r.Solaio;
    TrasformaInCentimetri(s);
    std::vector<double> L(u(r.n + 2), 0.0);
    for (int i = 1; i <= r.n; ++i) L[u(i)] = at(s.LuceCampata, i);
    L[0] = r.LuceSbalzoSin;
    L[u(r.n + 1)] = r.LuceSbalzoDes;
    return L;
}

double Totale(const RisultatiSolaio& r) { return r.LunghezzaTotale + r.LuceSbalzoSin + r.LuceSbalzoDes; }

std::vector<double> Ascisse(const RisultatiSolaio& r, double x1) {
    const std::vector<double> L = Luci(r);
    std::vector<double> XA(u(r.n + 2), 0.0);
    XA[0] = x1 - r.LuceSbalzoSin;
    if (r.n + 1 >= 1) XA[1] = x1;
    for (int i = 1; i <= r.n; ++i) XA[u(i + 1)] = XA[u(i)] + L[u(i)];
    return XA;
}

void Ridimensiona(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona)
        c.Ridimensiona(s, w, h);
    else
        s.resize(w, h);
}

std::string UnitaMomento(const ContestoViste& c) { return UnitaMomentoDiagrammi(c); }
std::string UnitaTaglio(const ContestoViste& c) { return UnitaTaglioDiagrammi(c); }

// The axis of a diagram (black, 2 pixels) and the support triangles (grey) with their names in
// Arial 7, the names `sposta` units right of the supports.
void AsseEAppoggi(platform::Surface& s, const RisultatiSolaio& r, const std::vector<double>& XA, double ya, double sposta) {
    if (XA.size() < u(r.n + 2)) return;
    s.set_draw_width(2);
    s.line(XA[0], -ya, XA[u(r.n + 1)] + r.LuceSbalzoDes, -ya, platform::qb_color(0));
    s.set_draw_width(1);
    const platform::Font prima = s.font();
    platform::Font f = prima;
    f.name = "Arial";
    f.size = 7;
    s.set_font(f);
    const platform::Color g = platform::qb_color(8);
    for (int i = 1; i <= r.n + 1; ++i) {
        const double x = XA[u(i)], y = -ya;
        s.line(x, y, x - 20, y + 20, g);
        s.line(x - 20, y + 20, x + 20, y + 20, g);
        s.line(x + 20, y + 20, x, y, g);
        const std::string nome = u(i) < r.Solaio.NomeAppoggio.size() ? r.Solaio.NomeAppoggio[u(i)] : "";
        if (!nome.empty()) ScriviVista(s, x - s.text_width(nome) / 2 + sposta, y + 40, nome, platform::qb_color(0));
    }
    s.set_font(prima);
}

void Intestazione(platform::Surface& s, double k, const std::string& testo) {
    DisegnaBandaTitolo(s, k, ColoreRGB(240, 240, 240), ColoreRGB(127, 127, 127), 1, 19 * k, 18 * k);
    platform::Font f = s.font();
    f.size = 8.25;
    f.bold = false;
    s.set_font(f);
    ScriviVista(s, 15 * k, 3 * k, testo, platform::qb_color(8));
}

void Titolo(platform::Surface& s, double SW, double top, const std::string& testo) {
    platform::Font f = s.font();
    f.size = 6.75;
    f.bold = true;
    s.set_font(f);
    ScriviVista(s, (SW - s.text_width(testo)) / 2, top, testo, platform::qb_color(0));
}

struct Voci {
    bool momento;
    bool bitmap;
    const char* tag;
};

ImpostazioneDiagrammaSolaio Vista(platform::Surface& s, const RisultatiSolaio& r, const ContestoViste& c, Voci v) {
    ImpostazioneDiagrammaSolaio d;
    rt::run_trapped(v.tag, [&](int& cl) {
        cl = 1;
        if (v.bitmap) Ridimensiona(s, c, 670, 250);
        const VistaDiagrammaSolaio tipo = v.momento ? (v.bitmap ? VistaDiagrammaSolaio::PicMomento : VistaDiagrammaSolaio::Momento)
                                                    : (v.bitmap ? VistaDiagrammaSolaio::PicTaglio : VistaDiagrammaSolaio::Taglio);
        d = ImpostaDiagrammaSolaio(r, tipo, s.width_pixels(), s.height_pixels());
        s.set_auto_redraw(true);
        s.cls();
        s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
        s.set_draw_style(platform::DrawStyle::Solid);
        const double ya = d.YAsse, k = d.k;
        cl = 2;
        if (Valido(r)) {
            AsseEAppoggi(s, r, d.XAppoggiVista, ya, v.momento ? 0 : 6);
            cl = 3;
            if (d.Scala > 0) {
                platform::Surface* prima = Disegno.PicDisegno;
                Disegno.PicDisegno = &s;
                Disegno.ColoreDis = 12;
                if (v.momento)
                    Diagramma_Momento(r, d.XAppoggiVista[1], ya, d.Scala);
                else
                    Diagramma_Taglio(r, d.XAppoggiVista[1], ya, d.Scala);
                Disegno.PicDisegno = prima;
            }
            cl = 4;
            if (v.momento) {
                s.set_draw_width(2);
                s.line(d.XAppoggiVista[0], -ya, d.XAppoggiVista[u(r.n + 1)] + r.LuceSbalzoDes, -ya, platform::qb_color(0));
                s.set_draw_width(1);
            }
        }
        cl = 5;
        if (!v.bitmap) {
            Intestazione(s, k, v.momento ? "Momento " + c.UMForza + "\xC2\xB7m]" : "Taglio " + c.UMForza + "]");
            return;
        }
        const std::string titolo =
            v.momento ? "Diagramma inviluppo del momento flettente" : "Diagramma inviluppo del taglio";
        platform::Font f = s.font();
        f.size = 6.75;
        f.bold = true;
        s.set_font(f);
        Titolo(s, d.ScaleWidth, d.ScaleHeight - 2 * s.text_height(titolo), titolo);
        cl = 6;
        if (d.Scala > 0 && !d.XAppoggiVista.empty()) {
            const int V = ValoreBarraScalaSolaio(d.Scala, ya);
            DisegnaBarraRiferimento(s, d.XAppoggiVista[0], 20 * k, V / d.Scala,
                                    std::to_string(V) + " " + (v.momento ? UnitaMomento(c) : UnitaTaglio(c)),
                                    platform::qb_color(0));
        }
        cl = 7;
        SalvaImmagineVista(s, c, v.momento ? "_DiagMom.bmp" : "_DiagTag.bmp", v.tag);
    });
    return d;
}

}  // namespace

ImpostazioneDiagrammaSolaio ImpostaDiagrammaSolaio(const RisultatiSolaio& r, VistaDiagrammaSolaio v, double w, double h) {
    ImpostazioneDiagrammaSolaio d;
    const bool bitmap = v == VistaDiagrammaSolaio::PicMomento || v == VistaDiagrammaSolaio::PicTaglio;
    const bool momento = v == VistaDiagrammaSolaio::Momento || v == VistaDiagrammaSolaio::PicMomento;
    const double m = bitmap ? 300 : 150, dd = bitmap ? 140 : 70;
    d.ScaleWidth = Totale(r) + m;
    d.k = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    d.XOrigine = d.ScaleWidth / 2;
    double x1 = r.LuceSbalzoSin + d.XOrigine - d.ScaleWidth / 2 + dd;
    const double resto = std::fmod(std::nearbyint(x1), 10.0);
    if (resto > 0) x1 = x1 - resto + 10;
    if (r.n >= 1) d.XAppoggiVista = Ascisse(r, x1);
    // The report's pictures keep a band at the bottom for their title: the axis rises by half of
    // it and the curves shrink by all of it, so that a curve below the axis ends above the title.
    const double titolo = bitmap ? 24 * d.k : 0;
    d.YOrigine = -h / 2 * d.k;
    d.YAsse = d.YOrigine - 9 * d.k + titolo / 2;
    const double massimo = Valido(r) ? (momento ? MomentoMassimoDiagrammaSolaio(r) : TaglioMassimoDiagrammaSolaio(r)) : 0;
    const double utile = d.ScaleHeight - (momento ? 29 : 28) * d.k - titolo;
    d.Scala = massimo > 0 && utile > 0 ? 2 * massimo / utile : 0;
    return d;
}

int ValoreBarraScalaSolaio(double scala, double ya) {
    return static_cast<int>(ValoreRiferimento(scala, ya, {1000, 500, 200, 100, 50}));
}

ImpostazioneDiagrammaSolaio Vista_Momento(platform::Surface& s, const RisultatiSolaio& r, const ContestoViste& c) {
    return Vista(s, r, c, {true, false, "01-V.M "});
}
ImpostazioneDiagrammaSolaio Vista_PicMomento(platform::Surface& s, const RisultatiSolaio& r, const ContestoViste& c) {
    return Vista(s, r, c, {true, true, "01-V.PM "});
}
ImpostazioneDiagrammaSolaio Vista_Taglio(platform::Surface& s, const RisultatiSolaio& r, const ContestoViste& c) {
    return Vista(s, r, c, {false, false, "01-V.T "});
}
ImpostazioneDiagrammaSolaio Vista_PicTaglio(platform::Surface& s, const RisultatiSolaio& r, const ContestoViste& c) {
    return Vista(s, r, c, {false, true, "01-V.PT "});
}

std::vector<double> AscisseSchemaCarichi(const RisultatiSolaio& r) {
    if (r.n < 1) return {};
    return Ascisse(r, r.LuceSbalzoSin + 125);
}

EsitoSchemaCarichi Vista_CondizioniCarico(platform::Surface& p, const RisultatiSolaio& r, bool tutte,
                                          StatoSchemaCarichiSolaio& st, const ContestoViste& c) {
    EsitoSchemaCarichi e;
    rt::run_trapped("01-V.C ", [&](int& cl) {
        cl = 1;
        const int n = r.n;
        if (n > 3) st.ScalaCarichiPerm = st.ScalaCarichiVar = 0.1;
        const int nc = tutte ? n + 1 : 1;
        st.YBaseCarichi.assign(u(std::max(n, 0) + 2), std::vector<double>(2, 0.0));
        const double SW = Totale(r) + 150;
        const std::vector<double> XA = AscisseSchemaCarichi(r);
        const std::vector<double> L = n >= 1 ? Luci(r) : std::vector<double>{};
        e.BarraStato = rt::format_number(r.LuceSbalzoSin + 125, "0.0");
        for (int pass = 1; pass <= 2; ++pass) {
            cl = 10 * pass;
            const int altezza = pass == 2 ? 603 : !tutte ? 180 : n <= 2 ? 96 * (n + 1) : 120 * (n + 1);
            if (pass == 1) e.AltezzaReportPx = altezza;
            Ridimensiona(p, c, std::max(1, p.width_pixels() > 0 ? p.width_pixels() : 300), altezza);
            const double W = p.width_pixels(), H = p.height_pixels();
            const double SH = W > 0 ? SW * H / W : 0, k = W > 0 ? SW / W : 1;
            const double top = pass == 1 ? 140.0 * (n - 1) : 0;
            p.set_auto_redraw(true);
            p.cls();
            p.scale(0, top, SW, SH);
            p.set_draw_style(platform::DrawStyle::Solid);
            if (Valido(r) && XA.size() == u(n + 2)) {
                double maxG1 = 0, maxG2 = 0;
                for (double g : r.CaricoG1Car) maxG1 = std::max(maxG1, g);
                for (double g : r.CaricoG2Car) maxG2 = std::max(maxG2, g);
                for (int j = 1; j <= nc; ++j) {
                    platform::Font f = p.font();
                    f.size = 8.25;
                    f.bold = false;
                    p.set_font(f);
                    ScriviVista(p, 3 * k, (90 * j + 10) * k, std::to_string(j) + "\xC2\xB0", platform::qb_color(0));
                    const double B = -(90 * j + 20) * k;
                    AsseEAppoggi(p, r, XA, B, 0);
                    const double b0 = B + 20;
                    const double b1 = B + 20 + (std::round(maxG1) + std::round(maxG2)) * st.ScalaCarichiPerm + 20;
                    if (pass == 2 && u(j) < st.YBaseCarichi.size()) st.YBaseCarichi[u(j)] = {b0, b1};
                    for (int i = 0; i <= n + 1; ++i) {
                        const double G = std::round(at(r.CaricoG1Car, i) + at(r.CaricoG2Car, i));
                        p.box(XA[u(i)], -b0, XA[u(i)] + L[u(i)], -(b0 + G * st.ScalaCarichiPerm), platform::qb_color(1), false);
                    }
                    for (int i = 0; i <= n + 1; ++i) {
                        const bool caricata = u(j) < r.CampataCaricata.size() && u(i) < r.CampataCaricata[u(j)].size() &&
                                              r.CampataCaricata[u(j)][u(i)];
                        if (!caricata || !(L[u(i)] > 0)) continue;
                        const double Q = at(r.CaricoQCar, i);
                        p.box(XA[u(i)], -b1, XA[u(i)] + L[u(i)], -(b1 + Q * st.ScalaCarichiVar), platform::qb_color(2), false);
                    }
                }
            }
            if (pass == 1) {
                cl = 15;
                platform::Font f = p.font();
                f.size = 6.75;
                f.bold = true;
                p.set_font(f);
                const std::string t = "Schema condizioni di carico";
                const double yt = (tutte ? 90.0 * (n + 1) + 45 : 135) * k;
                ScriviVista(p, (SW - p.text_width(t)) / 2, yt, t, platform::qb_color(0));
                SalvaImmagineVista(p, c, "_CdC.bmp", "01-V.C ");
            } else {
                // The header in the picture's own coordinates, from its top.
                p.scale(0, 0, SW, SH);
                Intestazione(p, k, "Condizioni di Carico");
            }
        }
    });
    return e;
}

LetturaDiagrammaSolaio MouseMoveDiagrammaSolaio(platform::Surface& s, platform::Surface* altra, const RisultatiSolaio& r,
                                                bool momento, double x, double y, const ContestoViste& c) {
    LetturaDiagrammaSolaio l;
    rt::run_trapped(momento ? "01-P2.MM " : "01-P3.MM ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        const ImpostazioneDiagrammaSolaio d = ImpostaDiagrammaSolaio(
            r, momento ? VistaDiagrammaSolaio::Momento : VistaDiagrammaSolaio::Taglio, s.width_pixels(), s.height_pixels());
        cl = 2;
        const std::vector<double> L = r.n >= 1 ? Luci(r) : std::vector<double>{};
        for (int i = 0; i <= r.n + 1 && u(i) < d.XAppoggiVista.size(); ++i)
            if (L[u(i)] > 0 && d.XAppoggiVista[u(i)] <= x && x <= d.XAppoggiVista[u(i)] + L[u(i)]) l.CampataCorrente = i;
        cl = 3;
        const double k = d.k;
        MirinoDiagramma(s, x, y, k);
        if (altra) {
            altra->set_fill_style(platform::FillStyle::Transparent);
            altra->set_fore_color(platform::qb_color(8));
            altra->set_auto_redraw(false);
            altra->refresh();
            altra->set_draw_style(platform::DrawStyle::Dot);
            altra->line(x, altra->scale_top() + 18 * k, x, altra->scale_top() + altra->scale_height());
            altra->set_draw_style(platform::DrawStyle::Solid);
        }
        cl = 4;
        if (!Valido(r) || d.XAppoggiVista.size() < u(r.n + 2)) return;
        const double fine = d.XAppoggiVista[u(r.n + 1)] + L[u(r.n + 1)];
        if (!(d.XAppoggiVista[0] <= x && x <= fine)) return;
        l.SulSolaio = true;
        const int cc = l.CampataCorrente;
        l.Distanza = cc == 0 ? x - d.XAppoggiVista[0] - r.LuceSbalzoSin : x - d.XAppoggiVista[u(cc)];
        l.Valore = momento ? d.Scala * (y + d.YAsse) : d.Scala * (-y - d.YAsse);
        l.ToolTip = "X=" + rt::format_number(l.Distanza, "0") + " [cm]  " + (momento ? "M=" : "T=") +
                    rt::format_number(l.Valore, "0.0") + " [" + (momento ? UnitaMomento(c) : UnitaTaglio(c)) + "]";
    });
    return l;
}

LetturaDiagrammaSolaio MouseMoveCarichiSolaio(platform::Surface& p, const RisultatiSolaio& r, bool tutte,
                                              const StatoSchemaCarichiSolaio& st, double x, double y,
                                              const ContestoViste& c) {
    LetturaDiagrammaSolaio l;
    rt::run_trapped("01-P1.MM ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        if (!Valido(r)) return;
        const int n = r.n;
        const std::vector<double> XA = AscisseSchemaCarichi(r), L = Luci(r);
        for (int i = 0; i <= n + 1; ++i)
            if (L[u(i)] > 0 && XA[u(i)] <= x && x <= XA[u(i)] + L[u(i)]) l.CampataCorrente = i;
        cl = 2;
        p.set_auto_redraw(false);
        p.refresh();
        const std::string unita = c.SI() ? "daN/m" : "kg/m";
        const int nc = tutte ? n + 1 : 1;
        const platform::Color rosso = platform::qb_color(12);
        const auto contiene = [&](int i) { return XA[u(i)] <= x && x <= XA[u(i)] + L[u(i)]; };
        // A block reacts over its lower part: its base up to the load times (scale − 0.05).
        const auto colpito = [&](double base, double carico, double scala) {
            const double y0 = -base, y1 = -(base + carico * (scala - 0.05));
            return std::min(y0, y1) <= y && y <= std::max(y0, y1);
        };
        for (int i = 0; i <= n + 1; ++i) {
            if (!contiene(i)) continue;
            for (int j = 1; j <= nc && u(j) < st.YBaseCarichi.size(); ++j) {
                const double G = at(r.CaricoG1Car, i) + at(r.CaricoG2Car, i), b = st.YBaseCarichi[u(j)][0];
                if (!colpito(b, G, st.ScalaCarichiPerm)) continue;
                p.box(XA[u(i)], -b, XA[u(i)] + L[u(i)], -(b + G * st.ScalaCarichiPerm), rosso, true);
                l.ToolTip = "Camp." + std::to_string(l.CampataCorrente) + "  Qperm=" + rt::format_number(G, "0") + " [" +
                            unita + "]";
            }
        }
        cl = 3;
        for (int i = 0; i <= n + 1; ++i) {
            if (!contiene(i)) continue;
            for (int j = 1; j <= nc && u(j) < st.YBaseCarichi.size(); ++j) {
                const bool caricata = u(j) < r.CampataCaricata.size() && u(i) < r.CampataCaricata[u(j)].size() &&
                                      r.CampataCaricata[u(j)][u(i)];
                const double Q = at(r.CaricoQCar, i), b = st.YBaseCarichi[u(j)][1];
                if (!caricata || !colpito(b, Q, st.ScalaCarichiVar)) continue;
                p.box(XA[u(i)], -b, XA[u(i)] + L[u(i)], -(b + Q * st.ScalaCarichiVar), rosso, true);
                l.ToolTip = "Camp." + std::to_string(l.CampataCorrente) + "  Qvar=" + rt::format_number(Q, "0") + " [" +
                            unita + "]";
            }
        }
    });
    return l;
}

}  // namespace dunor
