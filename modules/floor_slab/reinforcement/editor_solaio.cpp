#include "modules/floor_slab/reinforcement/editor_solaio.h"

#include <cmath>
#include <cstddef>

#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/barra_armature.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"

namespace dunor {

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.CampataCorrente;
    c.XA = &s.XA;
    c.L = &s.L;
    c.tipo_ferro = [](std::string_view tipo) { return TipoFerroSolaio(tipo); };
    c.crea_ferro = [&a, &e, &s](const std::string& tipo) { return LeggiFerro(a, e, s, tipo); };
    c.aggiorna = [&a, &e](const std::string& tipo, int riga) { AggiornaValori(a, e, tipo, riga); };
    c.elimina = [&a, &e] { return EliminaSel(a, e); };
    return c;
}

LimitiTasti LimitiTastiEditor(double scale_left, double scale_top, double scale_width, double scale_height,
                              double font_size, double scala, double altezza_barra_px) {
    const double c = font_size * scala;
    return {scale_left, scale_left + scale_width - 6 * c, -2 * scale_height + 2 * c, -scale_top - altezza_barra_px * scala};
}

void CursorePicArm5Solaio(platform::Surface& p, double x) {
    const double scala5 = p.width_pixels() > 0 ? std::fabs(p.scale_width()) / p.width_pixels() : 1;
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_auto_redraw(false);
    p.refresh();
    p.set_draw_style(platform::DrawStyle::Dot);
    p.line(x, p.scale_top() + 18 * scala5, x, p.scale_top() + p.scale_height(), platform::qb_color(8));
    p.set_draw_style(platform::DrawStyle::Solid);
}

}  // namespace dunor
