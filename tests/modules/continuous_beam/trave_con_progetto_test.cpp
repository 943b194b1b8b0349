// Load conditions, design values, bars, stirrups, checks, bar extents and the failed runs of the
// continuous beam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/materials/stato_materiali.h"
#include "runtime/trap.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

class Progetto : public ::testing::Test {
protected:
    void SetUp() override { PreparaMateriali(); }
    RisultatiTrave calcola(const Trave& t, const OpzioniTrave& o = Opzioni()) {
        RisultatiTrave r = AnalizzaTrave(t.d, o);
        EXPECT_TRUE(r.Riuscito) << r.Messaggio;
        return r;
    }
};

std::string caricate(const RisultatiTrave& r, int h) {
    std::string s;
    for (int i = 0; i <= r.n + 1; ++i)
        if (r.CampataCaricata[z(h)][z(i)]) s += std::to_string(i);
    return s;
}

TEST_F(Progetto, FirstSupportOfTheDrawing) {
    Trave t(2, 500);
    EXPECT_DOUBLE_EQ(calcola(t).XInizioCampata[1], 80);
    t.campata(0, 100, 30, 50, 0);
    const RisultatiTrave r = calcola(t);
    EXPECT_DOUBLE_EQ(r.XInizioCampata[1], 180);
    EXPECT_DOUBLE_EQ(r.XInizioCampata[0], 80);
    EXPECT_DOUBLE_EQ(r.AltezzaUtileX[500], 47);
}

TEST_F(Progetto, LoadPatternsAndCantilevers) {
    // Spans loaded per condition (indices 0 and n + 1 are the cantilevers).
    const std::vector<std::vector<std::string>> attesi = {
        {"1", "2"}, {"12", "13", "2"}, {"124", "0235", "134", "135", "024"}};
    const int campate[] = {1, 2, 4};
    for (int k = 0; k < 3; ++k) {
        const int n = campate[k];
        Trave t(n, 400, 30, 50, 500);
        t.campata(0, 100, 30, 50, 0).campata(n + 1, 100, 30, 50, 0).pattern();
        const RisultatiTrave r = calcola(t);
        for (int h = 1; h <= n + 1; ++h) {
            std::string a = attesi[z(k)][z(h - 1)];
            if (n == 1) a = h == 1 ? "1" : "02";
            if (n == 2) a = std::vector<std::string>{"12", "13", "02"}[z(h - 1)];
            EXPECT_EQ(caricate(r, h), a) << n << " spans, condition " << h;
        }
    }
    // Without patterns every condition loads everything.
    Trave t(3, 400, 30, 50, 500);
    const RisultatiTrave r = calcola(t);
    for (int h = 1; h <= 4; ++h) EXPECT_EQ(caricate(r, h), "01234");
}

TEST_F(Progetto, ATipForceGivesItsMomentWhenItsCantileverIsLoaded) {
    Trave t(2, 500, 30, 50, 0);
    t.campata(0, 200, 30, 50, 0).forza(0, 1000, 0).pattern();
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.MomentoCarichiSbalzoSin, 2000, 1e-9);
    for (int h = 1; h <= 3; ++h)
        EXPECT_NEAR(r.MomentoSbalzoSin[z(h)], r.CampataCaricata[z(h)][0] ? 2000 : 0, 1e-9) << h;
    EXPECT_NEAR(r.TaglioSbalzoSin, -1000, 1e-9);
}

TEST_F(Progetto, LeadingLoad) {
    struct Caso {
        const char* nome;
        Trave t;
        std::string atteso;
    };
    std::vector<Caso> casi;
    {
        Trave t(1, 500);
        t.distribuito(1, 500, 500, 0, 500, 1).forza(1, 900, 200, 1);
        casi.push_back({"all permanent", t, "F0"});
    }
    {
        Trave t(1, 500);
        t.distribuito(1, 500, 500, 0, 200, 3).distribuito(1, 500, 500, 200, 200, 2);
        casi.push_back({"equal rows: the first", t, "Q1"});
    }
    {
        Trave t(1, 500);
        t.distribuito(1, 500, 500, 0, 200).forza(1, 1000, 100);
        casi.push_back({"equal row and force: the force", t, "F1"});
    }
    {
        Trave t(1, 500);
        t.forza(1, 3000, 100, 1).coppia(1, 500, 100, 2).coppia(1, 800, 200, 2);
        casi.push_back({"permanent force, variable couples", t, "M2"});
    }
    {
        Trave t(1, 500);
        t.forza(1, -900, 250, 2);
        casi.push_back({"the only variable load, upward", t, "F1"});
    }
    {
        Trave t(1, 500);
        t.coppia(1, -600, 100, 2);
        casi.push_back({"the only variable load, a negative couple", t, "M1"});
    }
    {
        Trave t(1, 500);
        t.distribuito(1, 100, 100, 0, 500, 2).forza(1, -900, 250, 3).forza(1, 600, 100, 2);
        casi.push_back({"an upward force heavier than the rest", t, "F1"});
    }
    for (auto& c : casi) {
        c.t.sl();
        const RisultatiTrave r = calcola(c.t);
        EXPECT_EQ(r.Trave.CaricoVarPrincipale[1], c.atteso) << c.nome;
    }
    // The leading couple takes the full factor, the other one ψ0 of it.
    const RisultatiTrave r = calcola(casi[3].t);
    EXPECT_NEAR(r.Trave.campata(1).Coppie[1].Valore, 1.5 * 800, 1e-9);
    EXPECT_NEAR(r.Trave.campata(1).Coppie[0].Valore, 0.7 * 1.5 * 500, 1e-9);
    EXPECT_NEAR(r.Trave.campata(1).Forze[0].Valore, 1.5 * 3000, 1e-9);
    // The only variable load of its span, upward: the full factor, not ψ0 of it.
    const RisultatiTrave su = calcola(casi[4].t);
    EXPECT_NEAR(su.Trave.campata(1).Forze[0].Valore, -1.5 * 900, 1e-9);
}

TEST_F(Progetto, ServiceRatioWeighsEveryLoadOfTheSpan) {
    // 5 m, S.L., G1 2000 kg/m and a leading force of 100 kg at mid-span: the quasi-permanent load
    // is 0.756 of the design one, not the force's 0.20.
    Trave t(1, 500, 30, 50, 2000);
    t.sl().forza(1, 100, 250, 2);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.Trave.CoeffQPCampata[1], 6287.5 / 8312.5, 1e-9);
    EXPECT_NEAR(r.Trave.CoeffQPForze[1], 0.2, 1e-9);
    EXPECT_NEAR(r.Trave.CoeffRaraCampata[1], (6250 + 125) / 8312.5, 1e-9);
    // A favourable variable row: no design value, still in the service sums.
    Trave f(1, 500, 30, 50, 0);
    f.sl().distribuito(1, 1000, 1000, 0, 500, 2, true);
    const RisultatiTrave rf = calcola(f);
    EXPECT_EQ(rf.Trave.campata(1).CarDistr[0].Iniziale, 0);
}

TEST_F(Progetto, TheSwitchesOfTheWorkingCopyKeepTheirState) {
    Trave t(2, 500, 30, 50, 1000);
    t.sl().distribuito(1, 800, 800, 0, 300, 2).forza(2, 500, 100, 3);
    const DatiTrave prima = t.d;
    TraveCalcolo c = CopiaTrave(t.d);
    c.Coefficienti = CoefficientiMetodo(1);
    c.Psi0 = Opzioni().Psi0;
    CaricoPrincipale(c);
    AttivaValoriCaratteristici(c);  // unmatched: nothing
    EXPECT_EQ(c.campata(1).CaricoG1, 1000);
    AttivaValoriDiCalcolo(c);
    AttivaValoriDiCalcolo(c);  // repeated: nothing
    EXPECT_NEAR(c.campata(1).CaricoG1, 1300, 1e-9);
    EXPECT_NEAR(c.campata(1).CarDistr[0].Iniziale, 1200, 1e-9);
    AttivaValoriCaratteristici(c);
    EXPECT_NEAR(c.campata(1).CaricoG1, 1000, 1e-9);
    EXPECT_EQ(c.campata(1).CarDistr[0].Iniziale, 800);
    TrasformaInMetri(c);
    TrasformaInMetri(c);
    EXPECT_DOUBLE_EQ(c.campata(1).LuceCampata, 5);
    TrasformaInCentimetri(c);
    TrasformaInCentimetri(c);
    EXPECT_DOUBLE_EQ(c.campata(1).LuceCampata, 500);
    // A run leaves the data as they were; two runs give the same results.
    const RisultatiTrave a = calcola(t), b = calcola(t);
    EXPECT_EQ(t.d, prima);
    EXPECT_EQ(a.MomentoAppoggioCondizione, b.MomentoAppoggioCondizione);
    EXPECT_EQ(a.ArmInferiore, b.ArmInferiore);
}

TEST_F(Progetto, DiameterPairs) {
    Trave t(1, 500);
    RisultatiTrave r = calcola(t);
    const auto coppia = [&](double fi, double minimo) {
        r.Parametri.FiMinPrinc = minimo;
        const auto [a, b] = CoppiaDiametri(r, fi);
        return std::to_string(r.Diametri[z(a)]) + "," + std::to_string(r.Diametri[z(b)]);
    };
    EXPECT_EQ(coppia(1.7, 12), "14,18");
    EXPECT_EQ(coppia(1.0, 12), "12,14");
    EXPECT_EQ(coppia(4.0, 12), "26,30");
    EXPECT_EQ(coppia(0.5, 6), "8,10");
}

TEST_F(Progetto, RequiredSteelAndMinima) {
    Trave t(2, 500, 30, 50, 3000);
    RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.ArmNecAppoggio[2], 100 * 9375 / (0.9 * 47 * 2600), 1e-9);
    EXPECT_NEAR(r.ArmNecInferiore[1], 100 * r.MomentoCampata[1] / (0.9 * 47 * 2600), 1e-9);
    // A nearly unloaded span: the minimum of the grade, ribbed 0.15 %, smooth 0.25 % of the section.
    Trave q(1, 500, 30, 50, 1);
    r = calcola(q);
    EXPECT_NEAR(r.ArmNecInferiore[1], 0.0015 * 1500, 1e-9);
    EXPECT_NEAR(r.ArmNecSuperiore[1], 0.5 * 0.0015 * 1500, 1e-9);
    Materiali.TipoAcciaio = "FeB32k";
    r = calcola(q);
    EXPECT_NEAR(r.ArmNecInferiore[1], 0.0025 * 1500, 1e-9);
}

TEST_F(Progetto, SupportSteelOnTheShallowerSection) {
    // A shallower left cantilever: support 1 is sized on the cantilever's depth.
    Trave t(2, 500, 30, 60, 1000);
    t.campata(0, 200, 30, 40, 2000);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.ArmNecAppoggio[1], 100 * r.MomentoAppoggio[1] / (0.9 * 37 * 2600), 1e-9);
    // The limit-state support check: top bars in tension, on the shallower adjoining span.
    Trave s(2, 500, 30, 60, 3000);
    s.campata(2, 500, 30, 45, 3000).sl();
    const RisultatiTrave rs = calcola(s);
    EXPECT_EQ(rs.AppoggioMomentoMax, 2);
    EXPECT_EQ(rs.CampataVerificaAppoggio, 2);
    EXPECT_LT(rs.MuAppoggio, 0);
    const double atteso = rs.AsSupVerificaAppoggio * rs.Fyd * 0.9 * 42 / 100;
    EXPECT_NEAR(-rs.MuAppoggio, atteso, 0.15 * atteso);
    EXPECT_GT(rs.AsseNeutroAppoggio, 0);
}

TEST_F(Progetto, Stirrups) {
    // Legs: a rectangle 60 cm deep has four, a T two.
    Trave t(2, 500, 30, 60, 2000);
    t.ala(2, 80, 12);
    RisultatiTrave r = calcola(t);
    EXPECT_EQ(r.NumBracciStaffe[1], 4);
    EXPECT_EQ(r.NumBracciStaffe[2], 2);
    // Middle spacing: the smallest of 30 cm, 0.8 d and twelve times the smaller main bar, none
    // passed; each end spacing gives at least the area per metre its shear requires.
    const double Ast = r.AreeDiametri[z(r.IndiceDiametroStaffe)];
    for (int s = 1; s <= 2; ++s) {
        EXPECT_LE(r.PassoStaffeCentrale[z(s)], 30);
        EXPECT_LE(r.PassoStaffeCentrale[z(s)], 0.8 * r.AltezzaUtile[z(s)]);
        EXPECT_LE(r.PassoStaffeCentrale[z(s)], 1.2 * r.Diametro1);
        EXPECT_LE(r.PassoStaffeSx[z(s)], r.PassoStaffeCentrale[z(s)]);
        const double legs = r.NumBracciStaffe[z(s)];
        EXPECT_GE(100 * legs * Ast / r.PassoStaffeSx[z(s)], r.ArmNecStaffeSx[z(s)]) << s;
        EXPECT_GE(100 * legs * Ast / r.PassoStaffeDx[z(s)], r.ArmNecStaffeDx[z(s)]) << s;
    }
    // The required area by hand at the end of the largest shear.
    const int j = r.CampataTaglioMax;
    EXPECT_NEAR(r.ArmNecStaffeTaglioMax, std::max(100 * r.TaglioMax / (0.9 * r.AltezzaUtile[z(j)] * 2600),
                                                   0.1 * 30 + 0.015 * r.AltezzaUtile[z(j)]),
                1e-9);

    // A heavily loaded span raises the diameter for every span (the pass restarts).
    Trave h(2, 500, 30, 50, 500);
    h.campata(2, 500, 30, 50, 30000);
    OpzioniTrave o = Opzioni();
    o.PassoMinStaf = 8;
    r = calcola(h, o);
    EXPECT_GT(r.IndiceDiametroStaffe, 2);
    for (int s = 1; s <= 2; ++s) EXPECT_GE(r.PassoStaffeSx[z(s)], 8) << s;

    // A shallow beam whose caps lie below the minimum spacing is still designed.
    Trave basso(2, 300, 30, 20, 200);
    o.PassoMinStaf = 15;
    r = calcola(basso, o);
    EXPECT_EQ(r.PassoStaffeCentrale[1], 13);  // 0.8 d = 13.6, rounded down
}

// The concrete's own shear resistance at the support of the largest shear counts the top bars,
// which the hogging moment stretches: VRd,c = [0.18 k (100 ρl fck)^(1/3) / γc] bw d, not below
// 0.035 k^1.5 fck^(1/2) bw d (EN 1992-1-1, 6.2.2), worked here from the bars the run designed.
TEST_F(Progetto, ShearResistanceAtASupportCountsTheTopBars) {
    Trave t(2, 500, 30, 50, 3000);
    t.sl();
    const RisultatiTrave r = calcola(t);
    const int j = r.CampataTaglioMax;
    const double d = r.AltezzaUtile[z(j)], bw = 30, fck = Materiali.Fck / 10;
    const auto vrd = [&](double As) {
        const double k = std::min(1 + std::sqrt(20 / d), 2.0);
        const double rho = std::min(As / (bw * d), 0.02);
        return std::max(10 * bw * d * 0.18 * k * std::cbrt(100 * rho * fck) / Materiali.GammaC,
                        10 * bw * d * 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    };
    ASSERT_GT(r.MomentoAppoggio[z(r.AppoggioTaglioMax)], 0);
    ASSERT_GT(std::fabs(vrd(r.ArmNecSuperiore[z(j)]) - vrd(r.ArmNecInferiore[z(j)])), 1);
    EXPECT_NEAR(r.VRdTaglio, vrd(r.ArmNecSuperiore[z(j)]), 1e-6 * r.VRdTaglio);
}

TEST_F(Progetto, CantileverStirrupsFromTheCantileversOwnShear) {
    // Two 5 m spans under 1000 kg/m and a 2 m cantilever under 3000 kg/m: 6000 kg at its root.
    Trave t(2, 500, 30, 50, 1000);
    t.campata(0, 200, 30, 50, 3000);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.ArmNecStaffeDx[0], 100 * 6000 / (0.9 * 47 * 2600), 1e-9);
    EXPECT_GT(r.PassoStaffeCentrale[0], 0);
}

TEST_F(Progetto, CutOffLengths) {
    // A 1.5 m left cantilever that needs extra bars: the span's top bars reach 0.5 m into it,
    // the extra bars 0.75 m.
    Trave t(2, 500, 30, 50, 1000);
    t.campata(0, 150, 30, 50, 6000);
    RisultatiTrave r = calcola(t);
    ASSERT_FALSE(r.Cavallotti[1].empty());
    EXPECT_NEAR(r.EstensioneSupSx[1], 0.5, 1e-12);
    EXPECT_NEAR(r.EstensioneCavSx[1], 0.75, 1e-12);
    // Without cantilevers the end extents are 0; bottom bars end at the support face less cover.
    Trave s(2, 500, 30, 50, 1000);
    r = calcola(s);
    EXPECT_EQ(r.EstensioneCavSx[1], 0);
    EXPECT_EQ(r.EstensioneCavDx[3], 0);
    EXPECT_EQ(r.EstensioneSupSx[1], 0);
    EXPECT_NEAR(r.EstensioneInfSx[1], 15 - 3, 1e-12);
    // Top bars of a short span between two long ones that cannot take its hogging: the bars
    // still needed run through the span instead of stopping at the support face.
    Trave c(3, 700, 30, 50, 3000);
    c.campata(2, 150, 30, 50, 3000);
    r = calcola(c);
    r.ArmSuperiore[2] = "2\u00F88";
    EstensioniArmature(r);
    ASSERT_TRUE(r.Cavallotti[2].empty());
    EXPECT_GE(r.EstensioneSupDx[1], 1.5);
    // Extra bars at an inner support stop where the envelope falls below the span bars.
    EXPECT_LT(r.EstensioneCavDx[3], 7 / 2.0);
}

TEST_F(Progetto, InertiaOfATSection) {
    Trave t(1, 500, 30, 50, 1000);
    t.ala(1, 80, 12);
    const RisultatiTrave r = calcola(t);
    const double A = 0.8 * 0.12 + 0.3 * 0.38;
    const double y = (0.8 * 0.12 * 0.06 + 0.3 * 0.38 * 0.31) / A;
    const double I = 0.8 * std::pow(0.12, 3) / 12 + 0.8 * 0.12 * std::pow(y - 0.06, 2) +
                     0.3 * std::pow(0.38, 3) / 12 + 0.3 * 0.38 * std::pow(0.31 - y, 2);
    EXPECT_NEAR(r.AreaSezione[1], A, 1e-12);
    EXPECT_NEAR(r.InerziaSezione[1], I, 1e-12);
    EXPECT_EQ(r.TipoSezione[1], 2);
}

struct CasoFallito {
    const char* nome;
    void (*guasta)(Trave&, OpzioniTrave&);
    const char* messaggio;  // the start of it
};
std::ostream& operator<<(std::ostream& o, const CasoFallito& c) { return o << c.nome; }

class RunFallito : public Progetto, public ::testing::WithParamInterface<CasoFallito> {};

TEST_P(RunFallito, ShowsItsMessageAndKeepsNothing) {
    const CasoFallito& c = GetParam();
    Trave t(2, 500, 30, 50, 1000);
    OpzioniTrave o = Opzioni();
    c.guasta(t, o);
    std::string log;
    rt::set_log_sink([&](std::string_view righe) { log += std::string(righe); });
    const RisultatiTrave r = AnalizzaTrave(t.d, o);
    rt::set_log_sink({});
    EXPECT_FALSE(r.Riuscito);
    // Only a trapped step writes the log: its tag and step, then the error.
    if (std::string(c.nome) == "trapped_step") {
        EXPECT_EQ(log.rfind("02-Ar  cl: 3\r\nErrore 9: ", 0), 0u) << log;
    } else {
        EXPECT_EQ(log, "");
    }
    EXPECT_EQ(r.Messaggio.rfind(c.messaggio, 0), 0u) << r.Messaggio;
    EXPECT_TRUE(r.MomentoAppoggioCondizione.empty());
    EXPECT_TRUE(r.ArmInferiore.empty());
    EXPECT_EQ(r.MuAppoggio, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RunFallito,
    ::testing::Values(
        CasoFallito{"no_rck", [](Trave& t, OpzioniTrave&) { t.d.Rck = 0; }, "Resistenza caratteristica del calcestruzzo"},
        CasoFallito{"no_fyk", [](Trave& t, OpzioniTrave&) { t.d.Fyk = -1; }, "Resistenza caratteristica di snervamento"},
        CasoFallito{"no_allowable_concrete", [](Trave& t, OpzioniTrave&) { t.d.SigmaCAmm = 0; }, "Tensione ammissibile del cls"},
        CasoFallito{"no_allowable_steel", [](Trave& t, OpzioniTrave&) { t.d.SigmaFeAmm = 0; }, "Tensione ammissibile del ferro"},
        CasoFallito{"unusable_materials",
                    [](Trave&, OpzioniTrave&) {
                        Materiali.GammaC = -1;
                        Materiali.Impostati.GammaC = true;
                    },
                    "Caratteristiche dei materiali non utilizzabili"},
        CasoFallito{"no_span_length", [](Trave& t, OpzioniTrave&) { t.d.LuceCampata[2] = 0; }, "Luce della campata 2"},
        CasoFallito{"shear", [](Trave& t, OpzioniTrave& o) { t.campata(2, 500, 20, 30, 80000); o.PassoMinStaf = 10; },
                    "Sezione insufficiente per verifica a taglio."},
        CasoFallito{"side_bars",
                    [](Trave& t, OpzioniTrave& o) {
                        t.campata(2, 500, 30, 35, 60000);
                        o.TaglioParete = 0.5;
                        o.NumDiametri = 11;
                    },
                    "Impossibile assegnare ai ferri di parete"},
        CasoFallito{"trapped_step", [](Trave&, OpzioniTrave& o) { o.NumDiametri = 0; },
                    "Calcolo della trave interrotto da un errore"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Progetto, ADistributionThatCannotSettleStops) {
    Trave t(3, 500, 30, 50, 1000);
    RisultatiTrave r = calcola(t);
    for (auto& k : r.RigidezzaFlessionale) k = 0;  // unusable materials: 0/0 factors
    EXPECT_FALSE(Cross(r));
    EXPECT_FALSE(r.Messaggio.empty());
}

}  // namespace
}  // namespace dunor::test
