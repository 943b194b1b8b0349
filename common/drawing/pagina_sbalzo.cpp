#include "common/drawing/pagina_sbalzo.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/constants.h"
#include "platform/ui/services.h"

namespace dunor {

PaginaSbalzo PaginaSbalzoPx(double W, double H, double larghezza_scroll) {
    PaginaSbalzo p;
    auto& a = p.PicArm;
    // Whole pixels: a share that ends half-way through a pixel is rounded by the desktop on its
    // left edge and on its width, each upward, and the last view then runs a pixel out of sight.
    W = std::floor(W), H = std::floor(H);
    const double strip = 23, colonna = 350;
    const double resto = std::max(0.0, H - strip);
    a[3] = {0, 0, strip, W};
    a[1] = {strip, 0, std::max(0.0, std::floor(resto * 0.55 - 8)), colonna};
    a[2] = {a[1].height + strip + 4, 0, std::floor(0.225 * resto), colonna};
    a[4] = {a[1].height + a[2].height + strip + 11, 0, 0, colonna};
    // The stirrup view stops at the window's bottom (the gaps above it take 3 pixels more than
    // the shares leave).
    a[4].height = std::max(0.0, std::min(std::floor(0.225 * resto), H - a[4].top));
    const double largo = std::max(0.0, std::floor((W - colonna) / 2 - 5));
    // The bar views end at the window's bottom, so nothing of them lies out of sight.
    a[5] = {strip, colonna + 5, resto, largo};
    a[6] = {strip, colonna + largo + 10, resto, largo};
    const auto scroll = [&](const RiquadroPx& v) {
        return RiquadroPx{strip + 22, v.left + v.width - larghezza_scroll, std::max(0.0, v.height - 44),
                          larghezza_scroll};
    };
    p.VScroll5 = scroll(a[5]);
    p.VScroll6 = scroll(a[6]);
    return p;
}

std::vector<SeparatorePx> SeparatoriPaginaSbalzo(const PaginaSbalzo& p, double H) {
    const auto& a = p.PicArm;
    const double w1 = a[1].width, w5 = a[5].width, sotto1 = a[1].height + a[3].height;
    return {{w1 + 1, 0, w1 + 3, H - 1},
            {w1 + w5 + 6, 0, w1 + w5 + 8, H - 1},
            {0, sotto1, w1, sotto1 + 2},
            {0, a[4].top - 4, w1, a[4].top - 2}};
}

PaginaSbalzo DisponiPaginaSbalzo(platform::Form& w, const ControlliPaginaSbalzo& c) {
    constexpr double kTwipsPx = 15;
    const RiquadroPx area = AreaVisibilePx(w);
    const double W = area.width, H = area.height;
    const PaginaSbalzo p = PaginaSbalzoPx(W, H, c.VScroll5 ? c.VScroll5->width_twips() / kTwipsPx : 0);
    for (int i : {3, 1, 2, 4, 5, 6}) {
        platform::PictureBox* pic = c.PicArm[i];
        if (!pic) continue;
        PosizionaPx(*pic, p.PicArm[i]);
        pic->SetBackColor(platform::qb_color(15));
        pic->set_back_color(platform::qb_color(15));
        pic->set_auto_redraw(true);
        pic->cls();
        pic->SetVisible(true);
    }
    for (const auto& [v, r] : {std::pair{c.VScroll5, p.VScroll5}, {c.VScroll6, p.VScroll6}})
        if (v) {
            PosizionaPx(*v, r);
            v->SetVisible(true);
        }
    if (platform::Toolbar* b = c.BarraArmature) {
        b->set_geometry_twips(0, 0, platform::Screen::Width(), b->height_twips());
        for (int k : kPulsantiSpentiPaginaSbalzo)
            if (k <= b->ButtonCount()) b->Buttons(k).SetEnabled(false);
    }
    if (c.Separatore) {
        const auto sep = SeparatoriPaginaSbalzo(p, H);
        for (int i = 0; i < 4; ++i)
            if (c.Separatore->exists(i)) MostraSeparatore((*c.Separatore)[i], sep[static_cast<std::size_t>(i)], w.BackColor());
    }
    return p;
}

}  // namespace dunor
