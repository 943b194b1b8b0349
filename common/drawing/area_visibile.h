#pragma once
// What a window shows of its inner area, pixels: its client area, no larger than the free area of
// the main window it sits in (the main window's inner area less the bars and panels docked along
// its edges), where a maximised child may reach past what is seen: the cantilevers' pages and the
// construction sheets' view set-up lay their pictures out on it.
#include <algorithm>
#include <cmath>

#include "common/drawing/separatore.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"

namespace dunor {

inline RiquadroPx AreaVisibilePx(const platform::Form& w) {
    constexpr double kTwipsPx = 15;
    double W = w.client_width_twips() / kTwipsPx, H = w.client_height_twips() / kTwipsPx;
    if (const platform::MdiForm* m = w.mdi_parent()) {
        double mw = m->client_width_twips() / kTwipsPx, mh = m->client_height_twips() / kTwipsPx;
        for (const platform::Control* c : m->children()) {
            if (!c->Visible()) continue;
            switch (c->docking()) {
                case platform::vbAlignLeft:
                case platform::vbAlignRight: mw -= c->width_twips() / kTwipsPx; break;
                case platform::vbAlignTop:
                case platform::vbAlignBottom: mh -= c->height_twips() / kTwipsPx; break;
                default: break;
            }
        }
        W = std::min(W, std::max(0.0, mw));
        H = std::min(H, std::max(0.0, mh));
    }
    return {0, 0, H, W};
}

// The window's ScaleWidth and ScaleHeight, no larger than what shows of its inner area; a side
// of which nothing shows keeps the window's own, so that a picture keeps a size to work with.
inline double LarghezzaVisibileScala(const platform::Form& w) {
    const double v = AreaVisibilePx(w).width * 15 / std::fabs(w.unit_twips_x());
    return v > 0 ? std::min(w.ScaleWidth(), v) : w.ScaleWidth();
}
inline double AltezzaVisibileScala(const platform::Form& w) {
    const double v = AreaVisibilePx(w).height * 15 / std::fabs(w.unit_twips_y());
    return v > 0 ? std::min(w.ScaleHeight(), v) : w.ScaleHeight();
}

}  // namespace dunor
