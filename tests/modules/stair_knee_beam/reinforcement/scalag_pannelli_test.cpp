// The lower panel of the reinforcement page: the stirrup schedule's sketch of each stretch with
// its texts worked by hand, a beam of depth 0, the moment and shear views' scale taking the
// resisting line in, and the schedule leaving the drawing state and the next DXF as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "modules/stair_knee_beam/drawings/scalag_pannelli.h"
#include "common/stato_vista.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

std::vector<std::string> testi(const platform::Surface& s) {
    std::vector<std::string> out;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(t->text);
    return out;
}
bool ha(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

struct Pannello : drawing_test::DrawingTest {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio(170, 60, 40);
    platform::Surface pic{820, 160};
    StatoPicArm5 s;
    std::array<int, 3> bracci{}, blocchi{};
    void SetUp() override {
        DrawingTest::SetUp();
        PreparaTabelleSG(a, e);
        ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    }
};

TEST_F(Pannello, ScheduleSketchOfEachStretch) {
    EXPECT_EQ(VistaArm_DistintaStafSG(pic, t, a, s, bracci, blocchi), "");
    // Blocks 1 "unico" (left), 2 … 4 the span's three, 5 "unico" (right): the span's middle lies
    // in its "centro" block.
    EXPECT_EQ(blocchi, (std::array<int, 3>{1, 3, 5}));
    EXPECT_EQ(bracci, (std::array<int, 3>{2, 2, 2}));
    const auto v = testi(pic);
    EXPECT_TRUE(ha(v, "Distinta Staffe "));
    // 2 legs, B 30, c 3: 24 × 44 inside, cut 2 × 24 + 2 × 44 + 2 × 10 = 156.
    EXPECT_EQ(std::count(v.begin(), v.end(), "St. ø8  L=156"), 3);
    EXPECT_EQ(std::count(v.begin(), v.end(), "24"), 3);
    EXPECT_EQ(std::count(v.begin(), v.end(), "44"), 3);
    EXPECT_EQ(std::count(v.begin(), v.end(), "10"), 3);  // the hook, unrounded
    // The position label is hidden by the blocks' flag; shown, it numbers after the bars.
    a.Staffe.MostraPosStaf(3) = 1;
    a.Staffe.MostraNumSt(3) = 0;
    VistaArm_DistintaStafSG(pic, t, a, s, bracci, blocchi);
    const auto w = testi(pic);
    EXPECT_TRUE(ha(w, "Pos." + std::to_string(a.NumFerri + 3)));
    EXPECT_TRUE(ha(w, " L=156"));
}

TEST_F(Pannello, ScheduleWithoutBlocksOrDepth) {
    a.NumStaffe = 0;
    EXPECT_EQ(VistaArm_DistintaStafSG(pic, t, a, s, bracci, blocchi), "");
    EXPECT_EQ(drawing_test::linee(pic.ops()).size(), 1u + 2 * 3);  // the beam line and two triangles
    EXPECT_EQ(blocchi, (std::array<int, 3>{0, 0, 0}));
    // A beam of depth 0 reaching the schedule: no sketch, and the panel says so.
    t.AltezzaTrave = 0;
    const std::string m = VistaArm_DistintaStafSG(pic, t, a, s, bracci, blocchi);
    EXPECT_FALSE(m.empty());
    EXPECT_TRUE(ha(testi(pic), m));
}

// Fault: viewing the schedule changed the program's drawing origin, colour and hook radius, so
// the next export of the sheet started from the schedule's origin.
TEST_F(Pannello, ScheduleLeavesTheDrawingStateAndTheNextDxfAlone) {
    drawing_test::FinestraProva w;
    platform::Surface vista(820, 438), foglio(1600, 1000);
    vista.scale(0, 0, t.LarghezzaScala, t.AltezzaScala);
    w.disegno = [&] {
        ContestoFerroSG c;
        c.vista = &vista;
        c.esecutivo = true;
        c.YRifDis = 300;
        DisegnaFerriSG(a, e, t, c);
    };
    Disegno.PicDisegno = &foglio;
    ASSERT_TRUE(CreaFileDXF(w));
    const std::string prima = rt::read_file(rt::map_path(Disegno.PercorsoDXF));
    Vista.XOrigine = 11, Vista.YOrigine = 22, Vista.XOrigineSalv = 33, Vista.YOrigineSalv = 44;
    const int colore = Disegno.ColoreDis;
    const double x1 = Disegno.X1, x1a = Disegno.X1Ass;
    VistaArm_DistintaStafSG(pic, t, a, s, bracci, blocchi);
    EXPECT_EQ(Vista.XOrigine, 11);
    EXPECT_EQ(Vista.YOrigine, 22);
    EXPECT_EQ(Vista.XOrigineSalv, 33);
    EXPECT_EQ(Vista.YOrigineSalv, 44);
    EXPECT_EQ(Disegno.ColoreDis, colore);
    EXPECT_EQ(Disegno.X1, x1);
    EXPECT_EQ(Disegno.X1Ass, x1a);
    ASSERT_TRUE(CreaFileDXF(w));
    EXPECT_EQ(rt::read_file(rt::map_path(Disegno.PercorsoDXF)), prima);
    // The same for the display list of a drawing pass.
    const auto passo = [&] {
        IniziaPassoDisegno(foglio);
        w.Esegui_Dis_e_Dxf();
        EXPECT_TRUE(FinePassoDisegno());
        // A segment's record carries the text buffer the last text left (a leftover of the list's
        // format): only the texts' own strings are compared.
        std::string r;
        for (RecordDis x : LeggiDisplayList()) {
            if (tipo_record(x) != "Testo") x.Stringa.clear();
            r += codifica_record_dis(x);
        }
        return r;
    };
    const std::string lista = passo();
    VistaArm_DistintaStafSG(pic, t, a, s, bracci, blocchi);
    EXPECT_TRUE(passo() == lista);
}

TEST_F(Pannello, MomentAndShearScalesTakeTheResistingLineIn) {
    RisultatiScalaG r;  // a run whose design maxima are small: the resisting line sets the scale
    r.riuscito = true;
    r.MomentoMaxPos = 100, r.TaglioMaxPos = 100;
    ParametriResistentiSG p;
    p.Sigma = 2600, p.AltezzaUtile = 47;
    ContestoViste c;
    const EsitoPannelloSG m = VistaArm_MomSG(pic, r, t, a, p, c, s);
    ASSERT_GT(m.Resistente.Massimo, 100);
    const double utile = s.ScaleHeight - 19 * s.ScalaPicArm5;
    EXPECT_DOUBLE_EQ(s.ScalaMomentoPicArm5, 2 * 1.02 * m.Resistente.Massimo / utile);
    EXPECT_TRUE(ha(testi(pic), "Momento Resistente [kg\xC2\xB7m]"));
    // The stepped line stays inside the panel below its title band.
    for (const auto& l : drawing_test::linee(pic.ops())) {
        EXPECT_GE(l.y1, 18 * s.ScalaPicArm5 - 1e-6);
        EXPECT_LE(l.y1, s.ScaleHeight + 1e-6);
    }
    const EsitoPannelloSG v = VistaArm_TaglioSG(pic, r, t, a, p, c, s);
    EXPECT_DOUBLE_EQ(s.ScalaTaglioPicArm5, 2 * 1.02 * v.Resistente.Massimo / utile);
    EXPECT_TRUE(ha(testi(pic), "Taglio Resistente [kg]"));
    // A block of pitch 0 from a file: left out of the shear and named once.
    a.Staffe.PasBloc(2) = 0;
    EXPECT_NE(VistaArm_TaglioSG(pic, r, t, a, p, c, s).Avviso.find("passo staffe nullo"), std::string::npos);
}

}  // namespace
}  // namespace dunor
