// The automatic permanent loads of the slab, against the strip computed by hand: rib
// γ·(H − s)·b, topping γ·i·s and blocks 600·(H − s)·(i − b), per cm of strip width over 10000,
// spread over the spacing i.
#include <gtest/gtest.h>

#include "modules/slab_opening/analysis/foro_carichi.h"
#include "runtime/numbers.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

TEST(CarichiForo, SectionAndFinishes) {
    FinitureForo nessuna;
    FinitureForo massetto;
    massetto.massetto = true, massetto.spess_massetto = 4, massetto.ps_massetto = 2000;
    FinitureForo tutte = massetto;
    tutte.intonaco = true, tutte.spess_intonaco = 1.5, tutte.ps_intonaco = 1800;
    tutte.pavimento = true, tutte.spess_pavimento = 2, tutte.ps_pavimento = 2000;
    tutte.tramezzi = true, tutte.inc_tramezzi = 100;
    // By hand: screed 2000·4/100 = 80, plaster 1800·1,5/100 = 27, floor 2000·2/100 = 40,
    // partitions 100: 247 kg/m².
    const double g1_26 = (2500.0 * 21 * 12 + 2500.0 * 60 * 5 + 600.0 * 21 * 48) / 10000 * 100 / 60;
    const struct {
        double H, s, b, i;
        FinitureForo fin;
        double G1, G2;
    } casi[] = {{26, 5, 12, 60, nessuna, 330.80, 0},
                {26, 5, 12, 60, massetto, 330.80, 80},
                {24, 4, 10, 50, nessuna, 296, 0},
                {24, 4, 10, 50, tutte, 296, 247},
                // A spacing of 0 leaves the strip's own loads (block width −10).
                {24, 4, 10, 0, nessuna, 38, 0}};
    EXPECT_NEAR(g1_26, 330.80, 1e-9);
    for (const auto& c : casi) {
        const CarichiForo r = AnalisiCarichiForo(c.H, c.s, c.b, c.i, 2500, c.fin);
        EXPECT_NEAR(r.G1, c.G1, 1e-9) << c.H << " " << c.i;
        EXPECT_NEAR(r.G2, c.G2, 1e-9) << c.H << " " << c.i;
    }
    tutte.tipo_carico_finiture = 1;
    const CarichiForo r = AnalisiCarichiForo(24, 4, 10, 50, 2500, tutte);
    EXPECT_NEAR(r.G1, 296 + 247, 1e-9) << "every finish counted as structural";
    EXPECT_EQ(r.G2, 0);
}

TEST(CarichiForo, WrittenIntoTheBoxes) {
    rt::set_decimal_separator(',');
    DatiForo d = testing::ForoEsempio();
    FinitureForo fin;
    fin.tipo_carico_finiture = 1;
    fin.massetto = true, fin.spess_massetto = 4, fin.ps_massetto = 2000;
    AnalisiCarichiForo(d, 2500, fin);
    EXPECT_EQ(d.TestoDati[kForoCaricoPermStrutturale], "376,00");
    EXPECT_EQ(d.TestoDati[kForoCaricoPermNonStrutturale], "0,00");
    EXPECT_EQ(d.v(kForoCaricoPermStrutturale), 376);
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor
