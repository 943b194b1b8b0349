#include "modules/retaining_wall/drawings/vista_ripartitori.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/banda_titolo.h"
#include "common/drawing/stato_disegno.h"
#include "platform/ui/constants.h"

namespace dunor {

MisuraRipartitori MisuraRipartitoriMuro(const DatiMuro& d, int W, int H) {
    const double M = kMargineSezioneMuro;
    MisuraRipartitori m;
    m.scala = ScalaSezioneMuro(d, W, H);
    m.r = m.scala.ScaleWidth / std::max(1, W);
    m.dente = d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
    const double dd = d.Sperone == 1 ? d.LunghezzaSperone : std::fabs(d.AltezzaFondMonte - d.AltezzaFondValle);
    const double YOrigine = -m.scala.ScaleHeight / 2;
    m.x0 = m.scala.ScaleWidth / 6;
    m.y0 = YOrigine - (4 * M + AltezzaIngombroMuro(d)) / 2 + dd + M / 2;
    return m;
}

double Vista_ArmRipartizione(platform::Surface& p, const SezioneMuroIngresso& s, const std::array<std::string, 4>& testi,
                             std::string_view sel, EtichetteRipartitoriMuro& etichette) {
    const DatiMuro& d = s.Muro;
    const MisuraRipartitori m = MisuraRipartitoriMuro(d, p.width_pixels(), p.height_pixels());
    const double sw = m.scala.ScaleWidth, x0 = m.x0, y0 = m.y0, r = m.r;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, tp = d.SpessorePiede, tt = d.SpessoreTesta;
    const double H = d.AltezzaMuro, hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro;
    const double Lv = B - Bm - tp, Ps = d.PosizioneSperone, Ls = d.LunghezzaSperone, tsr = d.SpessoreSperoneIncastro;
    const double tk = std::tan(s.AngoloParamento);

    p.cls();
    p.set_scale_left(0);
    p.set_scale_top(0);
    p.set_scale_width(sw);
    p.set_scale_height(m.scala.ScaleHeight);
    p.set_font_name("Arial");
    p.set_font_bold(true);
    BandaTitolo(p, sw, kTitoloArmRipartizione);
    p.set_fore_color(platform::qb_color(0));

    auto& dis = Disegno;
    const int coloreDis = dis.ColoreDis;
    const std::string coloreDXF = dis.ColoreDXF;
    dis.PicDisegno = &p;
    p.set_font_size(8.25);
    dis.NoRegDis = true;
    dis.DisegnoSuSchermo = true;
    DisegnaProfiloMuro(ProfiloMuro(d, x0, y0), 0);
    dis.ColoreDis = coloreDis;
    dis.ColoreDXF = coloreDXF;

    // The zones' borders, straight on the picture (the fills stop at black).
    const platform::Color nero = platform::qb_color(0);
    const double y04 = y0 + hc + 0.4 * H;
    p.line(x0 + B - Bm - 0.4 * H * tk, -y04, x0 + Lv + 0.4 * H * d.PendenzaEsterna, -y04, nero);
    p.line(x0 + Lv, -(y0 + hc), x0 + Lv + tp, -(y0 + hc), nero);
    if (m.dente) p.line(x0 + Ps, -y0, x0 + Ps + tsr, -y0, nero);

    struct Zona {
        double x, y;
        int a, b;
    };
    std::vector<Zona> zone = {
        {x0 + B - Bm - (2.0 / 3.0) * H * tk - tt / 2, y0 + hv + (2.0 / 3.0) * H, 255, 160},
        {x0 + B - Bm - tp / 2, y0 + hv + 50, 155, 120},
        {x0 + B / 2, y0 + hv / 2, 255, 120},
    };
    if (m.dente) zone.push_back({x0 + Ps + tsr / 2, y0 - Ls / 3, 250, 240});
    for (const Zona& z : zone) {
        p.set_fore_color(nero);
        p.set_fill_style(platform::FillStyle::Solid);
        p.set_fill_color(platform::RGB(z.a, z.b, 20));
        p.flood_fill(z.x, -z.y, nero);
    }
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_fill_color(nero);
    p.set_draw_style(platform::DrawStyle::Dash);
    for (double y : {y04, y0 + hc}) p.line(0, -y, sw, -y, nero);
    if (m.dente) p.line(0, -y0, sw, -y0, nero);
    p.set_draw_style(platform::DrawStyle::Solid);

    // Labels, "Arial" 9: the caption plain, the value bold from where the caption's width ends.
    p.set_font_name("Arial");
    p.set_font_size(9);
    p.set_font_bold(false);
    const double h = p.text_height(kEtichettaRipartitori);
    struct Riga {
        std::size_t testo;  // index into `testi` and `etichette`
        double y;
    };
    std::vector<Riga> righe = {{1, -(y0 + hv + 0.4 * H) / 2}, {0, -(y0 + (hv + 0.4 * H) / 2 + h)}, {2, -(y0 + h)}};
    // The spur's label hangs just below the foundation's underside, inside the spur's band: laid
    // above that line it covered the foundation's label, and the pick (the last box hit wins)
    // could then never reach the foundation's text.
    if (m.dente) righe.push_back({3, -(y0 - 1.5 * r)});
    for (const Riga& g : righe) {
        p.set_font_bold(false);
        p.set_current_x(sw / 2);
        p.set_current_y(g.y);
        p.print(kEtichettaRipartitori, false);
        p.set_font_bold(true);
        const double x = sw / 2 + p.text_width(kEtichettaRipartitori);
        p.set_current_x(x);
        p.set_current_y(g.y);
        etichette[g.testo] = {testi[g.testo], x, g.y};
        p.print(testi[g.testo], false);
    }

    p.set_draw_width(1);
    const int z = ZonaRipartitoriDa(std::string(sel));
    // Zone numbers to label rows: 1 lower stem, 2 upper stem, 3 foundation, 4 spur.
    if (z >= 1 && z <= 4 && (z != 4 || m.dente)) {
        const auto& e = etichette[static_cast<std::size_t>(z - 1)];
        p.set_fore_color(platform::qb_color(12));
        p.set_font_bold(true);
        p.set_font_size(9);
        p.set_current_x(e.x);
        p.set_current_y(e.y);
        p.print(e.testo, false);
    }
    p.set_fore_color(nero);
    p.set_font_size(8.25);
    p.set_font_bold(false);
    // The rows hold the labels as the pick reads them: Y upwards, as the bars' labels.
    EtichetteRipartitoriMuro righe_tabella = etichette;
    for (auto& e : righe_tabella) e.y = -e.y;
    ImpostaEtichetteRipartitori(righe_tabella);
    return r;
}

}  // namespace dunor
