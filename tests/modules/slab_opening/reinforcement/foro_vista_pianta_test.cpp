// The editor's plan picture: its scale (width- or height-governed, by hand), the two passes with
// the caption only in the report bitmap, the thicker selection, concrete and steel after a run,
// the pointer's snap (halves towards +∞, a step below a hundredth raised to it) and the status
// bar one move behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>

#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/drawings/foro_vista_pianta.h"
#include "platform/image.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

DatiForo Esempio() {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.MetodoCalcolo = 1;
    d.Personalizza = 1;
    return d;
}

RisultatiForo Esegui(const DatiForo& d) {
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return AnalisiForoDimFisse(d, MaterialiForo(d, b), OpzioniForo{});
}

// Slab 500 × 400 with edge beams 30: 560 wide, 460 high. A picture 600 × 400 px: width 590,
// height 590 · 400 / 600. With Ly 800 (860 high) the height governs: 860 + 70 + the text line.
TEST(VistaPiantaForo, ScaleByWidthOrHeight) {
    DatiForo d = Esempio();
    ScalaPianta s = ScalaPiantaForo(d, 600, 400, 23, 12);
    EXPECT_DOUBLE_EQ(s.Larghezza, 590);
    EXPECT_DOUBLE_EQ(s.Altezza, 590.0 * 400 / 600);
    EXPECT_DOUBLE_EQ(s.ScalaPianta, 590.0 / 600);
    EXPECT_DOUBLE_EQ(s.Alto, 23);
    d.Valori[kForoLuceSolaioY] = 800;
    s = ScalaPiantaForo(d, 600, 400, 23, 12);
    EXPECT_DOUBLE_EQ(s.Altezza, 860 + 70 + 12);
    EXPECT_DOUBLE_EQ(s.Larghezza, 942.0 * 600 / 400);
    // Equal extents keep the width.
    d.Valori[kForoLuceSolaioY] = 500;
    d.Valori[kForoLuceSolaioX] = 500;
    s = ScalaPiantaForo(d, 600, 400, 23, 12);
    EXPECT_DOUBLE_EQ(s.Larghezza, 590);
}

int Testi(const platform::Surface& s, const std::string& t) {
    int n = 0;
    for (const auto& op : s.ops())
        if (const auto* p = std::get_if<platform::TextOp>(&op))
            if (p->text == t) ++n;
    return n;
}

struct Linee {
    int rosse = 0, spesse = 0, tutte = 0;
};
Linee LineeDi(const platform::Surface& s) {
    Linee l;
    for (const auto& op : s.ops())
        if (const auto* p = std::get_if<platform::LineOp>(&op)) {
            ++l.tutte;
            if (p->color == platform::qb_color(12)) {
                ++l.rosse;
                if (p->state.draw_width == 2) ++l.spesse;
            }
        }
    return l;
}

class VistaPiantaCartella : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("foro_pianta_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        c_.CartellaImmagini = dir_.string();
        c_.NomeFileBase = "Foro";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    ContestoViste c_;
};

// Concrete after a run: the plan, the bars and stirrups in light red, the picked bar and block
// thicker; the screen shows no caption but the band; the bitmap is written with the caption.
TEST_F(VistaPiantaCartella, ConcreteAfterARun) {
    const DatiForo d = Esempio();
    const RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    StatoArmature a;
    a.Staffe.Dimensiona(4);
    a.NumStaffe = 4;
    for (int k = 1; k <= 4; ++k) {
        a.Staffe.Lbloc(k) = 100;
        a.Staffe.PasBloc(k) = 20;
    }
    platform::Surface pic(400, 600);
    Disegno = {};
    Vista_PiantaForo(pic, 23, d, &r, a, 25, c_);
    const Linee prima = LineeDi(pic);
    const int barre = r.Sup.NumFerriSup + r.Sup.NumFerriInf + r.Sin.NumFerriSup + r.Sin.NumFerriInf +
                      r.Inf.NumFerriSup + r.Inf.NumFerriInf + r.Des.NumFerriSup + r.Des.NumFerriInf;
    EXPECT_EQ(prima.rosse, barre + 4 * 6);  // every beam has room: 100 / 20 gives 6 stirrups
    EXPECT_EQ(prima.spesse, 0);
    EXPECT_EQ(Testi(pic, "Pianta solaio con foro"), 0);
    EXPECT_EQ(Testi(pic, "Pianta Foro"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Foro_Pianta.bmp"));
    // The primitives' target and flags come back as they were.
    EXPECT_EQ(Disegno.PicDisegno, nullptr);
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);

    a.FerroSel = 1;
    a.StaffaSel = 3;
    Vista_PiantaForo(pic, 23, d, &r, a, 25, c_);
    EXPECT_EQ(LineeDi(pic).spesse, 1 + 6);
    Disegno = {};
}

// The bitmap carries the caption near its bottom and no band; the screen the band and no caption.
TEST_F(VistaPiantaCartella, BitmapHasTheCaptionTheScreenTheBand) {
    const DatiForo d = Esempio();
    const RisultatiForo r = Esegui(d);
    StatoArmature a;
    platform::Surface pic(400, 600);
    Vista_PiantaForo(pic, 23, d, &r, a, 25, c_);
    platform::Image bmp;
    ASSERT_TRUE(bmp.load_file((dir_ / "Foro_Pianta.bmp").string()));
    const platform::Image schermo = pic.render();
    ASSERT_EQ(bmp.width(), 400);
    auto conta = [](const platform::Image& im, int y0, int y1, std::uint32_t rgb) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.pixel(x, y) & 0xFFFFFFu) == rgb) ++n;
        return n;
    };
    const std::uint32_t nero = 0x000000, grigio = 0x787878;
    const int hb = bmp.height();
    // The bitmap in the view's pixels.
    EXPECT_GT(conta(bmp, hb - 20, hb, nero), 0);
    EXPECT_EQ(conta(schermo, 580, 600, nero), 0);
    EXPECT_EQ(conta(bmp, 0, 18, grigio), 0);
    EXPECT_GT(conta(schermo, 0, 18, grigio), 400 * 10);
    // The screen keeps its size; the bitmap is as tall as the plan and its caption. It once kept
    // the picture's height: for this wide slab an empty band as tall as the plan's upper part.
    EXPECT_EQ(pic.width_pixels(), 400);
    EXPECT_EQ(pic.height_pixels(), 600);
    const std::uint32_t fondo = bmp.pixel(0, hb - 1) & 0xFFFFFFu;
    int vuote = 0, piu_lunga = 0, ultima = -1;
    for (int y = 0; y < hb; ++y) {
        bool vuota = true;
        for (int x = 0; x < bmp.width() && vuota; ++x) vuota = (bmp.pixel(x, y) & 0xFFFFFFu) == fondo;
        vuote = vuota ? vuote + 1 : 0;
        piu_lunga = std::max(piu_lunga, vuote);
        if (!vuota) ultima = y;
    }
    // 590 units over 400 px: the 70 units between plan and caption are 47 px of the view.
    EXPECT_LE(piu_lunga, 47);
    EXPECT_GE(ultima, hb - 12);
}

// Steel after a run: the flange outlines; without a run or a material, only the band.
TEST_F(VistaPiantaCartella, SteelAndNothingToDraw) {
    DatiForo d = Esempio();
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.TensioneSnervamento = 275;
    const RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    StatoArmature a;
    platform::Surface pic(400, 600);
    Vista_PiantaForo(pic, 23, d, &r, a, 25, c_);
    EXPECT_EQ(LineeDi(pic).rosse, 16);  // four closed bands
    Vista_PiantaForo(pic, 23, d, nullptr, a, 25, c_);
    EXPECT_EQ(LineeDi(pic).tutte, 0);
    EXPECT_EQ(Testi(pic, "Pianta Foro"), 1);
    d.MaterialeAcciaio = 0;
    Vista_PiantaForo(pic, 23, d, &r, a, 25, c_);
    EXPECT_EQ(LineeDi(pic).tutte, 0);
    // A missing folder: the bitmap is only logged, the screen is drawn.
    ContestoViste senza = c_;
    senza.CartellaImmagini = (dir_ / "manca").string();
    Vista_PiantaForo(pic, 23, Esempio(), &r, a, 25, senza);
    EXPECT_EQ(Testi(pic, "Pianta Foro"), 1);
}

TEST(VistaPiantaForo, SnapOfThePointer) {
    struct Caso {
        const char* passo;
        double x, atteso;
    };
    const Caso casi[] = {{"5", 12.4, 10},  {"5", 12.5, 15},  {"5", -12.5, -10}, {"5", -12.6, -15},
                         {"4", 6.0, 8},    {"4", 5.99, 4},   {"4", -6.0, -4},   {"4", -6.01, -8}};
    for (const Caso& k : casi) {
        std::string t = k.passo;
        const MossaPianta m = MuoviSuPianta(0, 0, k.x, -k.x, t, true, ',');
        EXPECT_DOUBLE_EQ(m.XCursore, k.atteso) << k.passo << " " << k.x;
        EXPECT_DOUBLE_EQ(m.YCursore, k.atteso) << k.passo << " " << k.x;  // Y stored negated
    }
    // Not ticked: the raw position, Y negated.
    std::string t = "5";
    MossaPianta m = MuoviSuPianta(0, 0, 12.4, 7.3, t, false, ',');
    EXPECT_DOUBLE_EQ(m.XCursore, 12.4);
    EXPECT_DOUBLE_EQ(m.YCursore, -7.3);
    EXPECT_DOUBLE_EQ(m.PassoSnap, 1);
    // Letters: the box becomes "0", the step 1.
    t = "abc";
    m = MuoviSuPianta(0, 0, 12.4, 0, t, true, ',');
    EXPECT_EQ(t, "0");
    EXPECT_DOUBLE_EQ(m.PassoSnap, 1);
    // The status bar shows the previous position.
    m = MuoviSuPianta(3.25, -4.5, 100, 100, t, true, ',');
    EXPECT_EQ(m.Pannello7, rt::format_number(3.25, "0.0") + "; " + rt::format_number(4.5, "0.0"));
}

// Regression: a step below 0.005 became zero hundredths and the rounding divided by zero; now a
// step below a hundredth is a hundredth, shown in the box.
TEST(VistaPiantaForo, TinySnapStepIsAHundredth) {
    rt::set_decimal_separator(',');
    std::string t = "0,004";
    const MossaPianta m = MuoviSuPianta(0, 0, 12.347, -1.234, t, true, ',');
    EXPECT_EQ(t, "0,01");
    EXPECT_DOUBLE_EQ(m.PassoSnap, 0.01);
    EXPECT_NEAR(m.XCursore, 12.35, 1e-9);
    EXPECT_NEAR(m.YCursore, 1.23, 1e-9);
    t = "0.004";
    EXPECT_DOUBLE_EQ(PassoSnapPianta(t, true, '.'), 0.01);
    EXPECT_EQ(t, "0.01");
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor
