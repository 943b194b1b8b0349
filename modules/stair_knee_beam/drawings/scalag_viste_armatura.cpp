#include "modules/stair_knee_beam/drawings/scalag_viste_armatura.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/testi_viste.h"
#include "common/stato_opzioni.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {
namespace {

platform::Color qb(int i) { return platform::qb_color(i); }

// A dashed line on the picture (view coordinates, y upwards) of dashes `tratto` and gaps `spazio`.
void tratteggio(platform::Surface& p, double xa, double ya, double xb, double yb, double tratto, double spazio,
                int colore) {
    const double l = std::hypot(xb - xa, yb - ya);
    if (!(l > 0) || !(tratto + spazio > 0)) return;
    const double ux = (xb - xa) / l, uy = (yb - ya) / l;
    for (double s = 0; s < l; s += tratto + spazio) {
        const double e = std::min(l, s + tratto);
        p.line(xa + ux * s, -(ya + uy * s), xa + ux * e, -(ya + uy * e), qb(colore));
    }
}

// The break symbol of a column stub at ordinate y: a line from 15 outside one face to 15 outside
// the other with a zigzag 10 wide on the axis.
void rottura(platform::Surface& p, double asse, double larghezza, double y) {
    const double a = asse - larghezza / 2 - 15, b = asse + larghezza / 2 + 15, z = asse - 5;
    const auto L = [&](double x1, double y1, double x2, double y2) { p.line(x1, -y1, x2, -y2, qb(7)); };
    L(a, y, z, y);
    L(z, y, z + 3, y + 9);
    L(z + 3, y + 9, z + 7, y - 9);
    L(z + 7, y - 9, z + 10, y);
    L(z + 10, y, b, y);
}

}  // namespace

PaginaArmature LayoutPaginaArmatureSG(double SW, double SH, double altezza_barra, double larghezza_scroll) {
    PaginaArmature p;
    auto& a = p.PicArm;
    a[1] = {0, 0, 0.3 * SH - 8, 199};
    a[2] = {a[1].height + 3, 0, 0.49 * SH, 199};
    a[3] = {a[1].height + a[2].height - 14, 0, 0.1465 * 0.7 * SH, 199};
    a[4] = {a[1].height + a[2].height + a[3].height - 16, 0, 0.21 * SH, 199};
    a[5] = {0, a[1].width + 5, SH * 3 / 11 - 5, SW - a[1].width - 5};
    // The editor as wide as the panel above it: both span the beam + 170 across, so a bar's end
    // and the resisting step it makes stand at the same abscissa whatever the window's width.
    a[6] = {a[5].height + 5, a[1].width + 5, SH * 8 / 11, a[5].width};
    p.VScroll2 = {a[5].height + altezza_barra + 6, a[1].width + a[6].width - larghezza_scroll + 5,
                  a[6].height - altezza_barra - 2, larghezza_scroll};
    return p;
}

std::array<bool, 10> PulsantiSagomatiSG(double dl) {
    std::array<bool, 10> b;
    b.fill(true);
    const bool sale = dl >= 0;
    b[2] = b[4] = b[5] = sale;   // buttons 3, 5, 6
    b[3] = b[6] = b[7] = !sale;  // buttons 4, 7, 8
    return b;
}

void VistaArm_FerriSG(platform::Surface& p, TelaioArmaturaSG& t) {
    p.set_auto_redraw(true);
    p.cls();
    const double top = p.scale_top();
    if (p.width_pixels() > 0 && p.height_pixels() > 0) t.LarghezzaPx = p.width_pixels(), t.AltezzaPx = p.height_pixels();
    TelaioPicArm6SG(t);
    p.scale(0, top, t.LarghezzaScala, top + t.AltezzaScala);
    const double k = t.ScalaDisegnoArm, M = t.MargineDis, a = t.AltezzaTrave, dl = t.DislivelloPianerottoli;
    const double O0 = t.OrigineArm[0], O1 = t.OrigineArm[1], O2 = t.OrigineArm[2];
    const double Lps = t.LarghezzaPilastroSx, Lpd = t.LarghezzaPilastroDx;
    p.set_font_size(8.25);
    p.set_draw_width(1);
    const auto L = [&](double x1, double y1, double x2, double y2, int c = 8) { p.line(x1, -y1, x2, -y2, qb(c)); };

    // The knee beam: the top edge MargineDis below YOrigine on the higher landing, |Δ| lower on the other.
    const double yL = t.YOrigine - M - std::max(dl, 0.0), yR = yL + dl;
    const double xk1 = O1 + t.LucePianerottoloSx, xk2 = xk1 + t.LuceRampa;
    const double xs = O1 - Lps / 2, xe = O2 + Lpd / 2;
    const double sh = a * std::tan(t.AngoloRampa / 2);
    const double xb1 = std::clamp(xk1 + sh, xs, xe), xb2 = std::clamp(xk2 + sh, xs, xe);
    L(xs, yL, xk1, yL), L(xk1, yL, xk2, yR), L(xk2, yR, xe, yR);
    L(xs, yL - a, xb1, yL - a), L(xb1, yL - a, xb2, yR - a), L(xb2, yR - a, xe, yR - a);
    L(xs, yL, xs, yL - a), L(xe, yR, xe, yR - a);
    if (t.LuceSbalzoSx > 0) L(O0, yL, xs, yL), L(O0, yL - a, xs, yL - a), L(O0, yL, O0, yL - a);
    if (t.LuceSbalzoDx > 0) {
        const double xt = O2 + t.LuceSbalzoDx;
        L(xe, yR, xt, yR), L(xe, yR - a, xt, yR - a), L(xt, yR, xt, yR - a);
    }
    // The columns: their faces MargineDis beyond the beam, each stub closed by its break symbol.
    const auto pilastro = [&](double asse, double w, double y, int numero) {
        for (double f : {asse - w / 2, asse + w / 2}) L(f, y - a, f, y - a - M), L(f, y, f, y + M);
        rottura(p, asse, w, y - a - M);
        rottura(p, asse, w, y + M);
        platform::Font f = p.font();
        f.name = "Arial", f.size = 7, f.bold = false;
        p.set_font(f);
        const std::string n = std::to_string(numero);
        ScriviVista(p, asse - p.text_width(n) / 2, -(y - a - M) + 10, n, qb(0));
        p.set_font_size(8.25);
    };
    pilastro(O1, Lps, yL, 1);
    pilastro(O2, Lpd, yR, 2);
    // Dimension lines at YOrigine + MargineDis / 2, but low enough for their texts (2 pixels off
    // the line, 4 units over it, or over the end stubs of 5 pixels and a fifth of the text when
    // wider than their support, 6 pixels high) to start kCimaQuotePx below the picture's top,
    // YOrigine being 60 pixels below it: the reinforcement toolbar lies there, 28 pixels high.
    {
        constexpr double kCimaQuotePx = 30;
        QuoteSuVista q(p, 6 * k);
        const double sopra_linea = std::max(4.0, (5 + 0.2 * 6) * k);
        const double yq = t.YOrigine + std::max(0.0, std::min(M / 2, (60 - kCimaQuotePx - 2 - 6) * k - sopra_linea));
        const auto quota = [&](double x1, double x2) {
            if (x2 - x1 > 0) DisegnaQuota(x1, yq, x2, yq, 2 * k, 5 * k, "Q_AC");
        };
        quota(xs, O1 + Lps / 2);
        quota(O2 - Lpd / 2, xe);
        if (t.LuceSbalzoSx > 0) quota(O0, xs);
        if (t.LuceComplessiva > 0) quota(O1 + Lps / 2, O2 - Lpd / 2);
        if (t.LuceSbalzoDx > 0) quota(xe, O2 + t.LuceSbalzoDx);
    }
    // Guide lines below the beam: the columns' faces and the cantilevers' tips solid, the axes
    // dashed, the middles of the cantilevers and of the span dotted.
    const double fondo = t.YOrigine - 2 * t.AltezzaScala;
    const auto guide = [&](double asse, double w, double y0, double y1, double sbalzo, double segno) {
        L(asse - w / 2, y0, asse - w / 2, y1, 7), L(asse + w / 2, y0, asse + w / 2, y1, 7);
        tratteggio(p, asse, y0, asse, y1, 10, 5, 7);
        if (sbalzo > 0) {
            L(asse + segno * sbalzo, y0, asse + segno * sbalzo, y1, 7);
            tratteggio(p, asse + segno * sbalzo / 2, y0, asse + segno * sbalzo / 2, y1, 2, 10, 8);
        }
    };
    guide(O1, Lps, yL - a - M - 20 * k, fondo, t.LuceSbalzoSx, -1);
    guide(O2, Lpd, yR - a - M - 20 * k, fondo, t.LuceSbalzoDx, 1);
    if (t.LuceComplessiva > 0)
        tratteggio(p, (O1 + O2) / 2, std::min(yL, yR) - a - M - 20 * k, (O1 + O2) / 2, fondo, 2, 10, 8);
    // On the lower landing's side the same lines run up from YOrigine to above its upper stub.
    if (dl >= 0) guide(O1, Lps, t.YOrigine, yL + M + 20 * k, t.LuceSbalzoSx, -1);
    else guide(O2, Lpd, t.YOrigine, yR + M + 20 * k, t.LuceSbalzoDx, 1);
    p.set_font_size(8.25);
}

std::string TitoloSezioneSG(int tratto) {
    return std::string("Sezione ") + (tratto == 0 ? "Sbalzo Sinistro" : tratto == 2 ? "Sbalzo Destro" : "Campata ");
}

void LiberaSezioniSG(StatoArmature& a) {
    auto& f = a.Ferri;
    for (int i = 0; i <= f.Capacita(); ++i)
        for (int k = 0; k <= static_cast<int>(f.YSezioneFerro.ubound(2)); ++k) f.YSezioneFerro(i, k) = 999;
}

double VistaArm_SezSG(platform::Surface& p, const TelaioArmaturaSG& t, const StatoArmature& a, int tratto,
                      bool doppia) {
    p.set_auto_redraw(true);
    p.cls();
    const double B = t.BaseTrave, H = t.AltezzaTrave, c = t.Copriferro;
    const double alto = H + 25, wpx = std::max(1, p.width_pixels()), hpx = std::max(1, p.height_pixels());
    p.scale(0, 0, alto * wpx / hpx, alto);
    const double u = p.scale_width() / wpx;
    BandaTitolo(p, p.scale_width(), TitoloSezioneSG(tratto));
    if (!(H > 0)) return 0;
    const double X0 = p.scale_width() / 2, Y0 = -u * hpx / 2, yc = Y0 - 9 * u;
    p.box(X0 - B / 2, -(yc + H / 2), X0 + B / 2, -(yc - H / 2), ColoreRGB(227, 227, 227), true);
    p.box(X0 - B / 2, -(yc + H / 2), X0 + B / 2, -(yc - H / 2), qb(9));
    platform::Font f = p.font();
    f.name = "Arial", f.size = 7, f.bold = false;
    p.set_font(f);
    ScriviVista(p, X0 - B / 2 - p.text_width("000"), -yc - p.text_height("0") / 2, rt::format_number(H, "0"), qb(0));
    if (B > 0) ScriviVista(p, X0 - p.text_width("00") / 2, -(yc - H / 2) + 1, rt::format_number(B, "0"), qb(0));
    const auto& fe = a.Ferri;
    p.set_fill_style(platform::FillStyle::Solid);
    for (int j = 1; j <= std::min(a.NumFerri, fe.Capacita()); ++j) {
        const std::string k = rt::trim(fe.TipoFerro(j).str());
        const bool parete = k == "dir_par";
        const int col = j == a.FerroSel ? 12 : (parete ? std::clamp(static_cast<int>(std::lround(fe.ColoreFerro(j))), 0, 15) : 4);
        p.set_fill_color(qb(col));
        const std::string n = std::to_string(fe.NumPosizione(j));
        for (int m = 1; m <= std::min(fe.NumFerriGruppo(j), static_cast<int>(fe.YSezioneFerro.ubound(2))); ++m) {
            if (fe.YSezioneFerro(j, m) == 999) continue;
            const double x = fe.XSezioneFerro(j, m) + X0 - B / 2 + 2, y = fe.YSezioneFerro(j, m) + yc + H / 2 - c;
            const auto punto = [&](double px, double py, bool sinistra) {
                p.circle(px, -py, 2 * u, qb(col));
                if (parete)
                    ScriviVista(p, sinistra ? px - 6 * u - p.text_width(n) : px + 2 * u, -py - p.text_height(n) / 2, n,
                                qb(0));
                else
                    ScriviVista(p, px - p.text_width("00") / 2, py < yc ? -py + 3 * u : -py - 13 * u, n, qb(0));
            };
            punto(x, y, false);
            if ((k == "mol_sin" || k == "mol_des") && doppia) punto(x, yc + H / 2 - c, false);
            if (parete) punto(X0 + B / 2 - 2 - fe.XSezioneFerro(j, m), y, true);
        }
    }
    p.set_fill_style(platform::FillStyle::Transparent);
    return u;
}

EsitoRidisegnoSG RidisegnaFerriSG(platform::Surface& PicArm6, TelaioArmaturaSG& t, StatoArmature& a, EditorSG& e,
                                  const ContestoViste& c) {
    EsitoRidisegnoSG r;
    VistaArm_FerriSG(PicArm6, t);
    ContestoFerroSG cf;
    cf.vista = &PicArm6;
    {
        // The labels placed once every bar and block is drawn, clear of the other texts and
        // labels and off every bar line where there is room.
        EtichetteVista etichette(PicArm6);
        r.avvisi = DisegnaFerriSG(a, e, t, cf);
        for (int i = 1; i <= std::min(a.NumFerri, a.Ferri.Capacita()); ++i)
            for (int k = 1; k < std::min(a.Ferri.NumVertici(i), a.Ferri.VerticiMax()); ++k)
                etichette.LineaFissa(a.Ferri.XVertice(i, k), -a.Ferri.YVertice(i, k), a.Ferri.XVertice(i, k + 1),
                                     -a.Ferri.YVertice(i, k + 1));
        etichette.Posa();
    }
    r.pulsanti = StatoPulsantiElimina(a);
    const int sel = a.FerroSel;
    const std::string tipo = sel >= 1 && sel <= a.NumFerri ? rt::trim(a.Ferri.TipoFerro(sel).str()) : "";
    r.tooltip10 = tipo.starts_with("app_") || tipo.starts_with("mol_") ? "Allinea orizzontalmente..."
                                                                        : "Allinea alla rampa...";
    if (!c.CartellaImmagini.empty()) r.salvata = SalvaImmagineVista(PicArm6, c, "_Arm.bmp", "RidisegnaFerri", ScritturaImmagine::QuandoLetta);
    return r;
}

}  // namespace dunor
