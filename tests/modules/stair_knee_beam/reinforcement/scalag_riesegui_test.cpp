// "Aggiorna Calcoli" of the knee-beam stair: the steel read from the placed bars centimetre by
// centimetre, the eight sections checked again with it, and the bar strings rebuilt from the
// records.
#include <gtest/gtest.h>

#include <cmath>

#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"
#include "modules/stair_knee_beam/reinforcement/scalag_stringhe.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/numbers.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

double A1(int fi) { return M_PI * (fi / 10.0) * (fi / 10.0) / 4; }

class Riesame : public ::testing::Test {
protected:
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    void SetUp() override { PreparaTabelleSG(a, e); }

    // A bar of kind k, n bars of φ, through the picture abscissas xs (ordinates 0).
    int ferro(const char* k, int n, int fi, std::initializer_list<double> xs) {
        const int b = ++a.NumFerri;
        a.Ferri.TipoFerro(b) = k;
        a.Ferri.NumVertici(b) = static_cast<int>(xs.size());
        int v = 1;
        for (double x : xs) a.Ferri.XVertice(b, v++) = x;
        a.Ferri.NumFerriGruppo(b) = n, a.Ferri.Diametro(b) = fi;
        return b;
    }
    // A rectangular block from x1 to x2 (picture abscissas), φ/pitch with `bracci` legs.
    int blocco(double x1, double x2, int fi, double passo, int bracci = 2) {
        const int j = ++a.NumStaffe;
        a.Staffe.TipoBlocco(j) = "unico";
        a.Staffe.XVerticeBlocco(j, 1) = a.Staffe.XVerticeBlocco(j, 3) = x1;
        a.Staffe.XVerticeBlocco(j, 2) = a.Staffe.XVerticeBlocco(j, 4) = x2;
        a.Staffe.FiBloc(j) = fi, a.Staffe.PasBloc(j) = passo, a.Staffe.BracBloc(j) = bracci;
        return j;
    }
    double O1() const { return t.OrigineArm[1]; }
};

TEST_F(Riesame, TableOfThePlacedSteel) {
    // No bars: nothing anywhere; the table spans the tips of the beam (no cantilevers: the axes).
    {
        const TabellaSezioniSG v = TabellaSezioniDaFerriSG(a, t);
        EXPECT_EQ(v.Xa, std::lround(t.OrigineArm[0]));
        EXPECT_EQ(v.Xb, std::lround(t.OrigineArm[2]));
        for (std::size_t i = 0; i < v.AreaSup.size(); ++i) {
            EXPECT_EQ(v.AreaSup[i] + v.AreaInf[i] + v.AreaPar[i] + v.AswCm[i], 0);
            EXPECT_TRUE(v.TestoSup[i].empty() && v.TestoInf[i].empty() && v.TestoStaffe[i].empty());
        }
    }
    // A side bar across the whole table counts at every whole abscissa, both ends included, twice.
    ferro("dir_par", 1, 10, {t.OrigineArm[0] - 20, t.OrigineArm[2] + 20});
    // A top support bar running past the left knee: listed along the flight, no area there.
    const double Q = t.AscissaGinocchioSx1;
    ferro("app_sup", 2, 12, {O1() - 12, O1() + Q + 60});
    // Bottom bars stopping one cover short of the beam's ends.
    ferro("inf_pos", 2, 16, {t.OrigineArm[0] + 3, O1() + 200, O1() + 300});
    ferro("app_inf", 1, 12, {O1() + t.AscissaGinocchioDx2 + 10, t.OrigineArm[2] - 3});
    const TabellaSezioniSG v = TabellaSezioniDaFerriSG(a, t);
    for (long X = v.Xa; X <= v.Xb; ++X) {
        ASSERT_NEAR(v.AreaPar[v.i(X)], 2 * A1(10), 1e-6) << X;
        ASSERT_EQ(v.TestoPar[v.i(X)], "2\u00F810");
    }
    const long Xv = std::lround(O1() + Q + 30);
    EXPECT_EQ(v.TestoSup[v.i(Xv)], "2\u00F812");
    EXPECT_EQ(v.AreaSup[v.i(Xv)], 0);
    EXPECT_NEAR(v.AreaSup[v.i(std::lround(O1()))], 2 * A1(12), 1e-6);
    // The bend of the bottom bar (an inner vertex) counts the group once.
    EXPECT_NEAR(v.AreaInf[v.i(std::lround(O1() + 200))], 2 * A1(16), 1e-6);
    EXPECT_EQ(v.TestoInf[v.i(std::lround(O1() + 200))], "2\u00F816");
    // The ends carry the steel one cover inside (the bar starts there); each layer its own.
    EXPECT_NEAR(v.AreaInf[0], 2 * A1(16), 1e-6);
    EXPECT_NEAR(v.AreaInf[v.i(v.Xb)], A1(12), 1e-6);
    EXPECT_EQ(v.AreaSup[v.i(v.Xb)], 0);
}

TEST_F(Riesame, ShapedBarOnACheckSectionCountsOnce) {
    // A 3ø16 "pie_pos" with its second vertex on a whole abscissa: 6,03 cm², not 12,06.
    const double x2 = O1() + 100;
    ferro("pie_pos", 3, 16, {O1() - 12, x2, O1() + 400, O1() + 540});
    const TabellaSezioniSG v = TabellaSezioniDaFerriSG(a, t);
    const std::size_t i = v.i(std::lround(x2));
    EXPECT_NEAR(v.AreaSup[i] + v.AreaInf[i], 6.0319, 1e-3);
}

TEST_F(Riesame, ZoneStirrupsTheLaterBlockWinsAndTheDiameterOfTheCrackCheck) {
    RisultatiScalaG r;
    r.Calcolo.LuceComplessiva = t.LuceComplessiva;
    r.Progetto.Flessione.DiametroVerificaFess = 12;
    r.Progetto.Staffe.BracciStaffe = {2, 2, 2};
    ferro("inf_pos", 2, 20, {O1(), O1() + 200, t.OrigineArm[2]});
    blocco(O1(), O1() + 540, 8, 20, 2);
    const int j = blocco(O1() + 200, O1() + 340, 10, 12, 4);
    MaterialiCalcolo m;
    const RiesameScalaG x = RieseguiCalcoliSG(a, t, r, m);
    EXPECT_EQ(x.StaffeGinocchio, "Staffe \u00F810/12");
    EXPECT_EQ(x.BloccoZona[1], j);
    EXPECT_EQ(x.BracciStaffe[1], 4);
    // No cantilever: the end zones' middles are the axes, under the first block only.
    EXPECT_EQ(x.StaffeGinocchioSx, "Staffe \u00F88/20");
    EXPECT_EQ(x.DiametroVerificaFess, 20);
    // A section on a support axis reads its stirrups just outside the column face.
    EXPECT_EQ(x.Tabella.TestoStaffe[x.Tabella.i(std::lround(O1() + 15.5))], "\u00F88/20");
}

TEST_F(Riesame, BarStringsFromThePlacedBars) {
    const double U = t.AscissaGinocchioSx2, S = t.AscissaGinocchioDx2;
    ferro("inf_pos", 2, 14, {O1() - 12, O1() + 200, O1() + S + 20});
    ferro("inf_pos", 1, 12, {O1() - 12, O1() + 200, O1() + S + 20});
    ferro("inf_pos", 3, 14, {O1() - 12, O1() + 200, O1() + S + 20});
    // A short bottom bar from past the middle of the bottom knees to the right support.
    const int corto = ferro("inf_neg", 2, 12, {O1() + (U + S) / 2 + 10, O1() + 450, t.OrigineArm[2] + 12});
    // A support bar dragged into the middle of the span fits no case.
    const int perso = ferro("app_sup", 2, 12, {O1() + 200, O1() + 260});
    ferro("dir_par", 2, 10, {O1() - 12, t.OrigineArm[2] + 12});
    const StringheFerriSG s = StringheDaFerriSG(a, t);
    EXPECT_EQ(s.ArmFerInf, "5\u00F814+1\u00F812");
    EXPECT_EQ(s.ArmFerInfAppD, "2\u00F812");
    EXPECT_EQ(s.CodiceFerro[static_cast<std::size_t>(corto)], "FerInfAppD");
    EXPECT_EQ(s.CodiceFerro[static_cast<std::size_t>(perso)], "");
    EXPECT_TRUE(s.ArmFerAppS.empty() && s.ArmFerAppD.empty());
    EXPECT_EQ(s.ArmFeParGin, "2+2\u00F810");
    // No side bar in an end zone: its text is empty, whatever the design had.
    EXPECT_TRUE(s.ArmFeParGinS.empty() && s.ArmFeParGinD.empty());

    // A falling stair: the short top bar from past the middle of the top knees is "FerAppD".
    PreparaTabelleSG(a, e);
    t = prova::telaio(-170);
    const double Q = t.AscissaGinocchioSx1, R = t.AscissaGinocchioDx1;
    ferro("sup_pos", 2, 12, {O1() + (Q + R) / 2 + 5, O1() + 450, t.OrigineArm[2] + 12});
    EXPECT_EQ(StringheDaFerriSG(a, t).ArmFerAppD, "2\u00F812");
}

// The default stair by limit states, the bars laid out from its design.
struct Corsa {
    DatiScalaG d;
    MaterialiCalcolo m;
    RisultatiScalaG r;
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t;
    Corsa() {
        rt::set_decimal_separator(',');
        const char* testi[kNumCampiScalaG] = {
            "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "100", "80", "120", "20", "30",
            "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
            "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "1000", "200", "500", "300", "0", "0", "0", "0",
            "375", "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0",
            "0,0", "0", "0", "0"};
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
        LeggiDatiMaschera(d);
        GeoGradino(d);
        d.MetodoCalcolo = 1;
        StatoOpzioniModulo o;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        m = CalcolaMateriali(dm);
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        rt::set_decimal_separator('.');
        OpzioniFerriSG of;
        of.Copriferro = d.Copriferro;
        t = TelaioArmaturaSGDa(r, d, of);
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        PreparaTabelleSG(a, e);
        PredisposizioneFerriSG(a, e, t, ProgettoFerriSGDa(r.Progetto));
    }
};

TEST(RiesameCorsa, UneditedLayoutGivesTheDesignsChecks) {
    Corsa c;
    ASSERT_TRUE(c.r.riuscito) << c.r.messaggio;
    ASSERT_EQ(c.r.Calcolo.MetodoCalcolo, 1);
    const RiesameScalaG x = RieseguiCalcoliSG(c.a, c.t, c.r, c.m);
    const SezioniGinocchioScalaG& p = c.r.Progetto.SezioniGinocchio;
    const BarreGinocchioScalaG& b = c.r.Progetto.Flessione.Barre;
    int confrontate = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        // The layout starts a support bar on its knee, which the design's zones place up to the
        // landing's end: within a centimetre of a knee the two may differ by that bar.
        double xk = 0;  // Ascissa is sorted; Numero names the section of each rank
        for (std::size_t j = 0; j < 8; ++j)
            if (p.Numero[j] == static_cast<int>(k) + 1) xk = p.Ascissa[j];
        bool vicino = false;
        for (double g : {b.AscissaGinocchioSx1, b.AscissaGinocchioSx2, b.AscissaGinocchioDx1, b.AscissaGinocchioDx2})
            vicino = vicino || std::fabs(xk - g) < 1;
        if (vicino) continue;
        ++confrontate;
        // The same steel at the eight sections as the design counted from its strings …
        EXPECT_NEAR(x.Sezioni.AfInf[k], p.AfInf[k], 1e-3);
        EXPECT_NEAR(x.Sezioni.AfSup[k], p.AfSup[k], 1e-3);
        // … hence the same ultimate moment.
        EXPECT_NEAR(x.Sezioni.RisultatiSL[k][kSLMomentoUltimo], p.RisultatiSL[k][kSLMomentoUltimo], 1e-6);
    }
    EXPECT_GE(confrontate, 6);
    EXPECT_EQ(x.Stringhe.ArmFerInf, SommaFerri(c.r.Progetto.Flessione.Barre.ArmFerInf, ""));
}

// The shear check takes one stirrup with all its legs and its pitch, not the area per metre:
// ø8/15 with 2 legs in a 30 × 50 beam, cover 3 (d = 47) resists 0,9 d Asw/s fyd = 11093 kg
// (NTC 4.1.2.3.5 with cot θ = 1), where the area per metre would give 73955 kg.
TEST(RiesameCorsa, StirrupsOfTheShearCheckByHand) {
    Corsa c;
    ASSERT_TRUE(c.r.riuscito) << c.r.messaggio;
    for (int j = 1; j <= c.a.NumStaffe; ++j) {
        c.a.Staffe.FiBloc(j) = 8, c.a.Staffe.PasBloc(j) = 15, c.a.Staffe.BracBloc(j) = 2;
    }
    const RiesameScalaG x = RieseguiCalcoliSG(c.a, c.t, c.r, c.m);
    const double d = c.r.Progetto.Flessione.AltezzaUtile;
    ASSERT_NEAR(d, 47, 1e-9);
    const double atteso = 0.9 * d * 2 * A1(8) / 15 * c.m.Fyd;
    EXPECT_NEAR(atteso, 11093, 1);
    ASSERT_GT(c.a.NumStaffe, 0);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(x.Sezioni.RisultatiSL[k][kSLVRsd], atteso, 1e-6 * atteso) << k + 1;
}

}  // namespace
}  // namespace dunor
