#include "dialogs/regole_estremi.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace dunor {
namespace {

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();  // the box is not written

// Three spans of 400 cm between a left cantilever of 100 and a right one of 80, cover 3, layer
// distances 40 in the spans, 30 and 25 in the cantilevers; a bar inside span 1 from 150 to 450
// anchored 40 at each end: A = 110, B = 490, eL = -10, eR = -810, roomL = 107, roomR = 887.
DatiEstremi base(int modulo, const char* tipo) {
    DatiEstremi d;
    d.modulo = modulo;
    d.tipo = tipo;
    d.c = 3;
    d.N = 3;
    d.k = 1;
    d.h = 40;
    d.hs = 30;
    d.hd = 25;
    d.Ls = 100;
    d.Ld = 80;
    d.Hk = {50, 46, 46, 46, 50};
    d.AltezzaSolaio = 24;
    d.AltezzaSbalzoSin = 20;
    d.AltezzaSbalzoDes = 24;
    d.X = {150, 450};
    d.LancSin = 40;
    d.LancDes = 40;
    d.XIC = {0, 100, 500, 900, 1300};
    d.XPrimoSel = 150;
    d.XUltimoSel = 450;
    return d;
}

// A bar that reaches past the last support: X(n) = 1310 with an anchorage of 10, eR = 20.
void oltre_ultimo(DatiEstremi& d) {
    d.X = {950, 1310};
    d.LancDes = 10;
    d.XUltimoSel = 1310;
}

struct Caso {
    const char* nome;
    Estremo e;
    int posizione;
    int modulo;
    const char* tipo;
    std::function<void(DatiEstremi&)> prepara;
    bool rifiutato;
    double dx = kNo, dy = kNo;
    double altro_dx = kNo, altro_dy = kNo;
    int k = -1;  // -1: not checked
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

void nulla(DatiEstremi&) {}

void atteso(const std::optional<double>& v, double e, const char* nome, const char* cosa) {
    if (std::isnan(e)) {
        EXPECT_FALSE(v.has_value()) << nome << ": " << cosa << " written";
    } else {
        ASSERT_TRUE(v.has_value()) << nome << ": " << cosa << " not written";
        EXPECT_NEAR(*v, e, 1e-9) << nome << ": " << cosa;
    }
}

class Regole : public ::testing::TestWithParam<Caso> {};

TEST_P(Regole, ProposeOrRefuse) {
    const Caso& c = GetParam();
    DatiEstremi d = base(c.modulo, c.tipo);
    c.prepara(d);
    const EsitoEstremo r = RegolaEstremo(c.e, c.posizione, d);
    EXPECT_EQ(r.rifiutato, c.rifiutato) << c.nome;
    if (c.rifiutato) {
        EXPECT_FALSE(r.questo.dx || r.questo.dy || r.altro.dx || r.altro.dy) << c.nome;
    } else {
        atteso(r.questo.dx, c.dx, c.nome, "dX");
        atteso(r.questo.dy, c.dy, c.nome, "dY");
        atteso(r.altro.dx, c.altro_dx, c.nome, "other end's dX");
        atteso(r.altro.dy, c.altro_dy, c.nome, "other end's dY");
    }
    if (c.k >= 0) {
        EXPECT_EQ(r.k, c.k) << c.nome;
    }
}

using E = Estremo;
constexpr E S = Estremo::Sinistro, D = Estremo::Destro;

INSTANTIATE_TEST_SUITE_P(
    Tabella, Regole,
    ::testing::Values(
        // ================= left end, floor slab =================
        Caso{"sx1_solaio_k1", S, 1, 1, "dir_sup", nulla, false, -10, 0},
        // An inner span: L0 = 0, so the start must lie more than c + 10 right of support 1.
        Caso{"sx1_solaio_interna_accetta", S, 1, 1, "dir_sup", [](DatiEstremi& d) { d.k = 2; d.X = {154, 450}; }, false, -10, 0},
        Caso{"sx1_solaio_interna_rifiuta", S, 1, 1, "dir_sup", [](DatiEstremi& d) { d.k = 2; d.X = {153, 450}; }, true},
        Caso{"sx1_solaio_sbalzo_limitato", S, 1, 1, "mol_sin", [](DatiEstremi& d) { d.k = 0; }, false, 10, 0, kNo, kNo, 1},
        Caso{"sx2_solaio", S, 2, 1, "dir_sup", nulla, false, -40, -40},
        Caso{"sx2_solaio_A1S", S, 2, 1, "pie_inf", [](DatiEstremi& d) { d.codice_pos = "A1S"; }, false, -30, -30, 30, -30},
        Caso{"sx2_solaio_ultimo_appoggio", S, 2, 1, "dir_sup",
             [](DatiEstremi& d) { d.codice_pos = "A4D"; d.LuceSbalzoAltro = 50; }, false, -25, -25, 25, -25},
        Caso{"sx2_solaio_senza_spazio", S, 2, 1, "dir_sup", [](DatiEstremi& d) { d.Ls = 33; }, true},
        Caso{"sx2_solaio_tipo_inferiore", S, 2, 1, "dir_inf", nulla, true},
        Caso{"sx2_solaio_mol_sin", S, 2, 1, "mol_sin", nulla, false, 30, -30},
        Caso{"sx3_solaio_k1", S, 3, 1, "dir_inf", nulla, false, -40, 40},
        Caso{"sx3_solaio_interna_rifiuta", S, 3, 1, "dir_inf", [](DatiEstremi& d) { d.k = 2; }, true},
        Caso{"sx3_solaio_sbalzo_alto", S, 3, 1, "dir_inf", [](DatiEstremi& d) { d.k = 2; d.AltezzaSbalzoSin = 24; }, false, -40, 40},
        Caso{"sx4_solaio_campata", S, 4, 1, "dir_sup", nulla, false, 0, -40},
        Caso{"sx4_solaio_da_sbalzo", S, 4, 1, "dir_sup", [](DatiEstremi& d) { d.XPrimoSel = 50; }, false, 0, -30},
        Caso{"sx4_solaio_mol_sin_limita", S, 4, 1, "mol_sin", [](DatiEstremi& d) { d.DeltaYAttuale = -50; }, false, 0, -30},
        Caso{"sx4_solaio_mol_sin_tiene", S, 4, 1, "mol_sin", [](DatiEstremi& d) { d.DeltaYAttuale = -20; }, false, 0, -20},
        Caso{"sx5_solaio_limita", S, 5, 1, "dir_inf", [](DatiEstremi& d) { d.DeltaYAttuale = 55; }, false, 0, 40},
        Caso{"sx5_solaio_tiene", S, 5, 1, "dir_inf", [](DatiEstremi& d) { d.DeltaYAttuale = 12; }, false, 0, 12},
        Caso{"sx6_solaio", S, 6, 1, "dir_sup", nulla, false, 10, -10},
        Caso{"sx6_solaio_mol_sin", S, 6, 1, "mol_sin", nulla, false, -10, -10},
        Caso{"sx7_solaio", S, 7, 1, "dir_inf", nulla, false, 10, 10},
        Caso{"sx7_solaio_tipo_superiore", S, 7, 1, "dir_sup", nulla, true},
        // ================= left end, continuous beam =================
        // In the left cantilever: k becomes 1 and the leg ends at the cover (start 12 inside).
        Caso{"sx1_trave_sbalzo_12", S, 1, 2, "dir_sup", [](DatiEstremi& d) { d.k = 0; d.X = {55, 450}; }, false, -12, 0, kNo, kNo, 1},
        Caso{"sx1_trave_sbalzo_al_limite", S, 1, 2, "dir_sup", [](DatiEstremi& d) { d.k = 0; d.X = {43, 450}; }, true, kNo, kNo, kNo, kNo, 1},
        Caso{"sx1_trave_sbalzo_oltre", S, 1, 2, "dir_sup", [](DatiEstremi& d) { d.k = 0; d.X = {40, 450}; }, true},
        Caso{"sx1_trave_k2", S, 1, 2, "dir_inf", [](DatiEstremi& d) { d.k = 2; d.X = {600, 800}; }, false, -15, 0},
        Caso{"sx1_trave_mol_des", S, 1, 2, "mol_des", nulla, false, -15, 0},
        Caso{"sx2_trave", S, 2, 2, "dir_sup", nulla, false, -40, -40},
        Caso{"sx2_trave_senza_spazio", S, 2, 2, "dir_sup", [](DatiEstremi& d) { d.Ls = 33; }, true},
        Caso{"sx2_trave_mol_sin", S, 2, 2, "mol_sin", nulla, false, 40, -40},
        Caso{"sx3_trave_k1", S, 3, 2, "dir_inf", nulla, false, -40, 40},
        Caso{"sx3_trave_stessa_altezza", S, 3, 2, "dir_inf", [](DatiEstremi& d) { d.k = 2; }, true},
        Caso{"sx3_trave_campata_piu_bassa", S, 3, 2, "dir_inf", [](DatiEstremi& d) { d.k = 2; d.Hk[2] = 40; }, false, -34, 34},
        Caso{"sx4_trave_inferiore", S, 4, 2, "dir_inf", nulla, true},
        Caso{"sx4_trave_superiore", S, 4, 2, "dir_sup", nulla, false, 0, -10},
        Caso{"sx4_trave_mol_sin", S, 4, 2, "mol_sin", nulla, false, 0, -40},
        Caso{"sx5_trave", S, 5, 2, "dir_inf", nulla, false, 0, 40},
        Caso{"sx5_trave_appoggio_1", S, 5, 2, "dir_inf", [](DatiEstremi& d) { d.codice_sel = "A1"; }, false, 0, 30},
        // Supports 10 and 11 are not support 1.
        Caso{"sx5_trave_appoggio_10", S, 5, 2, "dir_inf", [](DatiEstremi& d) { d.codice_sel = "A10"; }, false, 0, 40},
        Caso{"sx5_trave_appoggio_11D", S, 5, 2, "dir_inf", [](DatiEstremi& d) { d.codice_sel = "A11D"; }, false, 0, 40},
        Caso{"sx6_trave", S, 6, 2, "sup_inf", nulla, false, 10, -10},
        Caso{"sx6_trave_mol_des", S, 6, 2, "mol_des", nulla, false, 10, -10},
        Caso{"sx7_trave", S, 7, 2, "inf_sup", nulla, false, 10, 10},
        // ================= left end, inverted beam =================
        Caso{"sx1_rovescia_sbalzo", S, 1, 6, "dir_sup", [](DatiEstremi& d) { d.k = 0; }, false, -107, 0, kNo, kNo, 1},
        Caso{"sx1_rovescia_k2", S, 1, 6, "dir_sup", [](DatiEstremi& d) { d.k = 2; }, false, -15, 0},
        Caso{"sx2_rovescia_k1", S, 2, 6, "dir_sup", nulla, false, -107, -15},
        Caso{"sx2_rovescia_k2", S, 2, 6, "dir_sup", [](DatiEstremi& d) { d.k = 2; }, false, -15, -15},
        Caso{"sx2_rovescia_mol_sin", S, 2, 6, "mol_sin", nulla, false, 15, -15},
        Caso{"sx3_rovescia_k3", S, 3, 6, "dir_inf", [](DatiEstremi& d) { d.k = 3; }, false, -15, 15},
        Caso{"sx3_rovescia_mol_des", S, 3, 6, "mol_des", nulla, false, -15, -15},
        Caso{"sx4_rovescia_sbalzo_destro", S, 4, 6, "dir_sup", [](DatiEstremi& d) { d.k = 4; }, false, 0, -15, kNo, kNo, 3},
        Caso{"sx5_rovescia_mol_sin", S, 5, 6, "mol_sin", nulla, false, 0, -15},
        Caso{"sx5_rovescia", S, 5, 6, "dir_inf", nulla, false, 0, 15},
        Caso{"sx6_rovescia_mol_sin", S, 6, 6, "mol_sin", nulla, false, -15, -15},
        Caso{"sx7_rovescia", S, 7, 6, "dir_inf", nulla, false, 15, 15},
        Caso{"sx7_rovescia_mol_des", S, 7, 6, "mol_des", nulla, false, 15, -15},
        // ================= right end, floor slab =================
        Caso{"dx1_solaio", D, 1, 1, "dir_sup", oltre_ultimo, false, 10, 0},
        Caso{"dx1_solaio_al_limite", D, 1, 1, "dir_sup", [](DatiEstremi& d) { oltre_ultimo(d); d.LancDes = 57; }, false, 10, 0},
        Caso{"dx1_solaio_rifiuta", D, 1, 1, "dir_sup", [](DatiEstremi& d) { oltre_ultimo(d); d.LancDes = 58; }, true},
        Caso{"dx1_solaio_mol_des", D, 1, 1, "mol_des", nulla, false, -10, 0},
        Caso{"dx2_solaio", D, 2, 1, "dir_sup", nulla, false, 40, -40},
        Caso{"dx2_solaio_A1S", D, 2, 1, "dir_sup", [](DatiEstremi& d) { d.codice_pos = "A1S"; d.LuceSbalzoAltro = 100; },
             false, 30, -30, -30, -30},
        Caso{"dx2_solaio_oltre_ultimo", D, 2, 1, "inf_sup", oltre_ultimo, false, 25, -25},
        Caso{"dx2_solaio_rifiuta", D, 2, 1, "dir_sup", [](DatiEstremi& d) { oltre_ultimo(d); d.LancDes = 60; }, true},
        Caso{"dx3_solaio", D, 3, 1, "dir_inf", [](DatiEstremi& d) { d.k = 4; }, false, 40, 40, kNo, kNo, 3},
        Caso{"dx3_solaio_sbalzo_alto", D, 3, 1, "dir_inf", [](DatiEstremi& d) { oltre_ultimo(d); d.LancDes = 60; }, false, 40, 40},
        Caso{"dx3_solaio_rifiuta", D, 3, 1, "dir_inf",
             [](DatiEstremi& d) { oltre_ultimo(d); d.LancDes = 60; d.AltezzaSbalzoDes = 20; }, true},
        Caso{"dx3_solaio_mol_des", D, 3, 1, "mol_des", nulla, false, -25, 25},
        Caso{"dx4_solaio_campata", D, 4, 1, "dir_sup", nulla, false, 0, -40},
        Caso{"dx4_solaio_oltre_ultimo", D, 4, 1, "dir_sup", oltre_ultimo, false, 0, -25},
        Caso{"dx5_solaio", D, 5, 1, "dir_inf", [](DatiEstremi& d) { d.DeltaYAttuale = 50; }, false, 0, 40},
        Caso{"dx5_solaio_mol_des", D, 5, 1, "mol_des", [](DatiEstremi& d) { d.DeltaYAttuale = 30; }, false, 0, 25},
        Caso{"dx6_solaio", D, 6, 1, "dir_sup", nulla, false, -10, -10},
        Caso{"dx6_solaio_mol_sin", D, 6, 1, "mol_sin", nulla, true},
        Caso{"dx7_solaio", D, 7, 1, "dir_inf", nulla, false, -10, 10},
        Caso{"dx7_solaio_mol_des", D, 7, 1, "mol_des", nulla, false, 10, 10},
        // ================= right end, continuous beam =================
        Caso{"dx1_trave", D, 1, 2, "dir_inf", oltre_ultimo, false, 10, 0},
        Caso{"dx1_trave_mol_sin", D, 1, 2, "mol_sin", nulla, false, 15, 0},
        Caso{"dx1_trave_mol_sin_alto", D, 1, 2, "mol_sin", [](DatiEstremi& d) { d.hs = 45; }, false, 0, 0},
        // The leg of h fits when the reach past the last support plus h stays inside Ld - c.
        Caso{"dx2_trave_entra", D, 2, 2, "dir_sup", [](DatiEstremi& d) { oltre_ultimo(d); d.h = 57; }, false, 57, -57},
        Caso{"dx2_trave_non_entra", D, 2, 2, "dir_sup", [](DatiEstremi& d) { oltre_ultimo(d); d.h = 58; }, true},
        Caso{"dx3_trave", D, 3, 2, "dir_inf", [](DatiEstremi& d) { d.k = 4; }, false, 40, 40, kNo, kNo, 3},
        Caso{"dx3_trave_campata_piu_bassa", D, 3, 2, "dir_inf",
             [](DatiEstremi& d) { d.k = 3; oltre_ultimo(d); d.LancDes = 60; d.Hk[3] = 44; }, false, 38, 38},
        Caso{"dx3_trave_rifiuta", D, 3, 2, "dir_inf",
             [](DatiEstremi& d) { d.k = 3; oltre_ultimo(d); d.LancDes = 60; d.Hk[3] = 50; }, true},
        Caso{"dx3_trave_mol_des", D, 3, 2, "mol_des", nulla, false, -40, 40},
        Caso{"dx4_trave", D, 4, 2, "dir_sup", nulla, false, 0, -40},
        Caso{"dx4_trave_ultimo_appoggio", D, 4, 2, "dir_sup", [](DatiEstremi& d) { d.codice_sel = "A4"; }, false, 0, -25},
        Caso{"dx4_trave_primo_appoggio", D, 4, 2, "dir_sup", [](DatiEstremi& d) { d.codice_sel = "A1"; }, false, 0, -40},
        // Ten spans: the code of support 11 has three characters and still meets the rule.
        Caso{"dx4_trave_dieci_campate", D, 4, 2, "dir_sup",
             [](DatiEstremi& d) {
                 d.N = 10;
                 d.XIC = {0, 100, 500, 900, 1300, 1700, 2100, 2500, 2900, 3300, 3700, 4100};
                 d.codice_sel = "A11D";
             },
             false, 0, -25},
        Caso{"dx5_trave", D, 5, 2, "dir_inf", nulla, false, 0, 40},
        Caso{"dx5_trave_ultimo_appoggio", D, 5, 2, "dir_inf", [](DatiEstremi& d) { d.codice_sel = "A4D"; }, false, 0, 25},
        Caso{"dx5_trave_mol_sin", D, 5, 2, "mol_sin", nulla, false, 0, 15},
        Caso{"dx5_trave_mol_sin_basso", D, 5, 2, "mol_sin", [](DatiEstremi& d) { d.hs = 10; }, false, 0, 10},
        Caso{"dx6_trave", D, 6, 2, "dir_sup", nulla, false, -10, -10},
        Caso{"dx7_trave_mol_sin", D, 7, 2, "mol_sin", nulla, false, -10, 10},
        Caso{"dx7_trave_mol_des", D, 7, 2, "mol_des", nulla, false, 10, 10},
        // ================= right end, inverted beam =================
        Caso{"dx1_rovescia_ultima", D, 1, 6, "dir_sup", [](DatiEstremi& d) { d.k = 3; }, false, 887, 0},
        Caso{"dx1_rovescia_senza_spazio", D, 1, 6, "dir_sup",
             [](DatiEstremi& d) { d.k = 4; d.X = {950, 1370}; d.LancDes = 7; }, true, kNo, kNo, kNo, kNo, 3},
        Caso{"dx1_rovescia_k2", D, 1, 6, "dir_sup", [](DatiEstremi& d) { d.k = 2; }, false, 15, 0},
        Caso{"dx2_rovescia_ultima", D, 2, 6, "dir_sup", [](DatiEstremi& d) { d.k = 3; }, false, 887, -15},
        Caso{"dx2_rovescia_k1", D, 2, 6, "dir_sup", nulla, false, 15, -15},
        Caso{"dx2_rovescia_mol_sin", D, 2, 6, "mol_sin", nulla, false, 15, 15},
        Caso{"dx3_rovescia", D, 3, 6, "dir_inf", [](DatiEstremi& d) { d.k = 2; }, false, 15, 15},
        Caso{"dx3_rovescia_mol_des", D, 3, 6, "mol_des", nulla, false, -15, 15},
        Caso{"dx4_rovescia", D, 4, 6, "dir_sup", nulla, false, 0, -15},
        Caso{"dx4_rovescia_mol_des", D, 4, 6, "mol_des", nulla, false, 0, 15},
        Caso{"dx5_rovescia", D, 5, 6, "sup_inf", nulla, false, 0, 15},
        Caso{"dx6_rovescia", D, 6, 6, "dir_sup", nulla, false, -15, -15},
        Caso{"dx6_rovescia_mol_des", D, 6, 6, "mol_des", nulla, false, 15, 15},
        Caso{"dx7_rovescia", D, 7, 6, "pie_sup", nulla, false, -15, 15},
        Caso{"dx7_rovescia_mol_des", D, 7, 6, "mol_des", nulla, false, 15, 15},
        // ================= modules without rules: every shape accepted, nothing written =======
        Caso{"scala_sx4", S, 4, 9, "sup_pos", nulla, false},
        Caso{"muro_dx2", D, 2, 12, "dir_sin", nulla, false},
        Caso{"plinto_sx6", S, 6, 17, "dir_inf", nulla, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Only the three concrete elements with spans read the geometry and keep a cantilever length.
TEST(Regole, CantileverLengthKeptOnlyByTheModulesWithRules) {
    DatiEstremi d = base(2, "dir_sup");
    EXPECT_EQ(RegolaEstremo(Estremo::Sinistro, 4, d).luce_sbalzo, 100);
    EXPECT_EQ(RegolaEstremo(Estremo::Destro, 4, d).luce_sbalzo, 80);
    d.modulo = 10;
    EXPECT_FALSE(RegolaEstremo(Estremo::Destro, 4, d).luce_sbalzo);
}

TEST(CodiciEstremi, EveryPositionHasItsCodeBothWays) {
    for (Estremo e : {Estremo::Sinistro, Estremo::Destro})
        for (int p = 1; p <= kNumeroFormeEstremo; ++p) {
            auto c = CodiceEstremo(e, p);
            ASSERT_TRUE(c);
            EXPECT_EQ(PosizioneEstremo(e, *c), p);
        }
    EXPECT_EQ(CodiceEstremo(Estremo::Sinistro, 6), 2700);
    EXPECT_EQ(CodiceEstremo(Estremo::Destro, 7), 90180);
    EXPECT_FALSE(PosizioneEstremo(Estremo::Sinistro, 0));  // a right-end code
    EXPECT_FALSE(CodiceEstremo(Estremo::Destro, 8));
}

TEST(CodiciEstremi, PositionNumberAndSupportAreWholeNumbers) {
    EXPECT_EQ(NumeroPosizioneEtichetta("Posizione 7  -  Diritto superiore"), 7);
    EXPECT_EQ(NumeroPosizioneEtichetta("Posizione 123  -  Diritto superiore"), 123);
    EXPECT_FALSE(NumeroPosizioneEtichetta("Posizione"));
    EXPECT_FALSE(NumeroPosizioneEtichetta("Posizione   -  x"));
    EXPECT_EQ(AppoggioCodice("A1"), 1);
    EXPECT_EQ(AppoggioCodice("A11D"), 11);
    EXPECT_EQ(AppoggioCodice("A1S "), 1);
    EXPECT_FALSE(AppoggioCodice("A"));
    EXPECT_FALSE(AppoggioCodice("C1"));
    EXPECT_FALSE(AppoggioCodice("A1SX"));
}

}  // namespace
}  // namespace dunor
