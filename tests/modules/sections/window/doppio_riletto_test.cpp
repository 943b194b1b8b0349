// The doubled state of a channel or angle told from the outline a project file holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalog/catalogo_profili.h"
#include "modules/sections/outlines/profilato.h"
#include "modules/sections/window/doppio_riletto.h"

namespace dunor::sez {
namespace {

ProfiloAcciaio DaCatalogo(std::string_view parola, int voce) {
    const FamigliaProfili* f = FamigliaDaParola(parola);
    EXPECT_NE(f, nullptr);
    const TabellaProfili t =
        LeggiTabellaProfili(std::string(DUNOR_DATA_DIR) + "/profili/" + std::string(f->File), f->Voci, f->Colonne);
    EXPECT_TRUE(t.valida());
    return ProfiloDaRiga(*f, t.Righe.at(static_cast<std::size_t>(voce - 1)));
}

// Every mode of a channel, a flat-flanged channel, an unequal and an equal angle, at a distance
// of 0 (built at 0.0001) and of 2 cm, is told back from its own outline.
TEST(DoppioRiletto, EveryJoiningModeIsToldFromItsOutline) {
    struct Caso {
        const char* parola;
        int voce;
        int modi;
    };
    for (const Caso c : {Caso{"UPN", 7, 2}, Caso{"UAP", 1, 2}, Caso{"L_disuguali", 31, 3}, Caso{"L_uguali", 20, 3}}) {
        const ProfiloAcciaio p = DaCatalogo(c.parola, c.voce);
        for (double dist : {0.0, 2.0})
            for (int m = 0; m < c.modi; ++m) {
                SCOPED_TRACE(std::string(c.parola) + " mode " + std::to_string(m) + " at " + std::to_string(dist));
                const EsitoDoppio e = ProfilatoDoppio(p, true, m, dist);
                ASSERT_TRUE(e.valido);
                const std::optional<int> modo = ModoDoppioDaContorno(p, e.Poligono, dist);
                ASSERT_TRUE(modo.has_value());
                // The legs of an equal angle are alike: its first two modes make one outline.
                if (std::string(c.parola) == "L_uguali" && m < 2) {
                    EXPECT_EQ(ProfilatoDoppio(p, true, *modo, dist).Poligono.size(), e.Poligono.size());
                    EXPECT_LT(*modo, 2);
                } else {
                    EXPECT_EQ(*modo, m);
                }
            }
    }
}

// What is not a doubled outline of the profile: the single profile, a polygon of another count,
// a family that cannot be doubled, nothing.
TEST(DoppioRiletto, OtherOutlinesAreNotDoubled) {
    const ProfiloAcciaio upn = DaCatalogo("UPN", 7);
    EXPECT_FALSE(ModoDoppioDaContorno(upn, ProfilatoDoppio(upn, false, 0, 0).Poligono, 0));
    EXPECT_FALSE(ModoDoppioDaContorno(upn, {{0, 0}, {0, 20}, {7.5, 20}, {7.5, 0}}, 0));
    EXPECT_FALSE(ModoDoppioDaContorno(upn, {}, 0));
    const ProfiloAcciaio ipe = DaCatalogo("IPE", 7);
    EXPECT_FALSE(ModoDoppioDaContorno(ipe, ProfilatoDoppio(upn, true, 0, 0).Poligono, 0));
}

// A key edited by hand to another size of the family: the stored pair of UPN 200 still tells its
// mode to the UPN 80 that the key now gives.
TEST(DoppioRiletto, AnotherSizeOfTheFamilyKeepsTheMode) {
    const ProfiloAcciaio upn200 = DaCatalogo("UPN", 7), upn80 = DaCatalogo("UPN", 1);
    for (int m = 0; m < 2; ++m) EXPECT_EQ(ModoDoppioDaContorno(upn80, ProfilatoDoppio(upn200, true, m, 1).Poligono, 1), m);
    // L 80 x 120 x 8 read back as L 20 x 30 x 3 and as L 65 x 130 x 12, whose legs differ more:
    // the long leg standing or lying is told by the pair's proportions.
    const ProfiloAcciaio l8012 = DaCatalogo("L_disuguali", 31);
    for (int voce : {1, 30}) {
        const ProfiloAcciaio l = DaCatalogo("L_disuguali", voce);
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(ModoDoppioDaContorno(l, ProfilatoDoppio(l8012, true, m, 1).Poligono, 1), m) << voce;
    }
}

}  // namespace
}  // namespace dunor::sez
