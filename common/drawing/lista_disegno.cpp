#include "common/drawing/lista_disegno.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/math.h"

namespace dunor {

ListaDisegno::ListaDisegno() : batch_(std::make_shared<platform::OpBatch>()) {}

void ListaDisegno::aggiungi(const RecordDis& r) {
    ++record_;
    if (!fedele_) return;
    // The primitives write the kinds unpadded: trimmed only when a record comes otherwise.
    const std::string_view proprio = r.TipoEntita;
    const bool esatto = proprio == "Linea" || proprio == "LineaT" || proprio == "Cerchio" || proprio == "Arco" || proprio == "Testo";
    std::string tagliato;
    if (!esatto) tagliato = tipo_record(r);
    const std::string_view tipo = esatto ? proprio : std::string_view(tagliato);
    if (tipo != "Linea" && tipo != "LineaT" && tipo != "Cerchio" && tipo != "Arco") return;  // texts: their strokes follow
    const auto rifiuta = [&] {
        fedele_ = false;
        batch_ = std::make_shared<platform::OpBatch>();
        alti_ = {};
    };
    if (r.Colore < 0 || r.Colore > 15) return rifiuta();
    for (const double v : {r.XInizio, r.YInizio, r.XFine, r.YFine, r.Raggio})
        if (!std::isfinite(v)) return rifiuta();

    platform::BatchItem it;
    it.color = platform::qb_color(r.Colore);
    auto& f = fine_;
    f.colore = true;
    f.ColoreDis = r.Colore;
    Tipo t;
    if (tipo == "Linea" || tipo == "LineaT") {
        t = tipo == "LineaT" ? LineaTesto : r.SerieCoord == 1 ? LineaSeconda : LineaPrima;
        const int larghezza = t != LineaTesto && r.Parametro1 == 2 ? 2 : 1;
        it.x1 = r.XInizio, it.y1 = -r.YInizio, it.x2 = r.XFine, it.y2 = -r.YFine;
        it.state = static_cast<std::uint8_t>(penna(larghezza, riempimento_));
        it.kind = platform::BatchKind::Line;
        f.larghezza = true;
        f.draw_width = larghezza;
        if (t == LineaSeconda) {
            f.seconda = true;
            f.X1Ass = r.XInizio, f.Y1Ass = r.YInizio, f.X2Ass = r.XFine, f.Y2Ass = r.YFine;
        } else {
            f.prima = true;
            f.X1 = r.XInizio, f.Y1 = r.YInizio, f.X2 = r.XFine, f.Y2 = r.YFine;
        }
        if (t == LineaPrima) {
            // As Linea widens the extents while it redraws.
            const double va = -r.YInizio, vb = -r.YFine;
            const double xmin = std::min(r.XInizio, r.XFine), xmax = std::max(r.XInizio, r.XFine);
            if (!f.estensioni) f.xmin = xmin, f.xmax = xmax, f.vmin = std::min(va, vb);
            f.estensioni = true;
            f.xmin = std::min(f.xmin, xmin);
            f.xmax = std::max(f.xmax, xmax);
            f.vmin = std::min(f.vmin, std::min(va, vb));
            const double alto = std::max(va, vb);
            if (alti_.empty() || alto > alti_.back()) alti_.push_back(alto);
        }
    } else {
        const bool arco = tipo == "Arco";
        if (arco) {
            double inizio = r.Parametro2, fine = r.Parametro1;
            // As Arco reduces them when the replay calls it.
            if (inizio >= 2 * rt::kPi) inizio -= 2 * rt::kPi;
            if (fine >= 2 * rt::kPi) fine -= 2 * rt::kPi;
            if (!std::isfinite(inizio) || !std::isfinite(fine) || std::fabs(inizio) > 2 * rt::kPi ||
                std::fabs(fine) > 2 * rt::kPi)
                return rifiuta();
            batch_->arc_angles.emplace_back(inizio, fine);
        } else {
            riempimento_ = r.Colore;  // a circle comes back as a disc in its own colour
            f.cerchio = true;
            f.fill = r.Colore;
        }
        t = arco ? ArcoDis : CerchioDis;
        it.x1 = r.XInizio, it.y1 = -r.YInizio, it.x2 = r.Raggio, it.y2 = 0;
        it.state = static_cast<std::uint8_t>(penna(1, riempimento_));
        it.kind = arco ? platform::BatchKind::Arc : platform::BatchKind::Circle;
        f.larghezza = true;
        f.draw_width = 1;
        f.centro = true;
        f.X1 = r.XInizio, f.Y1 = r.YInizio;
    }
    it.tag = static_cast<std::uint8_t>((t << 4) | r.Colore);
    batch_->items.push_back(it);
}

std::optional<ListaDisegno::Riquadro> ListaDisegno::disegnato() const {
    if (batch_->items.empty()) return std::nullopt;
    Riquadro r{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
               -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    const auto punto = [&r](double x, double y) {
        r.xmin = std::min(r.xmin, x), r.xmax = std::max(r.xmax, x);
        r.ymin = std::min(r.ymin, y), r.ymax = std::max(r.ymax, y);
    };
    constexpr double kDuePi = 2 * rt::kPi;
    std::size_t arco = 0;
    for (const platform::BatchItem& it : batch_->items) {
        if (it.kind == platform::BatchKind::Line) {
            punto(it.x1, it.y1);
            punto(it.x2, it.y2);
            continue;
        }
        const double raggio = std::fabs(it.x2);
        // A point of the circle at the angle a, counter-clockwise as the screen shows it (view Y down).
        const auto sul_cerchio = [&](double a) { punto(it.x1 + raggio * std::cos(a), it.y1 - raggio * std::sin(a)); };
        if (it.kind == platform::BatchKind::Circle) {
            for (int k = 0; k < 4; ++k) sul_cerchio(k * rt::kPi / 2);
            continue;
        }
        const auto [inizio, fine] = batch_->arc_angles[arco++];
        const double s = std::fabs(inizio), e = std::fabs(fine);
        if (inizio < 0 || fine < 0) punto(it.x1, it.y1);  // a radius to the centre
        double ampiezza = e - s;
        if (ampiezza <= 0) ampiezza += kDuePi;  // equal angles: the whole circle
        sul_cerchio(s);
        sul_cerchio(s + ampiezza);
        // The quadrants' points the sweep passes.
        for (int k = 0; k < 8; ++k) {
            const double q = k * rt::kPi / 2;
            if (q > s && q < s + ampiezza) sul_cerchio(q);
        }
    }
    return r;
}

void ListaDisegno::chiudi() {
    batch_->items.shrink_to_fit();
    batch_->arc_angles.shrink_to_fit();
    alti_.shrink_to_fit();
}

}  // namespace dunor
