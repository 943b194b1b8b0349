// The bill of materials' quantities of one metre of wall, against areas and lengths worked by
// hand from the outline.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/retaining_wall/analysis/quantita_muro.h"

namespace dunor {
namespace {

// 300 high, 30 thick at top and foot, foundation 200 wide and 50 deep everywhere, heel 120.
DatiMuro Semplice() {
    DatiMuro d;
    d.AltezzaMuro = 300;
    d.SpessoreTesta = d.SpessorePiede = 30;
    d.LarghezzaFondazione = 200;
    d.LarghezzaSbalzoMonte = 120;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 50;
    return d;
}

TEST(QuantitaMuro, VolumeESuperficieDelMuroSemplice) {
    const DatiMuro d = Semplice();
    const RisultatiMuro r;
    // 0.0001 (300 × 60 / 2 + 200 × 100 / 2) and (50 + 50 + 300 + 300) / 100.
    EXPECT_NEAR(VolumeClsMuro(d), 1.90, 1e-12);
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), 7.00, 1e-12);
    // 95 kg of steel, 2500 kg/m³: 2.00 % and 50.00 kg/m³.
    EXPECT_NEAR(PercentualeArmaturaPeso(95, 2500, 1.90), 2.00, 1e-12);
    EXPECT_NEAR(IncidenzaArmatura(95, 1.90), 50.00, 1e-12);
    EXPECT_EQ(PercentualeArmaturaPeso(95, 2500, 0), 0);
    EXPECT_EQ(IncidenzaArmatura(95, 0), 0);
}

// Regression: the outer shelf was left out of the concrete and of the formwork. 100 long, 30 at
// the root, 20 at the end on a vertical front face: a trapezium of 2500 cm², so 2.15 m³; its
// formwork the underside 100, the end 20 and the top 100 less the 30 of stem face it covers.
TEST(QuantitaMuro, MensolaEsternaContata) {
    DatiMuro d = Semplice();
    const RisultatiMuro r;
    d.MensolaAereaEs = 1;
    d.LunghezzaMensolaEs = 100;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 20;
    EXPECT_NEAR(VolumeClsMuro(d), 2.15, 1e-12);
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), 7.00 + (100 + 20 + 100 - 30) / 100.0, 1e-12);
    d.MensolaAereaEs = 0;  // the box not ticked: no shelf whatever its sizes
    EXPECT_NEAR(VolumeClsMuro(d), 1.90, 1e-12);
}

// H 400, top 30, foot 50, B 300, toe and heel edges 40, 60 under the stem, heel 150, vertical
// back face: the stem trapezium 16000, the rise under the stem (300 + 50) × 20 / 2 = 3500 and the
// foundation 300 × 80 / 2 = 12000 cm². The formwork's slanted lengths by Pythagoras.
TEST(QuantitaMuro, FondazioneRialzataSottoIlParamento) {
    DatiMuro d;
    d.AltezzaMuro = 400;
    d.SpessoreTesta = 30;
    d.SpessorePiede = 50;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.AltezzaFondValle = d.AltezzaFondMonte = 40;
    d.AltezzaFondCentro = 60;
    d.PendenzaEsterna = 20.0 / 400;
    RisultatiMuro r;
    r.AngoloSbalzoValle = std::atan(20.0 / 100);
    r.AngoloSbalzoMonte = std::atan(20.0 / 150);
    EXPECT_NEAR(VolumeClsMuro(d), 3.15, 1e-12);
    const double S = (40 + 40 + std::hypot(400.0, 20.0) + 400 + std::hypot(100.0, 20.0) + std::hypot(150.0, 20.0)) / 100;
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), S, 1e-9);
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), 11.34, 0.005);
    EXPECT_NEAR(PercentualeArmaturaPeso(120, 2500, 3.15), 1.5238, 1e-4);
    EXPECT_NEAR(IncidenzaArmatura(120, 3.15), 38.095, 1e-3);
}

// A spur: the foundation is the toe depth over B plus the spur's trapezium below it; an inner
// shelf on a battered back face adds its triangle and trapezium.
TEST(QuantitaMuro, SperoneEMensolaInterna) {
    DatiMuro d = Semplice();
    d.Sperone = 1;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.MensolaAereaIn = 1;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    d.PendenzaInterna = 0.1;
    const double stelo = 300 * 60 / 2.0, fond = 200 * 50 + 60 * 70 / 2.0;
    const double mensola = 0.1 * 30 * 30 / 2 + (30 + 20) * (80 - 3) / 2.0;
    EXPECT_NEAR(VolumeClsMuro(d), 1e-4 * (stelo + fond + mensola), 1e-12);
}

}  // namespace
}  // namespace dunor
