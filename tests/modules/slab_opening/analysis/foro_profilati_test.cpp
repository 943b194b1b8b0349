// Steel rim beams: the profile a design moment takes and the profile's resistances, against
// VRd = fy·Av/(√3·γM0) and MRd = fy·Wpl/γM0 by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/slab_opening/analysis/foro_profilati.h"

namespace dunor {
namespace {

TEST(ProfilatiForo, ChoiceByTheNeededModulus) {
    TraveForo t;
    // No moment needs no modulus: the first profile.
    EXPECT_EQ(ProfilatoTraveForo(t, 235, 1.05, "", "superiore"), "");
    EXPECT_EQ(t.Profilo.Nome, "HEA 100");
    // 2655.1 kg·m with S235: 10·1.05·2655.1/235 = 118.6 cm³, above HEA 100 (83.0) and HEB 100
    // (104.2): HEM 100 by the catalogue's order, before the lighter deeper ones.
    t.MEd = -2655.1;
    EXPECT_EQ(ProfilatoTraveForo(t, 235, 1.05, "", "superiore"), "");
    EXPECT_NEAR(t.WplRichiesto, 118.6, 0.05);
    EXPECT_EQ(t.Profilo.Nome, "HEM 100");
    // A moment no profile carries ends the run, the beam without profile.
    t.MEd = 1e6;
    EXPECT_EQ(ProfilatoTraveForo(t, 235, 1.05, "", "destra"),
              "Nessun profilato del catalogo è sufficiente per la trave destra.");
    EXPECT_EQ(t.Profilo.Nome, "");
    EXPECT_EQ(t.MRdProfilo, 0);
    // A chosen profile, whatever the moment; the name compared without outer blanks.
    t.MEd = 1e6;
    EXPECT_EQ(ProfilatoTraveForo(t, 235, 1.05, "IPE 200 ", "sinistra"), "");
    EXPECT_EQ(t.Profilo.Nome, "IPE 200");
    EXPECT_EQ(ProfilatoTraveForo(t, 235, 1.05, "IPE 210", "sinistra"), "Profilato non trovato nel catalogo.");
    EXPECT_EQ(t.Profilo.Nome, "");
}

TEST(ProfilatiForo, ResistancesByHand) {
    // IPE 200 (h 20, b 10, tf 0.85, tw 0.56, r 1.2): A = 2·10·0.85 + 18.3·0.56 + (4 − π)·1.44 =
    // 28.484, Av = A − 17 + (0.56 + 2.4)·0.85 = 14.000; HEB 160 (16, 16, 1.3, 0.8, 1.5).
    const struct {
        int pos;
        double fy;
    } casi[] = {{64, 275}, {11, 355}};
    for (const auto& c : casi) {
        const ProfiloForo p = *TabellaAcciaio(c.pos);
        SCOPED_TRACE(p.Nome);
        const double pi = std::acos(-1.0);
        const double A = 2 * p.Base * p.SpessoreAla + (p.Altezza - 2 * p.SpessoreAla) * p.SpessoreAnima +
                         (4 - pi) * p.RaggioRaccordo * p.RaggioRaccordo;
        const double av = A - 2 * p.Base * p.SpessoreAla + (p.SpessoreAnima + 2 * p.RaggioRaccordo) * p.SpessoreAla;
        // N/mm² × cm² = 100 N; N/mm² × cm³ = 1000 N·mm.
        const double vrd = c.fy * av * 100 / std::sqrt(3.0) / 1.05 / 1000;           // kN
        const double mrd = c.fy * p.ModuloPlasticoY * 1000 / 1.05 / 1e6;             // kN·m
        TraveForo t;
        t.TMax = 0.3 * vrd * 100;  // kg: shear ratio 0.3, negligible
        ResistenzeProfiloForo(t, p, c.fy, 1.05);
        EXPECT_NEAR(t.VRdProfilo, vrd, 1e-9);
        EXPECT_NEAR(t.MRdProfilo, mrd, 1e-9);
        EXPECT_NEAR(t.RapportoTaglio, 0.3, 1e-12);
        EXPECT_EQ(t.MVRdProfilo, t.MRdProfilo);
        // A ratio of exactly 0.5 takes the reduced branch with ρ = 0: MVRd = MRd.
        t.TMax = 0.5 * vrd * 100;
        ResistenzeProfiloForo(t, p, c.fy, 1.05);
        EXPECT_NEAR(t.MVRdProfilo, mrd, 1e-9);
        // Ratio 0.8: ρ = 0.36, Wpl − ρ Av² / (4 tw).
        t.TMax = 0.8 * vrd * 100;
        ResistenzeProfiloForo(t, p, c.fy, 1.05);
        const double w = p.ModuloPlasticoY - 0.36 * av * av / (4 * p.SpessoreAnima);
        EXPECT_NEAR(t.MVRdProfilo, c.fy * w / 1050, 1e-9);
        EXPECT_LT(t.MVRdProfilo, t.MRdProfilo);
        EXPECT_NEAR(t.MRdProfilo, mrd, 1e-9);
    }
}

// Fault pinned: the automatic choice took the first profile whose modulus exceeded the need,
// whatever the shear: MEd 1700 kg·m with VEd 8000 kg on S235 took HEA 100, whose moment under
// that shear, MV,Rd = 15.97 kN·m, is below 17. The choice now goes on to the first profile that
// carries both. By hand (EN 1993-1-1 6.2.6, 6.2.8), A and Av from the sections' outlines:
// HEA 100 (9.6, 10, 0.8, 0.5, r 1.2) Av = 7.56 cm², VRd = 235·7.56/(10·√3·1.05) = 97.7 kN,
// r = 0.819, ρ = 0.407; HEB 100 (10, 10, 1, 0.6, r 1.2) Av = 9.04 cm², VRd 116.8 kN, r 0.685,
// ρ 0.137.
TEST(ProfilatiForo, AutomaticChoiceCarriesTheShearToo) {
    const double pi = std::acos(-1.0), fy = 235, V = 80, M = 17;  // kN, kN·m
    const auto mvrd = [&](int pos) {
        const ProfiloForo p = *TabellaAcciaio(pos);
        const double av = 2 * p.Base * p.SpessoreAla + (p.Altezza - 2 * p.SpessoreAla) * p.SpessoreAnima +
                          (4 - pi) * p.RaggioRaccordo * p.RaggioRaccordo - 2 * p.Base * p.SpessoreAla +
                          (p.SpessoreAnima + 2 * p.RaggioRaccordo) * p.SpessoreAla;
        const double vrd = fy * av / (10 * std::sqrt(3.0) * 1.05);
        const double rho = (2 * V / vrd - 1) * (2 * V / vrd - 1);
        return fy * (p.ModuloPlasticoY - rho * av * av / (4 * p.SpessoreAnima)) / 1050;
    };
    ASSERT_EQ(NomeProfiloForo(1), "HEA 100");
    ASSERT_EQ(NomeProfiloForo(2), "HEB 100");
    ASSERT_GT(TabellaAcciaio(1)->ModuloPlasticoY, WplRichiestoForo(M * 100, fy, 1.05));
    EXPECT_NEAR(mvrd(1), 15.97, 0.01);
    EXPECT_GT(mvrd(2), M);
    TraveForo t;
    t.MEd = M * 100, t.TMax = -V * 100;
    EXPECT_EQ(ProfilatoTraveForo(t, fy, 1.05, "", "superiore"), "");
    EXPECT_EQ(t.Profilo.Nome, "HEB 100");
    EXPECT_NEAR(t.MVRdProfilo, mvrd(2), 1e-9);
    // Low shear: the modulus alone chooses, as before.
    t.TMax = 1000;
    EXPECT_EQ(ProfilatoTraveForo(t, fy, 1.05, "", "superiore"), "");
    EXPECT_EQ(t.Profilo.Nome, "HEA 100");
}

}  // namespace
}  // namespace dunor
