#include "modules/slab_opening/drawings/foro_diagrammi.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/banda_titolo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/testi_viste.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/unita_diagrammi.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

// The whole centimetres 0 … floor(span) of a span given in metres; the tolerance keeps a span
// such as 5.7 m (569.999… cm in binary) from losing its last sample.
int UltimoCentimetro(double luce_m) {
    const double cm = luce_m * 100;
    return cm > 0 ? static_cast<int>(std::floor(cm + 1e-9)) : -1;
}

// f(x) at every whole centimetre of the span, x in metres.
template <class F>
CurvaForo Campiona(double inizio_cm, double luce_m, bool chiusa, F f) {
    CurvaForo c;
    c.Inizio = inizio_cm;
    c.Chiusa = chiusa;
    const int n = UltimoCentimetro(luce_m);
    c.Valori.reserve(n + 1);
    for (int k = 0; k <= n; ++k) c.Valori.push_back(f(k / 100.0));
    return c;
}

}  // namespace

BordiStrisciaForo BordiDellaStriscia(const RisultatiForo& r) {
    BordiStrisciaForo b;
    if (!r.Riuscito) return b;
    const StrisciaForo& s = r.Striscia;
    const double q = r.CaricoTotaleProgetto;
    b.M1Sin = s.M1a, b.M1Des = s.M1b;
    b.M2Sin = s.M2a, b.M2Des = s.M2b;
    b.T1Sin = s.V1a, b.T1Des = s.V1b;
    b.T2Sin = q * (s.L2 / 2 - s.xa);
    b.T2Des = q * (s.L2 / 2 - s.xb);
    return b;
}

DiagrammiForo DiagrammiStriscia(const RisultatiForo& r) {
    DiagrammiForo d;
    if (!r.Riuscito) return d;
    const StrisciaForo& s = r.Striscia;
    const double q = r.CaricoTotaleProgetto;
    const double L1 = s.L1, L2 = s.L2;
    // Scheme 2 starts at the left edge beam's inner face: half its width from the axis.
    const double inizio2 = (s.a - s.xa) * 100;
    d.M1 = Campiona(0, L1, false, [&](double x) { return q * L1 * x / 2 - q * x * x / 2; });
    d.M2 = Campiona(inizio2, L2, true,
                    [&](double x) { return -q * L2 * L2 / 12 + q * L2 * x / 2 - q * x * x / 2; });
    d.AsseTInizio = 0;
    d.AsseTFine = L1 * 100;
    d.T1 = {0, L1 * 100, q * L1 / 2, -q * L1 / 2};
    d.T2.push_back({inizio2, inizio2 + L2 * 100, q * L2 / 2, -q * L2 / 2});
    return d;
}

DiagrammiForo DiagrammiTraveX(const RisultatiForo& r, bool superiore) {
    DiagrammiForo d;
    if (!r.Riuscito) return d;
    const StrisciaForo& s = r.Striscia;
    const double l = s.b - s.a;
    if (!(l > 0)) return d;
    const double q = r.CaricoTotaleProgetto;
    // The band and share the beam was designed with.
    const double k = r.LarghezzaFascia * (superiore ? r.QuotaSup : r.QuotaInf);
    const auto momento = [&](double sin, double des) {
        return [=](double u) { return k * (sin * (1 - u / l) + des * u / l + q * l * u / 2 - q * u * u / 2); };
    };
    d.M1 = Campiona(0, l, true, momento(s.M1a, s.M1b));
    d.M2 = Campiona(0, l, true, momento(s.M2a, s.M2b));
    d.AsseTInizio = 0;
    d.AsseTFine = l * 100;
    d.T1 = {0, l * 100, k * s.V1a, k * s.V1b};
    return d;
}

DiagrammiForo DiagrammiTraveY(const RisultatiForo& r, bool sinistra) {
    DiagrammiForo d;
    if (!r.Riuscito) return d;
    const TraveForo& t = sinistra ? r.Sin : r.Des;
    const double w = t.Carico;
    const double s = t.Luce;
    // The opening's side: the span less half the net widths of the beams along X.
    const double Ly = s - (r.Sup.LarghezzaNetta + r.Inf.LarghezzaNetta) / 200;
    const double inizio2 = r.Inf.LarghezzaNetta / 2;
    d.M1 = Campiona(0, s, true, [&](double x) { return w * s * x / 2 - w * x * x / 2; });
    if (Ly > 0)
        d.M2 = Campiona(inizio2, Ly, true,
                        [&](double x) { return -w * Ly * Ly / 12 + w * Ly * x / 2 - w * x * x / 2; });
    d.AsseTInizio = 0;
    d.AsseTFine = s * 100;
    d.T1 = {0, s * 100, w * s / 2, -w * s / 2};
    d.AsseMtInizio = inizio2;
    d.AsseMtFine = inizio2 + std::max(Ly, 0.0) * 100;
    d.Mt.push_back({d.AsseMtInizio, d.AsseMtFine, t.Mt, -t.Mt});
    return d;
}

std::array<std::string, 6> NomiBitmapForo(const std::string& base) {
    return {base + "_CdC.bmp", base + "_MT.bmp", base + "_AB.bmp", base + "_DC.bmp", base + "_DA.bmp", base + "_CB.bmp"};
}

AltezzeBlocchiForo AltezzeBlocchi(double G, double Q) {
    if (G > Q) return {30, 20};
    if (Q > G) return {20, 30};
    return {25, 25};
}

CarichiVistaForo CarichiDellaVista(const RisultatiForo& r) {
    return {r.G1Caratteristico + r.G2Caratteristico, r.QCaratteristico};
}

BarraStrisciaForo BarraStriscia(const RisultatiForo& r) {
    // The support shear of the strip between the edge beams' axes under the run's total load.
    const double V0 = r.CaricoTotaleProgetto * r.Striscia.L1 / 2;
    if (V0 < 1000) return {20, "500"};
    return {40, "1000"};
}

ScalaTraveForo ScalaTraveX(const RisultatiForo& r, bool superiore, double altezza_px) {
    ScalaTraveForo v;
    const StrisciaForo& s = r.Striscia;
    const double c = r.LarghezzaFascia * (superiore ? r.QuotaSup : r.QuotaInf);
    const double l = s.b - s.a;
    const double q = r.CaricoTotaleProgetto;
    if (s.V1a != s.V1b && l > 0) {
        const double x = l * s.V1a / (s.V1a - s.V1b);
        v.Mpos = c * (s.M1a * (1 - x / l) + s.M1b * x / l + q * x * l / 2 - q * x * x / 2);
    } else {
        v.Mpos = c * std::max(s.M1a, s.M1b);
    }
    v.Mneg = s.M2a < 0 || s.M2b < 0 ? c * std::min(s.M2a, s.M2b) : 0;
    v.Tpos = c * std::abs(s.V1a);
    v.Tneg = c * std::abs(s.V1b);
    const double R = std::abs(v.Mpos) + std::abs(v.Mneg) + v.Tpos + v.Tneg;
    const double netta = altezza_px - 64;
    const double campo = R > 0 ? R : 200;
    v.k = netta > 0 ? campo / netta : 0;
    v.AltezzaScala = campo + 64 * v.k;
    v.YM = -(std::abs(v.Mneg) + 39 * v.k);
    v.YT = v.YM - v.Mpos - 5 * v.k - v.Tpos;
    return v;
}

ScalaTraveForo ScalaTraveY(const RisultatiForo& r, bool sinistra, double altezza_px, double altezza_testo) {
    ScalaTraveForo v;
    const TraveForo& t = sinistra ? r.Sin : r.Des;
    const double w = t.Carico, s = t.Luce;
    const double Ly = std::max(s - (r.Sup.LarghezzaNetta + r.Inf.LarghezzaNetta) / 200, 0.0);
    v.Mpos = w * s * s / 8;
    v.Mneg = w * Ly * Ly / 12;
    v.RM = v.Mpos + v.Mneg;
    v.RT = w * s;
    v.RMt = 2 * std::abs(t.Mt);
    if (v.RM == 0) v.RM = altezza_testo, v.M0 = true;
    if (v.RT == 0) v.RT = altezza_testo, v.T0 = true;
    const double somma = v.RM + v.RT + v.RMt;
    const double netta = altezza_px - 44;
    v.k = netta > 0 ? somma / netta : 0;
    v.AltezzaScala = somma + 44 * v.k;
    v.YM = -(v.Mneg + 29 * v.k);
    v.YT = v.YM - v.Mpos - v.RT / 2 - 5 * v.k;
    v.YMt = v.YT - v.RT / 2 - v.RMt / 2;
    return v;
}

BarraTraveForo BarraTrave(const ScalaTraveForo& s, bool lungo_x) {
    const auto barra = [](double valore, bool sopra, double asse, double d) {
        BarraTraveForo b;
        b.Valore = valore;
        b.Testo = valore == 500 ? "500" : "1000";
        b.Sopra = sopra;
        b.Y1 = sopra ? asse + d : asse - d;
        b.Y2 = sopra ? b.Y1 + valore : b.Y1 - valore;
        return b;
    };
    if (lungo_x) {
        const double d = s.k > 0 ? 2000 / s.k : 0;
        if (s.Tpos > 1000 && s.Tneg < d + 1000) return barra(1000, true, s.YT, d);
        if (s.Tneg > 500 && s.Tneg < d + 1000) return barra(500, false, s.YT, d);
        if (s.Tneg < d + 500) return barra(500, true, s.YT, d);
        return barra(1000, false, s.YT, d);
    }
    const double d = s.k > 0 ? 500 / s.k : 0;
    const double meta = s.RMt / 2;
    if (meta > d + 500 && meta < d + 1000) return barra(500, false, s.YMt, d);
    if (meta < d + 500) return barra(500, true, s.YMt, d);
    return barra(1000, false, s.YMt, d);
}

LetturaCarichiForo LetturaCarichi(const RisultatiForo& r, double larghezza_px, double x, double y, bool si) {
    LetturaCarichiForo l;
    if (!r.Riuscito || !(larghezza_px > 0)) return l;
    const StrisciaForo& s = r.Striscia;
    const double L = s.L1 * 100;
    const double bordo_sin = (s.a - s.xa) * 100;
    const double bordo_des = (s.L1 - s.L2) * 100 - bordo_sin;
    const double larghezza = L + 100;
    const double k = larghezza / larghezza_px;  // one unit is one centimetre both ways
    const double x0 = larghezza / 2 - L / 2;
    const CarichiVistaForo c = CarichiDellaVista(r);
    const AltezzeBlocchiForo h = AltezzeBlocchi(c.G, c.Q);
    // Drawing Y is upwards: the pointer's y is its opposite.
    const double Y = -y;
    const struct {
        double da, a, asse;
    } schemi[] = {{x0, x0 + L, -110 * k}, {x0 + bordo_sin, x0 + L - bordo_des, -210 * k}};
    const std::string unita = si ? "daN/m" : "kg/m";
    for (int i = 0; i < 2; ++i) {
        const double base = schemi[i].asse + 8 * k;
        const double baseQ = base + h.G * k + 6 * k;
        if (x < schemi[i].da || x > schemi[i].a) continue;
        if (Y >= base && Y <= base + h.G * k) {
            l.Blocco = 2 * i;
            l.Suggerimento = "Qperm=" + rt::format_number(c.G, "0") + " [" + unita + "]";
            return l;
        }
        if (Y >= baseQ && Y <= baseQ + h.Q * k) {
            l.Blocco = 2 * i + 1;
            l.Suggerimento = "Qacc=" + rt::format_number(c.Q, "0") + " [" + unita + "]";
            return l;
        }
    }
    return l;
}

namespace {

struct VoceTrave {
    bool lungo_x, primo;  // along X (upper / lower) or Y (left / right); the first of the pair
    const char *titolo_bitmap, *titolo, *suffisso, *tag;
};

VoceTrave VoceDi(VistaForo v) {
    switch (v) {
        case VistaForo::TraveAB: return {true, true, "Trave A-B: Diagrammi M, T", "Trave AB - Diagrammi M, T", "_AB.bmp", "05-V.D.AB "};
        case VistaForo::TraveDC: return {true, false, "Trave D-C: Diagrammi M, T", "Trave DC - Diagrammi M, T", "_DC.bmp", "05-V.D.DC "};
        case VistaForo::TraveDA: return {false, true, "Trave D-A: Diagrammi M, T, Mt", "Trave DA - Diagrammi M, T, Mt", "_DA.bmp", "05-V.D.DA "};
        default: return {false, false, "Trave C-B: Diagrammi M, T, Mt", "Trave CB - Diagrammi M, T, Mt", "_CB.bmp", "05-V.D.CB "};
    }
}

void Asse(platform::Surface& s, double xa, double xb, double y) {
    s.set_draw_width(2);
    s.line(xa, -y, xb, -y, platform::qb_color(0));
    s.set_draw_width(1);
}

void Etichetta(platform::Surface& s, double x_fine, double y, const std::string& testo, const std::string& misura) {
    s.set_font_size(7);
    ScriviVista(s, x_fine + s.text_width(misura), -y - s.text_height(testo) / 2, testo, platform::qb_color(0));
}

void Barra(platform::Surface& s, double xs, const BarraTraveForo& b, bool lungo_x, const ContestoViste& c) {
    s.set_draw_width(1);
    const platform::Color nero = platform::qb_color(0);
    s.line(xs, -b.Y1, xs, -b.Y2, nero);
    s.line(xs - 2, -b.Y1, xs + 2, -b.Y1, nero);
    s.line(xs - 2, -b.Y2, xs + 2, -b.Y2, nero);
    s.set_font_size(7);
    const double h = s.text_height("M"), m = -(b.Y1 + b.Y2) / 2, x = xs + s.text_width("M") / 2;
    const std::string M = UnitaMomentoDiagrammi(c), T = UnitaTaglioDiagrammi(c);
    if (lungo_x) {
        if (b.Sopra) {
            ScriviVista(s, x, m - 1.5 * h, b.Testo, nero);
            ScriviVista(s, x, m - h / 2, M + " /", nero);
            ScriviVista(s, x, m + h / 2, T, nero);
        } else {
            ScriviVista(s, x, m - h, b.Testo, nero);
            ScriviVista(s, x, m, M + " / " + T, nero);
        }
    } else if (b.Sopra) {
        ScriviVista(s, x, m - 2 * h, b.Testo, nero);
        ScriviVista(s, x, m - h, M + " /", nero);
        ScriviVista(s, x, m, T + " /", nero);
        ScriviVista(s, x, m + h, M, nero);
    } else {
        ScriviVista(s, x, m - h, b.Testo, nero);
        ScriviVista(s, x, m, M + " / " + T + " / " + M, nero);
    }
}

}  // namespace

ScalaTraveForo Vista_DiagrammiTrave(platform::Surface& s, const RisultatiForo& r, VistaForo v, const ContestoViste& c) {
    const VoceTrave voce = VoceDi(v);
    ScalaTraveForo scala;
    rt::run_trapped(voce.tag, [&](int& cl) {
        for (int passo = 1; passo <= 2; ++passo) {
            cl = passo * 10;
            s.set_auto_redraw(true);
            s.cls();
            if (!r.Riuscito) return;
            const double hpx = s.height_pixels();
            const DiagrammiForo d = voce.lungo_x ? DiagrammiTraveX(r, voce.primo) : DiagrammiTraveY(r, voce.primo);
            const double luce = d.AsseTFine;  // l along X, s along Y [cm]
            scala = voce.lungo_x ? ScalaTraveX(r, voce.primo, hpx) : ScalaTraveY(r, voce.primo, hpx, s.text_height("M"));
            const double larghezza = luce + 100;
            s.scale(0, 0, larghezza, scala.AltezzaScala);
            const double x0 = larghezza / 2 - luce / 2;
            cl = passo * 10 + 1;
            Asse(s, x0, x0 + luce, scala.YM);
            platform::Surface* prima = Disegno.PicDisegno;
            Disegno.PicDisegno = &s;
            Disegno.ColoreDis = 12;
            TracciaDiagrammiForo(d, x0, {scala.YM, scala.YT, scala.YMt}, {1, 1, 1});
            Disegno.PicDisegno = prima;
            cl = passo * 10 + 2;
            Asse(s, x0, x0 + luce, scala.YM);
            Etichetta(s, x0 + luce, scala.YM, scala.M0 ? "M=0" : "M", "M");
            Asse(s, x0, x0 + luce, scala.YT);
            Etichetta(s, x0 + luce, scala.YT, scala.T0 ? "T=0" : "T", "T");
            if (!voce.lungo_x) {
                Asse(s, x0 + d.AsseMtInizio, x0 + d.AsseMtFine, scala.YMt);
                Etichetta(s, x0 + d.AsseMtFine, scala.YMt, "Mt", "M");
            }
            Barra(s, x0 - 45, BarraTrave(scala, voce.lungo_x), voce.lungo_x, c);
            cl = passo * 10 + 3;
            if (passo == 1) {
                s.set_font_size(7);
                s.set_font_bold(true);
                const double y = voce.lungo_x ? 290 * scala.k : scala.AltezzaScala - s.text_height("Trave");
                ScriviVista(s, larghezza / 2 - s.text_width(voce.titolo_bitmap) / 2, y, voce.titolo_bitmap,
                            platform::qb_color(0));
                SalvaImmagineVista(s, c, voce.suffisso, voce.tag);
            } else {
                // The band is measured in pixels both ways: the beam's scale is not square.
                s.scale(0, 0, s.width_pixels(), s.height_pixels());
                BandaTitolo(s, s.width_pixels(), voce.titolo);
                s.scale(0, 0, larghezza, scala.AltezzaScala);
            }
        }
    });
    return scala;
}

namespace {

void DimensioniPicture(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona)
        c.Ridimensiona(s, w, h);
    else
        s.resize(w, h);
}

// A span label centred on [xa, xb] just below the axis: "l" and "= 540".
void Luce(platform::Surface& s, double xa, double xb, double y_asse, double valore) {
    const std::string numero = "= " + rt::number_text(valore);
    const double mezzo = (xa + xb) / 2;
    const platform::Color nero = platform::qb_color(0);
    s.set_font_size(9);
    const std::string intero = "l " + numero;
    const double alto = s.text_height(intero);
    ScriviVista(s, mezzo - s.text_width(intero) / 2, -y_asse + alto / 4, "l ", nero);
    s.set_font_size(7);
    ScriviVista(s, mezzo - s.text_width(numero) / 2, -y_asse + alto / 2, numero, nero);
}

void Blocchi(platform::Surface& s, double xa, double xb, double base, double k, const CarichiVistaForo& c,
             const AltezzeBlocchiForo& h) {
    s.set_draw_width(1);
    s.set_font_size(7);
    const auto blocco = [&](double y0, double alto, int colore, const char* nome) {
        s.box(xa, -y0, xb, -(y0 + alto), platform::qb_color(colore));
        ScriviVista(s, xb + s.text_width("Gk") / 2, -(y0 + alto / 2) - s.text_height(nome) / 2, nome,
                    platform::qb_color(0));
    };
    if (c.G > 0) blocco(base, h.G * k, 1, "Gk");
    if (c.Q > 0) blocco(base + h.G * k + 6 * k, h.Q * k, 2, "Qk");
}

}  // namespace

void Vista_CarichiDiagrammi(platform::Surface& s, const RisultatiForo& r, const ContestoViste& c) {
    const int wpx = s.width_pixels(), hpx = s.height_pixels();
    rt::run_trapped("05-V.C.D ", [&](int& cl) {
        const platform::Color nero = platform::qb_color(0), grigio = platform::qb_color(8);
        double alto = 0;  // the scale height pass 1 leaves: the band of the schemes
        for (int passo = 1; passo <= 3; ++passo) {
            cl = passo * 10;
            DimensioniPicture(s, c, wpx, passo == 1 ? 250 : passo == 2 ? 370 : hpx);
            s.set_auto_redraw(true);
            s.cls();
            if (!r.Riuscito || wpx <= 0) break;
            const StrisciaForo& st = r.Striscia;
            const double L = st.L1 * 100, bs = (st.a - st.xa) * 100, bd = (st.L1 - st.L2) * 100 - bs;
            const double larghezza = L + 100;
            const double k = larghezza / wpx;
            const double altezza = larghezza * s.height_pixels() / wpx;
            const double top = passo == 2 ? alto : 0;
            s.scale(0, top, larghezza, top + altezza);
            if (passo == 1) alto = altezza;
            const double x0 = larghezza / 2 - L / 2;
            const CarichiVistaForo carichi = CarichiDellaVista(r);
            const AltezzeBlocchiForo h = AltezzeBlocchi(carichi.G, carichi.Q);
            if (passo != 2) {
                cl = passo * 10 + 1;
                // Scheme 1: simply supported over L.
                const double Y1 = -110 * k;
                s.set_font_size(8.25);
                ScriviVista(s, 3 * k, 108 * k, "1.", nero);
                s.set_draw_width(2);
                s.line(x0, -Y1, x0 + L, -Y1, nero);
                s.set_draw_width(1);
                for (int i = 1; i <= 2; ++i) {
                    const double xi = i == 1 ? x0 : x0 + L;
                    s.line(xi, -Y1, xi + 15, -(Y1 - 15), grigio);
                    s.line(xi + 15, -(Y1 - 15), xi - 15, -(Y1 - 15), grigio);
                    s.line(xi - 15, -(Y1 - 15), xi, -Y1, grigio);
                    s.set_font_name("Arial");
                    s.set_font_size(7);
                    const std::string n = std::to_string(i);
                    ScriviVista(s, xi - s.text_width(n) / 2, -(Y1 - 20), n, nero);
                }
                Luce(s, x0, x0 + L, Y1, L);
                Blocchi(s, x0, x0 + L, Y1 + 8 * k, k, carichi, h);
                cl = passo * 10 + 2;
                // Scheme 2: fixed at both ends over the clear span.
                const double Y2 = -210 * k;
                const double xa = x0 + bs / 2, xb = x0 + L - bd / 2;
                s.set_font_size(8.25);
                ScriviVista(s, 3 * k, 208 * k, "2.", nero);
                s.set_draw_width(2);
                s.line(xa, -Y2, xb, -Y2, nero);
                for (int i = 1; i <= 2; ++i) {
                    const double xe = i == 1 ? xa : xb;
                    s.set_draw_width(2);
                    s.line(xe, -(Y2 + 10.5), xe, -(Y2 - 10.5), grigio);
                    s.set_draw_width(1);
                    for (const double y : {Y2 - 10.5, Y2 - 3.5, Y2 + 3.5, Y2 + 10.5}) {
                        if (i == 1)
                            s.line(xe - 7, -(y - 7), xe, -y, grigio);
                        else
                            s.line(xe + 7, -(y + 7), xe, -y, grigio);
                    }
                    s.set_font_name("Arial");
                    s.set_font_size(7);
                    const std::string n = std::to_string(i);
                    const double asse = i == 1 ? x0 : x0 + L;
                    ScriviVista(s, asse - 4 - s.text_width(n) / 2, -(Y2 - 9.5), n, nero);
                }
                Luce(s, xa, xb, Y2, st.L2 * 100);
                Blocchi(s, xa, xb, Y2 + 8 * k, k, carichi, h);
            }
            if (passo == 1) {
                s.set_font_size(6.75);
                s.set_font_bold(true);
                const std::string titolo = "Solaio - Schema condizioni di carico";
                ScriviVista(s, larghezza / 2 - s.text_width(titolo) / 2, 235 * k, titolo, nero);
                SalvaImmagineVista(s, c, "_CdC.bmp", "05-V.C.D ");
                continue;
            }
            cl = passo * 10 + 3;
            // The diagrams: M and T of both schemes, 25 load units a centimetre.
            const double YM = -340 * k, YT = -530 * k;
            Asse(s, x0, x0 + L, YM);
            platform::Surface* prima = Disegno.PicDisegno;
            Disegno.PicDisegno = &s;
            Disegno.ColoreDis = 12;
            TracciaDiagrammiForo(DiagrammiStriscia(r), x0, {YM, YT, 0}, {25, 25, 25});
            Disegno.PicDisegno = prima;
            Asse(s, x0, x0 + L, YM);
            Etichetta(s, x0 + L, YM, "M", "M");
            const double fa = x0 + st.a * 100, fb = x0 + st.b * 100;
            s.set_draw_width(2);
            s.line(fa, -YM, fb, -YM, platform::qb_color(14));
            Asse(s, x0, x0 + L, YT);
            Etichetta(s, x0 + L, YT, "T", "T");
            s.set_draw_width(2);
            s.line(fa, -YT, fb, -YT, platform::qb_color(14));
            s.set_draw_width(1);
            const BarraStrisciaForo b = BarraStriscia(r);
            const double xs = x0 - 30, ya = YT - 10 * k, yb = ya - b.Lunghezza;
            s.line(xs, -ya, xs, -yb, nero);
            s.line(xs - 5, -ya, xs + 5, -ya, nero);
            s.line(xs - 5, -yb, xs + 5, -yb, nero);
            s.set_font_size(7);
            const double m = -(ya + yb) / 2;
            ScriviVista(s, xs + s.text_width("M"), m - s.text_height("M"), b.Testo, nero);
            ScriviVista(s, xs + s.text_width("M"), m, UnitaMomentoDiagrammi(c) + " / " + UnitaTaglioDiagrammi(c), nero);
            if (passo == 2) {
                s.set_font_size(6.75);
                s.set_font_bold(true);
                const std::string titolo = "Solaio - Diagramma Momento e Taglio";
                ScriviVista(s, larghezza / 2 - s.text_width(titolo) / 2, 600 * k, titolo, nero);
                SalvaImmagineVista(s, c, "_MT.bmp", "05-V.C.D ");
            } else {
                BandaTitolo(s, larghezza, "Schemi di carico del solaio - Diagrammi M, T");
            }
        }
    });
    // The picture keeps its size whatever happened.
    if (s.width_pixels() != wpx || s.height_pixels() != hpx) DimensioniPicture(s, c, wpx, hpx);
}

namespace {

void Curva(std::vector<SegmentoDiagramma>& out, const CurvaForo& c, double x0, double asse, double scala) {
    if (scala == 0 || c.Valori.empty()) return;
    double px = x0 + c.Inizio, py = asse;
    for (std::size_t k = 0; k < c.Valori.size(); ++k) {
        const double x = x0 + c.Inizio + static_cast<double>(k);
        const double y = asse - c.Valori[k] / scala;
        out.push_back({px, py, x, y});
        px = x, py = y;
    }
    if (c.Chiusa) out.push_back({px, py, px, asse});
}

void Retta(std::vector<SegmentoDiagramma>& out, const RettaForo& t, double x0, double asse, double scala) {
    if (scala == 0) return;
    const double xi = x0 + t.Inizio, xf = x0 + t.Fine;
    const double yi = asse + t.ValoreInizio / scala, yf = asse + t.ValoreFine / scala;
    out.push_back({xi, asse, xi, yi});
    out.push_back({xf, asse, xf, yf});
    out.push_back({xi, yi, xf, yf});
}

}  // namespace

std::vector<SegmentoDiagramma> SegmentiDiagrammiForo(const DiagrammiForo& d, double x0,
                                                     const std::array<double, 3>& assi,
                                                     const std::array<double, 3>& scale) {
    std::vector<SegmentoDiagramma> out;
    if (d.Vuoto()) return out;
    Curva(out, d.M1, x0, assi[0], scale[0]);
    Curva(out, d.M2, x0, assi[0], scale[0]);
    out.push_back({x0 + d.AsseTInizio, assi[1], x0 + d.AsseTFine, assi[1]});
    Retta(out, d.T1, x0, assi[1], scale[1]);
    for (const RettaForo& t : d.T2) Retta(out, t, x0, assi[1], scale[1]);
    if (!d.Mt.empty()) {
        out.push_back({x0 + d.AsseMtInizio, assi[2], x0 + d.AsseMtFine, assi[2]});
        for (const RettaForo& t : d.Mt) Retta(out, t, x0, assi[2], scale[2]);
    }
    return out;
}

void TracciaDiagrammiForo(const DiagrammiForo& d, double x0, const std::array<double, 3>& assi,
                          const std::array<double, 3>& scale) {
    TracciaSegmentiDiagramma(SegmentiDiagrammiForo(d, x0, assi, scale));
}

}  // namespace dunor
