// The design of the stair's strip: the knees against the bar-layer lines, the diameters, the
// bar strings, the distribution bars, the deflections against the unit-load integrals, the bars
// that cross a section, the bar ends and the checks of both methods.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

MaterialiCalcolo Materiali(double c) {
    DatiMateriali d;
    d.Rck = 300;  // C25/30
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    d.WLim1 = 0.4, d.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(d);
}

// A solid stair without cantilevers on beams 30 wide, under S.L.
DatiScala Scala(double pSx, double rampa, double pDx, double H, double larghezza) {
    DatiScala d = testing::ScalaTipo();
    d.LucePianerottoloSx = pSx, d.LuceRampa = rampa, d.LucePianerottoloDx = pDx;
    d.LuceSbalzoSx = d.LuceSbalzoDx = 0;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.SolaioAlleggerito = 0;
    d.LarghezzaRampa = larghezza;
    d.AltezzaSolaio = H;
    d.Copriferro = 2.5;
    d.MetodoCalcolo = 1;
    d.AzioneSismica = 0;
    d.Favorevole = {};
    d.ForzaF1 = d.ForzaF2 = d.MomentoM1 = d.MomentoM2 = 0;
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 450;
    d.CaricoG2Pianerottolo = d.CaricoG2Rampa = 150;
    d.CaricoVariabile = 400;
    d.LuceComplessiva = pSx + rampa + pDx;
    d.MomentoInerzia = d.LarghezzaRampa > 0 ? 1.0 * std::pow(H / 100, 3) / 12 : 0;  // a metre of slab
    return d;
}

// The lightened version: blocks 40 on webs of (width − (n − 1)·40)/n.
DatiScala Alleggerita(DatiScala d, double soletta) {
    d.SolaioAlleggerito = 1;
    d.LarghezzaPignatte = 40;
    d.SpessoreSoletta = soletta;
    d.NumTravetti = static_cast<int>(d.LarghezzaRampa / 40);
    d.LarghezzaTravetto = (d.LarghezzaRampa - (d.NumTravetti - 1) * 40) / d.NumTravetti;
    d.InterasseTravetti = 40 + d.LarghezzaTravetto;
    return d;
}

RisultatiScala Analizza(const DatiScala& d, bool mf = false, int fi_princ = 10) {
    OpzioniScala o;
    o.VincoliMf = mf;
    o.FiMinPrinc = fi_princ;
    o.FiMinRipart = 6;
    o.NumDiametri = 11;
    return AnalizzaScala(d, Materiali(d.Copriferro), o);
}

// ---- knees and crossings ----

// The knees where the layer lines meet, found in the test: the landing's top layer y = −c, the
// flight's top layer y = tan α (x − a) − c / cos α; its bottom layer y = tan α (x − a) − (H − c)
// / cos α; the crossing IS where the landing's top layer meets the flight's bottom layer.
TEST(ProgettoScala, GinocchiEIncrociDalleRetteDegliStrati) {
    for (double D : {170.0, -170.0}) {
        DatiScala d = Scala(120, 300, 150, 16, 120);
        d.DislivelloPianerottoli = D;
        ProgettoScala p;
        GeometriaArmature(d, p);
        const double a = 120, b = 420, c = 2.5, H = 16, al = std::atan(D / 300);
        auto incontro = [&](double x0, double y_pian, double off) {
            // y_pian = tan α (x − x0) − off / cos α
            return x0 + (y_pian + off / std::cos(al)) / std::tan(al);
        };
        EXPECT_NEAR(p.AngoloRampa, al, 1e-12);
        EXPECT_NEAR(p.AscissaGinocchioSx1, incontro(a, -c, c), 1e-9) << D;
        EXPECT_NEAR(p.AscissaGinocchioSx2, incontro(a, -(H - c), H - c), 1e-9) << D;
        EXPECT_NEAR(p.AscissaGinocchioDx1, incontro(b, -c, c), 1e-9) << D;
        EXPECT_NEAR(p.AscissaGinocchioDx2, incontro(b, -(H - c), H - c), 1e-9) << D;
        // The crossings as the layers' intersections, for the rising flight's left knee and the
        // right one (the formulas hold for either sign).
        EXPECT_NEAR(p.AscissaIncrocioSx, p.AscissaGinocchioSx1 + (H - 2 * c) / std::sin(al), 1e-9);
        if (D > 0) {
            EXPECT_NEAR(p.AscissaIncrocioSx, incontro(a, -c, H - c), 1e-9);
        }
        EXPECT_NEAR(p.AscissaIncrocioDx, p.AscissaGinocchioDx2 + (H - 2 * c) / std::tan(al), 1e-9);
        EXPECT_NEAR(p.AltezzaUtile, 13.5, 1e-12);
        EXPECT_NEAR(p.DistanzaArmature, 11, 1e-12);
    }
    // No height difference: α 1e-6 and the crossings stay at the knees.
    DatiScala d = Scala(120, 300, 150, 16, 120);
    d.DislivelloPianerottoli = 0;
    ProgettoScala p;
    GeometriaArmature(d, p);
    EXPECT_DOUBLE_EQ(p.AngoloRampa, 1e-6);
    EXPECT_DOUBLE_EQ(p.AscissaIncrocioSx, p.AscissaGinocchioSx1);
    EXPECT_DOUBLE_EQ(p.AscissaIncrocioDx, p.AscissaGinocchioDx2);
}

// ---- diameters and the stages of the bars ----

TEST(ProgettoScala, TabellaDiametriEDiametriPrincipali) {
    ProgettoScala p;
    TabellaDiametri(11, p);
    EXPECT_EQ(p.Diametri[1], 6);
    EXPECT_EQ(p.Diametri[11], 26);
    EXPECT_EQ(p.TestiCoppieFerri[3], "2ø10");
    EXPECT_NEAR(p.AreeDiametri[3], kPi / 4, 1e-12);
    TabellaDiametri(13, p);
    EXPECT_EQ(p.Diametri[13], 30);

    DatiScala d = Scala(150, 400, 150, 16, 120);
    d = Alleggerita(d, 4);
    TabellaDiametri(11, p);
    struct Caso {
        double areq;
        int J;  // 0: no diameter can
    } casi[] = {{2.0, 3}, {3 * kPi / 4, 3}, {3 * kPi / 4 + 1e-6, 4}, {9.96, 9}, {3 * 0.25 * kPi * 2.4 * 2.4, 10},
                {16.62, 0}};
    for (const Caso& c : casi) {
        p.AreaRichiesta = c.areq;
        p.IndiceFiPrinc = p.IndiceFiSec = -1;
        EXPECT_EQ(DiametriPrincipali(d, 3, p), c.J != 0) << c.areq;
        if (c.J) {
            EXPECT_EQ(p.IndiceFiPrinc, c.J) << c.areq;
            EXPECT_EQ(p.IndiceFiSec, c.J) << c.areq;
        }
    }
    // A smallest diameter at the table's end: two bars of it must do.
    p.AreaRichiesta = 10;
    EXPECT_TRUE(DiametriPrincipali(d, 11, p));
    EXPECT_EQ(p.IndiceFiPrinc, 11);
    p.AreaRichiesta = 11;
    EXPECT_FALSE(DiametriPrincipali(d, 11, p));
    // The solid slab takes the smallest main diameter whatever the requirement.
    d.SolaioAlleggerito = 0;
    p.AreaRichiesta = 40;
    EXPECT_TRUE(DiametriPrincipali(d, 3, p));
    EXPECT_EQ(p.IndiceFiPrinc, 3);
}

// Fault pinned: a least diameter between two of the table's took the one below it (9 mm laid
// ø8 bars, a distribution least of 7 mm ø6). It takes the next one up; one past the table its last.
TEST(ProgettoScala, UnDiametroMinimoFuoriTabellaPrendeIlSuccessivo) {
    struct Caso {
        int fi_princ, fi_ripart, principale, ripartizione;
    } casi[] = {{9, 7, 10, 8}, {10, 6, 10, 6}, {11, 9, 12, 10}, {5, 5, 6, 6}, {29, 7, 30, 8}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.fi_princ) + " / " + std::to_string(c.fi_ripart));
        // A light stair, 20 deep: the least bars pass every check as they are.
        DatiScala d = Scala(120, 300, 120, 20, 120);
        d.DislivelloPianerottoli = 170;
        d.CaricoVariabile = 200;
        OpzioniScala o;
        o.FiMinPrinc = c.fi_princ, o.FiMinRipart = c.fi_ripart, o.NumDiametri = 13;
        const RisultatiScala r = AnalizzaScala(d, Materiali(2.5), o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const ProgettoScala& p = r.Progetto;
        EXPECT_EQ(DiametroPrincipaleScala(p), c.principale);
        EXPECT_TRUE(p.ArmFerInf.ends_with("ø" + std::to_string(c.principale))) << p.ArmFerInf;
        EXPECT_EQ(p.DiametroRipartizione, c.ripartizione);
    }
}

// Fault pinned: a slab too thin for any bars got the bars of the lever arm and a report in red.
// The shipped stair 12 deep: under allowable stresses no bars within 4 % of the concrete bring σc
// to 97.5; under limit states the neutral axis of the bars MRd needs is past x/d 0.45. The run
// fails with the check, its section and what to change, and leaves no diagrams.
TEST(ProgettoScala, NessunaArmaturaBastaIlMessaggioNominaLaVerifica) {
    struct Caso {
        int metodo;
        const char* messaggio;
    } casi[] = {
        {0, "Verifica \"Tensione massima nel cls\" non soddisfatta (momento massimo positivo, x=270): nessuna "
            "armatura fino a \xC3\xB8" "30 che entri nella sezione la soddisfa.\r\nIncrementare l'altezza del solaio o "
            "la classe del calcestruzzo."},
        {1, "Verifica \"Asse neutro (x/d)\" non soddisfatta (momento massimo positivo, x=270) con le armature che "
            "la sezione richiede.\r\nIncrementare l'altezza del solaio."},
    };
    for (const Caso& c : casi) {
        DatiScala d = testing::ScalaTipo();
        d.MetodoCalcolo = c.metodo;
        d.AltezzaSolaio = 12, d.MomentoInerzia = 0.12 * 0.12 * 0.12 / 12;
        OpzioniScala o;
        o.NumDiametri = 13;
        const RisultatiScala r = AnalizzaScala(d, Materiali(2.5), o);
        EXPECT_FALSE(r.Riuscito) << c.metodo;
        EXPECT_EQ(r.Messaggio, c.messaggio);
        EXPECT_TRUE(r.Momento[TrattoScala::Cam].empty());
        EXPECT_TRUE(r.Progetto.ArmFerInf.empty());
    }
}

TEST(ProgettoScala, BarreDiRipartizione) {
    ProgettoScala p;
    TabellaDiametri(11, p);
    DatiScala d = Scala(150, 400, 150, 20, 120);
    d.LarghezzaStriscia = 1.2;
    // Areq 2, strip 1.2, ø6: 84.8 → 85 → 30 → 20 for a slab 20 deep.
    p.AreaRichiesta = 2;
    ASSERT_TRUE(BarreRipartizione(d, 6, p));
    EXPECT_EQ(p.PassoRipartizione, 20);
    EXPECT_EQ(p.ArmRipartizione, "ø6/20 cm");
    // A slab 16 deep whose spacing comes out 15 keeps 15: the shear does not grow the bars.
    d.AltezzaSolaio = 16;
    p.AreaRichiesta = 0.2827 * 120 / (0.2 * 15.4);  // ø6 at 15.4 → 15
    ASSERT_TRUE(BarreRipartizione(d, 6, p));
    EXPECT_EQ(p.PassoRipartizione, 15);
    EXPECT_EQ(p.DiametroRipartizione, 6);
    // Below 15 the next diameter: ø6 at 10 → ø8 at 17.8 → 15.
    p.AreaRichiesta = 0.28274 * 120 / (0.2 * 10);
    ASSERT_TRUE(BarreRipartizione(d, 6, p));
    EXPECT_EQ(p.DiametroRipartizione, 8);
    EXPECT_EQ(p.PassoRipartizione, 15);
    // A requirement no diameter of the table spreads at 15 stops the design.
    p.AreaRichiesta = 1e4;
    EXPECT_FALSE(BarreRipartizione(d, 6, p));
    // No requirement at all: the largest spacing, no division by zero.
    p.AreaRichiesta = 0;
    ASSERT_TRUE(BarreRipartizione(d, 6, p));
    EXPECT_EQ(p.PassoRipartizione, 16);
}

// The solid slab's bottom and shaped bars: 3.1 cm² needs 4 ø10, two each; 3.2 needs 5, made 6,
// three each. Its top bars a third of them, a pair at least.
TEST(ProgettoScala, BarreInferioriESuperioriDellaSolettaPiena) {
    ProgettoScala p;
    TabellaDiametri(11, p);
    p.IndiceFiPrinc = p.IndiceFiSec = 3;  // ø10
    DatiScala d;
    const struct {
        double areq;
        const char* attesa;
    } casi[] = {{1.5, "2ø10"}, {3.1, "2ø10"}, {3.2, "3ø10"}, {7.0, "5ø10"}};
    for (const auto& c : casi) {
        p.AreaRichiesta = c.areq;
        BarreInferioriScala(d, p);
        EXPECT_EQ(p.ArmFerInf, c.attesa) << c.areq;
        EXPECT_EQ(p.ArmFerSag, c.attesa) << c.areq;
    }
    // Three and three ø10, one bar required on top: a third of six is 2, not above 2.
    p.ArmFerInf = p.ArmFerSag = "3ø10";
    BarreSuperioriScala(d, 0.5, p);
    EXPECT_EQ(p.ArmFerSup, "2ø10");
    // Ten and ten: the third, 6.
    p.ArmFerInf = p.ArmFerSag = "10ø10";
    BarreSuperioriScala(d, 0.5, p);
    EXPECT_EQ(p.ArmFerSup, "6ø10");
    // A requirement past one bar: the cheaper count, none for a lightened slab's third.
    d.SolaioAlleggerito = 1;
    BarreSuperioriScala(d, 2.0, p);
    EXPECT_EQ(p.ArmFerSup, "3ø10");
    BarreSuperioriScala(d, 0, p);
    EXPECT_EQ(p.ArmFerSup, "2ø10");
}

// With the strip criterion the fixed-end hogging moment, larger than the simply supported one,
// sizes the support bars and is the negative section's moment.
TEST(ProgettoScala, CriterioDiFasciaDimensionaGliAppoggi) {
    DatiScala d = Scala(120, 300, 120, 16, 120);
    d.DislivelloPianerottoli = 170;
    const RisultatiScala senza = Analizza(d, false), con = Analizza(d, true);
    ASSERT_TRUE(senza.Riuscito && con.Riuscito);
    EXPECT_TRUE(senza.Progetto.ArmFerAppS.empty() || AreaFerri(senza.Progetto.ArmFerAppS) < AreaFerri(con.Progetto.ArmFerAppS));
    EXPECT_FALSE(con.Progetto.ArmFerAppS.empty());
    int x = 0;
    const double Mf = EstremoTratto(con, 'C', 0, 540, '-', x);
    EXPECT_LT(Mf, 0);
    EXPECT_DOUBLE_EQ(con.Progetto.Verifiche.MomentoNeg, Mf);
    EXPECT_EQ(senza.Progetto.Verifiche.MomentoNeg, 0);
}

TEST(ProgettoScala, ScalaDeiMomentiDelDisegno) {
    const double casi[][2] = {{0, 5}, {109, 5}, {550, 5}, {660, 10}, {-660, 10}, {1210, 15}};
    for (const auto& c : casi) EXPECT_EQ(ScalaMomentiDisegno(c[0]), c[1]) << c[0];
}

// ---- the bars that cross a section ----

TEST(ProgettoScala, AreaFeConiLimitiInclusiviAiGinocchi) {
    ProgettoScala p;
    p.AscissaGinocchioSx1 = 130, p.AscissaGinocchioSx2 = 135, p.AscissaGinocchioDx1 = 430, p.AscissaGinocchioDx2 = 435;
    p.AscissaIncrocioSx = 150, p.AscissaIncrocioDx = 455;
    p.DistanzaArmature = 11;
    p.AngoloRampa = std::atan(170.0 / 300);
    p.ArmFerInf = "2ø10";     // 1.5708
    p.ArmFerSag = "2ø12";     // 2.2619
    p.ArmFerSup = "2ø8";      // 1.0053
    p.ArmFerAppS = "1ø14";    // 1.5394
    p.ArmFerAppD = "1ø16";    // 2.0106
    p.ArmFerMolS = "1ø6";     // 0.2827
    p.ArmFerMolD = "1ø20";    // 3.1416
    p.ArmFerInfAppS = "1ø18"; // 2.5447
    p.ArmFerInfAppD = "1ø22"; // 3.8013
    auto a = [](const char* s) { return AreaFerri(s); };
    DatiScala d;
    d.DislivelloPianerottoli = 170;
    const double oltre = 11 / std::tan(p.AngoloRampa);
    // At S1 the flight's top bars, the left support's and the hairpin all count.
    EXPECT_NEAR(AreaFe(p, d, 130, 'S'), a("2ø8") + a("1ø14") + a("1ø6") + a("2ø12"), 1e-6);
    EXPECT_NEAR(AreaFe(p, d, 130.001, 'S'), a("2ø8"), 1e-6);
    // At IS the left support's bottom bars and the shaped bar's bottom leg.
    EXPECT_NEAR(AreaFe(p, d, 150, 'I'), a("1ø18") + a("2ø10") + a("2ø12"), 1e-6);
    // The right support's top bars reach h'/tan α before D1 on a rising flight.
    EXPECT_NEAR(AreaFe(p, d, 430 - oltre, 'S'), a("2ø8") + a("1ø16"), 1e-6);
    EXPECT_NEAR(AreaFe(p, d, 435, 'I'), a("2ø10") + a("2ø12") + a("1ø22") + a("1ø20"), 1e-6);
    EXPECT_EQ(AreaFe(p, d, 200, 'X'), 0);
    // Descending: the flight's top bars up to D1, the bottom ones from S2.
    d.DislivelloPianerottoli = -170;
    p.AngoloRampa = -p.AngoloRampa;
    EXPECT_NEAR(AreaFe(p, d, 430, 'S'), a("2ø8") + a("1ø16") + a("1ø20") + a("2ø12"), 1e-6);
    EXPECT_NEAR(AreaFe(p, d, 135, 'I'), a("2ø10") + a("2ø12") + a("1ø18") + a("1ø6"), 1e-6);
    EXPECT_NEAR(AreaFe(p, d, 130 + oltre, 'S'), a("2ø8") + a("1ø14") + a("2ø12"), 1e-6);
    EXPECT_NEAR(AreaFe(p, d, 130 + oltre + 0.6, 'S'), a("2ø8"), 1e-6);
    // No height difference: only the hairpins.
    d.DislivelloPianerottoli = 0;
    EXPECT_NEAR(AreaFe(p, d, 0, 'S'), a("1ø6"), 1e-6);
    EXPECT_NEAR(AreaFe(p, d, 500, 'I'), a("1ø20"), 1e-6);
    EXPECT_EQ(AreaFe(p, d, 250, 'S'), 0);
}

// ---- the whole design ----

// Areq = 100 M / (fyd 0.9 d) by hand, and the bottom bars of the solid slab: the count of ø10
// that covers it, made even and split in two.
TEST(ProgettoScala, ArmatureDellaSolettaPiena) {
    for (double D : {170.0, -170.0}) {
        DatiScala d = Scala(120, 300, 120, 16, 120);
        d.DislivelloPianerottoli = D;
        const RisultatiScala r = Analizza(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const ProgettoScala& p = r.Progetto;
        const MaterialiCalcolo m = Materiali(2.5);
        int x = 0;
        const double M = EstremoTratto(r, 'C', static_cast<int>(std::ceil(p.AscissaGinocchioSx2)),
                                       static_cast<int>(p.AscissaGinocchioDx2), '+', x);
        const double areq = 100 * M / (m.Fyd * 0.9 * 13.5);
        EXPECT_NEAR(p.AreaRichiesta, areq, 1e-9);
        int n = static_cast<int>(std::ceil(areq / (kPi / 4)));
        if (n % 2) ++n;
        const std::string attesa = areq <= 2 * kPi / 4 ? "2ø10" : std::to_string(n / 2) + "ø10";
        EXPECT_EQ(p.ArmFerInf, attesa);
        EXPECT_EQ(p.ArmFerSag, attesa);
        // The top bars of the flight at least a pair, a third of the bottom ones.
        EXPECT_GE(NumeroFerri(p.ArmFerSup), std::max(2, (2 * NumeroFerri(attesa)) / 3));
        EXPECT_TRUE(p.ArmFerMolS.empty());
        EXPECT_TRUE(p.ArmFerMolD.empty());
        // The bar ends without cantilevers: past the beam axes by half the beam less the cover.
        EXPECT_DOUBLE_EQ(p.InizioFerInf, 2.5 - 15);
        EXPECT_DOUBLE_EQ(p.FineFerInf, 15 - 2.5);
        EXPECT_DOUBLE_EQ(p.FineFerAppS, D > 0 ? p.AscissaIncrocioSx : p.AscissaGinocchioSx1);
        EXPECT_DOUBLE_EQ(p.InizioFerAppD, D > 0 ? p.AscissaGinocchioDx1 : p.AscissaIncrocioDx);
        // The solid slab's right support always has the two-bar minimum.
        EXPECT_FALSE(p.ArmFerInfAppD.empty());
        // The checked sections take the bars AreaFe gives there.
        EXPECT_NEAR(p.Verifiche.AreaInfPos, AreaFe(p, r.Calcolo.dati, p.Verifiche.AscissaMomentoMaxPos, 'I'), 1e-12);
        EXPECT_GT(p.Verifiche.MomentoUltimoPos, p.Verifiche.MomentoPos);
    }
}

// A design that stopped kept the previous stair's bars in use. Lightened H 16, flight 120 wide,
// blocks 40, landings 150, G1 450 and 300, G2 200, Q 400: a flight of 400 takes ø22 pairs
// (Areq 9.96 per joist); 600 needs 16.62, past two ø26, and the run fails with no result.
TEST(ProgettoScala, DiametriInsufficientiNessunRisultato) {
    DatiScala d = Alleggerita(Scala(150, 400, 150, 16, 120), 4);
    d.DislivelloPianerottoli = 170;
    d.CaricoG1Rampa = 450, d.CaricoG1Pianerottolo = 300, d.CaricoG2Rampa = d.CaricoG2Pianerottolo = 200;
    RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.Progetto.AreaRichiesta, 9.96, 0.05);
    EXPECT_EQ(r.Progetto.ArmFerInf, "2ø22");
    EXPECT_EQ(r.Progetto.ArmFerSag, "2ø22");
    d.LuceRampa = 600, d.LuceComplessiva = 900;
    r = Analizza(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio.rfind(kDiametriInsufficientiScala, 0), 0u) << r.Messaggio;
    EXPECT_TRUE(r.Progetto.ArmFerInf.empty());
    EXPECT_TRUE(r.Momento[TrattoScala::Cam].empty());
}

// The distribution bars were counted as shear reinforcement: grown to ø10/20 to cover VEd with
// VRsd. Lightened flight 120, H 20, slab 4, cover 2.5, landings 150, flight 300, G1 450 and 300,
// G2 200, Q 400: VEd 2220 per joist against the concrete's 2060 fails, the bars stay those of
// the fifth of the main area.
TEST(ProgettoScala, TaglioSenzaArmaturaATaglio) {
    DatiScala d = Alleggerita(Scala(150, 300, 150, 20, 120), 4);
    d.DislivelloPianerottoli = 170;
    d.CaricoG1Rampa = 450, d.CaricoG1Pianerottolo = 300, d.CaricoG2Rampa = d.CaricoG2Pianerottolo = 200;
    RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const ProgettoScala& p = r.Progetto;
    EXPECT_NEAR(p.Verifiche.TaglioSollecitante, 2220, 15);
    EXPECT_NEAR(p.Verifiche.TaglioResistenteCls, 2060, 25);
    EXPECT_FALSE(p.Verifiche.TaglioVerificato);
    ProgettoScala q;
    TabellaDiametri(11, q);
    q.AreaRichiesta = p.AreaRichiesta;
    ASSERT_TRUE(BarreRipartizione(r.Calcolo.dati, 6, q));
    EXPECT_EQ(p.ArmRipartizione, q.ArmRipartizione);
    // Solid flight 120, H 15, landings 40, flight 320, G1 700 and 375, G2 150, F1 2500 at 50:
    // VEd 7381 within VRd 9910; the bars stay ø6/15.
    DatiScala s = Scala(40, 320, 40, 15, 120);
    s.DislivelloPianerottoli = 170;
    s.CaricoG1Rampa = 700, s.CaricoG1Pianerottolo = 375, s.CaricoG2Rampa = s.CaricoG2Pianerottolo = 150;
    s.ForzaF1 = 2500, s.AscissaF1 = 50;
    r = Analizza(s);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.Progetto.Verifiche.TaglioSollecitante, 7381, 40);
    EXPECT_NEAR(r.Progetto.Verifiche.TaglioResistenteCls, 9910, 60);
    EXPECT_TRUE(r.Progetto.Verifiche.TaglioVerificato);
    EXPECT_EQ(r.Progetto.ArmRipartizione, "ø6/15 cm");
}

// The deflection terms against the unit-load integrals: ∫ M m / EI over the span by Simpson,
// m the moment of a unit force at mid-span. Fault pinned: the solid slab took the loads of the
// flight's width on the stiffness of one metre (150 wide, H 16, span 450, rare 1000 kg/m²:
// 7.461 mm instead of 4.974).
TEST(ProgettoScala, FrecceControGliIntegraliDelCaricoUnitario) {
    DatiScala d = Scala(100, 250, 100, 16, 150);
    d.DislivelloPianerottoli = 170;
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 1000, d.CaricoG2Pianerottolo = d.CaricoG2Rampa = 0;
    d.CaricoVariabile = 0;
    RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const MaterialiCalcolo m = Materiali(2.5);
    const double EI = m.Ecm * 1e4 * 1.5 * std::pow(0.16, 3) / 12, L = 4.5;
    EXPECT_NEAR(r.Progetto.FrecciaRara, 1000 * 5 * 1500 * std::pow(L, 4) / (384 * EI), 1e-6);
    EXPECT_NEAR(r.Progetto.FrecciaRara, 4.974, 0.01);
    // A force and a couple in the span.
    // Simpson on each stretch between the actions, the values taken inside it.
    auto integrale = [&](const std::function<double(double)>& M, std::initializer_list<double> nodi) {
        double s = 0, a = 0;
        auto tratto = [&](double a, double b) {
            const int n = 200;
            double t = 0;
            for (int i = 0; i <= n; ++i) {
                const double x = std::clamp(a + (b - a) * i / n, a + 1e-12, b - 1e-12);
                const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
                t += w * M(x) * (x <= L / 2 ? x / 2 : (L - x) / 2);
            }
            return t * (b - a) / n / 3;
        };
        for (double b : nodi) s += tratto(a, b), a = b;
        return s / EI * 1000;
    };
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 0;
    d.ForzaF1 = 1000, d.AscissaF1 = 150, d.MomentoM1 = 800, d.AscissaM1 = 300;
    r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double u = 1.5, P = 1000, v = 3.0, C = 800;
    const double atteso = integrale([&](double x) {
        const double mf = x <= u ? P * (L - u) / L * x : P * u / L * (L - x);
        const double mc = x < v ? -C / L * x : C * (1 - x / L);  // a couple stepping up by C
        return mf + mc;
    }, {u, L / 2, v, L});
    EXPECT_NEAR(r.Progetto.FrecciaRara, atteso, 1e-4 * std::abs(atteso));
    // A force on a cantilever leaves the deflection unchanged.
    DatiScala c = d;
    c.LuceSbalzoSx = 100;
    c.ForzaF2 = 500, c.AscissaF2 = -50;
    const RisultatiScala rc = Analizza(c);
    const RisultatiScala rs = Analizza([&] { DatiScala z = c; z.ForzaF2 = 0; return z; }());
    EXPECT_NEAR(rc.Progetto.FrecciaRara, rs.Progetto.FrecciaRara, 1e-12);
}

// The service checks on the section's own shape. Fault pinned: a rectangle of the flange width
// with I = bh³/3 − A yG² (49 722 cm⁴, Mcr 1719.5 kg·m for a solid 120 × 18, cover 3, 6ø12), and
// crack widths of 0.063 and 0.095 mm below the cracking moment; a web in compression taken
// 50 wide; a negative section without top bars showing the previous run's cracks.
TEST(ProgettoScala, VerificheDiEsercizioSullaSezioneVera) {
    DatiScala d = Scala(120, 300, 120, 18, 120);
    d.Copriferro = 3;
    d.DislivelloPianerottoli = 170;
    RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    r.MomentoQuasiPermanente = 1400, r.MomentoFrequente = 1500, r.MomentoRara = 1700;
    const MaterialiCalcolo m = Materiali(3);
    const double As = 6 * AreaFerri("1ø12");
    VerificheScala v = VerificheSezioniScala(r, m, As, 0, 0, 0, 12);
    // The uncracked homogenised rectangle, n = Es / Ecm.
    const double n = m.EAcciaio / m.Ecm, b = 120, h = 18, dd = 15;
    const double A = b * h + n * As, yG = (b * h * h / 2 + n * As * dd) / A;
    const double I = b * h * h * h / 12 + b * h * (h / 2 - yG) * (h / 2 - yG) + n * As * (dd - yG) * (dd - yG);
    const double Mcr = m.Fcfm * I / (h - yG) / 100;
    EXPECT_NEAR(v.MomentoFessurazioneQP, Mcr, 5e-3 * Mcr);
    EXPECT_NEAR(v.MomentoFessurazioneQP, 2072.1, 15);
    EXPECT_TRUE(v.EsercizioPos);
    EXPECT_EQ(v.AperturaFessureQP, 0);
    EXPECT_EQ(v.AperturaFessureFr, 0);
    // A negative section with no top bars: not applicable, nothing carried over.
    EXPECT_FALSE(v.EsercizioNeg);
    EXPECT_EQ(v.MomentoFessurazioneQPNeg, 0);
    EXPECT_EQ(v.SigCRaraNeg, 0);

    // The joist's web in compression under a hogging moment: spacing 50, web 12, slab 5, H 22,
    // top 3ø12, bottom 2ø12, cover 3, rare −950. By hand: the web rectangle with the bottom bars
    // compressed, n·As(d − x) = b x²/2 + n·A'(x − c).
    DatiScala j = Scala(120, 300, 120, 22, 120);
    j.SolaioAlleggerito = 1, j.LarghezzaTravetto = 12, j.SpessoreSoletta = 5, j.InterasseTravetti = 50;
    j.LarghezzaPignatte = 38, j.Copriferro = 3, j.DislivelloPianerottoli = 170;
    RisultatiScala rj = Analizza(j, true);  // the fixed-end span gives the hogging section
    ASSERT_TRUE(rj.Riuscito) << rj.Messaggio;
    int xn = 0;
    const double Mneg = EstremoTratto(rj, 'C', 0, 540, '-', xn);
    ASSERT_LT(Mneg, 0);
    rj.MomentoRaraNeg = -950, rj.MomentoQuasiPermanenteNeg = -900, rj.MomentoFrequenteNeg = -920;
    const double At = 3 * AreaFerri("1ø12"), Ab = 2 * AreaFerri("1ø12");
    v = VerificheSezioniScala(rj, Materiali(3), 0, 0, Ab, At, 12);
    const double nn = 15, bw = 12, d2 = 19, c = 3;
    // b x²/2 + n A' (x − c) − n As (d − x) = 0
    const double qa = bw / 2, qb = nn * Ab + nn * At, qc = -nn * Ab * c - nn * At * d2;
    const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    const double Ii = bw * x * x * x / 3 + nn * Ab * (x - c) * (x - c) + nn * At * (d2 - x) * (d2 - x);
    const double sc = 950 * 100 * x / Ii;
    EXPECT_TRUE(v.EsercizioNeg);
    EXPECT_NEAR(v.SigCRaraNeg, sc, 0.01 * sc);
    EXPECT_NEAR(v.SigCRaraNeg, 84.3, 0.1);
}

// Allowable stresses: the concrete and steel stresses of both sections; the limit-state
// results stay 0.
TEST(ProgettoScala, TensioniAmmissibili) {
    for (int alleggerito : {0, 1}) {
        DatiScala d = Scala(120, 300, 120, 20, 120);
        if (alleggerito) d = Alleggerita(d, 4);
        d.MetodoCalcolo = 0;
        d.DislivelloPianerottoli = -170;
        const RisultatiScala r = Analizza(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const VerificheScala& v = r.Progetto.Verifiche;
        EXPECT_GT(v.SigmaFePos, 0);
        EXPECT_GT(v.SigmaCPos, 0);
        EXPECT_LT(v.SigmaFePos, 2600 * 1.2);
        EXPECT_EQ(v.MomentoUltimoPos, 0);
        // The T.A. sizing lever: Areq with σ 2600.
        int x = 0;
        const ProgettoScala& p = r.Progetto;
        const double M = EstremoTratto(r, 'C', static_cast<int>(std::ceil(p.AscissaGinocchioSx2)),
                                       static_cast<int>(p.AscissaGinocchioDx2), '+', x);
        EXPECT_NEAR(p.AreaRichiesta, 100 * M / (2600 * 0.9 * 17.5), 1e-9);
    }
}

// Every load 0: no bar is required, the strings keep their minima, nothing divides by zero.
TEST(ProgettoScala, SenzaCarichi) {
    DatiScala d = Scala(120, 300, 120, 16, 120);
    d.DislivelloPianerottoli = 170;
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = d.CaricoG2Pianerottolo = d.CaricoG2Rampa = d.CaricoVariabile = 0;
    const RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const ProgettoScala& p = r.Progetto;
    EXPECT_EQ(p.AreaRichiesta, 0);
    EXPECT_EQ(p.ArmFerInf, "2ø10");
    EXPECT_EQ(p.ArmFerSup, "2ø10");
    EXPECT_TRUE(p.ArmFerAppS.empty());
    EXPECT_EQ(p.ArmFerInfAppD, "2ø10");
    EXPECT_TRUE(p.ArmFerInfAppS.empty());
    EXPECT_EQ(p.PassoRipartizione, 16);
    EXPECT_EQ(p.FrecciaRara, 0);
    EXPECT_FALSE(p.Verifiche.EsercizioPos);
    EXPECT_TRUE(std::isfinite(p.Verifiche.TaglioResistenteCls));
}

}  // namespace
}  // namespace dunor
