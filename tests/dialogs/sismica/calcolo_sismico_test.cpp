#include "dialogs/sismica/calcolo_sismico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/numbers.h"
#include "tests/dialogs/sismica/ntc_2018.h"
#include "tests/dialogs/sismica/sito_esempio.h"

namespace dunor {
namespace {

using ntc::vicino;

// A site whose hazard values are the same at every return period, so that the limit state
// takes them unchanged: those of the worked site at 475 years.
ValoriSito sito_uniforme(float ag, float F0, float Tc) {
    ValoriSito v;
    v.Validi = true;
    v.AgMedia.fill(ag);
    v.F0Media.fill(F0);
    v.TcMedia.fill(Tc);
    v.Ag50 = ag;
    return v;
}

class CalcoloSismico : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        s.Media = sito_uniforme(esempio::kAg, esempio::kF0, esempio::kTc);
        s.StatoLimite = "SLV --> Pvr=10%";
        s.CatSuolo = "C";
        s.CatTopografica = "T1";
        s.Csi = "5";
        s.Periodo = 0.3;
        s.Q0 = 4;
        s.KR = 1;
        s.TipoMuro = "Muro a mensola";
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    std::vector<std::string> calcola(int tipo) {
        s.TipoSpettro = tipo;
        return CalcolaDaValoriSito(s);
    }

    StatoDatiSismici s;
};

TEST_F(CalcoloSismico, ResultsGridForEachKind) {
    struct Caso {
        int tipo;
        RigaGridRis valori;
        const char *spettro, *pedice;
    };
    const Caso casi[] = {
        {kOpereSostegno, {"475", "1,33", "1,00", "1,48", "2,608", "2,36", "0,35", "3,470", "0,38", "0,132", "0,066"}, "", ""},
        {kStabilitaSito, {"475", "1,33", "1,00", "1,48", "2,608", "2,36", "0,35", "3,470", "0,28", "0,097", "0,049"}, "", ""},
        {kFrontiScavo, {"475", "1,33", "1,00", "1,48", "2,608", "2,36", "0,35", "3,470", "0,38", "0,132", "0,066"}, "", ""},
        {kElasticoOrizz, {"475", "1,33", "1,00", "1,48", "2,608", "2,36", "0,35", "3,470", "0,17", "0,52", "2,64"}, "0,8189", "e,o"},
        {kInelasticoOrizz, {"475", "1,33", "1,00", "1,48", "2,608", "2,36", "0,35", "3,470", "0,17", "0,52", "2,64"}, "0,2047", "d,o"},
        {kVerticale, {"475", "1,00", "1,00", "1,63", "2,608", "2,36", "0,35", "2,608", "0,05", "0,15", "1,00"}, "0,1414", "e,v"},
    };
    for (const Caso& c : casi) {
        s.Testi.Spettro.clear();
        s.Testi.PediceSpettro.clear();
        EXPECT_TRUE(calcola(c.tipo).empty());
        ASSERT_TRUE(s.RisultatiValidi);
        EXPECT_EQ(s.Testi.Valori, c.valori) << "kind " << c.tipo;
        EXPECT_EQ(s.Testi.Spettro, c.spettro) << "kind " << c.tipo;
        EXPECT_EQ(s.Testi.PediceSpettro, c.pedice) << "kind " << c.tipo;
        EXPECT_EQ(s.Testi.Zona, "1");
        EXPECT_EQ(s.Testi.Simboli, SimboliGridRis(c.tipo));
        EXPECT_EQ(s.Testi.Tooltip, TooltipGridRis(c.tipo));
    }
    // The coefficients of each kind stay as computed when another kind is shown.
    EXPECT_NEAR(s.Muro.Kh, 0.38 * s.Amplificazione.Amax / 10, 1e-12);
    EXPECT_NEAR(s.Pendio.Kh, 0.28 * s.Amplificazione.Amax / 10, 1e-12);
    vicino("0.13186", s.Fronti.Kh, "kh fronti");
    vicino("0.06593", s.Fronti.Kv, "kv fronti");
}

TEST_F(CalcoloSismico, HeaderSymbolsAndTooltipsSwapWithTheKind) {
    const RigaGridRis muro = SimboliGridRis(kOpereSostegno);
    EXPECT_EQ(muro, (RigaGridRis{"T_R [anni]", "S_S", "S_T", "C_C", "a_g [g/10]", "F_o", "T_c* [s]",
                                 "a_max [g/10]", "β_m", "k_h", "k_v"}));
    EXPECT_EQ(SimboliGridRis(kStabilitaSito)[8], "β_s");
    EXPECT_EQ(SimboliGridRis(kFrontiScavo)[8], "β_s");
    for (int tipo : {kElasticoOrizz, kInelasticoOrizz, kVerticale}) {
        const RigaGridRis r = SimboliGridRis(tipo);
        EXPECT_EQ(r[3], tipo == kVerticale ? "F_v" : "C_C");
        EXPECT_EQ(r[8], "T_B");
        EXPECT_EQ(r[9], "T_C");
        EXPECT_EQ(r[10], "T_D");
    }
    const RigaGridRis tk = TooltipGridRis(kStabilitaSito), ts = TooltipGridRis(kVerticale);
    EXPECT_EQ(tk[0], "Periodo di ritorno");
    EXPECT_EQ(tk[3], "Coeff. di categoria del sottosuolo");
    EXPECT_EQ(ts[3], "Fattore amplificazione spettrale massima");
    EXPECT_EQ(tk[8], "Coeff. Beta");
    EXPECT_EQ(tk[9], "Coeff. sismico orizzontale");
    EXPECT_EQ(tk[10], "Coeff. sismico verticale");
    EXPECT_EQ(ts[8], "periodo inizio tratto ad accelerazione costante");
    EXPECT_EQ(ts[9], "periodo inizio tratto a velocità costante");
    EXPECT_EQ(ts[10], "periodo inizio tratto a spostamento costante");
    EXPECT_EQ(TooltipGridRis(kElasticoOrizz)[3], "Coeff. di categoria del sottosuolo");
}

TEST_F(CalcoloSismico, DampingFactorOfTheElasticSpectrum) {
    struct Caso {
        const char* csi;
        bool messaggio;
        const char *eta, *q;
        double se;  // plateau at T 0.3 s, by the code's formulas
    };
    const double S = ntc::Ss('C', 2.36, 0.26075);
    const Caso casi[] = {
        {"5", false, " = 1,000", "1", 0.26075 * S * 2.36},
        {"0", false, " = 1,414", "1", 0.26075 * S * std::sqrt(2.0) * 2.36},
        {"", false, " = 1,414", "1", 0.26075 * S * std::sqrt(2.0) * 2.36},
        {"30", true, " = 0,550", "1,818", 0.26075 * S * ntc::eta(30) * 2.36},  // the box's format
    };
    for (const Caso& c : casi) {
        s.Csi = c.csi;
        const std::vector<std::string> m = calcola(kElasticoOrizz);
        EXPECT_EQ(m, c.messaggio ? std::vector<std::string>{kCsiNonAdeguato} : std::vector<std::string>{})
            << c.csi;
        EXPECT_EQ(s.Testi.EtaElastico, c.eta) << c.csi;
        EXPECT_EQ(s.Testi.QElastico, c.q) << c.csi;
        EXPECT_NEAR(s.Se, c.se, 1e-6 * c.se) << c.csi;
    }
    vicino("0.4504", s.Se, "plateau, ξ 30 % with η 0.55");
    // The coefficients show no message for the same damping.
    EXPECT_TRUE(calcola(kOpereSostegno).empty());
    // Without any η (ξ −5 %) the elastic spectrum has no results.
    s.Csi = "-5";
    EXPECT_EQ(calcola(kElasticoOrizz), std::vector<std::string>{kCsiNonAdeguato});
    EXPECT_FALSE(s.RisultatiValidi);
    EXPECT_EQ(s.Testi.Spettro, "");
}

TEST_F(CalcoloSismico, BehaviourFactorsAndTheFloorOfTheDesignSpectrum) {
    struct Caso {
        double q0, KR;
        const char *q, *qo, *eta;
    };
    const Caso casi[] = {
        {4, 1, "4", "4", " = 0,250"},
        {1, 0.8, "1", "1", " = 1,000"},  // 0.8 used as 1
        {0, 1, "1", "1", " = 1,000"},    // q0 0 becomes 1
        {5, 0.8, "4", "5", " = 0,250"},
        {8, 1, "6", "6", " = 0,167"},
    };
    for (const Caso& c : casi) {
        s.Q0 = c.q0;
        s.KR = c.KR;
        calcola(kInelasticoOrizz);
        EXPECT_EQ(s.Testi.Q, c.q) << c.q0;
        EXPECT_EQ(s.Testi.Q0, c.qo) << c.q0;
        EXPECT_EQ(s.Testi.EtaInelastico, c.eta) << c.q0;
    }
    // q 4: at 3 s the branch would give 0.03124 g; the design spectrum keeps 0.2 ag.
    s.Q0 = 4;
    s.KR = 1;
    s.Periodo = 3.0;
    calcola(kInelasticoOrizz);
    const double ag = s.Limite.Ag / 10;
    EXPECT_NEAR(s.Sd, 0.2 * ag, 1e-12);
    s.Periodo = 2.0;
    calcola(kInelasticoOrizz);
    vicino("0.05319", s.Sd, "Sd(2.0)");
    const AmplificazioneSito& a = s.Amplificazione;
    EXPECT_NEAR(s.Sd, ntc::Sd(ag, a.Ss * a.St, 4, s.Limite.F0, a.TB, a.TC, a.TD, 2.0), 1e-12);
}

TEST_F(CalcoloSismico, VerticalBehaviourFactorByLimitState) {
    struct Caso {
        const char* stato;
        double prima, qv;
        const char *q, *eta;
    };
    const Caso casi[] = {
        {"SLD --> Pvr=63%", 1.5, 1.0, "1", " = 1,000"},
        {"SLV --> Pvr=10%", 1.0, 1.5, "1,5", " = 0,667"},
        {"SLC --> Pvr=5%", 1.2, 1.2, "1,2", " = 0,833"},  // kept
        {"SLO --> Pvr=81%", 3.0, 1.5, "1,5", " = 0,667"},  // limited
        {"SLO --> Pvr=81%", 0.5, 1.0, "1", " = 1,000"},
    };
    for (const Caso& c : casi) {
        s.StatoLimite = c.stato;
        s.QVerticale = c.prima;
        calcola(kVerticale);
        EXPECT_EQ(s.Testi.QVerticale, c.q) << c.stato;
        EXPECT_EQ(s.Testi.EtaVerticale, c.eta) << c.stato;
        const double ag = s.Limite.Ag / 10;
        EXPECT_NEAR(s.Verticale.Sve, ntc::Sve(ag, 1, c.qv, s.Limite.F0, 0.3), 1e-12) << c.stato;
    }
}

TEST_F(CalcoloSismico, BasementWallTakesTheWholeAcceleration) {
    s.TipoMuro = "Muro di cantina";
    for (const char* stato : {"SLO --> Pvr=81%", "SLC --> Pvr=5%"}) {
        s.StatoLimite = stato;
        calcola(kOpereSostegno);
        EXPECT_EQ(s.Testi.Valori[8], "1,00") << stato;
        EXPECT_NEAR(s.Muro.Kh, s.Amplificazione.Amax / 10, 1e-12) << stato;
        EXPECT_NEAR(s.Muro.Kv, s.Muro.Kh / 2, 1e-12);
    }
    s.TipoMuro = "";
    calcola(kOpereSostegno);
    EXPECT_EQ(s.Testi.Valori[8], "0,00");  // SLC: no βm for other walls
}

TEST_F(CalcoloSismico, NoResultsWithoutValidHazardValues) {
    calcola(kElasticoOrizz);
    ASSERT_TRUE(s.RisultatiValidi);
    ASSERT_FALSE(s.Testi.Spettro.empty());
    // A failed search: the previous site's values must not look current.
    s.Media.Validi = false;
    for (int tipo = 0; tipo < kNumTipiCalcolo; ++tipo) {
        calcola(tipo);
        EXPECT_FALSE(s.RisultatiValidi) << tipo;
        EXPECT_EQ(s.Testi.Valori, RigaGridRis{}) << tipo;
        EXPECT_EQ(s.Testi.Spettro, "") << tipo;
        EXPECT_EQ(s.Testi.Zona, "") << tipo;
        EXPECT_EQ(s.Testi.Simboli, SimboliGridRis(tipo));
    }
    // An unknown limit state or use class gives none either.
    s.Media.Validi = true;
    s.StatoLimite = "XYZ";
    calcola(kOpereSostegno);
    EXPECT_FALSE(s.RisultatiValidi);
    s.StatoLimite = "SLV --> Pvr=10% --> Tr=475";
    s.ClasseUso = "V";
    calcola(kOpereSostegno);
    EXPECT_FALSE(s.RisultatiValidi);
    s.ClasseUso = "II";
    calcola(kOpereSostegno);
    EXPECT_TRUE(s.RisultatiValidi);
    EXPECT_EQ(s.Testi.Valori[0], "475");
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The whole chain on the shipped database: the worked site 13.400 E, 42.350 N.
class CalcoloSismicoArchivio : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        archivio = ArchivioSismico::Apri(std::string(DUNOR_DATA_DIR) + "/DatiSismici.db");
        ASSERT_TRUE(archivio.aperto()) << archivio.errore();
        s.Sito.Longitudine = 13.4;
        s.Sito.Latitudine = 42.35;
        s.StatoLimite = "SLV --> Pvr=10%";
        s.CatSuolo = "C";
        s.CatTopografica = "T1";
        s.Csi = "5";
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    ArchivioSismico archivio;
    StatoDatiSismici s;
};

TEST_F(CalcoloSismicoArchivio, WorkedSiteAgainstTheCodeFormulas) {
    s.TipoSpettro = kElasticoOrizz;
    const auto& T = esempio::kPeriodi;
    const auto& Se = esempio::kSe;
    for (int i = 0; i < 7; ++i) {
        s.Periodo = T[i];
        EXPECT_TRUE(CalcolaParametriSismici(s, archivio).empty());
        ASSERT_TRUE(s.RisultatiValidi);
        vicino(Se[i], s.Se, "Se(" + std::to_string(T[i]) + ")");
        const ValoriStatoLimite& l = s.Limite;
        const double ag = l.Ag / 10, Ss = ntc::Ss('C', l.F0, ag), TC = ntc::Cc('C', l.TcStar) * l.TcStar;
        EXPECT_NEAR(s.Se, ntc::Se(ag, Ss, 1, l.F0, TC / 3, TC, 4 * ag + 1.6, T[i]), 1e-12);
    }
    EXPECT_EQ(s.Limite.PeriodoRitorno, 475);
    vicino("2.6075", s.Limite.Ag, "ag");
    vicino("2.3600", s.Limite.F0, "F0");
    vicino("0.3500", s.Limite.TcStar, "Tc*");
    esempio::ControllaAmplificazione(s.Amplificazione);
    EXPECT_EQ(s.Testi.Spettro, "0,0703");

    struct Coeff {
        int tipo;
        const char *beta, *kh;
    };
    for (const Coeff& c : {Coeff{kOpereSostegno, "0.38", "0.13186"}, Coeff{kStabilitaSito, "0.28", "0.09716"},
                           Coeff{kFrontiScavo, "0.38", "0.13186"}}) {
        s.TipoSpettro = c.tipo;
        CalcolaParametriSismici(s, archivio);
        const CoeffSismici& k = c.tipo == kOpereSostegno ? s.Muro : c.tipo == kStabilitaSito ? s.Pendio : s.Fronti;
        vicino(c.beta, k.Beta, "beta");
        vicino(c.kh, k.Kh, "kh");
        EXPECT_NEAR(k.Kv, k.Kh / 2, 1e-15);
    }
    s.TipoSpettro = kVerticale;
    s.Periodo = 0.1;
    CalcolaParametriSismici(s, archivio);
    vicino("1.6269", s.Verticale.Fv, "Fv");
    vicino("0.28281", s.Verticale.Sve, "Sve(0.1)");
    s.Periodo = 0.5;
    CalcolaParametriSismici(s, archivio);
    vicino("0.08484", s.Verticale.Sve, "Sve(0.5)");

    // ξ 30 %: the message, and the plateau with η 0.55 (0.4377 g as computed would be unsafe).
    s.TipoSpettro = kElasticoOrizz;
    s.Csi = "30";
    s.Periodo = 0.3;
    EXPECT_EQ(CalcolaParametriSismici(s, archivio), std::vector<std::string>{kCsiNonAdeguato});
    vicino("0.4504", s.Se, "Se plateau, ξ 30 %");
    // q0 4 with regularity: Sd at 3.0 and 4.0 s held at 0.2 ag; at 2.0 s the branch.
    s.TipoSpettro = kInelasticoOrizz;
    s.Q0 = 4;
    s.KR = 1;
    for (auto [t, atteso] : {std::pair{3.0, "0.05215"}, std::pair{4.0, "0.05215"}, std::pair{2.0, "0.05319"}}) {
        s.Periodo = t;
        CalcolaParametriSismici(s, archivio);
        vicino(atteso, s.Sd, "Sd(" + std::to_string(t) + ")");
    }
}

TEST_F(CalcoloSismicoArchivio, FailedSearchLeavesNoResultsOfThePreviousSite) {
    s.TipoSpettro = kElasticoOrizz;
    ASSERT_TRUE(CalcolaParametriSismici(s, archivio).empty());
    ASSERT_TRUE(s.RisultatiValidi);
    // Off the grid in the sea, and outside the grid's box altogether.
    const SitoSismico buono = s.Sito;
    for (auto [lon, messaggio] : {std::pair{18.5, kCoordinateNonValide}, std::pair{20.0, kCoordinateFuoriCampo}}) {
        s.Sito = buono;
        ASSERT_TRUE(CalcolaParametriSismici(s, archivio).empty());
        ASSERT_TRUE(s.RisultatiValidi);
        s.Sito.Longitudine = lon;
        s.Sito.Latitudine = 36.0;
        EXPECT_EQ(CalcolaParametriSismici(s, archivio), std::vector<std::string>{messaggio}) << lon;
        EXPECT_FALSE(s.RisultatiValidi);
        EXPECT_EQ(s.Testi.Valori, RigaGridRis{});
        EXPECT_EQ(s.Testi.Spettro, "");
    }
    // A coordinate still 0 runs no search: the values found last stay, here none.
    s.Sito.Longitudine = 0;
    EXPECT_TRUE(CalcolaParametriSismici(s, archivio).empty());
    EXPECT_FALSE(s.RisultatiValidi);
    // Back on a site of the grid.
    s.Sito.Longitudine = 13.4;
    s.Sito.Latitudine = 42.35;
    EXPECT_TRUE(CalcolaParametriSismici(s, archivio).empty());
    EXPECT_TRUE(s.RisultatiValidi);
    EXPECT_EQ(s.Testi.Valori[0], "475");
}

}  // namespace
}  // namespace dunor
