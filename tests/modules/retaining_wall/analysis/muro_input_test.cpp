// The wall's input rules without a window: stresses from Rck, the material lists, the
// corrections between boxes, the keys and Enter cycles, the founding layer and the seismic
// coefficients from the site values.
#include "modules/retaining_wall/analysis/muro_input.h"

#include <gtest/gtest.h>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

TEST(MuroInput, TensioniAmmissibiliDaRck) {
    // σc = 60 + (Rck − 150)/4, τc0 = 4 + (Rck − 150)/75, τc1 = 14 + (Rck − 150)/35, cut to two
    // decimals (14 + 150/35 = 18.2857… → 18.28).
    const struct {
        double Rck, sc, t0, t1;
    } casi[] = {{150, 60, 4, 14}, {300, 97.5, 6, 18.28}, {250, 85, 5.33, 16.85}};
    for (const auto& c : casi) {
        const auto t = CalcolaTensioniAmm(c.Rck);
        EXPECT_DOUBLE_EQ(t[0], c.sc) << c.Rck;
        EXPECT_DOUBLE_EQ(t[1], c.t0) << c.Rck;
        EXPECT_DOUBLE_EQ(t[2], c.t1) << c.Rck;
    }
}

TEST(MuroInput, AcciaiEClassi) {
    const struct {
        const char* voce;
        const char* tipo;
        double sigma_fe, Fyk;
        int diametri;
    } casi[] = {{"B450C", "B450C", 2600, 4500, 11},
                {"Fe B44k", "FeB44k", 2600, 4300, 11},
                {"Fe B38k", "FeB38k", 2200, 3750, 13},
                {"Fe B32k", "FeB32k", 1600, 3150, 13},
                {"Fe B22k", "FeB22k", 1200, 2150, 13}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(kTabellaAcciai[i].testo, casi[i].voce);
        EXPECT_STREQ(kTabellaAcciai[i].tipo, casi[i].tipo);
        EXPECT_EQ(kTabellaAcciai[i].sigma_fe, casi[i].sigma_fe);
        EXPECT_EQ(kTabellaAcciai[i].Fyk, casi[i].Fyk);
        EXPECT_EQ(NumDiametriMuro(i), casi[i].diametri);
        EXPECT_EQ(VoceAcciaioDaFyk(casi[i].Fyk), i);
    }
    EXPECT_EQ(VoceAcciaioDaFyk(4400), -1);
    // The warning from "C50/60" on.
    EXPECT_STREQ(kTabellaClassi[kPrimaClasseDaSperimentare].testo, "C50/60");
    EXPECT_EQ(VoceClasseDaRck(600), kPrimaClasseDaSperimentare);
    EXPECT_EQ(VoceClasseDaRck(550), kPrimaClasseDaSperimentare - 1);
    EXPECT_EQ(VoceClasseDaRck(1050), 15);
    EXPECT_EQ(VoceClasseDaRck(310), -1);
}

// Each row of the correction table, on the example cantilever (heel 300, foot 80, B 450).
TEST(MuroInput, TabellaDelleCorrezioni) {
    rt::set_decimal_separator('.');
    struct Caso {
        const char* nome;
        int casella;
        std::vector<std::pair<int, std::string>> testi;  // boxes typed before the change
        std::vector<CorrezioneMuro> attese;
    };
    const Caso casi[] = {
        {"13 narrowed below foot + heel", 13, {{13, "300"}}, {{13, "380"}}},
        {"13 wide enough", 13, {{13, "500"}}, {}},
        {"9 widens 13", 9, {{9, "200"}}, {{13, "500"}}},
        {"12 never narrows 13", 12, {{12, "100"}}, {}},
        {"14 below 11", 14, {{14, "20"}}, {{14, "60"}}},
        {"11 raises 14", 11, {{11, "150"}}, {{14, "150"}}},
        {"30 beyond the heel", 30, {{16, "40"}, {30, "450"}}, {{30, "410"}}},
        {"16 pushes 30 back", 16, {{16, "50"}, {30, "420"}}, {{30, "400"}}},
        {"18 at 0", 18, {{18, "0"}}, {{18, "1"}}},
        {"27 empty", 27, {{27, ""}}, {{27, "1"}}},
        {"26 below −outer shelf", 26, {{51, "30"}, {26, "-50"}}, {{26, "-30"}}},
        {"26 down to −outer shelf", 26, {{51, "30"}, {26, "-30"}}, {}},
        {"44 below 11", 44, {{44, "40"}}, {{44, "60"}}},
    };
    for (const Caso& c : casi) {
        DatiMuro d = DatiDemo("Muro a mensola");
        for (const auto& [i, t] : c.testi) d.TestoDati[i] = t;
        AcquisisciCaselleMuro(d);
        EXPECT_EQ(CorrezioniMuro(d, c.casella, d.TestoDati), c.attese) << c.nome;
    }
}

TEST(MuroInput, TastiDelleCaselle) {
    for (int i = 0; i < kNumCampiMuro; ++i) {
        const bool meno = i == 10 || i == 23 || i == 26 || i == 36;
        EXPECT_EQ(FiltraTastoMuro(i, '-', "", "", ','), meno ? '-' : 0) << i;
    }
    EXPECT_EQ(FiltraTastoMuro(7, '.', "12", "", ','), ',');
    EXPECT_EQ(FiltraTastoMuro(7, '.', "12,5", "", ','), 0);    // a second separator
    EXPECT_EQ(FiltraTastoMuro(7, ',', "12,5", ",5", ','), ',');  // over the selected one
    EXPECT_EQ(FiltraTastoMuro(7, 'a', "12", "", ','), 0);
    EXPECT_EQ(FiltraTastoMuro(7, '7', "12", "", ','), '7');
}

TEST(MuroInput, CicliDiInvio) {
    const auto tutte = [](int) { return true; };
    const auto ciclo = [&](int scheda, bool sl, int da) {
        std::vector<int> v{da};
        for (int k = 0; k < 12; ++k) {
            v.push_back(ProssimaCasellaMuro(scheda, sl, v.back(), tutte));
            if (v.back() == da) break;
        }
        return v;
    };
    EXPECT_EQ(ciclo(kSchedaMateriali, true, 0), (std::vector<int>{0, 5, 6, 31, 32, 33, 34, 35, 0}));
    EXPECT_EQ(ciclo(kSchedaMateriali, false, 0), (std::vector<int>{0, 1, 2, 3, 4, 34, 35, 0}));
    EXPECT_EQ(ciclo(kSchedaGeometria, true, 7), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 7}));
    EXPECT_EQ(ciclo(kSchedaTerreno, false, 19), (std::vector<int>{19, 20, 21, 22, 23, 24, 25, 26, 27, 19}));
    EXPECT_EQ(ciclo(kSchedaCoeffStatici, true, 28), (std::vector<int>{28, 29, 30, 36, 37, 38, 28}));
    EXPECT_EQ(ProssimaCasellaMuro(kSchedaCoeffSismici, true, 5, tutte), 5);
    // A box that cannot take the focus is passed over; when none can, the focus stays.
    EXPECT_EQ(ProssimaCasellaMuro(kSchedaGeometria, true, 14, [](int i) { return i != 15 && i != 16; }), 17);
    EXPECT_EQ(ProssimaCasellaMuro(kSchedaGeometria, true, 14, [](int) { return false; }), 14);
}

TEST(MuroInput, StratoDiFondazione) {
    DatiMuro d = DatiMuroIniziali("Muro a mensola");
    d.NumStrati = 2;
    d.Strati.assign(3, StratoTerreno{});
    d.Strati[1].AltezzaStrato = 200;
    d.Strati[2].AltezzaStrato = 300;
    EXPECT_EQ(StratoFondazioneMuro(d, 200), 2);  // strict: 200 is not below 200
    EXPECT_EQ(StratoFondazioneMuro(d, 199.9), 1);
    // A wall deeper than the 1000 cm the last layer used to count: the last layer still holds it
    // (it was left at record 0, the thrust's working record).
    DatiMuro uno = DatiMuroIniziali("Muro a mensola");
    uno.AltezzaMuro = 1000;
    uno.AltezzaFondValle = 60;
    AggiornaStratoFondazione(uno);
    EXPECT_EQ(uno.StratoFondazione, 1);
    d.Strati[1].AltezzaStrato = 100;
    EXPECT_EQ(StratoFondazioneMuro(d, 5000), 2);
}

TEST(MuroInput, CoefficientiSismiciDalSito) {
    ScambioSismico s;
    s(1) = 0.24;
    s(19) = 2.1464;
    s(21) = 0.05151;
    s(23) = 0.04;
    s(34) = "Roma";
    s(35) = "II";
    s(37) = 1.5;
    DatiMuro d = DatiMuroIniziali("Muro a mensola");
    ImpostaBetaM(d);
    EXPECT_EQ(d.BetaMScorrSLD, 0.47);
    EXPECT_EQ(d.BetaMRibSLD, 0.705);
    EXPECT_EQ(d.BetaMRibSLV, 0.57);
    CoefficientiDaSito(d, s);
    // kh = a_g · βm / 10 with the SLD acceleration 1.5 and the SLV one 2.1464.
    EXPECT_NEAR(d.KhScorrSLD, 1.5 * 0.47 / 10, 1e-12);
    EXPECT_NEAR(d.KhScorrSLD, 0.0705, 1e-12);
    EXPECT_NEAR(d.KhRibSLD, 0.10575, 1e-12);
    EXPECT_NEAR(d.KhRibSLV, 0.12234, 1e-5);
    EXPECT_NEAR(d.KhStabSLD, 1.5 * 0.24 / 10, 1e-12);
    EXPECT_DOUBLE_EQ(d.KhMuro, 0.05151);
    EXPECT_DOUBLE_EQ(d.KhSito, 0.04);
    for (auto [h, v] : {std::pair{d.KhScorrSLD, d.KvScorrSLD}, {d.KhRibSLD, d.KvRibSLD}, {d.KhRibSLV, d.KvRibSLV},
                        {d.KhStabSLD, d.KvStabSLD}, {d.KhMuro, d.KvMuro}, {d.KhSito, d.KvSito}})
        EXPECT_DOUBLE_EQ(v, h / 2);
    EXPECT_EQ(d.Comune, "Roma");
    EXPECT_EQ(d.ClasseUso, "II");

    // A basement wall: the SLV acceleration / 10, no reduction.
    DatiMuro c = DatiMuroIniziali("Muro di cantina");
    ImpostaBetaM(c);
    CoefficientiDaSito(c, s);
    EXPECT_NEAR(c.KhMuro, 0.21464, 1e-12);
    EXPECT_NEAR(c.KhRibSLV, 0.21464, 1e-12);
    EXPECT_NEAR(c.KhScorrSLD, 0.15, 1e-12);
}

}  // namespace
}  // namespace dunor
