#include "common/materials/materiali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/numbers.h"

namespace dunor {
namespace {

class MaterialiTest : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Materiali.TipoAcciaio = "B450C";
        Materiali.Fyk = 4500;
    }
    static void calcola(double rck) {
        Materiali.Rck = rck;
        CalcolaMateriali();
    }
};

struct RigaTabella {
    double Rck, Fck, Ecm, Fcd, Fctm, Fctd, EpsCu, Rapporto;
};

// The worked table of the material constants, default coefficients, grade "B450C".
TEST_F(MaterialiTest, WorkedTableForThreeClasses) {
    const RigaTabella righe[] = {
        {250, 207.5, 302005, 117.58, 22.653, 10.572, 0.0035, 0.448},
        {300, 249.0, 314472, 141.10, 25.581, 11.938, 0.0035, 0.448},
        {670, 556.1, 383248, 315.12, 42.319, 19.749, 0.003090, 0.3494},
    };
    // In this order, so that the 670 row also shows the class defaults following the class.
    for (const auto& r : righe) {
        calcola(r.Rck);
        SCOPED_TRACE("Rck " + std::to_string(r.Rck));
        ASSERT_TRUE(Materiali.Valido) << Materiali.Errore;
        EXPECT_NEAR(Materiali.Fck, r.Fck, 0.05);
        EXPECT_NEAR(Materiali.Ecm, r.Ecm, 0.5);
        EXPECT_NEAR(Materiali.Fcd, r.Fcd, 0.005);
        EXPECT_NEAR(Materiali.Fctm, r.Fctm, 0.0005);
        EXPECT_NEAR(Materiali.Fctd, r.Fctd, 0.0005);
        EXPECT_NEAR(Materiali.EpsCu, r.EpsCu, 0.0000005);
        EXPECT_NEAR(Materiali.RapportoAsseNeutroLim, r.Rapporto, 0.00005);
        EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.5);
    }
    EXPECT_NEAR(Materiali.Fyd, 3913.04, 0.005);
    EXPECT_NEAR(Materiali.EpsYd, 0.0018634, 0.00000005);
    EXPECT_DOUBLE_EQ(Materiali.GAcciaio, 2100000 / 2.6);
    EXPECT_DOUBLE_EQ(Materiali.GammaM2, 1.25);
}

TEST_F(MaterialiTest, ClassBoundaryAtRck600) {
    calcola(600);
    EXPECT_DOUBLE_EQ(Materiali.EpsC2, 0.002);
    EXPECT_DOUBLE_EQ(Materiali.EpsCu, 0.0035);
    EXPECT_DOUBLE_EQ(Materiali.Fctm, 3 * std::pow(49.8, 2.0 / 3.0));

    calcola(601);  // fck 49.88: class formulas, but the power term of EpsC2 is still 0
    EXPECT_DOUBLE_EQ(Materiali.EpsC2, 0.002);
    EXPECT_NEAR(Materiali.EpsCu, 0.0026 + 0.035 * std::pow((90 - 49.883) / 100, 4), 1e-12);
    EXPECT_DOUBLE_EQ(Materiali.Fctm, 21.2 * std::log(1 + (0.83 * 601 + 80) / 100));

    calcola(700);
    EXPECT_NEAR(Materiali.EpsC2, 0.002 + 0.000085 * std::pow(58.1 - 50, 0.53), 1e-12);
}

// A class default once computed used to stay for every later project; it now follows the
// class unless the user set it.
TEST_F(MaterialiTest, ClassDefaultsFollowTheClassButUserValuesStay) {
    calcola(670);
    EXPECT_NEAR(Materiali.EpsCu, 0.003090, 5e-7);
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.EpsCu, 0.0035);
    EXPECT_DOUBLE_EQ(Materiali.EpsC2, 0.002);
    EXPECT_FALSE(Materiali.Impostati.EpsCu);

    // A value read from "Dunor.cfg" (assigned without touching the flag) is the user's own.
    Materiali.EpsCu = 0.003;
    calcola(670);
    EXPECT_DOUBLE_EQ(Materiali.EpsCu, 0.003);
    EXPECT_TRUE(Materiali.Impostati.EpsCu);
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.EpsCu, 0.003);

    // Restoring the defaults puts the class value back.
    AzzeraCoefficientiSL();
    calcola(670);
    EXPECT_NEAR(Materiali.EpsCu, 0.003090, 5e-7);
    EXPECT_FALSE(Materiali.Impostati.EpsCu);
}

TEST_F(MaterialiTest, GammaCByGradeUnlessStored) {
    struct Caso {
        const char* grado;
        double memorizzato, atteso;
    } casi[] = {
        {"B450C", 0, 1.5}, {"B450A", 0, 1.5}, {"FeB44k", 0, 1.6}, {"FeB22k", 0, 1.6},
        {"B450C", 1.4, 1.4}, {"FeB44k", 1.4, 1.4},
    };
    for (const auto& c : casi) {
        AzzeraStatoProgramma();
        Materiali.TipoAcciaio = c.grado;
        Materiali.GammaC = c.memorizzato;
        calcola(300);
        EXPECT_DOUBLE_EQ(Materiali.GammaC, c.atteso) << c.grado << " stored " << c.memorizzato;
    }
    // The grade default is recomputed when the grade changes in the same session.
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    calcola(300);
    Materiali.TipoAcciaio = "FeB44k";
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.6);
    EXPECT_NEAR(Materiali.Fcd, 0.85 * 249 / 1.6, 1e-9);

    // A user value equal to a default survives the change of grade when its flag says so.
    Materiali.TipoAcciaio = "B450C";
    Materiali.GammaC = 1.5;
    Materiali.Impostati.GammaC = true;
    calcola(300);
    Materiali.TipoAcciaio = "FeB44k";
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.5);
}

TEST_F(MaterialiTest, SteelLawDefaults) {
    struct Caso {
        const char* grado;
        int legge;
        double EpsUk, EpsUd, K;
        const char* testo;
    } casi[] = {
        {"B450C", 0, 0.075, 0.01, 1, "elastico-perfettamente plastico"},
        {"B450C", 1, 0.075, 0.0675, 1.15, "bilineare finito con incrudimento"},
        {"B450A", 1, 0.025, 0.0225, 1.15, "bilineare finito con incrudimento"},
        // An older grade has no EpsUk: the bilinear law takes the elastic-plastic limit
        // instead of 0.9 times whatever grade was seen last (or 0, which later divides).
        {"FeB44k", 1, 0, 0.01, 1.15, "bilineare finito con incrudimento"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.grado) + " law " + std::to_string(c.legge));
        Materiali.TipoAcciaio = c.grado;
        Materiali.OpzLegameAcciaio = c.legge;
        calcola(300);
        EXPECT_DOUBLE_EQ(Materiali.EpsUk, c.EpsUk);
        EXPECT_DOUBLE_EQ(Materiali.EpsUd, c.EpsUd);
        EXPECT_DOUBLE_EQ(Materiali.KAcciaio, c.K);
        EXPECT_EQ(Materiali.LegameAcciaio, c.testo);
    }
}

// The ultimate section checks take the bars yielded at εud: a steel whose yield strain
// Fyk / γs / Es reaches εud is refused by name, with the largest Fyk the law, γs and εud in
// force take (εud · Es · γs, exclusive) and why; the allowable stresses take any.
TEST_F(MaterialiTest, SteelStillElasticAtItsUltimateStrainIsRefusedWithItsBound) {
    struct Caso {
        int legge;
        double GammaS, EpsUd;  // 0: the default
        double massimo;
        const char* eud;
    } casi[] = {
        {0, 0, 0, 24149, "1"},           // 0.01 · 2 100 000 · 1.15 = 24 150
        {1, 0, 0, 163012, "6.75"},       // B450C, 0.9 · 7.5 %: 163 012.5
        {0, 1, 0, 20999, "1"},           // γs 1: 21 000
        {0, 0, 0.02, 48299, "2"},        // 48 300
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("law " + std::to_string(c.legge) + " gs " + std::to_string(c.GammaS) + " eud " +
                     std::to_string(c.EpsUd));
        Materiali = {};
        Materiali.TipoAcciaio = "B450C";
        Materiali.OpzLegameAcciaio = c.legge;
        Materiali.GammaS = c.GammaS;
        Materiali.EpsUd = c.EpsUd;
        Materiali.Rck = 300;
        for (const double fyk : {c.massimo, c.massimo + 1, 1e6}) {
            Materiali.Fyk = fyk;
            CalcolaMateriali();
            const bool elastico = fyk > c.massimo;
            EXPECT_EQ(FykMassimoSLU(Materiali), c.massimo);
            EXPECT_EQ(AcciaioModuloNonAmmesso(fyk, 1), ControllaAcciaioSLU(Materiali, 1));
            EXPECT_EQ(ControllaAcciaioSLU(Materiali, 0), "") << fyk;
            if (!elastico) {
                EXPECT_EQ(ControllaAcciaioSLU(Materiali, 1), "") << fyk;
                continue;
            }
            EXPECT_EQ(ControllaAcciaioSLU(Materiali, 1, "\n"),
                      "Fyk=" + rt::number_text(fyk) + ": Valore non ammesso.\nValore massimo: " +
                          rt::number_text(c.massimo) +
                          " (oltre, l'acciaio resta elastico fino all'allungamento ultimo \u03B5ud = " + c.eud + " %)")
                << fyk;
        }
    }
}

TEST_F(MaterialiTest, EpsUdIsNeverZeroNorNegative) {
    // A law index outside 0 and 1 changes neither the law text nor its defaults...
    Materiali.OpzLegameAcciaio = 2;
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.EpsUd, 0.01);
    // ...and a signed value left by a caller comes back positive.
    Materiali.OpzLegameAcciaio = 0;
    Materiali.EpsUd = -0.02;
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.EpsUd, 0.02);
}

TEST_F(MaterialiTest, BondFactorAndDuctilityBoundaries) {
    Materiali.FiAderenza = 32;
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.EtaAderenza, 1);
    Materiali.FiAderenza = 40;
    calcola(300);
    EXPECT_DOUBLE_EQ(Materiali.EtaAderenza, 0.92);
    EXPECT_DOUBLE_EQ(Materiali.Fbk, 2.25 * 0.92 * Materiali.Fctk);
    EXPECT_DOUBLE_EQ(Materiali.Fbd, Materiali.Fbk / 1.5);

    // The largest Rck whose Fck is not above 500 still takes 0.56; Fck 500.1 takes 0.46.
    double rck = 500 / 0.83;
    while (0.83 * rck > 500) rck = std::nextafter(rck, 0.0);
    ASSERT_GT(0.83 * rck, 499.9999);
    calcola(rck);
    const double den = 1.25 * (0.6 + 0.0014 / Materiali.EpsCu);
    EXPECT_DOUBLE_EQ(Materiali.RapportoAsseNeutroLim, 0.56 / den);
    calcola(500.1 / 0.83);
    EXPECT_DOUBLE_EQ(Materiali.RapportoAsseNeutroLim,
                     0.46 / (1.25 * (0.6 + 0.0014 / Materiali.EpsCu)));
}

TEST_F(MaterialiTest, ServiceLimitsAreStoredAsPrinted) {
    calcola(250);
    EXPECT_DOUBLE_EQ(Materiali.SigCLimRara, 124.5);
    EXPECT_DOUBLE_EQ(Materiali.SigCLimQP, 93.4);  // 0.45 × 207.5 = 93.375
    EXPECT_DOUBLE_EQ(Materiali.SigSLim, 3600);
    EXPECT_DOUBLE_EQ(Materiali.SigSLim2, 3600);

    // 0.45 × 276.59 = 124.4655 prints as 124.5.
    Materiali.Rck = 276.59 / 0.83;
    CalcolaMateriali();
    EXPECT_DOUBLE_EQ(Materiali.SigCLimQP, 124.5);
    Materiali.KSigS2 = 0.7;
    Materiali.Fyk = 4405;  // 0.7 × 4405 = 3083.5 → 3084, a half away from zero
    CalcolaMateriali();
    EXPECT_DOUBLE_EQ(Materiali.SigSLim2, 3084);
    EXPECT_DOUBLE_EQ(Materiali.SigSLim, 3524);
}

// A reduced concrete limit (a column's 20 % stress reduction) is k·fck·(1 − r) rounded once to the
// printed decimal: reducing the rounded limit put 0.45 · 249 = 112.05 → 112.1 × 0.8 = 89.68 on
// the report as 89.7, for 0.45 · 0.8 · 249 = 89.64. Expected values worked by hand, fck = 0.83 Rck;
// the limits are compared to 1e-9 (each a decimal of one place).
TEST_F(MaterialiTest, AReducedConcreteLimitIsRoundedOnce) {
    struct Caso {
        double Rck, fattore, rara, qp;  // rara = round1(0.6 fck f), qp = round1(0.45 fck f)
    };
    const Caso casi[] = {
        {300, 0.8, 119.5, 89.6},   // fck 249: 119.52, 89.64
        {300, 0.9, 134.5, 100.8},  // 134.46, 100.845 (the limit reduced gave 100.89 → 100.9)
        {300, 1.0, 149.4, 112.1},  // 149.4, 112.05: the half goes away from zero
        {250, 0.8, 99.6, 74.7},    // fck 207.5: 99.6, 74.7
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "Rck " << k.Rck << " x " << k.fattore);
        calcola(k.Rck);
        ASSERT_NEAR(Materiali.Fck, 0.83 * k.Rck, 1e-9);
        EXPECT_NEAR(LimiteClsRaraRidotto(Materiali, k.fattore), k.rara, 1e-9);
        EXPECT_NEAR(LimiteClsQPRidotto(Materiali, k.fattore), k.qp, 1e-9);
    }
    // A record with the limits alone (no coefficient, no fck): the limit as it stands, reduced.
    MaterialiCalcolo solo_limiti;
    solo_limiti.SigCLimRara = 150, solo_limiti.SigCLimQP = 112.5;
    EXPECT_NEAR(LimiteClsRaraRidotto(solo_limiti, 0.8), 120, 1e-9);
    EXPECT_NEAR(LimiteClsQPRidotto(solo_limiti, 0.8), 90, 1e-9);
}

TEST_F(MaterialiTest, EmptyInputsGiveZeroStrengthsWithoutError) {
    Materiali.Fyk = 0;
    calcola(0);
    EXPECT_TRUE(Materiali.Valido);
    EXPECT_EQ(Materiali.Fck, 0);
    EXPECT_EQ(Materiali.Fcd, 0);
    EXPECT_EQ(Materiali.Fctm, 0);
    EXPECT_EQ(Materiali.Fyd, 0);
    EXPECT_DOUBLE_EQ(Materiali.Fcm, 80);
}

TEST_F(MaterialiTest, UnusableInputsAreReportedAndLeaveNoStrengths) {
    calcola(300);
    ASSERT_GT(Materiali.Fcd, 0);
    calcola(-250);
    EXPECT_FALSE(Materiali.Valido);
    EXPECT_NE(Materiali.Errore.find("Rck = -250"), std::string::npos) << Materiali.Errore;
    EXPECT_EQ(Materiali.Fcd, 0);
    EXPECT_EQ(Materiali.Fyd, 0);
    EXPECT_FALSE(std::isnan(Materiali.EpsCu));

    Materiali.GammaC = -1.5;
    calcola(300);
    EXPECT_FALSE(Materiali.Valido);
    EXPECT_NE(Materiali.Errore.find("GammaC = -1.5"), std::string::npos) << Materiali.Errore;

    Materiali.GammaC = 0;
    calcola(300);
    EXPECT_TRUE(Materiali.Valido);
    EXPECT_TRUE(Materiali.Errore.empty());
    EXPECT_NEAR(Materiali.Fcd, 141.10, 0.005);
}

// The value form reads only its argument and writes nothing else: over a table of classes,
// grades, laws and coefficients (user's own, assigned without a flag, refused) it gives what the
// working record gets, and leaves that record as it was.
TEST_F(MaterialiTest, ValueFormMatchesTheWorkingRecordAndTouchesNoGlobal) {
    struct Caso {
        double Rck;
        const char* grado;
        double Fyk;
        int legge;
        double GammaC, EpsCu;
        bool GammaC_utente;
    } casi[] = {
        {250, "B450C", 4500, 0, 0, 0, false},   {670, "B450A", 4500, 1, 0, 0, false},
        {300, "FeB44k", 4400, 1, 1.4, 0, true}, {601, "FeB22k", 2200, 0, 0, 0.003, false},
        {700, "B450C", 4500, 1, 0, 0, false},   {-250, "B450C", 4500, 0, 0, 0, false},
        {300, "B450C", 4500, 0, -1.5, 0, false},
    };
    MaterialiCalcolo catena;  // each result fed to the next case, as the window does
    for (const auto& c : casi) {
        SCOPED_TRACE("Rck " + std::to_string(c.Rck) + " " + c.grado);
        auto imposta = [&c](DatiMateriali& d) {
            d.Rck = c.Rck;
            d.TipoAcciaio = c.grado;
            d.Fyk = c.Fyk;
            d.OpzLegameAcciaio = c.legge;
            if (c.GammaC != 0) d.GammaC = c.GammaC;
            d.Impostati.GammaC = c.GammaC_utente;
            if (c.EpsCu != 0) d.EpsCu = c.EpsCu;
        };
        imposta(catena);
        imposta(Materiali);
        const StatoMateriali prima = Materiali;
        catena = CalcolaMateriali(catena);
        EXPECT_TRUE(Materiali == prima);
        CalcolaMateriali();
        EXPECT_TRUE(catena == Materiali);
        EXPECT_EQ(catena.Valido, c.Rck >= 0 && c.GammaC >= 0);
    }
}

// Two projects computed in turn, each from its own previous result, get what each gets alone:
// no default of one class or grade leaks into the other.
TEST_F(MaterialiTest, TwoRecordsInTurnGetWhatEachGetsAlone) {
    DatiMateriali a, b;
    a.Rck = 670;
    a.TipoAcciaio = "B450C";
    a.Fyk = 4500;
    b.Rck = 250;
    b.TipoAcciaio = "FeB44k";
    b.Fyk = 4400;
    b.OpzLegameAcciaio = 1;
    const MaterialiCalcolo sola_a = CalcolaMateriali(CalcolaMateriali(a));
    const MaterialiCalcolo sola_b = CalcolaMateriali(CalcolaMateriali(b));
    MaterialiCalcolo ra = CalcolaMateriali(a);
    MaterialiCalcolo rb = CalcolaMateriali(b);
    ra = CalcolaMateriali(ra);
    rb = CalcolaMateriali(rb);
    EXPECT_TRUE(ra == sola_a);
    EXPECT_TRUE(rb == sola_b);
    EXPECT_NEAR(ra.EpsCu, 0.003090, 5e-7);
    EXPECT_DOUBLE_EQ(rb.EpsCu, 0.0035);
    EXPECT_DOUBLE_EQ(ra.GammaC, 1.5);
    EXPECT_DOUBLE_EQ(rb.GammaC, 1.6);
    EXPECT_DOUBLE_EQ(rb.EpsUd, 0.01);
}

}  // namespace
}  // namespace dunor
