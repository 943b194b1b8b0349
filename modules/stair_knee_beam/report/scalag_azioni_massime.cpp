#include "modules/stair_knee_beam/report/scalag_azioni_massime.h"

#include <vector>

#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {
int L(const std::string& s) { return static_cast<int>(rt::len(s)); }
}  // namespace

AzioniMassimeSG TabellaAzioniMassimeSG(const SezioniGinocchioScalaG& sz, double AreaStaffe, bool SI,
                                       const std::string& UMForza) {
    AzioniMassimeSG out;
    const auto q = [&](int i) { return static_cast<std::size_t>(sz.Numero[static_cast<std::size_t>(i)] - 1); };
    const auto valido = [&](int i) { return sz.Numero[static_cast<std::size_t>(i)] >= 1 && sz.Numero[static_cast<std::size_t>(i)] <= 8; };
    const auto uguali = [&](int i, int j) {
        const std::size_t a = q(i), b = q(j);
        return sz.Momento[a] == sz.Momento[b] && sz.Taglio[a] == sz.Taglio[b] && sz.Torsione[a] == sz.Torsione[b];
    };
    std::array<bool, 8> accorpata{};
    for (int i = 0; i < 8; ++i) {
        if (!valido(i)) continue;
        std::string rif = std::to_string(sz.Numero[static_cast<std::size_t>(i)]);
        for (int j = i + 1; j < 8; ++j)
            if (valido(j) && !accorpata[static_cast<std::size_t>(j)] && uguali(i, j)) {
                rif += "-" + std::to_string(sz.Numero[static_cast<std::size_t>(j)]);
                accorpata[static_cast<std::size_t>(j)] = true;
            }
        out.RifSezioni[static_cast<std::size_t>(i)] = rif;
    }
    // Ranks that open a row (negative entries continue a run).
    std::vector<int> aperte;
    int ultima = -100;
    for (int i = 0; i < 8; ++i) {
        if (!valido(i)) continue;
        if (ultima >= 0 && ultima == i - 1 && uguali(i, ultima)) {
            ultima = i;
            continue;
        }
        aperte.push_back(i);
        ultima = i;
    }
    TableCells T(8, 2 + static_cast<int>(aperte.size()));
    T(1, 1) = "{\\f1\\fs16 Ascissa}4", T(2, 1) = "{\\f1\\fs16 M\\dn5\\fs12 flet\\dn0\\b0 }8", T(3, 1) = "{\\f1\\fs16 T}10";
    T(4, 1) = "{\\f1\\fs16 M\\dn5\\fs12 tor\\dn0\\b0 }8", T(5, 1) = "{\\f1\\fs16 A\\dn5\\fs12 f\\dn0\\b0 }9";
    T(6, 1) = "{\\f1\\fs16 A'\\dn5\\fs12 f\\dn0\\b0 }9", T(7, 1) = "{\\f1\\fs16 A\\dn5\\fs12 staf\\dn0\\b0 }8";
    T(8, 1) = "{\\f1\\fs16 Rif.}8";
    const std::string u = rt::trim(UMForza);
    T(1, 2) = "{\\f1\\fs16 [cm]}8";
    T(2, 2) = T(4, 2) = "{\\f1\\fs16 " + u + "\\'b7m] }" + std::to_string(SI ? 5 : 6);
    T(3, 2) = "{\\f1\\fs16 " + u + "] }" + std::to_string(SI ? 7 : 8);
    T(5, 2) = T(6, 2) = "{\\f1\\fs16 [cm\\'b2]}7";
    T(7, 2) = "{\\f1\\fs16 [cm\\'b2/m]}5";
    T(8, 2) = "{\\f1\\fs16 [n.]}8";
    int r = 2;
    for (int i : aperte) {
        ++r;
        const std::size_t k = q(i), ii = static_cast<std::size_t>(i);
        const auto cella = [](const char* apre, const std::string& v, int lead) {
            return std::string(apre) + v + "}" + std::to_string(lead);
        };
        const std::string x = rt::format_number(sz.Ascissa[ii], " 0;-0"), M = rt::format_number(sz.Momento[k], " 0;-0"),
                          V = rt::format_number(sz.Taglio[k], " 0;-0"), Mt = rt::format_number(sz.Torsione[k], " 0;-0"),
                          A = rt::format_number(sz.AfInf[k], "0.0"), A1 = rt::format_number(sz.AfSup[k], "0.0"),
                          As = rt::format_number(AreaStaffe, "0.0"), R = out.RifSezioni[ii];
        T(1, r) = cella("{\\f1\\fs16\\b ", x, 10 - (L(x) + 3) % 4);
        T(2, r) = cella("{\\f1\\fs18 ", M, 9 - (L(M) + 4) % 5);
        T(3, r) = cella("{\\f1\\fs18 ", V, 9 - (L(V) + 4) % 5);
        T(4, r) = cella("{\\f1\\fs18 ", Mt, 9 - (L(Mt) + 4) % 5);
        T(5, r) = cella("{\\f1\\fs18 ", A, 9 - L(A) % 3);
        T(6, r) = cella("{\\f1\\fs18 ", A1, 9 - L(A1) % 3);
        T(7, r) = cella("{\\f1\\fs18 ", As, 9 - L(As) % 3);
        T(8, r) = cella("{\\f1\\fs18 ", R, 10 - (L(R) + 2) % 3);
    }
    out.Celle = T;
    return out;
}

}  // namespace dunor
