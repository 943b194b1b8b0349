// The knee beam's result diagrams: the envelope segments with their jumps, the fixed-end curve
// only with the strip option, the three panels with their bitmaps (written and read back), the
// load schemes' scales, the reference bar, the read-outs, and a bitmap folder that cannot be
// written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/drawings/scalag_diagrammi.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// The default stair (typed loads) with both cantilevers, F2 1000 kg at 200 and M1 500 kgm at
// 300, by allowable stresses (the actions at their values).
RisultatiScalaG calcola(bool vincoli_mf, std::initializer_list<std::pair<int, const char*>> modifiche = {}) {
    rt::set_decimal_separator(',');
    DatiScalaG d;
    const char* testi[kNumCampiScalaG] = {
        "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "100", "80", "120", "20", "30",
        "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
        "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "1000", "200", "500", "300", "0", "0", "0", "0",
        "375", "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0",
        "0,0", "0", "0", "0"};
    for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
    for (const auto& [i, t] : modifiche) d.TXT_Dati[static_cast<std::size_t>(i)] = t;
    LeggiDatiMaschera(d);
    GeoGradino(d);
    StatoOpzioniModulo o;
    o.VincoliMf = vincoli_mf;
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.TipoAcciaio = "B450C";
    dm.Copriferro = 3;
    dm.CoeffOmog = 15;
    const MaterialiCalcolo m = CalcolaMateriali(dm);
    const AmbienteCarichiScalaG a{o};
    RisultatiScalaG r = AnalizzaScalaG(d, {a, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
    rt::set_decimal_separator('.');
    return r;
}

bool ha(const std::vector<SegmentoDiagramma>& v, double x1, double y1, double x2, double y2) {
    return std::any_of(v.begin(), v.end(), [&](const SegmentoDiagramma& s) {
        return std::abs(s.x1 - x1) < 1e-9 && std::abs(s.y1 - y1) < 1e-9 && std::abs(s.x2 - x2) < 1e-9 &&
               std::abs(s.y2 - y2) < 1e-9;
    });
}

// Lines of one colour on a surface, in its scale units.
std::vector<platform::LineOp> linee(const platform::Surface& s, platform::Color colore) {
    std::vector<platform::LineOp> v;
    for (const platform::DrawOp& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == colore) v.push_back(*l);
    return v;
}

std::int32_t altezza_bmp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    char h[26] = {};
    f.read(h, 26);
    std::int32_t a = 0;
    std::memcpy(&a, h + 22, 4);
    return std::abs(a);
}

TEST(DiagrammiScalaG, SegmentiConISaltiEIlTrattoIncastrato) {
    const RisultatiScalaG r = calcola(false);
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    const double x0 = 200, y0 = -100, s = 10;
    const std::vector<SegmentoDiagramma> m = SegmentiMomentoScalaG(r, x0, y0, s);
    const auto& cam = r.MomentoCam;
    EXPECT_TRUE(ha(m, x0 + 49, y0 - cam[49] / s, x0 + 50, y0 - cam[50] / s));
    // The couple of 500 at 300: the jump to the after-couple value right after sample 300.
    ASSERT_EQ(r.DopoM1.Tratto, "C");
    EXPECT_NEAR(r.DopoM1.Valore - cam[300], 500, 1e-6);
    EXPECT_TRUE(ha(m, x0 + 300, y0 - cam[300] / s, x0 + 300, y0 - r.DopoM1.Valore / s));
    // The left cantilever from its tip on the axis; the support verticals from the axis.
    EXPECT_TRUE(ha(m, x0 - 100, y0, x0 - 100, y0 - r.MomentoSin[0] / s) || r.MomentoSin[0] == 0);
    EXPECT_TRUE(ha(m, x0 - 100, y0 - r.MomentoSin[0] / s, x0 - 99, y0 - r.MomentoSin[1] / s));
    EXPECT_TRUE(ha(m, x0, y0, x0, y0 - std::min(cam[0], r.MomentoSin[100]) / s));
    // No fixed-end curve without the strip option; with it, from the axis at the inner face.
    EXPECT_FALSE(ha(m, x0 + 15, y0, x0 + 15, y0 - r.MomentoIncas[15] / s));
    const RisultatiScalaG rf = calcola(true);
    const std::vector<SegmentoDiagramma> mf = SegmentiMomentoScalaG(rf, x0, y0, s);
    EXPECT_TRUE(ha(mf, x0 + 15, y0, x0 + 15, y0 - rf.MomentoIncas[15] / s));
    EXPECT_TRUE(ha(mf, x0 + 525, y0 - rf.MomentoIncas[525] / s, x0 + 525, y0));
    // The shear: the force's jump to its after-force value after sample 200, the support jump.
    const std::vector<SegmentoDiagramma> t = SegmentiTaglioScalaG(r, x0, y0, s);
    const auto& V = r.TaglioCam;
    ASSERT_EQ(r.DopoF2.Tratto, "C");
    EXPECT_TRUE(ha(t, x0 + 200, y0 + V[200] / s, x0 + 200, y0 + r.DopoF2.Valore / s));
    EXPECT_NEAR(V[200] - r.DopoF2.Valore, 1000, 1e-6);
    EXPECT_TRUE(ha(t, x0, y0 + r.TaglioSin[100] / s, x0, y0 + V[0] / s));
    EXPECT_TRUE(SegmentiMomentoScalaG(r, x0, y0, 0).empty());
    EXPECT_TRUE(SegmentiTaglioScalaG(RisultatiScalaG{}, x0, y0, 1).empty());
    // Without cantilevers: nothing left of the left support.
    const RisultatiScalaG n = calcola(false, {{kSgLuceSbalzoSx, "0"}, {kSgLuceSbalzoDx, "0"}});
    ASSERT_TRUE(n.riuscito) << n.messaggio;
    for (const SegmentoDiagramma& g : SegmentiMomentoScalaG(n, x0, y0, s)) EXPECT_GE(std::min(g.x1, g.x2), x0);
    // A force over the left support jumps at the support only.
    const RisultatiScalaG f = calcola(false, {{kSgAscissaF2, "0"}});
    ASSERT_TRUE(f.riuscito) << f.messaggio;
    const std::vector<SegmentoDiagramma> tf = SegmentiTaglioScalaG(f, x0, y0, s);
    for (const SegmentoDiagramma& g : tf)
        if (g.x1 == g.x2 && g.x1 > x0 && g.x1 < x0 + 540) ADD_FAILURE() << "a vertical at " << g.x1 - x0;
}

TEST(DiagrammiScalaG, PannelliBitmapELetture) {
    for (bool mf : {false, true}) {
        const RisultatiScalaG r = calcola(mf);
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        const fs::path cartella = fs::temp_directory_path() / ("dunor_scalag_" + std::to_string(::getpid())) / "Img";
        fs::create_directories(cartella);
        ContestoViste c;
        c.CartellaImmagini = cartella.string();
        c.NomeFileBase = "prova";
        platform::Surface p1(300, 600), p2(1000, 400), p3(1000, 400);
        const SchemiCaricoScalaG sc = DisegnaSchemiCarico(p1, r, c);
        const EsitoDiagrammaScalaG em = DisegnaDiagrammaMomento(p2, r, c);
        const EsitoDiagrammaScalaG et = DisegnaDiagrammaTaglio(p3, r, c);
        for (const char* f : {"prova_CdC.bmp", "prova_Mom.bmp", "prova_Tag.bmp"}) EXPECT_TRUE(fs::exists(cartella / f)) << f;
        EXPECT_TRUE(sc.ImmagineNonSalvata.empty());
        // The load schemes' picture: 160 pixels high with one scheme, 300 with the fixed-end one.
        EXPECT_EQ(altezza_bmp(cartella / "prova_CdC.bmp"), (mf ? 300 : 160));
        EXPECT_EQ(altezza_bmp(cartella / "prova_Mom.bmp"), 400);
        // On screen: a force of 1000 kg is an arrow 50 units long, a landing load of 500 kg/m² a
        // block 50 units high.
        const auto frecce = linee(p1, platform::qb_color(9));
        EXPECT_TRUE(std::any_of(frecce.begin(), frecce.end(), [](const platform::LineOp& l) {
            return l.x1 == l.x2 && std::abs(std::abs(l.y2 - l.y1) - 50) < 1e-9;
        }));
        ASSERT_FALSE(sc.Blocchi.empty());
        EXPECT_NEAR(sc.Blocchi.front().y2 - sc.Blocchi.front().y1, 50, 1e-9);
        EXPECT_EQ(sc.Blocchi.size(), mf ? 8u : 4u);

        // The beam 100 + 540 + 80 on 720 + 150: the left support at 435 − 360 + 100 = 175, raised
        // to 180.
        const ImpostazioneDiagrammaScalaG& im = em.Imp;
        EXPECT_DOUBLE_EQ(im.ScaleWidth, 870);
        EXPECT_DOUBLE_EQ(im.OrigineVista[1], 180);
        EXPECT_DOUBLE_EQ(im.OrigineVista[0], 80);
        EXPECT_DOUBLE_EQ(im.OrigineVista[2], 720);
        EXPECT_NEAR(im.Scala, 2 * r.Progetto.Flessione.MomentoMax / (im.ScaleHeight - 29 * im.k), 1e-9);
        EXPECT_NEAR(et.Imp.Scala, 2 * r.Progetto.Staffe.TaglioMax / (et.Imp.ScaleHeight - 28 * et.Imp.k), 1e-9);

        // Read-outs: at the curve's height over 250 of the span the moment there; on the left
        // cantilever negative from the left support; 30 beyond the right support X=30.
        const double x = im.OrigineVista[1] + 250, M = r.MomentoCam[250];
        const double y = M / im.Scala - im.YAsse;
        LetturaDiagrammaScalaG l = MouseMoveDiagrammaScalaG(p2, &p3, r, true, x, y, c);
        EXPECT_EQ(l.TrattoCorrente, 1);
        EXPECT_NEAR(l.Valore, M, 1e-6);
        EXPECT_EQ(l.ToolTip, "X=250 [cm]  M=" + rt::format_number(M, "0.0") + " [kg\xC2\xB7m]");
        l = MouseMoveDiagrammaScalaG(p2, &p3, r, true, im.OrigineVista[0] + 30, y, c);
        EXPECT_EQ(l.TrattoCorrente, 0);
        EXPECT_EQ(l.ToolTip.rfind("X=-70 [cm]", 0), 0u) << l.ToolTip;
        l = MouseMoveDiagrammaScalaG(p3, &p2, r, false, im.OrigineVista[2] + 30, -et.Imp.YAsse, c);
        EXPECT_EQ(l.TrattoCorrente, 2);
        EXPECT_EQ(l.ToolTip, "X=30 [cm]  T=0.0 [kg]");
        l = MouseMoveDiagrammaScalaG(p2, &p3, r, true, im.OrigineVista[2] + 81, y, c);
        EXPECT_TRUE(l.ToolTip.empty());
        EXPECT_FALSE(l.SullaTrave);
        // The first block: the left landing's permanent load.
        const BloccoCaricoScalaG& b = sc.Blocchi.front();
        l = MouseMoveSchemiScalaG(p1, sc, r, (b.x1 + b.x2) / 2, -(b.y1 + b.y2) / 2, c);
        EXPECT_EQ(l.ToolTip, "Qperm = 500 [kg/m\xC2\xB2]");
        const BloccoCaricoScalaG& v = sc.Blocchi[3];
        ASSERT_TRUE(v.variabile);
        l = MouseMoveSchemiScalaG(p1, sc, r, (v.x1 + v.x2) / 2, -(v.y1 + v.y2) / 2, c);
        EXPECT_EQ(l.ToolTip, "Qk_scala = 400 [kg/m\xC2\xB2]");
        fs::remove_all(cartella.parent_path());
    }
}

// The reference bar: with the largest moment 2000 kgm on a panel 400 pixels high it shows 1000
// (2000 would be 185 pixels, more than half of the 209 above the axis).
TEST(DiagrammiScalaG, BarraDiRiferimento) {
    RisultatiScalaG r;
    r.riuscito = true;
    r.Calcolo.LuceComplessiva = 850;
    r.Progetto.Flessione.MomentoMax = 2000;
    const ImpostazioneDiagrammaScalaG d = ImpostaDiagrammaScalaG(r, true, 1000, 400);
    EXPECT_NEAR(2000 / d.Scala / d.k, 185.5, 0.5);
    EXPECT_NEAR(-d.YAsse / d.k, 209, 1e-9);
    EXPECT_EQ(ValoreBarraScalaG(d.Scala, d.YAsse), 1000);
}

// A bitmap folder that cannot be written: the diagrams are drawn all the same and name the file.
TEST(DiagrammiScalaG, CartellaImmaginiNonScrivibile) {
    const RisultatiScalaG r = calcola(false);
    ASSERT_TRUE(r.riuscito);
    const fs::path base = fs::temp_directory_path() / ("dunor_scalag_ro_" + std::to_string(::getpid()));
    fs::create_directories(base);
    std::ofstream(base / "Img") << "un file, non una cartella";
    ContestoViste c;
    c.CartellaImmagini = (base / "Img").string();
    c.NomeFileBase = "prova";
    platform::Surface p1(300, 600), p2(1000, 400);
    const SchemiCaricoScalaG sc = DisegnaSchemiCarico(p1, r, c);
    const EsitoDiagrammaScalaG em = DisegnaDiagrammaMomento(p2, r, c);
    EXPECT_EQ(sc.ImmagineNonSalvata, c.Immagine("_CdC.bmp"));
    EXPECT_EQ(em.ImmagineNonSalvata, c.Immagine("_Mom.bmp"));
    EXPECT_FALSE(sc.Blocchi.empty());
    EXPECT_GT(linee(p2, platform::qb_color(12)).size(), 100u);
    fs::remove_all(base);
}

}  // namespace
}  // namespace dunor
