// The knee-beam stair's construction sheet: the diagram scales, the title block, the weight of
// the steel summed from the records, and a pass that leaves nothing behind for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/drawings/scalag_tavola.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/common/drawing/drawing_support.h"
#include "common/drawing/dxf.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dunor {
namespace {

TEST(TavolaScalaG, ScaleOfTheDiagrams) {
    struct Caso {
        double massimo;
        int scala;
    };
    // v = round(|M|) \ 100, then the next multiple of 50 strictly above v.
    for (const Caso& c : {Caso{4949, 50}, Caso{5000, 100}, Caso{0, 50}, Caso{10049, 150}, Caso{-5000, 100},
                          Caso{14999.5, 200}, Caso{14998.5, 150}})
        EXPECT_EQ(ScalaTavolaSG(c.massimo), c.scala) << c.massimo;
}

TEST(TavolaScalaG, StirrupCutLength) {
    TelaioArmaturaSG t;
    t.BaseTrave = 30, t.AltezzaTrave = 50, t.Copriferro = 3, t.DistanzaArmature = 44;
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSG(t, 2, 10), 2 * 44 + 2 * 24 + 20);
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSG(t, 4, 10), 4.0 / 3 * 44 + 2 * 24 + 20);
    t.BaseTrave = 60;
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSG(t, 4, 10), 2 * 44 + 4.0 / 3 * 54 + 20);
}

// The default stair by limit states, the bars laid out from its design.
struct Tavola : drawing_test::DrawingTest {
    DatiScalaG d;
    MaterialiCalcolo m;
    RisultatiScalaG r;
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t;
    platform::Surface pic6{820, 438}, foglio{1200, 900};
    void SetUp() override {
        drawing_test::DrawingTest::SetUp();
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
        Materiali.PesoSpecAcciaio = 0.007845;
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        rt::set_decimal_separator('.');
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        OpzioniFerriSG of;
        of.Copriferro = d.Copriferro;
        t = TelaioArmaturaSGDa(r, d, of);
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        PreparaTabelleSG(a, e);
        PredisposizioneFerriSG(a, e, t, ProgettoFerriSGDa(r.Progetto));
        ASSERT_GT(a.NumFerri, 0);
        ASSERT_GT(a.NumStaffe, 0);
    }
    TavolaScalaG tavola() {
        TavolaScalaG tv;
        tv.Risultati = &r, tv.Armature = &a, tv.Editor = &e, tv.Telaio = &t, tv.PicArm6 = &pic6;
        tv.Parametri.MetodoCalcolo = 1, tv.Parametri.Sigma = m.Fyd, tv.Parametri.AltezzaUtile = 47;
        tv.Parametri.Materiali = m;
        return tv;
    }
    // The sheet exported as the project `nome`: the DXF read back by an independent reader.
    drawing_test::LetturaDxf esporta(const std::string& nome, EsitoTavolaSG* esito = nullptr) {
        Percorsi.NomeFileBase = nome;
        drawing_test::FinestraProva f;
        f.disegno = [&] {
            const EsitoTavolaSG x = Esegui_Dis_e_DxfSG(tavola(), foglio);
            if (esito) *esito = x;
        };
        EXPECT_TRUE(CreaFileDXF(f));
        return drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    }
    static std::vector<std::string> testi(const drawing_test::LetturaDxf& l) {
        std::vector<std::string> v;
        for (const std::string& e : l.entities)
            if (e.rfind("TEXT ", 0) == 0) {
                // TEXT color x y height rotation text
                std::istringstream in(e);
                std::string w;
                for (int k = 0; k < 6; ++k) in >> w;
                std::string resto;
                std::getline(in, resto);
                v.push_back(resto.empty() ? resto : resto.substr(1));
            }
        return v;
    }
};

TEST_F(Tavola, TitleBlockAndTheWeightOfTheSteelFromTheRecords) {
    EsitoTavolaSG x;
    const drawing_test::LetturaDxf l = esporta("Scala.v1", &x);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(x.avviso, "");
    const std::vector<std::string> v = testi(l);
    const auto ha = [&](const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); };
    EXPECT_TRUE(ha("SCALA IN C.A. CON TRAVE A GINOCCHIO"));
    EXPECT_TRUE(ha("S.L. 1 u = 100 cm"));
    const double Mmax = std::max(std::fabs(r.MomentoMaxPos), std::fabs(r.MomentoMaxNeg));
    const int SM = (static_cast<int>(std::lround(Mmax)) / 100 / 50 + 1) * 50;
    EXPECT_EQ(x.SM, SM);
    EXPECT_TRUE(ha("S.M. 1 u = " + std::to_string(SM) + " kgm"));
    EXPECT_TRUE(ha("Sez. A-A"));

    // The steel of the sheet by hand: A L 0,007845 for each bar, twice (two knee beams), four
    // times for a side-face group (both faces); a block by its count of stirrups, each its cut
    // length times the legs over two.
    double atteso = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string l = a.Ferri.TestoFerro(i).str();
        const double L = rt::val(std::string_view(l).substr(l.find('=') + 1));
        ASSERT_GT(L, 0) << l;
        const double A = a.Ferri.NumFerriGruppo(i) * M_PI * std::pow(a.Ferri.Diametro(i) / 10.0, 2) / 4;
        atteso += A * L * 0.007845 * (rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_par" ? 4 : 2);
    }
    for (int j = 1; j <= a.NumStaffe; ++j) {
        const int n = NumeroStaffeSG(a.Staffe, j, t);
        ASSERT_GT(n, 0);
        const double l1 = a.Staffe.LunghezzaStaffa(j) > 0 ? a.Staffe.LunghezzaStaffa(j)
                                                           : 2 * t.DistanzaArmature + 2 * (30 - 6) + 2 * a.Staffe.LancStaf(j);
        const double A = M_PI * std::pow(a.Staffe.FiBloc(j) / 10.0, 2) / 4;
        atteso += 2 * n * A * l1 * a.Staffe.BracBloc(j) / 2 * 0.007845;
    }
    EXPECT_NEAR(x.PesoTotaleFerri, atteso, 1e-6 * atteso);
    EXPECT_DOUBLE_EQ(a.PesoTotaleFerri, x.PesoTotaleFerri);
}

TEST_F(Tavola, TwoPassesDrawTheSameSheet) {
    const EsitoTavolaSG x1 = Esegui_Dis_e_DxfSG(tavola(), foglio);
    const auto ops1 = foglio.ops();
    const EsitoTavolaSG x2 = Esegui_Dis_e_DxfSG(tavola(), foglio);
    EXPECT_EQ(x1.PesoTotaleFerri, x2.PesoTotaleFerri);
    EXPECT_EQ(foglio.ops().size(), ops1.size());
    EXPECT_GT(ops1.size(), 100u);
}

TEST_F(Tavola, NoBarsDrawsTheSheetWithoutSteel) {
    PreparaTabelleSG(a, e);
    EsitoTavolaSG x;
    const drawing_test::LetturaDxf l = esporta("Scala", &x);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(x.PesoTotaleFerri, 0);
    const std::vector<std::string> v = testi(l);
    EXPECT_NE(std::find(v.begin(), v.end(), "SCALA IN C.A. CON TRAVE A GINOCCHIO"), v.end());
}

// Two versions of a project in one folder keep their own drawings ("Scala.v1.scg" and
// "Scala.v2.scg" once both wrote "Scala.dxf"), and an export repeated gives the same file.
TEST_F(Tavola, EachProjectItsOwnDxfTheSameEveryTime) {
    const auto leggi = [](const std::string& p) {
        std::ifstream in(rt::map_path(p), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(esporta("Scala.v1").ok);
    const std::string p1 = Disegno.PercorsoDXF, f1 = leggi(p1);
    ASSERT_TRUE(esporta("Scala.v2").ok);
    const std::string p2 = Disegno.PercorsoDXF;
    EXPECT_NE(p1, p2);
    EXPECT_TRUE(p1.ends_with("Scala.v1.dxf")) << p1;
    EXPECT_TRUE(std::filesystem::exists(rt::map_path(p1)));
    EXPECT_TRUE(std::filesystem::exists(rt::map_path(p2)));
    ASSERT_TRUE(esporta("Scala.v1").ok);
    EXPECT_EQ(leggi(p1), f1);
    EXPECT_GT(f1.size(), 1000u);
}

}  // namespace
}  // namespace dunor
