#include "common/bars/cifre_lati.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/format.h"

namespace dunor {
namespace {

// A length in micrometres, so that 107.99999999 is a whole 108 and two mirrored legs have the
// same fraction.
constexpr long long kMicro = 1'000'000;
long long micro(double l) {
    const double a = std::fabs(l);
    if (!(a < 1e9)) return std::isnan(a) ? 0 : 1'000'000'000LL * kMicro;  // no bar is 10 000 km long
    return std::llround(a * static_cast<double>(kMicro));
}
long arrotondato(double l) { return static_cast<long>((micro(l) + kMicro / 2) / kMicro); }

std::string con_segno(double lato, long cifra) { return (lato < 0 && cifra != 0 ? "-" : "") + std::to_string(cifra); }

}  // namespace

std::vector<long> CifreLati(const std::vector<double>& lati, long lunghezza) {
    std::vector<long> cifre(lati.size());
    std::vector<long long> resti(lati.size());
    std::vector<std::size_t> con_resto;
    long somma = 0;
    for (std::size_t k = 0; k < lati.size(); ++k) {
        const long long m = micro(lati[k]);
        cifre[k] = static_cast<long>(m / kMicro);
        resti[k] = m % kMicro;
        somma += cifre[k];
        if (resti[k] > 0) con_resto.push_back(k);
    }
    const long mancanti = lunghezza - somma;
    if (mancanti < 0 || mancanti > static_cast<long>(con_resto.size())) {
        for (std::size_t k = 0; k < lati.size(); ++k) cifre[k] = arrotondato(lati[k]);
        return cifre;
    }
    // Of equal fractions, an odd whole part first: where the length is the legs each rounded half
    // to even and added up, the figures are those roundings.
    std::stable_sort(con_resto.begin(), con_resto.end(), [&](std::size_t a, std::size_t b) {
        if (resti[a] != resti[b]) return resti[a] > resti[b];
        return cifre[a] % 2 != 0 && cifre[b] % 2 == 0;
    });
    for (long j = 0; j < mancanti; ++j) ++cifre[con_resto[static_cast<std::size_t>(j)]];
    return cifre;
}

std::optional<long> LunghezzaScritta(std::string_view etichetta) {
    const std::size_t p = etichetta.rfind("L=");
    if (p == std::string_view::npos) return std::nullopt;
    std::size_t k = p + 2;
    while (k < etichetta.size() && etichetta[k] == ' ') ++k;
    long v = 0;
    bool cifra = false;
    for (; k < etichetta.size() && std::isdigit(static_cast<unsigned char>(etichetta[k])); ++k) {
        v = v * 10 + (etichetta[k] - '0');
        cifra = true;
        if (v > 1'000'000'000) return std::nullopt;
    }
    if (!cifra) return std::nullopt;
    return v;
}

std::string FigureLati::Cifra(double lato) {
    if (raccolta_) {
        lati_.push_back(lato);
        return rt::format_number(lato, "0");
    }
    if (prossimo_ >= cifre_.size()) return rt::format_number(lato, "0");
    return con_segno(lato, cifre_[prossimo_++]);
}

void FigureLati::Ripartisci() {
    raccolta_ = false;
    prossimo_ = 0;
    if (lunghezza_) {
        cifre_ = CifreLati(lati_, *lunghezza_);
    } else {
        cifre_.clear();
        for (double l : lati_) cifre_.push_back(arrotondato(l));
    }
}

}  // namespace dunor
