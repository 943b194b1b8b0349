#include "modules/sections/drawing/zone_inefficaci.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw/surface.h"

namespace dunor::sez {

namespace {

double arrotonda4(double v) { return std::round(v * 1e4) / 1e4; }

// The plate's thickness by its name: the upper and lower flanges their own, the web its own.
double Spessore(const std::string& nome, const ProfiloAcciaio& p) {
    if (nome == "flangia_sup") return p.SpessoreAlaSup > 0 ? p.SpessoreAlaSup : p.SpessoreAla;
    if (nome == "flangia_inf") return p.SpessoreAlaInf > 0 ? p.SpessoreAlaInf : p.SpessoreAla;
    return p.SpessoreAnima;
}

}  // namespace

std::vector<ZonaDisegno> ZoneDaDisegnare(const dunor::acciaio::RisultatiSezioneEfficace& se) {
    std::vector<ZonaDisegno> v;
    for (const auto* passo : {&se.ZoneCompressione, &se.ZoneFlessione}) {
        for (std::size_t k = 0; k < passo->size() && k < se.NomiPiatti.size(); ++k) {
            const std::string& nome = se.NomiPiatti[k];
            if (nome != "flangia_sup" && nome != "flangia_inf" && nome != "anima") continue;
            const dunor::acciaio::ZonaInefficace& z = (*passo)[k];
            if (arrotonda4(z.X1) == arrotonda4(z.X2) && arrotonda4(z.Y1) == arrotonda4(z.Y2)) continue;
            const double dx = z.X2 - z.X1, dy = z.Y2 - z.Y1, l = std::hypot(dx, dy);
            const double t = Spessore(nome, se.Profilato) / 2;
            // Across the plate, half its thickness each side of the mid-line.
            const double nx = -dy / l * t, ny = dx / l * t;
            ZonaDisegno d;
            d.x = {z.X1 + nx, z.X2 + nx, z.X2 - nx, z.X1 - nx};
            d.y = {z.Y1 + ny, z.Y2 + ny, z.Y2 - ny, z.Y1 - ny};
            v.push_back(d);
        }
    }
    return v;
}

void DisegnaZoneInefficaci(platform::Surface& vista, const std::vector<ZonaDisegno>& zone) {
    const platform::Color grigio = platform::qb_color(8), nero = platform::qb_color(0);
    const int larghezza = vista.draw_width();
    const platform::DrawStyle stile = vista.draw_style();
    vista.set_draw_width(1);
    vista.set_draw_style(platform::DrawStyle::Solid);
    for (const ZonaDisegno& z : zone) {
        // The corners on the surface's pixels (the surface shows x, −y).
        double px[4], py[4];
        for (int i = 0; i < 4; ++i) {
            const platform::PointD p = vista.to_pixels(z.x[static_cast<std::size_t>(i)], -z.y[static_cast<std::size_t>(i)]);
            px[i] = p.x, py[i] = p.y;
        }
        const double ymin = *std::min_element(py, py + 4), ymax = *std::max_element(py, py + 4);
        const double riga0 = std::ceil(ymin - 0.5), riga1 = std::floor(ymax - 0.5);
        // A zone too thin to cover the centre of a pixel row gets none of its fill.
        for (double r = riga0; r <= riga1 && r - riga0 < 20000; r += 1) {
            const double yc = r + 0.5;
            double xa = 1e300, xb = -1e300;
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                const double y1 = py[i], y2 = py[j];
                if ((yc < std::min(y1, y2)) || (yc > std::max(y1, y2)) || y1 == y2) continue;
                const double x = px[i] + (px[j] - px[i]) * (yc - y1) / (y2 - y1);
                xa = std::min(xa, x), xb = std::max(xb, x);
            }
            if (xa > xb) continue;
            const platform::PointD a = vista.from_pixels(xa, yc), b = vista.from_pixels(xb, yc);
            vista.line(a.x, a.y, b.x, b.y, grigio);
        }
        for (int i = 0; i < 4; ++i) {
            const std::size_t a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % 4);
            vista.line(z.x[a], -z.y[a], z.x[b], -z.y[b], nero);
        }
    }
    vista.set_draw_width(larghezza);
    vista.set_draw_style(stile);
}

}  // namespace dunor::sez
