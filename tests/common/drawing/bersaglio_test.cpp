// The drawing target and flags come back as each routine found them, however it ends: a drawing
// that fails between a dimension line's switch to the second segment series and its switch back
// must not leave every later line drawn through the second series, nor a flag or file open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "platform/draw/printer.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

struct CasoBersaglio {
    std::string nome;
    // Runs the routine on the window; the surface is the module's view.
    std::function<void(FinestraDisegno&, platform::Surface&, platform::Printer&)> esegui;
};

class Bersaglio : public drawing_test::DrawingTest, public ::testing::WithParamInterface<CasoBersaglio> {
protected:
    platform::Surface vista{400, 300};
    drawing_test::FinestraProva finestra;
    std::unique_ptr<platform::Printer> stampante;
    void SetUp() override {
        DrawingTest::SetUp();
        const auto cartella = testing::temp_root() / "stampe";
        std::filesystem::create_directories(cartella);
        stampante = std::make_unique<platform::Printer>(std::make_unique<platform::PdfTarget>(), cartella.string());
    }
};

TEST_P(Bersaglio, AFailingDrawingLeavesTargetAndFlagsAsTheyWere) {
    // A view drawn and recorded once, as a module's view is before it prints or exports.
    finestra.disegno = [] { Linea(); };
    ASSERT_TRUE(EseguiPassoDisegno(finestra, vista));
    Disegno.UsaCoordAss = 0;

    finestra.disegno = [] {
        Disegno.UsaCoordAss = 1;  // a dimension line's segment series…
        Linea();
        throw std::runtime_error("a drawing that fails half way");  // …never switched back
    };
    EXPECT_ANY_THROW(GetParam().esegui(finestra, vista, *stampante));
    EXPECT_EQ(Disegno.PicDisegno, &vista);
    EXPECT_EQ(Disegno.Stampante, nullptr);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_FALSE(Disegno.StampaInCorso);
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_EQ(Disegno.FileDis, nullptr);
    EXPECT_EQ(Disegno.FileDXF, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, Bersaglio,
    ::testing::Values(
        CasoBersaglio{"PassoDisegno", [](FinestraDisegno& f, platform::Surface& s,
                                          platform::Printer&) { EseguiPassoDisegno(f, s); }},
        CasoBersaglio{"StampaDisegno", [](FinestraDisegno& f, platform::Surface&,
                                          platform::Printer& p) { StampaDisegno(f, p); }},
        CasoBersaglio{"EsportazioneDXF",
                      [](FinestraDisegno& f, platform::Surface&, platform::Printer&) { CreaFileDXF(f); }}),
    [](const ::testing::TestParamInfo<CasoBersaglio>& i) { return i.param.nome; });

class Ridisegno : public drawing_test::DrawingTest {
protected:
    platform::Surface vista{400, 300};
    drawing_test::FinestraProva finestra;
};

// A pass that failed half way left half a drawing in the list, which a zoom then showed as the
// whole; the replay sets each record's segment series and used to leave the last one's set.
TEST_F(Ridisegno, AReplayKeepsTheSeriesAndAFailedPassIsNeverReplayed) {
    finestra.disegno = [] {
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 100, Disegno.Y2 = 50;
        Linea();
        Disegno.UsaCoordAss = 1;
        Disegno.X1Ass = 0, Disegno.Y1Ass = 0, Disegno.X2Ass = 50, Disegno.Y2Ass = 50;
        Linea();
        Disegno.UsaCoordAss = 0;
    };
    ASSERT_TRUE(EseguiPassoDisegno(finestra, vista));
    vista.cls();
    RidisegnaDaFile();
    EXPECT_EQ(drawing_test::linee(vista.ops()).size(), 2u);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_TRUE(Disegno.NoRegDis);

    finestra.disegno = [] {
        Linea();
        throw std::runtime_error("a drawing that fails half way");
    };
    EXPECT_THROW(EseguiPassoDisegno(finestra, vista), std::runtime_error);
    vista.cls();
    RidisegnaDaFile();
    EXPECT_TRUE(drawing_test::linee(vista.ops()).empty());
}

}  // namespace
}  // namespace dunor
