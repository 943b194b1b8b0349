// The cross-sections of the construction drawing: the rectangle and the T, their bar dots,
// closures and texts, the count of a bar text, and where the sheet places a section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/distinta_staffe.h"
#include "modules/continuous_beam/drawings/sezione_rettangolare.h"
#include "modules/continuous_beam/drawings/sezione_t.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "platform/draw/surface.h"
#include "runtime/trap.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

constexpr double kEps = 1e-9;
const std::string fi = "\xC3\xB8";

struct Sezioni : ::testing::Test {
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    }
    void TearDown() override { AzzeraStatoProgramma(); }
    // A rectangle 30 × 51 with cover 3 (stirrup height 45), bottom face at y = 0.
    static DatiSezione Rettangolo() {
        DatiSezione s;
        s.k = 1;
        s.X1 = 100;
        s.Yb = -60;
        s.HMax = 60;
        s.B = s.BaseMaggiore = 30;
        s.H = 51;
        s.hs = 45;
        s.Copriferro = 3;
        s.SezioneCampata = true;
        s.Chiusura = 135;
        s.Lancio = 10;
        s.AltQuote = 5;
        return s;
    }
    // The T of the worked example: bw 30, B 80, H 60, ha 15, cover 3, web's left face at 200.
    static DatiSezione TSezione() {
        DatiSezione s;
        s.Tipo = 2;
        s.X1 = 200;
        s.Yb = -70;
        s.HMax = 70;
        s.BaseAnima = 30;
        s.B = s.BaseMaggiore = 80;
        s.H = 60;
        s.AltezzaAla = 15;
        s.hs = 54;
        s.Copriferro = 3;
        s.Chiusura = 135;
        s.Lancio = 10;
        return s;
    }
    static void salva(const platform::Surface& s, const char* nome) {
        if (const char* d = std::getenv("DUNOR_DOCS_DIR")) {
            ASSERT_TRUE(s.render().save_png((std::filesystem::path(d) / nome).string()));
        }
    }
};

std::vector<PuntoSezione> punti(const DisegnoSezione& g, double d) {
    std::vector<PuntoSezione> v;
    for (const auto& p : g.di_tipo<PuntoSezione>())
        if (std::fabs(p.d - d) < kEps) v.push_back(p);
    return v;
}
bool ha_punto(const std::vector<PuntoSezione>& v, double x, double y) {
    return std::any_of(v.begin(), v.end(),
                       [&](const PuntoSezione& p) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; });
}
std::vector<TrattoSezione> tratti(const DisegnoSezione& g, StratoSezione s) {
    std::vector<TrattoSezione> v;
    for (const auto& t : g.di_tipo<TrattoSezione>())
        if (t.strato == s) v.push_back(t);
    return v;
}
void uguale(const TrattoSezione& t, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(t.x1, x1, 1e-9);
    EXPECT_NEAR(t.y1, y1, 1e-9);
    EXPECT_NEAR(t.x2, x2, 1e-9);
    EXPECT_NEAR(t.y2, y2, 1e-9);
}

TEST(ContaFerri, EveryGroupCounts) {
    const struct {
        std::string testo;
        int n;
    } casi[] = {{"2" + fi + "20+2" + fi + "16+1" + fi + "14", 5}, {"3" + fi + "16", 3}, {"12" + fi + "16", 12},
                {"2" + fi + "12+1" + fi + "10", 3}, {"", 0}, {"3" + fi + "12+3" + fi + "12", 6}};
    for (const auto& c : casi) EXPECT_EQ(ContaFerri(c.testo), c.n) << c.testo;
    EXPECT_EQ(FerriParetePerFaccia("4" + fi + "12"), 2);
    EXPECT_EQ(FerriParetePerFaccia("2" + fi + "10"), 1);
    EXPECT_EQ(FerriParetePerFaccia("4"), 0);  // no diameter sign: no side bars
    EXPECT_EQ(FerriParetePerFaccia(""), 0);
}

TEST_F(Sezioni, RectangleOutlineStirrupClosureAndBars) {
    DatiSezione s = Rettangolo();
    s.ArmSuperiore = "2" + fi + "20+2" + fi + "16+1" + fi + "14";  // 5 bars
    s.ArmInferiore = "3" + fi + "16";
    s.FerriParete = "4" + fi + "12";
    const DisegnoSezione g = GeometriaSezioneRettangolare(s);
    const double x0 = 100, y0 = 0, xi = 103, yi = 48, xd = 127;
    const auto c = tratti(g, StratoSezione::Contorno);
    ASSERT_EQ(c.size(), 4u);
    uguale(c[0], x0, y0, x0 + 30, y0);
    uguale(c[2], x0 + 30, 51, x0, 51);
    const auto st = tratti(g, StratoSezione::Staffa);
    ASSERT_EQ(st.size(), 6u);  // four legs and the two hooks
    uguale(st[0], xi, 3, xd, 3);
    uguale(st[2], xd, 48, xi + 1, 48);  // top leg left open by r
    uguale(st[3], xi, 47, xi, 3);
    // 135°: arc about C = (xi + r, yi − r) from 45° to 225°, hooks 10 long at −45° from its ends.
    const auto archi = g.di_tipo<ArcoSezione>();
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_NEAR(archi[0].xc, xi + 1, kEps);
    EXPECT_NEAR(archi[0].yc, yi - 1, kEps);
    EXPECT_NEAR(archi[0].inizio, M_PI / 4, kEps);
    EXPECT_NEAR(archi[0].fine, 5 * M_PI / 4, kEps);
    for (int h = 4; h <= 5; ++h) {
        EXPECT_NEAR(std::hypot(st[h].x2 - st[h].x1, st[h].y2 - st[h].y1), 10, 1e-9);
        EXPECT_NEAR(std::hypot(st[h].x1 - (xi + 1), st[h].y1 - (yi - 1)), 1, 1e-9);  // on the arc
        EXPECT_NEAR(st[h].x2 - st[h].x1, -(st[h].y2 - st[h].y1), 1e-9);               // down to the right
    }
    // Dots: 5 top (3 between the corners, evenly spaced), 3 bottom, 2 pairs of side bars.
    const auto p = punti(g, 1);
    ASSERT_EQ(p.size(), 5u + 3u + 4u);
    const double passo = (30 - 6 - 2) / 4.0;
    for (int m = 0; m <= 4; ++m) EXPECT_TRUE(ha_punto(p, xi + 1 + m * passo, yi - 1)) << m;
    EXPECT_TRUE(ha_punto(p, xi + 1 + 11, yi - 45 + 1));  // the middle bottom bar
    // Side bars: hs 45, two a face: 15 and 30.5 below the stirrup's top.
    for (const double dy : {15.0, 30.5}) {
        EXPECT_TRUE(ha_punto(p, xi + 1, yi - dy)) << dy;
        EXPECT_TRUE(ha_punto(p, xd - 1, yi - dy)) << dy;
    }
    EXPECT_TRUE(punti(g, 0.5).empty());  // two legs: no inner legs
    const auto t = g.di_tipo<TestoSezione>();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].testo, "30x51");
    EXPECT_NEAR(t[0].x, x0 + 15 - 0.88 * 5 * 5 / 2, kEps);
    EXPECT_NEAR(t[0].y, y0 - 5 - 4, kEps);
}

TEST_F(Sezioni, DimensionTextRoundsHalvesToEven) {
    EXPECT_EQ(TestoDimensioniSezione(30.5, 50), "30x50");
    EXPECT_EQ(TestoDimensioniSezione(31.5, 50), "32x50");
    EXPECT_EQ(TestoDimensioniSezione(40, 60), "40x60");
}

TEST_F(Sezioni, RowsOfASpanOnlyAndCountsOfTwoOrThree) {
    DatiSezione s = Rettangolo();
    s.ArmSuperiore = "2" + fi + "16";
    s.ArmInferiore = "3" + fi + "16";
    EXPECT_EQ(punti(GeometriaSezioneRettangolare(s), 1).size(), 2u + 3u);
    const auto p = punti(GeometriaSezioneRettangolare(s), 1);
    EXPECT_TRUE(ha_punto(p, 103 + 1 + 11, 3 + 1));  // halfway between the bottom corners
    // A cantilever: the corner bars only, whatever its texts say, plus its side bars.
    s.SezioneCampata = false;
    s.ArmSuperiore = "6" + fi + "16";
    s.FerriParete = "2" + fi + "10";
    EXPECT_EQ(punti(GeometriaSezioneRettangolare(s), 1).size(), 4u + 2u);
}

TEST_F(Sezioni, ClosuresOfTheRectangle) {
    DatiSezione s = Rettangolo();
    const double xi = 103, yi = 48;
    // 180°: arc 0 … 270°, a leg down by ℓ from (C.x + r, C.y), one right by ℓ from (C.x, C.y − r).
    s.Chiusura = 180;
    DisegnoSezione g = GeometriaSezioneRettangolare(s);
    auto a = g.di_tipo<ArcoSezione>();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0].fine, 3 * M_PI / 2, kEps);
    auto st = tratti(g, StratoSezione::Staffa);
    ASSERT_EQ(st.size(), 6u);
    uguale(st[4], xi + 2, yi - 1, xi + 2, yi - 11);
    uguale(st[5], xi + 1, yi - 2, xi + 11, yi - 2);
    // 90: two short lines close the corner, no arc.
    s.Chiusura = 90;
    g = GeometriaSezioneRettangolare(s);
    EXPECT_TRUE(g.di_tipo<ArcoSezione>().empty());
    st = tratti(g, StratoSezione::Staffa);
    ASSERT_EQ(st.size(), 6u);
    uguale(st[4], xi, yi, xi + 1, yi);
    uguale(st[5], xi, yi, xi, yi - 1);
    // Any other code: the corner stays open.
    s.Chiusura = 45;
    g = GeometriaSezioneRettangolare(s);
    EXPECT_TRUE(g.di_tipo<ArcoSezione>().empty());
    EXPECT_EQ(tratti(g, StratoSezione::Staffa).size(), 4u);
}

TEST_F(Sezioni, FourLegsWideAndTall) {
    // 60 wide, 40 tall: vertical legs at a third and two thirds of the inner width.
    DatiSezione s = Rettangolo();
    s.B = s.BaseMaggiore = 60;
    s.H = 40;
    s.hs = 34;
    s.NumBracci = 4;
    DisegnoSezione g = GeometriaSezioneRettangolare(s);
    const double xi = 103, yi = 37;
    auto st = tratti(g, StratoSezione::Staffa);
    ASSERT_EQ(st.size(), 6u + 2u + 2u);
    uguale(st[6], xi + 18, 3, xi + 18, yi - 1);  // short by r where its closure sits
    uguale(st[7], xi + 36, 3, xi + 36, yi);
    auto a = g.di_tipo<ArcoSezione>();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[1].xc, xi + 18 + 1, kEps);
    auto piccoli = punti(g, 0.5);
    ASSERT_EQ(piccoli.size(), 4u);
    EXPECT_TRUE(ha_punto(piccoli, xi + 18.5, 3.5));
    EXPECT_TRUE(ha_punto(piccoli, xi + 35.5, yi - 0.5));
    // 30 wide, 60 tall: horizontal ties at a third and two thirds of the inner height.
    s = Rettangolo();
    s.H = 60;
    s.hs = 54;
    s.NumBracci = 4;
    g = GeometriaSezioneRettangolare(s);
    st = tratti(g, StratoSezione::Staffa);
    ASSERT_EQ(st.size(), 10u);
    uguale(st[6], xi, 3 + 18, 127, 3 + 18);
    uguale(st[7], xi + 1, 3 + 36, 127, 3 + 36);
    a = g.di_tipo<ArcoSezione>();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[1].xc, xi + 1, kEps);
    EXPECT_NEAR(a[1].yc, 3 + 36 - 1, kEps);
}

TEST_F(Sezioni, TCornersStirrupsDotsAndDimensions) {
    const DatiSezione s = TSezione();
    const double x0 = 200;
    DisegnoSezione g = GeometriaSezioneT(s, 2, 4);
    const auto c = tratti(g, StratoSezione::Contorno);
    ASSERT_EQ(c.size(), 8u);
    uguale(c[3], x0 + 55, 45, x0 + 55, 60);
    uguale(c[5], x0 - 25, 60, x0 - 25, 45);
    const auto st = tratti(g, StratoSezione::Staffa);
    ASSERT_GE(st.size(), 11u);
    uguale(st[0], x0 + 3, 3, x0 + 27, 3);           // web stirrup from (x0 + 3, 3) …
    uguale(st[4], x0 + 52, 57, x0 - 22, 57);        // … flange stirrup to (x0 − 22, 57)
    uguale(st[5], x0 - 22, 57, x0 - 22, 48);
    uguale(st[10], x0 + 27, 48, x0 + 27, 57);
    // Two 135° closures, at the web's and at the flange's top-left corner.
    const auto a = g.di_tipo<ArcoSezione>();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0].xc, x0 + 4, kEps);
    EXPECT_NEAR(a[1].xc, x0 - 21, kEps);
    EXPECT_NEAR(a[1].yc, 56, kEps);
    // Two top bars: dots 3 and 4 small, 0.4 inside the web's legs; four hanger dots.
    const auto piccoli = punti(g, 0.4);
    ASSERT_EQ(piccoli.size(), 2u + 4u);
    EXPECT_TRUE(ha_punto(piccoli, x0 + 3.4, 56.6));
    EXPECT_TRUE(ha_punto(piccoli, x0 + 26.6, 56.6));
    EXPECT_TRUE(ha_punto(piccoli, x0 - 21.6, 48.4));
    // Four bottom bars: the inner two at x0 + cf + 1 + 22/3 and + 44/3.
    const auto p = punti(g, 1);
    EXPECT_TRUE(ha_punto(p, x0 + 4 + 22.0 / 3, 4));
    EXPECT_TRUE(ha_punto(p, x0 + 4 + 44.0 / 3, 4));
    EXPECT_EQ(p.size(), 2u + 4u);
    const auto q = g.di_tipo<QuotaSezione>();
    ASSERT_EQ(q.size(), 5u);
    EXPECT_NEAR(q[0].x1, x0 - 25, kEps);
    EXPECT_NEAR(q[0].offset, -10, kEps);
    EXPECT_NEAR(q[4].y2, 60, kEps);
    EXPECT_NEAR(q[4].offset, -8, kEps);
    // Four top bars: dots 3 and 4 full; seven add the overhang middles and the axis.
    EXPECT_EQ(punti(GeometriaSezioneT(s, 4, 2), 1).size(), 4u + 2u);
    const auto sette = punti(GeometriaSezioneT(s, 7, 2), 1);
    EXPECT_EQ(sette.size(), 7u + 2u);
    EXPECT_TRUE(ha_punto(sette, x0 + 15, 56));
    EXPECT_TRUE(ha_punto(sette, x0 - 25 + 3 + 12.5 + 1, 56));
    EXPECT_EQ(punti(GeometriaSezioneT(s, 9, 2), 1).size(), 7u + 2u);  // no more than seven
}

TEST_F(Sezioni, TSideBarsFourLegsAndClosureCodes) {
    DatiSezione s = TSezione();
    s.FerriParete = "4" + fi + "12";
    const auto p = punti(GeometriaSezioneT(s, 2, 2), 1);
    for (const double dy : {18.0, 36.5}) {
        EXPECT_TRUE(ha_punto(p, 204, 57 - dy)) << dy;
        EXPECT_TRUE(ha_punto(p, 226, 57 - dy)) << dy;
    }
    // Four legs with a cap: inner legs, no hooks.
    s.NumBracci = 4;
    s.Chiusura = 90;
    DisegnoSezione g = GeometriaSezioneT(s, 2, 2);
    EXPECT_TRUE(g.di_tipo<ArcoSezione>().empty());
    auto st = tratti(g, StratoSezione::Staffa);
    ASSERT_EQ(st.size(), 11u + 4u);
    uguale(st[11], 203, 57 - 18, 227, 57 - 18);
    uguale(st[13], 200 - 22 + 74.0 / 3, 57, 200 - 22 + 74.0 / 3, 48);
    // Four legs, 180°: the two corner hooks and two more at the inner legs.
    s.Chiusura = 180;
    g = GeometriaSezioneT(s, 2, 2);
    const auto a = g.di_tipo<ArcoSezione>();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NEAR(a[2].yc, 57 - 1 - 18, kEps);
    EXPECT_NEAR(a[3].xc, 200 - 22 + 74.0 / 3 + 1, kEps);
    // An unknown code: neither hooks nor inner legs; the hangers stay.
    s.Chiusura = 0;
    g = GeometriaSezioneT(s, 2, 2);
    EXPECT_TRUE(g.di_tipo<ArcoSezione>().empty());
    EXPECT_EQ(tratti(g, StratoSezione::Staffa).size(), 11u);
    EXPECT_EQ(punti(g, 0.4).size(), 6u);
}

// Through the primitives: the colours, the filled dots and the arcs reach the picture.
TEST_F(Sezioni, DrawnOnThePictureAndSaved) {
    platform::Surface pic(600, 500);
    pic.set_auto_redraw(true);
    pic.scale(85, -58, 145, 14);
    DatiSezione s = Rettangolo();
    s.ArmSuperiore = "2" + fi + "20+2" + fi + "16+1" + fi + "14";
    s.ArmInferiore = "3" + fi + "16";
    s.FerriParete = "4" + fi + "12";
    s.AltQuote = 3;
    SezioneRettangolare(pic, s);
    EXPECT_EQ(Vista.XInizioDis, 100);
    EXPECT_EQ(Vista.YInizioDis, 0);
    int contorno = 0, staffa = 0, cerchi = 0, archi = 0;
    for (const auto& op : pic.ops()) {
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            if (l->color == platform::qb_color(0)) ++contorno;
            if (l->color == platform::qb_color(12)) ++staffa;
        } else if (const auto* c = std::get_if<platform::CircleOp>(&op)) {
            if (c->arc) {
                ++archi;
                EXPECT_NEAR(c->y, -(48 - 1), kEps);  // the centre's ordinate negated
            } else {
                ++cerchi;
                EXPECT_EQ(c->state.fill_style, platform::FillStyle::Solid);
                EXPECT_EQ(c->state.fill_color, platform::qb_color(12));
            }
        }
    }
    EXPECT_GE(contorno, 4);  // and the strokes of the text
    EXPECT_EQ(staffa, 6);
    EXPECT_EQ(archi, 1);
    EXPECT_EQ(cerchi, 12);
    EXPECT_EQ(Disegno.ColoreDis, 12);
    salva(pic, "trave-sezione-rettangolare.png");

    platform::Surface pt(700, 500);
    pt.set_auto_redraw(true);
    pt.scale(160, -75, 290, 20);
    DatiSezione t = TSezione();
    t.FerriParete = "4" + fi + "12";
    t.NumBracci = 4;
    OpzioniModulo.AltQuote = 3;
    SezioneT(pt, t, 5, 4);
    EXPECT_EQ(Disegno.ColoreDXF, "     1");
    salva(pt, "trave-sezione-t.png");
}

// A statement that fails leaves out only what it would have drawn: the log names the routine
// and its step, and the rest of the section is drawn.
TEST_F(Sezioni, AFailingElementIsLoggedAndTheRestDrawn) {
    std::vector<std::string> log;
    rt::set_log_sink([&](std::string_view t) { log.emplace_back(t); });
    platform::Surface pic(300, 300);
    pic.scale(80, -60, 150, 10);
    DatiSezione s = Rettangolo();
    s.Lancio = std::nan("");  // the hooks cannot be drawn
    SezioneRettangolare(pic, s);
    rt::set_log_sink({});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].starts_with("02-SR  cl: 4\r\nErrore ")) << log[0];
    int linee_rosse = 0, cerchi = 0;
    for (const auto& op : pic.ops()) {
        if (const auto* l = std::get_if<platform::LineOp>(&op)) linee_rosse += l->color == platform::qb_color(12);
        if (const auto* c = std::get_if<platform::CircleOp>(&op)) cerchi += c->arc ? 0 : 1;
    }
    EXPECT_EQ(linee_rosse, 4);  // the stirrup's legs, not its hooks
    EXPECT_EQ(cerchi, 4);       // the corner bars
}

// The sheet places each section from X0, the editor's support 1: with a left cantilever of 155
// the analysis' abscissas stand 10 away, the section does not.
TEST_F(Sezioni, PlacedAtTheEditorsSupportsWithTheBlockOrA135Closure) {
    TraveArmature t = prova::Trave({{155, 50}, {400, 50}, {500, 60, 70}, {400, 50}, {0, 50}});
    ASSERT_NE(DeltaAscisse(t), 0);
    StatoArmature a;
    EditorTrave e;
    PreparaTabelle(a, e, t.n);
    // A block over the middle of span 1 closed at 180 with 12 cm hooks.
    const int j = ++a.NumStaffe;
    e.CampataCorrente = 1;
    LeggiFerro(a, e, t, "centro", 100, 300);
    a.Staffe.ChiusuraStaf(j) = 180;
    a.Staffe.LancStaf(j) = 12;
    a.Staffe.BracBloc(j) = 4;
    const SceltaStaffe sc = BlocchiMezzeria(t, a);
    const TestiSezione testi{"3" + fi + "16", "4" + fi + "16", "2" + fi + "12"};
    const auto s1 = SezioneSullaTrave(t, a, sc, 1, testi, 500, 60, 5);
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->X1, t.XA[1] + 200 - 30 - 10);  // its right edge 10 left of the middle
    EXPECT_EQ(s1->Chiusura, 180);
    EXPECT_EQ(s1->Lancio, 12);
    EXPECT_EQ(s1->NumBracci, 4);
    EXPECT_EQ(s1->hs, 44);
    EXPECT_TRUE(s1->SezioneCampata);
    EXPECT_EQ(s1->ArmSuperiore, testi.ArmSuperiore);
    // Span 2 is wider than tall: centred on its middle. It has no block: 135° with AncStaf.
    const auto s2 = SezioneSullaTrave(t, a, sc, 2, testi, 500, 60, 5);
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->X1, t.XA[2] + 250 - 35);
    EXPECT_EQ(s2->Chiusura, 135);
    EXPECT_EQ(s2->Lancio, t.AncStaf);
    // A stale block index of another span is no block of this one.
    SceltaStaffe stale = sc;
    stale.BloccoStaffeCampata[2] = j;
    EXPECT_EQ(SezioneSullaTrave(t, a, stale, 2, testi, 500, 60, 5)->Chiusura, 135);
    // The left cantilever: measured from support 1, ends 10 left of its middle, depth less
    // twice the cover, corner bars only.
    const auto s0 = SezioneSullaTrave(t, a, sc, 0, testi, 500, 60, 5);
    ASSERT_TRUE(s0);
    EXPECT_EQ(s0->X1, t.XA[1] - 155.0 / 2 - 30 - 10);
    EXPECT_EQ(s0->hs, 50 - 6);
    EXPECT_FALSE(s0->SezioneCampata);
    // A missing cantilever and a section kind other than 1 and 2: no section.
    EXPECT_FALSE(SezioneSullaTrave(t, a, sc, 4, testi, 500, 60, 5));
    t.TipoSezione[3] = 3;
    EXPECT_FALSE(SezioneSullaTrave(t, a, sc, 3, testi, 500, 60, 5));
    // A T span: its web one flange width left of the middle.
    t.TipoSezione[3] = 2;
    t.BaseMaggiore[3] = 80;
    const auto s3 = SezioneSullaTrave(t, a, sc, 3, testi, 500, 60, 5);
    ASSERT_TRUE(s3);
    EXPECT_EQ(s3->X1, t.XA[3] + 200 - 80);
}

}  // namespace
}  // namespace dunor
