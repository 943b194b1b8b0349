// The bill of bars: the list's rows with their cell texts and indents, the three rows of the
// slab and beam, the totals by diameter as the list's shown values add up, ascending, and the
// steel mass; the masses against lengths and diameters at 7850 kg/m³.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>

#include "modules/corner_cantilever/report/sbalzo_ang_computo.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

constexpr double kRo = 0.00785;  // kg/cm³
double massa(int n, int fi, double L) { return n * std::numbers::pi * fi * fi / 400.0 * L * kRo; }
double mostrato(double x) { return std::round(x * 100) / 100; }

class ComputoSbalzoAngTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        a.Ferri.Dimensiona(10, 6);
        a.Staffe.Dimensiona(2);
        r.LatoSbalzoAngolo = 155;
        r.PassoRipartizione = 25;
        r.FerriRipartizione = "\u00F88/25 cm";
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    void ferro(int n, int fi, const std::string& etichetta) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = "dir_sup";
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = n;
        a.Ferri.Diametro(i) = fi;
        a.Ferri.TestoFerro(i) = etichetta;
    }
    void blocco(int fi, double Ls, const std::string& etichetta) {
        a.NumStaffe = 1;
        a.Staffe.FiBloc(1) = fi;
        a.Staffe.LunghezzaStaffa(1) = Ls;
        a.Staffe.TestoBlocco(1) = etichetta;
    }
    StatoArmature a;
    RisultatiSbalzoAng r;
};

TEST_F(ComputoSbalzoAngTest, NoBarsLeaveTheHeaderAndTheThreeRows) {
    blocco(8, 106, "14 \u00F88/25\"");
    const ComputoSbalzoAng c = ComputoSbalzoAngDa(a, r, kRo);
    ASSERT_EQ(c.Lista.size(), 4u);
    EXPECT_EQ(c.Lista[0][0], "{\\f1\\fs17 Riferimento}15");
    EXPECT_EQ(c.Lista[0][1], "{\\f1\\fs17 \xC3\x98\\b0  [mm]}6");
    // 25/2 = 12,5 rounds to 12: 155 \ 12 = 12, both ways 24 bars of 155.
    EXPECT_EQ(c.Lista[1][0], "{\\f1\\fs17 Ripartitori sbalzo}2");
    EXPECT_EQ(c.Lista[1][3], "{\\f1\\fs17 24}" + std::to_string(11 - (2 + 6) % 7));
    EXPECT_EQ(c.Lista[1][4], "{\\f1\\fs17 37,20}" + std::to_string(11 - (5 + 6) % 7));
    EXPECT_EQ(c.Lista[2][1], "{\\f1\\fs17 10}10");
    EXPECT_EQ(c.Lista[2][3], "{\\f1\\fs17 4}11");
    EXPECT_EQ(c.Lista[3][0], "{\\f1\\fs17 Staffe trave di contrappeso}2");
    EXPECT_EQ(c.Lista[3][2], "{\\f1\\fs17 106}" + std::to_string(11 - (3 + 6) % 7));
    EXPECT_EQ(c.Righe[2].Voce.Numero, 14);  // the label's count
    EXPECT_NEAR(c.Righe[0].Voce.Massa, massa(24, 8, 155), 1e-4);
    EXPECT_NEAR(c.Righe[1].Voce.Massa, massa(4, 10, 155), 1e-4);
    EXPECT_NEAR(c.Righe[2].Voce.Massa, massa(14, 8, 106), 1e-4);
    // The 8 mm of the distribution bars and of the stirrups in one row, the curb's 10 in another.
    ASSERT_EQ(c.Totali.size(), 2u);
    EXPECT_EQ(c.Totali[0].Diametro, 8);
    EXPECT_NEAR(c.Totali[0].Lunghezza, 37.20 + 14.84, 1e-9);
    EXPECT_NEAR(c.Totali[0].Massa, mostrato(massa(24, 8, 155)) + mostrato(massa(14, 8, 106)), 1e-9);
    EXPECT_EQ(c.TabellaTotali[0][0], "{\\f1\\fs17 Diametro }21");
    EXPECT_EQ(c.TabellaTotali[1][0], "{\\f1\\fs17 \xC3\x98" "8}" + std::to_string(29 - (1 + 1 + 6) % 7));
    EXPECT_TRUE(c.SenzaLunghezza.empty());
}

TEST_F(ComputoSbalzoAngTest, BarsOfOneDiameterSumAndTheTotalIsWhatThePageShows) {
    ferro(3, 12, "3\u00F812   L=250");
    ferro(2, 10, "2\u00F810   L=312");
    ferro(5, 12, "5\u00F812   L=118");
    blocco(8, 106, "14 \u00F88/25\"");
    const ComputoSbalzoAng c = ComputoSbalzoAngDa(a, r, kRo);
    // 3ø12 of 250: the position, 12, 250, 3, 7,50 and the mass of three bars 2,50 m long.
    EXPECT_EQ(c.Lista[1][0], "{\\f1\\fs17 Pos. 1}2");
    EXPECT_EQ(c.Lista[1][1], "{\\f1\\fs17 12}10");
    EXPECT_EQ(c.Lista[1][2], "{\\f1\\fs17 250}" + std::to_string(11 - (3 + 6) % 7));
    EXPECT_EQ(c.Lista[1][3], "{\\f1\\fs17 3}10");
    EXPECT_EQ(c.Lista[1][4], "{\\f1\\fs17 7,50}" + std::to_string(11 - (4 + 6) % 7));
    EXPECT_EQ(c.Lista[1][5], "{\\f1\\fs17 " + rt::format_number(massa(3, 12, 250), "0.00") + "}" +
                                 std::to_string(11 - (rt::format_number(massa(3, 12, 250), "0.00").size() + 6) % 7));
    ASSERT_EQ(c.Totali.size(), 3u);  // 8, 10, 12 ascending
    EXPECT_EQ(c.Totali[0].Diametro, 8);
    EXPECT_EQ(c.Totali[1].Diametro, 10);
    EXPECT_EQ(c.Totali[2].Diametro, 12);
    EXPECT_NEAR(c.Totali[2].Lunghezza, 7.50 + 5.90, 1e-9);
    EXPECT_NEAR(c.Totali[2].Massa, mostrato(massa(3, 12, 250)) + mostrato(massa(5, 12, 118)), 1e-9);
    // The curb's 10 mm joins the 10 mm bars.
    EXPECT_NEAR(c.Totali[1].Lunghezza, 6.24 + 6.20, 1e-9);
    EXPECT_NEAR(c.Totali[1].Massa, mostrato(massa(2, 10, 312)) + mostrato(massa(4, 10, 155)), 1e-9);
    double somma = 0;
    for (std::size_t i = 1; i < c.TabellaTotali.size(); ++i) {
        const std::string& cella = c.TabellaTotali[i][2];
        std::string x = cella.substr(10, cella.find('}') - 10);
        std::replace(x.begin(), x.end(), ',', '.');
        somma += std::stod(x);
    }
    EXPECT_NEAR(c.PesoTotaleFerri, somma, 1e-9);
}

TEST_F(ComputoSbalzoAngTest, ALabelWithoutLengthIsNamed) {
    ferro(3, 12, "3\u00F812");
    const ComputoSbalzoAng c = ComputoSbalzoAngDa(a, r, kRo);
    EXPECT_EQ(c.Righe[0].Voce.Lunghezza, 0);
    ASSERT_EQ(c.SenzaLunghezza, std::vector<int>{1});
    EXPECT_NE(MessaggioSenzaLunghezza(c).find("Pos. 1"), std::string::npos);
    // No stirrup block and no distribution spacing: rows of nothing, no fault.
    EXPECT_EQ(c.Righe[3].Voce.Numero, 0);
    r.PassoRipartizione = 0;
    EXPECT_EQ(ComputoSbalzoAngDa(a, r, kRo).Righe[1].Voce.Numero, 0);
}

}  // namespace
}  // namespace dunor
