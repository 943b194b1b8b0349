// The bar dialog's exchange: main lengths, ends, end shapes, the write-back.
#include <gtest/gtest.h>

#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/scambio_ferro.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

struct Scambio : ::testing::Test {
    TraveArmature t = prova::Trave({{150, 50}, {500, 50}, {400, 50}, {0, 50}});
    StatoArmature a;
    EditorTrave e;
    void SetUp() override { PreparaTabelle(a, e, t.n); }
    int Barra(const char* k, int p) {
        ++a.NumFerri;
        e.CampataCorrente = p;
        e.XCursore = t.XA[p] + 100;
        e.YCursore = -300;
        LeggiFerro(a, e, t, k);
        return a.NumFerri;
    }
};

TEST_F(Scambio, MezzaCampataDaSinistraADestra) {
    const int i = Barra("dir_inf", 1);
    const double XA = t.XA[1];
    a.Ferri.XVertice(i, 2) = XA + 250;
    auto r = IngressoFerro(a, t, i, 1);
    EXPECT_EQ(r.Lprinc, std::make_pair(1, 0));  // "1/2 campata", "da sinistra"
    r.Lprinc = {1, 1};                          // "da destra", OK
    ASSERT_TRUE(RitornoDialogoFerro(a, t, i, 1, r, true));
    EXPECT_EQ(a.Ferri.XVertice(i, 1), XA + 250);
    EXPECT_EQ(a.Ferri.XVertice(i, 2), XA + 500);
    // Exact matching only: a hair off gives no main length but the left support row.
    a.Ferri.XVertice(i, 1) = XA + 250.001;
    EXPECT_EQ(IngressoFerro(a, t, i, 1).Lprinc, std::make_pair(-1, 1));
    // Left cantilever: Lp is 0, the first matching row wins.
    const CampataScambio c0 = DatiCampata(t, 0);
    EXPECT_EQ(LunghezzaPrincipale("dir_sup", t.XA[0], t.XA[1], c0), std::make_pair(0, -1));
}

TEST_F(Scambio, ContoSpostamentoEtichetteEstremi) {
    const int i = Barra("dir_inf", 2);
    auto r = IngressoFerro(a, t, i, 2);
    const double xl = a.Ferri.XEtichettaFi(i), xp = a.Ferri.XEtichettaPos(i);
    r.NumFer = "3+3";
    r.XVertici[1] += 50;
    r.XVertici[2] += 50;
    r.Lprinc = {-1, -1};
    r.EstremSin = 7;
    r.EstremDes = 9;  // outside the list: the code stays
    const double des = a.Ferri.EstremoDes(i);
    ASSERT_TRUE(RitornoDialogoFerro(a, t, i, 2, r, true));
    EXPECT_EQ(a.Ferri.NumFerriGruppo(i), 3);
    EXPECT_EQ(a.Ferri.XEtichettaFi(i), xl + 50);
    EXPECT_EQ(a.Ferri.XEtichettaPos(i), xp + 50);
    EXPECT_EQ(a.Ferri.EstremoSin(i), 900);
    EXPECT_EQ(a.Ferri.EstremoDes(i), des);
    EXPECT_EQ(NumeroFerriDaTesto("12"), 12);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(IndiceEstremoSin(CodiceEstremoSin(k, -1)), k);
        EXPECT_EQ(IndiceEstremoDes(CodiceEstremoDes(k, -1)), k);
    }
}

// A cancelled dialog leaves the bar as it was, even a "mol_" bar whose ends match a pair that
// the cantilever table would move.
TEST_F(Scambio, AnnullaNonCambiaNulla) {
    const int i = Barra("mol_sin", 0);
    const double XA = t.XA[1];
    a.Ferri.XVertice(i, 1) = XA;
    a.Ferri.XVertice(i, 4) = XA + 250;
    const auto r = IngressoFerro(a, t, i, 1);
    EXPECT_EQ(r.Lprinc, std::make_pair(1, 0));
    double x1 = XA, xn = XA + 250;
    EXPECT_TRUE(RiposizionaEstremi("mol_sin", r.Lprinc, DatiCampata(t, 1), x1, xn));
    EXPECT_NE(x1, XA);  // what the pair would do
    const std::string testo = a.Ferri.TestoFerro(i).str();
    EXPECT_FALSE(RitornoDialogoFerro(a, t, i, 1, r, false));
    EXPECT_EQ(a.Ferri.XVertice(i, 1), XA);
    EXPECT_EQ(a.Ferri.XVertice(i, 4), XA + 250);
    EXPECT_EQ(a.Ferri.TestoFerro(i).str(), testo);
}

}  // namespace
}  // namespace dunor
