#pragma once
// A floor slab for the bar tests, as the editor sees it: spans, cantilevers, depths, supports 30
// cm wide, the design's diameter table 5, 6, 8 … 26 mm, the analysis' abscissas (support 1 at
// the left cantilever plus 75 cm brought up to a multiple of 10) with the depth of the bottom
// bars per centimetre, and text metrics of 13 pixels a line and 6 pixels a character.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "runtime/text.h"

namespace dunor::prova {

struct Sbalzo {
    double luce = 0, altezza = 24;
};

inline SolaioArmature Solaio(const std::vector<double>& campate, Sbalzo sin = {}, Sbalzo des = {}, double H = 24,
                             double c = 2, double appoggio = 30) {
    SolaioArmature s;
    const int n = static_cast<int>(campate.size());
    const auto N2 = static_cast<std::size_t>(n + 2);
    s.N = n;
    s.L.push_back(sin.luce);
    for (double l : campate) s.L.push_back(l);
    s.L.push_back(des.luce);
    s.B.assign(N2, appoggio);
    s.B[0] = 0;
    s.HAppoggio.assign(N2, 50);
    s.NomeAppoggio.assign(N2, "");
    for (int j = 1; j <= n + 1; ++j) s.NomeAppoggio[static_cast<std::size_t>(j)] = "T" + std::to_string(j);
    s.AltezzaSolaio = H;
    s.AltezzaSbalzoSin = sin.luce > 0 ? sin.altezza : 0;
    s.AltezzaSbalzoDes = des.luce > 0 ? des.altezza : 0;
    s.SpessoreSoletta = 4;
    s.LarghezzaNervatura = 10;
    s.InterasseTravetti = 50;
    s.Copriferro = c;
    s.AncorDiritto = 40;
    s.AncorL = 10;
    s.TipoEstremi = 1;
    s.FiMinPrinc = 8;
    s.Diametri = {5};
    for (int j = 1; j <= 11; ++j) s.Diametri.push_back(4 + 2 * j);
    // The analysis' abscissas and the depth of its bottom bars.
    s.XI.assign(N2 + 1, 0);
    s.XI[1] = std::ceil((s.L[0] + 75) / 10) * 10;
    s.XI[0] = s.XI[1] - s.L[0];
    for (std::size_t i = 2; i <= N2; ++i) s.XI[i] = s.XI[i - 1] + s.L[i - 1];
    s.QuotaFerriInf.assign(static_cast<std::size_t>(s.XI[N2]) + 1, 0);
    for (std::size_t x = 0; x < s.QuotaFerriInf.size(); ++x)
        for (std::size_t i = 0; i < N2; ++i)
            if (s.XI[i] <= double(x) && double(x) <= s.XI[i] + s.L[i]) {
                const double h = i == 0 ? s.AltezzaSbalzoSin : i == N2 - 1 ? s.AltezzaSbalzoDes : H;
                s.QuotaFerriInf[x] = h - c;
            }
    s.XA = AscisseAppoggiSolaio(s.L);
    s.ScalaPicArm6 = LarghezzaScalaPicArm6(s) / kLarghezzaPicArm6Solaio;
    s.AltezzaTestoPx = 13;
    s.LarghezzaTestoPx = [](std::string_view t) { return 6.0 * static_cast<double>(t.size()); };
    for (auto* v : {&s.Progetto.LArmSupSin, &s.Progetto.LArmSupDes, &s.Progetto.XInizioPiegato, &s.Progetto.XFinePiegato,
                    &s.Progetto.LPiegataSin, &s.Progetto.LPiegataDes, &s.Progetto.AncorInfSin, &s.Progetto.AncorInfDes,
                    &s.Progetto.LCavallottoSin, &s.Progetto.LCavallottoDes})
        v->assign(N2, 0.0);
    for (auto* v : {&s.Progetto.ArmSuperiore, &s.Progetto.ArmPiegata, &s.Progetto.ArmInferiore, &s.Progetto.Cavallotti})
        v->assign(N2, "");
    return s;
}

// "2ø10".
inline std::string Ferri(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

// Area of a bar text of one or two groups [cm²], read here on its own.
inline double AreaTesto(const std::string& t) {
    double a = 0;
    std::size_t pos = 0;
    while (pos < t.size()) {
        const auto piu = t.find('+', pos);
        const std::string g = t.substr(pos, piu == std::string::npos ? std::string::npos : piu - pos);
        const auto s = g.find(rt::kDiameterSign);
        if (s != std::string::npos) {
            const double n = std::stod(g.substr(0, s)), d = std::stod(g.substr(s + rt::kDiameterSign.size()));
            a += n * M_PI * d * d / 400;
        }
        if (piu == std::string::npos) break;
        pos = piu + 1;
    }
    return a;
}

}  // namespace dunor::prova
