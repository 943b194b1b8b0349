// The stair's period against the closed forms of the beam with m = w/g (Clough & Penzien,
// Dynamics of Structures, ch. 18: ω = (βL)² √(EI/(m L⁴))), and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/stair_slab/analysis/scala_input.h"
#include "modules/stair_slab/analysis/scala_periodo.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

DatiScala Solida(double H, double luce) {
    DatiScala d = testing::ScalaTipo();
    d.SolaioAlleggerito = 0;
    d.AltezzaSolaio = H;
    d.LucePianerottoloSx = d.LucePianerottoloDx = 0;
    d.LuceRampa = luce;
    d.LuceSbalzoSx = d.LuceSbalzoDx = 0;
    return d;
}

// The period had no g (√(w/EI) is not s/m²) and a lightened slab took the weight of a solid
// metre against one joist's stiffness.
TEST(PeriodoScala, FormeChiuseConMassaPesoSuG) {
    constexpr double Ecm = 325881.1;  // C28/35
    DatiScala d = Solida(18, 500);
    PeriodoScala p = TempoVibrazione(d, Ecm);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.T1, 0.08567, 5e-6);
    EXPECT_EQ(p.Tsbalzo, 0);
    // A left cantilever does not count: the span period.
    d.LuceSbalzoSx = 150;
    EXPECT_DOUBLE_EQ(TempoVibrazione(d, Ecm).T1, p.T1);
    // A right cantilever of 1.4 m: 2π L²/(βL)² √(m/EI).
    d.LuceSbalzoDx = 140;
    p = TempoVibrazione(d, Ecm);
    EXPECT_NEAR(p.Tsbalzo, 0.01885, 5e-6);
    EXPECT_DOUBLE_EQ(p.T1, p.Tsbalzo);
    // A lightened slab: one joist's weight with one joist's stiffness. H 20, top 4, web 10,
    // spacing 50, span 4.5: w 128.4 kg/m (slab 50, web 40, blocks 38.4).
    DatiScala l = Solida(20, 450);
    l.SolaioAlleggerito = 1, l.SpessoreSoletta = 4, l.LarghezzaTravetto = 10, l.InterasseTravetti = 50;
    p = TempoVibrazione(l, Ecm);
    EXPECT_NEAR(p.peso, 128.4, 1e-9);
    const double A = 20 * 10 + 4 * 40, y = (16 * 40 / 2.0 + 400 * 10 / 2.0) / A;
    const double I = (64 * 40 / 3.0 + 8000 * 10 / 3.0 - A * y * y) / 1e8;
    EXPECT_NEAR(p.T1, 2 * 4.5 * 4.5 / std::numbers::pi * std::sqrt(128.4 / 9.80665 / (Ecm * 1e4 * I)), 1e-12);
}

// The root search had no bound: a cantilever typed 6000 for 60 never stopped, 4700 gave the
// third root.
TEST(PeriodoScala, SbalzoLunghissimoEDRigidezzaNulla) {
    DatiScala d = Solida(18, 500);
    d.LuceSbalzoDx = 4700;
    const PeriodoScala p = TempoVibrazione(d, 325881.1);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.Tsbalzo / p.Tcampata, 2 * std::numbers::pi * 47 * 47 / (kBetaLSbalzo * kBetaLSbalzo) / (2 * 25 / std::numbers::pi), 1e-12);
    d.LuceSbalzoDx = 6000;
    EXPECT_TRUE(TempoVibrazione(d, 325881.1).ok);
    const PeriodoScala z = TempoVibrazione(d, 0);
    EXPECT_FALSE(z.ok);
    EXPECT_EQ(z.messaggio, "Periodo non calcolabile: rigidezza della soletta nulla.");
    EXPECT_EQ(z.T1, 0);
}

}  // namespace
}  // namespace dunor
