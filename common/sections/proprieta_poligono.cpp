#include "common/sections/proprieta_poligono.h"

#include <algorithm>
#include <cmath>

#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "runtime/format.h"

namespace dunor {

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
    // Seam vertices: those that coincide with another; found on the vertices sorted by point.
    cucitura_.assign(n, 0);
    std::vector<int> per_punto(n);
    for (int i = 0; i < n; ++i) per_punto[i] = i;
    auto prima = [&](int a, int b) { return x_[a] < x_[b] || (x_[a] == x_[b] && y_[a] < y_[b]); };
    std::sort(per_punto.begin(), per_punto.end(), prima);
    for (int k = 0; k + 1 < n; ++k) {
        const int a = per_punto[k], b = per_punto[k + 1];
        if (x_[a] == x_[b] && y_[a] == y_[b]) cucitura_[a] = cucitura_[b] = 1;
    }
    for (int i = 0; i < n; ++i) {
        if (y_[i] >= y_[i_max_]) i_max_ = i;
        if (y_[i] <= y_[i_min_]) i_min_ = i;
    }
    y_chiave_.resize(n);
    y_dubbio_.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        const double u = y_[i] * 1e4;
        const double resto = std::fabs(u - std::floor(u) - 0.5);
        y_dubbio_[i] = !(std::fabs(u) >= 1 && std::fabs(u) < 1e12 && resto > 1e-6);
        y_chiave_[i] = y_dubbio_[i] ? 0 : std::llround(u);
    }
    y_ordinati_ = y_;
    std::sort(y_ordinati_.begin(), y_ordinati_.end());
    y_ordinati_.erase(std::unique(y_ordinati_.begin(), y_ordinati_.end()), y_ordinati_.end());
    px_.reserve(kMaxPuntiTaglio);
    py_.reserve(kMaxPuntiTaglio);
}

template <class Punto>
TaglioPoligono PoligonoSezione::scorri_taglio(double ycut, Punto&& punto) const {
    const int n = vertici();
    const double D = y_[i_max_] - ycut;
    double W = 0, L = 0;
    bool sottrarre = false;
    for (int k = 0; k < n; ++k) {
        if (!(y_[k] >= ycut)) continue;
        const int prev = k == 0 ? n - 1 : k - 1;
        const int next = k == n - 1 ? 0 : k + 1;
        // Height above the cut, and the neighbours compared with the cut itself: a vertex on the
        // cut must not look below it by a rounding of the subtraction.
        const double h = y_[k] - ycut;
        // An edge lying on the cut (compared with four decimals), unless it is a seam.
        if (h == 0 && stessa_quota_testo(next, k) && !(cucitura_[k] && cucitura_[next])) {
            L += std::fabs(x_[next] - x_[k]);
            if (x_[k] > x_[next]) sottrarre = false;
            if (x_[k] < x_[next]) sottrarre = true;
        }
        if (y_[prev] < ycut) {  // the edge from prev comes up across the cut
            const double t = (x_[prev] - x_[k]) / (y_[prev] - y_[k]);
            punto(k, x_[k] - h * t, ycut, false);
            W += h * t;
        }
        punto(k, x_[k], y_[k], true);
        if (y_[next] < ycut) {  // the edge to next goes down across the cut
            const double t = (x_[next] - x_[k]) / (y_[next] - y_[k]);
            punto(k, x_[k] - h * t, ycut, false);
            W -= h * t;
        } else {
            W += x_[next] - x_[k];
        }
    }
    TaglioPoligono r;
    r.LarghezzaSotto = W;
    r.LarghezzaSopra = D <= 0 ? 0 : (sottrarre ? W - L : W + L);
    return r;
}

TaglioPoligono PoligonoSezione::taglia(double profondita, std::vector<double>* ordinate,
                                       std::vector<int>* sopra) const {
    return taglia_quota(y_[i_max_] - std::fabs(profondita), ordinate, sopra);
}

TaglioPoligono PoligonoSezione::taglia_quota(double ycut, std::vector<double>* ordinate,
                                             std::vector<int>* sopra) const {
    const double D = y_[i_max_] - ycut;
    px_.clear();
    py_.clear();
    if (sopra) sopra->clear();
    TaglioPoligono r = scorri_taglio(ycut, [&](int k, double px, double py, bool vertice) {
        if (static_cast<int>(px_.size()) >= kMaxPuntiTaglio) troppi_punti(D);
        px_.push_back(px);
        py_.push_back(py);
        if (vertice && sopra) sopra->push_back(k);
    });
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

void PoligonoSezione::troppi_punti(double D) {
    rt::raise(rt::kSubscript, "CaratteristichePoligono: the part above the cut at depth " +
                                  rt::format_number(D, "0.####") + " has more than " +
                                  std::to_string(kMaxPuntiTaglio) + " points");
}

bool PoligonoSezione::stessa_quota_testo(int i, int j) const {
    if (!y_dubbio_[i] && !y_dubbio_[j]) return y_chiave_[i] == y_chiave_[j];
    return rt::format_number(y_[i], "0.0000") == rt::format_number(y_[j], "0.0000");
}

TaglioPoligono PoligonoSezione::larghezze_quota(double ycut) const {
    int punti = 0;
    return scorri_taglio(ycut, [&](int, double, double, bool) {
        if (++punti > kMaxPuntiTaglio) troppi_punti(y_[i_max_] - ycut);
    });
}

TaglioPoligono PoligonoSezione::larghezze_quota_ricordate(double ycut) const {
    const auto it = std::lower_bound(y_ordinati_.begin(), y_ordinati_.end(), ycut);
    if (it == y_ordinati_.end() || *it != ycut) return larghezze_quota(ycut);
    const std::size_t i = static_cast<std::size_t>(it - y_ordinati_.begin());
    if (larghezze_note_.empty()) {
        larghezze_vertici_.resize(y_ordinati_.size());
        larghezze_note_.assign(y_ordinati_.size(), 0);
    }
    if (!larghezze_note_[i]) {
        larghezze_vertici_[i] = larghezze_quota(ycut);
        larghezze_note_[i] = 1;
    }
    return larghezze_vertici_[i];
}

void PoligonoSezione::ordinate_quota(double ycut, std::vector<double>& ordinate) const {
    // The clipped outline holds the vertices on or above the cut and a point on the cut for
    // each edge that crosses it.
    const int n = vertici();
    int punti = 0;
    bool attraversa = false;
    for (int k = 0; k < n; ++k) {
        if (!(y_[k] >= ycut)) continue;
        const int prev = k == 0 ? n - 1 : k - 1;
        const int next = k == n - 1 ? 0 : k + 1;
        const bool da_sotto = y_[prev] < ycut, verso_sotto = y_[next] < ycut;
        punti += 1 + da_sotto + verso_sotto;
        attraversa = attraversa || da_sotto || verso_sotto;
    }
    if (punti > kMaxPuntiTaglio) troppi_punti(y_[i_max_] - ycut);
    const auto da = std::lower_bound(y_ordinati_.begin(), y_ordinati_.end(), ycut);
    ordinate.clear();
    if (attraversa && (da == y_ordinati_.end() || *da != ycut)) ordinate.push_back(ycut);
    ordinate.insert(ordinate.end(), da, y_ordinati_.end());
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

PoligonoSezione PoligonoCondiviso() {
    const auto& s = SezioneVerifica;
    const long n = s.NumVerticiPoligono;
    if (n < 0 || n > s.XPoligono.ubound() || n > s.YPoligono.ubound())
        rt::raise(rt::kSubscript, "section polygon: " + std::to_string(n) +
                                      " vertices for arrays up to " +
                                      std::to_string(std::min(s.XPoligono.ubound(), s.YPoligono.ubound())));
    std::vector<double> x(n), y(n);
    for (long i = 1; i <= n; ++i) {
        x[i - 1] = s.XPoligono(i);
        y[i - 1] = s.YPoligono(i);
    }
    return PoligonoSezione(std::move(x), std::move(y));
}

void CaratteristichePoligono(double profondita, double& LarghezzaSotto, double& LarghezzaSopra,
                             double& Area, int& NumStrisce, rt::Array<double>& Ordinate,
                             double* YMinimo) {
    const PoligonoSezione p = PoligonoCondiviso();
    std::vector<double> livelli;
    std::vector<int> sopra;
    const TaglioPoligono t = p.taglia(profondita, &livelli, &sopra);
    const long ultimo = static_cast<long>(livelli.size());
    if (Ordinate.lbound() > 1 || Ordinate.ubound() < ultimo)
        rt::raise(rt::kSubscript, "CaratteristichePoligono: " + std::to_string(ultimo) +
                                      " strip ordinates for an array of " +
                                      std::to_string(Ordinate.lbound()) + ".." +
                                      std::to_string(Ordinate.ubound()));
    for (long i = 1; i <= ultimo; ++i) Ordinate(i) = livelli[i - 1];
    LarghezzaSotto = t.LarghezzaSotto;
    LarghezzaSopra = t.LarghezzaSopra;
    Area = t.Area;
    NumStrisce = t.NumStrisce;
    if (YMinimo) *YMinimo = p.y_min();

    auto& s = SezioneVerifica;
    s.VerticeYMax = p.vertice_y_max() + 1;
    s.VerticeYMin = p.vertice_y_min() + 1;
    s.NumVerticiSup = static_cast<int>(sopra.size());
    s.VerticiSup.redim(1, s.NumVerticiSup);
    for (int i = 0; i < s.NumVerticiSup; ++i) s.VerticiSup(i + 1) = sopra[i] + 1;
}

}  // namespace dunor
