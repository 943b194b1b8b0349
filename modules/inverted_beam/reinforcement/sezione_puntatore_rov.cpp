#include "modules/inverted_beam/reinforcement/sezione_puntatore_rov.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "common/bars/quote.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

// The members of a group the section shows: at most 20 (the slots 1 … 20 of the bar row).
int membri(int n) { return std::clamp(n, 0, 20); }

// Depth along an inclined stretch: (x − x_rif) / tan of the bearing from (xa, ya) to (xb, yb).
double inclinata(double x, double x_rif, double xa, double ya, double xb, double yb) {
    const auto a = AngoloSegmento(xa, ya, xb, yb);
    if (!a) return 0;
    const double t = std::tan(*a * std::numbers::pi / 180);
    if (t == 0 || !std::isfinite(t)) return 0;
    double y = (x - x_rif) / t;
    if (std::fabs(y) < 0.0001) y = 0;
    return y;
}

// The flags of the slots across the section: an index beyond the row is never taken and marks
// nothing.
struct Righe {
    std::vector<bool> v;
    explicit Righe(std::size_t n) : v(n, false) {}
    bool presa(int i) const { return i >= 0 && u(i) < v.size() && v[u(i)]; }
    void prendi(int i) {
        if (i >= 0 && u(i) < v.size()) v[u(i)] = true;
    }
};

}  // namespace

SezioneFerriRov SezionePuntatoreRov(StatoArmature& a, const TraveRovArmature& t, int j, double x) {
    auto& f = a.Ferri;
    SezioneFerriRov r;
    for (int b = 1; b <= a.NumFerri; ++b)
        for (int k = 0; k <= 20; ++k) f.XSezioneFerro(b, k) = f.YSezioneFerro(b, k) = 999;
    if (j < 0 || j > t.n + 1) return r;
    const double bw = at(t.BaseAnima, j), B = at(t.BaseMaggiore, j), hs = at(t.H, j);
    int nTop = 0, nBot = 0, tagliati = 0, parete = 0;
    const auto dai = [&](int b, double y) {
        for (int k = 1; k <= membri(f.NumFerriGruppo(b)); ++k) f.YSezioneFerro(b, k) = y;
    };

    // Which bars the section cuts, and at what depth.
    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string tipo = trim(f.TipoFerro(b).str());
        const int n = f.NumFerriGruppo(b);
        const auto X = [&](int v) { return f.XVertice(b, v); };
        const auto Y = [&](int v) { return f.YVertice(b, v); };
        for (int s = 1; s < f.NumVertici(b); ++s) {
            const double mn = std::min(X(s), X(s + 1)), mx = std::max(X(s), X(s + 1));
            if (x < mn || x > mx) continue;
            const auto sopra = [&] { dai(b, 0), r.NumFerriSupSez += n; };
            const auto sotto = [&](double y) { dai(b, y), r.NumFerriInfSez += n; };
            const auto piegato = [&](double y) { dai(b, y), r.NumFerriPiegSez += n; };
            if (tipo == "dir_sup") {
                nTop += n;
                sopra();
            } else if (tipo == "dir_inf") {
                nBot += n;
                sotto(-hs);
            } else if (tipo == "pie_inf" || tipo == "pie_sup" || tipo == "sup_inf" || tipo == "inf_sup" ||
                       tipo == "mol_sin" || tipo == "mol_des") {
                nTop += n;
                nBot += n;
                if (tipo == "pie_inf") {
                    if (s == 1 || s == 5) sopra();
                    else if (s == 2) piegato(inclinata(x, mn, X(2), Y(2), X(3), Y(3)));
                    else if (s == 4) piegato(inclinata(x, mx, X(5), Y(5), X(4), Y(4)));
                    else sotto(-std::fabs(Y(3) - Y(2)));
                } else if (tipo == "pie_sup") {
                    if (s == 1) sotto(-std::fabs(Y(3) - Y(2)));
                    else if (s == 5) sotto(-std::fabs(Y(5) - Y(4)));
                    else if (s == 2) piegato(inclinata(x, mx, X(3), Y(3), X(2), Y(2)));
                    else if (s == 4) piegato(inclinata(x, mn, X(4), Y(4), X(5), Y(5)));
                    else sopra();
                } else if (tipo == "sup_inf") {
                    if (s == 1) sopra();
                    else if (s == 2) piegato(inclinata(x, mn, X(2), Y(2), X(3), Y(3)));
                    else sotto(-std::fabs(Y(3) - Y(2)));
                } else if (tipo == "inf_sup") {
                    if (s == 1) sotto(-std::fabs(Y(3) - Y(2)));
                    else if (s == 2) piegato(inclinata(x, mx, X(3), Y(3), X(2), Y(2)));
                    else sopra();
                } else if (s == 1) {
                    sopra();
                    r.DoppiaPresenza = true;
                } else if (s == 3) {
                    sotto(2 * t.Copriferro - at(t.AltezzaTotale, j));
                }
            } else if (tipo == "dir_par" && s == 1) {
                // Side bars down the web, the count going on from one record to the next.
                for (int k = 1; k <= membri(n); ++k) f.YSezioneFerro(b, k) = -(parete + k) * hs / (n + 1);
                parete += membri(n);
            }
        }
        if (f.YSezioneFerro(b, 1) != 999) tagliati += membri(n);
    }

    // Spacing of the intermediate bars across the web and the slots they take.
    const double sTop = nTop >= 3 ? (bw - 6) / (nTop - 1) : 999;
    const double sBot = nBot == 1 ? bw / 2 : nBot > 1 ? (bw - 6) / (nBot - 1) : 999;
    const double passo = std::min(sTop, sBot);
    const int m = std::max(nTop, nBot);
    // Long enough for every flag the rule reaches: m, the bars cut and one more.
    Righe basso(u(m + tagliati + 2)), alto(u(m + tagliati + 2));
    const double o = (B - bw) / 2;
    int cInf = 0, cSup = 0, kInf = 0, kSup = 0, kP = 0;
    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string tipo = trim(f.TipoFerro(b).str());
        for (int g = 1; g <= membri(f.NumFerriGruppo(b)); ++g) {
            if (f.YSezioneFerro(b, g) == 999) continue;
            double xs = 0;
            if (tipo == "dir_inf" || tipo == "dir_sup") {
                const bool inf = tipo == "dir_inf";
                int& c = inf ? cInf : cSup;
                int& k = inf ? kInf : kSup;
                Righe& righe = inf ? basso : alto;
                if (c == 0) {
                    xs = inf ? 0 : o;
                    ++c;
                } else if (c == 1) {
                    xs = inf ? B - 6 : (B + bw) / 2 - 6;
                    ++c;
                } else {
                    ++k;
                    const int slot = righe.presa(k + 1) ? kP + k : k;
                    righe.prendi(slot + 1);
                    xs = slot * passo + o;
                }
            } else if (tipo == "dir_par") {
                xs = o;
            } else {
                ++kP;
                const int M = std::max(kInf, kSup);
                basso.prendi(M + kP + 1);
                alto.prendi(M + kP + 1);
                xs = (cSup == 0 ? M + kP - 1 : M + kP) * passo + o;
            }
            f.XSezioneFerro(b, g) = xs;
        }
    }
    return r;
}

std::vector<int> CampateSezionePuntatore(const TraveRovArmature& t, double x) {
    std::vector<int> c;
    for (int i = 0; i <= t.n + 1; ++i) {
        const double L = at(t.L, i), x0 = at(t.XA, i);
        if (L > 0 && x0 <= x && x <= x0 + L) c.push_back(i);
    }
    return c;
}

}  // namespace dunor
