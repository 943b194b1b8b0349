#include "common/sections/dominio_mn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/stato_risultati_slu.h"
#include "tests/common/sections/poligonale_support.h"

namespace dunor {
namespace {

// Driven through SezioneVerifica and RisultatiSLU, as these tests set up and read them.
using prova::CalcolaSLU_SezioneGenerica;
using prova::PuntoDominioMN;

struct Punto {
    double M = 0, N = 0, Nmax = 0;
};

Punto punto(int lato, double x, double H) {
    Punto p;
    std::string errore;
    EXPECT_TRUE(PuntoDominioMN(lato, x, H, p.M, p.N, p.Nmax, &errore)) << errore;
    return p;
}

// ---- Against an independent fibre sum of the same strain states ----------------------------

struct CasoFibre {
    const char* nome;
    prova::Sezione (*sezione)();
    int lato;
    double x;
};

void PrintTo(const CasoFibre& c, std::ostream* os) { *os << c.nome; }

prova::Sezione cerchio_12() { return prova::cerchio(25, 72, 12, 16, 20); }

class DominioFibre : public ::testing::TestWithParam<CasoFibre> {};

TEST_P(DominioFibre, AgreesWithinHalfAPerCent) {
    const CasoFibre& caso = GetParam();
    AzzeraStatoProgramma();
    prova::materiali();
    const prova::Sezione s = caso.sezione();
    const double H = prova::imposta(s);
    const Punto p = punto(caso.lato, caso.x, H);
    const prova::Punto f = prova::somma_fibre(s, caso.lato, caso.x);
    // Relative to the value, or to a scale of the domain for values near zero.
    const double scala_N = 0.01 * p.Nmax, scala_M = 0.01 * p.Nmax * H / 100;
    EXPECT_NEAR(p.N, f.N, 0.005 * std::max(std::fabs(f.N), scala_N)) << caso.nome;
    EXPECT_NEAR(p.M, f.M, 0.005 * std::max(std::fabs(f.M), scala_M)) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DominioFibre,
    ::testing::Values(
        CasoFibre{"cerchio_sopra_meno5", cerchio_12, 1, -5},
        CasoFibre{"cerchio_sopra_8", cerchio_12, 1, 8},
        CasoFibre{"cerchio_sopra_20", cerchio_12, 1, 20},
        CasoFibre{"cerchio_sopra_35", cerchio_12, 1, 35},
        CasoFibre{"cerchio_sopra_49", cerchio_12, 1, 49},
        CasoFibre{"cerchio_sopra_90", cerchio_12, 1, 90},
        CasoFibre{"cerchio_sotto_15", cerchio_12, -1, 15},
        CasoFibre{"l_sopra_0", prova::sezione_l, 1, 0},
        CasoFibre{"l_sopra_4", prova::sezione_l, 1, 4},
        CasoFibre{"l_sopra_9", prova::sezione_l, 1, 9},
        CasoFibre{"l_sopra_15", prova::sezione_l, 1, 15},
        CasoFibre{"l_sopra_30", prova::sezione_l, 1, 30},
        CasoFibre{"l_sopra_60", prova::sezione_l, 1, 60},
        CasoFibre{"l_sotto_3", prova::sezione_l, -1, 3},
        CasoFibre{"l_sotto_8", prova::sezione_l, -1, 8},
        CasoFibre{"l_sotto_12", prova::sezione_l, -1, 12},
        CasoFibre{"l_sotto_25", prova::sezione_l, -1, 25},
        CasoFibre{"l_sotto_45", prova::sezione_l, -1, 45}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- The properties of the domain ---------------------------------------------------------

TEST(PuntoDominioMN, SymmetricSectionGivesTheMirrorFromTheLowerEdge) {
    AzzeraStatoProgramma();
    prova::materiali();
    const double H = prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    for (double x : {-10.0, 0.0, 7.5, 20.0, 46.0, 60.0}) {
        const Punto su = punto(1, x, H), giu = punto(-7, x, H);  // any negative side is −1
        EXPECT_NEAR(giu.N, su.N, 1e-6 * std::fabs(su.N) + 1e-6) << x;
        EXPECT_NEAR(giu.M, -su.M, 1e-6 * std::fabs(su.M) + 1e-6) << x;
    }
}

TEST(PuntoDominioMN, AboveTheSectionOnlyTheBars) {
    AzzeraStatoProgramma();
    prova::materiali();
    const double H = prova::imposta(prova::rettangolo(30, 50, 2, 3, 16));
    const auto& m = Materiali;
    const double area = AreaFerro(16);
    for (double x : {-15.0, 0.0}) {
        const Punto p = punto(1, x, H);
        double N = 0;
        for (const StratoFerri* s : {&SezioneVerifica.FerriSup, &SezioneVerifica.FerriInf})
            for (long i = 1; i <= s->NumeroFerri(); ++i) N += area * s->TensioneFerro(i);
        EXPECT_NEAR(p.N, N, 1e-6) << x;
        EXPECT_LT(p.N, 0) << x;
    }
    // At x = 0 the far layer is at the ultimate strain, the near one on the line to it.
    punto(1, 0, H);
    for (long i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(SezioneVerifica.FerriInf.Deformazione(i), -m.EpsUd);
        EXPECT_DOUBLE_EQ(SezioneVerifica.FerriInf.TensioneFerro(i), -m.Fyd);
    }
    EXPECT_NEAR(SezioneVerifica.FerriSup.Deformazione(1), -m.EpsUd * 4 / 46, 1e-12);
    EXPECT_DOUBLE_EQ(RisultatiSLU.EpsAcciaioTeso, -m.EpsUd);
}

TEST(PuntoDominioMN, DeepNeutralAxisTendsToTheCentredResultantPastTheCap) {
    AzzeraStatoProgramma();
    prova::materiali();
    const double H = prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    const auto& m = Materiali;
    const double As = 6 * AreaFerro(16);
    const Punto p = punto(1, 1e6, H);
    EXPECT_NEAR(p.N, m.Fcd * 1500 + As * m.Fyd, 1e-3 * p.N);
    EXPECT_NEAR(p.M, 0, 1);
    EXPECT_GT(p.N, p.Nmax);  // not capped
    EXPECT_NEAR(p.Nmax, m.Fcd * 1500 / 1.25 + As * m.Fyd, 1e-6 * p.Nmax);
    // At the height: the strain at (1 − εc2/εcu)·H is εc2.
    punto(1, H, H);
    EXPECT_DOUBLE_EQ(RisultatiSLU.EpsCls, m.EpsCu);
}

TEST(PuntoDominioMN, WithoutBarsTheCapIsTheConcreteAlone) {
    AzzeraStatoProgramma();
    prova::materiali();
    const double H = prova::imposta(prova::sezione_l());
    SezioneVerifica.EscludiFerri = 1;
    const Punto p = punto(1, 10, H);
    EXPECT_NEAR(p.Nmax, Materiali.Fcd * 600 / 1.25, 1e-6);
}

// Turning the section over for the lower edge works on a copy: the user's vertices keep their
// numbering.
TEST(PuntoDominioMN, LowerEdgeLeavesTheOutlineAsEntered) {
    AzzeraStatoProgramma();
    prova::materiali();
    const prova::Sezione s = prova::sezione_l();
    const double H = prova::imposta(s);
    const double yG = SezioneVerifica.YBaricentroSez;
    punto(-1, 12, H);
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 6);
    for (long i = 1; i <= 6; ++i) {
        EXPECT_EQ(SezioneVerifica.XPoligono(i), s.x[i - 1]) << i;
        EXPECT_EQ(SezioneVerifica.YPoligono(i), s.y[i - 1]) << i;
    }
    EXPECT_EQ(SezioneVerifica.YBaricentroSez, yG);
}

TEST(PuntoDominioMN, RefusesAHeightThatIsNotTheOutlines) {
    AzzeraStatoProgramma();
    prova::materiali();
    const double H = prova::imposta(prova::sezione_l());
    double M = 7, N = 7, Nmax = 7;
    std::string errore;
    EXPECT_FALSE(PuntoDominioMN(1, 10, H + 5, M, N, Nmax, &errore));
    EXPECT_EQ(M, 7);
    EXPECT_NE(errore.find("45"), std::string::npos) << errore;
}

}  // namespace
}  // namespace dunor
