#include "common/sections/sezione_poligonale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/dominio_mn.h"
#include "common/sections/sezione_slu.h"
#include "common/sections/stato_risultati_slu.h"
#include "tests/common/sections/poligonale_support.h"

namespace dunor {
namespace {

// Driven through SezioneVerifica and RisultatiSLU, as these tests set up and read them.
using prova::CalcolaSLU_SezioneGenerica;
using prova::PuntoDominioMN;

struct Esito {
    EsitoSezioneGenerica e;
    std::optional<double> x;
};

Esito verifica(double N, double M, std::string forma = "R") {
    Esito r;
    const auto& sv = SezioneVerifica;
    double ymin = sv.YPoligono(1), ymax = ymin;
    for (long i = 1; i <= sv.NumVerticiPoligono; ++i) {
        ymin = std::min(ymin, sv.YPoligono(i));
        ymax = std::max(ymax, sv.YPoligono(i));
    }
    r.e = CalcolaSLU_SezioneGenerica(N, M, sv.XBaricentroSez, sv.YBaricentroSez, ymax - ymin, r.x,
                                     forma);
    return r;
}

class SezioneGenerica : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        prova::materiali(0);
    }
};

// ---- Against the rectangular check ---------------------------------------------------------

struct Coppia {
    double N, M;
};

// 30 × 50 with 3ø16 at 4 cm from each face, elastic–perfectly plastic steel in both checks.
TEST_F(SezioneGenerica, RectangleAgreesWithTheRectangularCheck) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    const double As = 3 * AreaFerro(16);
    for (const Coppia& c : {Coppia{0, 10000}, Coppia{50000, 15000}, Coppia{150000, 20000},
                            Coppia{-30000, 5000}, Coppia{100000, -18000}, Coppia{20000, 30000},
                            Coppia{-60000, -2000}}) {
        const Esito p = verifica(c.N, c.M);
        ASSERT_TRUE(p.e.Equilibrio) << c.N << " " << c.M << ": " << RisultatiSLU.Errore;
        const double Mp = RisultatiSLU.MomentoUltimo, Np = RisultatiSLU.SforzoNormaleUltimo;
        double N = c.N, M = c.M;
        CalcolaSLU_Sezione(N, M, 30, 30, 0, 50, As, As, 4, "R");
        ASSERT_TRUE(RisultatiSLU.Valido) << c.N << " " << c.M;
        EXPECT_NEAR(Mp, RisultatiSLU.MomentoUltimo, 0.01 * std::fabs(RisultatiSLU.MomentoUltimo))
            << c.N << " " << c.M;
        EXPECT_NEAR(Np, RisultatiSLU.SforzoNormaleUltimo,
                    0.01 * std::fabs(RisultatiSLU.SforzoNormaleUltimo) + 50)
            << c.N << " " << c.M;
    }
}

// ---- Every equilibrium found lies on the ray and is the fibre sum of its strain state ------

struct CasoRaggio {
    const char* nome;
    prova::Sezione (*sezione)();
    double N, M;
    int lato;  // the edge expected compressed
};

void PrintTo(const CasoRaggio& c, std::ostream* os) { *os << c.nome; }

prova::Sezione cerchio_12() { return prova::cerchio(25, 72, 12, 16, 20); }
// Heavy bars on top, light ones below: the centred state bends it (positive moment).
prova::Sezione rettangolo_asimmetrico() {
    prova::Sezione s = prova::rettangolo(30, 50, 4, 2, 12);
    for (auto& f : s.ferri)
        if (f.superiore) f.fi = 26;
    return s;
}

class Raggio : public ::testing::TestWithParam<CasoRaggio> {};

TEST_P(Raggio, EquilibriumOnTheRayIsTheFibreSum) {
    const CasoRaggio& caso = GetParam();
    AzzeraStatoProgramma();
    prova::materiali(0);
    const prova::Sezione s = caso.sezione();
    prova::imposta(s);
    const Esito r = verifica(caso.N, caso.M);
    ASSERT_TRUE(r.e.Equilibrio) << caso.nome << ": " << RisultatiSLU.Messaggio << RisultatiSLU.Errore;
    ASSERT_TRUE(r.x.has_value()) << caso.nome;
    EXPECT_EQ(r.e.LatoCompresso, caso.lato) << caso.nome;
    const double Nr = RisultatiSLU.SforzoNormaleUltimo, Mr = RisultatiSLU.MomentoUltimo;
    // On the ray, as the search tests it: the same eccentricity to 0.1 mm, and the same
    // direction.
    if (caso.N == 0) {
        EXPECT_LE(std::fabs(Nr), 5) << caso.nome;
    } else if (caso.M == 0) {
        EXPECT_LE(std::fabs(Mr), 1) << caso.nome;
    } else {
        EXPECT_NEAR(Mr / Nr, caso.M / caso.N, 1e-4) << caso.nome;
    }
    EXPECT_GT(Mr * caso.M + Nr * caso.N, 0) << caso.nome;
    EXPECT_NEAR(RisultatiSLU.GradoSicurezza, std::hypot(Nr, Mr) / std::hypot(caso.N, caso.M), 1e-9)
        << caso.nome;
    // The strain state at that depth, summed independently.
    const prova::Punto f = prova::somma_fibre(s, r.e.LatoCompresso, *r.x);
    EXPECT_NEAR(Nr, f.N, 0.005 * std::fabs(f.N) + 5) << caso.nome;
    EXPECT_NEAR(Mr, f.M, 0.005 * std::fabs(f.M) + 1) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Raggio,
    ::testing::Values(
        CasoRaggio{"cerchio_flessione", cerchio_12, 0, 8000, 1},
        CasoRaggio{"cerchio_pressoflessione", cerchio_12, 120000, 12000, 1},
        CasoRaggio{"cerchio_negativo", cerchio_12, 60000, -14000, -1},
        CasoRaggio{"cerchio_tensoflessione", cerchio_12, -40000, 3000, 1},
        CasoRaggio{"l_positivo", prova::sezione_l, 30000, 3000, 1},
        CasoRaggio{"l_negativo", prova::sezione_l, 30000, -2000, -1},
        CasoRaggio{"l_flessione_negativa", prova::sezione_l, 0, -1500, -1},
        // Near the cap of an unsymmetric section the ray meets the boundary traced from the
        // other edge: a small positive moment is resisted with the lower edge compressed.
        CasoRaggio{"asimmetrico_presso_la_punta", rettangolo_asimmetrico, 280000, 500, -1},
        CasoRaggio{"asimmetrico_centrato", rettangolo_asimmetrico, 250000, 0, -1}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- The domain encloses what passes and leaves out what fails ----------------------------

// Point in polygon by crossings.
bool dentro(const std::vector<double>& n, const std::vector<double>& m, double N, double M) {
    bool in = false;
    for (std::size_t i = 0, j = n.size() - 1; i < n.size(); j = i++)
        if ((m[i] > M) != (m[j] > M) && N < n[j] + (M - m[j]) * (n[i] - n[j]) / (m[i] - m[j]))
            in = !in;
    return in;
}

TEST_F(SezioneGenerica, DomainEnclosesThePairsThatPass) {
    const double H = prova::imposta(prova::sezione_l());
    std::vector<double> dn, dm;
    double Nmax = 0;
    for (int lato : {1, -1}) {
        std::vector<double> n, m;
        for (double x = -200; x < 40 * H; x += (x < 2 * H ? 0.25 : 5)) {
            double M = 0, N = 0;
            ASSERT_TRUE(PuntoDominioMN(lato, x, H, M, N, Nmax));
            if (N >= Nmax) break;
            n.push_back(N);
            m.push_back(M);
        }
        if (lato < 0) {
            std::reverse(n.begin(), n.end());
            std::reverse(m.begin(), m.end());
        }
        dn.insert(dn.end(), n.begin(), n.end());
        dm.insert(dm.end(), m.begin(), m.end());
    }
    // Side 1 up to the cap, then side −1 back down: the polygon closes across the cap and at the
    // pure tension.
    int dentro_passa = 0, fuori_manca = 0;
    for (double N = -80000; N <= 200000; N += 20000)
        for (double M = -12000; M <= 12000; M += 1500) {
            if (N == 0 && M == 0) continue;
            const Esito r = verifica(N, M);
            ASSERT_TRUE(r.e.Equilibrio) << N << " " << M;
            const double gs = RisultatiSLU.GradoSicurezza;
            if (std::fabs(gs - 1) < 0.02) continue;  // on the boundary
            const bool passa = gs > 1;
            EXPECT_EQ(dentro(dn, dm, N, M), passa) << N << " " << M << " GS " << gs;
            (passa ? dentro_passa : fuori_manca)++;
        }
    EXPECT_GT(dentro_passa, 20);
    EXPECT_GT(fuori_manca, 20);
}

// ---- Cases of the check ----------------------------------------------------------------------

TEST_F(SezioneGenerica, NoActionsWarnsAndKeepsTheResults) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    RisultatiSLU.MomentoUltimo = 123;
    RisultatiSLU.GradoSicurezza = 4;
    const Esito r = verifica(0, 0);
    EXPECT_FALSE(r.e.Equilibrio);
    EXPECT_FALSE(r.x.has_value());
    EXPECT_EQ(RisultatiSLU.Messaggio, "Equilibrio limite non individuato per la coppia assegnata.");
    EXPECT_EQ(RisultatiSLU.MomentoUltimo, 123);
    EXPECT_EQ(RisultatiSLU.GradoSicurezza, 4);
}

// A centred force on a symmetric section: the uniform strain state itself.
TEST_F(SezioneGenerica, CentredForceOnASymmetricSection) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    const auto& m = Materiali;
    const double As = 6 * AreaFerro(16);
    const Esito c = verifica(200000, 0);
    ASSERT_TRUE(c.e.Equilibrio);
    EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, m.Fcd * 1500 / 1.25 + As * m.Fyd, 1e-6 * 3e5);
    EXPECT_EQ(RisultatiSLU.MomentoUltimo, 0);
    EXPECT_EQ(RisultatiSLU.EpsCls, m.EpsC2);
    EXPECT_EQ(RisultatiSLU.EpsClsOpposto, m.EpsC2);
    // In tension, with hardening steel: every bar at the ultimate strain.
    prova::materiali(1);
    const Esito t = verifica(-50000, 0);
    ASSERT_TRUE(t.e.Equilibrio);
    EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, -As * m.Fyd * m.KAcciaio, 1e-6 * 3e5);
    EXPECT_EQ(RisultatiSLU.EpsAcciaioTeso, -m.EpsUd);
    EXPECT_NEAR(RisultatiSLU.GradoSicurezza, As * m.Fyd * m.KAcciaio / 50000, 1e-6);
}

TEST_F(SezioneGenerica, TinyAxialForceIsPureBending) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    ASSERT_TRUE(verifica(0, 10000).e.Equilibrio);
    const double M0 = RisultatiSLU.MomentoUltimo;
    ASSERT_TRUE(verifica(0.0005, 10000).e.Equilibrio);
    EXPECT_EQ(RisultatiSLU.MomentoUltimo, M0);
    EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, 0, 5);
}

// A negative moment turns over a copy: the user's vertices keep their order and numbering, and
// the result is that of the section turned over by hand under the positive moment.
TEST_F(SezioneGenerica, NegativeMomentLeavesTheOutlineAndMirrorsTheSection) {
    const prova::Sezione l = prova::sezione_l();
    prova::imposta(l);
    const Esito neg = verifica(20000, -2500);
    ASSERT_TRUE(neg.e.Equilibrio);
    const double M = RisultatiSLU.MomentoUltimo, N = RisultatiSLU.SforzoNormaleUltimo;
    EXPECT_LT(M, 0);
    for (long i = 1; i <= 6; ++i) {
        EXPECT_EQ(SezioneVerifica.XPoligono(i), l.x[i - 1]) << i;
        EXPECT_EQ(SezioneVerifica.YPoligono(i), l.y[i - 1]) << i;
    }
    prova::Sezione rovescia = l;
    for (double& y : rovescia.y) y = 40 - y;
    std::reverse(rovescia.x.begin() + 1, rovescia.x.end());
    std::reverse(rovescia.y.begin() + 1, rovescia.y.end());
    for (auto& f : rovescia.ferri) {
        f.y = 40 - f.y;
        f.superiore = !f.superiore;
    }
    prova::imposta(rovescia);
    const Esito pos = verifica(20000, 2500);
    ASSERT_TRUE(pos.e.Equilibrio);
    EXPECT_NEAR(RisultatiSLU.MomentoUltimo, -M, 1e-6 * std::fabs(M));
    EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, N, 1e-6 * std::fabs(N));
    EXPECT_NEAR(*pos.x, *neg.x, 1e-9);
}

TEST_F(SezioneGenerica, WithoutBarsTheDepthIsTheHeight) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    SezioneVerifica.EscludiFerri = 1;
    const Esito r = verifica(100000, 8000);
    ASSERT_TRUE(r.e.Equilibrio);
    EXPECT_NEAR(RisultatiSLU.RapportoAsseNeutro, *r.x / 50, 1e-12);
    const prova::Punto f = prova::somma_fibre(prova::Sezione{{0, 0, 30, 30}, {0, 50, 50, 0}, {}, false}, 1, *r.x);
    EXPECT_NEAR(RisultatiSLU.SforzoNormaleUltimo, f.N, 0.005 * f.N);
}

TEST_F(SezioneGenerica, AxialForceNeverAboveTheCap) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    const auto& m = Materiali;
    const double Nmax = m.Fcd * 1500 / 1.25 + 6 * AreaFerro(16) * m.Fyd;
    const Esito r = verifica(900000, 30000);
    ASSERT_TRUE(r.e.Equilibrio);
    EXPECT_LE(RisultatiSLU.SforzoNormaleUltimo, Nmax + 1e-6);
    EXPECT_LT(RisultatiSLU.GradoSicurezza, 1);
}

// Near its squash load a section resists a small eccentricity M/N, a few millimetres, which four
// decimals in metres give only to a few per cent: the search must meet the ray itself, not come
// within a text of it. The reference is the fibre method (the strain state at a depth summed by
// the midpoint rule over 20 000 horizontal fibres, prova::somma_fibre), with the axial force
// lowered to the cap as the check lowers it, and its depth on the ray found here by bisection.
TEST_F(SezioneGenerica, NearTheCapTheRayIsMetNotApproached) {
    const prova::Sezione s = prova::rettangolo(30, 50, 3, 3, 16);
    prova::imposta(s);
    const auto& m = Materiali;
    const double Nmax = m.Fcd * 1500 / 1.25 + 6 * AreaFerro(16) * m.Fyd;
    // The first four within the march's reach (the first 0.5 % high before the depth was refined),
    // the last beyond it, the axis far below the section.
    for (const Coppia& c : {Coppia{180000, 3000}, Coppia{160000, 4000}, Coppia{150000, 6000},
                            Coppia{120000, 10000}, Coppia{200000, 800}}) {
        const double e = c.M / c.N;
        const auto fibre = [&](double x) {
            prova::Punto p = prova::somma_fibre(s, 1, x, 20000);
            p.N = std::min(p.N, Nmax);
            return p;
        };
        // The fibre pair crosses the ray where M·N_f − N·M_f changes sign, going down from the
        // deepest axis (centred) to the section's middle.
        const auto scarto = [&](double x) {
            const prova::Punto p = fibre(x);
            return p.M * c.N - p.N * c.M;
        };
        double a = 25, b = 25;
        while (scarto(b) > 0 && b < 5000) b *= 1.5;
        while (scarto(a) < 0 && a > 1) a /= 1.5;
        ASSERT_TRUE(scarto(a) > 0 && scarto(b) < 0) << c.N << " " << c.M;
        for (int i = 0; i < 100; ++i) {
            const double mid = (a + b) / 2;
            (scarto(mid) > 0 ? a : b) = mid;
        }
        const prova::Punto atteso = fibre((a + b) / 2);

        const Esito r = verifica(c.N, c.M);
        ASSERT_TRUE(r.e.Equilibrio) << c.N << " " << c.M;
        const double Nr = RisultatiSLU.SforzoNormaleUltimo, Mr = RisultatiSLU.MomentoUltimo;
        EXPECT_NEAR(Mr / Nr, e, 1e-9 * e) << c.N << " " << c.M;
        EXPECT_NEAR(*r.x, (a + b) / 2, 1e-3) << c.N << " " << c.M;
        EXPECT_NEAR(Mr, atteso.M, 1e-5 * atteso.M) << c.N << " " << c.M;
        EXPECT_NEAR(Nr, atteso.N, 1e-5 * atteso.N) << c.N << " " << c.M;
    }
}

TEST_F(SezioneGenerica, FlangeValuesOnlyForTAndShapeExchangedUnderNegativeMoment) {
    prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
    RisultatiSLU.EpsClsAla = 9;
    std::optional<double> x;
    std::string forma = "Trov";
    ASSERT_TRUE(CalcolaSLU_SezioneGenerica(50000, -10000, 15, 25, 50, x, forma).Equilibrio);
    EXPECT_EQ(forma, "T");
    EXPECT_EQ(RisultatiSLU.EpsClsAla, RisultatiSLU.EpsCls);
    RisultatiSLU.EpsClsAla = 9;
    forma = "R";
    ASSERT_TRUE(CalcolaSLU_SezioneGenerica(50000, -10000, 15, 25, 50, x, forma).Equilibrio);
    EXPECT_EQ(RisultatiSLU.EpsClsAla, 9);
}

TEST_F(SezioneGenerica, RefusesInputsItCannotUse) {
    struct Caso {
        const char* nome;
        void (*guasta)();
        const char* parola;  // in the English error
    };
    const Caso casi[] = {
        {"barre_oltre_gli_array", [] { SezioneVerifica.FerriInf.NumFerri2 = 2; }, "FerriInf"},
        {"poligono_corto", [] { SezioneVerifica.NumVerticiPoligono = 2; }, "vertices"},
        {"troppi_livelli",
         [] {
             prova::imposta(prova::cerchio(25, 300, 12, 16, 20));
         },
         "more than 100"},
    };
    for (const Caso& c : casi) {
        AzzeraStatoProgramma();
        prova::materiali(0);
        prova::imposta(prova::rettangolo(30, 50, 3, 3, 16));
        c.guasta();
        RisultatiSLU.MomentoUltimo = 77;
        const Esito r = verifica(40000, 9000);
        EXPECT_FALSE(r.e.Equilibrio) << c.nome;
        EXPECT_FALSE(RisultatiSLU.Valido) << c.nome;
        EXPECT_NE(RisultatiSLU.Errore.find(c.parola), std::string::npos) << c.nome << ": " << RisultatiSLU.Errore;
        EXPECT_EQ(RisultatiSLU.MomentoUltimo, 77) << c.nome;
    }
}

}  // namespace
}  // namespace dunor
