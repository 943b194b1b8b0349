#include "modules/plane_frame/drawings/telaio_gruppi.h"

#include <algorithm>
#include <utility>

#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string cella(const TabellaTesti& t, int i, int j) {
    return u(i) < t.size() && u(j) < t[u(i)].size() ? t[u(i)][u(j)] : std::string{};
}

bool uguali(const GeometriaTelaioCm& g, const ProgettoTelaio& p, int i, int a, int b) {
    return g.BaseRitto[u(i)][u(a)] == g.BaseRitto[u(i)][u(b)] &&
           g.AltezzaRitto[u(i)][u(a)] == g.AltezzaRitto[u(i)][u(b)] &&
           cella(p.FerriRitto, i, a) == cella(p.FerriRitto, i, b) &&
           cella(p.StaffeRitto, i, a) == cella(p.StaffeRitto, i, b);
}

bool contiene(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

std::string NomeLinea(const std::vector<std::string>& nomi, int n) {
    const std::string s = u(n) < nomi.size() ? rt::trim(nomi[u(n)]) : std::string{};
    return s.empty() ? std::to_string(n) : s;
}

std::vector<VocePilastrata> GruppiPilastrate(const GeometriaTelaioCm& g, const ProgettoTelaio& p,
                                             const std::vector<std::string>& nomi) {
    const int np = g.NumPilastri, ni = g.NumImpalcati;
    // The pairs identical at every storey, in order.
    std::vector<std::pair<int, int>> coppie;
    for (int a = 1; a <= np; ++a)
        for (int b = a + 1; b <= np; ++b) {
            bool sempre = ni > 0;
            for (int i = 1; i <= ni && sempre; ++i) sempre = uguali(g, p, i, a, b);
            if (sempre) coppie.emplace_back(a, b);
        }
    std::vector<std::vector<int>> gruppi;
    for (std::size_t k = 0; k < coppie.size(); ++k) {
        const auto [a, b] = coppie[k];
        bool fatta = false;
        for (auto& gr : gruppi) {
            const bool ha = contiene(gr, a), hb = contiene(gr, b);
            if (ha && hb) fatta = true;
            else if (ha || hb) {
                // One line already in a group formed earlier: its pair joins that group.
                gr.push_back(ha ? b : a);
                fatta = true;
            }
            if (fatta) break;
        }
        if (fatta) continue;
        std::vector<int> nuovo{a, b};
        for (std::size_t m = k + 1; m < coppie.size(); ++m) {
            const auto [c, d] = coppie[m];
            const bool hc = contiene(nuovo, c), hd = contiene(nuovo, d);
            if (hc != hd) nuovo.push_back(hc ? d : c);
        }
        gruppi.push_back(std::move(nuovo));
    }
    std::vector<VocePilastrata> voci;
    for (int n = 1; n <= np; ++n) {
        bool in_gruppo = false;
        for (const auto& gr : gruppi) in_gruppo = in_gruppo || contiene(gr, n);
        if (!in_gruppo) voci.push_back({{n}, {}});
    }
    for (auto& gr : gruppi) {
        std::sort(gr.begin(), gr.end());
        voci.push_back({gr, {}});
    }
    std::stable_sort(voci.begin(), voci.end(),
                     [](const VocePilastrata& x, const VocePilastrata& y) { return x.Linee[0] < y.Linee[0]; });
    for (auto& v : voci)
        for (std::size_t k = 0; k < v.Linee.size(); ++k) v.Nome += (k ? " - " : "") + NomeLinea(nomi, v.Linee[k]);
    return voci;
}

}  // namespace dunor
