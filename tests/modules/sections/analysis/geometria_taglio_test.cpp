// The worked values of the shear geometry: the centroidal chord of a rectangle and the widths of
// a symmetric trapezoid, by their closed forms.
#include <gtest/gtest.h>

#include "modules/sections/analysis/geo_per_taglio.h"

namespace dunor::sez {
namespace {

TEST(GeometriaTaglio, RettangoloETrapezio) {
    struct Caso { double b, h, y0; };
    for (const Caso c : {Caso{30, 50, 0}, Caso{20, 80, -40}, Caso{45, 12, 7}}) {
        DatiCorda d;
        d.contorno = CopiaOraria({{0, c.y0}, {0, c.y0 + c.h}, {c.b, c.y0 + c.h}, {c.b, c.y0}});
        d.EscludiFerri = true;
        const double yg = c.y0 + c.h / 2;
        d.YRiferimento = yg;
        const Corda k = GeoPerTaglio(d, c.h / 2);
        ASSERT_TRUE(k.valida);
        EXPECT_NEAR(k.b0, c.b, 1e-9);
        EXPECT_NEAR(k.Area, c.b * c.h / 2, 1e-9);
        EXPECT_NEAR(k.S, c.b * c.h * c.h / 8, 1e-6);
        EXPECT_NEAR(k.YBaricentro, yg + c.h / 4, 1e-9);
    }
    // Width 2 at the top, 4 at the bottom, over h = 10: 2 + 2·z/h.
    DatiCorda t;
    t.contorno = CopiaOraria({{-2, 0}, {-1, 10}, {1, 10}, {2, 0}});
    t.EscludiFerri = true;
    for (double z : {1.0, 2.5, 5.0, 9.0}) EXPECT_NEAR(GeoPerTaglio(t, z).b0, 2 + 2 * z / 10, 1e-6) << z;  // taken just beyond the chord
}

}  // namespace
}  // namespace dunor::sez
