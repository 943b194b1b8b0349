// The stair's bar painter on a test surface: stirrups where the spacing puts them and as many as
// the labels say, dimension numbers worked by hand, the drawing's raise, the side-face levels, a
// drawing pass into the display list and the DXF as ezdxf reads it, and records that cannot be
// drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

using drawing_test::Segmento;

std::vector<Segmento> linee_di(const platform::Surface& s, int colore) {
    std::vector<Segmento> out;
    for (const Segmento& l : drawing_test::linee(s.ops()))
        if (l.color == platform::qb_color(colore)) out.push_back(l);
    return out;
}
std::vector<std::string> testi(const platform::Surface& s) {
    std::vector<std::string> out;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(t->text);
    return out;
}

struct Pittura : drawing_test::DrawingTest {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    platform::Surface vista{820, 438};
    platform::Surface foglio{1600, 1000};
    ContestoFerroSG c;
    void SetUp() override {
        DrawingTest::SetUp();
        PreparaTabelleSG(a, e);
        vista.scale(0, 0, t.LarghezzaScala, t.AltezzaScala);
        foglio.scale(0, 0, 2000, 1000);
        c.vista = &vista;
        Disegno.PicDisegno = &foglio;
    }
    std::string dipingi(std::string_view tab, int i) {
        const std::string k = tab == "Staf" ? rt::trim(a.Staffe.TipoBlocco(i).str()) : rt::trim(a.Ferri.TipoFerro(i).str());
        return VisualizzaFerroSG(a, e, t, c, k, i, tab, t.ScalaDisegnoArm);
    }
    int app_sup(double x1, double x2) {
        ++a.NumFerri;
        e.XCursore = t.OrigineArm[1], e.YCursore = -100;
        LeggiFerroSG(a, e, t, "app_sup");
        auto& f = a.Ferri;
        const int i = a.NumFerri;
        f.XVertice(i, 1) = x1, f.XVertice(i, 2) = x2;
        f.YVertice(i, 1) = f.YVertice(i, 2) = 0;
        f.EstremoSin(i) = 1, f.EstremoDes(i) = 1;  // no hooks
        f.DeltaXSin(i) = f.DeltaYSin(i) = f.DeltaXDes(i) = f.DeltaYDes(i) = 0;
        return i;
    }
};

TEST_F(Pittura, StraightBlockStirrupsAtTheirSpacing) {
    e.TrattoCorrente = 1;
    ++a.NumStaffe;
    LeggiFerroSG(a, e, t, "sinistra", 100 - t.OrigineArm[1], 160 - t.OrigineArm[1]);
    a.Staffe.PasBloc(1) = 15, a.Staffe.DistPrimaStaffa(1) = 0;
    ASSERT_EQ(dipingi("Staf", 1), "");
    std::vector<double> x;
    for (const Segmento& l : linee_di(vista, 4)) x.push_back(l.x1);
    EXPECT_EQ(x, (std::vector<double>{100, 115, 130, 145, 160}));
    EXPECT_EQ(rt::trim(a.Staffe.TestoBlocco(1).str()), "5 ø8/15\"");
    // The view pass sends nothing to the drawing.
    EXPECT_TRUE(foglio.ops().empty());
}

// Fault: a flight block's label counted on the plan while the painter drew along the slope.
TEST_F(Pittura, EveryLaidOutBlockShowsTheStirrupsItDraws) {
    for (double dl : {170.0, -170.0}) {
            t = prova::telaio(dl, 60, 40);
            PreparaTabelleSG(a, e);
            ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
            ASSERT_EQ(a.NumStaffe, 5);
            for (int j = 1; j <= a.NumStaffe; ++j) {
                vista.cls();
                ASSERT_EQ(dipingi("Staf", j), "");
                const auto n = linee_di(vista, 4).size();
                const std::string et = rt::trim(a.Staffe.TestoBlocco(j).str());
                EXPECT_EQ(et.substr(0, et.find(' ')), std::to_string(n)) << dl << " block " << j;
            }
        }
    }

    TEST_F(Pittura, DimensionsOfAStraightBar) {
        // 100 → 300 with anchorages 40 and 50: 290; a straight left hook of 15 makes it 305.
        const int i = app_sup(100, 300);
        a.Ferri.LancSin(i) = 40, a.Ferri.LancDes(i) = 50;
        a.Ferri.MostraPos(i) = a.Ferri.MostraIndicatore(i) = a.Ferri.MostraNumFe(i) = a.Ferri.MostraLtot(i) = 0;
        dipingi("Long", i);
        EXPECT_EQ(testi(vista), (std::vector<std::string>{"290"}));
        vista.cls();
        a.Ferri.EstremoSin(i) = 180, a.Ferri.DeltaXSin(i) = 15;
        dipingi("Long", i);
        EXPECT_EQ(testi(vista), (std::vector<std::string>{"305"}));
        // A slanted hook 135 of 10 × 10 writes its length, 14, at 315° in the drawing.
        vista.cls();
        a.Ferri.EstremoSin(i) = 135, a.Ferri.DeltaXSin(i) = 10, a.Ferri.DeltaYSin(i) = 10;
        c.esecutivo = true;
        dipingi("Long", i);
        EXPECT_EQ(testi(vista), (std::vector<std::string>{"290", "14"}));
        EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, 315);
        EXPECT_EQ(Disegno.TestoDis, "14");
    }

    TEST_F(Pittura, TheDrawingRaisesBarsAndBlocks) {
        const int i = app_sup(100, 300);
        c.esecutivo = true;
        c.YRifDis = 1000;
        dipingi("Long", i);
        // The sheet draws (x, −y): the bar at y = 0 goes to YRifDis + 58.
        const auto l = drawing_test::linee(foglio.ops());
        ASSERT_FALSE(l.empty());
        EXPECT_DOUBLE_EQ(l[0].x1, 100);
        EXPECT_DOUBLE_EQ(l[0].y1, -1058);
        EXPECT_DOUBLE_EQ(c.CoordMinFerri, 0);
        EXPECT_DOUBLE_EQ(c.CoordMaxFerri, 0);
        // The block: its vertex at y = 0 to YRifDis, and the extents stay.
        foglio.cls();
        e.TrattoCorrente = 1;
        ++a.NumStaffe;
        LeggiFerroSG(a, e, t, "sinistra", 20, 80);
        for (int v = 1; v <= 4; ++v) a.Staffe.YVerticeBlocco(1, v) = v <= 2 ? 0 : -44;
        a.Staffe.DistPrimaStaffa(1) = 0;
        c.CoordMinFerri = 5;
        dipingi("Staf", 1);
        const auto s = drawing_test::linee(foglio.ops());
        ASSERT_FALSE(s.empty());
        EXPECT_DOUBLE_EQ(s[0].y1, -1000);  // a block of the left landing
        EXPECT_DOUBLE_EQ(c.CoordMinFerri, 5);
    }

    TEST_F(Pittura, SideFaceLevelsInTheDrawing) {
        // Three levels of the left zone: p apart upward, the middle one ending at x2, the highest
        // longer by s / tan α (s = D / 4), each printing the length it is drawn with.
        e.XCursore = t.OrigineArm[1], e.YCursore = -300;
        ++a.NumFerri;
        LeggiFerroSG(a, e, t, "dir_par");
        auto& f = a.Ferri;
        f.NumFerriGruppo(1) = 3, f.Diametro(1) = 12;
        e.CodiceFerro[1] = "FeParGinS";
        c.esecutivo = true;
        dipingi("Long", 1);
        const double x2 = f.XVertice(1, 2), p = 2 * 9 + 15, s = 44.0 / 4, ta = 170.0 / 300.0;
        std::vector<Segmento> segmenti;
        for (const Segmento& l : drawing_test::linee(foglio.ops()))
            if (std::abs(l.x1 - f.XVertice(1, 1)) < 1e-9 && l.y1 == l.y2 && l.x2 > l.x1 + 1) segmenti.push_back(l);
        ASSERT_EQ(segmenti.size(), 3u);
        const double y0 = -(f.YVertice(1, 1) + 58);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(segmenti[static_cast<std::size_t>(k)].y1, y0 - k * p, 1e-9);
            EXPECT_NEAR(segmenti[static_cast<std::size_t>(k)].x2, x2 + (k - 1) * s / ta, 1e-9);
        }
        EXPECT_EQ(linee_di(vista, 2).size(), 3u);  // the view: one bar and its two anchorages
        // The last level's label: its own length.
        const double L0 = x2 - f.XVertice(1, 1) + f.DeltaYSin(1) + f.DeltaYDes(1);
        EXPECT_NEAR(e.LunghezzaFerro, L0 + s / ta, 1e-9);
    }

    // Fault: a block of spacing 0 looped for ever at the next redraw; a record of one vertex or of
    // another module's kind read vertices it does not have.
    TEST_F(Pittura, RecordsThatCannotBeDrawnAreNamedAndSkipped) {
        PreparaTabelleSG(a, e);
        ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
        a.Ferri.NumVertici(2) = 1;
        a.Ferri.TipoFerro(4) = "dir_inf";
        a.Staffe.PasBloc(1) = 0;
        a.Staffe.PasBloc(2) = -20;
        const auto t0 = std::chrono::steady_clock::now();
        const std::string m = DisegnaFerriSG(a, e, t, c);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_NE(m.find("Posizione 2: ferro non valido, non disegnato."), std::string::npos) << m;
        EXPECT_NE(m.find("Posizione 4: ferro non valido, non disegnato."), std::string::npos) << m;
        EXPECT_NE(m.find("Posizione " + std::to_string(a.NumFerri + 1) + ":"), std::string::npos) << m;
        EXPECT_NE(m.find("Posizione " + std::to_string(a.NumFerri + 2) + ":"), std::string::npos) << m;
        EXPECT_EQ(m.find("Posizione 1:"), std::string::npos);
        // The others are drawn: the third block's stirrups and the first bar's line.
        EXPECT_FALSE(linee_di(vista, 4).empty());
        EXPECT_FALSE(linee_di(vista, 0).empty());
    }

    TEST_F(Pittura, ADrawingPassRecordsWhatItDrawsAndTheDxfHoldsAsMany) {
        // Every kind: the rising stair's and the falling one's.
        for (double dl : {170.0, -170.0}) {
        SCOPED_TRACE(dl);
        t = prova::telaio(dl, 60, 40);
        PreparaTabelleSG(a, e);
        ProgettoFerriSG pr = prova::progetto();
        pr.ArmFerMolS = "2ø12", pr.ArmFerMolD = "2ø12";
        ASSERT_EQ(PredisposizioneFerriSG(a, e, t, pr), "");
        for (int i = 1; i <= a.NumFerri; ++i) a.Ferri.EstremoSin(i) = 2700, a.Ferri.DeltaYSin(i) = 12;
        drawing_test::FinestraProva w;
        w.disegno = [&] {
            ContestoFerroSG cc;
            cc.vista = &vista;
            cc.esecutivo = true;
            cc.YRifDis = 500;
            EXPECT_EQ(DisegnaFerriSG(a, e, t, cc), "");
        };
        IniziaPassoDisegno(foglio);
        w.Esegui_Dis_e_Dxf();
        ASSERT_TRUE(FinePassoDisegno());
        const std::vector<RecordDis> lista = LeggiDisplayList();
        const auto conta = [&](std::string_view tipo) {
            return std::count_if(lista.begin(), lista.end(), [&](const RecordDis& r) { return tipo_record(r) == tipo; });
        };
        const auto linee_foglio = drawing_test::linee(foglio.ops());
        ASSERT_GT(conta("Linea"), 50);
        // Replayed, the list draws the same segments.
        platform::Surface rivista(1600, 1000);
        rivista.scale(0, 0, 2000, 1000);
        Disegno.PicDisegno = &rivista;
        Disegno.NoRegDis = true;
        RidisegnaDaFile();
        std::vector<Segmento> rl;
        for (const Segmento& l : drawing_test::linee(rivista.ops())) rl.push_back(l);
        std::vector<Segmento> attese(linee_foglio.begin(), linee_foglio.end());
        ASSERT_EQ(rl.size(), attese.size());
        for (std::size_t k = 0; k < rl.size(); ++k) {
            EXPECT_NEAR(rl[k].x1, attese[k].x1, 1e-6);
            EXPECT_NEAR(rl[k].y1, attese[k].y1, 1e-6);
            EXPECT_NEAR(rl[k].x2, attese[k].x2, 1e-6);
            EXPECT_NEAR(rl[k].y2, attese[k].y2, 1e-6);
            EXPECT_EQ(rl[k].color, attese[k].color);
        }
        // The DXF of the same records.
        ASSERT_TRUE(CreaFileDXF(w));
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
        ASSERT_TRUE(l.ok) << l.errors;
        const auto entita = [&](std::string_view pre) {
            return std::count_if(l.entities.begin(), l.entities.end(), [&](const std::string& x) { return x.starts_with(pre); });
        };
        EXPECT_EQ(entita("LINE "), conta("Linea"));
        EXPECT_EQ(entita("TEXT "), conta("Testo"));
        Disegno.PicDisegno = &foglio;
        Disegno.NoRegDis = false;
        foglio.cls();
        vista.cls();
    }
}

}  // namespace
}  // namespace dunor
