// Where a popup opened from a view's mouse event should be: the view's point (in its own scale
// units) in the units of the window the view sits in, worked out from the view's place and
// scale alone (a border's few twips are within the tolerance the callers take).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor::testing {

inline std::pair<double, double> PuntoNellaFinestra(const platform::PictureBox& p, double x, double y) {
    const platform::Form& f = p.form();
    const double tx = p.parent().origin_twips_x() + p.left_twips() + (x - p.scale_left()) / p.scale_width() * p.width_twips();
    const double ty = p.parent().origin_twips_y() + p.top_twips() + (y - p.scale_top()) / p.scale_height() * p.height_twips();
    return {tx / f.unit_twips_x() + f.scale_origin_x(), ty / f.unit_twips_y() + f.scale_origin_y()};
}

// The last popup opened from p's window at p's point (x, y), within 2 % of p's size: a popup
// shown from another window opens where that window last saw the mouse, far from the bar.
inline ::testing::AssertionResult PopupSottoIlPuntatore(const platform::HeadlessBackend& ui, const platform::PictureBox& p,
                                                        double x, double y) {
    if (ui.popup_places().empty()) return ::testing::AssertionFailure() << "no popup opened";
    const auto& d = ui.popup_places().back();
    const platform::Form& f = p.form();
    if (d.form != f.Name()) return ::testing::AssertionFailure() << "opened from " << d.form << ", not " << f.Name();
    const auto [fx, fy] = PuntoNellaFinestra(p, x, y);
    const double tx = 0.02 * p.width_twips() / f.unit_twips_x(), ty = 0.02 * p.height_twips() / f.unit_twips_y();
    if (std::abs(d.x - fx) > tx || std::abs(d.y - fy) > ty)
        return ::testing::AssertionFailure() << "opened at (" << d.x << ", " << d.y << "), the pointer at (" << fx << ", " << fy << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace dunor::testing
