// The stair's moment and shear diagrams and their panels: the curves on the run's arrays, the
// steps at a couple and at a force, the fixed-end curve only with the strip criterion, the
// panel's origin and scale bar, the bitmaps, the read-outs, and a stair without load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/materials/materiali.h"
#include "modules/stair_slab/drawings/scala_diagrammi.h"
#include "modules/stair_slab/drawings/viste_diagrammi_scala.h"
#include "modules/stair_slab/drawings/viste_resistenti_scala.h"
#include "runtime/format.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"
#include "platform/image.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

MaterialiCalcolo Materiali() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = 2.5;
    d.CoeffOmog = 15;
    d.WLim1 = 0.4, d.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(d);
}

// Landings 120 and 120, flight 300, both cantilevers, a couple of 400 at 200 and a force of 500
// at 100 in the span; slab H deep.
RisultatiScala Calcola(bool mf, double carico = 450, double H = 16) {
    DatiScala d = testing::ScalaTipo();
    d.AltezzaSolaio = H;
    d.SolaioAlleggerito = 0;
    d.MetodoCalcolo = 1;
    d.LuceSbalzoSx = 80, d.LuceSbalzoDx = 60;
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = carico;
    d.CaricoG2Pianerottolo = d.CaricoG2Rampa = carico / 3;
    d.CaricoVariabile = carico;
    d.ForzaF1 = carico > 0 ? 500 : 0, d.AscissaF1 = 100;
    d.MomentoM1 = carico > 0 ? 400 : 0, d.AscissaM1 = 200;
    OpzioniScala o;
    o.VincoliMf = mf;
    o.NumDiametri = 13;
    return AnalizzaScala(d, Materiali(), o);
}

bool Ha(const std::vector<SegmentoDiagramma>& v, double x1, double y1, double x2, double y2) {
    return std::any_of(v.begin(), v.end(), [&](const SegmentoDiagramma& s) {
        return std::abs(s.x1 - x1) < 1e-9 && std::abs(s.y1 - y1) < 1e-9 && std::abs(s.x2 - x2) < 1e-9 &&
               std::abs(s.y2 - y2) < 1e-9;
    });
}

TEST(DiagrammiScala, CurveSuiValoriConIGradiniEIlTrattoIncastrato) {
    const RisultatiScala r = Calcola(false);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double x0 = 200, y0 = -100, s = 10;
    const std::vector<SegmentoDiagramma> m = SegmentiMomentoScala(r, x0, y0, s);
    const auto& cam = r.Momento[TrattoScala::Cam];
    // A sample of the span, hogging above the axis: y = y0 − M/s.
    EXPECT_TRUE(Ha(m, x0 + 49, y0 - cam[49] / s, x0 + 50, y0 - cam[50] / s));
    // The couple: a vertical of its design value (1.5 × 400) after the sample at 200.
    ASSERT_EQ(r.SaltoM[0].tratto, 'C');
    EXPECT_TRUE(Ha(m, x0 + 200, y0 - cam[200] / s, x0 + 200, y0 - (cam[200] + 600) / s));
    // The left cantilever from its tip on the axis.
    EXPECT_TRUE(Ha(m, x0 - 80, y0, x0 - 79, y0 - r.Momento[TrattoScala::Sin][1] / s));
    // No fixed-end curve without the strip criterion: nothing leaves the axis at the left face.
    EXPECT_FALSE(Ha(m, x0 + 15, y0, x0 + 15, y0 - r.Momento[TrattoScala::Incas][15] / s));
    const RisultatiScala rf = Calcola(true);
    const std::vector<SegmentoDiagramma> mf = SegmentiMomentoScala(rf, x0, y0, s);
    EXPECT_TRUE(Ha(mf, x0 + 15, y0, x0 + 15, y0 - rf.Momento[TrattoScala::Incas][15] / s));
    EXPECT_GT(mf.size(), m.size());

    // The shear: the force's jump of −1.5 × 500 after the sample at 100, the support jump.
    const std::vector<SegmentoDiagramma> t = SegmentiTaglioScala(r, x0, y0, s);
    const auto& V = r.Taglio[TrattoScala::Cam];
    EXPECT_TRUE(Ha(t, x0 + 100, y0 + V[100] / s, x0 + 100, y0 + (V[100] - 750) / s));
    EXPECT_TRUE(Ha(t, x0, y0 + r.Taglio[TrattoScala::Sin].back() / s, x0, y0 + V[0] / s));
    // No scale, no curve.
    EXPECT_TRUE(SegmentiMomentoScala(r, x0, y0, 0).empty());
    EXPECT_TRUE(SegmentiTaglioScala(RisultatiScala{}, x0, y0, 1).empty());
}

TEST(DiagrammiScala, PannelliBitmapELetture) {
    const RisultatiScala r = Calcola(false);
    ASSERT_TRUE(r.Riuscito);
    const fs::path cartella = fs::temp_directory_path() / ("dunor_scala_" + std::to_string(::getpid())) / "Img";
    fs::create_directories(cartella);
    ContestoViste c;
    c.CartellaImmagini = cartella.string();
    c.NomeFileBase = "prova";
    platform::Surface p1(300, 600), p2(1000, 300), p3(1000, 300);
    const SchemaCarichiScala sc = DiagrammaCarichi(p1, r, c);
    const ImpostazioneDiagrammaScala im = DiagrammaInviluppoMomenti(p2, r, c);
    const ImpostazioneDiagrammaScala it = DiagrammaInviluppoTagli(p3, r, c);
    for (const char* f : {"prova_CdC.bmp", "prova_Mom.bmp", "prova_Tag.bmp"}) EXPECT_TRUE(fs::exists(cartella / f)) << f;
    // The stair 80 + 540 + 60 on 680 + 150: the left support at 80 + 415 − 340 = 155, raised to
    // 160; k = 830 / 1000.
    EXPECT_DOUBLE_EQ(im.ScaleWidth, 830);
    EXPECT_DOUBLE_EQ(im.OrigineVista[1], 160);
    EXPECT_DOUBLE_EQ(im.OrigineVista[0], 80);
    EXPECT_DOUBLE_EQ(im.OrigineVista[2], 700);
    EXPECT_NEAR(im.Scala, 2 * std::max(r.MomentoMaxPos, -r.MomentoMaxNeg) / (im.ScaleHeight - 29 * im.k), 1e-9);
    EXPECT_NEAR(it.Scala, 2 * std::max(r.TaglioMax, -r.TaglioMaxNeg) / (it.ScaleHeight - 28 * it.k), 1e-9);
    // The scale bar: 1000 at that scale is longer than half the axis' depth, 500 is not.
    const double meta = std::abs(im.YAsse) / 2;
    const int V = ValoreBarraScalaScala(im.Scala, im.YAsse);
    EXPECT_LE(V / im.Scala, meta);
    if (V < 2000) {
        EXPECT_GT((V == 1000 ? 2000 : V == 500 ? 1000 : V == 200 ? 500 : V == 100 ? 200 : 100) / im.Scala, meta);
    }
    EXPECT_EQ(ValoreBarraScalaScala(0.01, -10), 50);  // at least 50 is shown
    EXPECT_EQ(ValoreBarraScalaScala(2.5, -400), 500);

    // Read-outs: at the curve's height over x = 250 of the span the moment there, measured from
    // the left support; on the left cantilever with a minus; beyond the right tip nothing.
    const double x = im.OrigineVista[1] + 250, M = r.Momento[TrattoScala::Cam][250];
    const double y = M / im.Scala - im.YAsse;  // the panel's own ordinate, downwards
    LetturaDiagrammaScala l = MouseMoveDiagrammaScala(p2, &p3, r, true, x, y, c);
    EXPECT_EQ(l.TrattoCorrente, 1);
    EXPECT_NEAR(l.Valore, M, 1e-6);
    EXPECT_EQ(l.ToolTip.rfind("X=250 [cm]  M=", 0), 0u) << l.ToolTip;
    l = MouseMoveDiagrammaScala(p2, &p3, r, true, im.OrigineVista[0] + 30, y, c);
    EXPECT_EQ(l.TrattoCorrente, 0);
    EXPECT_EQ(l.ToolTip.rfind("X=-50 [cm]", 0), 0u) << l.ToolTip;
    l = MouseMoveDiagrammaScala(p2, &p3, r, true, im.OrigineVista[2] + 61, y, c);
    EXPECT_TRUE(l.ToolTip.empty());
    EXPECT_FALSE(l.SullaScala);
    l = MouseMoveDiagrammaScala(p3, &p2, r, false, im.OrigineVista[2] + 30, -it.YAsse, c);
    EXPECT_EQ(l.TrattoCorrente, 2);
    EXPECT_EQ(l.ToolTip, "X=30 [cm]  T=0.0 [kg]");
    // A load box of the first scheme: the landing's permanent load.
    ASSERT_FALSE(sc.Box.empty());
    const BoxCaricoScala& b = sc.Box.front();
    l = MouseMoveCarichiScala(p1, sc, r, (b.x1 + b.x2) / 2, -(b.y1 + b.y2) / 2, c);
    EXPECT_EQ(l.ToolTip, "Qperm = 600 [kg/m\xC2\xB2]");
    fs::remove_all(cartella.parent_path());
}

// Each curve, with and without the fixed-end curve of the strip criterion, stays between the
// header band (19 px) and the panel's bottom edge, and the screen shows its scale bar with the
// quantity's unit.
TEST(DiagrammiScala, CurveDentroIlPannelloConLaScala) {
    for (bool mf : {false, true})
        for (bool momento : {true, false}) {
            const RisultatiScala r = Calcola(mf);
            ASSERT_TRUE(r.Riuscito) << r.Messaggio;
            platform::Surface p(1000, 300);
            const ContestoViste c;
            const ImpostazioneDiagrammaScala im = momento ? DiagrammaInviluppoMomenti(p, r, c) : DiagrammaInviluppoTagli(p, r, c);
            ASSERT_GT(im.Scala, 0);
            const auto segmenti = momento ? SegmentiMomentoScala(r, im.OrigineVista[1], im.YAsse, im.Scala)
                                          : SegmentiTaglioScala(r, im.OrigineVista[1], im.YAsse, im.Scala);
            ASSERT_FALSE(segmenti.empty());
            double alto = 1e300, basso = -1e300;  // panel ordinates, downwards
            for (const SegmentoDiagramma& g : segmenti)
                for (double y : {-g.y1, -g.y2}) alto = std::min(alto, y), basso = std::max(basso, y);
            EXPECT_GE(alto, 19 * im.k) << "mf " << mf << " momento " << momento;
            EXPECT_LE(basso, im.ScaleHeight) << "mf " << mf << " momento " << momento;
            bool scala = false;
            const std::string unita = momento ? " kg\xC2\xB7m" : " kg";
            for (const platform::DrawOp& op : p.ops())
                if (const auto* t = std::get_if<platform::TextOp>(&op))
                    scala = scala || (t->text.size() > unita.size() && t->text.ends_with(unita) &&
                                      std::isdigit(static_cast<unsigned char>(t->text[0])));
            EXPECT_TRUE(scala) << "no scale bar on screen, mf " << mf << " momento " << momento;
            if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"); dir && mf)
                p.save_png((fs::path(dir) / (momento ? "scala-momento.png" : "scala-taglio.png")).string());
        }
}

// A stair with every load 0: the panels draw their axis and no curve, nothing divides by zero.
TEST(DiagrammiScala, SenzaCarichiAsseESenzaCurva) {
    const RisultatiScala r = Calcola(false, 0);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    platform::Surface p2(1000, 300), p3(1000, 300);
    const ContestoViste c;
    EXPECT_EQ(DiagrammaInviluppoMomenti(p2, r, c).Scala, 0);
    EXPECT_EQ(DiagrammaInviluppoTagli(p3, r, c).Scala, 0);
    const LetturaDiagrammaScala l = MouseMoveDiagrammaScala(p2, &p3, r, true, 300, 100, c);
    EXPECT_EQ(l.Valore, 0);
    EXPECT_TRUE(std::isfinite(l.Valore));
}

// The resisting panel's frame: scaled to the larger of the design and the resisting maxima
// (1.02 × 2 M over the height less 19 units per pixel); its read-out at a tip and none beyond;
// all maxima 0 give no scale.
TEST(DiagrammiScala, PannelloResistente) {
    const RisultatiScala r = Calcola(false);
    const ImpostazionePicArm5Scala a = ImpostaPicArm5Scala(r, true, 0, 1000, 250);
    const double M = std::max(r.MomentoMaxPos, -r.MomentoMaxNeg);
    EXPECT_NEAR(a.Scala, 2 * 1.02 * M / (a.ScaleHeight - 19 * a.s5), 1e-9);
    const ImpostazionePicArm5Scala b = ImpostaPicArm5Scala(r, true, 3 * M, 1000, 250);
    EXPECT_NEAR(b.Scala, 3 * a.Scala, 1e-9);
    EXPECT_EQ(a.OrigineVista[1], b.OrigineVista[1]);
    // The same frame as the bar view: 170 + the stair.
    EXPECT_DOUBLE_EQ(a.ScaleWidth, 170 + 80 + 540 + 60);
    const ContestoViste c;
    EXPECT_EQ(LetturaPicArm5Scala(a, true, a.OrigineVista[0], -a.YAsse, c), " [0.0 kg\xC2\xB7m]");
    EXPECT_EQ(LetturaPicArm5Scala(a, false, a.OrigineVista[2] + 60, -a.YAsse - 10, c), " [" +
              rt::format_number(10 * a.Scala, "0.0") + " kg]");
    EXPECT_EQ(LetturaPicArm5Scala(a, true, a.OrigineVista[2] + 61, 0, c), "");
    EXPECT_EQ(ImpostaPicArm5Scala(Calcola(false, 0), true, 0, 1000, 250).Scala, 0);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The rows of a view's BMP (read as the program reads it) with a dark pixel (each channel below
// 100), and the rows that are dark over at least 40 % of the width (a scheme's axis).
struct RigheBmp {
    int w = 0, h = 0;
    std::vector<int> scure, assi;
};
RigheBmp LeggiRigheBmp(const fs::path& p) {
    RigheBmp r;
    platform::Image im;
    if (!im.load_file(p.string())) return r;
    r.w = im.width();
    r.h = im.height();
    for (int y = 0; y < r.h; ++y) {
        int n = 0;
        for (int x = 0; x < r.w; ++x) {
            const std::uint32_t c = im.pixel(x, y);
            n += (c & 0xFFu) < 100 && (c >> 8 & 0xFFu) < 100 && (c >> 16 & 0xFFu) < 100;
        }
        if (n > 0) r.scure.push_back(y);
        if (n >= r.w * 4 / 10) r.assi.push_back(y);
    }
    return r;
}

// The load-scheme bitmap the report prints holds both schemes whole (the second, fixed at the
// beam faces, was cut in half by a bitmap 300 pixels high) and its title under them.
TEST(DiagrammiScala, LoadSchemeBitmapHoldsBothSchemes) {
    const fs::path cartella = fs::temp_directory_path() / ("dunor_scala_cdc_" + std::to_string(::getpid())) / "Img";
    fs::create_directories(cartella);
    ContestoViste c;
    c.CartellaImmagini = cartella.string();
    c.NomeFileBase = "prova";
    for (const double carico : {450.0, 1500.0}) {
        // The heavier loads on a slab deep enough for its bars to pass their checks.
        const RisultatiScala r = Calcola(false, carico, carico > 1000 ? 24 : 16);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        platform::Surface p1(300, 600);
        DiagrammaCarichi(p1, r, c);
        const RigheBmp b = LeggiRigheBmp(cartella / "prova_CdC.bmp");
        ASSERT_EQ(b.w, 300);
        ASSERT_EQ(b.h, kAltezzaCdC);
        ASSERT_FALSE(b.scure.empty());
        // Nothing drawn touches the top or the bottom edge: the drawing is whole.
        EXPECT_GT(b.scure.front(), 2) << carico;
        EXPECT_LT(b.scure.back(), b.h - 3) << carico;
        // Two scheme axes, the second some 150 view pixels under the first, both above the title.
        ASSERT_GE(b.assi.size(), 2u) << carico;
        const int primo = b.assi.front(), ultimo = b.assi.back();
        EXPECT_NEAR(ultimo - primo, 150, 5) << carico;
        EXPECT_GT(b.scure.back(), ultimo + 10) << carico;  // the supports' numbers and the title below
    }
    fs::remove_all(cartella.parent_path());
}

}  // namespace
}  // namespace dunor
