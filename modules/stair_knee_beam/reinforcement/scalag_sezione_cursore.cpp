#include "modules/stair_knee_beam/reinforcement/scalag_sezione_cursore.h"

#include <algorithm>
#include <cmath>

#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kLibero = 999;

bool uno_di(const std::string& k, std::initializer_list<const char*> l) {
    return std::any_of(l.begin(), l.end(), [&k](const char* v) { return k == v; });
}

}  // namespace

SezioneCursoreSG SezioneCursoreSGCalcola(StatoArmature& a, const TelaioArmaturaSG& t, double X, double x) {
    SezioneCursoreSG r;
    auto& f = a.Ferri;
    const int nf = std::min(a.NumFerri, f.Capacita());
    const int kmax = static_cast<int>(f.YSezioneFerro.ubound(2));
    const double al = t.AngoloRampa, D = t.DistanzaArmature, B = t.BaseTrave;
    const double O1 = t.OrigineArm[1];
    const double Ks1 = O1 + t.AscissaGinocchioSx1, Ks2 = O1 + t.AscissaGinocchioSx2;
    const double Kd1 = O1 + t.AscissaGinocchioDx1, Kd2 = O1 + t.AscissaGinocchioDx2;
    const double Ksm = (Ks1 + Ks2) / 2, Kdm = (Kd1 + Kd2) / 2;
    const double ta = std::tan(al), sa = std::sin(al);

    // 1. Every place free.
    std::vector<int> nP(static_cast<std::size_t>(std::max(nf, 0)) + 1, 0);
    std::vector<int> gruppo(nP.size(), 0);
    for (int b = 1; b <= nf; ++b) {
        int n = std::max(f.NumFerriGruppo(b), 0);
        if (n > kmax) {
            if (r.avviso.empty())
                r.avviso = "Pos. " + std::to_string(f.NumPosizione(b)) + ": gruppo di " + std::to_string(n) +
                           " ferri, nella sezione ne sono mostrati " + std::to_string(kmax);
            n = kmax;
        }
        gruppo[static_cast<std::size_t>(b)] = n;
        for (int k = 0; k <= kmax; ++k) f.YSezioneFerro(b, k) = kLibero, f.XSezioneFerro(b, k) = kLibero;
        if (rt::trim(f.TipoFerro(b).str()) == "dir_par") nP[static_cast<std::size_t>(b)] = n;
    }

    // 2. The groups that cross X and their offsets.
    int nT = 0, nB = 0, j = 0, nsez = 0;
    const auto piccolo = [D](double v) { return std::fabs(v) > D ? -D : (std::fabs(v) < 0.0001 ? 0.0 : v); };
    for (int b = 1; b <= nf; ++b) {
        const std::string k = rt::trim(f.TipoFerro(b).str());
        const int n = gruppo[static_cast<std::size_t>(b)];
        const int nv = std::min(f.NumVertici(b), f.VerticiMax());
        for (int i = 1; i < nv; ++i) {
            const double xa = std::min(f.XVertice(b, i), f.XVertice(b, i + 1));
            const double xb = std::max(f.XVertice(b, i), f.XVertice(b, i + 1));
            if (!(xa <= X && X <= xb)) continue;
            const auto poni = [&](double y) {
                for (int m = 1; m <= n; ++m) f.YSezioneFerro(b, m) = y;
            };
            bool entrambe = false;
            if (uno_di(k, {"app_sup", "sup_pos", "sup_neg"})) {
                poni(0), r.NumFerriSupSez += n, nT += n;
            } else if (uno_di(k, {"app_inf", "inf_pos", "inf_neg"})) {
                poni(-D), r.NumFerriInfSez += n, nB += n;
            } else if (k == "pie_neg") {
                entrambe = true;
                if (i == 1) poni(0), r.NumFerriSupSez += n;
                else if (i == 2) poni(piccolo(ta * (X - xa))), r.NumFerriIntSez += n;
                else if (i == 3) poni(X < Kd1 ? sa * (Kd1 - X) : 0.0), r.NumFerriInfSez += n;
            } else if (k == "pie_pos") {
                entrambe = true;
                if (i == 1) poni(X > Ks1 ? sa * (Ks1 - X) : 0.0), r.NumFerriInfSez += n;
                else if (i == 2) poni(piccolo(ta * (X - xb))), r.NumFerriIntSez += n;
                else if (i == 3) poni(0), r.NumFerriSupSez += n;
            } else if (k == "mol_sin" || k == "mol_des") {
                entrambe = true;
                if (i == 1) poni(0), r.DoppiaPresenza = true, r.NumFerriSupSez += n;
                else if (i == 3) poni(-D), r.NumFerriInfSez += n;
            } else if (k == "dir_par" && i == 1) {
                const double y1 = f.YVertice(b, 1), y2 = f.YVertice(b, 2);
                bool fatto = false;
                double y = 0;
                if (std::floor(y1) != std::floor(y2)) {
                    if (X < Ksm) y = -D / 2 + ta * (X - Ksm), fatto = true;
                    else if (X > Kdm) y = -D / 2 + ta * (X - Kdm), fatto = true;
                } else if (sa != 0) {
                    const double tratto = (D / 2) / std::fabs(sa);
                    if (Ksm < X && X < Ksm + tratto) y = -D / 2 - sa * (X - Ksm), fatto = true;
                    else if (Kdm - tratto < X && X < Kdm) y = -D / 2 + sa * (Kdm - X), fatto = true;
                }
                if (fatto) {
                    poni(y);
                } else {
                    for (int m = 1; m <= n; ++m) {
                        ++j;
                        f.YSezioneFerro(b, m) = -j * D / (nP[static_cast<std::size_t>(b)] + 1);
                    }
                }
            }
            if (entrambe) nT += n, nB += n;
        }
        for (int m = 1; m <= n; ++m)
            if (f.YSezioneFerro(b, m) != kLibero) ++nsez;
    }
    r.RigaSup = nT, r.RigaInf = nB;

    // 3. Across the width: the corners first, then the slots of the row's spacing.
    const double sT = nT >= 3 ? (B - 4) / (nT - 1) : kLibero;
    const double sB = nB == 1 ? B / 2 : (nB > 1 ? (B - 4) / (nB - 1) : kLibero);
    const double s = std::min(sB, sT);
    // Sized to the indices a pass can reach (the bars in the section plus 7), not only to the rows.
    const auto dim = static_cast<std::size_t>(std::max(6 + std::max(nT, nB), nsez + 7) + 1);
    std::vector<char> sopra(dim, 0), sotto(dim, 0);
    const auto prendi = [](std::vector<char>& v, int i) {
        if (i >= 0 && static_cast<std::size_t>(i) < v.size()) v[static_cast<std::size_t>(i)] = 1;
    };
    const auto preso = [](const std::vector<char>& v, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)] != 0;
    };
    int cT = 0, cB = 0, iT = 0, iB = 0;
    j = 0;
    for (int b = 1; b <= nf; ++b) {
        const std::string k = rt::trim(f.TipoFerro(b).str());
        const int n = gruppo[static_cast<std::size_t>(b)];
        for (int m = 1; m <= n; ++m) {
            if (f.YSezioneFerro(b, m) == kLibero) continue;
            double& X_ = f.XSezioneFerro(b, m);
            if (uno_di(k, {"app_sup", "sup_pos", "sup_neg"}) || k == "app_inf") {
                const bool inf = k == "app_inf";
                int& c = inf ? cB : cT;
                int& ii = inf ? iB : iT;
                if (c < 2) {
                    X_ = c == 0 ? 0 : B - 4;
                    ++c;
                    continue;
                }
                ++ii;
                const int slot = preso(inf ? sotto : sopra, ii + 1) ? j + ii : ii;
                prendi(sotto, slot + 1);
                X_ = slot * s;
            } else if (k == "dir_par") {
                X_ = 0;
            } else {
                const int mm = std::max(iT, iB);
                ++j;
                prendi(sopra, j + mm + 1), prendi(sotto, j + mm + 1);
                X_ = (cB == 0 ? mm + j - 1 : mm + j) * s;
            }
        }
    }

    // 4. The stretches whose range holds x.
    const auto& O = t.OrigineArm;
    if (t.LuceSbalzoSx > 0 && O[0] <= x && x <= O[0] + t.LuceSbalzoSx) r.Tratti.push_back(0);
    if (t.LuceComplessiva > 0 && O1 <= x && x <= O1 + t.LuceComplessiva) r.Tratti.push_back(1);
    if (t.LuceSbalzoDx > 0 && O[2] <= x && x <= O[2] + t.LuceSbalzoDx) r.Tratti.push_back(2);
    return r;
}

}  // namespace dunor
