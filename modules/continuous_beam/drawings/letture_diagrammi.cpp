#include "modules/continuous_beam/drawings/letture_diagrammi.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/drawing/barra_riferimento.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "runtime/errors.h"
#include "common/drawing/testi_viste.h"
#include "common/drawing/unita_diagrammi.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double Luce(const RisultatiTrave& r, int i) {
    return r.Trave.campata(i).LuceCampata * (r.Trave.InMetri ? 100 : 1);
}

double Trave(const RisultatiTrave& r) { return r.LunghezzaTotale + r.LuceSbalzoSin + r.LuceSbalzoDes; }

void Ridimensiona(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona)
        c.Ridimensiona(s, w, h);
    else
        s.resize(w, h);
}

std::string UnitaMomento(const ContestoViste& c) { return UnitaMomentoDiagrammi(c); }
std::string UnitaTaglio(const ContestoViste& c) { return UnitaTaglioDiagrammi(c); }

struct Voci {
    bool momento;
    bool bitmap;  // picMom / picTag
    const char* tag;
};

// One moment or shear view (the two pictures of each differ only in the table of Voci).
ImpostazioneDiagramma Vista(platform::Surface& s, const RisultatiTrave& r, const ContestoViste& c, Voci v) {
    ImpostazioneDiagramma d;
    rt::run_trapped(v.tag, [&](int& cl) {
        cl = 1;
        if (v.bitmap) Ridimensiona(s, c, 670, 250);
        const VistaDiagramma tipo = v.momento ? (v.bitmap ? VistaDiagramma::PicMomento : VistaDiagramma::Momento)
                                              : (v.bitmap ? VistaDiagramma::PicTaglio : VistaDiagramma::Taglio);
        d = ImpostaDiagramma(r, tipo, s.width_pixels(), s.height_pixels());
        s.set_auto_redraw(true);
        s.cls();
        s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
        s.set_draw_style(platform::DrawStyle::Solid);
        cl = 3;
        s.set_font_size(8.25);
        const double ya = d.YAsse, k = d.k;
        cl = 4;
        DisegnaAsseEAppoggi(s, r, d.XAppoggiVista, ya, 40, 20, 40);
        cl = 7;
        DisegnaDiagrammaProgetto(s, r, v.momento, d.XAppoggiVista[1], ya, d.Scala);
        cl = 8;
        const double fine = d.XAppoggiVista[u(r.n + 1)] + r.LuceSbalzoDes;
        if (v.momento) {
            s.set_draw_width(2);
            s.line(d.XAppoggiVista[0], -ya, fine, -ya, platform::qb_color(0));
        }
        // Title and scale bar for the bitmap, then the same in white for the screen.
        cl = 9;
        s.set_draw_width(1);
        s.set_font_size(6.75);
        s.set_font_bold(true);
        const std::string titolo =
            v.momento ? "Diagramma inviluppo del momento flettente" : "Diagramma inviluppo del taglio";
        const double tx = (d.ScaleWidth - s.text_width(titolo)) / 2, ty = d.ScaleHeight - 2 * s.text_height(titolo);
        const double xl = d.XAppoggiVista[0], y0 = 20 * k;
        const int V = ValoreBarraScala(d.Scala, ya, v.momento && v.bitmap ? 1000 : 2000);
        const std::string valore = std::to_string(V) + " " + (v.momento ? UnitaMomento(c) : UnitaTaglio(c));
        const auto scrivi = [&](platform::Color colore) {
            ScriviVista(s, tx, ty, titolo, colore);
            if (!(d.Scala > 0)) return;  // no diagram, no scale
            DisegnaBarraRiferimento(s, xl, y0, V / d.Scala, valore, colore);
        };
        // Drawn outside the persistent image: saved with the bitmap, then wiped off the screen
        // (painting them over in white would leave their antialiased edges).
        s.set_auto_redraw(false);
        scrivi(platform::qb_color(0));
        cl = 11;
        SalvaImmagineVista(s, c, v.momento ? "_DiagMom.bmp" : "_DiagTag.bmp", v.tag);
        cl = 12;
        s.refresh();
        s.set_auto_redraw(true);
        cl = 13;
        DisegnaBandaTitolo(s, k, ColoreRGB(240, 240, 240), ColoreRGB(127, 127, 127), 1, 19 * k, 18 * k);
        s.set_font_size(8.25);
        const std::string intestazione =
            v.momento ? "Momento " + c.UMForza + "\xC2\xB7m]" : "Taglio " + c.UMForza + "]";
        ScriviVista(s, 15 * k, 3 * k, intestazione, platform::qb_color(v.bitmap ? 8 : 0));
    });
    return d;
}

}  // namespace


DisposizioneDiagrammi SettaggioVistaDiagrammi(double SW, double SH) {
    DisposizioneDiagrammi d;
    // Pic3 ends at the inner area's bottom edge (half the height less 1 would pass it by a pixel);
    // a window too small for a picture leaves it 1 pixel, never a negative size.
    const auto almeno1 = [](double v) { return std::max(1.0, v); };
    d.Pic1 = {0, 0, 300, almeno1(SH)};
    d.Pic2 = {d.Pic1.Width + 4, 0, almeno1(SW - d.Pic1.Width - 6), almeno1(SH / 2 - 2)};
    d.Pic3 = {d.Pic1.Width + 4, d.Pic2.Height + 4, d.Pic2.Width, almeno1(SH - d.Pic2.Height - 4)};
    d.Separatore1 = {d.Pic1.Width, 0, d.Pic1.Width + 2, SH - 1};
    d.Separatore2 = {d.Pic1.Width + 3, d.Pic2.Height, SW, d.Pic2.Height + 2};
    return d;
}

ImpostazioneDiagramma ImpostaDiagramma(const RisultatiTrave& r, VistaDiagramma v, double w, double h) {
    ImpostazioneDiagramma d;
    const bool bitmap = v == VistaDiagramma::PicMomento || v == VistaDiagramma::PicTaglio;
    const bool momento = v == VistaDiagramma::Momento || v == VistaDiagramma::PicMomento;
    const double LS = r.LuceSbalzoSin;
    d.ScaleWidth = Trave(r) + (bitmap ? 300 : 150);
    d.k = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    d.XOrigine = d.ScaleWidth / 2;
    double x1 = d.XOrigine - Trave(r) / 2 + LS;
    if (bitmap) {
        x1 = LS + 140;
        const double resto = std::fmod(std::nearbyint(x1), 10.0);
        if (resto > 0) x1 = x1 - resto + 10;
    }
    d.XAppoggiVista.assign(u(r.n + 2), 0.0);
    d.XAppoggiVista[0] = x1 - LS;
    d.XAppoggiVista[1] = x1;
    for (int i = 1; i <= r.n; ++i) d.XAppoggiVista[u(i + 1)] = d.XAppoggiVista[u(i)] + Luce(r, i);
    d.YOrigine = -(h / 2) * d.k;
    d.YAsse = d.YOrigine - 9 * d.k;
    const double massimo = momento ? MomentoMassimoDiagramma(r) : std::fabs(r.TaglioMax);
    const double utile = d.ScaleHeight - (momento ? 29 : 28) * d.k;
    d.Scala = massimo > 0 && utile > 0 ? 2 * massimo / utile : 0;
    return d;
}

int ValoreBarraScala(double scala, double ya, int primo) {
    const double V = primo >= 2000 ? ValoreRiferimento(scala, ya, {2000, 1000, 500, 200, 100, 50})
                                   : ValoreRiferimento(scala, ya, {1000, 500, 200, 100, 50});
    return static_cast<int>(V);
}

ImpostazioneDiagramma Vista_Momento(platform::Surface& s, const RisultatiTrave& r, const ContestoViste& c) {
    return Vista(s, r, c, {true, false, "02-VM "});
}
ImpostazioneDiagramma Vista_PicMomento(platform::Surface& s, const RisultatiTrave& r, const ContestoViste& c) {
    return Vista(s, r, c, {true, true, "02-V.PM "});
}
ImpostazioneDiagramma Vista_Taglio(platform::Surface& s, const RisultatiTrave& r, const ContestoViste& c) {
    return Vista(s, r, c, {false, false, "02-V.T "});
}
ImpostazioneDiagramma Vista_PicTaglio(platform::Surface& s, const RisultatiTrave& r, const ContestoViste& c) {
    return Vista(s, r, c, {false, true, "02-V.PT "});
}

int CampataSotto(const RisultatiTrave& r, const std::vector<double>& XA, double x) {
    int c = 0;
    for (int i = 0; i <= r.n + 1 && u(i) < XA.size(); ++i) {
        const double L = Luce(r, i);
        if (L > 0 && XA[u(i)] <= x && x <= XA[u(i)] + L) c = i;
    }
    return c;
}

LetturaDiagramma LeggiDiagramma(const RisultatiTrave& r, bool momento, const platform::Surface& pic, double x,
                                double y, const ContestoViste& c) {
    LetturaDiagramma l;
    l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
    const ImpostazioneDiagramma d = ImpostaDiagramma(r, momento ? VistaDiagramma::Momento : VistaDiagramma::Taglio,
                                                     pic.width_pixels(), pic.height_pixels());
    l.CampataCorrente = CampataSotto(r, d.XAppoggiVista, x);
    const double fine = d.XAppoggiVista[u(r.n + 1)] + Luce(r, r.n + 1);
    if (!(d.XAppoggiVista[0] <= x && x <= fine)) return l;
    l.SullaTrave = true;
    // The abscissa as printed, whole centimetres within the span under the pointer.
    const int cc = l.CampataCorrente;
    const double xs = cc == 0 ? r.LuceSbalzoSin - (x - d.XAppoggiVista[0]) : x - d.XAppoggiVista[u(cc)];
    l.Ascissa = std::clamp(std::round(xs), 0.0, std::floor(Luce(r, cc) + 0.01)) + 0.0;  // never "-0"
    // The value is the diagram's at that abscissa: of its curves there (both sides of a jump),
    // the one drawn nearest the pointer. The pointer's own height only chooses the curve.
    const double puntatore = momento ? d.Scala * (y + d.YAsse) : d.Scala * (-y - d.YAsse);
    const std::vector<double> valori = ValoriDiagrammaX(r, momento, cc, l.Ascissa);
    l.Valore = valori.empty() ? 0 : valori.front();
    for (double v : valori)
        if (std::fabs(v - puntatore) < std::fabs(l.Valore - puntatore)) l.Valore = v;
    l.ToolTip = "X=" + rt::format_number(l.Ascissa, "0") + " [cm]  " + (momento ? "M=" : "T=") +
                rt::format_number(l.Valore, "0.0") + " [" + (momento ? UnitaMomento(c) : UnitaTaglio(c)) + "]";
    return l;
}

LetturaDiagramma MouseMoveDiagramma(platform::Surface& s, platform::Surface* altra, const RisultatiTrave& r,
                                    bool momento, double x, double y, const ContestoViste& c) {
    LetturaDiagramma l;
    rt::run_trapped(momento ? "02-P2.MM: " : "02-P3.MM: ", [&](int& cl) {
        cl = 1;
        l = LeggiDiagramma(r, momento, s, x, y, c);
        cl = 4;
        const double k = s.width_pixels() > 0 ? s.scale_width() / s.width_pixels() : 1;
        MirinoDiagramma(s, x, y, k);
        if (altra) {
            altra->set_fill_style(platform::FillStyle::Transparent);
            altra->set_auto_redraw(false);
            altra->refresh();
            altra->set_draw_style(platform::DrawStyle::Dot);
            altra->line(x, altra->scale_top() + 18 * k, x, altra->scale_top() + altra->scale_height());
            altra->set_draw_style(platform::DrawStyle::Solid);
        }
    });
    return l;
}

void DisegnaAsseEAppoggi(platform::Surface& s, const RisultatiTrave& r, const std::vector<double>& XA, double ya,
                         double base, double altezza, double sotto_nome, bool nomi) {
    const int n = r.n;
    s.set_draw_width(2);
    s.line(XA[0], -ya, XA[u(n + 1)] + r.LuceSbalzoDes, -ya, platform::qb_color(0));
    s.set_draw_width(1);
    const platform::Font prima = s.font();
    for (int k = 1; k <= n + 1; ++k) {
        const double x = XA[u(k)], yv = -ya;
        const platform::Color g = platform::qb_color(8);
        s.line(x, yv, x - base / 2, yv + altezza, g);
        s.line(x - base / 2, yv + altezza, x + base / 2, yv + altezza, g);
        s.line(x + base / 2, yv + altezza, x, yv, g);
        if (!nomi) continue;
        const std::string nome = u(k) < r.Trave.NomeAppoggio.size() ? r.Trave.NomeAppoggio[u(k)] : "";
        if (nome.empty()) continue;
        platform::Font f = s.font();
        f.name = "Arial";
        f.size = 7;
        s.set_font(f);
        ScriviVista(s, x - s.text_width(nome) / 2, yv + sotto_nome, nome, g);
    }
    s.set_font(prima);
}

void DisegnaDiagrammaProgetto(platform::Surface& s, const RisultatiTrave& r, bool momento, double xIni, double ya,
                              double scala) {
    platform::Surface* prima = Disegno.PicDisegno;
    Disegno.PicDisegno = &s;
    Disegno.ColoreDis = 12;
    s.set_draw_width(1);
    // The diagrams work on design values of their own copy of the beam, the shear as the moment.
    try {
        if (scala > 0) {
            if (momento)
                Diagramma_Momento(r, xIni, ya, scala);
            else
                Diagramma_Taglio(r, xIni, ya, scala);
        }
    } catch (...) {
        Disegno.PicDisegno = prima;
        throw;
    }
    Disegno.PicDisegno = prima;
}


}  // namespace dunor
