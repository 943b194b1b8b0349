// Section constants checked against closed forms: the published constants of an IPE 300, the
// thin-walled torsion of boxes and tubes (Bredt), Saint-Venant's rectangle (Timoshenko and
// Goodier, β = 0.141 and τ = T/(0.208 a³) for a square), the warping constant of a channel's
// mid-line (Timoshenko and Gere) and the plastic modulus of a welded I found by hand.
#include "common/steel/costanti_sezione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/common/steel/profili_prova.h"

namespace dunor::acciaio {
namespace {

using prova::Laminato;

// An outline given by its bounding box, centroid at its middle.
DatiCostantiSez Dati(const std::string& tipo, const ProfiloAcciaio& p, double Ixi, double Ieta, double fy = 2350) {
    DatiCostantiSez d;
    d.TipoSezione = tipo;
    d.Profilato = p;
    d.Fyk = fy;
    d.InerziaXi = d.InerziaXOrig = Ixi;
    d.InerziaEta = d.InerziaYOrig = Ieta;
    d.XPoligono = {0, p.Base, p.Base, 0};
    d.YPoligono = {0, 0, p.Altezza, p.Altezza};
    d.XBaricentro = p.Base / 2;
    d.YBaricentro = p.Altezza / 2;
    d.ClasseSezM = 1;
    return d;
}

TEST(CostantiSezione, ImperfectionFactorsByFamilySteelAndProportions) {
    struct Caso {
        const char* nome;
        DatiCostantiSez d;
        double ay, az, alt, l0, beta;
    } casi[] = {
        // h/b = 2, tf ≤ 40 mm: curves a / b; h/b = 2 is not above 2 for lateral-torsional buckling.
        {"IPE 300 S235", Dati("Profilato I", prova::Ipe300(), 8356, 603.8), 0.21, 0.34, 0.34, 0.4, 0.75},
        {"IPE 300 S460", Dati("Profilato I", prova::Ipe300(), 8356, 603.8, 4600), 0.13, 0.13, 0.34, 0.4, 0.75},
        {"HEB 300", Dati("Profilato H", Laminato("HEB", 30, 30, 1.1, 1.9, 2.7, 149.1), 25170, 8563), 0.34, 0.49, 0.34, 0.4, 0.75},
        {"IPE 600 S235", Dati("Profilato I", Laminato("IPE", 60, 22, 1.2, 1.9, 2.4, 156), 92080, 3387), 0.21, 0.34, 0.49, 0.4, 0.75},
        // Welded I: curves b / c for flanges up to 40 mm, c for lateral-torsional buckling.
        {"welded I", Dati("a doppio T", prova::Saldato(60, 20, 2, 20, 2, 1, 0.5), 60000, 2700), 0.34, 0.49, 0.76, 0.4, 0.75},
        {"angle", Dati("Angolare a", Laminato("L", 10, 10, 1, 1, 1.2, 19.2), 177, 177), 0.34, 0.34, 0.76, 0.2, 1},
        {"channel", Dati("Profilato U", Laminato("UPN", 20, 7.5, 0.85, 1.15, 1.15, 32.2), 1910, 148), 0.49, 0.49, 0.76, 0.2, 1},
    };
    for (const Caso& c : casi) {
        const RisultatiCostantiSez r = CostantiSezione(c.d);
        ASSERT_EQ(r.Esito, EsitoCostanti::Calcolate) << c.nome;
        EXPECT_EQ(r.AlfaY, c.ay) << c.nome;
        EXPECT_EQ(r.AlfaZ, c.az) << c.nome;
        EXPECT_EQ(r.AlfaLT, c.alt) << c.nome;
        EXPECT_EQ(r.LambdaLT0, c.l0) << c.nome;
        EXPECT_EQ(r.BetaLT, c.beta) << c.nome;
    }
}

// IPE 300 of the tables: It = 20.12 cm⁴, Iw = 125.9·10³ cm⁶, Avz = 25.68 cm²; Wel,y = 557.1,
// Wel,z = 80.5 cm³.
TEST(CostantiSezione, RolledIpe300MatchesItsPublishedConstants) {
    DatiCostantiSez d = Dati("Profilato I", prova::Ipe300(), 8356, 603.8);
    const RisultatiCostantiSez r = CostantiSezione(d);
    EXPECT_NEAR(r.InerziaTorsionale, 20.12, 0.03 * 20.12);
    EXPECT_NEAR(r.Ingobbamento, 125.9e3, 0.005 * 125.9e3);
    EXPECT_NEAR(r.AreaTaglio, 25.68, 0.01);
    EXPECT_NEAR(r.DistFibraY, 15, 1e-9);
    EXPECT_NEAR(r.DistFibraZ, 7.5, 1e-9);
    EXPECT_NEAR(r.WelY, 557.1, 0.1);
    EXPECT_NEAR(r.WelZ, 80.5, 0.1);
    EXPECT_EQ(r.Profilato.CostanteTorsione, r.InerziaTorsionale);
    EXPECT_EQ(r.Profilato.CostanteIngobbamento, r.Ingobbamento);
    // Class 1 bends with the plastic modulus, class 3 with the elastic one, class 4 the effective.
    EXPECT_EQ(r.ModuloResistenteY, 628.4);
    d.ClasseSezM = 3;
    EXPECT_EQ(CostantiSezione(d).ModuloResistenteY, r.WelY);
    d.ClasseSezM = 4;
    d.WeffY = 480;
    EXPECT_EQ(CostantiSezione(d).ModuloResistenteY, 480);
}

// A profile turned on its side (Iη > Iξ): the fibre distances swap and the shear area is the one
// for load parallel to the flanges, A − hw·tw.
TEST(CostantiSezione, RotatedProfileSwapsFibresAndShearArea) {
    DatiCostantiSez d = Dati("Profilato I", prova::Ipe300(), 603.8, 8356);
    std::swap(d.XPoligono, d.YPoligono);
    std::swap(d.XBaricentro, d.YBaricentro);
    const RisultatiCostantiSez r = CostantiSezione(d);
    EXPECT_NEAR(r.DistFibraY, 15, 1e-9);
    EXPECT_NEAR(r.DistFibraZ, 7.5, 1e-9);
    EXPECT_NEAR(r.AreaTaglio, 53.81 - (30 - 2 * 1.07) * 0.71, 1e-5);  // float dimensions
}

// Open sections share the torque by l·t³: an IPE 300 under 1 kN·m-ish torque, the stress in its
// thickest plate 3·T·tf / Σ l·t³.
TEST(CostantiSezione, OpenSectionTorsionStressInTheThickestPlate) {
    DatiCostantiSez d = Dati("Profilato I", prova::Ipe300(), 8356, 603.8);
    d.MomentoTorcente = 100;  // kg·m
    const double somma = 2 * 15 * std::pow(1.07, 3) + (30 - 2 * 1.07) * std::pow(0.71, 3);
    EXPECT_NEAR(CostantiSezione(d).TauTorsioneMax, 3 * 10000 * 1.07 / somma, 1e-6 * 687);
}

TEST(CostantiSezione, ClosedAndSolidSectionsInTorsion) {
    const double T = 50000;  // kg·cm
    {
        // Box with equal walls: Bredt on the mid-line, τ = T/(2(b − t)(h − t)t).
        ProfiloAcciaio p = Laminato("Scat Rett", 20, 10, 0.5, 0.5, 0.5, 28.4);
        DatiCostantiSez d = Dati("Profilato c", p, 1400, 480);
        d.MomentoTorcente = T / 100;
        const RisultatiCostantiSez r = CostantiSezione(d);
        EXPECT_NEAR(r.TauTorsioneMax, T / (2 * 9.5 * 19.5 * 0.5), 1e-9);
        // It = 4·Am²·t / perimeter for a uniform wall.
        EXPECT_NEAR(r.InerziaTorsionale, 4 * std::pow(9.5 * 19.5, 2) * 0.5 / (2 * (9.5 + 19.5)), 1e-9);
        EXPECT_NEAR(r.AreaTaglio, 28.4 * 20 / 30, 1e-9);
        // Walls of 5 and 10 mm: the thinner wall carries the larger stress.
        p.SpessoreAla = 1.0;
        d.Profilato = p;
        EXPECT_NEAR(CostantiSezione(d).TauTorsioneMax, T / (2 * 9.5 * 19.0 * 0.5), 1e-9);
    }
    {
        // Tube R = 10, Ri = 9.6: J = π/2 (R⁴ − Ri⁴), τ = T·R/J.
        ProfiloAcciaio p = Laminato("Tubi", 20, 20, 0.4, 0.4, 10, 24.6);
        p.RaggioEstremita = 9.6f;
        DatiCostantiSez d = Dati("Profilato c", p, 1200, 1200);
        d.MomentoTorcente = T / 100;
        const RisultatiCostantiSez r = CostantiSezione(d);
        const double J = std::numbers::pi / 2 * (std::pow(10.0, 4) - std::pow(9.6f, 4));
        EXPECT_NEAR(r.InerziaTorsionale, J, 1e-6 * J);
        EXPECT_NEAR(r.TauTorsioneMax, T * 10 / J, 1e-6);
        EXPECT_NEAR(r.AreaTaglio, 2 * 24.6 / std::numbers::pi, 1e-9);
    }
    {
        // Solid square of side 4: It = 0.141·a⁴, τ = T/(0.208·a³).
        ProfiloAcciaio p = Laminato("rett", 4, 4, 4, 0, 0, 16);
        DatiCostantiSez d = Dati("rettangolare", p, 21.33, 21.33);
        d.MomentoTorcente = T / 100;
        const RisultatiCostantiSez r = CostantiSezione(d);
        EXPECT_NEAR(r.InerziaTorsionale, 0.1406 * 256, 0.005 * 0.1406 * 256);
        EXPECT_NEAR(r.TauTorsioneMax, T / (0.208 * 64), 0.005 * T / (0.208 * 64));
        EXPECT_NEAR(r.AreaTaglio, 0.9 * 16, 1e-9);
        // A thin strip 10 × 0.5: It → b·t³/3, τ → 3T/(b·t²).
        EXPECT_NEAR(InerziaTorsionaleRettangolo(10, 0.5), 10 * 0.125 / 3 * (1 - 0.63 * 0.05), 0.01 * 10 * 0.125 / 3);
        EXPECT_NEAR(TauTorsioneRettangolo(T, 0.5, 10), 3 * T / (10 * 0.25) * 1.03, 0.01 * 3 * T / 2.5);
    }
}

// Welded I with unequal flanges: 30 × 2 above, 15 × 2 below, web 46 × 1, no welds. Half the
// area (68 cm²) lies below y = 40, so Wpl,y = 30·39 + 38·19 + 8·4 + 60·9 = 2464 cm³, less than
// twice the static moment about the centroid; Wpl,z = Σ b²t/4 = 450 + 112.5 + 11.5 = 574 cm³.
TEST(CostantiSezione, WeldedIPlasticModuliAboutTheEqualAreaAxis) {
    const ProfiloAcciaio p = prova::Saldato(50, 30, 2, 15, 2, 1, 0);
    const RisultatiCostantiSez r = CostantiSezione(Dati("a doppio T", p, 50000, 4700));
    EXPECT_NEAR(r.Profilato.ModuloPlasticoY, 2464, 1e-6);
    EXPECT_NEAR(r.Profilato.ModuloPlasticoZ, 574, 1e-9);
    EXPECT_FLOAT_EQ(r.Profilato.Base, 30);
    EXPECT_FLOAT_EQ(r.Profilato.SpessoreAla, 2);
    // Iw = ts·ti·h'²·bs³·bi³ / (12(ts·bs³ + ti·bi³)), It = Σ b·t³/3.
    const double hp = 48;
    EXPECT_NEAR(r.Ingobbamento, 4 * hp * hp * 27000 * 3375 / (12 * (2 * 27000 + 2 * 3375.0)), 1e-6);
    EXPECT_NEAR(r.InerziaTorsionale, (30 * 8 + 15 * 8 + 46) / 3.0, 1e-9);
    // With fillet welds the plastic modulus grows by the welds' share, symmetric flanges give
    // twice the half-section's static moment.
    const ProfiloAcciaio q = prova::Saldato(50, 20, 2, 20, 2, 1, 0.6);
    const double S = 20 * 2 * 24 + 23 * 23 / 2.0 + 0.36 * (23 - 0.2);
    EXPECT_NEAR(CostantiSezione(Dati("a doppio T", q, 50000, 2700)).Profilato.ModuloPlasticoY, 2 * S, 1e-6 * S);
}

// The thin-walled path of the profiled sheets on a channel's mid-line (web 20, flanges 8,
// t = 0.3, single-precision thickness): Iw = t·b³·h²/12 · (3b + 2h)/(6b + h), It = Σ l·t³/3, Wpl,y = b·t·h + t·h²/4.
TEST(CostantiSezione, SheetMidLineGivesTheThinWalledChannelConstants) {
    ProfiloAcciaio p = Laminato("A55", 20, 8, 0.3, 0.3, 0, 10.8);
    DatiCostantiSez d;
    d.TipoSezione = "Lamiera Grecata";
    d.Profilato = p;
    d.Fyk = 2350;
    d.InerziaXi = d.InerziaXOrig = 650;
    d.InerziaEta = d.InerziaYOrig = 60;
    d.XLineaMedia = {8, 0, 0, 8};
    d.YLineaMedia = {10, 10, -10, -10};
    const RisultatiCostantiSez r = CostantiSezione(d);
    ASSERT_EQ(r.Esito, EsitoCostanti::Calcolate);
    const double t = 0.3, b = 8, h = 20;
    EXPECT_NEAR(r.Ingobbamento, t * b * b * b * h * h / 12 * (3 * b + 2 * h) / (6 * b + h), 1e-6 * 4819);
    EXPECT_NEAR(r.InerziaTorsionale, (2 * b + h) * t * t * t / 3, 1e-6);
    EXPECT_NEAR(r.Profilato.ModuloPlasticoY, b * t * h + t * h * h / 4, 1e-5);
    EXPECT_EQ(r.NumElementiProf, 3);
    ASSERT_EQ(r.LunghezzaElemento.size(), 3u);
    EXPECT_NEAR(r.LunghezzaElemento[1], 20, 1e-12);
    // No outline: the fibres from the mid-line, half a thickness out.
    EXPECT_NEAR(r.DistFibraY, 10 + t / 2, 1e-6);
}

TEST(CostantiSezione, SectionsWithoutARuleAreRefusedOrSkipped) {
    ProfiloAcciaio p = Laminato("poligonale 6", 10, 10, 0.5, 0.5, 5, 15);
    const RisultatiCostantiSez r = CostantiSezione(Dati("Profilato c", p, 200, 200));
    EXPECT_EQ(r.Esito, EsitoCostanti::SezioneNonProcessata);
    EXPECT_EQ(r.Messaggio, "Valori sull'instabilità non attendibili.\nSezione non processata.");
    p.Nome = "XYZ";
    EXPECT_EQ(CostantiSezione(Dati("generica", p, 200, 200)).Esito, EsitoCostanti::SezioneGenerica);
}

}  // namespace
}  // namespace dunor::acciaio
