#include "common/drawing/separatore.h"

namespace dunor {

void PosizionaPx(platform::Control& c, const RiquadroPx& r) {
    constexpr double kTwipsPx = 15;
    c.set_geometry_twips(r.left * kTwipsPx, r.top * kTwipsPx, r.width * kTwipsPx, r.height * kTwipsPx);
}

void RidimensionaPx(platform::Surface& s, int larghezza, int altezza) {
    constexpr double kTwipsPx = 15;
    if (auto* p = dynamic_cast<platform::PictureBox*>(&s))
        p->set_geometry_twips(p->left_twips(), p->top_twips(), larghezza * kTwipsPx, altezza * kTwipsPx);
    else
        s.resize(larghezza, altezza);
}

void MostraSeparatore(platform::PictureBox& pic, const SeparatorePx& s, platform::Color colore_finestra) {
    constexpr double kTwipsPx = 15;
    const double w = s.x2 - s.x1 + 1, h = s.y2 - s.y1 + 1;
    pic.set_geometry_twips(s.x1 * kTwipsPx, s.y1 * kTwipsPx, w * kTwipsPx, h * kTwipsPx);
    pic.SetBackColor(colore_finestra);
    pic.set_auto_redraw(true);
    pic.cls();
    pic.set_scale_mode(platform::ScaleMode::Pixels);
    pic.set_draw_width(1);
    pic.set_draw_style(platform::DrawStyle::Solid);
    pic.set_fill_style(platform::FillStyle::Transparent);
    pic.box(0, 0, s.x2 - s.x1, s.y2 - s.y1, platform::qb_color(8));
    pic.SetVisible(true);
}

}  // namespace dunor
