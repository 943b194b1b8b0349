// The checks before a run: missing values first, then values out of range, each with its
// message, box and tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_validazione.h"
#include "runtime/numbers.h"
#include "tests/modules/inverted_beam/input/trave_rov_esempio.h"

namespace dunor {
namespace {

using testing::TraveRovEsempio;

class VerificheTraveRov : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
    // The messages VerificaDatiRov shows, in order, and whether each asked OK or Cancel.
    std::vector<std::pair<std::string, bool>> mostrati;
    EsitoVerificaRov dati(const DatiTraveRov& d) {
        mostrati.clear();
        return VerificaDatiRov(d, [this](const std::string& t, bool ok_annulla) { mostrati.emplace_back(t, ok_annulla); });
    }
};

TEST_F(VerificheTraveRov, TheShippedBeamPassesBoth) {
    const DatiTraveRov d = TraveRovEsempio();
    EXPECT_TRUE(VerificaBaseValoriRov(d).ok);
    EXPECT_TRUE(dati(d).ok);
    EXPECT_TRUE(mostrati.empty());
}

TEST_F(VerificheTraveRov, AnEmptyBoxComesFirstAndNamesItsBox) {
    DatiTraveRov d = TraveRovEsempio();
    d.TestoDati[kRovSigmaCAmm] = "";  // hidden under limit states: refused all the same
    d.LuceCampata[1] = 0;
    const EsitoVerificaRov e = VerificaBaseValoriRov(d);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.campo_vuoto);
    EXPECT_EQ(e.casella, kRovSigmaCAmm);
    EXPECT_EQ(e.messaggio, "Campo dati vuoto non ammesso!");
}

// The first missing value, cantilevers before spans, and within a span length, flange width,
// web width of a T section, total height.
TEST_F(VerificheTraveRov, MissingValuesOfTheSections) {
    struct Caso {
        const char* nome;
        void (*guasta)(DatiTraveRov&);
        const char* soggetto;  // nullptr: passes
    };
    const Caso casi[] = {
        {"absent cantilever of height 0", [](DatiTraveRov& d) { d.AltezzaTotale[0] = 0; }, nullptr},
        {"cantilever of height 0",
         [](DatiTraveRov& d) {
             d.LuceCampata[0] = 100;
             d.BaseMaggiore[0] = 140;
         },
         "Sbalzo Sinistro:"},
        {"right cantilever without flange",
         [](DatiTraveRov& d) {
             d.LuceCampata[3] = 100;
             d.AltezzaTotale[3] = 80;
         },
         "Sbalzo Destro:"},
        {"T cantilever without web",
         [](DatiTraveRov& d) {
             d.LuceCampata[3] = 100;
             d.AltezzaTotale[3] = 80;
             d.BaseMaggiore[3] = 140;
             d.AltezzaAla[3] = 30;
         },
         "Sbalzo Destro:"},
        {"span without length", [](DatiTraveRov& d) { d.LuceCampata[2] = 0; }, "Luce campata 2. "},
        {"span without flange", [](DatiTraveRov& d) { d.BaseMaggiore[1] = 0; }, "Base sezione campata 1. "},
        {"T span without web", [](DatiTraveRov& d) { d.BaseAnima[2] = 0; }, "Base anima campata 2. "},
        {"rectangle without web (Ha 0)",
         [](DatiTraveRov& d) {
             d.BaseAnima[2] = 0;
             d.AltezzaAla[2] = 0;
         },
         nullptr},
        {"rectangle without web (Ha = H)",
         [](DatiTraveRov& d) {
             d.BaseAnima[2] = 0;
             d.AltezzaAla[2] = 80;
         },
         nullptr},
        {"span without height", [](DatiTraveRov& d) { d.AltezzaTotale[1] = 0; }, "Altezza sezione campata 1. "},
        {"flange before height in a span",
         [](DatiTraveRov& d) {
             d.AltezzaTotale[1] = 0;
             d.BaseMaggiore[1] = 0;
         },
         "Base sezione campata 1. "},
    };
    for (const Caso& c : casi) {
        DatiTraveRov d = TraveRovEsempio();
        c.guasta(d);
        const EsitoVerificaRov e = VerificaBaseValoriRov(d);
        if (!c.soggetto) {
            EXPECT_TRUE(e.ok) << c.nome;
            continue;
        }
        EXPECT_FALSE(e.ok) << c.nome;
        EXPECT_FALSE(e.campo_vuoto) << c.nome;
        EXPECT_EQ(e.scheda, 1) << c.nome;
        EXPECT_EQ(e.messaggio, std::string(c.soggetto) + "\r\rValore nullo non ammesso.") << c.nome;
    }
}

// Cover, coefficient and span heights may all speak in one run; 600 / 30 = 20 passes.
TEST_F(VerificheTraveRov, SeveralMessagesInOneRun) {
    DatiTraveRov d = TraveRovEsempio();
    d.Copriferro = 1.5;
    d.CoeffOmog = 0;
    d.AltezzaTotale[1] = 19;
    d.AltezzaTotale[2] = 20;
    const EsitoVerificaRov e = dati(d);
    EXPECT_FALSE(e.ok);
    ASSERT_EQ(mostrati.size(), 3u);
    EXPECT_EQ(mostrati[0].first, "Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2");
    EXPECT_EQ(mostrati[1].first, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15");
    EXPECT_EQ(mostrati[2].first, "Altezza Trave campata 1 < di 1/30 della luce.");
    EXPECT_EQ(e.casella, kRovCoeffOmog);
}

TEST_F(VerificheTraveRov, SoilConstantZeroIsRefusedAndTheCheckGoesOn) {
    DatiTraveRov d = TraveRovEsempio();
    d.CostanteElastica = 0;
    d.Copriferro = 1;
    const EsitoVerificaRov e = dati(d);
    EXPECT_FALSE(e.ok);
    ASSERT_EQ(mostrati.size(), 2u);
    EXPECT_EQ(mostrati[1].first, "Costante elastica=0: Valore non ammesso.");
    EXPECT_EQ(e.casella, kRovCostanteElastica);
}

TEST_F(VerificheTraveRov, CantileverHeightEndsTheCheck) {
    DatiTraveRov d = TraveRovEsempio();
    d.LuceCampata[0] = 100;
    d.AltezzaTotale[0] = 7;
    d.AltezzaTotale[1] = 10;  // would speak too, were the check to go on
    const EsitoVerificaRov e = dati(d);
    EXPECT_FALSE(e.ok);
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0].first, "Altezza sbalzo sinistro=7: Valore non ammesso.\r\nValore minimo: 8");
    EXPECT_EQ(e.scheda, 1);
    d.AltezzaTotale[0] = 8;
    d.AltezzaTotale[1] = 80;
    d.LuceCampata[3] = 50;
    d.AltezzaTotale[3] = 5;
    dati(d);
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0].first, "Altezza sbalzo destro=5: Valore non ammesso.\r\nValore minimo: 8");
}

TEST_F(VerificheTraveRov, ColumnsWithoutLoadOrWidthAskOkOrCancel) {
    DatiTraveRov d = TraveRovEsempio();
    d.CaricoG1Pilastro[3] = 0;
    d.LarghezzaAppoggio[1] = 0;
    EXPECT_FALSE(dati(d).ok);
    ASSERT_EQ(mostrati.size(), 1u) << "an unloaded column ends the check";
    EXPECT_EQ(mostrati[0].first, "Scarico dei pilastri nullo.\r\n");
    EXPECT_TRUE(mostrati[0].second);
    d.CaricoQPilastro[3] = 1000;
    EXPECT_FALSE(dati(d).ok);
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0].first, "Larghezza dei pilastri nulla.\r\n");
    EXPECT_TRUE(mostrati[0].second);
    // G1 + G2 + Q = 0 with loads of both signs is no load either.
    d.LarghezzaAppoggio[1] = 40;
    d.CaricoG1Pilastro[2] = 500;
    d.CaricoG2Pilastro[2] = -500;
    EXPECT_FALSE(dati(d).ok);
    EXPECT_EQ(mostrati.back().first, "Scarico dei pilastri nullo.\r\n");
}

}  // namespace
}  // namespace dunor
