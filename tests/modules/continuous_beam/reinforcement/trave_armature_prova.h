#pragma once
// A continuous beam for the reinforcement tests, built the way the analysis and the editor place
// it: the analysis' support 1 at the left cantilever plus 75 cm brought up to a multiple of 10,
// the editor's from the picture's width.
#include <cmath>
#include <string>
#include <vector>

#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor::prova {

struct Campata {
    double luce, altezza, base = 30;
};

// Spans 0 … n + 1 (a cantilever of length 0 is missing), supports all `appoggio` wide.
inline TraveArmature Trave(const std::vector<Campata>& campate, double appoggio = 30, double copriferro = 3) {
    TraveArmature t;
    const int n = static_cast<int>(campate.size()) - 2;
    t.n = n;
    t.Copriferro = copriferro;
    t.AncorDiritto = 40;
    t.AncorL = 10;
    t.AncStaf = 10;
    t.TipoEstremi = 3;
    for (const auto& c : campate) {
        t.L.push_back(c.luce);
        t.AltezzaTotale.push_back(c.altezza);
        t.H.push_back(c.altezza - 2 * copriferro);
        t.AltezzaUtile.push_back(c.altezza - copriferro);
        t.BaseAnima.push_back(c.base);
        t.BaseMaggiore.push_back(c.base);
        t.AltezzaAla.push_back(c.altezza);
        t.TipoSezione.push_back(1);
    }
    t.B.assign(static_cast<std::size_t>(n + 2), appoggio);
    // The analysis' abscissas and depth per centimetre.
    t.XI.assign(static_cast<std::size_t>(n + 3), 0);
    t.XI[1] = std::ceil((t.L[0] + 75) / 10) * 10;
    t.XI[0] = t.XI[1] - t.L[0];
    for (int i = 2; i <= n + 2; ++i) t.XI[i] = t.XI[i - 1] + t.L[i - 1];
    t.AltezzaUtileX.assign(static_cast<std::size_t>(t.XI[n + 2]) + 1, 0);
    for (int x = static_cast<int>(t.XI[0]); x <= static_cast<int>(t.XI[n + 2]); ++x)
        for (int i = 0; i <= n + 1; ++i)
            if (t.XI[i] <= x && x <= t.XI[i] + t.L[i]) t.AltezzaUtileX[x] = t.AltezzaUtile[i];
    // The editor picture as the layout sizes it; text 13 px high, 6 px a character.
    const double sw = t.LunghezzaTotale() + t.LuceSbalzoSin() + t.LuceSbalzoDes() + 170;
    t.ScalaPicArm6 = sw / kLarghezzaPicArm6;
    t.XA = AscisseAppoggi(t, sw);
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    t.YOrigineArm = -60 * t.ScalaPicArm6;
    return t;
}

}  // namespace dunor::prova
