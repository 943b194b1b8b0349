#include "modules/floor_slab/reinforcement/sezione_puntatore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace dunor {
namespace {

enum class Tipo { Altro, DirSup, DirInf, PieInf, PieSup, SupInf, InfSup, Molla };

Tipo TipoDi(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t == "dir_sup") return Tipo::DirSup;
    if (t == "dir_inf") return Tipo::DirInf;
    if (t == "pie_inf") return Tipo::PieInf;
    if (t == "pie_sup") return Tipo::PieSup;
    if (t == "sup_inf") return Tipo::SupInf;
    if (t == "inf_sup") return Tipo::InfSup;
    if (t == "mol_sin" || t == "mol_des") return Tipo::Molla;
    return Tipo::Altro;
}

constexpr double kFuori = 999;

}  // namespace

SezioneFerriSolaio SezionePuntatoreSolaio(StatoArmature& a, const SolaioArmature& s, int campata_corrente,
                                          double x) {
    auto& f = a.Ferri;
    SezioneFerriSolaio r;
    const int membri = static_cast<int>(f.XSezioneFerro.ubound(2));
    for (int i = 1; i <= a.NumFerri; ++i)
        for (int j = 0; j <= membri; ++j) f.XSezioneFerro(i, j) = f.YSezioneFerro(i, j) = kFuori;
    const auto gruppo = [&](int i) { return std::clamp(f.NumFerriGruppo(i), 0, membri); };

    // Heights.
    const double H = s.AltezzaNettaFerri();
    const double Hc = campata_corrente == 0          ? s.AltezzaNettaSbalzoSin()
                      : campata_corrente == s.N + 1 ? s.AltezzaNettaSbalzoDes()
                                                    : H;
    int nTop = 0, nBot = 0, diritti = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const Tipo t = TipoDi(f.TipoFerro(i).str());
        if (t == Tipo::Altro) continue;
        const int n = gruppo(i);
        const auto X = [&](int k) { return f.XVertice(i, k); };
        const auto Y = [&](int k) { return f.YVertice(i, k); };
        const auto altezza = [&](double y) {
            if (std::fabs(y) < 0.0001) y = 0;
            for (int j = 1; j <= n; ++j) f.YSezioneFerro(i, j) = y;
        };
        for (int k = 1; k < f.NumVertici(i); ++k) {
            const double x1 = X(k), x2 = X(k + 1);
            if (x < std::min(x1, x2) || x > std::max(x1, x2)) continue;
            if (t == Tipo::DirSup) {
                nTop += n;
            } else if (t == Tipo::DirInf) {
                nBot += n;
            } else {
                nTop += n;
                nBot += n;
            }
            // The rise of segment k from its left (or right) end to the pointer; a vertical
            // segment gives none.
            const auto inclinata = [&](bool da_sinistra) {
                if (x2 == x1) return;
                const double xe = da_sinistra ? std::min(x1, x2) : std::max(x1, x2);
                altezza((x - xe) * (Y(k + 1) - Y(k)) / (x2 - x1));
            };
            const double piega = -std::fabs(Y(3) - Y(2));
            switch (t) {
                case Tipo::DirSup: altezza(0); break;
                case Tipo::DirInf: altezza(-H); break;
                case Tipo::PieInf:
                    if (k == 1 || k == 5) altezza(0);
                    else if (k == 2) inclinata(true);
                    else if (k == 3) altezza(piega);
                    else if (k == 4) inclinata(false);
                    break;
                case Tipo::PieSup:
                    if (k == 1) altezza(piega);
                    else if (k == 2) inclinata(false);
                    else if (k == 3) altezza(0);
                    else if (k == 4) inclinata(true);
                    else if (k == 5) altezza(-std::fabs(Y(5) - Y(4)));
                    break;
                case Tipo::SupInf:
                    if (k == 1) altezza(0);
                    else if (k == 2) inclinata(true);
                    else if (k == 3) altezza(piega);
                    break;
                case Tipo::InfSup:
                    if (k == 1) altezza(piega);
                    else if (k == 2) inclinata(false);
                    else if (k == 3) altezza(0);
                    break;
                case Tipo::Molla:
                    if (k == 1) {
                        altezza(0);
                        r.Molla = true;
                    } else if (k == 3) {
                        altezza(-Hc);
                    }
                    break;
                case Tipo::Altro: break;
            }
        }
    }
    for (int i = 1; i <= a.NumFerri; ++i) {
        const Tipo t = TipoDi(f.TipoFerro(i).str());
        if (t == Tipo::DirSup || t == Tipo::DirInf)
            for (int j = 1; j <= gruppo(i); ++j) diritti += f.YSezioneFerro(i, j) != kFuori;
    }
    r.NumSup = nTop;
    r.NumInf = nBot;

    // Places across the rib.
    const double I = s.InterasseTravetti, b = s.LarghezzaNervatura, e0 = (I - b) / 2;
    const double passo_sup = nTop >= 3 ? (b - 4) / (nTop - 1) : kFuori;
    const double passo_inf = nBot == 1 ? b / 2 : nBot > 1 ? (b - 4) / (nBot - 1) : kFuori;
    const double passo = std::min(passo_sup, passo_inf);
    r.Passo = passo;
    const int m_max = std::max(nTop, nBot);
    // Slots 1 … m_max free, m_max + 1 taken; element 0 unused.
    std::vector<char> alto(static_cast<std::size_t>(m_max) + 2, 0), basso(alto.size(), 0);
    alto.back() = basso.back() = 1;
    const auto preso = [](const std::vector<char>& v, int q) {
        return q < 1 || static_cast<std::size_t>(q) >= v.size() || v[static_cast<std::size_t>(q)] != 0;
    };
    const auto prendi = [](std::vector<char>& v, int q) {
        if (q >= 1 && static_cast<std::size_t>(q) < v.size()) v[static_cast<std::size_t>(q)] = 1;
    };
    int tTop = 0, tBot = 0, eTop = 0, eBot = 0, nb = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const Tipo t = TipoDi(f.TipoFerro(i).str());
        for (int j = 1; j <= gruppo(i); ++j) {
            if (f.YSezioneFerro(i, j) == kFuori) continue;
            double xs;
            if (t == Tipo::DirSup || t == Tipo::DirInf) {
                const bool sup = t == Tipo::DirSup;
                int& angoli = sup ? tTop : tBot;
                int& extra = sup ? eTop : eBot;
                if (angoli == 0) {
                    xs = e0;
                    angoli = 1;
                } else if (angoli == 1) {
                    xs = (I + b) / 2 - 4;
                    angoli = 2;
                } else {
                    // The next slot of its own row from its count on that a bar placed before
                    // has not taken.
                    std::vector<char>& riga = sup ? alto : basso;
                    int q = ++extra;
                    while (q < m_max && preso(riga, q + 1)) ++q;
                    prendi(riga, q + 1);
                    xs = e0 + q * passo;
                }
            } else {
                const int m = std::max(eTop, eBot);
                ++nb;
                prendi(alto, nb + m + 1);
                prendi(basso, nb + m + 1);
                // The left corner is a straight bar's, whichever comes first in the table.
                xs = e0 + (diritti == 0 ? m + nb - 1 : m + nb) * passo;
            }
            f.XSezioneFerro(i, j) = xs;
        }
    }
    return r;
}

PartiSezione PartiSezioneSolaio(const SolaioArmature& s, double x) {
    PartiSezione p;
    for (int i = 0; i <= s.N + 1 && p.n < 2; ++i) {
        const double L = s.Luce(i), x0 = s.X(i);
        if (L > 0 && x0 <= x && x <= x0 + L) p.parte[p.n++] = i;
    }
    return p;
}

}  // namespace dunor
