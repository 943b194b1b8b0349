// The second half of the knee-beam stair's limit-state report as tables and check records: the
// maximum actions with equal sections grouped, the reinforcement by stretch, the secondary
// elements' checks (a shear the stirrups carry is no failure), the bar list and its totals, the
// concrete of two flights and two landings by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "modules/stair_knee_beam/report/scalag_azioni_massime.h"
#include "modules/stair_knee_beam/report/scalag_computo.h"
#include "modules/stair_knee_beam/report/scalag_distinta.h"
#include "modules/stair_knee_beam/report/scalag_elementi_secondari.h"
#include "modules/stair_knee_beam/report/scalag_tabella_armature.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

const std::string o = "\xC3\xB8";  // ø

SezioniGinocchioScalaG sezioni() {
    SezioniGinocchioScalaG sz;
    for (int i = 0; i < 8; ++i) {
        const std::size_t q = static_cast<std::size_t>(i);
        sz.Numero[q] = i + 1, sz.Ascissa[q] = 50.0 * i;
        sz.Momento[q] = 100.0 * (i + 1), sz.Taglio[q] = 10.0 * (i + 1), sz.Torsione[q] = i + 1;
    }
    return sz;
}

TEST(AzioniMassimeSG, EqualSectionsGroupedAsTheTableSays) {
    SezioniGinocchioScalaG sz = sezioni();
    // Ranks 2 and 3 alike (consecutive): one row "2-3". Ranks 5 and 8 alike, not consecutive:
    // two rows, the first naming the later one.
    sz.Momento[2] = sz.Momento[1], sz.Taglio[2] = sz.Taglio[1], sz.Torsione[2] = sz.Torsione[1];
    sz.Momento[7] = sz.Momento[4], sz.Taglio[7] = sz.Taglio[4], sz.Torsione[7] = sz.Torsione[4];
    // Exact equality only: rank 7 differs from rank 6 in the last decimal.
    sz.Momento[6] = sz.Momento[5] + 1e-9, sz.Taglio[6] = sz.Taglio[5], sz.Torsione[6] = sz.Torsione[5];
    sz.Momento[0] = -1520;
    const AzioniMassimeSG a = TabellaAzioniMassimeSG(sz, 6.7, false, "[kg");
    EXPECT_EQ(a.RifSezioni[1], "2-3");
    EXPECT_EQ(a.RifSezioni[4], "5-8");
    EXPECT_EQ(a.RifSezioni[7], "8");
    ASSERT_EQ(a.Celle.rows(), 2 + 7);
    EXPECT_EQ(a.Celle(8, 4), "{\\f1\\fs18 2-3}8");  // 10 − ((3 + 2) mod 3)
    EXPECT_EQ(a.Celle(1, 5), "{\\f1\\fs16\\b  150}7");  // rank 4 follows the group; 10 − ((4 + 3) mod 4)
    // "-1520" without a blank, " 200" with one; the leads follow the length.
    EXPECT_EQ(a.Celle(2, 3), "{\\f1\\fs18 -1520}5");  // 9 − ((5 + 4) mod 5)
    EXPECT_EQ(a.Celle(2, 4), "{\\f1\\fs18  200}6");
    EXPECT_EQ(a.Celle(7, 3), "{\\f1\\fs18 6.7}9");
    EXPECT_EQ(a.Celle(7, 9), a.Celle(7, 3));  // the same stirrup area in every row
    EXPECT_EQ(a.Celle(2, 2), "{\\f1\\fs16 [kg\\'b7m] }6");
    EXPECT_EQ(TabellaAzioniMassimeSG(sz, 6.7, true, "[daN").Celle(3, 2), "{\\f1\\fs16 [daN] }7");
}

TEST(TabellaArmatureSG, SupportAndSpanBarsByTheFlightsDirection) {
    EXPECT_EQ(CombinaFerriSG("2" + o + "12", "3" + o + "12"), "5" + o + "12");
    EXPECT_EQ(CombinaFerriSG("2" + o + "12", "3" + o + "14"), "2" + o + "12+3" + o + "14");
    EXPECT_EQ(CombinaFerriSG("", "3" + o + "14"), "3" + o + "14");
    EXPECT_EQ(CombinaFerriSG("", ""), "---");
    ArmatureTrattiSG a;
    a.ArmFerInf = "3" + o + "16", a.ArmFerInfAppS = "2" + o + "16", a.ArmFerInfAppD = "2" + o + "12";
    a.ArmFerSup = "2" + o + "14", a.ArmFerAppS = "2" + o + "12", a.ArmFerAppD = "2" + o + "14";
    a.StaffeGinocchio = "Staffe " + o + "8/15";
    a.DislivelloPianerottoli = 170;
    TableCells T = TabellaArmatureSG(a);
    EXPECT_EQ(T(2, 2), "{\\f1\\fs18 5" + o + "16}10");  // 11 − ((4 + 5) mod 8); rising: the span's bottom bars into the left landing
    EXPECT_EQ(T(4, 2), "{\\f1\\fs18 2" + o + "12}10");
    EXPECT_EQ(T(2, 4), "{\\f1\\fs18 2" + o + "12}10");
    EXPECT_EQ(T(4, 4), "{\\f1\\fs18 4" + o + "14}10");  // and its top bars into the right one
    EXPECT_EQ(T(6, 3), "{\\f1\\fs18 " + o + "8/15}9");
    EXPECT_EQ(T(5, 3), "{\\f1\\fs18 ---}11");
    a.DislivelloPianerottoli = -170;
    T = TabellaArmatureSG(a);
    EXPECT_EQ(T(2, 2), "{\\f1\\fs18 2" + o + "16}10");
    EXPECT_EQ(T(2, 4), "{\\f1\\fs18 2" + o + "12+3" + o + "16}5");
    EXPECT_EQ(T(4, 2), "{\\f1\\fs18 2" + o + "12+2" + o + "14}5");
}

LimitiVerificheSLSG limiti() {
    LimitiVerificheSLSG l;
    l.Copriferro = 3, l.SigCLimRara = 150, l.SigSLim2 = 3600, l.SigCLimQP = 112, l.SigSLim = 3600;
    return l;
}

TEST(ElementiSecondariSG, TheShearRuleAndTheResistingMoment) {
    ElementoSecondarioSG e;
    e.Titolo = "3.  TRAVE DI TESTATA SX (Riposo)";
    e.Altezza = 40, e.AsseNeutro = 5, e.Momento = 2000, e.MomentoNegativo = -9000, e.MomentoResistente = 3000;
    e.VRd = 4000, e.VRsd = 9000, e.VRcd = 30000;
    e.MomFessQP = e.MomFessFreq = 1e6;
    struct Caso {
        double T;
        bool VRd, VRsd, VRcd;
        int fallite;
    };
    // Within VRsd and VRcd: nothing; above VRd and VRsd: both lines, two failures; a negative
    // shear as its size.
    for (const Caso& c : {Caso{3000, false, false, false, 0}, Caso{5000, false, false, false, 0},
                          Caso{10000, true, true, false, 2}, Caso{-10000, true, true, false, 2},
                          Caso{40000, true, true, true, 3}}) {
        SCOPED_TRACE(c.T);
        e.Taglio = c.T;
        const EsitoElementoSG x = VerificheElementoSG(e, limiti());
        EXPECT_EQ(x.VRd, c.VRd);
        EXPECT_EQ(x.VRsd, c.VRsd);
        EXPECT_EQ(x.VRcd, c.VRcd);
        EXPECT_EQ(x.Fallite, c.fallite);
        // The resisting moment against the positive moment only (|−9000| is not tested).
        EXPECT_FALSE(x.MomentoResistente);
        EXPECT_NEAR(x.RapportoXD, 5.0 / 37, 1e-12);
    }
    e.Taglio = 0, e.Momento = 3500;
    EXPECT_TRUE(VerificheElementoSG(e, limiti()).MomentoResistente);
    // Cracked in the frequent combination only: the width line of that pass, failing above 0,4.
    e.Momento = 2000, e.MomFessFreq = 100, e.AmpiezzaFreq = 0.45, e.CoeffFreq = 0.7;
    EsitoElementoSG x = VerificheElementoSG(e, limiti());
    EXPECT_TRUE(x.NonFessurataQP);
    EXPECT_TRUE(x.LineaAmpiezzaFreq && x.AmpiezzaFreq);
    EXPECT_EQ(x.Fallite, 1);
    // No effective depth: refused with its reason, nothing divided by zero.
    e.Altezza = 3;
    x = VerificheElementoSG(e, limiti());
    EXPECT_NE(x.errore.find("TRAVE DI TESTATA SX"), std::string::npos) << x.errore;
}

TEST(ElementiSecondariSG, LandingAndStepFromTheDesign) {
    ProgettoScalaG p;
    p.Pianerottolo.ArmInfPianerottolo = "5" + o + "10", p.Pianerottolo.ArmPiegatiPianerottolo = "2" + o + "12";
    p.Gradino.ArmGradino = "2" + o + "10";
    DatiScalaG d;
    RisultatiScalaG r;
    d.SolaioAlleggerito = 0;
    std::vector<ElementoSecondarioSG> v = ElementiSecondariSG(p, d, r);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[2].Titolo, "5.  PIANEROTTOLO A SOLETTA PIENA (fascia di un metro)");
    EXPECT_EQ(v[2].UnitaArea, "[cm\xC2\xB2/m] ");
    EXPECT_EQ(v[2].Acciai[0].Barre, "5" + o + "10+2" + o + "12");
    EXPECT_EQ(v[2].Acciai[1].Barre, "2" + o + "12");
    ASSERT_EQ(v[3].Acciai.size(), 1u);
    EXPECT_EQ(v[3].Acciai[0].Etichetta, "Armatura a flessione");
    EXPECT_FALSE(v[3].ConMomentoNegativo);
    // Empty landing strings: nothing joined to nothing.
    p.Pianerottolo.ArmInfPianerottolo.clear(), p.Pianerottolo.ArmPiegatiPianerottolo.clear();
    d.SolaioAlleggerito = 1;
    v = ElementiSecondariSG(p, d, r);
    EXPECT_EQ(v[2].Titolo, "5.  PIANEROTTOLO ALLEGGERITO (per un travetto)");
    EXPECT_EQ(v[2].UnitaArea, "[cm\xC2\xB2] ");
    EXPECT_EQ(v[2].Acciai[0].Barre, "");
}

// A bar table with `n` bars and `b` blocks.
struct Tabelle {
    StatoArmature a;
    EditorSG e;
    Tabelle() { PreparaTabelleSG(a, e); }
    void ferro(const char* tipo, int n, int fi, const char* testo) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = tipo, a.Ferri.NumFerriGruppo(i) = n, a.Ferri.Diametro(i) = fi;
        a.Ferri.TestoFerro(i) = testo, a.Ferri.NumPosizione(i) = i;
    }
    void blocco(int n, int fi, double L) {
        const int j = ++a.NumStaffe;
        a.Staffe.TipoBlocco(j) = "centro", a.Staffe.FiBloc(j) = fi, a.Staffe.BracBloc(j) = 2;
        a.Staffe.LunghezzaStaffa(j) = L, a.Staffe.NumPosizioneBlocco(j) = j;
        a.Staffe.TestoBlocco(j) = std::to_string(n) + " " + o + std::to_string(fi) + "/15";
    }
};

double massa(int fi, double L, double Q) { return std::round(M_PI * fi * fi / 400 * L * 0.007845 * Q * 100) / 100; }

DatiDistintaSG distinta(const StatoArmature* a) {
    DatiDistintaSG d;
    d.Armature = a;
    MisureTavolaScalaG& m = d.Misure;
    m.Preparata = true;
    d.ArmSupTestataSx = "3" + o + "14", d.ArmInfTestataSx = "3" + o + "14", d.ArmPareteTestataSx = "1" + o + "12";
    d.ArmSupTestataDx = "3" + o + "14", d.ArmInfTestataDx = "3" + o + "16", d.ArmPareteTestataDx = "1" + o + "12";
    m.LunghezzaFerriSupTestataSx = m.LunghezzaFerriInfTestataSx = m.LunghezzaFerriPareteTestataSx = 300;
    m.LunghezzaFerriSupTestataDx = m.LunghezzaFerriInfTestataDx = m.LunghezzaFerriPareteTestataDx = 310;
    d.ArmInfPianerottolo = "5" + o + "10", d.ArmPiegatiPianerottolo = "2" + o + "12";
    m.LunghezzaFerriInfPianerottolo = 250, m.LunghezzaFerriPiegatiPianerottolo = 280.4;
    d.FerriGradino = "2" + o + "10", d.StaffeGradini = "Staffe " + o + "8/15 cm", d.NumGradini = 10;
    m.LunghezzaFerroGradino1 = 160, m.LunghezzaFerroGradino2 = 150, m.LunghezzaStaffaGradino = 60;
    d.DiametroRipartitori = 8, d.PassoRipartitori = 20;
    d.DiametroStaffeTestataSx = d.DiametroStaffeTestataDx = 8, d.PassoStaffeTestataSx = d.PassoStaffeTestataDx = 20;
    d.LarghezzaRampa = 120, d.LarghezzaTrombino = 20, d.DistanzaArmature = 10, d.SporgenzaSx = 100, d.SporgenzaDx = 80;
    d.LucePianerottoloSx = d.LucePianerottoloDx = 120, d.Copriferro = 3;
    d.BaseTraveTestataSx = d.BaseTraveTestataDx = 30, d.AltezzaTraveTestataSx = d.AltezzaTraveTestataDx = 40;
    return d;
}

// Every row's quantity, cut length and mass by hand (A · L · 0,007845, two decimals).
TEST(DistintaSG, RowsByHand) {
    Tabelle t;
    t.ferro("dir_par", 2, 12, "2+2\xC3\xB8" "12 L=350");  // side bars: both faces of both knee beams
    t.ferro("app_inf", 3, 16, "3\xC3\xB8" "16 L=420");
    t.blocco(12, 8, 140);
    DatiDistintaSG d = distinta(&t.a);
    // A solid landing: each group its own count, as the sheet counts them (5 and 2 a metre over
    // 4,5 m: 22 and 9), never one group's total on the other.
    d.Misure.NumFerriInfPianerottolo = 22, d.Misure.NumFerriPiegatiPianerottolo = 9;
    d.StaffeGinocchio = "Staffe " + o + "10/15", d.Misure.NumStaffeGinocchio = 2, d.Misure.LunghezzaStaffaGinocchio = 150;
    const DistintaSG x = DistintaFerriSG(d);
    ASSERT_EQ(x.A.size(), 2u);
    EXPECT_EQ(x.A[0].Quantita, 8);
    EXPECT_EQ(x.A[0].Lunghezza, 350);
    EXPECT_DOUBLE_EQ(x.A[0].LunghezzaTotale, 28.00);
    EXPECT_DOUBLE_EQ(x.A[0].Massa, massa(12, 350, 8));
    EXPECT_EQ(x.A[1].Quantita, 6);
    ASSERT_EQ(x.B.size(), 10u);
    EXPECT_EQ(x.B[2].Quantita, 2);  // the side bars of a head beam: both faces
    EXPECT_EQ(x.B[6].Riferimento, "Ferri piegati pianerottolo");
    EXPECT_EQ(x.B[6].Quantita, 9);
    EXPECT_EQ(x.B[6].Lunghezza, 280);  // rounded first, and used rounded
    EXPECT_DOUBLE_EQ(x.B[6].Massa, massa(12, 280, 9));
    EXPECT_EQ(x.B[7].Quantita, 22);
    EXPECT_DOUBLE_EQ(x.B[7].Massa, massa(10, 250, 22));
    EXPECT_EQ(x.B[8].Quantita, 20);  // two flights of 10 steps
    // D: distribution bars 2·10 + 100 + 120 + 120 + 80 − 6 = 434 long, 120/20 = 6 of them; the
    // block 2 × 12 stirrups of (140 + 140)·2/2; the knee stirrups 2 × 2; the steps' 8 a step
    // (120/15) × 20; the head beams' ⌊(20 + 240)/20⌋ + 1 = 14 of 2(30 + 40 − 12) + 20 = 136.
    ASSERT_EQ(x.D.size(), 6u);
    EXPECT_EQ(x.D[0].Lunghezza, 434);
    EXPECT_EQ(x.D[0].Quantita, 6);
    EXPECT_EQ(x.D[1].Riferimento, "Staffe trave ginocchio Pos.3");
    EXPECT_EQ(x.D[1].Quantita, 24);
    EXPECT_EQ(x.D[1].Lunghezza, 280);
    EXPECT_EQ(x.D[2].Riferimento, "Staffe vertici rampa");
    EXPECT_EQ(x.D[2].Diametro, 10);
    EXPECT_EQ(x.D[2].Quantita, 4);
    EXPECT_EQ(x.D[3].Quantita, 8 * 20);
    EXPECT_EQ(x.D[4].Quantita, 14);
    EXPECT_EQ(x.D[4].Lunghezza, 136);
    // C ascending, one row per diameter, the sums of the printed values; E in first-appearance
    // order (8 before 10).
    std::vector<int> c;
    for (const auto& r : x.C) c.push_back(r.Diametro);
    EXPECT_EQ(c, (std::vector<int>{10, 12, 14, 16}));
    double m12 = 0;
    for (const auto* v : {&x.A, &x.B})
        for (const auto& r : *v)
            if (r.Diametro == 12) m12 += r.Massa;
    EXPECT_NEAR(x.C[1].Massa, m12, 1e-9);
    ASSERT_EQ(x.E.size(), 2u);
    EXPECT_EQ(x.E[0].Diametro, 8);
    EXPECT_EQ(x.E[1].Diametro, 10);
    // The tables' cells: a row's mass printed with two decimals, lead 9 − (L mod 2).
    const std::vector<TabellaDistintaSG> T = TabelleDistintaSG(x);
    ASSERT_EQ(T.size(), 5u);
    EXPECT_EQ(T[0].Celle(1, 2), "{\\f1\\fs18 Pos. 1}2");
    EXPECT_EQ(T[0].Celle(4, 2), "{\\f1\\fs18 8}11");
    EXPECT_EQ(T[3].Didascalia, " - Lista Ripartitori e Staffe");
    EXPECT_EQ(T[2].Celle(1, 2), "{\\f1\\fs18 \xC3\x98" "10}26");
}

// No bars, no knee stirrups, empty landing strings, 20 blocks: every table whole, D with
// NumStaffe + 5 rows and E holding every diameter it meets.
TEST(DistintaSG, EdgeTables) {
    Tabelle vuota;
    DatiDistintaSG d = distinta(&vuota.a);
    d.ArmInfPianerottolo.clear(), d.ArmPiegatiPianerottolo.clear();
    DistintaSG x = DistintaFerriSG(d);
    EXPECT_TRUE(x.A.empty());
    EXPECT_EQ(TabelleDistintaSG(x)[0].Celle.rows(), 1);  // the header alone
    EXPECT_EQ(x.D.size(), 0u + 5u - 1u);  // no blocks, no knee stirrups: 4 fixed rows
    Tabelle t;
    for (int j = 0; j < 20; ++j) t.blocco(10, 6 + 2 * (j % 10), 120);
    d = distinta(&t.a);
    x = DistintaFerriSG(d);
    ASSERT_EQ(x.D.size(), 20u + 4u);
    const std::vector<TabellaDistintaSG> T = TabelleDistintaSG(x);
    EXPECT_EQ(T[3].Celle.rows(), 1 + 24);
    EXPECT_EQ(x.E.size(), 10u);  // 6 … 24
}

// The concrete of the fixture stair by hand: landings (2R + T)·A_p, two flights 2R·A_r with the
// step triangles, two knee beams 2B·A_g, less blocks and steel.
TEST(ComputoSG, ConcreteByHand) {
    DatiComputoSG d;
    d.AngoloRampa = std::atan2(170.0, 300.0);
    d.AltezzaPianerottolo = 20, d.LucePianerottoloSx = d.LucePianerottoloDx = 120, d.SporgenzaSx = 100, d.SporgenzaDx = 80;
    d.BaseTraveTestataSx = d.BaseTraveTestataDx = 30, d.AltezzaTraveTestataSx = d.AltezzaTraveTestataDx = 40;
    d.LarghezzaRampa = 120, d.LarghezzaTrombino = 20, d.SpessoreSolettaRampa = 16, d.LuceRampa = 300, d.NumGradini = 10;
    d.PedataGradino = 30, d.AlzataGradino = 17, d.AltezzaTraveGinocchio = 50, d.BaseTraveGinocchio = 30;
    d.PesoTotaleFerri = 400;
    const double ct = std::cos(d.AngoloRampa);
    const double Ap = 0.20 * 4.20 + 2 * 0.30 * 0.20;         // the landings' knees are long enough
    const double Ar = 0.16 * 3.0 / ct + 0.5 * 30 * 17 * 10 / 1e4;
    const double Ag = 0.50 * (4.20 + 3.0 / ct);
    const double V = 2.6 * Ap + 2 * 1.2 * Ar + 2 * 0.3 * Ag - 400 / (1e6 * 0.007845);
    ComputoSG c = ComputoCalcestruzzoSG(d);
    EXPECT_EQ(c.CorrezioneSx, 0);
    EXPECT_EQ(c.CorrezioneDx, 0);
    EXPECT_NEAR(c.Volume, V, 1e-9);
    EXPECT_NEAR(*PercentualeArmaturaSG(400, V, 2500), 100 * 400 / (2500 * V), 1e-12);
    EXPECT_NEAR(*IncidenzaArmaturaSG(400, V), 400 / V, 1e-12);
    // A lightened landing loses its blocks: 96 of 25 × 40 × (20 − 4).
    d.SolaioAlleggerito = 1, d.SpessoreSoletta = 4, d.LarghezzaPignatte = 40, d.NumLaterizi = 96;
    EXPECT_NEAR(ComputoCalcestruzzoSG(d).Volume, V - 25 * 40 * 16 * 96 / 1e6, 1e-9);
    // A short left landing takes the knee correction as written.
    d.SolaioAlleggerito = 0, d.LucePianerottoloSx = 0;
    const double t = std::tan(d.AngoloRampa / 2);
    EXPECT_NEAR(ComputoCalcestruzzoSG(d).CorrezioneSx, -0.5 * std::tan(d.AngoloRampa) * std::pow(15 - t * 20, 2), 1e-9);
    // No volume, no ratio.
    EXPECT_FALSE(PercentualeArmaturaSG(400, 0, 2500).has_value());
    EXPECT_FALSE(IncidenzaArmaturaSG(400, -1).has_value());
}

}  // namespace
}  // namespace dunor
