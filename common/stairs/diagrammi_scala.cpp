#include "common/stairs/diagrammi_scala.h"

#include <algorithm>
#include <cstddef>

#include "common/drawing/barra_riferimento.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "common/drawing/unita_diagrammi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

double CampioneTratto(const std::vector<double>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

double LarghezzaPannelliScala(double sbalzo_sx, double campata, double sbalzo_dx) {
    return sbalzo_sx + campata + sbalzo_dx + 150;
}

ImpostazionePannelloScala ImpostaPannelloScala(double sbalzo_sx, double campata, double sbalzo_dx, double massimo,
                                               bool momento, double w, double h,
                                               const std::function<double(double ScaleWidth)>& origine) {
    ImpostazionePannelloScala d;
    d.ScaleWidth = LarghezzaPannelliScala(sbalzo_sx, campata, sbalzo_dx);
    d.k = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    const double xa = origine(d.ScaleWidth);
    d.OrigineVista = {xa - sbalzo_sx, xa, xa + campata};
    d.LuceTratti = {sbalzo_sx, campata, sbalzo_dx};
    d.YAsse = -d.ScaleHeight / 2 - 9 * d.k;
    const double utile = d.ScaleHeight - (momento ? 29 : 28) * d.k;
    d.Scala = massimo > 0 && utile > 0 ? 2 * massimo / utile : 0;
    return d;
}

int ValoreBarraScala(double scala, double ya) {
    return static_cast<int>(ValoreRiferimento(scala, ya, {2000, 1000, 500, 200, 100, 50}));
}

void CarattereScala(platform::Surface& s, double size, bool bold, const char* nome) {
    platform::Font f = s.font();
    f.size = size;
    f.bold = bold;
    if (nome) f.name = nome;
    s.set_font(f);
}

void RidimensionaScala(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona)
        c.Ridimensiona(s, w, h);
    else
        s.resize(w, h);
}

void AsseScala(platform::Surface& s, double x1, double x2, double ya) {
    s.set_draw_width(2);
    s.line(x1, -ya, x2, -ya, platform::qb_color(0));
    s.set_draw_width(1);
}

void AppoggioScala(platform::Surface& s, double x, double ya, int numero, double sposta) {
    const platform::Color g = platform::qb_color(8);
    const double y = -ya;
    s.set_draw_width(1);
    s.line(x, y, x - 20, y + 20, g);
    s.line(x - 20, y + 20, x + 20, y + 20, g);
    s.line(x + 20, y + 20, x, y, g);
    const platform::Font prima = s.font();
    CarattereScala(s, 7, false, "Arial");
    const std::string t = std::to_string(numero);
    ScriviVista(s, x - s.text_width(t) / 2 + sposta, y + 40, t, platform::qb_color(0));
    s.set_font(prima);
}

void BandaPannelloScala(platform::Surface& s, double kx, double ky, const std::string& testo) {
    DisegnaBandaTitolo(s, kx, ColoreRGB(240, 240, 240), ColoreRGB(127, 127, 127), 1, 19 * ky, 18 * ky);
    CarattereScala(s, 8.25, false);
    ScriviVista(s, 15 * kx, 3 * ky, testo, platform::qb_color(0));
}

EsitoPannelloScala DisegnaPannelloScala(platform::Surface& s, const PannelloScala& p, const ContestoViste& c) {
    EsitoPannelloScala e;
    const std::string tag = std::string(p.modulo) + (p.momento ? "-V.M " : "-V.T ");
    rt::run_trapped(tag, [&](int& cl) {
        cl = 1;
        ImpostazionePannelloScala& d = e.Imp;
        d = p.imposta(s.width_pixels(), s.height_pixels());
        const auto& O = d.OrigineVista;
        const double ya = d.YAsse, fine = O[2] + d.LuceTratti[2];
        const auto barra = [&](double y0) {
            if (!p.riuscito || !(d.Scala > 0)) return;
            const int V = ValoreBarraScala(d.Scala, ya);
            DisegnaBarraRiferimento(
                s, O[0], y0, V / d.Scala,
                std::to_string(V) + " " + (p.momento ? UnitaMomentoDiagrammi(c) : UnitaTaglioDiagrammi(c)),
                platform::qb_color(0));
        };
        const auto disegna = [&](bool bitmap) {
            s.set_auto_redraw(true);
            s.cls();
            s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
            s.set_draw_style(platform::DrawStyle::Solid);
            CarattereScala(s, 8.25, false);
            if (p.riuscito) {
                AsseScala(s, O[0], fine, ya);
                for (std::size_t i = 1; i <= 2; ++i)
                    AppoggioScala(s, O[i], ya, static_cast<int>(i), p.SpostaNumeriAppoggi);
                if (d.Scala > 0) {
                    platform::Surface* prima = Disegno.PicDisegno;
                    Disegno.PicDisegno = &s;
                    Disegno.ColoreDis = 12;
                    p.curva(O[1], ya, d.Scala);
                    Disegno.PicDisegno = prima;
                    if (p.momento) AsseScala(s, O[0], fine, ya);
                }
            }
            if (!bitmap) {
                if (p.BarraASchermo) {
                    CarattereScala(s, 8.25, false);
                    barra(26 * d.k);
                }
                BandaPannelloScala(s, d.k, d.k,
                                   p.momento ? "Momento " + c.UMForza + "\xC2\xB7m]" : "Taglio " + c.UMForza + "]");
                return;
            }
            const std::string titolo =
                p.momento ? "Diagramma inviluppo del momento flettente" : "Diagramma inviluppo del taglio";
            CarattereScala(s, 6.75, true);
            ScriviVista(s, (d.ScaleWidth - s.text_width(titolo)) / 2, d.ScaleHeight - 2 * s.text_height(titolo), titolo,
                        platform::qb_color(0));
            barra(20 * d.k);
        };
        cl = 2;
        if (p.riuscito) {
            disegna(true);
            cl = 3;
            const char* suffisso = p.momento ? "_Mom.bmp" : "_Tag.bmp";
            if (!c.CartellaImmagini.empty() && !SalvaImmagineVista(s, c, suffisso, tag.c_str()))
                e.ImmagineNonSalvata = c.Immagine(suffisso);
        }
        cl = 4;
        // The screen picture: the bitmap's title left out.
        disegna(false);
    });
    return e;
}

LetturaPannelloScala LeggiPannelloScala(platform::Surface& s, platform::Surface* altra, const PannelloScala& p, double x,
                                        double y, const ContestoViste& c) {
    LetturaPannelloScala l;
    rt::run_trapped(std::string(p.modulo) + (p.momento ? "-P2.MM " : "-P3.MM "), [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        const ImpostazionePannelloScala d = p.imposta(s.width_pixels(), s.height_pixels());
        for (std::size_t i = 0; i <= 2; ++i)
            if (d.LuceTratti[i] > 0 && d.OrigineVista[i] <= x && x <= d.OrigineVista[i] + d.LuceTratti[i])
                l.TrattoCorrente = static_cast<int>(i);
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
        if (!p.riuscito || l.TrattoCorrente < 0 || !(d.OrigineVista[0] <= x && x <= d.OrigineVista[2] + d.LuceTratti[2]))
            return;
        l.SullaScala = true;
        const std::string distanza = p.distanza(d, l.TrattoCorrente, x);
        l.Valore = p.momento ? d.Scala * (y + d.YAsse) : d.Scala * (-y - d.YAsse);
        l.ToolTip = "X=" + distanza + " [cm]  " + (p.momento ? "M=" : "T=") + rt::format_number(l.Valore, "0.0") + " [" +
                    (p.momento ? UnitaMomentoDiagrammi(c) : UnitaTaglioDiagrammi(c)) + "]";
    });
    return l;
}

void DisegnaBloccoCarico(platform::Surface& p, std::vector<BloccoCaricoScala>* registro, double x1, double x2,
                         double base, double carico, bool variabile, platform::Color colore) {
    if (!(x2 > x1)) return;
    const double alto = base + 0.1 * carico;
    p.set_fill_style(platform::FillStyle::VerticalLine);
    p.set_fill_color(colore);
    p.box(x1, -base, x2, -alto, colore, false);
    p.set_fill_style(platform::FillStyle::Transparent);
    if (registro) registro->push_back({x1, base, x2, alto, variabile, carico});
}

LetturaPannelloScala LeggiSchemiScala(platform::Surface& p, const std::vector<BloccoCaricoScala>& blocchi, bool riuscito,
                                      double x, double y, const ContestoViste& c, const char* variabile,
                                      const char* modulo) {
    LetturaPannelloScala l;
    rt::run_trapped(std::string(modulo) + "-P1.MM ", [&](int&) {
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        if (!riuscito) return;
        p.set_auto_redraw(false);
        p.refresh();
        const std::string unita = c.SI() ? "daN/m\xC2\xB2" : "kg/m\xC2\xB2";
        const double ya = -y;  // the pointer's y-up ordinate
        for (const BloccoCaricoScala& b : blocchi) {
            if (!(b.x1 <= x && x <= b.x2 && std::min(b.y1, b.y2) <= ya && ya <= std::max(b.y1, b.y2))) continue;
            p.box(b.x1, -b.y1, b.x2, -b.y2, platform::qb_color(12), true);
            l.ToolTip = std::string(b.variabile ? variabile : "Qperm") + " = " + rt::format_number(b.carico, "0") + " [" +
                        unita + "]";
        }
    });
    return l;
}

}  // namespace dunor
