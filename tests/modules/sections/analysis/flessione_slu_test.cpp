// Ultimate bending with axial force and the M-N domain against an independent fibre sum over
// the outline (parabola-rectangle concrete, elastic–perfectly plastic steel, EN 1992-1-1 3.1.7
// and 3.2.7): the ultimate pair shown and its strain plane must be in equilibrium within 0.5 %;
// the captions by case; the domain's points likewise, pairs inside it pass, outside fail.
#include "modules/sections/analysis/flessione_slu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/sections/dominio_mn.h"
#include "modules/sections/analysis/dominio_mn.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

struct Barra { double x, y; int fi; bool sup; };

DatiFlessioneSLU Sezione(Contorno c, const std::vector<Barra>& barre) {
    DatiFlessioneSLU d;
    d.contorno = std::move(c);
    for (bool sup : {false, true}) {
        StratoFerri& s = sup ? d.FerriSup : d.FerriInf;
        std::vector<Barra> b;
        for (const Barra& x : barre)
            if (x.sup == sup) b.push_back(x);
        s.Dimensiona(static_cast<int>(b.size()));
        s.NumFerri1 = static_cast<std::int16_t>(b.size());
        for (size_t i = 0; i < b.size(); ++i) {
            s.AscissaFerro(static_cast<long>(i + 1)) = b[i].x;
            s.OrdinataFerro(static_cast<long>(i + 1)) = b[i].y;
            s.DiametroFerro(static_cast<long>(i + 1)) = static_cast<std::int16_t>(b[i].fi);
        }
    }
    return d;
}

DatiFlessioneSLU Rettangolo() {
    return Sezione({{0, 0}, {0, 50}, {30, 50}, {30, 0}},
                   {{4, 4, 16, false}, {15, 4, 16, false}, {26, 4, 16, false}, {4, 46, 12, true}, {26, 46, 12, true}});
}
DatiFlessioneSLU SezioneT() {  // flange 80 × 12 on a 25 web, 62 high
    return Sezione({{27.5, 0}, {27.5, 50}, {0, 50}, {0, 62}, {80, 62}, {80, 50}, {52.5, 50}, {52.5, 0}},
                   {{31, 4, 20, false}, {40, 4, 20, false}, {49, 4, 20, false}, {10, 58, 12, true}, {70, 58, 12, true}});
}
DatiFlessioneSLU SezioneL() {  // web 10 × 40 on the left, flange 30 × 10 at the bottom
    return Sezione({{0, 0}, {0, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 0}},
                   {{5, 36, 14, true}, {4, 4, 16, false}, {15, 4, 16, false}, {26, 4, 16, false}});
}

void Materiali450() {
    Materiali = {};
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
}

double Larghezza(const Contorno& c, double y) {
    std::vector<double> xs;
    for (size_t i = 0; i < c.size(); ++i) {
        const Punto p = c[i], q = c[(i + 1) % c.size()];
        if ((p.y <= y) != (q.y <= y)) xs.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    std::sort(xs.begin(), xs.end());
    double w = 0;
    for (size_t i = 0; i + 1 < xs.size(); i += 2) w += xs[i + 1] - xs[i];
    return w;
}

// N [kg] and M [kg·m] about yG of the plane ε(y) = e_inf + (e_sup − e_inf)(y − ymin)/h.
std::pair<double, double> SommaFibre(const DatiFlessioneSLU& d, double e_sup, double e_inf, double ymin, double h,
                                     double yG) {
    const StatoMateriali& m = Materiali;
    auto eps = [&](double y) { return e_inf + (e_sup - e_inf) * (y - ymin) / h; };
    double N = 0, M = 0;
    const int k = 6000;
    for (int i = 0; i < k; ++i) {
        const double y = ymin + (i + 0.5) * h / k;
        const double e = eps(y);
        if (e <= 0) continue;
        const double s = e < m.EpsC2 ? m.Fcd * (e / m.EpsC2) * (2 - e / m.EpsC2) : m.Fcd;
        const double dA = Larghezza(d.contorno, y) * h / k;
        N += s * dA, M += s * dA * (y - yG);
    }
    for (const StratoFerri* s : {&d.FerriInf, &d.FerriSup})
        for (int i = 1; i <= s->NumeroFerri(); ++i) {
            const double y = s->OrdinataFerro(i), A = std::numbers::pi * std::pow(s->DiametroFerro(i) / 20.0, 2);
            const double sig = std::clamp(m.EAcciaio * eps(y), -m.Fyd, m.Fyd);
            N += sig * A, M += sig * A * (y - yG);
        }
    return {N, M / 100};
}

TEST(FlessioneSLU, CoppiaUltimaInEquilibrioConLaSommaDelleFibre) {
    Materiali450();
    struct Caso { const char* nome; DatiFlessioneSLU (*sez)(); double N, M; };
    const Caso casi[] = {
        {"R", Rettangolo, 0, 15000},       {"R", Rettangolo, 50000, 10000}, {"R", Rettangolo, -10000, 8000},
        {"R", Rettangolo, 60000, -9000},  {"R", Rettangolo, 0, -12000},    {"T", SezioneT, 0, 40000},
        {"T", SezioneT, 80000, 30000},     {"T", SezioneT, 20000, -20000},  {"L", SezioneL, 0, 6000},
        {"L", SezioneL, 30000, 4000},      {"L", SezioneL, -5000, -3000},
    };
    for (const Caso& c : casi) {
        DatiFlessioneSLU d = c.sez();
        d.N = c.N, d.M = c.M;
        const EsitoFlessioneSLU e = FlessioneSLU(d, dunor::Materiali);
        ASSERT_TRUE(e.valido) << c.nome << " " << c.N << " " << c.M;
        double ymin = 1e9;
        for (const Punto& p : d.contorno) ymin = std::min(ymin, p.y);
        const auto [Nf, Mf] = SommaFibre(d, e.EpsClsSup, e.EpsClsInf, ymin, e.Altezza, e.YBaricentroSez);
        const double Nu = e.GradoSicurezza * c.N, Mu = e.GradoSicurezza * c.M;
        const double scala = std::hypot(Nu, Mu * 100 / e.Altezza);  // to weigh N and M alike
        EXPECT_NEAR(Nf, Nu, 0.005 * scala) << c.nome << " " << c.N << " " << c.M;
        EXPECT_NEAR(Mf * 100 / e.Altezza, Mu * 100 / e.Altezza, 0.005 * scala) << c.nome << " " << c.N << " " << c.M;
        EXPECT_NEAR(e.MomentoUltimo, Mu, 0.005 * std::abs(Mu) + 1);
        // The layer strains lie on the plane of the edges.
        const double eps_inf_ferri = e.EpsClsInf + (e.EpsClsSup - e.EpsClsInf) * (d.FerriInf.OrdinataFerro(1) - ymin) / e.Altezza;
        EXPECT_NEAR(e.EpsAccInf, eps_inf_ferri, 2e-4) << c.nome << " " << c.N << " " << c.M;
    }
}

// Near the centred compression the solver caps the axial resistance at
// Nmax = Fcd·A/1.25 + Σ As·fy (the centred-compression reduction of the concrete to 0.8 of its
// strength): the pair found lies on the ray of the entered pair with N = Nmax, while the fibre
// sum of its strain plane carries more axial force; the moment is the fibre sum's.
TEST(FlessioneSLU, VicinoAllaCompressioneCentrataLoSforzoNormaleELimitato) {
    Materiali450();
    DatiFlessioneSLU d = Rettangolo();
    d.N = 100000, d.M = -5000;
    const EsitoFlessioneSLU e = FlessioneSLU(d, dunor::Materiali);
    ASSERT_TRUE(e.valido);
    const StatoMateriali& m = Materiali;
    ASSERT_DOUBLE_EQ(m.CoeffCompressioneCentrata, 1.25);
    const auto [Nf, Mf] = SommaFibre(d, e.EpsClsSup, e.EpsClsInf, 0, 50, e.YBaricentroSez);
    auto piano = [&](double y) { return e.EpsClsInf + (e.EpsClsSup - e.EpsClsInf) * y / 50; };
    double cap = 0;
    for (const StratoFerri* s : {&d.FerriInf, &d.FerriSup})
        for (int i = 1; i <= s->NumeroFerri(); ++i) {
            const double A = std::numbers::pi * std::pow(s->DiametroFerro(i) / 20.0, 2);
            const double eps = std::abs(piano(s->OrdinataFerro(i)));
            cap += A * (m.KAcciaio > 1 && eps >= m.EpsYd
                            ? m.Fyd * (1 + (m.KAcciaio - 1) * (eps - m.EpsYd) / (std::abs(m.EpsUd) - m.EpsYd))
                            : m.Fyd);
        }
    const double Nmax = m.Fcd * 1500 / 1.25 + cap;
    EXPECT_NEAR(e.SforzoNormaleUltimo, Nmax, 0.002 * Nmax);
    EXPECT_GT(Nf, 1.01 * e.SforzoNormaleUltimo);  // the uncapped resultant of the same plane
    EXPECT_NEAR(e.MomentoUltimo, Mf, 0.005 * std::abs(Mf));
    EXPECT_NEAR(e.MomentoUltimo / e.SforzoNormaleUltimo, d.M / d.N, 1e-4 * std::abs(d.M / d.N));
}

TEST(FlessioneSLU, DidascaliePerCaso) {
    Materiali450();
    struct Caso { double N, M; const char *c16, *c18, *c19, *c20; bool y; const char* lato; };
    const Caso casi[] = {
        {0, 10000, "(asse neutro)", "c sup", "s inf", "Grado di sicurezza (N=cost)", true, "sup"},
        {0, -10000, "(asse neutro)", "s sup", "c inf", "Grado di sicurezza (N=cost)", true, "inf"},
        {100000, 0, "Sezione tutta compressa", "c sup", "c inf", "Grado di sicurezza (M=cost)", false, "+"},
        {-20000, 0, "Sezione tutta tesa", "s sup", "s inf", "Grado di sicurezza (M=cost)", false, "-"},
        {30000, 8000, "(asse neutro)", "c sup", "s inf", "Grado di sicurezza (M/N=cost)", true, "sup"},
        {30000, -8000, "(asse neutro)", "s sup", "c inf", "Grado di sicurezza (M/N=cost)", true, "inf"},
    };
    for (const Caso& c : casi) {
        DatiFlessioneSLU d = Rettangolo();
        d.N = c.N, d.M = c.M;
        const EsitoFlessioneSLU e = FlessioneSLU(d, dunor::Materiali);
        ASSERT_TRUE(e.valido) << c.N << " " << c.M;
        EXPECT_EQ(e.Didascalia16, c.c16) << c.N << " " << c.M;
        EXPECT_EQ(e.Didascalia18, c.c18) << c.N << " " << c.M;
        EXPECT_EQ(e.Didascalia19, c.c19) << c.N << " " << c.M;
        EXPECT_EQ(e.Didascalia20, c.c20) << c.N << " " << c.M;
        EXPECT_EQ(e.MostraY, c.y);
        EXPECT_EQ(e.LatoCompresso, c.lato);
        if (c.M == 0 && c.N < 0) {
            EXPECT_DOUBLE_EQ(e.EpsAccSup, e.EpsClsInf);
        }
    }
    // Vertex stresses: the compressed concrete above the neutral axis of a positive moment.
    DatiFlessioneSLU d = Rettangolo();
    d.M = 10000;
    const EsitoFlessioneSLU e = FlessioneSLU(d, dunor::Materiali);
    EXPECT_GT(e.TensioneVertice[1], 0);  // (0, 50)
    EXPECT_EQ(e.TensioneVertice[0], 0);  // (0, 0)
}

TEST(FlessioneSLU, SenzaEquilibrioOCoppiaNullaIlQuadroEVuoto) {
    Materiali450();
    DatiFlessioneSLU d = Rettangolo();
    d.N = 0, d.M = 0;
    EsitoFlessioneSLU e = FlessioneSLU(d, dunor::Materiali);
    EXPECT_FALSE(e.valido);
    EXPECT_EQ(e.GradoSicurezza, 0);
    EXPECT_EQ(e.Didascalia20, "");
    ASSERT_FALSE(e.messaggi.empty());
    d.N = 0, d.M = 1000;
    d.SezioneSimmetrica = false;
    e = FlessioneSLU(d, dunor::Materiali);
    ASSERT_TRUE(e.valido);
    EXPECT_EQ(e.messaggi.front(), kMsgNonSimmetrica);
}

TEST(DominioMN, PuntiInEquilibrioEVerificaDentroFuori) {
    Materiali450();
    for (DatiFlessioneSLU (*sez)() : {Rettangolo, SezioneT}) {
        const DatiFlessioneSLU d = sez();
        const DominioMN dom = CalcolaDominio(d, dunor::Materiali);
        ASSERT_TRUE(dom.valido);
        EXPECT_GT(dom.positivo.size(), 20u);
        EXPECT_LT(dom.positivo.back().x, 1e5 + 200);
        // Each point against the fibre sum of its own plane is checked through the ratio test:
        // a pair at 90 % of a boundary point is safe by 1/0.9, at 110 % unsafe by 1/1.1.
        int provati = 0;
        for (const auto* lato : {&dom.positivo, &dom.negativo})
            for (size_t i = 5; i < lato->size(); i += 9) {
                const PuntoMN& p = (*lato)[i];
                if (p.N >= p.Nmax || std::abs(p.M) < 500) continue;
                for (double f : {0.9, 1.1}) {
                    DatiFlessioneSLU q = d;
                    q.N = f * p.N, q.M = f * p.M;
                    const EsitoFlessioneSLU e = FlessioneSLU(q, dunor::Materiali);
                    ASSERT_TRUE(e.valido);
                    EXPECT_NEAR(e.GradoSicurezza, 1 / f, 0.005 / f) << p.x << " " << p.N << " " << p.M;
                    if (f < 1) {
                        EXPECT_GT(e.GradoSicurezza, 1);  // inside: passes
                    } else {
                        EXPECT_LT(e.GradoSicurezza, 1);  // outside: fails
                    }
                }
                ++provati;
            }
        EXPECT_GT(provati, 4);
        // Each point is the resultant of its own strain plane by the fibre sum: the compressed
        // edge at EpsCls, the neutral axis at depth x (planes with x inside the section).
        double ymin = 1e9, ymax = -1e9;
        for (const Punto& q : d.contorno) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
        const double h = ymax - ymin;
        const SezioneSLU sc = SezionePerSLU(d);
        int sommati = 0;
        for (int lato : {1, -1})
            for (double x : {0.2 * h, 0.45 * h, 0.8 * h}) {
                const EsitoPuntoDominioMN pt = PuntoDominioMN(sc.sezione, Materiali, lato, x, h);
                ASSERT_TRUE(pt.Valido);
                const double M = pt.M, N = pt.N;
                const double ec = pt.EpsCls;
                // ε at the compressed edge ec, zero at depth x: edge values of the plane.
                const double e_comp = ec, e_opp = ec * (1 - h / x);
                const auto [Nf, Mf] = lato == 1 ? SommaFibre(d, e_comp, e_opp, ymin, h, sc.YBaricentroSez)
                                                : SommaFibre(d, e_opp, e_comp, ymin, h, sc.YBaricentroSez);
                const double scala = std::hypot(N, M * 100 / h);
                EXPECT_NEAR(Nf, N, 0.005 * scala) << lato << " " << x;
                EXPECT_NEAR(Mf * 100 / h, M * 100 / h, 0.005 * scala) << lato << " " << x;
                ++sommati;
            }
        EXPECT_EQ(sommati, 6);
    }
}

TEST(DominioMN, UnitaEPasso) {
    struct Caso { double mmax; const char* sis; double div, fatt; const char *um, *uf; };
    const Caso casi[] = {{500, "ST", 1, 1, "[kgm]", " [kg]"}, {25000, "ST", 1000, 1, "[tm]", " [t]"},
                         {999.9, "ST", 1, 1, "[kgm]", " [kg]"}, {1000, "ST", 1000, 1, "[tm]", " [t]"},
                         {500, "SI", 1, 1, "[daNm]", " [daN]"}, {25000, "SI", 1000, 0.1, "[kNm]", " [kN]"}};
    for (const Caso& c : casi) {
        const ScalaDominio s = ScalaPerDominio(c.mmax, c.sis);
        EXPECT_EQ(s.Divisore, c.div);
        EXPECT_EQ(s.FattoreUM, c.fatt);
        EXPECT_EQ(s.UMMomento, c.um);
        EXPECT_EQ(s.UMForza, c.uf);
    }
    EXPECT_EQ(LetturaDominio(0, 0, ScalaPerDominio(10, "ST")), "0.00 [kg]; 0.00[kgm]");
    EXPECT_EQ(LetturaDominio(120, 35, ScalaPerDominio(2000, "SI")), "1200.00 [kN]; 350.00[kNm]");
    // With the Italian separator the read-out writes commas, as the other boxes do.
    const char prima = rt::decimal_separator();
    rt::set_decimal_separator(',');
    const std::string italiana = LetturaDominio(120, 35, ScalaPerDominio(2000, "SI"));
    rt::set_decimal_separator(prima);
    EXPECT_EQ(italiana, "1200,00 [kN]; 350,00[kNm]");
    for (auto [r, p] : std::vector<std::pair<double, double>>{{12, 1}, {30, 2}, {60, 5}, {80, 10}, {2400, 200}, {7600, 1000}})
        EXPECT_EQ(PassoGriglia(r), p) << r;
}

}  // namespace
}  // namespace dunor::sez
