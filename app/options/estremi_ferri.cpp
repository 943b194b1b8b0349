#include "app/options/estremi_ferri.h"

#include "platform/draw/surface.h"

namespace dunor {

namespace {

// In the picture's pixels, y downwards: the bar lies at kY between kSin and kDes; an end leg
// is kA long.
constexpr double kY = 17, kSin = 12, kDes = 52, kA = 9;

platform::Image disegna(int forma) {
    platform::Surface s(kLarghezzaEstremi, kAltezzaEstremi);
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.set_draw_width(3);
    s.set_fore_color(0x000000);
    s.set_auto_redraw(true);
    switch (forma) {
        case 1:
            s.line(kSin - kA, kY, kDes + kA, kY);
            break;
        case 2:
            s.line(kSin - kA, kY - kA, kSin, kY);
            s.line_to(kDes, kY);
            s.line_to(kDes + kA, kY - kA);
            break;
        case 3:
            s.line(kSin, kY - kA, kSin, kY);
            s.line_to(kDes, kY);
            s.line_to(kDes, kY - kA);
            break;
        default:
            s.line(kSin + kA * 2 / 3, kY - kA, kSin, kY - kA);
            s.line_to(kSin, kY);
            s.line_to(kDes, kY);
            s.line_to(kDes, kY - kA);
            s.line_to(kDes - kA * 2 / 3, kY - kA);
            break;
    }
    return s.render();
}

}  // namespace

std::vector<platform::Image> ImmaginiEstremi() {
    std::vector<platform::Image> v;
    for (int forma = 1; forma <= 4; ++forma) v.push_back(disegna(forma));
    return v;
}

}  // namespace dunor
