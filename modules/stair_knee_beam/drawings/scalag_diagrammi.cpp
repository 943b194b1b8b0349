#include "modules/stair_knee_beam/drawings/scalag_diagrammi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "modules/stair_knee_beam/analysis/scalag_estremi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

double At(const std::vector<double>& v, int i) { return CampioneTratto(v, i); }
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
void tratto(CatenaDiagramma& c, const std::vector<double>& v, int da, int a, double x0, double y0, double scala, double segno,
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
    CatenaDiagramma c{out};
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
    CatenaDiagramma c{out};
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

// The moment or shear panel as the shared drawing and read-out take it: the beam's envelope, the
// distance from the stretch's support (negative on the left cantilever).
PannelloScala pannello(const RisultatiScalaG& r, bool momento) {
    PannelloScala p;
    p.modulo = "10";
    p.momento = momento;
    p.riuscito = r.riuscito;
    p.imposta = [&r, momento](double w, double h) { return ImpostaDiagrammaScalaG(r, momento, w, h); };
    p.curva = [&r, momento](double x0, double y0, double scala) {
        if (momento)
            Diagramma_MomentoScalaG(r, x0, y0, scala);
        else
            Diagramma_TaglioScalaG(r, x0, y0, scala);
    };
    p.distanza = [](const ImpostazionePannelloScala& d, int t, double x) {
        const std::size_t u = static_cast<std::size_t>(t);
        return rt::format_number(t == 0 ? x - d.OrigineVista[0] - d.LuceTratti[0] : x - d.OrigineVista[u], "0");
    };
    return p;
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
    const ScalaGCalcolo& k = r.Calcolo;
    const double V = !r.riuscito ? 0 : momento ? r.Progetto.Flessione.MomentoMax : r.Progetto.Staffe.TaglioMax;
    return ImpostaPannelloScala(k.LuceSbalzoSx, k.LuceComplessiva, k.LuceSbalzoDx, V, momento, w, h,
                                [&r](double SW) { return origine_x(r, SW, true); });
}

int ValoreBarraScalaG(double scala, double ya) { return ValoreBarraScala(scala, ya); }

EsitoDiagrammaScalaG DisegnaDiagrammaMomento(platform::Surface& s, const RisultatiScalaG& r, const ContestoViste& c) {
    return DisegnaPannelloScala(s, pannello(r, true), c);
}
EsitoDiagrammaScalaG DisegnaDiagrammaTaglio(platform::Surface& s, const RisultatiScalaG& r, const ContestoViste& c) {
    return DisegnaPannelloScala(s, pannello(r, false), c);
}

SchemiCaricoScalaG DisegnaSchemiCarico(platform::Surface& p, const RisultatiScalaG& r, const ContestoViste& c) {
    SchemiCaricoScalaG st;
    rt::run_trapped("10-V.C ", [&](int& cl) {
        const ScalaGCalcolo& k = r.Calcolo;
        const AzioniScalaG& a = k.Azioni;
        const bool mf = vincoli_mf(r) == 1;
        const double SW = LarghezzaPannelliScala(k.LuceSbalzoSx, k.LuceComplessiva, k.LuceSbalzoDx);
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
            RidimensionaScala(p, c, 300, pass == 1 ? static_cast<int>(st.AltezzaBitmap) : 603);
            const double W = p.width_pixels(), H = p.height_pixels();
            const double SH = W > 0 ? SW * H / W : 0, kx = W > 0 ? SW / W : 1, ky = H > 0 ? SH / H : 1;
            p.set_auto_redraw(true);
            p.cls();
            p.scale(0, pass == 1 ? 150 : 0, SW, SH);
            p.set_draw_style(platform::DrawStyle::Solid);
            std::vector<BloccoCaricoScala>* registra = pass == 2 ? &st.Blocchi : nullptr;
            if (r.riuscito) {
                for (int n = 1; n <= (mf ? 2 : 1); ++n) {
                    CarattereScala(p, 8.25, false);
                    ScriviVista(p, 3 * kx, (150 * n + 10) * ky, std::to_string(n), platform::qb_color(0));
                    const double y = -(150 * n + 20) * ky;  // y-up ordinate of the axis
                    const double basev = y + 30 + 0.1 * GR + 20;
                    if (n == 1) {
                        AsseScala(p, xa - Ls, xa + L + Ld, y);
                        AppoggioScala(p, xa, y, 1);
                        AppoggioScala(p, xa + L, y, 2);
                        DisegnaBloccoCarico(p, registra, xa - Ls, xa + ps, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, xa + ps, xa + L - pd, y + 20, GR, false, blu);
                        DisegnaBloccoCarico(p, registra, xa + L - pd, xa + L + Ld, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, xa - Ls, xa + L + Ld, basev, a.CaricoVariabile, true, verde);
                    } else {
                        const double x1 = xa + fs, x2 = xa + L - fd;
                        AsseScala(p, x1, x2, y);
                        for (int i = 1; i <= 2; ++i) {
                            const double x = i == 1 ? x1 : x2, dx = i == 1 ? -10 : 10;
                            p.set_draw_width(2);
                            p.line(x, -(y + 20), x, -(y - 20), grigio);
                            p.set_draw_width(1);
                            for (int t = -2; t <= 2; ++t) p.line(x, -(y + 10 * t), x + dx, -(y + 10 * t + 10), grigio);
                            const platform::Font prima = p.font();
                            CarattereScala(p, 7, false, "Arial");
                            const std::string nome = std::to_string(i);
                            ScriviVista(p, st.OrigineVista[static_cast<std::size_t>(i)] - 10 - p.text_width(nome) / 2,
                                        -y + 30, nome, platform::qb_color(0));
                            p.set_font(prima);
                        }
                        DisegnaBloccoCarico(p, registra, x1, std::min(xa + ps, x2), y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, std::max(xa + ps, x1), std::min(xa + L - pd, x2), y + 20, GR,
                                            false, blu);
                        DisegnaBloccoCarico(p, registra, std::max(xa + L - pd, x1), x2, y + 20, GP, false, blu);
                        DisegnaBloccoCarico(p, registra, x1, x2, basev, a.CaricoVariabile, true, verde);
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
                CarattereScala(p, 6.75, true);
                const std::string t = "Schema condizioni di carico";
                ScriviVista(p, (SW - p.text_width(t)) / 2, SH + 4 * p.text_height(t), t,
                            platform::qb_color(0));
                if (r.riuscito && !c.CartellaImmagini.empty() && !SalvaImmagineVista(p, c, "_CdC.bmp", "10-V.C "))
                    st.ImmagineNonSalvata = c.Immagine("_CdC.bmp");
            } else {
                BandaPannelloScala(p, kx, ky, "Schemi di carico");
            }
        }
    });
    return st;
}

namespace {

LetturaDiagrammaScalaG lettura(const LetturaPannelloScala& l) {
    return {l.BarraStato, l.TrattoCorrente, l.SullaScala, l.Valore, l.ToolTip};
}

}  // namespace

LetturaDiagrammaScalaG MouseMoveDiagrammaScalaG(platform::Surface& s, platform::Surface* altra,
                                                const RisultatiScalaG& r, bool momento, double x, double y,
                                                const ContestoViste& c) {
    return lettura(LeggiPannelloScala(s, altra, pannello(r, momento), x, y, c));
}

LetturaDiagrammaScalaG MouseMoveSchemiScalaG(platform::Surface& p, const SchemiCaricoScalaG& st,
                                             const RisultatiScalaG& r, double x, double y, const ContestoViste& c) {
    return lettura(LeggiSchemiScala(p, st.Blocchi, r.riuscito, x, y, c, "Qk_scala", "10"));
}

}  // namespace dunor
