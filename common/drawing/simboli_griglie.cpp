#include "common/drawing/simboli_griglie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw/surface.h"

namespace dunor {

namespace {

constexpr double kTwipsPixel = 15;

struct Parti {
    std::string base, pedice, apice, resto;
};

Parti scomponi(std::string_view s) {
    Parti p;
    const std::size_t blank = s.find(' ');
    std::string_view testa = s.substr(0, blank);
    if (blank != std::string_view::npos) p.resto = std::string(s.substr(blank + 1));
    if (testa.ends_with('*')) {
        p.apice.assign(1, '*');  // not = "*": GCC 12 sees a false overlap there
        testa.remove_suffix(1);
    }
    const std::size_t u = testa.find('_');
    p.base = std::string(testa.substr(0, u));
    if (u != std::string_view::npos) p.pedice = std::string(testa.substr(u + 1));
    return p;
}

// The symbol laid out with the base font of `punti` points (subscripts and the unit smaller).
struct Impaginazione {
    double punti = 8;
    double w_base = 0, w_pedice = 0, w_apice = 0, w_resto = 0, w_spazio = 0;
    double h_base = 0, h_pedice = 0, h_resto = 0, asc_base = 0, asc_pedice = 0;
    bool due_righe = false;
    double larghezza = 0, altezza = 0;
};

platform::Font font_base(double punti) { return {"Arial", punti, true}; }
platform::Font font_pedice(double punti) { return {"Arial", punti - 2, true}; }
platform::Font font_resto(double punti) { return {"Arial", punti - 1, true}; }

Impaginazione impagina(platform::Surface& s, const Parti& p, double punti, double w_max) {
    Impaginazione i;
    i.punti = punti;
    s.set_font(font_base(punti));
    i.w_base = s.text_width(p.base);
    i.h_base = s.text_height("0");
    i.asc_base = s.text_ascent();
    s.set_font(font_pedice(punti));
    i.w_pedice = s.text_width(p.pedice);
    i.w_apice = s.text_width(p.apice);
    i.h_pedice = s.text_height("0");
    i.asc_pedice = s.text_ascent();
    s.set_font(font_resto(punti));
    i.w_resto = s.text_width(p.resto);
    i.w_spazio = p.resto.empty() ? 0 : s.text_width(" ");
    i.h_resto = p.resto.empty() ? 0 : s.text_height("0");
    // The subscript hangs a third of its height below the base line.
    const double giu = p.pedice.empty() ? 0 : i.h_pedice / 3;
    const double h_testa = std::max(i.h_base, i.asc_base - i.asc_pedice + giu + i.h_pedice);
    const double w_testa = i.w_base + std::max(i.w_pedice, i.w_apice);
    const double una = w_testa + i.w_spazio + i.w_resto;
    i.due_righe = !p.resto.empty() && std::ceil(una) > w_max;
    i.larghezza = std::ceil(i.due_righe ? std::max(w_testa, i.w_resto) : una);
    i.altezza = std::ceil(i.due_righe ? h_testa + i.h_resto : std::max(h_testa, i.h_resto));
    return i;
}

}  // namespace

platform::Image ImmagineSimbolo(std::string_view simbolo, double larghezza_twips, double altezza_twips) {
    const Parti p = scomponi(simbolo);
    const double w_max = std::floor(larghezza_twips / kTwipsPixel) - 2;
    const double h_max = std::floor(altezza_twips / kTwipsPixel) - 2;
    if (w_max < 1 || h_max < 1) return {};

    platform::Surface misura(1, 1);
    misura.set_scale_mode(platform::ScaleMode::Pixels);
    Impaginazione i = impagina(misura, p, 8, w_max);
    for (double punti = 7.5; punti >= 4 && (i.larghezza > w_max || i.altezza > h_max); punti -= 0.5)
        i = impagina(misura, p, punti, w_max);
    const int w = static_cast<int>(std::min(i.larghezza, w_max)), h = static_cast<int>(std::min(i.altezza, h_max));
    if (w < 1 || h < 1) return {};

    platform::Surface s(w, h);
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.set_back_color(0xFFFFFF);
    s.set_fore_color(0);
    const double w_testa = i.w_base + std::max(i.w_pedice, i.w_apice);
    const double w_riga1 = i.due_righe ? w_testa : w_testa + i.w_spazio + i.w_resto;
    double x = (w - w_riga1) / 2;
    const double y = 0;
    s.set_font(font_base(i.punti));
    s.set_current_x(x);
    s.set_current_y(y);
    s.print(p.base, false);
    x += i.w_base;
    s.set_font(font_pedice(i.punti));
    if (!p.apice.empty()) {
        s.set_current_x(x);
        s.set_current_y(y);
        s.print(p.apice, false);
    }
    if (!p.pedice.empty()) {
        s.set_current_x(x);
        s.set_current_y(y + i.asc_base - i.asc_pedice + i.h_pedice / 3);
        s.print(p.pedice, false);
    }
    x += std::max(i.w_pedice, i.w_apice);
    if (!p.resto.empty()) {
        s.set_font(font_resto(i.punti));
        if (i.due_righe) {
            s.set_current_x((w - i.w_resto) / 2);
            s.set_current_y(h - i.h_resto);
        } else {
            s.set_current_x(x + i.w_spazio);
            s.set_current_y(y + i.asc_base - s.text_ascent());
        }
        s.print(p.resto, false);
    }

    // Black ink whose cover is the darkness of the rendered pixel: the cell's own colour shows
    // through the rest.
    platform::Image immagine = s.render();
    for (std::uint32_t& px : immagine.pixels()) {
        const std::uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        const std::uint32_t chiaro = (r + g + b) / 3;
        px = (255 - chiaro) << 24;
    }
    return immagine;
}

}  // namespace dunor
