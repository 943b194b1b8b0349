#include "common/bars/indice_linee.h"

#include <algorithm>
#include <cmath>

namespace dunor {
namespace {

constexpr int kLatoMassimo = 1024;  // cells along a side, at most
constexpr long kCelleMassime = 32;  // cells a line is listed in; a longer one is looked at always

bool finito(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The cell of v along a side of n cells of side l from o: monotonic in v, so that two extents
// that meet share a cell.
int cella(double v, double o, double l, int n) {
    if (n <= 1) return 0;
    const double c = std::floor((v - o) / l);
    if (!(c > 0)) return 0;
    if (c >= n - 1) return n - 1;
    return static_cast<int>(c);
}

}  // namespace

IndiceLinee::IndiceLinee(const std::vector<SegmentoFoglio>& linee) {
    estese_.reserve(linee.size());
    bool primo = true;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::size_t finite = 0;
    for (std::size_t k = 0; k < linee.size(); ++k) {
        const SegmentoFoglio& s = linee[k];
        const Estesa e{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
        estese_.push_back(e);
        if (!finito(s.x1, s.y1, s.x2, s.y2)) {
            strane_.push_back(k);
            continue;
        }
        ++finite;
        if (primo) X1 = e.x1, Y1 = e.y1, X2 = e.x2, Y2 = e.y2, primo = false;
        X1 = std::min(X1, e.x1), Y1 = std::min(Y1, e.y1), X2 = std::max(X2, e.x2), Y2 = std::max(Y2, e.y2);
    }
    // About a cell for every four lines, of the sheet's proportions.
    const double W = X2 - X1, H = Y2 - Y1, n = static_cast<double>(std::max<std::size_t>(4, finite)) / 4;
    const auto lati = [](double v) { return static_cast<int>(std::clamp(std::lround(v), 1L, long{kLatoMassimo})); };
    if (std::isfinite(W) && std::isfinite(H)) {
        if (W > 0 && H > 0) {
            nx_ = lati(std::sqrt(n * W / H));
            ny_ = lati(n / nx_);
        } else if (W > 0) {
            nx_ = lati(n);
        } else if (H > 0) {
            ny_ = lati(n);
        }
    }
    x0_ = X1, y0_ = Y1;
    lx_ = nx_ > 1 ? W / nx_ : 1, ly_ = ny_ > 1 ? H / ny_ : 1;
    if (!(lx_ > 0)) nx_ = 1, lx_ = 1;
    if (!(ly_ > 0)) ny_ = 1, ly_ = 1;

    // Each line in the cells its extent covers: counted, then listed.
    const std::size_t nc = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    inizio_.assign(nc + 1, 0);
    struct Celle {
        std::size_t k;
        int c1, c2, r1, r2;
    };
    std::vector<Celle> in_celle;
    in_celle.reserve(finite);
    for (std::size_t k = 0; k < linee.size(); ++k) {
        if (!finito(linee[k].x1, linee[k].y1, linee[k].x2, linee[k].y2)) continue;
        const Estesa& e = estese_[k];
        const Celle c{k, colonna(e.x1), colonna(e.x2), riga(e.y1), riga(e.y2)};
        if (static_cast<long>(c.c2 - c.c1 + 1) * (c.r2 - c.r1 + 1) > kCelleMassime) {
            lunghe_.push_back(k);
            continue;
        }
        in_celle.push_back(c);
        for (int r = c.r1; r <= c.r2; ++r)
            for (int q = c.c1; q <= c.c2; ++q) ++inizio_[static_cast<std::size_t>(r * nx_ + q) + 1];
    }
    for (std::size_t c = 0; c < nc; ++c) inizio_[c + 1] += inizio_[c];
    celle_.resize(inizio_[nc]);
    std::vector<std::size_t> pieno(inizio_.begin(), inizio_.end() - 1);
    for (const Celle& c : in_celle)
        for (int r = c.r1; r <= c.r2; ++r)
            for (int q = c.c1; q <= c.c2; ++q) celle_[pieno[static_cast<std::size_t>(r * nx_ + q)]++] = c.k;
}

int IndiceLinee::colonna(double x) const { return cella(x, x0_, lx_, nx_); }
int IndiceLinee::riga(double y) const { return cella(y, y0_, ly_, ny_); }

bool IndiceLinee::incontra(std::size_t k, double x1, double y1, double x2, double y2) const {
    const Estesa& e = estese_[k];
    return e.x2 >= x1 && e.x1 <= x2 && e.y2 >= y1 && e.y1 <= y2;
}

void IndiceLinee::Presso(const Riquadro& r, std::vector<std::size_t>& esito) const {
    esito.clear();
    if (!finito(r.x1, r.y1, r.x2, r.y2)) {
        for (std::size_t k = 0; k < estese_.size(); ++k) esito.push_back(k);
        return;
    }
    const double x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
    const double y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
    const int c1 = colonna(x1), c2 = colonna(x2), r1 = riga(y1), r2 = riga(y2);
    for (int rr = r1; rr <= r2; ++rr)
        for (int c = c1; c <= c2; ++c) {
            const std::size_t i = static_cast<std::size_t>(rr) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(c);
            for (std::size_t j = inizio_[i]; j < inizio_[i + 1]; ++j)
                if (incontra(celle_[j], x1, y1, x2, y2)) esito.push_back(celle_[j]);
        }
    for (const std::size_t k : lunghe_)
        if (incontra(k, x1, y1, x2, y2)) esito.push_back(k);
    esito.insert(esito.end(), strane_.begin(), strane_.end());
    std::sort(esito.begin(), esito.end());
    esito.erase(std::unique(esito.begin(), esito.end()), esito.end());
}

}  // namespace dunor
