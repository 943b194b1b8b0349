#include "common/service/taglio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/materials/stato_materiali.h"
#include "runtime/text.h"
#include "common/service/momento_ta.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
const double kAswFi8 = 2 * kPi * 0.8 * 0.8 / 4;  // one two-leg φ8 stirrup

class TaglioTest : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Materiali.Rck = 300;  // Fck 249
        Materiali.Fyk = 4500;
        Materiali.TipoAcciaio = "B450C";  // GammaC 1.5, Fyd 3913.04
    }
    // The worked section: 30 x 50, cover 5, 10 cm² at the bottom.
    static EsitoVerifica sezione(double VEd, double TEd, double Asw, double s, double AsSup = 0,
                                 double FiInf = 0, double NEd = 0) {
        return VerificaTaglioSLU(NEd, 1, VEd, TEd, Asw, s, 30, 30, 0, 50, 10, FiInf, AsSup, 0, 5);
    }
};

TEST_F(TaglioTest, WorkedShear) {
    ASSERT_TRUE(sezione(5000, 0, kAswFi8, 20).Valido());
    EXPECT_NEAR(RisultatiTaglio.VRd, 7134, 0.5);
    EXPECT_NEAR(RisultatiTaglio.VRsd, 7966, 0.5);
    EXPECT_NEAR(RisultatiTaglio.VRcd, 42859, 0.5);
    EXPECT_TRUE(RisultatiTaglio.Valido);

    ASSERT_TRUE(sezione(5000, 0, 0, 0).Valido());
    EXPECT_EQ(RisultatiTaglio.VRsd, 0);
}

TEST_F(TaglioTest, WorkedTorsion) {
    ASSERT_TRUE(sezione(5000, 1000, kAswFi8, 20, 4, 16).Valido());
    EXPECT_NEAR(RisultatiTaglio.SpessoreTorsione, 13.2, 1e-9);  // 2 (5 + 0.8 + 0.8) > 1500/160
    EXPECT_NEAR(RisultatiTaglio.TRcd, 4236, 0.5);
    EXPECT_NEAR(RisultatiTaglio.TRsd, 2772, 0.5);
    EXPECT_NEAR(RisultatiTaglio.TRld, 2772, 0.5);
    EXPECT_NEAR(RisultatiTaglio.RapportoTV,
                5000 / RisultatiTaglio.VRcd + 1000 / RisultatiTaglio.TRcd, 1e-12);
}

// An independent rectangle 25 x 44, d = 40, 6 cm² in tension, fck 25 MPa, two-leg φ10 every
// 15 cm, worked by hand from the code formulas: EN 1992-1-1 eq. 6.2a/6.2b for the concrete
// (k = 1.7071, ρl = 0.006: 0.12·1.7071·15^(1/3) = 0.50521 MPa over 250 × 400 mm² = 5052 daN,
// above vmin = 0.3903 MPa); the Italian code's eq. 4.1.27/4.1.28 (NTC 2018) for the stirrups,
// 0.9·40·(1.5708/15)·3913.04 = 14752, and for the strut, 0.9·40·25·0.5·141.667/2 = 31875.
TEST_F(TaglioTest, TextbookRectangle) {
    Materiali.Rck = 250 / 0.83;
    const double Asw = 2 * kPi * 1.0 * 1.0 / 4;
    ASSERT_TRUE(VerificaTaglioSLU(0, 1, 8000, 0, Asw, 15, 25, 25, 0, 44, 6, 14, 0, 0, 4).Valido());
    EXPECT_NEAR(RisultatiTaglio.VRd, 5052.1, 0.1);
    EXPECT_NEAR(RisultatiTaglio.VRsd, 14752, 1);
    EXPECT_NEAR(RisultatiTaglio.VRcd, 31875, 1);
}

TEST_F(TaglioTest, CapsOfTheConcreteTerm) {
    struct Caso {
        const char* nome;
        double H, As, NEd, atteso;
    } casi[] = {
        // d = 15: k capped at 2: 10·30·15·0.18·2·(100·0.02·24.9)^(1/3)/1.5
        {"shallow section, k = 2", 20, 20, 0, 4500 * 0.24 * std::cbrt(2 * 24.9)},
        // 40 cm² over 30·45 is 2.96 %: ρl capped at 2 %
        {"heavy bars, rho = 0.02", 50, 40, 0,
         13500 * 0.12 * (1 + std::sqrt(20.0 / 45)) * std::cbrt(2 * 24.9)},
        // σcp = 60000/1500 = 40 > 0.2 Fcd = 28.22: the cap enters VRd
        {"compression above 0.2 Fcd", 50, 10, 60000,
         13500 * (0.12 * (1 + std::sqrt(20.0 / 45)) * std::cbrt(100 * 10 / 1350.0 * 24.9) +
                  0.15 * 0.2 * (0.85 * 249 / 1.5) / 10)},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(
            VerificaTaglioSLU(c.NEd, 1, 1000, 0, 0, 0, 30, 30, 0, c.H, c.As, 0, 0, 0, 5).Valido())
            << c.nome;
        EXPECT_NEAR(RisultatiTaglio.VRd, c.atteso, 1e-6 * c.atteso) << c.nome;
    }
    // αc takes the uncapped σcp = 40: 0.25 Fcd = 35.3 ≤ 40 ≤ 0.5 Fcd gives 1.25.
    EXPECT_NEAR(RisultatiTaglio.VRcd, 1.25 * 0.9 * 45 * 30 * 0.5 * (0.85 * 249 / 1.5) / 2, 1e-6);
}

// Torsion without stirrups used to leave the previous section's values; now the stirrups
// resist nothing, so any torsional moment is found not verified.
TEST_F(TaglioTest, TorsionWithoutStirrupsIsNotVerified) {
    ASSERT_TRUE(sezione(5000, 1000, kAswFi8, 20, 4, 16).Valido());
    const double TRcd_con_staffe = RisultatiTaglio.TRcd;
    ASSERT_TRUE(sezione(5000, 1000, 0, 0, 4, 16).Valido());
    EXPECT_EQ(RisultatiTaglio.TRsd, 0);
    EXPECT_LT(RisultatiTaglio.TRsd, 1000);
    // The strut angle goes to its bound cot θ = 2.5 (the limit of ever sparser stirrups).
    const double t = 2 * (5 + 0 + 0.8), Omega = (50 - t) * (30 - t), um = 2 * (80 - 2 * t);
    const double Fcd = 0.85 * 249 / 1.5, Fyd = 4500 / 1.15;
    EXPECT_NEAR(RisultatiTaglio.SpessoreTorsione, t, 1e-12);
    EXPECT_NEAR(RisultatiTaglio.TRcd, 2 * Omega * t * 0.5 * Fcd * 2.5 / (1 + 6.25) / 100, 1e-9);
    EXPECT_NE(RisultatiTaglio.TRcd, TRcd_con_staffe);
    EXPECT_NEAR(RisultatiTaglio.TRld, 2 * Omega * (14 / um) * Fyd / 2.5 / 100, 1e-9);
}

TEST_F(TaglioTest, ValuesKeptWhenTheirActionIsZero) {
    ASSERT_TRUE(sezione(5000, 1000, kAswFi8, 20, 4, 16).Valido());
    const StatoRisultatiTaglio prima = RisultatiTaglio;

    ASSERT_TRUE(sezione(3000, 0, kAswFi8, 20, 4, 16).Valido());  // no torsion
    EXPECT_EQ(RisultatiTaglio.TRcd, prima.TRcd);
    EXPECT_EQ(RisultatiTaglio.TRsd, prima.TRsd);
    EXPECT_EQ(RisultatiTaglio.TRld, prima.TRld);
    EXPECT_EQ(RisultatiTaglio.SpessoreTorsione, prima.SpessoreTorsione);
    EXPECT_EQ(RisultatiTaglio.RapportoTV, prima.RapportoTV);

    ASSERT_TRUE(sezione(0, 500, kAswFi8, 20, 4, 16).Valido());  // no shear
    EXPECT_EQ(RisultatiTaglio.RapportoTV, prima.RapportoTV);
}

TEST_F(TaglioTest, UnusableInputLeavesNoStaleResults) {
    ASSERT_TRUE(sezione(5000, 1000, kAswFi8, 20, 4, 16).Valido());
    struct Caso {
        const char* nome;
        double bw, H, c, s, NEd;
        const char* testo;
    } casi[] = {
        {"cover as deep as the section", 30, 50, 50, 20, 0, "d = H - c = 0"},
        {"no web", 0, 50, 5, 20, 0, "bw = 0"},
        {"negative spacing", 30, 50, 5, -20, 0, "s = -20"},
        // σcp ≥ Fcd: the strut has no resistance and the interaction no value
        {"crushing axial force", 30, 50, 5, 20, 300000, "VRcd = 0"},
    };
    for (const auto& c : casi) {
        auto e = VerificaTaglioSLU(c.NEd, 1, 5000, 1000, kAswFi8, c.s, 30, c.bw, 0, c.H, 10, 16, 4,
                                   0, c.c);
        EXPECT_EQ(e.Stato, Esito::NonValido) << c.nome;
        EXPECT_NE(e.Errore.find(c.testo), std::string::npos) << c.nome << ": " << e.Errore;
        EXPECT_FALSE(RisultatiTaglio.Valido) << c.nome;
        EXPECT_EQ(RisultatiTaglio.VRd + RisultatiTaglio.VRcd + RisultatiTaglio.TRcd +
                      RisultatiTaglio.TRld,
                  0)
            << c.nome;
    }
    ASSERT_TRUE(sezione(5000, 0, kAswFi8, 20).Valido());
    EXPECT_TRUE(RisultatiTaglio.Valido);
    EXPECT_TRUE(RisultatiTaglio.Errore.empty());
}

// A check without torsion (TEd = 0) has no torsion results of its own: refused or not, those of
// the last check with torsion stay, while its shear results are cleared.
TEST_F(TaglioTest, RefusedShearWithoutTorsionKeepsTheTorsionResults) {
    ASSERT_TRUE(sezione(5000, 1000, kAswFi8, 20, 4, 16).Valido());
    const StatoRisultatiTaglio prima = RisultatiTaglio;
    ASSERT_GT(prima.TRcd, 0);
    const auto e = VerificaTaglioSLU(0, 1, 5000, 0, kAswFi8, 20, 30, 0, 0, 50, 10, 16, 4, 0, 5);
    EXPECT_EQ(e.Stato, Esito::NonValido);
    EXPECT_FALSE(RisultatiTaglio.Valido);
    EXPECT_EQ(RisultatiTaglio.VRd + RisultatiTaglio.VRsd + RisultatiTaglio.VRcd, 0);
    EXPECT_EQ(RisultatiTaglio.TRcd, prima.TRcd);
    EXPECT_EQ(RisultatiTaglio.TRsd, prima.TRsd);
    EXPECT_EQ(RisultatiTaglio.TRld, prima.TRld);
    EXPECT_EQ(RisultatiTaglio.SpessoreTorsione, prima.SpessoreTorsione);
    EXPECT_EQ(RisultatiTaglio.RapportoTV, prima.RapportoTV);
}

// Ac = B·H − (H − Hf)(B − bw): the flange depth enters a T section only.
TEST_F(TaglioTest, FlangeDepthEntersOnlyATSection) {
    ASSERT_TRUE(VerificaTaglioSLU(20000, 1, 5000, 1000, kAswFi8, 20, 30, 30, 0, 50, 10, 16, 4, 0, 5).Valido());
    const StatoRisultatiTaglio senza_ala = RisultatiTaglio;
    for (double Hf : {-5.0, 80.0}) {  // a rectangle: whatever the unused field holds
        ASSERT_TRUE(VerificaTaglioSLU(20000, 1, 5000, 1000, kAswFi8, 20, 30, 30, Hf, 50, 10, 16, 4, 0, 5).Valido())
            << Hf;
        EXPECT_EQ(RisultatiTaglio.VRd, senza_ala.VRd) << Hf;
        EXPECT_EQ(RisultatiTaglio.VRcd, senza_ala.VRcd) << Hf;
        EXPECT_EQ(RisultatiTaglio.TRcd, senza_ala.TRcd) << Hf;
    }
    const auto t = VerificaTaglioSLU(20000, 1, 5000, 1000, kAswFi8, 20, 60, 30, 80, 50, 10, 16, 4, 0, 5);
    EXPECT_EQ(t.Stato, Esito::NonValido);
    EXPECT_NE(t.Errore.find("Hf = 80"), std::string::npos) << t.Errore;
}

TEST(MomentoResistenteTA, WorkedBarGroups) {
    // H 0.5 m, c 3 cm, σ 2600: 3ø16 + 2ø20 is 12.315 cm², 3ø16 alone 6.032 cm².
    const std::string fi = std::string(rt::kDiameterSign);
    struct Caso {
        std::string ferri;
        double atteso;
    } casi[] = {
        {"3" + fi + "16+2" + fi + "20", 13544},
        {"3" + fi + "16", 6634},
        {"3" + fi + "16+2" + fi + "20+4" + fi + "24", 13544},  // a third group adds nothing
        {"3x16", 0},                                           // no diameter sign: no bars
        {"", 0},
    };
    for (const auto& c : casi) {
        EXPECT_NEAR(MomentoResistenteTA(c.ferri, 0.5, 3, 2600), c.atteso, 0.5) << c.ferri;
    }
    EXPECT_NEAR(MomentoResistenteTAArea(6.032, 0.5, 3, 2600), 6634, 0.5);
}

}  // namespace
}  // namespace dunor
