#include "modules/continuous_beam/drawings/etichette_tavola.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/math.h"

namespace dunor {
namespace {

constexpr double kPassoRiga = 1.3;   // heights between two rows
constexpr double kMargine = 0.1;     // heights of clearance around a moved text
constexpr int kRighe = 6;            // rows tried each way

Riquadro allarga(const Riquadro& r, double m) { return {r.x1 - m, r.y1 - m, r.x2 + m, r.y2 + m}; }
Riquadro sposta(const Riquadro& r, const SpostamentoTesto& s) { return {r.x1 + s.dx, r.y1 + s.dy, r.x2 + s.dx, r.y2 + s.dy}; }

// True when the segment passes through the inside of the box (Liang–Barsky clipping).
bool attraversa(const SegmentoFoglio& s, const Riquadro& r) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - r.x1, r.x2 - s.x1, s.y1 - r.y1, r.y2 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

}  // namespace

bool Sovrapposti(const Riquadro& a, const Riquadro& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

Riquadro RiquadroTesto(double x, double y, const MisuraTesto& m, double angolo) {
    const double th = angolo * rt::kPi / 180, c = std::cos(th), s = std::sin(th);
    const double us[2] = {0, m.lunghezza}, vs[2] = {m.basso, m.alto};
    Riquadro r{x, y, x, y};
    bool primo = true;
    for (const double u : us)
        for (const double v : vs) {
            const double px = x + u * c - v * s, py = y + u * s + v * c;
            if (primo) r = {px, py, px, py}, primo = false;
            r.x1 = std::min(r.x1, px), r.x2 = std::max(r.x2, px);
            r.y1 = std::min(r.y1, py), r.y2 = std::max(r.y2, py);
        }
    return r;
}

bool EtichettaMobile(std::string_view testo) {
    return std::any_of(testo.begin(), testo.end(), [](char ch) {
        return !(std::isdigit(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '.' || ch == ',' || ch == '/' ||
                 ch == 'x' || ch == '+' || ch == '-');
    });
}

namespace {

// The boxes (or the segments' boxes) of the sheet filed by square cells, so that a question about
// one place reads only what lies near it. Whatever falls outside the grid's reach (a box over too
// many cells, a coordinate that is no number) is kept apart and read by every question.
class Celle {
public:
    explicit Celle(double lato) : lato_(lato > 0 && std::isfinite(lato) ? lato : 1.0) {}

    void aggiungi(const Riquadro& r, std::size_t indice) {
        int i1, j1, i2, j2;
        if (!intervallo(r, i1, j1, i2, j2) ||
            static_cast<long>(i2 - i1 + 1) * static_cast<long>(j2 - j1 + 1) > kCelleMassime) {
            sparsi_.push_back(indice);
            return;
        }
        for (int i = i1; i <= i2; ++i)
            for (int j = j1; j <= j2; ++j) celle_[chiave(i, j)].push_back(indice);
    }

    // True when `prova` holds for one of the items filed in the cells that `r` reaches (each item
    // may be asked more than once).
    template <class Prova>
    bool alcuno(const Riquadro& r, Prova&& prova) const {
        for (const std::size_t k : sparsi_)
            if (prova(k)) return true;
        int i1, j1, i2, j2;
        if (!intervallo(r, i1, j1, i2, j2) ||
            static_cast<long>(i2 - i1 + 1) * static_cast<long>(j2 - j1 + 1) > kCelleMassime) {
            for (const auto& [c, v] : celle_)
                for (const std::size_t k : v)
                    if (prova(k)) return true;
            return false;
        }
        for (int i = i1; i <= i2; ++i)
            for (int j = j1; j <= j2; ++j) {
                const auto it = celle_.find(chiave(i, j));
                if (it == celle_.end()) continue;
                for (const std::size_t k : it->second)
                    if (prova(k)) return true;
            }
        return false;
    }

private:
    static constexpr long kCelleMassime = 4096;
    static constexpr double kLimite = 1e9;  // cell indices beyond it are not kept in an int

    static std::uint64_t chiave(int i, int j) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32 | static_cast<std::uint32_t>(j);
    }
    // The cells of the closed box, widened by one cell each way so that boxes meeting on a cell's
    // edge are always filed in a cell they share.
    bool intervallo(const Riquadro& r, int& i1, int& j1, int& i2, int& j2) const {
        const double a = std::floor(r.x1 / lato_) - 1, b = std::floor(r.y1 / lato_) - 1;
        const double c = std::floor(r.x2 / lato_) + 1, d = std::floor(r.y2 / lato_) + 1;
        for (const double v : {a, b, c, d})
            if (!(std::fabs(v) < kLimite)) return false;
        if (c < a || d < b) return false;
        i1 = static_cast<int>(a), j1 = static_cast<int>(b), i2 = static_cast<int>(c), j2 = static_cast<int>(d);
        return true;
    }

    double lato_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> celle_;
    std::vector<std::size_t> sparsi_;
};

Riquadro riquadro_segmento(const SegmentoFoglio& s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

}  // namespace

std::vector<SpostamentoTesto> PosaTestiFoglio(const std::vector<TestoFoglio>& testi, const std::vector<Riquadro>& punti,
                                         const std::vector<SegmentoFoglio>& linee) {
    std::vector<SpostamentoTesto> esito(testi.size());
    // The cells a few text heights wide: a text and the rows it tries read a handful of them.
    std::vector<double> altezze;
    altezze.reserve(testi.size());
    for (const TestoFoglio& t : testi)
        if (t.altezza > 0 && std::isfinite(t.altezza)) altezze.push_back(t.altezza);
    double lato = 1;
    if (!altezze.empty()) {
        std::nth_element(altezze.begin(), altezze.begin() + static_cast<std::ptrdiff_t>(altezze.size() / 2), altezze.end());
        lato = 4 * altezze[altezze.size() / 2];
    }
    std::vector<Riquadro> posati;  // the boxes of the texts placed so far
    posati.reserve(testi.size());
    Celle celle_posati(lato), celle_punti(lato), celle_linee(lato);
    for (std::size_t k = 0; k < punti.size(); ++k) celle_punti.aggiungi(punti[k], k);
    for (std::size_t k = 0; k < linee.size(); ++k) celle_linee.aggiungi(riquadro_segmento(linee[k]), k);
    const auto libero = [&](const Riquadro& r) {
        return !celle_posati.alcuno(r, [&](std::size_t k) { return Sovrapposti(r, posati[k]); }) &&
               !celle_punti.alcuno(r, [&](std::size_t k) { return Sovrapposti(r, punti[k]); });
    };
    const auto posa_in = [&](const Riquadro& r) {
        celle_posati.aggiungi(r, posati.size());
        posati.push_back(r);
    };
    const auto posa = [&](std::size_t i) {
        const TestoFoglio& t = testi[i];
        if (libero(t.r)) {
            posa_in(t.r);
            return;
        }
        // The rows along the text's normal; a line may not cross a row unless it already crosses
        // the text where it is.
        const double th = t.angolo * rt::kPi / 180, passo = kPassoRiga * t.altezza;
        const double nx = -std::sin(th) * passo, ny = std::cos(th) * passo;
        const auto nuova_linea_su = [&](const Riquadro& r) {
            return celle_linee.alcuno(r, [&](std::size_t k) { return attraversa(linee[k], r) && !attraversa(linee[k], t.r); });
        };
        const double m = kMargine * t.altezza;
        std::vector<SpostamentoTesto> prove;
        // k rows up, k rows down, then k steps along the baseline forward and back.
        for (int k = 1; k <= kRighe; ++k) {
            for (const int verso : {1, -1}) prove.push_back({verso * k * nx, verso * k * ny});
            for (const int verso : {1, -1}) prove.push_back({verso * k * ny, -verso * k * nx});
        }
        for (const bool con_linee : {true, false})
            for (const SpostamentoTesto& s : prove) {
                const Riquadro r = sposta(t.r, s);
                if (!libero(allarga(r, m))) continue;
                if (con_linee && nuova_linea_su(r)) continue;
                esito[i] = s;
                posa_in(r);
                return;
            }
        posa_in(t.r);  // no free row near: it stays
    };
    for (std::size_t i = 0; i < testi.size(); ++i)
        if (!EtichettaMobile(testi[i].testo)) posa(i);
    for (std::size_t i = 0; i < testi.size(); ++i)
        if (EtichettaMobile(testi[i].testo)) posa(i);
    return esito;
}

}  // namespace dunor
