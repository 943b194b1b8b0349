// The design that closes a run of the knee-beam stair: the knee beam's bars and their ends, its
// deflection, twisting moments, stirrups, side bars and critical sections, against independent
// hand methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <memory>
#include <string>

#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_estremi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"
#include "modules/stair_knee_beam/analysis/scalag_validazione.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class ProgettoScalaGTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        opzioni.FiMinPrinc = 12;
        opzioni.FiMinPar = 10;
        opzioni.FiMinRipart = 8;
        opzioni.FiMinStaf = 8;
        opzioni.PassoMinStaf = 8;
        opzioni.AncorUncino = 8;
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // The program's default stair (typed loads), with changes.
    static DatiScalaG scala(std::initializer_list<std::pair<int, const char*>> modifiche = {}, int metodo = 0) {
        DatiScalaG d;
        const char* testi[kNumCampiScalaG] = {
            "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "0", "0", "120", "20", "30",
            "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
            "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "375",
            "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0", "0,0",
            "0", "0", "0"};
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
        for (const auto& [i, t] : modifiche) d.TXT_Dati[static_cast<std::size_t>(i)] = t;
        d.MetodoCalcolo = metodo;
        LeggiDatiMaschera(d);
        GeoGradino(d);
        return d;
    }
    MaterialiCalcolo materiali(const DatiScalaG& d) const {
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        return CalcolaMateriali(ValoriMaterialiModulo(d, base));
    }
    RisultatiScalaG esegui(const DatiScalaG& d) {
        const AmbienteCarichiScalaG a{opzioni};
        const MaterialiCalcolo m = materiali(d);
        return AnalizzaScalaG(d, {a, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
    }
    StatoOpzioniModulo opzioni;
};


// A hand-made run: a beam on its two supports with cantilevers, uniform line load q on every
// stretch, the design's context over it. E 3·10⁹ kg/m², 30 × 50, cover 3.
struct Banco {
    RisultatiScalaG r;
    DatiScalaG d;
    OpzioniProgettoScalaG o;
    MaterialiCalcolo m;
    ContestoProgettoScalaG x{r, d, o, m, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, {}};

    Banco(double Ls, double Lps, double Lr, double Lpd, double Ld, double q, double sigma = 2600) {
        ScalaGCalcolo& c = r.Calcolo;
        c.LuceSbalzoSx = c.LuceSbalzoSxCasella = Ls;
        c.LuceSbalzoDx = c.LuceSbalzoDxCasella = Ld;
        c.LucePianerottoloSx = Lps;
        c.LuceRampa = Lr;
        c.LucePianerottoloDx = Lpd;
        c.LuceComplessiva = Lps + Lr + Lpd;
        c.FiloInternoSx = c.FiloInternoDx = c.FiloEsternoSx = c.FiloEsternoDx = 15;
        c.CaricoGinocchioSx = c.CaricoGinocchioRampa = c.CaricoGinocchioDx = q;
        c.ModuloElasticoCls = 3e9;
        c.InerziaTraveGinocchio = 0.3 * 0.5 * 0.5 * 0.5 / 12;
        c.SigmaFeAmm = sigma;
        d.BaseTraveGinocchio = x.B = 30;
        d.AltezzaTraveGinocchio = x.H = 50;
        d.Copriferro = o.Copriferro = x.c = 3;
        d.DislivelloPianerottoli = x.Disl = 170;
        d.LarghezzaRampa = 120;
        d.LarghezzaTrombino = 20;
        x.du = 47;
        x.sigma = sigma;
        x.L = c.LuceComplessiva;
        x.t.NumDiametri = o.NumDiametri = 13;
    }
    void campiona() {
        r.Schemi = CalcolaSchemiScalaG(r.Calcolo);
        CampionaScalaG(r);
    }
};

// Midspan deflection by the unit-load method: ∫ M m̄ dx / EI over the span, M of the hinged
// scheme's own moment function, m̄ the moment of a unit force at midspan (Simpson, 1 mm).
double freccia_unitaria(const RisultatiScalaG& r) {
    const ScalaGCalcolo& c = r.Calcolo;
    const double l = c.LuceComplessiva / 100, EI = c.ModuloElasticoCls * c.InerziaTraveGinocchio;
    const int n = static_cast<int>(std::lround(l * 1000));
    const double h = l / n;
    double s = 0;
    for (int i = 0; i <= n; ++i) {
        const double xx = i * h, mb = xx <= l / 2 ? xx / 2 : (l - xx) / 2;
        const double w = i == 0 || i == n ? 1 : (i % 2 ? 4 : 2);
        s += w * MomentoX(c, r.Schemi, "Cam", xx) * mb;
    }
    return 1000 * s * h / 3 / EI;
}

// Fault pinned: a force on a cantilever was added to the deflection a second time with a
// negative abscissa (span 400, cantilever 150 with 3000 kg/m and 3000 kg at its tip: −0.1633 mm,
// a beam rising under its load). The rest: span loads, forces and couples in both halves.
TEST_F(ProgettoScalaGTest, AbbassamentoControIntegrazioneDelMomento) {
    const struct {
        double Ls, F, xF, M, xM, atteso;  // atteso < 0: only the integration
    } casi[] = {
        {0, 0, 0, 0, 0, -1},     {150, 3000, -150, 0, 0, 0.2267}, {0, 2000, 100, 0, 0, -1},
        {0, 2000, 300, 0, 0, -1}, {0, 0, 0, 1000, 100, -1},       {0, 0, 0, -1500, 300, -1},
        {150, 0, 0, 2000, -60, -1},
    };
    for (const auto& k : casi) {
        Banco b(k.Ls, 100, 200, 100, 0, 3000);
        b.r.Calcolo.Azioni.ForzaF1 = k.F;
        b.r.Calcolo.AscissaF1 = k.xF;
        b.r.Calcolo.Azioni.MomentoM1 = k.M;
        b.r.Calcolo.AscissaM1 = k.xM;
        b.campiona();
        AbbassamentoScalaG(b.x);
        const double f = b.r.Progetto.Flessione.AbbassamentoMassimo;
        EXPECT_NEAR(f, freccia_unitaria(b.r), 1e-4) << k.Ls << " " << k.xF << " " << k.xM;
        if (k.atteso >= 0) {
            EXPECT_NEAR(f, k.atteso, 5e-5);
        }
    }
}

// The flexible-landing torsion as the shear of a beam on two supports (the restrained ends, or
// else the knees) carrying the twisting loads: reactions by statics about the supports, T(x) the
// reactions to the left less the load to the left. With both ends restrained this is the shaft
// T' = −m with ∫ T dx = 0 between the ends. a 1.8, r 3.0, c 1.2 m, mp 900, mr 1100 kgm/m.
TEST_F(ProgettoScalaGTest, TorsioneFlessibileControLaStatica) {
    const double a = 1.8, r = 3.0, c = 1.2, mp = 900, mr = 1100, Lt = a + r + c;
    const auto carico = [&](double s) { return s < a ? mp : s <= a + r ? mr : mp; };
    const struct {
        int vs, vd;
        double R_sx;  // the left knee's reaction by statics, case of both free (the issue's 3540)
    } casi[] = {{1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 3540}};
    for (const auto& k : casi) {
        Banco b(100, 80, 300, 50, 70, 0);
        // Loads that give mp 900 (landing 3.0 m wide) and mr 1100 ((R + B/2)² / 2 = 0.72 m²).
        b.d.LarghezzaRampa = 100;
        b.d.BaseTraveGinocchio = b.x.B = 40;
        b.d.LarghezzaTrombino = 60;
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = 1200;
        b.r.Calcolo.Azioni.CaricoG1Rampa = 1100 / 0.72;
        b.o.PosTestSxAbilitata = b.o.PosTestDxAbilitata = true;
        b.o.PosizioneTestataSx = k.vs ? 0 : 1;
        b.o.PosizioneTestataDx = k.vd ? 0 : 1;
        b.o.VincoliMt = 1;
        TorsioneScalaG(b.x);
        const TorsioneGinocchioScalaG& t = b.r.Progetto.Torsione;
        ASSERT_NEAR(t.MomentoTorcentePianerottolo, mp, 1e-9);
        ASSERT_NEAR(t.MomentoTorcenteRampa, mr, 1e-9);
        ASSERT_EQ(t.VincoloTorsioneSx, k.vs);
        ASSERT_EQ(t.VincoloTorsioneDx, k.vd);
        const double s1 = k.vs ? 0 : a, s2 = k.vd ? Lt : a + r;
        // Reaction at s1 from moments about s2 (the load integrated numerically, 1 mm).
        double R1 = 0, W = 0;
        for (int i = 0; i < 6000; ++i) {
            const double s = (i + 0.5) / 1000;
            R1 += carico(s) * (s2 - s) / 1000;
            W += carico(s) / 1000;
        }
        R1 /= (s2 - s1);
        if (k.R_sx > 0) {
            EXPECT_NEAR(R1, k.R_sx, 0.01);
        }
        const auto T = [&](double s) {
            double v = -(s <= a ? mp * s : s <= a + r ? mp * a + mr * (s - a) : mp * a + mr * r + mp * (s - a - r));
            if (s >= s1) v += R1;
            if (s >= s2) v += W - R1;
            return v;
        };
        const double eps = 1e-6;
        EXPECT_NEAR(t.TorsioneFlessSx.front(), T(0 + eps), 0.05);
        EXPECT_NEAR(t.TorsioneFlessSx.back(), T(a - eps), 0.05);
        EXPECT_NEAR(t.TorsioneFlessRampa.front(), T(a + eps), 0.05);
        EXPECT_NEAR(t.TorsioneFlessRampa[150], T(a + 1.5), 0.05);
        EXPECT_NEAR(t.TorsioneFlessRampa.back(), T(a + r - eps), 0.05);
        EXPECT_NEAR(t.TorsioneFlessDx.front(), T(a + r + eps), 0.05);
        EXPECT_NEAR(t.TorsioneFlessDx.back(), T(Lt - eps), 0.05);
        if (k.vs && k.vd) {
            double integrale = 0;
            for (int i = 0; i < 6000; ++i) integrale += T((i + 0.5) / 1000) / 1000;
            EXPECT_NEAR(integrale, 0, 0.05);
        }
    }
}

// Fault pinned: the rigid-landing twisting moment was a load (flight × (Q + G1) / 2 / 100, no
// lever arm, no G2): 2265.0 where the flight's twisting load mr = q (R + B/2)² / 2 gives each
// knee r·mr/2 = 3760.6 kgm (flight 150 wide, knee beam 40, flight 300, G1 910, G2 225, Q 600).
TEST_F(ProgettoScalaGTest, TorsioneRigidaDalMomentoDellaRampa) {
    Banco b(0, 120, 300, 120, 0, 0);
    b.d.LarghezzaRampa = 150;
    b.d.BaseTraveGinocchio = b.x.B = 40;
    AzioniScalaG& a = b.r.Calcolo.Azioni;
    a.CaricoG1Rampa = 910;
    a.CaricoG2Rampa = 225;
    a.CaricoVariabile = 600;
    TorsioneScalaG(b.x);
    const TorsioneGinocchioScalaG& t = b.r.Progetto.Torsione;
    const double mr = (910 + 225 + 600) * 1.7 * 1.7 / 2;
    EXPECT_NEAR(t.MomentoTorcenteRampa, mr, 1e-9);
    EXPECT_NEAR(t.TorsioneRigida, 3760.6, 0.05);
    EXPECT_NEAR(t.TorsioneRigidaRampa.front(), 3760.6, 0.05);
    EXPECT_NEAR(t.TorsioneRigidaRampa.back(), -3760.6, 0.05);
    EXPECT_NEAR(t.TorsioneRigidaSx.front(), 0, 1e-12);
    EXPECT_NEAR(t.TorsioneRigidaDx.back(), 0, 1e-12);
}

// Restrained ends with equal landings: opposite end moments; a left stretch of 0 fills nothing;
// VincoliMt other than 1 reads the mean twice; the left box ticked on a cantilever longer than
// the landing frees the left end.
TEST_F(ProgettoScalaGTest, TorsioneCasiLimite) {
    {
        Banco b(0, 120, 300, 120, 0, 0);
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = b.r.Calcolo.Azioni.CaricoG1Rampa = 800;
        TorsioneScalaG(b.x);
        const TorsioneGinocchioScalaG& t = b.r.Progetto.Torsione;
        EXPECT_GT(t.TorsioneEstremoSx, 0);
        EXPECT_NEAR(t.TorsioneEstremoSx, -t.TorsioneEstremoDx, 1e-9);
        // Mean read twice: the section takes the mean, not the larger of the pair.
        b.o.VincoliMt = 0;
        EXPECT_NEAR(TorsioneInScalaG(b.x, 60), t.TorsioneMediaSx[60], 1e-12);
        b.o.VincoliMt = 1;
        const double f = t.TorsioneFlessSx[60], g = t.TorsioneRigidaSx[60];
        EXPECT_NEAR(TorsioneInScalaG(b.x, 60), std::fabs(f) > std::fabs(g) ? f : g, 1e-12);
    }
    {
        Banco b(0, 0, 300, 120, 0, 0);
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = 800;
        TorsioneScalaG(b.x);
        const TorsioneGinocchioScalaG& t = b.r.Progetto.Torsione;
        ASSERT_EQ(t.TorsioneFlessSx.size(), 1u);
        EXPECT_EQ(t.TorsioneFlessSx[0], 0);
        EXPECT_EQ(t.TorsioneMediaSx[0], 0);
    }
    {
        Banco b(150, 100, 300, 120, 0, 0);
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = 800;
        b.o.PosTestSxAbilitata = true;
        b.o.PosizioneTestataSx = 1;
        TorsioneScalaG(b.x);
        EXPECT_EQ(b.r.Progetto.Torsione.VincoloTorsioneSx, 0);
        EXPECT_EQ(b.r.Progetto.Torsione.TorsioneEstremoSx, 0);
        b.o.PosTestSxAbilitata = false;  // the box disabled: restrained whatever it holds
        TorsioneScalaG(b.x);
        EXPECT_EQ(b.r.Progetto.Torsione.VincoloTorsioneSx, 1);
    }
}

// The design's steps up to the sections on a hand-made run.
bool progetta(Banco& b) {
    b.campiona();
    GeometriaFlessioneScalaG(b.x);
    if (!DiametriPrincipaliScalaG(b.x)) return false;
    FerriCampataScalaG(b.x);
    AbbassamentoScalaG(b.x);
    FerriAppoggiScalaG(b.x);
    TorsioneScalaG(b.x);
    return SezioniGinocchioScalaG_(b.x);
}

MaterialiCalcolo materiali_b450c(const char* tipo = "B450C", double fyk = 4500) {
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = fyk;
    dm.TipoAcciaio = tipo;
    dm.Copriferro = 3;
    dm.CoeffOmog = 15;
    return CalcolaMateriali(dm);
}

// Faults pinned: the stirrups were sized on half the truss's lever arm (As = 100·0.6 V/(1.8 d σ):
// 4.09 cm²/m for V 15000, resisting 4500 kg); by limit states only the 0.6 share was given to
// stirrups the check counts alone; and the shear check was handed the area per metre as one
// stirrup (ø8/17 passing at VRsd 43814 kg while its legs resist 9788). Beam 30 × 50, cover 3,
// span 400 at 7500 kg/m: V 15000 kg at the supports, no torsion.
TEST_F(ProgettoScalaGTest, StaffeResistonoIlTaglioPerCuiSonoProgettate) {
    const struct {
        int metodo;
        double sigma, area, passo;
    } casi[] = {{0, 2600, 100 * 0.6 * 15000 / (0.9 * 47 * 2600), 12}, {1, 3913.04, 100 * 15000 / (0.9 * 47 * 3913.04), 11}};
    for (const auto& k : casi) {
        Banco b(0, 100, 200, 100, 0, 7500, k.sigma);
        b.r.Calcolo.MetodoCalcolo = k.metodo;
        const MaterialiCalcolo m = materiali_b450c();
        b.m = m;
        ASSERT_TRUE(progetta(b)) << b.x.errore;
        const StaffeGinocchioScalaG& s = b.r.Progetto.Staffe;
        EXPECT_NEAR(s.TaglioMax, 15000, 0.05);
        EXPECT_NEAR(s.AreaStaffe, k.area, 1e-6) << k.metodo;
        EXPECT_EQ(s.PassoStaffe, k.passo);
        EXPECT_EQ(s.StaffeGinocchio, "Staffe \u00F88/" + std::to_string(static_cast<int>(k.passo)) + "\"");
        // The truss of the stirrups, 0.9 d σ Asw / s, carries the share it was sized for.
        const double Asw = 2 * std::numbers::pi * 0.8 * 0.8 / 4;
        const double resiste = 0.9 * 47 * Asw / s.PassoStaffe * k.sigma;
        EXPECT_GE(resiste, (k.metodo == 1 ? 1.0 : 0.6) * 15000);
        if (k.metodo == 1) {
            // NTC 4.1.2.3.5, vertical stirrups, cot θ = 1: VRsd = 0.9 d Asw/s fyd = 15127 kg.
            EXPECT_NEAR(resiste, 15127, 1);
            const auto& z = b.r.Progetto.SezioniGinocchio;
            for (int j = 0; j < 8; ++j) EXPECT_NEAR(z.RisultatiSL[j][kSLVRsd], resiste, 2) << j;
        }
    }
}

// Minimum stirrup areas by grade; a spacing the area allows above the minimum but capped below
// it (u/8 = 17 < PassoMinStaf 18) is laid out as capped instead of failing every stair; a
// spacing above 20 is cut to 20; a beam 40 deep keeps 2 side bars and grows their diameter.
TEST_F(ProgettoScalaGTest, StaffeEFerriDiPareteCasiLimite) {
    const struct {
        const char* tipo;
        double fyk, minimo;
    } acciai[] = {{"B450C", 4500, 0.15 * 30}, {"FeB22k", 2150, 0.25 * 30}};
    for (const auto& k : acciai) {
        Banco b(0, 100, 200, 100, 0, 500);
        b.o.TipoAcciaio = k.tipo;
        b.m = materiali_b450c(k.tipo, k.fyk);
        ASSERT_TRUE(progetta(b)) << b.x.errore;
        EXPECT_NEAR(b.r.Progetto.Staffe.AreaStaffe, k.minimo, 1e-9) << k.tipo;
    }
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.o.PassoMinStaf = 18;
        ASSERT_TRUE(progetta(b)) << b.x.errore;
        EXPECT_EQ(b.r.Progetto.Staffe.PassoStaffe, 17);
        EXPECT_EQ(b.r.Progetto.Staffe.DiametroStaffe, 8);
    }
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.d.AltezzaTraveGinocchio = b.x.H = 80;
        b.x.du = 77;
        ASSERT_TRUE(progetta(b)) << b.x.errore;
        EXPECT_EQ(b.r.Progetto.Staffe.PassoStaffe, 20);  // the area allows 22, u/8 = 24
    }
    for (double carico : {800.0, 2500.0}) {
        Banco b(0, 100, 200, 100, 0, 500);
        b.d.AltezzaTraveGinocchio = b.x.H = 40;
        b.x.du = 37;
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = b.r.Calcolo.Azioni.CaricoG1Rampa = carico;
        ASSERT_TRUE(progetta(b)) << b.x.errore;
        const StaffeGinocchioScalaG& s = b.r.Progetto.Staffe;
        EXPECT_EQ(s.NumFerriParete, 2) << carico;
        EXPECT_GT(s.AreaFerriPareteEff, s.AreaFerriParete);
        EXPECT_EQ(s.ArmFeParGin, "1+1\u00F8" + std::to_string(s.DiametroFerriParete));
    }
}

// Every diameter search that runs out of the table fails the design with its message; the run
// then holds no numbers.
TEST_F(ProgettoScalaGTest, TabellaEsaurita) {
    {
        Banco b(0, 100, 200, 100, 0, 60000);  // no bar count fits one layer
        b.campiona();
        GeometriaFlessioneScalaG(b.x);
        EXPECT_FALSE(DiametriPrincipaliScalaG(b.x));
        EXPECT_EQ(b.x.errore, kMessaggioDiametriScalaG);
    }
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.o.PassoMinStaf = 1000;
        EXPECT_FALSE(progetta(b));
        EXPECT_EQ(b.x.errore, "Sezione trave a ginocchio insufficiente per verifica a taglio.");
    }
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = b.r.Calcolo.Azioni.CaricoG1Rampa = 1e6;
        b.o.PassoMinStaf = 0;
        EXPECT_FALSE(progetta(b));
    }
}

// The worked values of the bending design: the pair of diameters, the bottom and shaped bars,
// the top bars of a span that never hogs, the criterion on equal areas, the drawing's moment
// scale.
TEST_F(ProgettoScalaGTest, FerriLongitudinali) {
    {
        // A moment needing one bar of 12: the search stops at once, the pair is 12 and 16, one
        // econom bar at the bottom and one shaped; no hogging: one econom top bar.
        Banco b(0, 100, 200, 100, 0, 300);
        ASSERT_TRUE(progetta(b));
        const FlessioneGinocchioScalaG& f = b.r.Progetto.Flessione;
        EXPECT_LE(f.AreaFerriMax, TabellaDiametriScalaG::Area(4));
        EXPECT_EQ(f.DiametroEconomico, 12);
        EXPECT_EQ(f.DiametroTecnico, 16);
        EXPECT_EQ(f.Barre.ArmFerInf, "1\u00F812");
        EXPECT_EQ(f.Barre.ArmFerSag, "1\u00F812");
        EXPECT_EQ(f.Barre.ArmFerSup, "1\u00F812");
    }
    {
        // About 10 cm²: 9ø12 do not fit 30 cm, 5ø16 do: the pair 12/16, 2ø16 + 3ø16.
        const double M = 10 * 0.9 * 47 * 2600 / 100;  // kgm
        Banco b(0, 100, 200, 100, 0, M * 8 / 16);
        ASSERT_TRUE(progetta(b));
        const FlessioneGinocchioScalaG& f = b.r.Progetto.Flessione;
        EXPECT_NEAR(f.AreaFerriMax, 10, 1e-9);
        EXPECT_EQ(f.DiametroEconomico, 12);
        EXPECT_EQ(f.DiametroTecnico, 16);
        EXPECT_EQ(f.Barre.ArmFerInf, "2\u00F816");
        EXPECT_EQ(f.Barre.ArmFerSag, "3\u00F816");
        EXPECT_EQ(f.MomentoMax, M);
        EXPECT_EQ(f.ScalaMomentiDisegno, 95);  // 10998 \ 120 = 91, raised to 95
    }
    {
        Banco b(0, 100, 200, 100, 0, 300);
        b.x.ie = 4;  // 12
        b.x.it = 6;  // 16
        // 16ø12 and 9ø16 are both 5.76π cm²: "tecnic"; on a narrow width "tecnic" too.
        EXPECT_EQ(b.x.Criterio(18, 200), "9\u00F816");
        EXPECT_EQ(b.x.Criterio(3, 200), "3\u00F812");
        EXPECT_EQ(b.x.Criterio(15, 30), "8\u00F816");
    }
}

// Equal abscissae keep their order of computation after the sort; the sort carries Numero.
TEST_F(ProgettoScalaGTest, SezioniOrdinatePerAscissa) {
    Banco b(0, 100, 200, 100, 0, 3000);
    ASSERT_TRUE(progetta(b));
    const auto& z = b.r.Progetto.SezioniGinocchio;
    std::array<bool, 9> visto{};
    for (int i = 0; i < 8; ++i) {
        visto[static_cast<std::size_t>(z.Numero[i])] = true;
        if (i > 0) {
            EXPECT_LE(z.Ascissa[i - 1], z.Ascissa[i]);
            if (z.Ascissa[i - 1] == z.Ascissa[i]) {
                EXPECT_LT(z.Numero[i - 1], z.Numero[i]);
            }
        }
    }
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(visto[static_cast<std::size_t>(k)]) << k;
    // Sections 4 (largest positive shear, at the left support) and 5 (the left end, no
    // cantilever) share x = 0.
    EXPECT_EQ(z.Ascissa[0], 0);
    EXPECT_EQ(z.Ascissa[1], 0);
    EXPECT_EQ(z.Numero[0], 4);
    EXPECT_EQ(z.Numero[1], 5);
}

// The default stair with both cantilevers: its largest sagging section (number 2) checked by
// hand. By limit states the ultimate moment by a fibre integration of the parabola-rectangle
// block (εcu at the top, the bars elastic-perfectly plastic, the neutral axis by bisection on
// N = 0); by allowable stresses the cracked rectangle, b x²/2 + n A'(x − c) = n A (d − x).
TEST_F(ProgettoScalaGTest, SezioneControCalcoloAMano) {
    for (int metodo : {1, 0}) {
        const DatiScalaG d = scala({{kSgLuceSbalzoSx, "100"}, {kSgLuceSbalzoDx, "80"}}, metodo);
        const RisultatiScalaG r = esegui(d);
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        const auto& z = r.Progetto.SezioniGinocchio;
        const int k = 1;  // section 2
        const double M = z.Momento[k], Ai = z.AfInf[k], As = z.AfSup[k];
        ASSERT_GT(M, 0);
        ASSERT_GT(Ai, 0);
        const double b = 30, H = 50, c = 3, dd = 47;
        if (metodo == 1) {
            const MaterialiCalcolo m = materiali(d);
            const auto forze = [&](double x, double& N, double& Mu) {
                N = 0;
                Mu = 0;
                const int n = 2000;
                for (int i = 0; i < n; ++i) {
                    const double y = (i + 0.5) * x / n;  // depth from the top
                    const double e = m.EpsCu * (x - y) / x;
                    const double s = e < m.EpsC2 ? m.Fcd * (1 - (1 - e / m.EpsC2) * (1 - e / m.EpsC2)) : m.Fcd;
                    N += s * b * x / n;
                    Mu += s * b * x / n * (H / 2 - y);
                }
                const auto acciaio = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
                const double ss = acciaio(m.EpsCu * (x - c) / x), si = acciaio(m.EpsCu * (x - dd) / x);
                N += ss * As + si * Ai;
                Mu += ss * As * (H / 2 - c) - si * Ai * (dd - H / 2);
            };
            double lo = 0.1, hi = H, N = 0, Mu = 0;
            for (int it = 0; it < 80; ++it) {
                const double x = (lo + hi) / 2;
                forze(x, N, Mu);
                (N > 0 ? hi : lo) = x;
            }
            forze((lo + hi) / 2, N, Mu);
            EXPECT_NEAR(z.RisultatiSL[k][kSLMomentoUltimo], Mu / 100, 0.01 * Mu / 100);
        } else {
            const double n = 15;
            // b x²/2 + n As (x − c) − n Ai (d − x) = 0
            const double A2 = b / 2, A1 = n * As + n * Ai, A0 = -n * As * c - n * Ai * dd;
            const double x = (-A1 + std::sqrt(A1 * A1 - 4 * A2 * A0)) / (2 * A2);
            const double I = b * x * x * x / 3 + n * As * (x - c) * (x - c) + n * Ai * (dd - x) * (dd - x);
            EXPECT_NEAR(z.RisultatiTA[k][kTASigmaC], 100 * M * x / I, 1e-3 * 100 * M * x / I);
            EXPECT_NEAR(z.RisultatiTA[k][kTASigmaF], n * 100 * M * (dd - x) / I, 1e-3 * n * 100 * M * (dd - x) / I);
            EXPECT_EQ(z.RisultatiTA[k][kTAAfTesa], Ai);
            EXPECT_EQ(z.RisultatiTA[k][kTAAfCompressa], As);
        }
    }
}

// A run as the window makes it: the design closes it, by both methods, with both cantilevers and
// each restraint of the head beams; a cantilever of half the column counts as none.
TEST_F(ProgettoScalaGTest, CalcoloCompletoConProgetto) {
    for (int metodo : {0, 1})
        for (int pos : {0, 1}) {
            DatiScalaG d = scala({{kSgLuceSbalzoSx, "150"}, {kSgLuceSbalzoDx, "140"}}, metodo);
            d.PosizioneTestataSx = d.PosizioneTestataDx = pos;
            const RisultatiScalaG r = esegui(d);
            ASSERT_TRUE(r.riuscito) << r.messaggio;
            const ProgettoScalaG& p = r.Progetto;
            EXPECT_EQ(p.Torsione.VincoloTorsioneSx, pos ? 0 : 1);
            EXPECT_EQ(p.Torsione.VincoloTorsioneDx, pos ? 0 : 1);
            EXPECT_FALSE(p.Flessione.Barre.ArmFerInf.empty());
            EXPECT_FALSE(p.Staffe.StaffeGinocchio.empty());
            EXPECT_GT(p.Flessione.AbbassamentoMassimo, 0);
            EXPECT_EQ(p.Flessione.InizioFerInf, 3);          // from the left tip: the cover
            EXPECT_EQ(p.Flessione.FineFerInf, 140 - 3);      // from the right support axis
            // The bars at the supports cover the hogging moment there.
            const double Mneg = std::min(r.MomentoSin.back(), r.MomentoCam.front());
            EXPECT_GE(AreaFe(p.Flessione.Barre, 0, 'S') * 0.9 * 47 * r.Calcolo.SigmaFeAmm / 100, std::fabs(Mneg) - 1e-6);
        }
    const RisultatiScalaG r = esegui(scala({{kSgLuceSbalzoSx, "15"}}));
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    EXPECT_EQ(r.Calcolo.LuceSbalzoSx, 0);
    EXPECT_EQ(r.Progetto.Flessione.InizioFerInf, 3 - 15);
    EXPECT_EQ(r.Progetto.Torsione.VincoloTorsioneSx, 1);
}

// Fault pinned: a stirrup search that found no diameter left the previous run's sections, head
// beams and landing in place, shown as this run's. Now the run fails whole, with the message and
// no numbers; a flight too heavy for any bar of the table fails the same way.
TEST_F(ProgettoScalaGTest, ProgettoInsufficienteFallisceIlCalcolo) {
    ASSERT_TRUE(esegui(scala()).riuscito);
    // No stirrup reaches a minimum spacing of 200 cm.
    opzioni.PassoMinStaf = 200;
    const RisultatiScalaG r = esegui(scala({{kSgLarghezzaRampa, "300"}}));
    EXPECT_FALSE(r.riuscito);
    EXPECT_EQ(r.messaggio, "Sezione trave a ginocchio insufficiente per verifica a taglio.");
    EXPECT_TRUE(r.MomentoCam.empty());
    EXPECT_TRUE(r.Progetto.Staffe.StaffeGinocchio.empty());
    EXPECT_EQ(r.Progetto.SezioniGinocchio.Momento[0], 0);
    EXPECT_TRUE(r.Progetto.Flessione.Barre.ArmFerInf.empty());
    opzioni.PassoMinStaf = 8;
    const RisultatiScalaG s = esegui(scala({{kSgLarghezzaRampa, "500"}}));
    EXPECT_FALSE(s.riuscito);
    EXPECT_EQ(s.messaggio, kMessaggioDiametriScalaG);
    EXPECT_TRUE(s.MomentoCam.empty());
}

// Every size box at 0 and at −1: refused before the run with the box's name (and its least
// value), or a stair that stands without it, designed to finite bars. Fault pinned: "Soletta
// rampa" 0 went to the run with no message and the knee beam got bars and stirrups.
TEST_F(ProgettoScalaGTest, MisureAZeroEANegativoRifiutateOProgettate) {
    struct Caso {
        int casella;
        const char* testo;
        bool alleggerito;
        const char* rifiuto;  // nullptr: the checks pass (a question answered Sì) and the run designs
    };
    const Caso casi[] = {
        {kSgLuceRampa, "0", false, "Luce Rampa = 0\r\nValore non ammesso."},
        {kSgLuceRampa, "-1", false, "Luce Rampa = -1\r\nValore negativo non ammesso."},
        {kSgLucePianerottoloSx, "0", false, nullptr},
        {kSgLucePianerottoloSx, "-1", false, "Luce pianerottolo sinistro = -1"},
        {kSgLucePianerottoloDx, "0", false, nullptr},
        {kSgLucePianerottoloDx, "-1", false, "Luce pianerottolo destro = -1"},
        {kSgLuceSbalzoSx, "-1", false, "Luce sbalzo sinistro = -1"},
        {kSgLuceSbalzoDx, "-1", false, "Luce sbalzo destro = -1"},
        {kSgLarghezzaRampa, "0", false, "Larghezza Rampa = 0\r\nValore non ammesso."},
        {kSgLarghezzaRampa, "-1", false, "Larghezza Rampa = -1"},
        {kSgLarghezzaTrombino, "0", false, nullptr},
        {kSgLarghezzaTrombino, "-1", false, "Larghezza Tromba = -1"},
        {kSgLarghezzaPilastroSx, "0", false, nullptr},
        {kSgLarghezzaPilastroSx, "-1", false, "Larghezza appoggio sinistro = -1"},
        {kSgLarghezzaPilastroDx, "-1", false, "Larghezza appoggio destro = -1"},
        {kSgSpessoreSolettaRampa, "0", false,
         "Soletta rampa = 0\r\nValore non ammesso.\r\nIl valore deve essere maggiore di 0."},
        {kSgSpessoreSolettaRampa, "-1", false, "Soletta rampa = -1\r\nValore non ammesso."},
        {kSgSpessoreSolettaRampa, "0", true, "Soletta rampa = 0"},
        {kSgNumGradini, "0", false, "Calcolo non eseguibile."},
        {kSgNumGradini, "-1", false, "Calcolo non eseguibile."},
        {kSgCopriferro, "0", false, "Valore minimo: 2"},
        {kSgCopriferro, "-1", false, "Valore minimo: 2"},
        {kSgAltezzaPianerottolo, "0", false, "Valore minimo: 8"},
        {kSgAltezzaPianerottolo, "-1", false, "Valore minimo: 8"},
        {kSgSpessoreSoletta, "0", true, nullptr},  // a question: the engineer may go on
        {kSgSpessoreSoletta, "-1", true, "Spessore soletta pianerottoli = -1\r\nValore negativo non ammesso."},
        {kSgLarghezzaTravetto, "0", true, "Larghezza travetto = 0\r\nValore non ammesso."},
        {kSgLarghezzaTravetto, "-1", true, "Larghezza travetto = -1"},
        {kSgInterasseTravetti, "0", true, "Interasse travetti = 0\r\nValore non ammesso."},
        {kSgInterasseTravetti, "-1", true, "Interasse travetti = -1"},
        {kSgBaseTraveGinocchio, "0", false, "Sezione trave a ginocchio troppo piccola per il copriferro."},
        {kSgAltezzaTraveGinocchio, "-1", false, "Sezione trave a ginocchio troppo piccola per il copriferro."},
        {kSgBaseTraveTestataDx, "0", false, "Sezione trave di testata destra troppo piccola"},
        {kSgAltezzaTraveTestataDx, "-1", false, "Sezione trave di testata destra troppo piccola"},
        {kSgBaseTraveTestataSx, "-1", false, "Sezione trave di testata sinistra troppo piccola"},
        {kSgAltezzaTraveTestataSx, "0", false, "Sezione trave di testata sinistra troppo piccola"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + " = " + c.testo + (c.alleggerito ? " alleggerito" : ""));
        DatiScalaG d = scala({{c.casella, c.testo}}, 1);
        d.SolaioAlleggerito = c.alleggerito ? 1 : 0;
        std::string rifiuto;
        const EsitoVerificaScalaG e = VerificaDatiScalaG(d, [&](const std::string& t, TipoMessaggioScalaG k) {
            if (k != TipoMessaggioScalaG::Rifiuto) return true;
            rifiuto = t;
            return false;
        });
        if (c.rifiuto) {
            EXPECT_FALSE(e.ok);
            EXPECT_NE(rifiuto.find(c.rifiuto), std::string::npos) << rifiuto;
            continue;
        }
        ASSERT_TRUE(e.ok) << rifiuto;
        const RisultatiScalaG r = esegui(d);
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        EXPECT_FALSE(r.Progetto.Flessione.Barre.ArmFerInf.empty());
        EXPECT_TRUE(std::isfinite(r.Progetto.Flessione.AreaFerriMax));
        EXPECT_TRUE(std::isfinite(r.Progetto.Gradino.VRdGradino));
    }
}

// Loads typed with extra digits stop at the input checks with the box's name; past them (a record
// built by hand) loads of 10⁹ and 10¹² and a couple of 10¹³ end in a message, never in a bar count
// cast out of range. Fault pinned: a couple of 10¹³ reached the main diameters' count.
TEST_F(ProgettoScalaGTest, CarichiFuoriMisuraRifiutatiOFermatiConMessaggio) {
    struct Caso {
        int casella;
        const char* testo;
        const char* rifiuto;
    };
    const Caso casi[] = {{kSgMomentoM1, "10000000000000", "Mom. conc.1 = "},
                         {kSgCaricoVariabile, "999999999999999999999", "Carico variabile = "},
                         {kSgCaricoG2Pianerottolo, "1000000000", "Carico fisso non strutt. pianerottolo = "},
                         {kSgForzaF2, "-1000000000000", "Forza conc.2 = "}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        DatiScalaG d = scala({{c.casella, c.testo}, {kSgAscissaM1, "200"}, {kSgAscissaF2, "200"}}, 1);
        std::string rifiuto;
        const EsitoVerificaScalaG e = VerificaDatiScalaG(d, [&](const std::string& t, TipoMessaggioScalaG k) {
            if (k == TipoMessaggioScalaG::Rifiuto) rifiuto = t;
            return k != TipoMessaggioScalaG::Rifiuto;
        });
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.casella, c.casella);
        EXPECT_EQ(rifiuto.rfind(c.rifiuto, 0), 0u) << rifiuto;
        EXPECT_NE(rifiuto.find("Valore troppo grande non ammesso (max "), std::string::npos) << rifiuto;
        // The same record run without the checks.
        RisultatiScalaG r;
        ASSERT_NO_THROW(r = esegui(d));
        EXPECT_FALSE(r.riuscito);
        EXPECT_FALSE(r.messaggio.empty());
        EXPECT_TRUE(r.Progetto.Flessione.Barre.ArmFerInf.empty());
    }
    for (const char* M : {"1000000000", "1000000000000", "10000000000000"}) {
        SCOPED_TRACE(M);
        const DatiScalaG d = scala({{kSgMomentoM1, M}, {kSgAscissaM1, "200"}}, 1);
        RisultatiScalaG r;
        ASSERT_NO_THROW(r = esegui(d));
        EXPECT_FALSE(r.riuscito);
        EXPECT_FALSE(r.messaggio.empty());
    }
    // The bounds themselves are taken.
    EXPECT_TRUE(VerificaDatiScalaG(scala({{kSgMomentoM1, "1000000"}, {kSgAscissaM1, "200"}, {kSgCaricoVariabile, "100000"}}, 1),
                                   [](const std::string&, TipoMessaggioScalaG k) { return k != TipoMessaggioScalaG::Rifiuto; })
                    .ok);
}

// The whole design on a hand-made run, with the record's secondary elements: head beams 30 × 40,
// a solid landing 20 deep, flight slab 16, riser 17, tread 30.
bool progetta_tutto(Banco& b, int metodo = 0) {
    b.r.Calcolo.MetodoCalcolo = metodo;
    DatiScalaG& d = b.d;
    if (d.BaseTraveTestataSx == 0) d.BaseTraveTestataSx = d.BaseTraveTestataDx = 30;
    if (d.AltezzaTraveTestataSx == 0) d.AltezzaTraveTestataSx = d.AltezzaTraveTestataDx = 40;
    if (d.AltezzaPianerottolo == 0) d.AltezzaPianerottolo = 20;
    if (d.SpessoreSolettaRampa == 0) d.SpessoreSolettaRampa = 16;
    if (d.AlzataGradino == 0) d.AlzataGradino = 17;
    if (d.PedataGradino == 0) d.PedataGradino = 30;
    d.Fyk = 4500;
    b.r.Calcolo.LuceRampa = 300;
    if (b.m.Fyd == 0) b.m = materiali_b450c();
    b.campiona();
    return ProgettoArmatureScalaG(b.r, b.d, b.o, b.m);
}

// A head beam by hand: 25 × 45, q 900 kg/m, ℓ 2.74 m (stairwell 20, knee beam 30, flights 112),
// end torque 310 kgm: M+ = qℓ²/8 + Tt, M− = −qℓ'²/12, V = qℓ/2; the areas by allowable stresses
// 100 M/(0.9 dt σ) and by limit states 100·1.2·k M/(0.9 dt σs,lim).
TEST_F(ProgettoScalaGTest, TraveDiTestataAMano) {
    for (int metodo : {0, 1}) {
        Banco b(0, 100, 200, 100, 0, 500, metodo ? 3913.04 : 2600);
        b.d.LarghezzaRampa = 112;
        b.d.LarghezzaTrombino = 20;
        ASSERT_TRUE(progetta_tutto(b, metodo)) << b.x.errore;
        // The left head beam again, on its own numbers.
        b.d.BaseTraveTestataSx = 25;
        b.d.AltezzaTraveTestataSx = 45;
        b.r.Calcolo.CaricoTestataSx = 900;
        b.r.Progetto.Torsione.TorsioneTestataSx = 310;
        b.r.RapportoRaraTestata = 0.75;
        b.x.ie = b.r.Progetto.Flessione.IndiceFiEconomico;
        b.x.it = b.r.Progetto.Flessione.IndiceFiTecnico;
        ASSERT_TRUE(TestataScalaG_(b.x, true)) << b.x.errore;
        const TestataScalaG& t = b.r.Progetto.TestataSx;
        const double Mp = 900 * 2.74 * 2.74 / 8 + 310, Mn = -900 * 2.44 * 2.44 / 12, V = 900 * 2.74 / 2;
        EXPECT_NEAR(t.MomentoCampata, Mp, 1e-9);
        EXPECT_NEAR(t.MomentoAppoggio, Mn, 1e-9);
        EXPECT_NEAR(t.Taglio, V, 1e-9);
        const double dt = 42;
        const double Ai = metodo ? 100 * 1.2 * 0.75 * Mp / (0.9 * dt * b.m.SigSLim) : 100 * Mp / (0.9 * dt * 2600);
        const double As = metodo ? 100 * 1.2 * 0.75 * std::fabs(Mn) / (0.9 * dt * b.m.SigSLim) : 100 * std::fabs(Mn) / (0.9 * dt * 2600);
        EXPECT_NEAR(t.AreaInf, std::max(Ai, 25 * 45 * 0.0015), 1e-9);
        EXPECT_NEAR(t.AreaSup, std::max({As, t.AreaInf / 2}), 1e-9);
        EXPECT_GE(t.AreaInfEff, t.AreaInf);
        EXPECT_GE(t.AreaSupEff, t.AreaSup);
    }
}

// Faults pinned on the head beams: their stirrups were sized on half the lever arm, and their
// shear check was handed the area per metre as one stirrup (30 × 40, cover 3, low shear:
// a = 0.1·30 + 0.015·37 = 3.555 cm²/m, ø8/28, the Part's VRsd 16543 kg where the two legs of
// ø8/28 resist 0.9·37·1.005/28·3913 = 4677 kg). A 6 mm minimum is tried as 6 on the head beams
// and as 8 on the knee beam; a beam needing less than two econom bars gets two.
TEST_F(ProgettoScalaGTest, StaffeETondiniDelleTestate) {
    {
        Banco b(0, 100, 200, 100, 0, 500, 3913.04);
        ASSERT_TRUE(progetta_tutto(b, 1)) << b.x.errore;
        const TestataScalaG& t = b.r.Progetto.TestataSx;
        EXPECT_NEAR(t.AreaStaffe, 3.555, 1e-9);
        EXPECT_EQ(t.Staffe, "Staffe \u00F88/28\"");
        const double Asw = 2 * std::numbers::pi * 0.64 / 4;
        EXPECT_NEAR(t.VRsd, 0.9 * 37 * Asw / 28 * b.m.Fyd, 2);
        EXPECT_NEAR(t.VRsd, 4677, 2);
        EXPECT_EQ(t.ArmInf, "2\u00F812");
        EXPECT_EQ(t.ArmSup, "2\u00F812");
    }
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.o.FiMinStaf = 6;
        ASSERT_TRUE(progetta_tutto(b)) << b.x.errore;
        EXPECT_EQ(b.r.Progetto.TestataSx.DiametroStaffe, 6);
        EXPECT_EQ(b.r.Progetto.Staffe.DiametroStaffe, 8);
        // By allowable stresses the stirrups take 0.6 V on 0.9 dt.
        const TestataScalaG& t = b.r.Progetto.TestataSx;
        EXPECT_NEAR(t.AreaStaffe, std::max(100 * 0.6 * t.Taglio / (0.9 * 37 * 2600), 3.555), 1e-9);
    }
}

// Fault pinned: a failure of the left head beam ended the design and left the right head beam
// and the landing of the previous run in place. Now the run fails whole with its message.
TEST_F(ProgettoScalaGTest, TestataInsufficienteFallisceIlCalcolo) {
    // Diameters up to 16 mm and a minimum spacing of 20: the knee beam's stirrups reach it
    // (ø8/22), the left head beam 30 × 60 under 35000 kg/m needs 22.8 cm²/m and ø16 gives 17.
    Banco b(0, 100, 200, 100, 0, 500);
    b.o.NumDiametri = b.x.t.NumDiametri = 6;
    b.o.PassoMinStaf = 20;
    b.d.BaseTraveTestataSx = b.d.BaseTraveTestataDx = 30;
    b.d.AltezzaTraveTestataSx = b.d.AltezzaTraveTestataDx = 60;
    b.r.Calcolo.CaricoTestataSx = 35000;
    b.r.Calcolo.CaricoTestataDx = 500;
    const bool ok = progetta_tutto(b);
    ASSERT_FALSE(ok);
    EXPECT_EQ(b.r.messaggio, "Sezione trave testata sinistra insufficiente per verifica a taglio.");
    EXPECT_FALSE(b.r.riuscito);
    EXPECT_TRUE(b.r.MomentoCam.empty());
    EXPECT_TRUE(b.r.Progetto.TestataDx.Staffe.empty());
    EXPECT_TRUE(b.r.Progetto.Pianerottolo.ArmInfPianerottolo.empty());
}

// The distribution bars: the spacing (2R + T + B)·Aφ/(0.2 AreaFerriMax), halves to even, down to a
// multiple of 5, at most 20, the first diameter giving at least 15.
TEST_F(ProgettoScalaGTest, FerriDiRipartizione) {
    Banco b(0, 100, 200, 100, 0, 500);
    b.o.FiMinRipart = 8;
    const double w = 2 * 120 + 20 + 30;
    for (double area : {2.0, 30.0, 45.0, 90.0}) {
        b.r.Progetto.Flessione.AreaFerriMax = area;
        ASSERT_TRUE(RipartizioneScalaG_(b.x));
        const RipartizioneScalaG& r = b.r.Progetto.Ripartizione;
        // By hand: the first diameter from 8 whose rounded, floored, capped spacing is ≥ 15.
        int fi = 8;
        double s = 0;
        for (;; fi += 2) {
            s = std::nearbyint(w * std::numbers::pi * fi * fi / 400 / (0.2 * area));
            s = std::min(20.0, std::floor(s / 5) * 5);
            if (s >= 15) break;
        }
        EXPECT_EQ(r.DiametroRipartitore, fi) << area;
        EXPECT_EQ(r.PassoRipartitori, s) << area;
        EXPECT_EQ(r.ArmRipartizione, "\u00F8" + std::to_string(fi) + "/" + std::to_string(static_cast<int>(s)) + " cm");
    }
    b.r.Progetto.Flessione.AreaFerriMax = 2;
    ASSERT_TRUE(RipartizioneScalaG_(b.x));
    EXPECT_EQ(b.r.Progetto.Ripartizione.ArmRipartizione, "\u00F88/20 cm");
    b.r.Progetto.Flessione.AreaFerriMax = 50;  // ø8: 290·0.503/10 = 14.6 → 15, taken
    ASSERT_TRUE(RipartizioneScalaG_(b.x));
    EXPECT_EQ(b.r.Progetto.Ripartizione.ArmRipartizione, "\u00F88/15 cm");
    b.r.Progetto.Flessione.AreaFerriMax = 60;  // ø8: 12.1 → 10: the next diameter
    ASSERT_TRUE(RipartizioneScalaG_(b.x));
    EXPECT_EQ(b.r.Progetto.Ripartizione.DiametroRipartitore, 10);
}

// The cantilevered step by hand: R 110, B 30, riser 17, tread 30, loads G1 640, G2 120, Q 400 kg/m
// on one step: the load normal to the flight, the root moment, the depth s_r + a cos α − 3, the
// widths 3 tan α + 3/tan α and √(p² + a²), the area; a light step gets 2ø8.
TEST_F(ProgettoScalaGTest, GradinoAMano) {
    Banco b(0, 100, 300, 100, 0, 500);
    b.d.LarghezzaRampa = 110;
    b.d.DislivelloPianerottoli = b.x.Disl = 170;
    b.r.Calcolo.Azioni.CaricoG1Gradino = 640;
    b.r.Calcolo.Azioni.CaricoG2Gradino = 120;
    b.r.Calcolo.Azioni.CaricoQkGradino = 400;
    ASSERT_TRUE(progetta_tutto(b)) << b.x.errore;
    const GradinoScalaG& g = b.r.Progetto.Gradino;
    const double ca = 30 / std::hypot(30.0, 17.0), ta = 17.0 / 30;
    const double N = ca * 1160, l = 1.25, M = N * l * l / 2, h = 16 + 17 * ca - 3;
    EXPECT_NEAR(g.CaricoGradinoNormale, N, 1e-6);
    EXPECT_NEAR(g.MomentoGradino, M, 1e-6);
    EXPECT_NEAR(g.TaglioGradino, N * l, 1e-6);
    EXPECT_NEAR(g.AltezzaGradino, h, 1e-9);
    EXPECT_NEAR(g.BaseMinimaGradino, 3 * ta + 3 / ta, 1e-9);
    EXPECT_NEAR(g.BaseMassimaGradino, std::hypot(30.0, 17.0), 1e-12);
    EXPECT_NEAR(g.AreaFerriGradino, 100 * M / (2600 * (h - 3) * 0.9), 1e-9);
    // 1.37 cm²: three ø8, two ø12.
    EXPECT_EQ(g.ArmGradino, "2\u00F812");
    EXPECT_EQ(g.StaffeGradino, "Staffe \u00F88/15 cm");
    EXPECT_GT(g.SigmaFGradino, 0);
    b.r.Calcolo.Azioni.CaricoQkGradino = 0;
    b.r.Calcolo.Azioni.CaricoG1Gradino = 200;
    ASSERT_TRUE(GradinoScalaG_(b.x));
    EXPECT_EQ(b.r.Progetto.Gradino.ArmGradino, "2\u00F88");
}

// The step's shear resistance by limit states against the code's formula (EN 1992-1-1 6.2.2):
// VRd = max{0.18/γc·k·(100ρl·fck)^(1/3), vmin}·bw·d, vmin = 0.035·k^(3/2)·fck^(1/2),
// k = 1 + √(200/d[mm]) ≤ 2, ρl = As/(bw·d) ≤ 0.02, fck = 0.83·Rck = 24.9 MPa, γc 1.5; MPa·cm² × 10
// in kg. The ordinary step (riser 17) takes its web 3 tan α + 3/tan α; the shallow one (riser 2 of a
// flight rising 20 over 300) lies within the 16 cm slab and takes the slab's width √(p² + a²).
// Fault pinned: the shallow step got VRd 0 (a flange deeper than its section), shown as a failure.
TEST_F(ProgettoScalaGTest, TaglioResistenteDelGradinoSullaSuaSezione) {
    struct Caso {
        double dislivello, alzata;
        bool rettangolo;
    };
    for (const Caso& c : {Caso{170, 17, false}, Caso{20, 2, true}}) {
        SCOPED_TRACE(c.alzata);
        Banco b(0, 100, 300, 100, 0, 500);
        b.d.LarghezzaRampa = 110;
        b.d.DislivelloPianerottoli = b.x.Disl = c.dislivello;
        b.d.AlzataGradino = c.alzata;
        b.r.Calcolo.Azioni.CaricoG1Gradino = 640;
        b.r.Calcolo.Azioni.CaricoQkGradino = 400;
        ASSERT_TRUE(progetta_tutto(b, 1)) << b.x.errore;
        const GradinoScalaG& g = b.r.Progetto.Gradino;
        const double ta = c.dislivello / 300, ca = 1 / std::hypot(1.0, ta);
        const double h = 16 + c.alzata * ca - 3, d = h - 3;
        ASSERT_EQ(h < 16, c.rettangolo);
        const double bw = c.rettangolo ? std::hypot(30.0, c.alzata) : 3 * ta + 3 / ta;
        const double fck = 0.83 * 30, k = std::min(1 + std::sqrt(200 / (10 * d)), 2.0);
        const double rho = std::min(g.AreaFerriGradinoEff / (bw * d), 0.02);
        const double v = std::max(0.18 / 1.5 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
        EXPECT_NEAR(g.VRdGradino, 10 * v * bw * d, 1e-6 * g.VRdGradino);
        EXPECT_GT(g.VRdGradino, g.TaglioGradino);
    }
}

// The landing: lightened H 24, topping 4, joists 10 at 50, per joist; a solid one whose bent bars
// already cover the top gets none more; a lightened one whose neutral axis falls below the
// topping is checked as a rectangle of the joist width.
TEST_F(ProgettoScalaGTest, PianerottoloAMano) {
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.d.SolaioAlleggerito = 1;
        b.d.AltezzaPianerottolo = 24;
        b.d.SpessoreSoletta = 4;
        b.d.InterasseTravetti = 50;
        b.d.LarghezzaTravetto = 10;
        AzioniScalaG& a = b.r.Calcolo.Azioni;
        a.CaricoG1Pianerottolo = 300;
        a.CaricoG2Pianerottolo = 150;
        a.CaricoVariabile = 400;
        ASSERT_TRUE(progetta_tutto(b)) << b.x.errore;
        const PianerottoloScalaG& p = b.r.Progetto.Pianerottolo;
        const double q = 850, l = 2.9, l1 = 2.6, TP = b.r.Progetto.Torsione.TorsionePianerottolo;
        EXPECT_NEAR(p.MomentoMaxPosTravetto, (q * l * l / 8 + TP) * 0.5, 1e-9);
        EXPECT_NEAR(p.MomentoMaxNegTravetto, -q * l1 * l1 / 12 * 0.5, 1e-9);
        EXPECT_NEAR(p.TaglioMaxTravetto, q * l / 2 * 0.5, 1e-9);
        const double z = 0.9 * 22;
        EXPECT_NEAR(p.AreaInfPianerottolo, std::max(100 * p.MomentoMaxPosTravetto / (2600 * z), 0.0015 * (4 * 50 + 20 * 10)), 1e-9);
        EXPECT_NEAR(p.AreaSupPianerottolo, 100 * std::fabs(p.MomentoMaxNegTravetto) / (2600 * z), 1e-9);
        EXPECT_GE(p.AreaInfEff, p.AreaInfPianerottolo);
        EXPECT_GE(p.AreaSupEff, p.AreaSupPianerottolo);
        // By limit states: the flange-less rib when the axis leaves the topping.
        Banco c(0, 100, 200, 100, 0, 500, 3913.04);
        c.d = b.d;
        c.r.Calcolo.Azioni = a;
        c.r.Calcolo.Azioni.CaricoVariabile = 4000;
        c.d.SpessoreSoletta = 3;
        ASSERT_TRUE(progetta_tutto(c, 1)) << c.x.errore;
        const PianerottoloScalaG& s = c.r.Progetto.Pianerottolo;
        const EsitoSLU t = CalcolaSLU_Sezione(SezioneRettT{50, 10, 3, 24, s.AreaInfEff, s.AreaSupEff, 2, "T"}, c.m, 0,
                                              s.MomentoMaxPosTravetto);
        ASSERT_GT(22 * t.RapportoAsseNeutro, 3);
        const EsitoSLU r = CalcolaSLU_Sezione(SezioneRettT{10, 10, 0, 24, s.AreaInfEff, s.AreaSupEff, 2, "R"}, c.m, 0,
                                              s.MomentoMaxPosTravetto);
        EXPECT_NEAR(s.MomentoUltimo, r.MomentoUltimo, 1e-9);
        EXPECT_NEAR(s.AsseNeutro, 22 * r.RapportoAsseNeutro, 1e-9);
    }
    {
        Banco b(0, 100, 200, 100, 0, 500);
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = 100;
        ASSERT_TRUE(progetta_tutto(b)) << b.x.errore;
        const PianerottoloScalaG& p = b.r.Progetto.Pianerottolo;
        ASSERT_LE(p.AreaSupPianerottolo, 2 * b.x.Ae());
        EXPECT_EQ(p.ArmPiegatiPianerottolo, "2\u00F812");
        EXPECT_NEAR(p.AreaInfPianerottolo, std::max(100 * p.MomentoMaxPosTravetto / (2600 * 0.9 * 18), 0.15 * 20), 1e-9);
    }
}

// The knees and crossings by hand, for each sign of the rise (flight 300 rising ±170, landing
// 100, 30 × 50, cover 3): c·tan(α/2), (H − c)·tan(α/2) and D/tan α. The crossing zone of the
// support at the foot of the rise lies beyond its knee, so its moment is 0.
TEST_F(ProgettoScalaGTest, GinocchiEIncroci) {
    for (double disl : {170.0, -170.0}) {
        Banco b(0, 100, 300, 100, 0, 3000);
        b.d.DislivelloPianerottoli = b.x.Disl = disl;
        b.campiona();
        GeometriaFlessioneScalaG(b.x);
        const BarreGinocchioScalaG& g = b.r.Progetto.Flessione.Barre;
        const double a = std::atan(disl / 300), t = std::tan(a / 2);
        EXPECT_NEAR(g.AscissaGinocchioSx1, 100 + 3 * t, 1e-9);
        EXPECT_NEAR(g.AscissaGinocchioSx2, 100 + 47 * t, 1e-9);
        EXPECT_NEAR(g.AscissaGinocchioDx1, 400 + 3 * t, 1e-9);
        EXPECT_NEAR(g.AscissaGinocchioDx2, 400 + 47 * t, 1e-9);
        EXPECT_NEAR(g.AscissaIncrocioSx, 100 + 47 * t + 44 / std::tan(a), 1e-9);
        EXPECT_NEAR(g.AscissaIncrocioDx, 400 + 47 * t + 44 / std::tan(a), 1e-9);
        int i = 0;
        if (disl > 0) {
            EXPECT_GT(g.AscissaIncrocioSx, g.AscissaGinocchioSx1);
            EXPECT_EQ(EstremoMomento(b.r, b.r.MomentoCam, static_cast<int>(std::lround(g.AscissaIncrocioSx)),
                                     static_cast<int>(std::lround(g.AscissaGinocchioSx1)), '-', 'C', 0, i), 0);
        } else {
            EXPECT_LT(g.AscissaIncrocioDx, g.AscissaGinocchioDx1);
            EXPECT_EQ(EstremoMomento(b.r, b.r.MomentoCam, static_cast<int>(std::lround(g.AscissaGinocchioDx1)),
                                     static_cast<int>(std::lround(g.AscissaIncrocioDx)), '-', 'C', 0, i), 0);
        }
    }
}

// A moment of 0.05 kgm at a section read from the envelope is stored as 0, and its tension area
// is the bottom one: span 400 at q = 1/30 kg/m, M(100) = q·1·3/2 = 0.05 at section 7.
TEST_F(ProgettoScalaGTest, MomentoResiduoNullo) {
    Banco b(0, 100, 200, 100, 0, 1.0 / 30);
    ASSERT_TRUE(progetta(b)) << b.x.errore;
    ASSERT_NEAR(b.r.MomentoCam[100], 0.05, 1e-9);
    const auto& z = b.r.Progetto.SezioniGinocchio;
    EXPECT_EQ(z.Momento[6], 0);
    EXPECT_EQ(z.RisultatiTA[6][kTAAfTesa], z.AfInf[6]);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Symmetry: a stair mirrored about its midspan, its flight descending to the right (Δ −170)
// where the original rises, carries the mirrored actions: reactions and ends swapped, shears
// and twisting moments of opposite sign at the mirrored sections, the same moments, deflection,
// stirrups, step, landing and head beams (swapped). It checks the descending flight's path of
// the run against the rising one, by both methods and both torsion criteria.
TEST_F(ProgettoScalaGTest, ScalaSpecchiataAzioniSpecchiate) {
    for (int metodo : {0, 1})
        for (int mt : {0, 1}) {
            SCOPED_TRACE(metodo * 10 + mt);
            opzioni.VincoliMt = mt;
            const RisultatiScalaG a = esegui(scala(
                {{kSgLucePianerottoloSx, "150"}, {kSgLucePianerottoloDx, "100"}, {kSgLuceSbalzoSx, "80"}}, metodo));
            const RisultatiScalaG b = esegui(scala({{kSgLucePianerottoloSx, "100"},
                                                    {kSgLucePianerottoloDx, "150"},
                                                    {kSgLuceSbalzoDx, "80"},
                                                    {kSgDislivelloPianerottoli, "-170"},
                                                    {kSgSfalsamentoRampe, "24,32"}},
                                                   metodo));
            ASSERT_TRUE(a.riuscito) << a.messaggio;
            ASSERT_TRUE(b.riuscito) << b.messaggio;
            const auto vicino = [](double x, double y) { EXPECT_NEAR(x, y, 1e-6 * std::max(1.0, std::fabs(x))); };
            vicino(a.Schemi.ReazioneSx, b.Schemi.ReazioneDx);
            vicino(a.Schemi.ReazioneDx, b.Schemi.ReazioneSx);
            vicino(a.MomentoMaxPos, b.MomentoMaxPos);
            vicino(a.MomentoMaxNeg, b.MomentoMaxNeg);
            vicino(a.TaglioMaxPos, -b.TaglioMaxNeg);
            vicino(a.TaglioMaxNeg, -b.TaglioMaxPos);
            const ProgettoScalaG &p = a.Progetto, &q = b.Progetto;
            vicino(p.Flessione.AbbassamentoMassimo, q.Flessione.AbbassamentoMassimo);
            vicino(p.Staffe.TorsioneMax, q.Staffe.TorsioneMax);
            EXPECT_EQ(p.Staffe.StaffeGinocchio, q.Staffe.StaffeGinocchio);
            EXPECT_EQ(p.Staffe.ArmFeParGin, q.Staffe.ArmFeParGin);
            // Section k of one stair is section speculare[k] of the other.
            const int speculare[8] = {0, 1, 3, 2, 5, 4, 7, 6};
            const auto& s = p.SezioniGinocchio;
            const auto& t = q.SezioniGinocchio;
            for (int k = 0; k < 8; ++k) {
                SCOPED_TRACE(k);
                const std::size_t i = static_cast<std::size_t>(k), j = static_cast<std::size_t>(speculare[k]);
                vicino(s.Momento[i], t.Momento[j]);
                vicino(s.Taglio[i], -t.Taglio[j]);
                vicino(s.Torsione[i], -t.Torsione[j]);
            }
            vicino(p.Gradino.MomentoGradino, q.Gradino.MomentoGradino);
            EXPECT_EQ(p.Gradino.ArmGradino, q.Gradino.ArmGradino);
            vicino(p.Pianerottolo.MomentoMaxPosTravetto, q.Pianerottolo.MomentoMaxPosTravetto);
            EXPECT_EQ(p.Pianerottolo.ArmInfPianerottolo, q.Pianerottolo.ArmInfPianerottolo);
            vicino(p.TestataSx.MomentoCampata, q.TestataDx.MomentoCampata);
            vicino(p.TestataDx.MomentoCampata, q.TestataSx.MomentoCampata);
            EXPECT_EQ(p.TestataSx.Staffe, q.TestataDx.Staffe);
        }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Fault pinned: the twisting moments handed to the left head beam and to the landing by the
// left knee kept their sign while the right ones were taken in magnitude, so a left value that
// came out negative lowered the head beam's span moment (by 343.4 kgm where the mirror adds it)
// and was passed over by the landing (0 where the mirror takes 570.7). Each stair and its
// mirror now hand on the same values.
TEST_F(ProgettoScalaGTest, TorsioniTrasmesseComeNelloSpecchio) {
    const struct Caso {
        double Ls, Lps, Lr, Lpd, Ld, g1p, g1r;
        int mt;
        bool dx_libero;
    } casi[] = {
        {250, 250, 100, 0, 0, 800, 50, 0, false},  // mean diagram: −570.7 at the left knee
        {0, 50, 300, 50, 250, 800, 100, 1, true},   // flexible, right end free: TA −343.4
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.mt);
        const auto calcola = [&](bool specchio) {
            auto b = std::make_unique<Banco>(specchio ? k.Ld : k.Ls, specchio ? k.Lpd : k.Lps, k.Lr,
                                             specchio ? k.Lps : k.Lpd, specchio ? k.Ls : k.Ld, 0);
            b->r.Calcolo.Azioni.CaricoG1Pianerottolo = k.g1p;
            b->r.Calcolo.Azioni.CaricoG1Rampa = k.g1r;
            b->o.VincoliMt = k.mt;
            (specchio ? b->o.PosTestSxAbilitata : b->o.PosTestDxAbilitata) = k.dx_libero;
            (specchio ? b->o.PosizioneTestataSx : b->o.PosizioneTestataDx) = k.dx_libero ? 1 : 0;
            TorsioneScalaG(b->x);
            TorsioneTrasmessaScalaG(b->x);
            return b;
        };
        const auto a = calcola(false), m = calcola(true);
        const TorsioneGinocchioScalaG &t = a->r.Progetto.Torsione, &u = m->r.Progetto.Torsione;
        EXPECT_NEAR(t.TorsioneTestataSx, u.TorsioneTestataDx, 1e-9);
        EXPECT_NEAR(t.TorsioneTestataDx, u.TorsioneTestataSx, 1e-9);
        EXPECT_NEAR(t.TorsioneGinocchioSx, u.TorsioneGinocchioDx, 1e-9);
        EXPECT_NEAR(t.TorsionePianerottolo, u.TorsionePianerottolo, 1e-9);
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Fault pinned: with the left end free (its head beam on the column axis at the tip of a
// cantilever longer than the landing) the flexible diagram rests on the left knee and is largest
// just past it, on the flight (1769.0 kgm by statics below); the knee's section took the rigid
// value (1093.5) and no section saw the larger one, so the stirrups were sized on 1093.5. The
// knee's sections take the flight's side too, by both torsion criteria.
TEST_F(ProgettoScalaGTest, TorsioneAlGinocchioDiUnEstremoLibero) {
    for (int mt : {1, 0}) {
        SCOPED_TRACE(mt);
        Banco b(150, 50, 300, 120, 0, 3000);
        b.r.Calcolo.Azioni.CaricoG1Pianerottolo = 800;
        b.r.Calcolo.Azioni.CaricoG1Rampa = 800;
        b.o.PosTestSxAbilitata = true;
        b.o.PosizioneTestataSx = 1;
        b.o.VincoliMt = mt;
        ASSERT_TRUE(progetta(b)) << b.x.errore;
        const TorsioneGinocchioScalaG& t = b.r.Progetto.Torsione;
        ASSERT_EQ(t.VincoloTorsioneSx, 0);
        // The twisting loads as transverse loads of a beam on the left knee (2.0 m) and the right
        // end (6.2 m): mp = 800 · 2.9² / 12 on the landings, mr = 800 · 1.35² / 2 on the flight.
        const double mp = 800 * 2.9 * 2.9 / 12, mr = 800 * 1.35 * 1.35 / 2;
        const double R1 = (mp * 2.0 * 5.2 + mr * 3.0 * 2.7 + mp * 1.2 * 0.6) / 4.2;
        const double flessibile = R1 - mp * 2.0, rigida = 3.0 * mr / 2;
        ASSERT_NEAR(flessibile, 1769.0, 0.05);
        const double atteso = mt == 1 ? flessibile : (flessibile + rigida) / 2;
        EXPECT_NEAR(b.r.Progetto.SezioniGinocchio.Torsione[6], atteso, 0.05);
        EXPECT_GE(b.r.Progetto.Staffe.TorsioneMax, atteso - 0.05);
    }
}

}  // namespace
}  // namespace dunor
