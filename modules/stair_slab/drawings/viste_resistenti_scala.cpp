#include "modules/stair_slab/drawings/viste_resistenti_scala.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/banda_titolo.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "modules/stair_slab/drawings/scala_diagrammi.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

void Frame(platform::Surface& s, const RisultatiScala& r, const ImpostazionePicArm5Scala& d, const std::string& titolo) {
    s.set_auto_redraw(true);
    s.cls();
    s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
    s.set_draw_style(platform::DrawStyle::Solid);
    BandaTitolo(s, d.ScaleWidth, titolo);
    if (!r.Riuscito) return;
    const double s5 = d.s5, ya = d.YAsse, fine = d.OrigineVista[2] + d.LuceSbalzoDx;
    s.set_draw_width(2);
    s.line(d.OrigineVista[0], -ya, fine, -ya, platform::qb_color(0));
    s.set_draw_width(1);
    const platform::Color g = platform::qb_color(8);
    platform::Font f = s.font();
    const platform::Font prima = f;
    f.name = "Arial", f.size = 7, f.bold = false;
    s.set_font(f);
    for (int i = 1; i <= 2; ++i) {
        const double x = d.OrigineVista[i], y = -ya;
        s.line(x, y, x - 10 * s5, y + 10 * s5, g);
        s.line(x - 10 * s5, y + 10 * s5, x + 10 * s5, y + 10 * s5, g);
        s.line(x + 10 * s5, y + 10 * s5, x, y, g);
        const std::string t = std::to_string(i);
        ScriviVista(s, x - s.text_width(t) / 2, y + 20 * s5, t, platform::qb_color(0));
    }
    s.set_font(prima);
}

// The resisting lines, light blue, about the axis.
void Resistente(platform::Surface& s, const InviluppoResistente& inv, const ImpostazionePicArm5Scala& d) {
    if (!(d.Scala > 0)) return;
    for (const SegmentoInviluppo& g : SegmentiInviluppo(inv, d.Scala, d.YAsse))
        s.line(g.x1, -g.y1, g.x2, -g.y2, platform::qb_color(3));
}

ImpostazionePicArm5Scala Pannello(platform::Surface& s, const RisultatiScala& r, const InviluppoResistente& inv,
                                  const ContestoViste& c, bool momento) {
    ImpostazionePicArm5Scala d;
    rt::run_trapped(momento ? "09-VAM " : "09-VAT ", [&](int& cl) {
        cl = 1;
        d = ImpostaPicArm5Scala(r, momento, inv.Massimo, s.width_pixels(), s.height_pixels());
        const bool sl = r.Riuscito && r.Calcolo.dati.MetodoCalcolo == 1;
        const std::string titolo =
            momento ? (sl ? "Momento Resistente Ultimo (MRd) " : "Momento Resistente ") + c.UMForza + "\xC2\xB7m]"
                    : (sl ? "Taglio Resistente del solo cls SLU (VRd) " : "Taglio Resistente del solo cls ") + c.UMForza +
                          "]";
        Frame(s, r, d, titolo);
        if (!r.Riuscito || !(d.Scala > 0)) return;
        cl = 2;
        platform::Surface* prima = Disegno.PicDisegno;
        Disegno.PicDisegno = &s;
        Disegno.ColoreDis = 12;
        if (momento) Diagramma_Momento(r, d.OrigineVista[1], d.YAsse, d.Scala);
        else Diagramma_Taglio(r, d.OrigineVista[1], d.YAsse, d.Scala);
        Disegno.PicDisegno = prima;
        cl = 3;
        Resistente(s, inv, d);
        s.set_draw_width(2);
        s.line(d.OrigineVista[0], -d.YAsse, d.OrigineVista[2] + d.LuceSbalzoDx, -d.YAsse, platform::qb_color(0));
        s.set_draw_width(1);
    });
    return d;
}

}  // namespace

ImpostazionePicArm5Scala ImpostaPicArm5Scala(const RisultatiScala& r, bool momento, double resistente, double w,
                                            double h) {
    ImpostazionePicArm5Scala d;
    const DatiScala& s = r.Calcolo.dati;
    const double T = s.LuceSbalzoSx + s.LuceComplessiva + s.LuceSbalzoDx;
    d.ScaleWidth = 170 + T;
    d.s5 = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    double xA = s.LuceSbalzoSx + d.ScaleWidth / 2 - T / 2;
    const double resto = rt::mod(xA, 10);
    if (resto > 0) xA -= resto;
    d.OrigineVista = {xA - s.LuceSbalzoSx, xA, xA + s.LuceComplessiva};
    d.LuceSbalzoDx = s.LuceSbalzoDx;
    d.YAsse = -(h / 2) * d.s5 - 9 * d.s5;
    double M = !r.Riuscito ? 0
               : momento   ? std::max(std::abs(r.MomentoMaxPos), std::abs(r.MomentoMaxNeg))
                           : std::abs(r.TaglioMax);
    if (resistente > M) M = resistente;
    const double utile = d.ScaleHeight - 19 * d.s5;
    d.Scala = M > 0 && utile > 0 ? 2 * 1.02 * M / utile : 0;
    return d;
}

ImpostazionePicArm5Scala VistaArm_MomScala(platform::Surface& s, const RisultatiScala& r,
                                          const InviluppoResistente& inv, const ContestoViste& c) {
    return Pannello(s, r, inv, c, true);
}

ImpostazionePicArm5Scala VistaArm_TaglioScala(platform::Surface& s, const RisultatiScala& r,
                                             const InviluppoResistente& inv, const ContestoViste& c) {
    return Pannello(s, r, inv, c, false);
}

std::string LetturaPicArm5Scala(const ImpostazionePicArm5Scala& d, bool momento, double x, double y,
                                const ContestoViste& c) {
    if (!(d.OrigineVista[0] <= x && x <= d.OrigineVista[2] + d.LuceSbalzoDx)) return "";
    const double yv = -y;  // the pointer's y-up ordinate
    const double v = momento ? d.Scala * (d.YAsse - yv) : d.Scala * (yv - d.YAsse);
    const std::string unita = momento ? (c.SI() ? " daN\xC2\xB7m" : " kg\xC2\xB7m") : (c.SI() ? " daN" : " kg");
    return " [" + rt::format_number(v, "0.0") + unita + "]";
}

}  // namespace dunor
