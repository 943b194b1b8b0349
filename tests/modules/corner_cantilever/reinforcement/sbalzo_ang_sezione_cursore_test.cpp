// The section of the counterweight beam at the editor's pointer, against a count by hand of the
// bars each of three abscissae cuts (one of them on an inner vertex, which lies on both of the
// bar's segments).
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_sezione_cursore.h"

#include <gtest/gtest.h>

#include <vector>

namespace dunor {
namespace {

// Row 1: 2 top bars 0 … 100; row 2: 1 top bar 50 … 100 … 150 (three vertices); row 3: 2 bottom
// bars 0 … 150; row 4: a U-bar pair over the whole beam, never cut.
StatoArmature Tavola() {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 6);
    FerriLongTab& f = a.Ferri;
    const auto riga = [&](int i, const char* tipo, int n, std::vector<double> xs) {
        f.TipoFerro(i) = tipo;
        f.NumFerriGruppo(i) = n;
        f.NumVertici(i) = static_cast<int>(xs.size());
        for (std::size_t k = 0; k < xs.size(); ++k) f.XVertice(i, static_cast<int>(k + 1)) = xs[k];
    };
    riga(1, "dir_sup", 2, {0, 100});
    riga(2, "dir_sup", 1, {50, 100, 150});
    riga(3, "dir_inf", 2, {0, 150});
    riga(4, "mol_sin", 2, {0, 150, 150, 0});
    a.NumFerri = 4;
    return a;
}

TEST(SezioneAlCursoreSbalzoAng, DotsOfTheBarsCutAtThreeAbscissae) {
    const double Bc = 30, H = 19, r = 1, largo = Bc - 4 - 2 * r;
    struct Dot {
        int riga, k;
        double x, y;
    };
    struct Caso {
        double X;
        std::vector<Dot> tagliati;  // by hand
    };
    const double y_sup = -r, y_inf = r - H;
    const std::vector<Caso> casi = {
        // Two top bars and two bottom ones: each layer at its two corners.
        {25, {{1, 1, r, y_sup}, {1, 2, Bc - 4 - r, y_sup}, {3, 1, r, y_inf}, {3, 2, Bc - 4 - r, y_inf}}},
        // Three top bars: the third in the middle, (largo / 2) + r.
        {75, {{1, 1, r, y_sup}, {1, 2, Bc - 4 - r, y_sup}, {2, 1, largo / 2 + r, y_sup}, {3, 1, r, y_inf},
              {3, 2, Bc - 4 - r, y_inf}}},
        // On row 2's inner vertex: it counts on both segments, four in the top layer's spacing.
        {100, {{1, 1, r, y_sup}, {1, 2, Bc - 4 - r, y_sup}, {2, 1, largo / 3 + r, y_sup}, {3, 1, r, y_inf},
               {3, 2, Bc - 4 - r, y_inf}}},
        // Past row 1: only row 2 and the bottom bars.
        {140, {{2, 1, r, y_sup}, {3, 1, r, y_inf}, {3, 2, Bc - 4 - r, y_inf}}},
    };
    for (const Caso& c : casi) {
        StatoArmature a = Tavola();
        SezioneAlCursoreSbalzoAng(a, c.X, Bc, H, r);
        int tagliati = 0;
        for (int i = 1; i <= 4; ++i)
            for (int k = 1; k <= a.Ferri.NumFerriGruppo(i); ++k) tagliati += a.Ferri.YSezioneFerro(i, k) != 999;
        EXPECT_EQ(tagliati, static_cast<int>(c.tagliati.size())) << c.X;
        for (const Dot& d : c.tagliati) {
            EXPECT_NEAR(a.Ferri.XSezioneFerro(d.riga, d.k), d.x, 1e-9) << c.X << " " << d.riga;
            EXPECT_NEAR(a.Ferri.YSezioneFerro(d.riga, d.k), d.y, 1e-9) << c.X << " " << d.riga;
        }
        EXPECT_EQ(a.Ferri.YSezioneFerro(4, 1), 999);
        EXPECT_EQ(a.Ferri.YSezioneFerro(4, 2), 999);
    }
}

}  // namespace
}  // namespace dunor
