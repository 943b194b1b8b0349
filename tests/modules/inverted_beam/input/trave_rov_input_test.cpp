// The inverted beam's input rules: the count box, box and cell numbers, the automatic allowable
// stresses and self weight, the material lists and the code notes.
#include <gtest/gtest.h>

#include <string>

#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class InputTraveRov : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

TEST_F(InputTraveRov, TheCountBoxRoundsAndRefusesBeyondFifty) {
    struct Caso {
        const char* testo;
        int campate;
        bool rifiutato;
    };
    for (const Caso& c : {Caso{"3,5", 4, false}, Caso{"2,5", 2, false}, Caso{"", 1, false}, Caso{"0", 1, false},
                          Caso{"0,4", 1, false}, Caso{"50", 50, false}, Caso{"50,4", 50, false},
                          Caso{"51", 0, true}, Caso{"1000000000", 0, true}, Caso{"12x", 12, false}}) {
        const CampateCasella r = CampateDaCasellaRov(c.testo);
        EXPECT_EQ(r.rifiutato, c.rifiutato) << c.testo;
        if (!c.rifiutato) {
            EXPECT_EQ(r.campate, c.campate) << c.testo;
        }
    }
    EXPECT_STREQ(kMessaggioCampateRov, "Il numero di campate deve essere compreso fra 1 e 50.");
}

TEST_F(InputTraveRov, BoxAndCellNumbers) {
    EXPECT_EQ(ValoreCasellaRov(""), 0);
    EXPECT_EQ(ValoreCasellaRov(","), 0);
    EXPECT_EQ(ValoreCasellaRov("-"), 0);
    EXPECT_EQ(ValoreCasellaRov("2,5"), 2.5);
    EXPECT_EQ(ValoreCasellaRov("abc"), 0);
    // Cells: either separator, leading number after blanks, none is 0.
    EXPECT_EQ(ValoreCellaRov("0,5"), 0.5);
    EXPECT_EQ(ValoreCellaRov(" 2.5"), 2.5);
    EXPECT_EQ(ValoreCellaRov("-12,5"), -12.5);
    EXPECT_EQ(ValoreCellaRov("12 cm"), 12);
    EXPECT_EQ(ValoreCellaRov("P1"), 0);
    EXPECT_EQ(TestoCellaRov(0.5), "0,5");
    EXPECT_EQ(TestoCasellaRov(kRovTauRd, 10.5), "10,50");
    EXPECT_EQ(TestoCasellaRov(kRovFctd, 11), "11,00");
    EXPECT_EQ(TestoCasellaRov(kRovCopriferro, 4), "4");

    DatiTraveRov d;
    DimensionaTraveRov(d, 2);
    d.TestoDati = {"2,5", "2", "10", "4", "300", "", ",", "-", "x", "2600", "", "", "", "4500", "", "15", "2"};
    AcquisisciParametriRov(d);
    EXPECT_EQ(d.NumCampate, 2) << "halves to even";
    EXPECT_EQ(d.CostanteElastica, 2);
    EXPECT_EQ(d.Rck, 300);
    EXPECT_EQ(d.SigmaCAmm, 0);
    EXPECT_EQ(d.TauC1, 0);
    EXPECT_EQ(d.CaricoLimite, 2);
    EXPECT_EQ(d.LuceCampata.size(), 4u) << "the arrays are the count's change, not this one's";
}

TEST_F(InputTraveRov, AllowableStressesFromRck) {
    struct Caso {
        double Rck, sigma, tau0, tau1, torsione;
    };
    for (const Caso& c : {Caso{250, 85, 5.33, 16.85, 18.53}, Caso{100, 47.5, 3.33, 12.57, 13.82}}) {
        const auto t = TensioniAmmissibiliRov(c.Rck);
        EXPECT_DOUBLE_EQ(t[0], c.sigma) << c.Rck;
        EXPECT_DOUBLE_EQ(t[1], c.tau0) << c.Rck;
        EXPECT_DOUBLE_EQ(t[2], c.tau1) << c.Rck;
        EXPECT_DOUBLE_EQ(t[3], c.torsione) << c.Rck;
    }
}

TEST_F(InputTraveRov, SelfWeightOfTheSection) {
    // A = 25 × (120 − 30) + 80 × 30 = 4650 cm², 2500 kg/m³: 1162.5 kg/m.
    EXPECT_DOUBLE_EQ(PesoProprioRov(30, 120, 25, 80), 1162.5);
    // The shipped section: 30 × 100 + 80 × 40 = 6200 cm², 1550 kg/m; a rectangle has Ha = 0.
    EXPECT_DOUBLE_EQ(PesoProprioRov(40, 140, 30, 80), 1550);
    EXPECT_DOUBLE_EQ(PesoProprioRov(40, 40, 0, 80), 800);
    // Rounded down to one decimal: 33 × 33 = 1089 cm² is 272.25 kg/m.
    EXPECT_DOUBLE_EQ(PesoProprioRov(33, 33, 0, 33), 272.2);
}

TEST_F(InputTraveRov, MaterialListsAndCategories) {
    EXPECT_EQ(VoceClasseRov(275), -1);
    EXPECT_EQ(VoceClasseRov(300), 4);
    EXPECT_STREQ(kClassiRov[VoceClasseRov(670)].testo, "C55/67");
    EXPECT_GE(VoceClasseRov(670), kPrimaClasseSperimentale);
    EXPECT_LT(VoceClasseRov(550), kPrimaClasseSperimentale) << "C45/55 needs no warning";
    const AcciaioRov& b38 = kAcciaiRov[VoceAcciaioRov(3750)];
    EXPECT_STREQ(b38.testo, "Fe B38k");
    EXPECT_EQ(b38.sigma_fe, 2200);
    EXPECT_EQ(b38.num_diametri, 13);
    EXPECT_EQ(VoceAcciaioRov(4400), -1);
    EXPECT_EQ(NotaCodiceRov(3, 5), "Codice carico variabile pilastro 3:  6  \"CARICO VARIABILE DA NEVE\"");
    EXPECT_EQ(NotaCodiceRov(1, 1), "Codice carico variabile pilastro 1:  2  \"CARICO VARIABILE PER ABITAZIONI E UFFICI\"");
    EXPECT_EQ(NotaCodiceRov(2, 0), "Codice carico variabile pilastro 2:  1  \"CARICO PERMANENTE\"");
}

}  // namespace
}  // namespace dunor
