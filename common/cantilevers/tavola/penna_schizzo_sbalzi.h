#pragma once
// The pen both cantilevers' input previews draw with: each segment on the surface in the pen's
// colour and kept in the preview's record of what was drawn (with its colour and width), those in
// light red also among the marks of the box being edited. A segment no picture can hold (an
// input of absurd size) is left out, never drawn as garbage.
#include <cmath>

#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kRossoChiaroSchizzoSbalzi = 12;

// Segmento: {x1, y1, x2, y2, colore, larghezza}; Misure: a record with `linee` and `evidenziati`.
template <class Segmento, class Misure>
class PennaSchizzoSbalzi {
public:
    PennaSchizzoSbalzi(platform::Surface& s, Misure& m) : s_(s), m_(m) {}

protected:
    void linea(double x1, double y1, double x2, double y2) {
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
        s_.line(x1, y1, x2, y2, platform::qb_color(colore_));
        const Segmento g{x1, y1, x2, y2, colore_, larghezza_};
        m_.linee.push_back(g);
        if (colore_ == kRossoChiaroSchizzoSbalzi) m_.evidenziati.push_back(g);
    }
    void colore(int c) { colore_ = c; }
    void larghezza(int w) {
        larghezza_ = w;
        s_.set_draw_width(w);
    }

    platform::Surface& s_;
    Misure& m_;
    int colore_ = 0;
    int larghezza_ = 1;
};

}  // namespace dunor
