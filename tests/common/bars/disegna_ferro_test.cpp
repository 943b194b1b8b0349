// The bar painter: each kind's polyline, its labels on the picture and on the construction
// drawing, the stirrup blocks, and the module-specific branches.
#include "common/bars/disegna_ferro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "tests/common/bars/ferri_support.h"

namespace dunor {
namespace {

using ferri_test::blocco;
using ferri_test::ContenutoFoglio;
using ferri_test::ferro;
using ferri_test::linee;
using ferri_test::scritte;
using ferri_test::Scritta;
using ferri_test::Segmento;
using ferri_test::TestoFoglio;
using platform::qb_color;

const platform::Color kNero = qb_color(0);
const platform::Color kGrigio = qb_color(8);

// A sheet text found by its text; fails the test when missing.
const TestoFoglio& testo(const ContenutoFoglio& f, const std::string& t) {
    for (const auto& x : f.testi)
        if (x.testo == t) return x;
    ADD_FAILURE() << "no text \"" << t << "\" on the sheet";
    static const TestoFoglio nessuno;
    return nessuno;
}

// The text laid at (x, y) along `angolo`, as the sheet holds it (upright).
void vicino(const TestoFoglio& t, double x, double y, double angolo = 0) {
    const TestoFoglio a = ferri_test::Diritto({t.testo, x, y, t.altezza, angolo});
    EXPECT_NEAR(t.x, a.x, 1e-9) << t;
    EXPECT_NEAR(t.y, a.y, 1e-9) << t;
    EXPECT_NEAR(t.angolo, a.angolo, 1e-9) << t;
}

class DisegnaFerroTest : public ferri_test::FerriTest {};

TEST_F(DisegnaFerroTest, StraightBarWithoutLabelsDrawsOneSegmentAndNoText) {
    auto& w = apri_modulo(2);
    w.Picture1.set_draw_width(3);
    const int i = ferro("dir_inf", {{0, 10}, {500, 10}});
    DisegnaFerro("dir_inf        ", i, "Long", 1);

    EXPECT_EQ(w.aggiornati, (std::vector<std::string>{"dir_inf:1"}));
    EXPECT_EQ(w.Picture1.draw_width(), 1);
    const auto l = linee(PicArm.ops());
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], (Segmento{0, -10, 500, -10, kNero}));
    // The anchorages of zero length follow; nothing else has a length.
    for (std::size_t k = 1; k < l.size(); ++k) EXPECT_TRUE(l[k].x1 == l[k].x2 && l[k].y1 == l[k].y2) << l[k];
    EXPECT_TRUE(scritte(PicArm.ops()).empty());
    EXPECT_EQ(std::get<platform::LineOp>(PicArm.ops()[0]).state.draw_width, 2);
    // Nothing reaches the sheet outside a construction drawing.
    EXPECT_TRUE(foglio.ops().empty());
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_EQ(Vista.CoordMaxFerri, 10);
}

// Each kind's own polyline, drawn before its anchorages: the first segments on the picture.
struct CasoPolilinea {
    const char* tipo;
    int modulo;
    std::vector<std::pair<double, double>> vertici;
    std::vector<std::pair<int, int>> segmenti;  // vertex pairs, in drawing order
};
void PrintTo(const CasoPolilinea& c, std::ostream* os) { *os << c.tipo << " in module " << c.modulo; }

class Polilinee : public DisegnaFerroTest, public ::testing::WithParamInterface<CasoPolilinea> {};

TEST_P(Polilinee, EachKindDrawsItsOwnSegments) {
    const auto& c = GetParam();
    apri_modulo(c.modulo);
    Metodo.FerriAttesa = true;  // starter bars where the wall has them
    SezioneVerifica.TipoForo = 1;
    const int i = ferro(c.tipo, c.vertici);
    Armature.Ferri.ColoreFerro(i) = 4.4;  // rounded to red
    DisegnaFerro(c.tipo, i, "Long", 1);
    const auto l = linee(PicArm.ops());
    ASSERT_GE(l.size(), c.segmenti.size()) << c.tipo;
    for (std::size_t k = 0; k < c.segmenti.size(); ++k) {
        const auto [a, b] = c.segmenti[k];
        const Segmento atteso{c.vertici[a - 1].first, -c.vertici[a - 1].second, c.vertici[b - 1].first,
                              -c.vertici[b - 1].second, qb_color(4)};
        EXPECT_EQ(l[k], atteso) << c.tipo << " module " << c.modulo << " segment " << k;
    }
    // The next stroke is no further segment of the polyline.
    if (l.size() > c.segmenti.size()) {
        const auto& dopo = l[c.segmenti.size()];
        for (std::size_t a = 0; a + 1 < c.vertici.size(); ++a)
            EXPECT_FALSE(dopo == (Segmento{c.vertici[a].first, -c.vertici[a].second, c.vertici[a + 1].first,
                                           -c.vertici[a + 1].second, qb_color(4)}))
                << c.tipo << " module " << c.modulo << ": segment " << a + 1 << "-" << a + 2 << " drawn again";
    }
}

const std::vector<std::pair<double, double>> kQuattro = {{0, 0}, {0, 100}, {20, 80}, {20, 300}};
const std::vector<std::pair<double, double>> kTre = {{0, 0}, {50, 40}, {150, 40}};

INSTANTIATE_TEST_SUITE_P(
    Tipi, Polilinee,
    ::testing::Values(
        CasoPolilinea{"dir_inf", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"dir_sup", 1, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"app_inf", 9, {{0, 0}, {80, 0}}, {{1, 2}}},
        CasoPolilinea{"app_sup", 6, {{0, 0}, {80, 0}}, {{1, 2}}},
        CasoPolilinea{"fer_den", 12, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"fer_aeI", 12, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"fer_aeE", 12, kTre, {{1, 2}, {2, 3}}},
        // The wall's starter bars (kinds ending "_sin" and "_des") leave out their lap 2-3.
        CasoPolilinea{"pie_des", 12, kTre, {{1, 2}}},
        CasoPolilinea{"dir_sin", 12, kQuattro, {{1, 2}, {3, 4}}},
        CasoPolilinea{"dir_des", 12, kQuattro, {{1, 2}, {3, 4}}},
        // The same kinds elsewhere draw it.
        CasoPolilinea{"dir_sin", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        // The opening with a shape: a four-vertex bar is two pieces.
        CasoPolilinea{"dir_inf", 5, kQuattro, {{1, 2}, {3, 4}}},
        CasoPolilinea{"pie_inf", 5, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"sta_pli", 7, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"pie_med", 7, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"pie_sup", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"sup_pos", 9, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"inf_pos", 9, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"sup_neg", 9, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"inf_neg", 9, kTre, {{1, 2}, {2, 3}}},
        CasoPolilinea{"pie_pos", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"pie_neg", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"sup_inf", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"inf_sup", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"mol_sin", 2, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"mol_des", 9, kQuattro, {{1, 2}, {2, 3}, {3, 4}}},
        CasoPolilinea{"dir_par", 2, kQuattro, {{1, 2}, {3, 4}}}),
    [](const auto& info) { return std::string(info.param.tipo) + "_modulo" + std::to_string(info.param.modulo); });

TEST_F(DisegnaFerroTest, AnUnknownKindDrawsNothing) {
    apri_modulo(2);
    const int i = ferro("xyz_abc", kQuattro);
    Armature.Ferri.MostraPos(i) = 1;
    DisegnaFerro("xyz_abc", i, "Long", 1);
    EXPECT_TRUE(PicArm.ops().empty());
}

TEST_F(DisegnaFerroTest, CantileverBarsAnchorOutwardsWithTheirEndLegs) {
    apri_modulo(2);
    const std::vector<std::pair<double, double>> u = {{0, 0}, {-50, 0}, {-50, -20}, {0, -20}};
    for (const char* tipo : {"mol_sin", "mol_des"}) {
        PicArm.cls();
        Armature.NumFerri = 0;
        const int i = ferro(tipo, u);
        auto& f = Armature.Ferri;
        f.LancSin(i) = 10, f.LancDes(i) = 10;
        f.EstremoSin(i) = 900, f.DeltaXSin(i) = 3, f.DeltaYSin(i) = 5;
        f.EstremoDes(i) = 270180, f.DeltaXDes(i) = 3, f.DeltaYDes(i) = 5;
        DisegnaFerro(tipo, i, "Long", 1);
        const double s = std::string(tipo) == "mol_sin" ? 1 : -1;
        const auto l = linee(PicArm.ops());
        ASSERT_EQ(l.size(), 9u) << tipo;
        EXPECT_EQ(l[3], (Segmento{0, 0, 10 * s, 0, kNero})) << tipo;    // mol_sin to +X, mol_des to -X
        EXPECT_EQ(l[4], (Segmento{0, 20, 10 * s, 20, kNero})) << tipo;
        EXPECT_EQ(l[5], (Segmento{10 * s, 0, 10 * s, -5, kGrigio})) << tipo;  // 900: up, then back
        EXPECT_EQ(l[6], (Segmento{10 * s, -5, 10 * s - 3 * s, -5, kGrigio})) << tipo;
        EXPECT_EQ(l[7], (Segmento{10 * s, 20, 10 * s, 25, kGrigio})) << tipo;  // 270180: down, then back
        EXPECT_EQ(l[8], (Segmento{10 * s, 25, 10 * s - 3 * s, 25, kGrigio})) << tipo;
    }
}

TEST_F(DisegnaFerroTest, SideBarPairMirrorsTheLowerBarsLegs) {
    apri_modulo(2);
    const int i = ferro("dir_par", {{0, 10}, {300, 10}, {0, -10}, {300, -10}});
    auto& f = Armature.Ferri;
    f.LancSin(i) = 15, f.LancDes(i) = 15;
    f.DeltaXSin(i) = 5, f.DeltaYSin(i) = 5, f.DeltaXDes(i) = -5, f.DeltaYDes(i) = 5;
    DisegnaFerro("dir_par", i, "Long", 1);
    EXPECT_EQ(linee(PicArm.ops()), (std::vector<Segmento>{
                                       {0, -10, 300, -10, kNero},
                                       {0, 10, 300, 10, kNero},
                                       {0, -10, -15, -10, kNero},
                                       {0, 10, -15, 10, kNero},
                                       {300, -10, 315, -10, kNero},
                                       {300, 10, 315, 10, kNero},
                                       {-15, -10, -10, -15, kGrigio},
                                       {-15, 10, -20, 15, kGrigio},
                                       {315, -10, 310, -15, kGrigio},
                                       {315, 10, 320, 15, kGrigio},
                                   }));
}

TEST_F(DisegnaFerroTest, BarLabelShowsTheCountOrTheLength) {
    apri_modulo(2);
    Disegno.ColoreTesto = 0;
    const int i = ferro("dir_inf", {{0, 10}, {500, 10}});
    auto& f = Armature.Ferri;
    f.XEtichettaFi(i) = 100, f.YEtichettaFi(i) = 20;
    struct Caso {
        const char* testo;
        int num, lung;
        const char* atteso;
    };
    // A two-digit count once showed "6   L=350" for the length alone (TestoFerroMostrato has the
    // whole table).
    const Caso casi[] = {
        {"12\u00F816   L=350", 1, 0, "12\u00F816"},
        {"12\u00F816   L=350", 0, 1, "   L=350"},
    };
    for (const auto& c : casi) {
        PicArm.cls();
        f.TestoFerro(i) = c.testo;
        f.MostraNumFe(i) = c.num, f.MostraLtot(i) = c.lung;
        Vista.YRifDis = 100;
        const auto sheet = sul_foglio([&] { DisegnaFerro("dir_inf", i, "Long", 1, 0, 1000); });
        const auto s = scritte(PicArm.ops());
        ASSERT_EQ(s.size(), 1u) << c.testo;
        EXPECT_EQ(rt::rtrim(s[0].testo), c.atteso) << c.testo;
        EXPECT_EQ(s[0].x, 100);
        EXPECT_EQ(s[0].y, -20);
        ASSERT_EQ(sheet.testi.size(), 1u) << c.testo;
        EXPECT_EQ(sheet.testi[0].testo, rt::trim(c.atteso));
        vicino(sheet.testi[0], 1000 + 100, 158 + 20 - 8);  // one text height below its corner
        EXPECT_EQ(sheet.testi[0].altezza, 8);
    }
}

TEST_F(DisegnaFerroTest, SheetCopyIsTheViewShifted) {
    apri_modulo(2);
    Disegno.ColoreDis = 3;
    const int i = ferro("dir_inf", {{0, 10}, {500, 10}});
    auto& f = Armature.Ferri;
    f.LancSin(i) = 20, f.LancDes(i) = 20;
    f.EstremoSin(i) = 90, f.DeltaYSin(i) = 15;
    f.EstremoDes(i) = 90, f.DeltaYDes(i) = 15;
    Vista.YRifDis = 100;
    const auto sheet = sul_foglio([&] { DisegnaFerro("dir_inf", i, "Long", 1, 0, 1000); });
    EXPECT_EQ(sheet.linee, (std::vector<Segmento>{
                               {1000, 168, 1500, 168, 3},
                               {1000, 168, 980, 168, 3},
                               {980, 168, 980, 183, 3},
                               {1500, 168, 1520, 168, 3},
                               {1520, 168, 1520, 183, 3},
                           }));
    const auto l = linee(PicArm.ops());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[2], (Segmento{-20, -10, -20, -25, kGrigio}));
}

TEST_F(DisegnaFerroTest, PositionLabels) {
    apri_modulo(2);
    const int i = ferro("dir_inf", {{0, 10}, {500, 10}});
    const int m = ferro("mol_sin", kQuattro);
    const int s = ferro("sta_pli", kQuattro);
    for (int r : {i, m, s}) {
        Armature.Ferri.MostraPos(r) = 1;
        Armature.Ferri.XEtichettaPos(r) = 50, Armature.Ferri.YEtichettaPos(r) = 30;
    }
    const auto sheet = sul_foglio([&] {
        for (int r : {i, m, s}) DisegnaFerro(Armature.Ferri.TipoFerro(r), r, "Long", 1);
    });
    // h = FontPosDim = 8; on the picture 0.5 h right of the corner for the straight kinds,
    // -1.8 h for mol_sin, none for sta_pli.
    EXPECT_EQ(scritte(PicArm.ops()), (std::vector<Scritta>{{"Pos.1", 54, -30}, {"Pos.2", 50 - 14.4, -30}, {"Pos.3", 50, -30}}));
    vicino(testo(sheet, "Pos.1"), 54, 58 + 30 - 12);
    vicino(testo(sheet, "Pos.2"), 50, 58 + 30 - 12);
    vicino(testo(sheet, "Pos.3"), 50, 58 + 30 - 16);
}

TEST_F(DisegnaFerroTest, WallStarterBarsSkipTheLapAndCarryTwoCountLabels) {
    auto& muro = apri_modulo(12);
    Metodo.FerriAttesa = true;
    const int i = ferro("dir_sin", {{0, 0}, {0, 150}, {10, 100}, {10, 300}});
    auto& f = Armature.Ferri;
    f.EtichettaFe1(i) = "3\u00F816   L=150", f.XEtichettaFe1(i) = 20, f.YEtichettaFe1(i) = 50;
    f.EtichettaFe2(i) = "3\u00F816   L=200", f.XEtichettaFe2(i) = 30, f.YEtichettaFe2(i) = 250;
    f.MostraNumFe(i) = 1;
    f.MostraPos(i) = 1;
    f.DeltaXDes(i) = 5;
    muro.SetTag("armatura interna");
    const auto sheet = sul_foglio([&] { DisegnaFerro("dir_sin", i, "Long", 1, 0, 0, 50); });

    const auto pic_scritte = scritte(PicArm.ops());
    ASSERT_EQ(pic_scritte.size(), 3u);
    EXPECT_EQ(pic_scritte[1], (Scritta{"3\u00F816", 20, -50}));
    EXPECT_EQ(pic_scritte[2], (Scritta{"3\u00F816", 30, -250}));
    // On the sheet the inner reinforcement after the lap lies 50 to the left; the right end leg
    // as well, its straight anchorage not.
    ASSERT_GE(sheet.linee.size(), 6u);
    EXPECT_EQ(sheet.linee[0], (Segmento{0, 58, 0, 208, 0}));
    EXPECT_EQ(sheet.linee[1], (Segmento{-40, 158, -40, 358, 0}));
    EXPECT_EQ(sheet.linee[4], (Segmento{10, 358, 10, 358, 0}));
    EXPECT_EQ(sheet.linee[5], (Segmento{-40, 358, -35, 358, 0}));
    // Count labels: across segment 1-2 (azimuth 0, so at -90 degrees), 5 heights down.
    ASSERT_EQ(sheet.testi.size(), 3u);
    vicino(sheet.testi[1], 0 - 4, 58 + 50 - 40, -90);
    vicino(sheet.testi[2], 10 - 4, 58 + 250 - 40, -90);
    EXPECT_EQ(sheet.testi[1].testo, "3\u00F816");

    // With the texts kept off the sheet: the same lines and no text.
    Vista.NascondiTestiFerri = true;
    f.MostraQuote(i) = 1;
    const auto senza = sul_foglio([&] { DisegnaFerro("dir_sin", i, "Long", 1, 0, 0, 50); });
    EXPECT_EQ(senza.linee, sheet.linee);
    EXPECT_TRUE(senza.testi.empty());
    EXPECT_FALSE(scritte(PicArm.ops()).empty());
}

TEST_F(DisegnaFerroTest, StirrupBlocks) {
    apri_modulo(2);
    Materiali.Copriferro = 3;
    Vista.MargineDis = 20;
    Vista.YRifDis = 100;
    Armature.NumFerri = 2;
    const int j = blocco("unico", 0, -30, 100, 30, 20);
    auto& s = Armature.Staffe;
    s.DistPrimaStaffa(j) = 5;
    s.TestoBlocco(j) = "5\u00F88/20", s.XEtichettaBlocco(j) = 10, s.YEtichettaBlocco(j) = 50;
    s.XEtichettaPosBlocco(j) = 60, s.YEtichettaPosBlocco(j) = 50;
    s.MostraNumSt(j) = 1, s.MostraPosStaf(j) = 1;
    const auto sheet = sul_foglio([&] { DisegnaFerro("unico", j, "Staf", 1, 0, 1000); });

    const auto box = ferri_test::riquadri(PicArm.ops());
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].color, kGrigio);
    EXPECT_EQ(box[0].x1, 0);
    EXPECT_EQ(box[0].y1, -30);
    EXPECT_EQ(box[0].x2, 100);
    EXPECT_EQ(box[0].y2, 30);
    std::vector<Segmento> attese, sul;
    for (double x : {5, 25, 45, 65, 85}) {
        attese.push_back({x, -30, x, 30, qb_color(4)});
        sul.push_back({1000 + x, 77, 1000 + x, 17, 0});  // from 100 - 20 - 3, as deep as the block
    }
    EXPECT_EQ(linee(PicArm.ops()), attese);
    EXPECT_EQ(sheet.linee, sul);
    // The label stands one cover below its Y; the position continues the bars' numbering.
    EXPECT_EQ(scritte(PicArm.ops()), (std::vector<Scritta>{{"5\u00F88/20" + std::string(24, ' '), 10, -47}, {"Pos.3", 60, -50}}));
    vicino(testo(sheet, "5\u00F88/20"), 1010, 100 - 23 + 20 - 16);
    vicino(testo(sheet, "Pos.3"), 1060, 100 - 23 + 20 - 16);

    // No spacing: the outline and the labels only. The block label reaches the sheet even
    // when it is hidden on the picture.
    PicArm.cls();
    s.PasBloc(j) = 0;
    s.MostraNumSt(j) = 0;
    const auto vuoto = sul_foglio([&] { DisegnaFerro("unico", j, "Staf", 1, 0, 1000); });
    EXPECT_TRUE(linee(PicArm.ops()).empty());
    EXPECT_EQ(ferri_test::riquadri(PicArm.ops()).size(), 1u);
    EXPECT_EQ(scritte(PicArm.ops()), (std::vector<Scritta>{{"Pos.3", 60, -50}}));
    EXPECT_TRUE(vuoto.linee.empty());
    testo(vuoto, "5\u00F88/20");
}

TEST_F(DisegnaFerroTest, InvertedBeamBlocksHangFromTheHighestReference) {
    apri_modulo(6);
    Materiali.Copriferro = 3;
    Vista.MargineDis = 20;
    Vista.YRifDis = 100;
    const int a = blocco("sinistra", 0, -30, 40, 30, 20);
    const int b = blocco("destra", 200, -30, 240, 30, 20);
    Armature.Staffe.QuotaBlocco(a) = 10;
    Armature.Staffe.QuotaBlocco(b) = 25;
    Armature.Staffe.TestoBlocco(a) = "A";
    const auto sheet = sul_foglio([&] { DisegnaFerro("sinistra", a, "Staf", 1); });
    ASSERT_FALSE(sheet.linee.empty());
    EXPECT_EQ(sheet.linee[0], (Segmento{0, 62, 0, 2, 0}));  // 10 + 100 - 20 - 3 - 25
    vicino(testo(sheet, "A"), 0, 100 - 20 - 25 - 9 - 8);
}

TEST_F(DisegnaFerroTest, SlabOpeningKeepsItsOwnValuesAndTexts) {
    auto& w = apri_modulo(5);
    SezioneVerifica.TipoForo = 2;
    const int i = ferro("dir_inf", kQuattro);
    auto& f = Armature.Ferri;
    f.TestoFerro(i) = "2\u00F812   L=300";
    f.EtichettaFe2(i) = "2\u00F812 L=150+150";
    f.XEtichettaFe1(i) = 70, f.YEtichettaFe1(i) = 90;
    f.XEtichettaFi(i) = 10, f.YEtichettaFi(i) = 20;
    f.MostraNumFe(i) = 1, f.MostraPos(i) = 1;
    const auto sheet = sul_foglio([&] { DisegnaFerro("dir_inf", i, "Long", 1); });
    EXPECT_TRUE(w.aggiornati.empty());
    const auto s = scritte(PicArm.ops());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1], (Scritta{"2\u00F812", 70, -90}));  // a four-vertex bar's label corner
    // On the sheet the position text is empty and the label is the opening's own.
    ASSERT_EQ(sheet.testi.size(), 2u);
    EXPECT_EQ(sheet.testi[0].testo, "");
    EXPECT_EQ(sheet.testi[1].testo, "2\u00F812 L=150+150");
    vicino(sheet.testi[1], 10, 58 + 20 - 0.9 * 8);
}

TEST_F(DisegnaFerroTest, BentBarIndicatorsOnlyOnLegsThatRunRight) {
    apri_modulo(2);
    const int i = ferro("pie_pos", {{100, 20}, {50, 20}, {100, -20}, {200, -20}});
    Armature.Ferri.MostraIndicatore(i) = 1;
    const auto sheet = sul_foglio([&] { DisegnaFerro("pie_pos", i, "Long", 1); });
    // The first leg runs to -X: no "sup" there.
    EXPECT_EQ(scritte(PicArm.ops()), (std::vector<Scritta>{{"inf", 62.5, -10}, {"sup", 125, 20}}));
    ASSERT_EQ(sheet.testi.size(), 2u);
    const double direzione = std::atan2(50, -40) * 180 / 3.14159265358979323846;  // azimuth of leg 2
    vicino(sheet.testi[0], 62.5, 58 + 10 - 12, direzione - 90);
    vicino(sheet.testi[1], 125 - 8, 58 - 20 - 8);
}

TEST_F(DisegnaFerroTest, StairIndicatorsAndLabelsFollowTheLevelDifference) {
    apri_modulo(9);
    Vista.DislivelloScala = -150;
    const int i = ferro("app_sup", {{0, 0}, {100, 0}});
    auto& f = Armature.Ferri;
    f.TestoFerro(i) = "4\u00F810   L=100";
    f.MostraNumFe(i) = 1, f.MostraPos(i) = 1;
    f.XEtichettaFi(i) = 30, f.YEtichettaFi(i) = 5, f.XEtichettaPos(i) = 60, f.YEtichettaPos(i) = 5;
    f.LancSin(i) = 20;
    const int m = ferro("mol_des", {{0, 0}, {-40, 0}, {-40, -20}, {0, -20}});
    f.MostraIndicatore(m) = 1;
    const auto sheet = sul_foglio([&] {
        DisegnaFerro("app_sup", i, "Long", 1);
        DisegnaFerro("mol_des", m, "Long", 1);
    });
    // A descending stair moves the top bar's texts: the position half its anchorage to the left.
    vicino(testo(sheet, "Pos.1"), 60 - 10, 58 + 5 - 0.8 * 8);
    vicino(testo(sheet, "4\u00F810"), 30 - 8, 58 + 5 + 0.2 * 8);
    // The stair's U bars carry "sup" and "inf".
    vicino(testo(sheet, "sup"), -40 + 10, 58 + 0 - 8);
    vicino(testo(sheet, "inf"), -40 + 10, 58 - 20 - 8);
}

// Every kind in every module that draws bars, with every label and dimension shown, draws the
// same strokes on the sheet as on the picture, shifted to the bar's place.
TEST_F(DisegnaFerroTest, EveryKindInEveryModuleCopiesItsStrokesToTheSheet) {
    const char* tipi[] = {"dir_inf", "dir_sup", "app_inf", "app_sup", "dir_sin", "dir_des", "fer_den", "fer_aeI",
                          "fer_aeE", "pie_des", "sta_pli", "pie_inf", "pie_sup", "pie_med", "sup_pos", "inf_pos",
                          "sup_neg", "inf_neg", "pie_pos", "pie_neg", "sup_inf", "inf_sup", "mol_sin", "mol_des",
                          "dir_par"};
    const double estremi_sin[] = {180, 90, 135, 900, 225, 270, 2700};
    const double estremi_des[] = {0, 90, 45, 90180, 315, 270, 270180};
    for (int modulo = 1; modulo <= 20; ++modulo) {
        apri_modulo(modulo);
        Metodo.FerriAttesa = modulo == 12;
        Vista.DislivelloScala = 120;
        int n = 0;
        for (const char* tipo : tipi) {
            Armature.NumFerri = 0;
            const int i = ferro(tipo, {{0, 0}, {40, 60}, {160, 60}, {200, 0}});
            auto& f = Armature.Ferri;
            f.TestoFerro(i) = "2\u00F816   L=300";
            f.EtichettaFe1(i) = "1\u00F810", f.EtichettaFe2(i) = "2\u00F810";
            f.MostraPos(i) = f.MostraIndicatore(i) = f.MostraNumFe(i) = f.MostraLtot(i) = f.MostraQuote(i) = 1;
            f.LancSin(i) = 15, f.LancDes(i) = 25;
            f.EstremoSin(i) = estremi_sin[n % 7], f.EstremoDes(i) = estremi_des[n % 7];
            f.DeltaXSin(i) = 7, f.DeltaYSin(i) = -11, f.DeltaXDes(i) = 9, f.DeltaYDes(i) = 13;
            ++n;
            PicArm.cls();
            Vista.YRifDis = 40;
            ferri_test::ContenutoFoglio sheet;
            try {
                sheet = sul_foglio([&] { DisegnaFerro(tipo, i, "Long", 2, 0.3, 500); });
            } catch (const std::exception& e) {
                ADD_FAILURE() << tipo << " in module " << modulo << ": " << e.what();
                continue;
            }
            const auto vista = linee(PicArm.ops());
            ASSERT_EQ(sheet.linee.size(), vista.size()) << tipo << " in module " << modulo;
            for (std::size_t k = 0; k < vista.size(); ++k) {
                const Segmento atteso{vista[k].x1 + 500, -vista[k].y1 + 98, vista[k].x2 + 500, -vista[k].y2 + 98, 0};
                EXPECT_TRUE(ferri_test::uguale(sheet.linee[k], atteso))
                    << tipo << " in module " << modulo << ", stroke " << k << ": " << sheet.linee[k] << " for "
                    << atteso;
            }
            for (const auto& t : sheet.testi)
                EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.angolo))
                    << tipo << " in module " << modulo << ": " << t;
            EXPECT_EQ(Disegno.UsaCoordAss, 0);
        }
        // A block: on the sheet the same stirrups as on the picture, hanging from the block's
        // reference (the columns draw theirs across, from corner 1 up to corner 4: none here).
        Armature.NumStaffe = 0;
        const int j = ferri_test::blocco("centro", 0, -30, 100, 30, 20);
        Armature.Staffe.MostraNumSt(j) = Armature.Staffe.MostraPosStaf(j) = 1;
        PicArm.cls();
        const auto sheet = sul_foglio([&] { DisegnaFerro("centro", j, "Staf", 2, 0, 500); });
        const auto vista = linee(PicArm.ops());
        ASSERT_EQ(vista.size(), modulo == 11 ? 0u : 6u) << "module " << modulo;
        ASSERT_EQ(sheet.linee.size(), vista.size()) << "module " << modulo;
        for (std::size_t k = 0; k < sheet.linee.size(); ++k)
            EXPECT_EQ(sheet.linee[k].x1, vista[k].x1 + 500) << "module " << modulo;
        EXPECT_GE(sheet.testi.size(), 2u) << "module " << modulo;
    }
}

}  // namespace
}  // namespace dunor
