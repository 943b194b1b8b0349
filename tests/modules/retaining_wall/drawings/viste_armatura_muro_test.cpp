// The stem and foundation bar views and their redraw: title bands that stay at the visible
// corner of a scrolled pane, every bar of its group on its pane, the four bitmaps written, and a
// missing bitmap folder logged without stopping the views.
#include "modules/retaining_wall/drawings/viste_armatura.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/muro_armature.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "platform/image.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// A cantilever wall: B 300 (toe 100, stem 50, heel 150), H 400, top 30, foundation 50, cover 4.
ArmaturaMuro Mensola() {
    ArmaturaMuro m;
    m.Copriferro = 4;
    m.LarghezzaFondazione = 300;
    m.LarghezzaSbalzoMonte = 150;
    m.SpessorePiede = 50;
    m.SpessoreTesta = 30;
    m.AltezzaMuro = 400;
    m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
    m.PendenzaEsterna = 0.05;
    m.PiedeFerriSin = m.PiedeFerriDes = -4;
    m.AncorL = 40;
    const std::string fi(rt::kDiameterSign);
    m.TestoFerriFondSup = "5" + fi + "12";
    m.TestoFerriFondInf = "5" + fi + "14";
    m.TestoFerriSin = "5" + fi + "10";
    m.TestoFerriDes = "5" + fi + "16";
    m.ScalaVistaFondazione = m.ScalaVistaMensola = m.ScalaVistaRipartizione = 1;
    m.LarghezzaScalaFondazione = 400;
    m.AltezzaScalaSezione = 600;
    return m;
}

class VisteArmaturaMuroTest : public ::testing::Test {
protected:
    void SetUp() override {
        Armature = {};
        DimensionaTabelleMuro(100, 0);
        for (auto* p : {&PicArm3, &PicArm4, &PicArm5, &PicArm6}) p->resize(400, 600);
        fs::create_directories(dir / "Img");
        c.CartellaImmagini = (dir / "Img").string();
        c.NomeFileBase = "muro";
    }
    void TearDown() override {
        rt::set_log_sink({});
        fs::remove_all(dir);
    }
    bool Redraw() { return RidisegnaFerriMuro({PicArm3, PicArm4, PicArm5, PicArm6}, nf, 400, 600, c); }

    static const platform::TextOp* Testo(const platform::Surface& s, const std::string& t) {
        for (const auto& op : s.ops())
            if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == t) return x;
        return nullptr;
    }
    static int Linee(const platform::Surface& s) {
        int n = 0;
        for (const auto& op : s.ops()) n += std::holds_alternative<platform::LineOp>(op);
        return n;
    }

    fs::path dir = fs::temp_directory_path() / ("muroviste-" + std::to_string(::getpid()));
    platform::HeadlessBackend ui;
    platform::Form w{"Muro"};
    platform::PictureBox PicArm3{w, "PicArm3"}, PicArm4{w, "PicArm4"}, PicArm5{w, "PicArm5"}, PicArm6{w, "PicArm6"};
    ContestoViste c;
    int nf = 0;
};

TEST_F(VisteArmaturaMuroTest, EachGroupOnItsPaneAndTheFourBitmapsWritten) {
    ArmaturaMuro m = Mensola();
    PredisposizioneFerriMuro(m);
    nf = m.NumFerriFondazione;
    ASSERT_GT(nf, 0);
    ASSERT_GT(Armature.NumFerri, nf);
    EXPECT_TRUE(Redraw());
    const auto* t4 = Testo(PicArm4, "Armatura Mensola");
    const auto* t5 = Testo(PicArm5, "Armatura Fondazione");
    ASSERT_TRUE(t4 && t5);
    EXPECT_TRUE(t5->state.font.bold);
    EXPECT_EQ(t5->state.font.name, "Arial");
    // The foundation pane carries the foundation bars only, the stem pane the stem bars only.
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const std::string pos = "Pos." + std::to_string(i);
        const bool fond = i <= nf;
        EXPECT_EQ(Testo(PicArm5, pos) != nullptr, fond) << pos;
        EXPECT_EQ(Testo(PicArm4, pos) != nullptr, !fond) << pos;
    }
    EXPECT_GT(Linee(PicArm4), 4);
    EXPECT_GT(Linee(PicArm5), 4);
    for (const char* s : {"_SezArmata.bmp", "_ArmMensola.bmp", "_ArmFond.bmp", "_ArmRipart.bmp"}) {
        platform::Image img;
        ASSERT_TRUE(img.load_file((dir / "Img" / (std::string("muro") + s)).string())) << s;
        EXPECT_EQ(img.width(), 400) << s;
        EXPECT_EQ(img.height(), 600) << s;
    }
}

TEST_F(VisteArmaturaMuroTest, TitleBandsStayAtTheVisibleCornerOfAScrolledPane) {
    PicArm4.set_scale_left(120);
    PicArm5.set_scale_top(75);
    EXPECT_TRUE(Redraw());  // no bars: the title bands only
    EXPECT_DOUBLE_EQ(PicArm4.scale_left(), 120);
    EXPECT_DOUBLE_EQ(PicArm5.scale_top(), 75);
    EXPECT_DOUBLE_EQ(PicArm5.scale_left(), 0);
    const double r = 1;  // 400 units over 400 pixels
    const auto* t4 = Testo(PicArm4, "Armatura Mensola");
    const auto* t5 = Testo(PicArm5, "Armatura Fondazione");
    ASSERT_TRUE(t4 && t5);
    EXPECT_DOUBLE_EQ(t4->x, 120 + 15 * r);
    EXPECT_DOUBLE_EQ(t5->x, 15 * r);
    EXPECT_DOUBLE_EQ(t5->y, 75 + 3 * r);
    const auto* b = std::get_if<platform::BoxOp>(&PicArm4.ops().front());
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x1, 120);
    EXPECT_DOUBLE_EQ(b->x2, 520);
    EXPECT_EQ(Linee(PicArm4), 0);
    EXPECT_EQ(Linee(PicArm5), 0);
}

// A missing bitmap folder once made the redraw fail half way; now each failed save is logged
// with its file, the panes are drawn and the other bitmaps are still tried.
TEST_F(VisteArmaturaMuroTest, MissingImageFolderIsLoggedAndTheViewsAreDrawn) {
    ArmaturaMuro m = Mensola();
    PredisposizioneFerriMuro(m);
    nf = m.NumFerriFondazione;
    fs::remove_all(dir / "Img");
    std::string log;
    rt::set_log_sink([&](std::string_view t) { log += t; });
    EXPECT_FALSE(Redraw());
    EXPECT_NE(log.find("12-RF"), std::string::npos);
    EXPECT_GT(Linee(PicArm5), 4);
    EXPECT_GT(Linee(PicArm4), 4);
}

}  // namespace
}  // namespace dunor
