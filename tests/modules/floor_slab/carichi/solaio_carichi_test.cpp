#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "modules/floor_slab/analysis/solaio_carichi.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

// A slab of three spans with both cantilevers, H 24, s 4, b 10, i 50, cantilevers 20 and 16 deep.
DatiSolaio Solaio(double H = 24, double s = 4, double b = 10, double i = 50) {
    DatiSolaio d;
    DimensionaSolaio(d, 3);
    d.AltezzaSolaio = H;
    d.SpessoreSoletta = s;
    d.LarghezzaNervatura = b;
    d.InterasseTravetti = i;
    d.LuceSbalzoSin = 120;
    d.AltezzaSbalzoSin = 20;
    d.LuceSbalzoDes = 150;
    d.AltezzaSbalzoDes = 16;
    return d;
}

struct Finiture {
    bool massetto = false, intonaco = false, pavimento = false, tramezzi = false;
};

StatoOpzioniModulo Opzioni(Finiture f) {
    StatoOpzioniModulo o;
    o.Massetto = f.massetto;
    o.SpessMassetto = 4;
    o.PSMassetto = 2000;
    o.Intonaco = f.intonaco;
    o.SpessIntonaco = 1.5;
    o.PSIntonaco = 1800;
    o.Pavimento = f.pavimento;
    o.SpessPavimento = 2;
    o.PSPavimento = 2000;
    o.Tramezzi = f.tramezzi;
    o.IncTramezzi = 100;
    return o;
}

// The independent reading: the slab as layers per m² of plan. The topping is a full layer of
// concrete; below it the ribs fill b / i of the plan and the blocks the rest; each finish is its
// unit weight times its thickness [kg/m²].
double G1PerArea(double H, double s, double b, double i) {
    return (2500 * (s + (H - s) * b / i) + 600 * (H - s) * (1 - b / i)) / 100;
}
double FiniturePerArea(const StatoOpzioniModulo& o) {
    return (o.Massetto ? o.PSMassetto * o.SpessMassetto / 100 : 0) +
           (o.Intonaco ? o.PSIntonaco * o.SpessIntonaco / 100 : 0) +
           (o.Pavimento ? o.PSPavimento * o.SpessPavimento / 100 : 0);
}

struct CasoCarichi {
    const char* nome;
    double H, s, b, i;
    Finiture finiture;
    int tipo;
    double g1_travetto;  // slab G1 per joist strip [kg/m], worked by hand
    double g1, g2;       // slab loads [kg/m²], worked by hand
};

class CarichiCampate : public ::testing::TestWithParam<CasoCarichi> {};

TEST_P(CarichiCampate, MatchTheWorkedValuesAndTheLayerReading) {
    const CasoCarichi& c = GetParam();
    const StatoOpzioniModulo o = Opzioni(c.finiture);
    const CarichiSolaio r = CalcolaCarichiSolaio(Solaio(c.H, c.s, c.b, c.i), o, c.tipo);
    ASSERT_TRUE(r.completo()) << r.messaggio;
    ASSERT_TRUE(r.campate.calcolato);
    EXPECT_NEAR(r.campate.G1Travetto, c.g1_travetto, 1e-9);
    EXPECT_NEAR(r.campate.G1, c.g1, 1e-9);
    EXPECT_NEAR(r.campate.G2, c.g2, 1e-9);
    // The layer reading, rounded as the values are shown (tolerance: half the last decimal).
    const double g1 = G1PerArea(c.H, c.s, c.b, c.i), fin = FiniturePerArea(o);
    const double par = o.Tramezzi ? o.IncTramezzi : 0;
    const bool strutturali = c.tipo == kFinitureStrutturali;
    EXPECT_NEAR(r.campate.G1, g1 + (strutturali ? fin : 0), 0.05 + 1e-9);
    EXPECT_NEAR(r.campate.G2, (strutturali ? 0 : fin) + par, 0.05 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CarichiCampate,
    ::testing::Values(
        // (20·10·2500 + 4·50·2500 + 20·40·600) / 10000 = 148 kg/m, × 100 / 50 = 296 kg/m².
        CasoCarichi{"h24_senza_finiture", 24, 4, 10, 50, {}, kFinitureNonStrutturali, 148, 296, 0},
        // A 4 cm screed of 2000 kg/m³ adds 80 to G2, or to G1 when the finishes are structural.
        CasoCarichi{"massetto_non_strutturale", 24, 4, 10, 50, {.massetto = true}, kFinitureNonStrutturali, 148, 296, 80},
        CasoCarichi{"massetto_strutturale", 24, 4, 10, 50, {.massetto = true}, kFinitureStrutturali, 148, 376, 0},
        // (16·12·2500 + 4·60·2500 + 16·48·600) / 10000 = 154.08 kg/m = 256.8 kg/m².
        CasoCarichi{"h20_indipendente", 20, 4, 12, 60, {}, kFinitureNonStrutturali, 154.08, 256.8, 0},
        // Screed 80, plaster 27, floor finish 40; partitions 100 stay in G2 with either kind.
        CasoCarichi{"tutte_non_strutturali", 24, 4, 10, 50, {true, true, true, true}, kFinitureNonStrutturali, 148, 296, 247},
        CasoCarichi{"tutte_strutturali", 24, 4, 10, 50, {true, true, true, true}, kFinitureStrutturali, 148, 443, 100},
        // A kind not yet set counts the finishes as non-structural.
        CasoCarichi{"tipo_non_impostato", 24, 4, 10, 50, {.massetto = true}, 0, 148, 296, 80},
        // (20·10·2500 + 4·45·2500 + 20·35·600) / 10000 = 137 kg/m, 304.444… shown and kept as 304.4.
        CasoCarichi{"arrotondato_a_un_decimale", 24, 4, 10, 45, {}, kFinitureNonStrutturali, 137, 304.4, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// Each cantilever with its own depth; partitions are the spans' alone.
TEST(CarichiSolaio, CantileversUseTheirOwnDepthAndCarryNoPartitions) {
    rt::set_decimal_separator(',');
    const StatoOpzioniModulo o = Opzioni({.massetto = true, .tramezzi = true});
    const CarichiSolaio r = CalcolaCarichiSolaio(Solaio(), o, kFinitureNonStrutturali);
    ASSERT_TRUE(r.completo());
    // Left, 20 deep: (16·10·2500 + 4·50·2500 + 16·40·600) / 10000 = 128.4 kg/m = 256.8 kg/m².
    EXPECT_NEAR(r.sbalzo_sin.G1Travetto, 128.4, 1e-9);
    EXPECT_NEAR(r.sbalzo_sin.G1, G1PerArea(20, 4, 10, 50), 0.05);
    EXPECT_NEAR(r.sbalzo_sin.G2, 80, 1e-9);
    // Right, 16 deep: (12·10·2500 + 4·50·2500 + 12·40·600) / 10000 = 108.8 kg/m = 217.6 kg/m².
    EXPECT_NEAR(r.sbalzo_des.G1, 217.6, 1e-9);
    EXPECT_NEAR(r.sbalzo_des.G2, 80, 1e-9);
    EXPECT_NEAR(r.campate.G2, 180, 1e-9);
    EXPECT_EQ(r.campate.TestoG2, "180,0");

    const auto& k = r.caselle;
    EXPECT_EQ(k[0].campo, kCampoCaricoG1SbalzoSin);
    EXPECT_EQ(k[1].campo, kCampoCaricoG2SbalzoSin);
    EXPECT_EQ(k[2].campo, kCampoCaricoG1SbalzoDes);
    EXPECT_EQ(k[3].campo, kCampoCaricoG2SbalzoDes);
    EXPECT_EQ(k[0].testo, "256,8");
    EXPECT_EQ(k[1].testo, "80,0");
    EXPECT_EQ(k[2].testo, "217,6");
    EXPECT_DOUBLE_EQ(k[2].valore, 217.6);
    rt::set_decimal_separator('.');
    EXPECT_EQ(CalcolaCarichiSolaio(Solaio(), o, kFinitureNonStrutturali).caselle[0].testo, "256.8");
}

// With structural finishes and no partitions every G2 is 0 and both cantilever G2 boxes read "0".
TEST(CarichiSolaio, StructuralFinishesLeaveEveryG2AtZero) {
    rt::set_decimal_separator(',');
    DatiSolaio d = Solaio();
    const CarichiSolaio r = CalcolaCarichiSolaio(d, Opzioni({true, true, true, false}), kFinitureStrutturali);
    ApplicaCarichiSolaio(d, r);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.CaricoG2[k], 0) << "campata " << k;
    EXPECT_EQ(d.CaricoG1[2], 443);
    EXPECT_EQ(r.campate.TestoG2, "0,0");
    EXPECT_EQ(rt::typed_number(d.TestoDati[kCampoCaricoG2SbalzoSin]), 0);
    EXPECT_EQ(rt::typed_number(d.TestoDati[kCampoCaricoG2SbalzoDes]), 0);
    EXPECT_EQ(d.CaricoG2SbalzoSin, 0);
    EXPECT_EQ(d.CaricoG2SbalzoDes, 0);
    // Left, 20 deep: 256.8 + 147 of finishes.
    EXPECT_NEAR(d.CaricoG1SbalzoSin, 403.8, 1e-9);
}

// A cantilever of length 0 gets "0" in both boxes, whatever its depth (even one that could give
// no load), and its depth is not questioned.
TEST(CarichiSolaio, AMissingCantileverGetsZeroInBothBoxes) {
    DatiSolaio d = Solaio();
    d.LuceSbalzoSin = 0;
    d.AltezzaSbalzoSin = 2;  // thinner than the topping: would be refused on a real cantilever
    const CarichiSolaio r = CalcolaCarichiSolaio(d, Opzioni({.massetto = true}), kFinitureNonStrutturali);
    EXPECT_TRUE(r.completo()) << r.messaggio;
    EXPECT_FALSE(r.sbalzo_sin.calcolato);
    EXPECT_EQ(r.caselle[0].testo, "0");
    EXPECT_EQ(r.caselle[1].testo, "0");
    EXPECT_EQ(r.caselle[0].valore, 0);
    EXPECT_TRUE(r.sbalzo_des.calcolato);
}

// Writing the result: the four boxes and every span's permanent loads, over what was typed; the
// variable loads and the cantilever elements of the span arrays are left alone.
TEST(CarichiSolaio, ApplyingOverwritesEverySpanAndTheBoxes) {
    rt::set_decimal_separator(',');
    DatiSolaio d = Solaio();
    for (int k = 0; k <= 4; ++k) {
        d.CaricoG1[k] = 999;
        d.CaricoG2[k] = 999;
        d.CaricoQ[k] = 200;
    }
    d.TestoDati[kCampoCaricoG1SbalzoSin] = "12";
    ApplicaCarichiSolaio(d, CalcolaCarichiSolaio(d, Opzioni({}), kFinitureNonStrutturali));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.CaricoG1[k], 296);
        EXPECT_EQ(d.CaricoG2[k], 0);
    }
    EXPECT_EQ(d.CaricoG1[0], 999);
    EXPECT_EQ(d.CaricoG1[4], 999);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(d.CaricoQ[k], 200);
    EXPECT_EQ(d.TestoDati[kCampoCaricoG1SbalzoSin], "256,8");
    EXPECT_EQ(d.CaricoG1SbalzoSin, 256.8);
    EXPECT_EQ(d.TestoDati[kCampoCaricoG2SbalzoDes], "0,0");

    // A record whose arrays were never sized still gets its boxes, and nothing else is touched.
    DatiSolaio vuoto = Solaio();
    vuoto.CaricoG1.clear();
    vuoto.CaricoG2.clear();
    ApplicaCarichiSolaio(vuoto, CalcolaCarichiSolaio(vuoto, Opzioni({}), kFinitureNonStrutturali));
    EXPECT_EQ(vuoto.TestoDati[kCampoCaricoG1SbalzoDes], "217,6");
    EXPECT_TRUE(vuoto.CaricoG1.empty());
}

// Options that give no number (a unit weight read as not a number) calculate nothing either.
TEST(CarichiSolaio, OptionsThatAreNoNumberCalculateNothing) {
    StatoOpzioniModulo o = Opzioni({.massetto = true, .tramezzi = true});
    o.PSMassetto = std::numeric_limits<double>::quiet_NaN();
    const CarichiSolaio r = CalcolaCarichiSolaio(Solaio(), o, kFinitureNonStrutturali);
    EXPECT_EQ(r.messaggio, "Finiture o tramezzi non validi nelle opzioni: carichi permanenti non calcolati.");
    EXPECT_FALSE(r.campate.calcolato || r.sbalzo_sin.calcolato || r.sbalzo_des.calcolato);
    EXPECT_EQ(r.caselle[0].testo, "");
    // Partitions alone reach only the spans.
    o = Opzioni({.tramezzi = true});
    o.IncTramezzi = std::numeric_limits<double>::infinity();
    const CarichiSolaio t = CalcolaCarichiSolaio(Solaio(), o, kFinitureNonStrutturali);
    EXPECT_FALSE(t.campate.calcolato);
    EXPECT_TRUE(t.sbalzo_sin.calcolato && t.sbalzo_des.calcolato);
}

struct CasoDifetto {
    const char* nome;
    void (*guasta)(DatiSolaio&);
    std::string messaggio;
    int campo;
    bool campate, sbalzo_sin, sbalzo_des;  // which parts are still calculated
};

class GeometriaSenzaCarichi : public ::testing::TestWithParam<CasoDifetto> {};

// A section that gives no meaningful load is not calculated: its loads are empty (value 0) so that
// the run refuses them, the reason names the box at fault, nothing divides by zero.
TEST_P(GeometriaSenzaCarichi, IsReportedAndLeavesItsLoadsEmpty) {
    const CasoDifetto& c = GetParam();
    DatiSolaio d = Solaio();
    c.guasta(d);
    const CarichiSolaio r = CalcolaCarichiSolaio(d, Opzioni({.massetto = true, .tramezzi = true}), kFinitureNonStrutturali);
    EXPECT_EQ(r.messaggio, c.messaggio);
    EXPECT_EQ(r.campo_errato, c.campo);
    EXPECT_EQ(r.campate.calcolato, c.campate);
    EXPECT_EQ(r.sbalzo_sin.calcolato, c.sbalzo_sin);
    EXPECT_EQ(r.sbalzo_des.calcolato, c.sbalzo_des);
    for (const CarichiParte* p : {&r.campate, &r.sbalzo_sin, &r.sbalzo_des}) {
        EXPECT_TRUE(std::isfinite(p->G1) && std::isfinite(p->G2));
        if (!p->calcolato) {
            EXPECT_EQ(p->TestoG1, "");
            EXPECT_EQ(p->G1, 0);
            EXPECT_EQ(p->G2, 0);
        }
    }
    EXPECT_EQ(r.caselle[0].testo.empty(), !c.sbalzo_sin);
    EXPECT_EQ(r.caselle[3].testo.empty(), !c.sbalzo_des);
    DimensionaSolaio(d, 3);
    ApplicaCarichiSolaio(d, r);
    EXPECT_EQ(d.CaricoG1[1], c.campate ? 296 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, GeometriaSenzaCarichi,
    ::testing::Values(
        CasoDifetto{"interasse_nullo", [](DatiSolaio& d) { d.InterasseTravetti = 0; },
                    "Interasse travetti non valido: carichi permanenti non calcolati.", kCampoInterasseTravetti, false, false, false},
        CasoDifetto{"interasse_negativo", [](DatiSolaio& d) { d.InterasseTravetti = -50; },
                    "Interasse travetti non valido: carichi permanenti non calcolati.", kCampoInterasseTravetti, false, false, false},
        CasoDifetto{"nervatura_oltre_interasse", [](DatiSolaio& d) { d.LarghezzaNervatura = 60; },
                    "Spessore nervatura maggiore dell'interasse travetti: carichi permanenti non calcolati.",
                    kCampoLarghezzaNervatura, false, false, false},
        CasoDifetto{"soletta_oltre_altezza", [](DatiSolaio& d) { d.AltezzaSolaio = 3; },
                    "Altezza solaio minore dello spessore soletta: carichi permanenti non calcolati.", kCampoAltezzaSolaio,
                    false, true, true},
        CasoDifetto{"altezza_non_numero", [](DatiSolaio& d) { d.AltezzaSolaio = std::numeric_limits<double>::quiet_NaN(); },
                    "Altezza solaio non valida: carichi permanenti non calcolati.", kCampoAltezzaSolaio, false, false, false},
        CasoDifetto{"soletta_negativa", [](DatiSolaio& d) { d.SpessoreSoletta = -1; },
                    "Spessore soletta non valido: carichi permanenti non calcolati.", kCampoSpessoreSoletta, false, false, false},
        CasoDifetto{"sbalzo_sinistro_sottile", [](DatiSolaio& d) { d.AltezzaSbalzoSin = 0; },
                    "Altezza sbalzo sinistro minore dello spessore soletta: carichi permanenti non calcolati.",
                    kCampoAltezzaSbalzoSin, true, false, true},
        CasoDifetto{"sbalzo_destro_infinito", [](DatiSolaio& d) { d.AltezzaSbalzoDes = std::numeric_limits<double>::infinity(); },
                    "Altezza sbalzo destro non valida: carichi permanenti non calcolati.", kCampoAltezzaSbalzoDes, true, true, false}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor
