#include "common/util/numeri_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

double NumeroEntrambiSeparatori(std::string_view riga) {
    const std::string t = rt::trim(riga);
    if (const auto v = rt::try_number(rt::correct_separator(t))) return *v;
    return rt::val(t);
}

std::string ConSeparatore(std::string testo, char sep) {
    for (char& c : testo)
        if (c == ',' || c == '.') c = sep;
    return testo;
}

std::string TestoCasellaLetto(std::string_view riga, char sep) {
    const std::string t = rt::trim(riga);
    const std::string punto = ConSeparatore(t, '.');
    // One separator at most: a text with two is not a number of either notation.
    if (std::count(punto.begin(), punto.end(), '.') > 1 || !rt::try_number(punto, '.')) return t;
    return ConSeparatore(t, sep);
}

std::array<double, 4> TensioniAmmissibiliDaRck(double Rck) {
    // The rounding to 1e-6 first keeps a value such as 18.28 (1827.9999… in binary) from losing
    // its last cent to the truncation.
    const auto t = [](double x) { return rt::fix(std::round(x * 100 * 1e6) / 1e6) / 100; };
    const double tau1 = t(14 + (Rck - 150) / 35);
    return {t(60 + (Rck - 150) / 4), t(4 + (Rck - 150) / 75), tau1, t(1.1 * tau1)};
}

int FiltraTastoCasella(int tasto, std::string_view testo, std::string_view selezione, char sep) {
    if (tasto == 8 || (tasto >= '0' && tasto <= '9')) return tasto;
    if (tasto == '.' || tasto == ',') {
        if (sep != '.' && sep != ',') return tasto;
        const bool gia = testo.find(sep) != std::string_view::npos && selezione.find(sep) == std::string_view::npos;
        return gia ? 0 : sep;
    }
    return 0;
}

int FiltraTastoCasellaSegno(bool ammette_segno, int tasto, std::string_view testo, std::string_view selezione,
                            char sep) {
    if (tasto != '-') return FiltraTastoCasella(tasto, testo, selezione, sep);
    if (!ammette_segno) return 0;
    std::string resto(testo);
    if (!selezione.empty()) {
        const auto p = resto.find(selezione);
        if (p != std::string::npos) resto.erase(p, selezione.size());
    }
    return resto.find('-') == std::string::npos ? tasto : 0;
}

int ProssimaCasellaCiclo(CicloScheda ciclo, int i, const std::function<bool(int)>& usabile) {
    int n = i;
    for (int passi = 0; passi <= ciclo.ultimo - ciclo.primo + 1; ++passi) {
        ++n;
        if (n > ciclo.ultimo || n < ciclo.primo) n = ciclo.primo;
        if (n == i) return i;
        if (usabile(n)) return n;
    }
    return i;
}

int FiltraTastoCellaNumero(int tasto, std::string_view testo, std::string_view selezione, int caret) {
    if (tasto == 8) return tasto;
    if (tasto == '.' || tasto == ',') {
        const bool gia = testo.find(',') != std::string_view::npos && selezione.find(',') == std::string_view::npos;
        return gia ? 0 : ',';
    }
    if (tasto >= '0' && tasto <= '9') {
        const bool zero_iniziale =
            tasto == '0' && ((caret <= 1 && testo.starts_with("0")) || (caret <= 2 && testo.starts_with("-0")));
        return zero_iniziale ? 0 : tasto;
    }
    return 0;
}

double LeggiOpzione(rt::TextFileReader& f) { return NumeroEntrambiSeparatori(f.read_line()); }

double LeggiOpzione16(rt::TextFileReader& f, const char* nome) {
    const double v = LeggiOpzione(f);
    if (!std::isfinite(v))
        rt::raise(rt::kOverflow, "\"" + f.path().string() + "\": option " + nome + " is not a finite number");
    return v;
}

int OpzioneIntera(double v, bool tronca) {
    const double limite = 1e9;
    const double x = std::clamp(v, -limite, limite);
    return static_cast<int>(tronca ? std::trunc(x) : std::nearbyint(x));
}

}  // namespace dunor
