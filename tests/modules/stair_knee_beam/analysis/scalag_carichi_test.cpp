// The stair's automatic loads against hand computations: the flight, the landings (solid and
// lightened), the finishes, F1 of the floor beam and the nine line loads of the knee beam.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/stair_knee_beam/analysis/scalag_carichi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class CarichiScalaG : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // A record typed as the boxes hold it (point texts read with either separator).
    static DatiScalaG scala(std::initializer_list<std::pair<int, const char*>> caselle) {
        DatiScalaG d;
        for (const auto& [i, t] : caselle) d.TXT_Dati[static_cast<std::size_t>(i)] = t;
        LeggiDatiMaschera(d);
        GeoGradino(d);
        return d;
    }
    StatoOpzioniModulo o;
};

// The flight per m²: γ 2500, b_r 120, s_r 16, cos α 0.8 (run 320, rise 240), riser 16 (15
// steps), no finishes: 2500 × 0.16 / 0.8 + 2500 × 0.08 = 700; the landing 20 cm solid is 500
// whatever the flight's width; a lightened landing H 24, s 4, b_t 10, i_t 50 is
// (50 + 50 + 48) / 0.5 = 296.
TEST_F(CarichiScalaG, RampaEPianerottoliDeiCasiNoti) {
    struct Caso {
        const char* larghezza;
        int alleggerito;
        const char* rampa;
        const char* pianerottolo;
    };
    for (const Caso& c : {Caso{"120", 0, "700,0", "500,0"}, Caso{"90", 0, "700,0", "500,0"},
                          Caso{"120", 1, "700,0", "296,0"}}) {
        DatiScalaG d = scala({{kSgLarghezzaRampa, c.larghezza}, {kSgSpessoreSolettaRampa, "16"},
                              {kSgLuceRampa, "320"}, {kSgDislivelloPianerottoli, "240"}, {kSgNumGradini, "15"},
                              {kSgAltezzaPianerottolo, c.alleggerito ? "24" : "20"}, {kSgSpessoreSoletta, "4"},
                              {kSgLarghezzaTravetto, "10"}, {kSgInterasseTravetti, "50"}});
        d.SolaioAlleggerito = c.alleggerito;
        const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
        ASSERT_NEAR(std::cos(g.AngoloRampa), 0.8, 1e-12);
        const AmbienteCarichiScalaG a{o, 2, 2500};
        AnalisiCarichiScalaG(d, g, a, "Ramp");
        AnalisiCarichiScalaG(d, g, a, "Pian");
        EXPECT_EQ(d.TXT_Dati[kSgCaricoG1Rampa], c.rampa) << c.larghezza;
        EXPECT_EQ(d.TXT_Dati[kSgCaricoG1Pianerottolo], c.pianerottolo) << c.alleggerito;
        EXPECT_EQ(d.TXT_Dati[kSgCaricoG2Rampa], "0,0");
    }
}

// The knee-beam stair's own finishes: screed on the plan, plaster under the slab / cos α,
// cladding on treads and risers. With the finishes structural (TipoCaricoFiniture 1) box 60
// shows "0,0" and box 34 holds them.
TEST_F(CarichiScalaG, FinitureDellaRampa) {
    o.Massetto = o.Intonaco = o.Pavimento = true;
    o.SpessMassetto = 4, o.PSMassetto = 2000;
    o.SpessIntonaco = 1.5, o.PSIntonaco = 1800;
    o.SpessPavimento = 2, o.PSPavimento = 2400;
    DatiScalaG d = scala({{kSgLarghezzaRampa, "120"}, {kSgSpessoreSolettaRampa, "16"}, {kSgLuceRampa, "320"},
                          {kSgDislivelloPianerottoli, "240"}, {kSgNumGradini, "15"}});
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    const double p = 320.0 / 15;
    // By hand, per m²: 2000·0.04 = 80; 1800·0.015 / 0.8 = 33.75; 2400·0.02 (1 + 16 / p) = 84.
    const double g2 = 80 + 33.75 + 2400 * 0.02 * (1 + 16 / p);
    DatiScalaG non_strutturali = d;
    AnalisiCarichiScalaG(non_strutturali, g, {o, 2, 2500}, "Ramp");
    EXPECT_NEAR(non_strutturali.CaricoG2Rampa, g2, 0.051);
    EXPECT_EQ(non_strutturali.TXT_Dati[kSgCaricoG1Rampa], "700,0");
    AnalisiCarichiScalaG(d, g, {o, 1, 2500}, "Ramp");
    EXPECT_EQ(d.TXT_Dati[kSgCaricoG2Rampa], "0,0");
    EXPECT_NEAR(d.CaricoG1Rampa, 700 + g2, 0.051);
}

// The line loads on the knee beam and F1, each computed here by hand from the geometry:
// b_r 110, B 30, h 45, s_r 15, riser 17, tread 30 (run 270 and rise 160 give cos α), t 24,
// Δ 160, an infill of 1200 kg/m³, the adjacent floor 450 cm with 520 and 200 kg/m², the left
// landing 130.
TEST_F(CarichiScalaG, TraveAGinocchioEForzaF1AMano) {
    o.Tompagno = true;
    o.IncTompagno = 1200;
    DatiScalaG d = scala({{kSgLarghezzaRampa, "110"}, {kSgBaseTraveGinocchio, "30"}, {kSgAltezzaTraveGinocchio, "45"},
                          {kSgSpessoreSolettaRampa, "15"}, {kSgLuceRampa, "270"}, {kSgDislivelloPianerottoli, "160"},
                          {kSgNumGradini, "9"}, {kSgLarghezzaTrombino, "24"}, {kSgLucePianerottoloSx, "130"},
                          {kSgAltezzaPianerottolo, "20"}, {kSgCaricoG2Pianerottolo, "100"},
                          {kSgCaricoG2Rampa, "150"}, {kSgCaricoVariabile, "400"},
                          {kSgLuceSolaioOrtogonale, "450"}, {kSgCaricoPermSolaioOrtogonale, "520"},
                          {kSgCaricoVarSolaioOrtogonale, "200"}});
    // The riser of the case, whatever 160 / 9 gives.
    d.TXT_Dati[kSgAlzataGradino] = "17";
    LeggiDatiMaschera(d);
    d.AzioniSolaioAdiacente = 1;
    ASSERT_EQ(d.PedataGradino, 30);
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    const double cosa = 270 / std::hypot(270.0, 160.0);
    ASSERT_NEAR(std::cos(g.AngoloRampa), cosa, 1e-12);
    const AmbienteCarichiScalaG a{o, 2, 2500};

    // The flight per m² (rounded as box 34 shows it), then its line load.
    AnalisiCarichiScalaG(d, g, a, "Ramp");
    const double g1_rampa = std::round((2500 * 0.15 / cosa + 2500 * 0.085) * 10) / 10;
    ASSERT_NEAR(d.CaricoG1Rampa, g1_rampa, 1e-9);
    // The non-structural load of the flight as typed (no finishes in the options).
    d.TXT_Dati[kSgCaricoG2Rampa] = "150";
    LeggiDatiMaschera(d);
    const CarichiGinocchioScalaG k = CarichiGinocchioDiScalaG(d, g, a);
    EXPECT_NEAR(k.CaricoG1GinocchioRampa, 2500 * 0.45 * 0.30 / cosa + 110 * g1_rampa / 100, 1e-9);
    // The infill, as thick as the beam is wide: Δ − h, 1.5Δ − h, 2Δ − h high.
    const double Lp = 24.0 / 2 + 110;
    EXPECT_NEAR(k.CaricoG2GinocchioSx, Lp * 100 / 100 + 1200 * (160 - 45) * 0.30 / 100, 1e-9);
    EXPECT_NEAR(k.CaricoG2GinocchioRampa, 110 * 150.0 / 100 + 1200 * (1.5 * 160 - 45) * 0.30 / 100, 1e-9);
    EXPECT_NEAR(k.CaricoG2GinocchioDx, Lp * 100 / 100 + 1200 * (2 * 160 - 45) * 0.30 / 100, 1e-9);
    EXPECT_NEAR(k.CaricoQkGinocchioDx, Lp * 4 + 450 * 200 / 2.0 / 100, 1e-9);
    EXPECT_EQ(d.TXT_Dati[kSgCaricoG1GinocchioRampa], rt::format_number(k.CaricoG1GinocchioRampa, "0"));

    // F1: half the floor beam of span l = flight + left landing, with half the adjacent floor.
    AnalisiCarichiScalaG(d, g, a, "Forza");
    const double l = 270 + 130;
    const double trave = 2500 * 0.45 * 0.30;
    const double tompagno = 1200 * (160 - 45) * 0.30 / 100;
    const double f1 = l / 100 / 2 * (trave + 450 * 520 / 2.0 / 100) + l / 100 / 2 * tompagno +
                      l / 100 / 2 * (450 * 200 / 2.0 / 100);
    EXPECT_NEAR(d.ForzaF1Perm + d.ForzaF1Tompagno + d.ForzaF1Var, f1, 1e-9);
    EXPECT_EQ(d.TXT_Dati[kSgForzaF1], rt::format_number(f1, f1 == std::floor(f1) ? "0" : "0.0"));
    EXPECT_EQ(d.TXT_Dati[kSgAscissaF1], "400");
    EXPECT_EQ(d.TXT_Dati[kSgPesoTraveETompagno], TestoInteroODecimaleScalaG(trave + tompagno));

    // Without the adjacent floor: F1 and its abscissa 0.
    d.AzioniSolaioAdiacente = 0;
    AnalisiCarichiScalaG(d, g, a, "Forza");
    EXPECT_EQ(d.TXT_Dati[kSgForzaF1], "0");
    EXPECT_EQ(d.TXT_Dati[kSgAscissaF1], "0");
    EXPECT_EQ(d.ForzaF1, 0);
}

// Fault pinned: a beam deeper than the wall above it would be high (Δ 40, h 50: Δ − h = −10)
// gave a negative infill load, −36 kg/m lifting the left stretch and the floor beam (and the
// head beam 60 deep: −72). No wall there: 0; the flight's wall (1.5Δ − h = 10) and the right
// one (2Δ − h = 30) stand.
TEST_F(CarichiScalaG, TompagnoDiAltezzaNegativaNullo) {
    o.Tompagno = true;
    o.IncTompagno = 1200;
    DatiScalaG d = scala({{kSgLarghezzaRampa, "120"}, {kSgBaseTraveGinocchio, "30"}, {kSgAltezzaTraveGinocchio, "50"},
                          {kSgSpessoreSolettaRampa, "15"}, {kSgLuceRampa, "90"}, {kSgDislivelloPianerottoli, "40"},
                          {kSgNumGradini, "3"}, {kSgLarghezzaTrombino, "20"}, {kSgCaricoG2Pianerottolo, "100"},
                          {kSgCaricoG2Rampa, "150"}, {kSgBaseTraveTestataSx, "30"}, {kSgAltezzaTraveTestataSx, "60"},
                          {kSgBaseTraveTestataDx, "30"}, {kSgAltezzaTraveTestataDx, "60"}});
    ASSERT_GT(d.PedataGradino, 0);
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    const AmbienteCarichiScalaG a{o, 2, 2500};
    const CarichiGinocchioScalaG k = CarichiGinocchioDiScalaG(d, g, a);
    const double Lp = 20.0 / 2 + 120;
    EXPECT_NEAR(k.CaricoG2GinocchioSx, Lp * 100 / 100, 1e-9);
    EXPECT_NEAR(k.CaricoG2GinocchioRampa, 120 * 150.0 / 100 + 1200 * (1.5 * 40 - 50) * 0.30 / 100, 1e-9);
    EXPECT_NEAR(k.CaricoG2GinocchioDx, Lp * 100 / 100 + 1200 * (2 * 40 - 50) * 0.30 / 100, 1e-9);
    EXPECT_EQ(k.TompagnoTestataSx, 0);
    EXPECT_EQ(k.TompagnoTestataDx, 1200 * (2 * 40 - 60) * 0.30 / 100);
    EXPECT_EQ(ForzaF1DiScalaG(d, a).CaricoTompagno, 0);
}

TEST_F(CarichiScalaG, FormatoDiF1) {
    EXPECT_EQ(TestoInteroODecimaleScalaG(2.46), "2,5");
    EXPECT_EQ(TestoInteroODecimaleScalaG(1250), "1250");
}

// Without steps (tread 0) nothing is computed: no box, no value changes.
TEST_F(CarichiScalaG, SenzaPedataNullaECalcolato) {
    DatiScalaG d = scala({{kSgLarghezzaRampa, "120"}, {kSgSpessoreSolettaRampa, "16"}, {kSgLuceRampa, "300"},
                          {kSgDislivelloPianerottoli, "170"}, {kSgNumGradini, "0"}, {kSgCaricoG1Rampa, "55"}});
    ASSERT_EQ(d.PedataGradino, 0);
    const DatiScalaG prima = d;
    for (const char* gruppo : {"Ramp", "Pian", "Forza", ""})
        EXPECT_TRUE(AnalisiCarichiScalaG(d, CalcolaGeometriaScalaG(d), {o, 2, 2500}, gruppo).empty());
    EXPECT_EQ(d, prima);
}

}  // namespace
}  // namespace dunor
