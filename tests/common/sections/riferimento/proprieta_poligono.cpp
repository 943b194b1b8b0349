#include "tests/common/sections/riferimento/proprieta_poligono.h"

#include <algorithm>
#include <cmath>

#include "runtime/errors.h"
#include "runtime/format.h"

namespace dunor::riferimento {

PoligonoSezione::PoligonoSezione(std::vector<double> x, std::vector<double> y)
    : x_(std::move(x)), y_(std::move(y)) {
    if (x_.size() != y_.size())
        rt::raise(rt::kInvalidCall, "section polygon: " + std::to_string(x_.size()) +
                                        " abscissas for " + std::to_string(y_.size()) + " ordinates");
    if (x_.size() < 3)
        rt::raise(rt::kInvalidCall,
                  "section polygon: " + std::to_string(x_.size()) + " vertices, at least 3 needed");
    const int n = vertici();
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(x_[i]) || !std::isfinite(y_[i]))
            rt::raise(rt::kInvalidCall,
                      "section polygon: vertex " + std::to_string(i + 1) + " is not a finite point");
    cucitura_.assign(n, 0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && x_[i] == x_[j] && y_[i] == y_[j]) cucitura_[i] = 1;
    for (int i = 0; i < n; ++i) {
        if (y_[i] >= y_[i_max_]) i_max_ = i;
        if (y_[i] <= y_[i_min_]) i_min_ = i;
    }
    y_testo_.reserve(n);
    for (double v : y_) y_testo_.push_back(rt::format_number(v, "0.0000"));
    px_.reserve(kMaxPuntiTaglio);
    py_.reserve(kMaxPuntiTaglio);
}

TaglioPoligono PoligonoSezione::taglia(double profondita, std::vector<double>* ordinate,
                                       std::vector<int>* sopra) const {
    return taglia_quota(y_[i_max_] - std::fabs(profondita), ordinate, sopra);
}

TaglioPoligono PoligonoSezione::taglia_quota(double ycut, std::vector<double>* ordinate,
                                             std::vector<int>* sopra) const {
    const int n = vertici();
    const double D = y_[i_max_] - ycut;
    px_.clear();
    py_.clear();
    if (sopra) sopra->clear();
    auto aggiungi = [&](double px, double py) {
        if (static_cast<int>(px_.size()) >= kMaxPuntiTaglio)
            rt::raise(rt::kSubscript, "CaratteristichePoligono: the part above the cut at depth " +
                                          rt::format_number(D, "0.####") + " has more than " +
                                          std::to_string(kMaxPuntiTaglio) + " points");
        px_.push_back(px);
        py_.push_back(py);
    };

    double W = 0, L = 0;
    bool sottrarre = false;
    for (int k = 0; k < n; ++k) {
        if (!(y_[k] >= ycut)) continue;
        if (sopra) sopra->push_back(k);
        const int prev = k == 0 ? n - 1 : k - 1;
        const int next = k == n - 1 ? 0 : k + 1;
        // Height above the cut, and the neighbours compared with the cut itself: a vertex on the
        // cut must not look below it by a rounding of the subtraction.
        const double h = y_[k] - ycut;
        // An edge lying on the cut (compared with four decimals), unless it is a seam.
        if (h == 0 && y_testo_[next] == y_testo_[k] && !(cucitura_[k] && cucitura_[next])) {
            L += std::fabs(x_[next] - x_[k]);
            if (x_[k] > x_[next]) sottrarre = false;
            if (x_[k] < x_[next]) sottrarre = true;
        }
        if (y_[prev] < ycut) {  // the edge from prev comes up across the cut
            const double t = (x_[prev] - x_[k]) / (y_[prev] - y_[k]);
            aggiungi(x_[k] - h * t, ycut);
            W += h * t;
        }
        aggiungi(x_[k], y_[k]);
        if (y_[next] < ycut) {  // the edge to next goes down across the cut
            const double t = (x_[next] - x_[k]) / (y_[next] - y_[k]);
            aggiungi(x_[k] - h * t, ycut);
            W -= h * t;
        } else {
            W += x_[next] - x_[k];
        }
    }

    TaglioPoligono r;
    r.LarghezzaSotto = W;
    r.LarghezzaSopra = D <= 0 ? 0 : (sottrarre ? W - L : W + L);
    r.Area = AreaOrientata(px_, py_);

    // Strip ordinates: the distinct ordinates of the clipped outline, ascending (exact
    // comparison: two ordinates that agree to four decimals are still two strips).
    std::vector<double>& livelli = ordinate ? *ordinate : py_;
    if (ordinate) livelli.assign(py_.begin(), py_.end());
    std::sort(livelli.begin(), livelli.end());
    livelli.erase(std::unique(livelli.begin(), livelli.end()), livelli.end());
    r.NumStrisce = static_cast<int>(livelli.size()) - 1;
    if (r.NumStrisce < 0) r.NumStrisce = 0;
    return r;
}

double AreaOrientata(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t m = std::min(x.size(), y.size());
    if (m == 0) return 0;
    double s = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t succ = i + 1 == m ? 0 : i + 1;
        const std::size_t prec = i == 0 ? m - 1 : i - 1;
        s += y[i] * (x[succ] - x[prec]);
    }
    return s / 2;
}

void RendiOrario(std::vector<double>& x, std::vector<double>& y) {
    if (AreaOrientata(x, y) >= 0 || x.size() < 3) return;
    std::reverse(x.begin() + 1, x.end());
    std::reverse(y.begin() + 1, y.end());
}

}  // namespace dunor::riferimento
