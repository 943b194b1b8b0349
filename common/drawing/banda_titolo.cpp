#include "common/drawing/banda_titolo.h"

#include <algorithm>

#include "platform/ui/constants.h"

namespace dunor {

void BandaTitolo(platform::Surface& pic, double larghezza, std::string_view titolo) {
    BandaTitolo(pic, 0, 0, larghezza, titolo);
}

void BandaTitolo(platform::Surface& pic, double L, double T, double destra, std::string_view titolo) {
    const double p = pic.scale_width() / std::max(1, pic.width_pixels());
    pic.box(L, T, destra, T + 18 * p, platform::RGB(120, 120, 120), true);
    pic.box(L, T, destra - p, T + 18 * p, platform::RGB(147, 147, 147));
    pic.set_font_size(8.25);
    pic.set_current_x(L + 15 * p);
    pic.set_current_y(T + 3 * p);
    const platform::Color prima = pic.fore_color();
    pic.set_fore_color(platform::RGB(255, 255, 255));
    pic.print(titolo, false);
    pic.set_fore_color(prima);
}

}  // namespace dunor
