#include "modules/stair_knee_beam/drawings/scalag_diagrammi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/barra_riferimento.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "common/drawing/unita_diagrammi.h"
#include "modules/stair_knee_beam/analysis/scalag_estremi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

// A chain of segments, each from the end of the previous one.
struct Catena {
    std::vector<SegmentoDiagramma>& out;
    double x = 0, y = 0;
    void inizia(double x0, double y0) { x = x0, y = y0; }
    void verso(double x1, double y1) {
        if (x1 != x || y1 != y) out.push_back({x, y, x1, y1, 0});
        x = x1, y = y1;
    }
};

double At(const std::vector<double>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}
int cm(double v) { return static_cast<int>(std::lround(v)); }

bool disegnabile(const RisultatiScalaG& r, double scala) {
    return r.riuscito && scala > 0 && !r.MomentoCam.empty();
}

// The point actions recorded on a stretch: the local abscissa b (cm) past which the record
// stands and the value the diagram goes to there.
struct Salto {
    double b = 0;
    double valore = 0;   // the after-action value (or, for the fixed-end shear, −F: a step)
    bool passo = false;  // valore is a step, not a level
};

// Samples of one stretch from x0, with the jumps of the records: right after the sample i with
// b − 1 < i ≤ b.
void tratto(Catena& c, const std::vector<double>& v, int da, int a, double x0, double y0, double scala, double segno,
            const std::vector<Salto>& salti) {
    for (int i = da; i <= a; ++i) {
        const double x = x0 + i;
        c.verso(x, y0 + segno * At(v, i) / scala);
        for (const Salto& s : salti)
            if (s.b - 1 < i && i <= s.b) c.verso(x, s.passo ? c.y + segno * s.valore / scala : y0 + segno * s.valore / scala);
    }
}

std::vector<Salto> salti_coppie(const RisultatiScalaG& r, char tratto, double spostamento) {
    std::vector<Salto> s;
    const ScalaGCalcolo& k = r.Calcolo;
    const std::pair<const DopoAzioneScalaG*, double> rec[] = {{&r.DopoM1, k.AscissaM1}, {&r.DopoM2, k.AscissaM2}};
    for (const auto& [d, a] : rec)
        if (d->Tratto.size() == 1 && d->Tratto[0] == tratto) s.push_back({a + spostamento, d->Valore, false});
    return s;
}

std::vector<Salto> salti_forze(const RisultatiScalaG& r, char tratto, double spostamento) {
    std::vector<Salto> s;
    const ScalaGCalcolo& k = r.Calcolo;
    const std::pair<const DopoAzioneScalaG*, double> rec[] = {{&r.DopoF1, k.AscissaF1}, {&r.DopoF2, k.AscissaF2}};
    for (const auto& [d, a] : rec)
        if (d->Tratto.size() == 1 && d->Tratto[0] == tratto) s.push_back({a + spostamento, d->Valore, false});
    return s;
}

int vincoli_mf(const RisultatiScalaG& r) { return r.Progetto.Opzioni.VincoliMf; }

}  // namespace

std::vector<SegmentoDiagramma> SegmentiMomentoScalaG(const RisultatiScalaG& r, double x0, double y0, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (!disegnabile(r, scala)) return out;
    const ScalaGCalcolo& k = r.Calcolo;
    const int Ls = cm(k.LuceSbalzoSx), L = cm(k.LuceComplessiva), Ld = cm(k.LuceSbalzoDx), mf = vincoli_mf(r);
    // The verticals at the supports: the most negative and the most positive of both sides.
    {
        int i = 0;
        const auto em = [&](const std::vector<double>& v, int j, char s, char t) {
            return EstremoMomento(r, v, j, j, s, t, mf, i);
        };
        const double mnS = std::min({0.0, em(r.MomentoCam, 0, '-', 'C'), em(r.MomentoSin, Ls, '-', 'S')});
        const double mpS = std::max({0.0, em(r.MomentoCam, 0, '+', 'C'), em(r.MomentoSin, Ls, '+', 'S')});
        const double mnD = std::min({0.0, em(r.MomentoCam, L, '-', 'C'), em(r.MomentoDes, 0, '-', 'D')});
        const double mpD = std::max({0.0, em(r.MomentoCam, L, '+', 'C'), em(r.MomentoDes, 0, '+', 'D')});
        for (const auto& [xs, mn, mp] : {std::tuple{x0, mnS, mpS}, std::tuple{x0 + L, mnD, mpD}}) {
            if (mn != 0) out.push_back({xs, y0, xs, y0 - mn / scala, 0});
            if (mp != 0) out.push_back({xs, y0, xs, y0 - mp / scala, 0});
        }
    }
    Catena c{out};
    if (Ls > 0) {
        c.inizia(x0 - Ls, y0);
        tratto(c, r.MomentoSin, 0, Ls, x0 - Ls, y0, scala, -1, salti_coppie(r, 'S', Ls));
    }
    c.inizia(x0, y0 - At(r.MomentoCam, 0) / scala);
    tratto(c, r.MomentoCam, 0, L, x0, y0, scala, -1, salti_coppie(r, 'C', 0));
    if (Ld > 0) {
        c.inizia(x0 + L, y0 - At(r.MomentoDes, 0) / scala);
        tratto(c, r.MomentoDes, 0, Ld, x0 + L, y0, scala, -1, salti_coppie(r, 'D', -L));
    }
    if (mf == 1) {
        const int a = static_cast<int>(std::floor(k.FiloInternoSx + 1e-9)),
                  b = static_cast<int>(std::floor(L - k.FiloInternoDx + 1e-9));
        c.inizia(x0 + a, y0);
        tratto(c, r.MomentoIncas, a, b, x0, y0, scala, -1, {});
        c.verso(c.x, y0);
    }
    return out;
}

std::vector<SegmentoDiagramma> SegmentiTaglioScalaG(const RisultatiScalaG& r, double x0, double y0, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (!disegnabile(r, scala)) return out;
    const ScalaGCalcolo& k = r.Calcolo;
    const int Ls = cm(k.LuceSbalzoSx), L = cm(k.LuceComplessiva), Ld = cm(k.LuceSbalzoDx);
    const auto y = [&](double v) { return y0 + v / scala; };
    if (At(r.TaglioSin, Ls) != At(r.TaglioCam, 0))
        out.push_back({x0, y(At(r.TaglioSin, Ls)), x0, y(At(r.TaglioCam, 0)), 0});
    if (At(r.TaglioCam, L) != At(r.TaglioDes, 0))
        out.push_back({x0 + L, y(At(r.TaglioCam, L)), x0 + L, y(At(r.TaglioDes, 0)), 0});
    Catena c{out};
    if (Ls > 0) {
        c.inizia(x0 - Ls, y0);
        tratto(c, r.TaglioSin, 0, Ls, x0 - Ls, y0, scala, 1, salti_forze(r, 'S', Ls));
    }
    // A force over a support jumps at the support only.
    std::vector<Salto> sc = salti_forze(r, 'C', 0);
    std::erase_if(sc, [](const Salto& s) { return !(s.b > 0); });
    c.inizia(x0, y(At(r.TaglioCam, 0)));
    tratto(c, r.TaglioCam, 0, L, x0, y0, scala, 1, sc);
    if (Ld > 0) {
        std::vector<Salto> sd = salti_forze(r, 'D', -L);
        std::erase_if(sd, [](const Salto& s) { return !(s.b > 0); });
        c.inizia(x0 + L, y(At(r.TaglioDes, 0)));
        tratto(c, r.TaglioDes, 0, Ld, x0 + L, y0, scala, 1, sd);
    }
    if (vincoli_mf(r) == 1) {
        const int a = static_cast<int>(std::floor(k.FiloInternoSx + 1e-9)),
                  b = static_cast<int>(std::floor(L - k.FiloInternoDx + 1e-9));
        out.push_back({x0 + a, y0, x0 + a, y(At(r.TaglioIncas, a)), 0});
        out.push_back({x0 + b, y0, x0 + b, y(At(r.TaglioIncas, b)), 0});
        std::vector<Salto> si;
        const std::pair<double, double> f[] = {{k.Azioni.ForzaF1, k.AscissaF1}, {k.Azioni.ForzaF2, k.AscissaF2}};
        const DopoAzioneScalaG* d[] = {&r.DopoF1, &r.DopoF2};
        for (int j = 0; j < 2; ++j)
            if (d[j]->Tratto == "C" && f[j].second > a && f[j].first != 0) si.push_back({f[j].second, -f[j].first, true});
        c.inizia(x0 + a, y(At(r.TaglioIncas, a)));
        tratto(c, r.TaglioIncas, a, b, x0, y0, scala, 1, si);
    }
    return out;
}

void Diagramma_MomentoScalaG(const RisultatiScalaG& r, double x0, double y0, double scala) {
    Disegno.UsaCoordAss = 0;
    TracciaSegmentiDiagramma(SegmentiMomentoScalaG(r, x0, y0, scala));
}

void Diagramma_TaglioScalaG(const RisultatiScalaG& r, double x0, double y0, double scala) {
    TracciaSegmentiDiagramma(SegmentiTaglioScalaG(r, x0, y0, scala));
}

namespace {

double lunghezza(const RisultatiScalaG& r) {
    const ScalaGCalcolo& k = r.Calcolo;
    return k.LuceSbalzoSx + k.LuceComplessiva + k.LuceSbalzoDx;
}

void ridimensiona(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona)
        c.Ridimensiona(s, w, h);
    else
        s.resize(w, h);
}

std::string unita_momento(const ContestoViste& c) { return UnitaMomentoDiagrammi(c); }
std::string unita_taglio(const ContestoViste& c) { return UnitaTaglioDiagrammi(c); }

void carattere(platform::Surface& s, double size, bool bold, const char* nome = nullptr) {
    platform::Font f = s.font();
    f.size = size;
    f.bold = bold;
    if (nome) f.name = nome;
    s.set_font(f);
}

// A support at x on the axis at y-up ordinate ya: a dark grey triangle, base 40 wide 20 below,
// its number in Arial 7 centred 20 below the base.
void appoggio(platform::Surface& s, double x, double ya, int numero) {
    const platform::Color g = platform::qb_color(8);
    const double y = -ya;
    s.set_draw_width(1);
    s.line(x, y, x - 20, y + 20, g);
    s.line(x - 20, y + 20, x + 20, y + 20, g);
    s.line(x + 20, y + 20, x, y, g);
    const platform::Font prima = s.font();
    carattere(s, 7, false, "Arial");
    const std::string t = std::to_string(numero);
    ScriviVista(s, x - s.text_width(t) / 2, y + 40, t, platform::qb_color(0));
    s.set_font(prima);
}

void asse(platform::Surface& s, double x1, double x2, double ya) {
    s.set_draw_width(2);
    s.line(x1, -ya, x2, -ya, platform::qb_color(0));
    s.set_draw_width(1);
}

void banda(platform::Surface& s, double kx, double ky, const std::string& testo) {
    DisegnaBandaTitolo(s, kx, ColoreRGB(240, 240, 240), ColoreRGB(127, 127, 127), 1, 19 * ky, 18 * ky);
    carattere(s, 8.25, false);
    ScriviVista(s, 15 * kx, 3 * ky, testo, platform::qb_color(0));
}

// The x of the left support: centred (+ 50 on the load schemes), raised to a multiple of 10 on
// the envelope panels.
double origine_x(const RisultatiScalaG& r, double SW, bool diagramma) {
    double xa = (diagramma ? SW / 2 : SW / 2 + 50) - lunghezza(r) / 2 + r.Calcolo.LuceSbalzoSx;
    if (diagramma) {
        const double resto = std::fmod(std::trunc(xa), 10.0);
        if (resto > 0) xa = xa - resto + 10;
    }
    return xa;
}

EsitoDiagrammaScalaG vista(platform::Surface& s, const RisultatiScalaG& r, const ContestoViste& c, bool momento) {
    EsitoDiagrammaScalaG e;
    const char* tag = momento ? "10-V.M " : "10-V.T ";
    rt::run_trapped(tag, [&](int& cl) {
        cl = 1;
        ImpostazioneDiagrammaScalaG& d = e.Imp;
        d = ImpostaDiagrammaScalaG(r, momento, s.width_pixels(), s.height_pixels());
        const auto& O = d.OrigineVista;
        const double ya = d.YAsse, fine = O[2] + d.LuceTratti[2];
        const std::string titolo = momento ? "Diagramma inviluppo del momento flettente" : "Diagramma inviluppo del taglio";
        const auto disegna = [&](bool bitmap) {
            s.set_auto_redraw(true);
            s.cls();
            s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
            s.set_draw_style(platform::DrawStyle::Solid);
            carattere(s, 8.25, false);
            if (r.riuscito) {
                asse(s, O[0], fine, ya);
                for (int i = 1; i <= 2; ++i) appoggio(s, O[static_cast<std::size_t>(i)], ya, i);
                if (d.Scala > 0) {
                    platform::Surface* prima = Disegno.PicDisegno;
                    Disegno.PicDisegno = &s;
                    Disegno.ColoreDis = 12;
                    if (momento)
                        Diagramma_MomentoScalaG(r, O[1], ya, d.Scala);
                    else
                        Diagramma_TaglioScalaG(r, O[1], ya, d.Scala);
                    Disegno.PicDisegno = prima;
                    if (momento) asse(s, O[0], fine, ya);
                }
            }
            if (!bitmap) {
                banda(s, d.k, d.k, momento ? "Momento " + c.UMForza + "\xC2\xB7m]" : "Taglio " + c.UMForza + "]");
                return;
            }
            carattere(s, 6.75, true);
            ScriviVista(s, (d.ScaleWidth - s.text_width(titolo)) / 2, d.ScaleHeight - 2 * s.text_height(titolo), titolo,
                        platform::qb_color(0));
            if (r.riuscito && d.Scala > 0) {
                const int V = ValoreBarraScalaG(d.Scala, ya);
                DisegnaBarraRiferimento(s, O[0], 20 * d.k, V / d.Scala,
                                        std::to_string(V) + " " + (momento ? unita_momento(c) : unita_taglio(c)),
                                        platform::qb_color(0));
            }
        };
        cl = 2;
        if (r.riuscito) {
            disegna(true);
            cl = 3;
            const char* suffisso = momento ? "_Mom.bmp" : "_Tag.bmp";
            if (!c.CartellaImmagini.empty() && !SalvaImmagineVista(s, c, suffisso, tag))
                e.ImmagineNonSalvata = c.Immagine(suffisso);
        }
        cl = 4;
        // The screen picture: the bitmap's title and bar left out.
        disegna(false);
    });
    return e;
}

// A load block, hatched with vertical lines, from its base up by 0.1 per kg/m².
void blocco(platform::Surface& p, SchemiCaricoScalaG* st, double x1, double x2, double base, double carico,
            bool variabile, platform::Color colore) {
    if (!(x2 > x1)) return;
    const double alto = base + 0.1 * carico;
    p.set_fill_style(platform::FillStyle::VerticalLine);
    p.set_fill_color(colore);
    p.box(x1, -base, x2, -alto, colore, false);
    p.set_fill_style(platform::FillStyle::Transparent);
    if (st) st->Blocchi.push_back({x1, base, x2, alto, variabile, carico});
}

// A force: from 5 above the axis up by 0.05 per kg, the arrow head at its lower end.
void forza(platform::Surface& p, double x, double ya, double F) {
    const platform::Color b = platform::qb_color(9);
    const double y0 = ya + 5;
    p.line(x, -y0, x, -(y0 + 0.05 * F), b);
    p.line(x, -y0, x - 20, -(y0 + 20), b);
    p.line(x, -y0, x + 20, -(y0 + 20), b);
}

// A couple: the upper half circle of radius 50 centred 5 above the axis, a stroke 10 up from the
// centre, the arrow head on the side of its sign (right for positive).
void coppia(platform::Surface& p, double x, double ya, double M) {
    const platform::Color b = platform::qb_color(9);
    const double sg = M > 0 ? 1 : -1, yc = ya + 5;
    p.arc(x, -yc, 50, 0, std::numbers::pi, b);
    p.line(x, -yc, x, -(yc + 10), b);
    const double xe = x + 50 * sg;
    p.line(xe, -(ya + 10), xe - 20 * sg, -(ya + 15), b);
    p.line(xe, -(ya + 10), xe + 5 * sg, -(ya + 30), b);
}

}  // namespace

ImpostazioneDiagrammaScalaG ImpostaDiagrammaScalaG(const RisultatiScalaG& r, bool momento, double w, double h) {
    ImpostazioneDiagrammaScalaG d;
    const ScalaGCalcolo& k = r.Calcolo;
    d.ScaleWidth = lunghezza(r) + 150;
    d.k = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    const double xa = origine_x(r, d.ScaleWidth, true);
    d.OrigineVista = {xa - k.LuceSbalzoSx, xa, xa + k.LuceComplessiva};
    d.LuceTratti = {k.LuceSbalzoSx, k.LuceComplessiva, k.LuceSbalzoDx};
    d.YAsse = -d.ScaleHeight / 2 - 9 * d.k;
    const double V = !r.riuscito ? 0 : momento ? r.Progetto.Flessione.MomentoMax : r.Progetto.Staffe.TaglioMax;
    const double utile = d.ScaleHeight - (momento ? 29 : 28) * d.k;
    d.Scala = V > 0 && utile > 0 ? 2 * V / utile : 0;
    return d;
}

int ValoreBarraScalaG(double scala, double ya) {
    return static_cast<int>(ValoreRiferimento(scala, ya, {2000, 1000, 500, 200, 100, 50}));
}

EsitoDiagrammaScalaG DisegnaDiagrammaMomento(platform::Surface& s, const RisultatiScalaG& r, const ContestoViste& c) {
    return vista(s, r, c, true);
}
EsitoDiagrammaScalaG DisegnaDiagrammaTaglio(platform::Surface& s, const RisultatiScalaG& r, const ContestoViste& c) {
    return vista(s, r, c, false);
}

SchemiCaricoScalaG DisegnaSchemiCarico(platform::Surface& p, const RisultatiScalaG& r, const ContestoViste& c) {
    SchemiCaricoScalaG st;
    rt::run_trapped("10-V.C ", [&](int& cl) {
        const ScalaGCalcolo& k = r.Calcolo;
        const AzioniScalaG& a = k.Azioni;
        const bool mf = vincoli_mf(r) == 1;
        const double SW = lunghezza(r) + 150;
        const double xa = origine_x(r, SW, false);
        st.OrigineVista = {xa - k.LuceSbalzoSx, xa, xa + k.LuceComplessiva};
        st.BarraStato = rt::format_number(xa, "0.0");
        st.AltezzaBitmap = mf ? 300 : 160;
        const double Ls = k.LuceSbalzoSx, L = k.LuceComplessiva, Ld = k.LuceSbalzoDx, ps = k.LucePianerottoloSx,
                     pd = k.LucePianerottoloDx, fs = k.FiloInternoSx, fd = k.FiloInternoDx;
        const double GP = a.CaricoG1Pianerottolo + a.CaricoG2Pianerottolo, GR = a.CaricoG1Rampa + a.CaricoG2Rampa;
        const double F[2] = {a.ForzaF1, a.ForzaF2}, xF[2] = {k.AscissaF1, k.AscissaF2};
        const double M[2] = {a.MomentoM1, a.MomentoM2}, xM[2] = {k.AscissaM1, k.AscissaM2};
        const platform::Color blu = platform::qb_color(1), verde = platform::qb_color(2), grigio = platform::qb_color(8);
        for (int pass = 1; pass <= 2; ++pass) {
            cl = 10 * pass;
            ridimensiona(p, c, 300, pass == 1 ? static_cast<int>(st.AltezzaBitmap) : 603);
            const double W = p.width_pixels(), H = p.height_pixels();
            const double SH = W > 0 ? SW * H / W : 0, kx = W > 0 ? SW / W : 1, ky = H > 0 ? SH / H : 1;
            p.set_auto_redraw(true);
            p.cls();
            p.scale(0, pass == 1 ? 150 : 0, SW, SH);
            p.set_draw_style(platform::DrawStyle::Solid);
            SchemiCaricoScalaG* registra = pass == 2 ? &st : nullptr;
            if (r.riuscito) {
                for (int n = 1; n <= (mf ? 2 : 1); ++n) {
                    carattere(p, 8.25, false);
                    ScriviVista(p, 3 * kx, (150 * n + 10) * ky, std::to_string(n), platform::qb_color(0));
                    const double y = -(150 * n + 20) * ky;  // y-up ordinate of the axis
                    const double basev = y + 30 + 0.1 * GR + 20;
                    if (n == 1) {
                        asse(p, xa - Ls, xa + L + Ld, y);
                        appoggio(p, xa, y, 1);
                        appoggio(p, xa + L, y, 2);
                        blocco(p, registra, xa - Ls, xa + ps, y + 20, GP, false, blu);
                        blocco(p, registra, xa + ps, xa + L - pd, y + 20, GR, false, blu);
                        blocco(p, registra, xa + L - pd, xa + L + Ld, y + 20, GP, false, blu);
                        blocco(p, registra, xa - Ls, xa + L + Ld, basev, a.CaricoVariabile, true, verde);
                    } else {
                        const double x1 = xa + fs, x2 = xa + L - fd;
                        asse(p, x1, x2, y);
                        for (int i = 1; i <= 2; ++i) {
                            const double x = i == 1 ? x1 : x2, dx = i == 1 ? -10 : 10;
                            p.set_draw_width(2);
                            p.line(x, -(y + 20), x, -(y - 20), grigio);
                            p.set_draw_width(1);
                            for (int t = -2; t <= 2; ++t) p.line(x, -(y + 10 * t), x + dx, -(y + 10 * t + 10), grigio);
                            const platform::Font prima = p.font();
                            carattere(p, 7, false, "Arial");
                            const std::string nome = std::to_string(i);
                            ScriviVista(p, st.OrigineVista[static_cast<std::size_t>(i)] - 10 - p.text_width(nome) / 2,
                                        -y + 30, nome, platform::qb_color(0));
                            p.set_font(prima);
                        }
                        blocco(p, registra, x1, std::min(xa + ps, x2), y + 20, GP, false, blu);
                        blocco(p, registra, std::max(xa + ps, x1), std::min(xa + L - pd, x2), y + 20, GR, false, blu);
                        blocco(p, registra, std::max(xa + L - pd, x1), x2, y + 20, GP, false, blu);
                        blocco(p, registra, x1, x2, basev, a.CaricoVariabile, true, verde);
                    }
                    for (int j = 0; j < 2; ++j) {
                        const bool fdentro = n == 1 || (xF[j] > fs && xF[j] < L - fd);
                        if (F[j] != 0 && fdentro) forza(p, xa + xF[j], y, F[j]);
                        const bool mdentro = n == 1 || (xM[j] > fs && xM[j] < L - fd);
                        if (M[j] != 0 && mdentro) coppia(p, xa + xM[j], y, M[j]);
                    }
                }
            }
            if (pass == 1) {
                carattere(p, 6.75, true);
                const std::string t = "Schema condizioni di carico";
                ScriviVista(p, (SW - p.text_width(t)) / 2, SH + 4 * p.text_height(t), t,
                            platform::qb_color(0));
                if (r.riuscito && !c.CartellaImmagini.empty() && !SalvaImmagineVista(p, c, "_CdC.bmp", "10-V.C "))
                    st.ImmagineNonSalvata = c.Immagine("_CdC.bmp");
            } else {
                banda(p, kx, ky, "Schemi di carico");
            }
        }
    });
    return st;
}

LetturaDiagrammaScalaG MouseMoveDiagrammaScalaG(platform::Surface& s, platform::Surface* altra,
                                                const RisultatiScalaG& r, bool momento, double x, double y,
                                                const ContestoViste& c) {
    LetturaDiagrammaScalaG l;
    rt::run_trapped(momento ? "10-P2.MM " : "10-P3.MM ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        const ImpostazioneDiagrammaScalaG d = ImpostaDiagrammaScalaG(r, momento, s.width_pixels(), s.height_pixels());
        for (int i = 0; i <= 2; ++i) {
            const std::size_t u = static_cast<std::size_t>(i);
            if (d.LuceTratti[u] > 0 && d.OrigineVista[u] <= x && x <= d.OrigineVista[u] + d.LuceTratti[u])
                l.TrattoCorrente = i;
        }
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
        if (!r.riuscito || l.TrattoCorrente < 0 || !(d.OrigineVista[0] <= x && x <= d.OrigineVista[2] + d.LuceTratti[2]))
            return;
        l.SullaTrave = true;
        const std::size_t t = static_cast<std::size_t>(l.TrattoCorrente);
        const double X = t == 0 ? x - d.OrigineVista[0] - d.LuceTratti[0] : x - d.OrigineVista[t];
        l.Valore = momento ? d.Scala * (y + d.YAsse) : d.Scala * (-y - d.YAsse);
        l.ToolTip = "X=" + rt::format_number(X, "0") + " [cm]  " + (momento ? "M=" : "T=") +
                    rt::format_number(l.Valore, "0.0") + " [" + (momento ? unita_momento(c) : unita_taglio(c)) + "]";
    });
    return l;
}

LetturaDiagrammaScalaG MouseMoveSchemiScalaG(platform::Surface& p, const SchemiCaricoScalaG& st,
                                             const RisultatiScalaG& r, double x, double y, const ContestoViste& c) {
    LetturaDiagrammaScalaG l;
    rt::run_trapped("10-P1.MM ", [&](int&) {
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        if (!r.riuscito) return;
        p.set_auto_redraw(false);
        p.refresh();
        const std::string unita = c.SI() ? "daN/m\xC2\xB2" : "kg/m\xC2\xB2";
        const double ya = -y;
        for (const BloccoCaricoScalaG& b : st.Blocchi) {
            if (!(b.x1 <= x && x <= b.x2 && std::min(b.y1, b.y2) <= ya && ya <= std::max(b.y1, b.y2))) continue;
            p.box(b.x1, -b.y1, b.x2, -b.y2, platform::qb_color(12), true);
            l.ToolTip = std::string(b.variabile ? "Qk_scala = " : "Qperm = ") + rt::format_number(b.carico, "0") + " [" +
                        unita + "]";
        }
    });
    return l;
}

}  // namespace dunor
