#include "common/sections/equilibrio_rt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "common/sections/sezione_slu.h"

namespace dunor {
namespace {

void materiali(int legge) {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    Materiali.Fyk = 4500;
    Materiali.Rck = 300;  // fcd 141.10, fyd 3913.04
    Materiali.OpzLegameAcciaio = legge;
}

// The outline into the section polygon, vertices 1 … n, clockwise, compressed face on top.
void poligono(const std::vector<std::pair<double, double>>& vertici) {
    StatoSezioneVerifica& s = SezioneVerifica;
    const long n = static_cast<long>(vertici.size());
    s.XPoligono.redim(1, n);
    s.YPoligono.redim(1, n);
    for (long i = 1; i <= n; ++i) {
        s.XPoligono(i) = vertici[i - 1].first;
        s.YPoligono(i) = vertici[i - 1].second;
    }
    s.NumVerticiPoligono = static_cast<int>(n);
}

void rettangolo(double b, double h) { poligono({{0, h}, {b, h}, {b, 0}, {0, 0}}); }

// Flange B × hf on top of a web Bw, centred.
void sezione_t(double B, double Bw, double hf, double H) {
    const double m = (B - Bw) / 2;
    poligono({{0, H}, {B, H}, {B, H - hf}, {B - m, H - hf}, {B - m, 0}, {m, 0}, {m, H - hf}, {0, H - hf}});
}

const StatoRisultatiSLU& rt_(double N, double M, double B, double Bw, double hf, double H, double A1,
                             double A2, double c, std::string forma = "R") {
    CalcolaSLU_SezioneRT(N, M, B, Bw, hf, H, A1, A2, c, forma);
    return RisultatiSLU;
}

// The march and the strain regions are two ways to the same limit state of a rectangle.
TEST(EquilibrioRT, AgreesWithTheStrainRegionsOnARectangle) {
    struct Riga {
        const char* nome;
        double N, M, A1, A2;
    };
    const Riga righe[] = {
        {"pure bending", 0, 1, 12, 4},
        {"compression with moment", 150000, 15000, 10, 10},
        {"large eccentricity", 20000, 18000, 12, 4},
    };
    for (const Riga& k : righe) {
        SCOPED_TRACE(k.nome);
        materiali(0);
        rettangolo(30, 50);
        const StatoRisultatiSLU rt = rt_(k.N, k.M, 30, 30, 0, 50, k.A1, k.A2, 4);
        ASSERT_TRUE(rt.Valido) << rt.Errore;
        double N = k.N, M = k.M;
        CalcolaSLU_Sezione(N, M, 30, 30, 0, 50, k.A1, k.A2, 4);
        const StatoRisultatiSLU& cs = RisultatiSLU;
        EXPECT_NEAR(rt.MomentoUltimo / cs.MomentoUltimo, 1, 2e-3);
        EXPECT_NEAR(rt.RapportoAsseNeutro / cs.RapportoAsseNeutro, 1, 5e-3);
        if (k.N != 0) {
            EXPECT_NEAR(rt.SforzoNormaleUltimo / cs.SforzoNormaleUltimo, 1, 2e-3);
            EXPECT_NEAR(rt.GradoSicurezza / cs.GradoSicurezza, 1, 2e-3);
        } else {
            EXPECT_NEAR(rt.SforzoNormaleUltimo, 0, 1);
        }
        EXPECT_EQ(rt.Messaggio, "");
    }
}

// The outline carries the stresses of the real widths: the flange 80 × 5 over a web 25, with the
// neutral axis in the web. By hand (top fibre at εcu, the overhang wholly at fcd):
// 141.10·(25·0.8095·x + 275) = 20·fyd gives x = 13.818 and Mu = 32762 kg·m.
TEST(EquilibrioRT, TSectionWithTheNeutralAxisInTheWeb) {
    materiali(1);
    sezione_t(80, 25, 5, 50);
    std::string forma = "T";
    double hf = 5, H = 50, c = 4;
    CalcolaSLU_SezioneRT(0, 1, 80, 25, hf, H, 20, 0, c, forma);
    const StatoRisultatiSLU& r = RisultatiSLU;
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_NEAR(r.MomentoUltimo / 32761.95, 1, 1e-3);
    EXPECT_NEAR(r.RapportoAsseNeutro * 46, 13.818, 0.02);
    EXPECT_NEAR(r.EpsCls, Materiali.EpsCu, 1e-12);
    EXPECT_NEAR(r.EpsClsAla, r.EpsCls * (r.RapportoAsseNeutro * 46 - 5) / (r.RapportoAsseNeutro * 46), 1e-12);
    EXPECT_EQ(forma, "T");
}

TEST(EquilibrioRT, NegativeMomentExchangesLayersAndShape) {
    materiali(0);
    rettangolo(30, 50);
    const StatoRisultatiSLU positivo = rt_(0, 1, 30, 30, 0, 50, 12, 4, 4);
    std::string forma = "T";
    double hf = 9, H = 50, c = 4;
    CalcolaSLU_SezioneRT(0, -1, 30, 30, hf, H, 4, 12, c, forma);
    EXPECT_EQ(forma, "Trov");
    EXPECT_NEAR(RisultatiSLU.MomentoUltimo, -positivo.MomentoUltimo, 1e-6 * positivo.MomentoUltimo);
    forma = "R";
    CalcolaSLU_SezioneRT(0, 1, 30, 30, hf, H, 12, 4, c, forma);
    EXPECT_EQ(hf, 0);  // the rectangle has no flange
}

TEST(EquilibrioRT, NoPairOrNoOutlineIsReportedAndKeepsTheResults) {
    materiali(0);
    rettangolo(30, 50);
    const StatoRisultatiSLU prima = rt_(0, 1, 30, 30, 0, 50, 12, 4, 4);
    ASSERT_TRUE(prima.Valido);
    const StatoRisultatiSLU& r = rt_(0, 0, 30, 30, 0, 50, 12, 4, 4);
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Messaggio, "Equilibrio limite non individuato per la coppia assegnata.");
    EXPECT_DOUBLE_EQ(r.MomentoUltimo, prima.MomentoUltimo);
    EXPECT_DOUBLE_EQ(r.SforzoNormaleUltimo, prima.SforzoNormaleUltimo);
    EXPECT_DOUBLE_EQ(r.GradoSicurezza, prima.GradoSicurezza);

    SezioneVerifica.NumVerticiPoligono = 7;  // more vertices than the arrays hold
    const StatoRisultatiSLU& s = rt_(0, 1, 30, 30, 0, 50, 12, 4, 4);
    EXPECT_FALSE(s.Valido);
    EXPECT_NE(s.Errore.find("7 vertices"), std::string::npos) << s.Errore;
    EXPECT_EQ(s.MomentoUltimo, 0);
}

// b 30, H 50, c 4, A1 5 (compressed by a positive moment), A2 8, fcd 141.1, fyd 3913.04:
// x = 3.467, Mc = 1345461 kg·cm, A = (−50870, 0), B = (262520, 0), D = (105008, 2242436).
TEST(DominioSemplificato, WorkedVerticesAndRatio) {
    materiali(0);
    double rapporto = 0, M = 1000000;
    EXPECT_TRUE(VerificaDominioSemplificato(0, M, 30, 50, 5, 8, 4, rapporto));
    EXPECT_NEAR(RisultatiSLU.MomentoUltimo, 1345461, 1);
    EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, 0, 1e-6);
    EXPECT_NEAR(rapporto, 1.3455, 0.00005);

    struct Raggio {
        const char* nome;
        double N, M, Nu, Mu;
        bool dentro;
    };
    const Raggio raggi[] = {
        {"pure tension, vertex A", -10000, 0, -50870, 0, true},
        {"pure compression, vertex B", 100000, 0, 262520, 0, true},
        {"towards D, outside", 2 * 105008, 2 * 2242436, 105008, 2242436, false},
        {"negative moment, layers exchanged", 0, -1000000, 0, 1345461, true},
    };
    for (const Raggio& k : raggi) {
        SCOPED_TRACE(k.nome);
        double m = k.M;
        const bool dentro = VerificaDominioSemplificato(k.N, m, 30, 50, k.M < 0 ? 8 : 5, k.M < 0 ? 5 : 8, 4, rapporto);
        EXPECT_EQ(dentro, k.dentro);
        EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, k.Nu, 1);
        EXPECT_NEAR(RisultatiSLU.MomentoUltimo, k.Mu, 2);
        EXPECT_NEAR(rapporto / (std::hypot(k.Nu, k.Mu) / std::hypot(k.N, k.M)), 1, 1e-4);
        EXPECT_GE(m, 0);
    }
    double zero = 0;
    EXPECT_THROW(VerificaDominioSemplificato(0, zero, 30, 50, 5, 8, 4, rapporto), rt::Error);
}

TEST(BaricentroParabola, ResultantOfTheBlock) {
    double r = 0;
    BaricentroParabola(0, 0.002, 0.002, r);
    EXPECT_NEAR(r, 0.375, 1e-12);
    BaricentroParabola(0, 0.001, 0.002, r);
    EXPECT_NEAR(r, 0.35, 1e-12);
    EXPECT_THROW(BaricentroParabola(0.001, 0.001, 0.002, r), rt::Error);
}

}  // namespace
}  // namespace dunor
