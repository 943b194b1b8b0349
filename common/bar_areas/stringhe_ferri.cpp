#include "common/bar_areas/stringhe_ferri.h"

#include <cmath>

#include "common/materials/stato_materiali.h"
#include "runtime/errors.h"
#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

using rt::kPi;

double area_gruppo(double n, double d) { return n * kPi * (d / 10) * (d / 10) / 4; }

// The shortest text of a number with a point, the notation every reader of the strings expects.
std::string testo_punto(double v) {
    std::string t = rt::number_text(v);
    const char sep = rt::decimal_separator();
    if (sep != '.')
        for (char& c : t)
            if (c == sep) c = '.';
    return t;
}

// One group: count before the sign, diameter after it (read as Val reads, so the reading stops
// at whatever follows the diameter's digits).
struct Gruppo {
    bool ha_segno = false;
    double n = 0, d = 0;
    std::size_t dopo_segno = 0;  // byte offset of the first character after the sign
};

Gruppo leggi_gruppo(std::string_view g) {
    const auto p = g.find(rt::kDiameterSign);
    if (p == std::string_view::npos) return {};
    const std::size_t dopo = p + rt::kDiameterSign.size();
    return {true, rt::val(g.substr(0, p)), rt::val(g.substr(dopo)), dopo};
}

// The text after the diameter as it was written (a length label, say), which stays with its
// group: it starts where the diameter's blanks, digits and point end, not at the length of the
// diameter's shortest text, so that "010" or " 10" is not cut in the middle.
std::string_view resto_dopo_diametro(std::string_view gruppo, std::size_t dopo_segno) {
    std::size_t k = dopo_segno;
    while (k < gruppo.size() && gruppo[k] == ' ') ++k;
    while (k < gruppo.size() && ((gruppo[k] >= '0' && gruppo[k] <= '9') || gruppo[k] == '.')) ++k;
    return gruppo.substr(k);
}

std::vector<std::string_view> dividi(std::string_view s) {
    std::vector<std::string_view> parti;
    std::size_t inizio = 0;
    for (;;) {
        const auto p = s.find('+', inizio);
        parti.push_back(s.substr(inizio, p == std::string_view::npos ? p : p - inizio));
        if (p == std::string_view::npos) return parti;
        inizio = p + 1;
    }
}

}  // namespace

float AreaFerro(double d) {
    const int diametro = rt::cint(d);
    return static_cast<float>(kPi * (diametro / 10.0) * (diametro / 10.0) / 4);
}

int DiametroMinimoDelProgramma(int fi) {
    if (fi <= 6) return 6;
    return fi % 2 == 0 ? fi : fi + 1;
}

double DiametroMinimoDelProgramma(double fi) {
    return fi > 0 ? DiametroMinimoDelProgramma(static_cast<int>(std::lround(fi))) : fi;
}

double PassoStaffeIntero(double passo) {
    return std::floor(passo + 1e-9);
}

double AreaFerri(std::string_view s) {
    const auto piu = s.find('+');
    const std::string_view primo = s.substr(0, piu);
    double area = 0;
    if (const Gruppo g = leggi_gruppo(primo); g.ha_segno) area += area_gruppo(g.n, g.d);
    if (piu != std::string_view::npos)
        if (const Gruppo g = leggi_gruppo(s.substr(piu + 1)); g.ha_segno)
            area += area_gruppo(g.n, g.d);
    return area;
}

double PesoFerri(std::string_view s, double L, double k) { return PesoFerri(s, L, k, Materiali.PesoSpecAcciaio); }

double PesoFerri(std::string_view s, double L, double k, double PesoSpecAcciaio) {
    return AreaFerri(s) * L * PesoSpecAcciaio * k;
}

int LeggiStringaFerri(std::string_view s, int i, std::vector<std::vector<std::string>>& g) {
    // The room for m groups of element i, checked before any group is made, so that a string
    // too long for the caller's array writes nothing (and a count typed or read wrong builds
    // nothing).
    const auto spazio = [&](int m) {
        if (m <= 0) return;
        if (i < 0) rt::raise(rt::kSubscript, "LeggiStringaFerri: element " + std::to_string(i));
        for (int k = 1; k <= m; ++k)
            if (static_cast<int>(g.size()) <= k || static_cast<int>(g[k].size()) <= i)
                rt::raise(rt::kSubscript, "LeggiStringaFerri: \"" + std::string(s) + "\" needs " +
                                              std::to_string(m) + " groups; group " + std::to_string(k) +
                                              " of element " + std::to_string(i) + " is outside the array");
    };

    std::vector<std::string> gruppi;
    int diametro = FerroCorrente.DiametroCorrente;

    if (const auto piu = s.find('+'); piu != std::string_view::npos) {
        spazio(2);
        gruppi = {std::string(s.substr(0, piu)), std::string(s.substr(piu + 1))};
    } else if (const Gruppo gr = leggi_gruppo(s); gr.ha_segno) {
        diametro = rt::cint(gr.d);
        const std::string fi = std::string(rt::kDiameterSign) + std::to_string(diametro);
        if (gr.n > 2) {
            const int m = rt::int_div(gr.n, 2);
            spazio(m);
            gruppi.push_back(std::to_string(2 + rt::mod(gr.n, 2)) + fi);
            for (int k = 2; k <= m; ++k) gruppi.push_back("2" + fi);
        } else if (gr.n > 0) {
            spazio(1);
            gruppi.push_back(testo_punto(gr.n) + fi);
        }
    }

    const int m = static_cast<int>(gruppi.size());
    for (int k = 1; k <= m; ++k) g[k][i] = std::move(gruppi[k - 1]);
    FerroCorrente.DiametroCorrente = diametro;
    return m;
}

int NumeroGruppiFerri(std::string_view s) {
    if (s.find('+') != std::string_view::npos) return 2;
    const Gruppo gr = leggi_gruppo(s);
    if (!gr.ha_segno) return 0;
    if (gr.n > 2) return rt::int_div(gr.n, 2);
    return gr.n > 0 ? 1 : 0;
}

int NumeroFerri(std::string_view s) {
    double n = 0;
    for (std::string_view g : dividi(s))
        if (const Gruppo gr = leggi_gruppo(g); gr.ha_segno) n += gr.n;
    return rt::cint(n);
}

std::string SommaFerri(std::string_view a, std::string_view b) {
    if (a.empty() && b.empty()) return {};
    std::string unita(a);
    if (!b.empty()) {
        unita += '+';
        unita += b;
    }

    std::vector<std::string_view> parti = dividi(unita);
    std::vector<Gruppo> gruppi;
    gruppi.reserve(parti.size());
    for (auto p : parti) gruppi.push_back(leggi_gruppo(p));

    std::string r;
    for (std::size_t i = 0; i < parti.size(); ++i) {
        if (!gruppi[i].ha_segno) continue;  // no bars, or a group merged into an earlier one
        const double d = gruppi[i].d;
        double totale = gruppi[i].n;
        for (std::size_t j = i + 1; j < parti.size(); ++j)
            if (gruppi[j].ha_segno && gruppi[j].d == d) {
                totale += gruppi[j].n;
                gruppi[j].ha_segno = false;
            }
        if (!r.empty()) r += '+';
        r += testo_punto(totale);
        r += rt::kDiameterSign;
        r += testo_punto(d);
        r += resto_dopo_diametro(parti[i], gruppi[i].dopo_segno);
    }
    return r;
}

}  // namespace dunor
