// Redraw from the display list, zoom to extents, pan, and the print of a drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/errors.h"
#include "common/stato_mouse.h"
#include "platform/draw/print_target.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using drawing_test::linee;

class Zoom : public drawing_test::DrawingTest {
protected:
    platform::Surface pic{400, 300};
    drawing_test::FinestraProva finestra;
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
    }
    // A list recorded by a pass, the view left unfitted.
    void registra(std::function<void()> disegno) {
        IniziaPassoDisegno(pic);
        disegno();
        ASSERT_TRUE(FinePassoDisegno());
        pic.cls();
    }
};

struct CasoZoom {
    const char* nome;
    double xmin, xmax, ymin, ymax;  // what is drawn, view Y
};

void PrintTo(const CasoZoom& c, std::ostream* os) { *os << c.nome; }

class ZoomEstensione : public Zoom, public ::testing::WithParamInterface<CasoZoom> {};

// The fit takes the box of what is drawn (not the origin, nor the margins the extents add as the
// drawing goes) into the picture's own proportions, whatever the window's, with an even margin.
TEST_P(ZoomEstensione, FitsWhatIsDrawnInThePicture) {
    const CasoZoom& c = GetParam();
    registra([&] {
        Disegno.X1 = c.xmin, Disegno.Y1 = -c.ymin, Disegno.X2 = c.xmax, Disegno.Y2 = -c.ymax;
        Linea();
    });
    finestra.larghezza = 1, finestra.altezza = 1;  // a window of other proportions than the picture's
    ZoomEstensioni(finestra);
    const drawing_test::VistaAttesa v = drawing_test::VistaAdattata(c.xmin, c.ymin, c.xmax, c.ymax, 400, 300);
    EXPECT_NEAR(Disegno.ScalaX1, v.x1, 1e-9) << c.nome;
    EXPECT_NEAR(Disegno.ScalaY1, v.y1, 1e-9) << c.nome;
    EXPECT_NEAR(Disegno.ScalaX2, v.x2, 1e-9) << c.nome;
    EXPECT_NEAR(Disegno.ScalaY2, v.y2, 1e-9) << c.nome;
    EXPECT_NEAR(pic.scale_left(), v.x1, 1e-9) << c.nome;
    EXPECT_NEAR(pic.scale_top(), v.y1, 1e-9) << c.nome;
    EXPECT_NEAR(pic.scale_left() + pic.scale_width(), v.x2, 1e-9) << c.nome;
    EXPECT_NEAR(pic.scale_top() + pic.scale_height(), v.y2, 1e-9) << c.nome;
    // The line's ends 10 pixels in from the picture's edges in the limiting direction.
    const double u = pic.scale_width() / 400;
    const double margine = std::min({(c.xmin - v.x1) / u, (v.x2 - c.xmax) / u, (c.ymin - v.y1) / u, (v.y2 - c.ymax) / u});
    EXPECT_NEAR(margine, kMargineAdattaPx, 1e-9) << c.nome;
    EXPECT_EQ(linee(pic.ops()).size(), 1u) << c.nome;  // redrawn from the list
    EXPECT_EQ(ui.mouse_pointer(), 0) << c.nome;       // the pointer back to the default
}

INSTANTIATE_TEST_SUITE_P(Casi, ZoomEstensione,
                         ::testing::Values(
                             // Wider than the picture: X fills it less the margins.
                             CasoZoom{"wide", -10, 190, -60, 20},
                             // Taller: Y does.
                             CasoZoom{"tall", 0, 50, -200, 0},
                             // Far from the origin: the origin is not part of the view.
                             CasoZoom{"far", 500, 700, -900, -800}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Zoom, FlatExtentsLeaveTheViewAsItIs) {
    registra([] { Linea(); });
    pic.scale(1, 2, 3, 4);
    pic.line(0, 0, 1, 1);
    for (const auto& [w, h] : {std::pair{0.0, 10.0}, std::pair{10.0, 0.0}}) {
        Disegno.XMinDis = 0, Disegno.XMaxDis = w, Disegno.YMinDis = 0, Disegno.YMaxDis = h;
        ZoomEstensioni(finestra);
        EXPECT_EQ(pic.scale_left(), 1) << w << " x " << h;
        EXPECT_EQ(pic.ops().size(), 1u) << w << " x " << h;
    }
}

// A picture with no size yet takes the window's proportions: a window with no height then is a
// division by zero.
TEST_F(Zoom, AWindowWithNoHeightIsADivisionByZero) {
    registra([] {
        Disegno.X2 = 10, Disegno.Y2 = 10;
        Linea();
    });
    platform::Surface vuota{0, 0};
    Disegno.PicDisegno = &vuota;
    finestra.altezza = 0;
    try {
        ZoomEstensioni(finestra);
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kDivisionByZero);
    }
    EXPECT_EQ(ui.mouse_pointer(), 0);
}

TEST_F(Zoom, ReplayDrawsEachKindAsItWasDrawn) {
    registra([] {
        Disegno.ColoreDis = 4;
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 10, Disegno.Y2 = 5;
        Linea(2);
        Disegno.UsaCoordAss = 1;
        Disegno.X1Ass = 1, Disegno.Y1Ass = 2, Disegno.X2Ass = 3, Disegno.Y2Ass = 4;
        Linea();
        Disegno.UsaCoordAss = 0;
        Cerchio(5, -6, 1.5, 9);
        Arco(7, -8, 2, 2, 0.5, 3);
        Disegno.XTesto = 0, Disegno.YTesto = 20, Disegno.AltezzaTesto = 4, Disegno.TestoDis = "T";
        Disegno.ColoreTesto = 1;
        Testo();
    });
    const std::vector<platform::DrawOp> drawn = [&] {
        // The same figure drawn again, unrecorded, is what the replay must give.
        platform::Surface ref(400, 300);
        Disegno.PicDisegno = &ref;
        ref.set_fill_style(platform::FillStyle::Solid);
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 10, Disegno.Y2 = 5, Disegno.ColoreDis = 4;
        Linea();
        Disegno.UsaCoordAss = 1;
        Linea();
        Disegno.UsaCoordAss = 0;
        Cerchio(5, -6, 1.5, 9);
        Arco(7, -8, 2, 2, 0.5, 3);
        Disegno.TestoDis = "T";
        Testo();
        Disegno.PicDisegno = &pic;
        return ref.ops();
    }();

    RidisegnaDaFile();
    EXPECT_EQ(linee(pic.ops()), linee(drawn));
    const auto c = drawing_test::cerchi(pic.ops());
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].x, 5);
    EXPECT_EQ(c[0].y, -6);
    EXPECT_EQ(c[0].radius, 1.5);
    EXPECT_EQ(c[0].state.fill_color, platform::qb_color(9));  // a disc in its own colour
    EXPECT_EQ(c[0].state.fill_style, platform::FillStyle::Solid);
    EXPECT_TRUE(c[1].arc);
    EXPECT_EQ(c[1].start, 0.5);
    EXPECT_EQ(c[1].end, 3);
    EXPECT_EQ(c[1].color, platform::qb_color(2));
    const auto l = std::get<platform::LineOp>(pic.ops()[0]);
    EXPECT_EQ(l.state.draw_width, 2);
    EXPECT_EQ(pic.fill_style(), platform::FillStyle::Transparent);
    // The state is left with the last record's values; the list is unchanged.
    EXPECT_EQ(Disegno.ColoreDis, 1);
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_EQ(LeggiDisplayList().size(), 5u + (linee(drawn).size() - 2));
}

TEST_F(Zoom, TextRecordsAloneDrawNothingAndTheLastWidthStays) {
    registra([] {
        Disegno.TestoDis = "";
        Testo();
        Testo();
    });
    RidisegnaDaFile();
    EXPECT_TRUE(pic.ops().empty());

    registra([] { Linea(2); });
    RidisegnaDaFile();
    EXPECT_EQ(pic.draw_width(), 2);
}

TEST_F(Zoom, PanFollowsTheDrag) {
    registra([] { Linea(); });
    pic.scale(0, 0, 100, 75);
    Mouse.XMouse1 = 10, Mouse.YMouse1 = 10, Mouse.XMouse2 = 30, Mouse.YMouse2 = 0;
    Mouse.PanAttivo = true;
    RidisegnaZoom();
    // The window moves 20 to the left and 10 down: the drawing shows 20 further right, 10 higher.
    EXPECT_EQ(pic.scale_left(), -20);
    EXPECT_EQ(pic.scale_top(), 10);
    EXPECT_EQ(pic.scale_width(), 100);
    EXPECT_EQ(pic.scale_height(), 75);
    EXPECT_EQ(linee(pic.ops()).size(), 1u);
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_EQ(ui.mouse_pointer(), 0);
}

TEST_F(Zoom, MissingListIsTheCallersError) {
    try {
        RidisegnaDaFile();
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kFileNotFound);
    }
    EXPECT_EQ(pic.fill_style(), platform::FillStyle::Transparent);
}

// Keeps the pages it is sent, as a printer would print them.
struct StampaProva : platform::PdfTarget {
    std::vector<platform::PrintedPage> pagine;
    bool guasta = false;
    std::function<void()> al_invio;  // what happens as the page is sent (a question to the user)
    std::string print(const std::vector<platform::PrintedPage>& pages, const platform::PrintJob& job) override {
        if (al_invio) al_invio();
        if (guasta) throw platform::PrintError("printer out of paper");
        pagine = pages;
        return platform::PdfTarget::print(pages, job);
    }
};

class Stampa : public Zoom {
protected:
    StampaProva* target = nullptr;
    std::unique_ptr<platform::Printer> printer;
    void SetUp() override {
        Zoom::SetUp();
        auto t = std::make_unique<StampaProva>();
        target = t.get();
        const auto folder = testing::temp_root() / "stampe";
        std::filesystem::create_directories(folder);
        printer = std::make_unique<platform::Printer>(std::move(t), folder.string());
        finestra.disegno = [] {
            Disegno.X1 = -10, Disegno.Y1 = 60, Disegno.X2 = 190, Disegno.Y2 = -20;
            Linea();
        };
    }
};

TEST_F(Stampa, PrintsTheFittedWindowLandscapeAtOneScale) {
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    Disegno.ScalaX1 = -10, Disegno.ScalaY1 = -95, Disegno.ScalaX2 = 190, Disegno.ScalaY2 = 55;
    const auto before = LeggiDisplayList();
    const std::size_t vista = linee(pic.ops()).size();

    const std::string pdf = StampaDisegno(finestra, *printer);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    ASSERT_EQ(target->pagine.size(), 1u);
    EXPECT_EQ(target->pagine[0].setup.orientation, platform::Orientation::Landscape);
    const auto printed = linee(target->pagine[0].ops);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], (drawing_test::Segmento{-10, -60, 190, 20, 0}));
    // The window 200 × 150 on the landscape page (16840 × 11900 twips): taller than the page, so
    // it keeps its height and grows to the right, 150 × 16840 / 11900 = 212.27 wide.
    const auto& map = std::get<platform::LineOp>(target->pagine[0].ops[0]).state.map;
    EXPECT_EQ(map.left, -10);
    EXPECT_EQ(map.top, -95);
    EXPECT_NEAR(map.x_factor, map.y_factor, 1e-9 * map.x_factor);
    EXPECT_NEAR(printer->scale_top() + printer->scale_height(), 55, 1e-9);
    EXPECT_NEAR(printer->scale_width(), 150.0 * printer->width_pixels() / printer->height_pixels(), 1e-9);
    // The view shows what it showed, and nothing was recorded.
    EXPECT_EQ(linee(pic.ops()).size(), vista);
    EXPECT_EQ(LeggiDisplayList(), before);
    EXPECT_FALSE(Disegno.StampaInCorso);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_EQ(ui.mouse_pointer(), 0);
}

struct CasoPagina {
    const char* nome;
    double x1, y1, x2, y2;  // the window
};

void PrintTo(const CasoPagina& c, std::ostream* os) { *os << c.nome; }

class StampaPagina : public Stampa, public ::testing::WithParamInterface<CasoPagina> {};

// The printer's bottom was 1.275 × ScalaY2: a length printed across and the same length printed
// down came out at different scales (a fitted knee-beam stair sheet: 1:81 across, 1:204 down).
// Every unit now prints as long across as down, the window's top left corner at the page's and
// the whole window on the page.
TEST_P(StampaPagina, TheWindowPrintsAtOneScaleWholeOnThePage) {
    const CasoPagina& c = GetParam();
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    Disegno.ScalaX1 = c.x1, Disegno.ScalaY1 = c.y1, Disegno.ScalaX2 = c.x2, Disegno.ScalaY2 = c.y2;
    StampaDisegno(finestra, *printer);
    ASSERT_EQ(target->pagine.size(), 1u);
    ASSERT_FALSE(target->pagine[0].ops.empty());
    const platform::PixelMap map = std::get<platform::LineOp>(target->pagine[0].ops[0]).state.map;
    // 1 unit across and 1 unit down, in dots on the page.
    EXPECT_NEAR(std::fabs(map.x_factor), std::fabs(map.y_factor), 1e-9 * std::fabs(map.x_factor)) << c.nome;
    EXPECT_EQ(map.left, c.x1) << c.nome;
    EXPECT_EQ(map.top, c.y1) << c.nome;
    const double ex = (c.x2 - map.left) * map.x_factor, ey = (c.y2 - map.top) * map.y_factor;
    const double pw = printer->width_pixels(), ph = printer->height_pixels();
    EXPECT_GE(ex, -1e-6) << c.nome;
    EXPECT_LE(ex, pw + 1e-6) << c.nome;
    EXPECT_GE(ey, -1e-6) << c.nome;
    EXPECT_LE(ey, ph + 1e-6) << c.nome;
    // One side of the window spans the page.
    EXPECT_TRUE(std::fabs(ex - pw) < 1e-6 || std::fabs(ey - ph) < 1e-6) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Finestre, StampaPagina,
                         ::testing::Values(CasoPagina{"wide, below zero", -690, -3000, 1725, -2400},
                                           CasoPagina{"tall, across zero", -690, -700.167, 1725, 2805.11},
                                           CasoPagina{"as wide as the page", 0, 0, 16840, 11900},
                                           CasoPagina{"y up", 0, 100, 400, -20},
                                           CasoPagina{"x left, tall", 300, 0, 100, 500}));

// The runs of dark pixels down the column x of a page, top to bottom: the lines crossing it and
// how thick they print.
std::vector<int> spessori(const platform::Image& pagina, int x) {
    std::vector<int> runs;
    int n = 0;
    for (int y = 0; y < pagina.height(); ++y) {
        if ((pagina.pixel(x, y) & 0xFF) < 128) {
            ++n;
        } else if (n > 0) {
            runs.push_back(n);
            n = 0;
        }
    }
    if (n > 0) runs.push_back(n);
    return runs;
}

// A printed sheet drew every line one dot of the device wide (1/720 inch, 0.035 mm): faint on
// paper, the sloped ones broken up. A line now prints 0.25 mm wide and one drawn heavy on the
// sheet (an outline) 0.5 mm, as a drawing office draws them, whatever the slope.
TEST_F(Stampa, TheLinesPrintAtADrawingOfficesWeight) {
    finestra.disegno = [] {
        Disegno.ColoreDis = 0;
        Disegno.X1 = 0, Disegno.Y1 = 20, Disegno.X2 = 200, Disegno.Y2 = 20;
        Linea();
        Disegno.X1 = 0, Disegno.Y1 = 40, Disegno.X2 = 100, Disegno.Y2 = 60;  // sloped, 1 in 5
        Linea();
        Disegno.PicDisegno->set_draw_width(2);
        Disegno.X1 = 0, Disegno.Y1 = 80, Disegno.X2 = 200, Disegno.Y2 = 80;
        Linea();
        Disegno.PicDisegno->set_draw_width(1);
    };
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    Disegno.ScalaX1 = -10, Disegno.ScalaY1 = -110, Disegno.ScalaX2 = 210, Disegno.ScalaY2 = 10;
    const std::string pdf = StampaDisegno(finestra, *printer);
    ASSERT_EQ(target->pagine.size(), 1u);
    const platform::PixelMap map = std::get<platform::LineOp>(target->pagine[0].ops[0]).state.map;
    constexpr int kDpi = 300;
    const platform::Image pagina = drawing_test::pdf_pagina(pdf, kDpi);
    ASSERT_GT(pagina.width(), 0) << "pdftoppm could not read " << pdf;
    const auto colonna = [&](double x) { return static_cast<int>((x - map.left) * map.x_factor * kDpi / 720.0); };
    // 0.25 mm is 2.95 pixels at 300 dpi, 0.5 mm 5.9; on the sloped line the column cuts the
    // stroke 1/cos(11.3°) = 1.02 times its width.
    const std::vector<int> dritte = spessori(pagina, colonna(150));  // the heavy line above the thin one
    ASSERT_EQ(dritte.size(), 2u);
    EXPECT_NEAR(dritte[0], 5.9, 1.1);
    EXPECT_NEAR(dritte[1], 2.95, 1.1);
    const std::vector<int> tutte = spessori(pagina, colonna(50));
    ASSERT_EQ(tutte.size(), 3u);
    EXPECT_NEAR(tutte[1], 3.0, 1.1);
}

struct CasoVista {
    const char* nome;
    bool zoomata;         // the user zoomed in after the fit
    bool stampante_guasta;
    bool disegno_fallisce;  // the window's drawing fails half way on the printer
};

void PrintTo(const CasoVista& c, std::ostream* os) { *os << c.nome; }

class StampaVista : public Stampa, public ::testing::WithParamInterface<CasoVista> {};

// The print drew the window's drawing on the view too, at the set-up the drawing makes for
// itself (a sheet clears its picture and sets its own scale), and left it so: the view at
// another scale, a second copy of the sheet over the user's, also while the printer asked
// whether to replace its file. The view comes back as the user had it, fitted or zoomed, before
// the page is sent, however the print ends.
TEST_P(StampaVista, TheViewComesBackAsTheUserHadIt) {
    const CasoVista& c = GetParam();
    finestra.disegno = [&] {
        platform::Surface& p = *Disegno.PicDisegno;
        p.cls();
        p.scale(0, 0, 1000, 750);
        Disegno.X1 = -10, Disegno.Y1 = 60, Disegno.X2 = 190, Disegno.Y2 = -20;
        Linea();
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 100, Disegno.Y2 = 100;
        Linea();
        if (c.disegno_fallisce && Disegno.StampaInCorso) rt::raise(rt::kOverflow, "a drawing that fails half way");
    };
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    ZoomEstensioni(finestra);
    if (c.zoomata) {
        const double l = pic.scale_left(), t = pic.scale_top(), w = pic.scale_width(), h = pic.scale_height();
        pic.cls();
        pic.scale(l + w / 4, t + h / 4, l + w * 3 / 4, t + h * 3 / 4);
        Disegno.DisegnoSuSchermo = true;
        RidisegnaDaFile();
        Disegno.DisegnoSuSchermo = false;
    }
    const auto scala = [&] {
        return std::vector<double>{pic.scale_left(), pic.scale_top(), pic.scale_width(), pic.scale_height()};
    };
    const auto estensioni = [] {
        return std::vector<double>{Disegno.XMinDis, Disegno.XMaxDis, Disegno.YMinDis, Disegno.YMaxDis};
    };
    const std::vector<double> scala_prima = scala(), estensioni_prima = estensioni();
    const platform::Image prima = pic.render();
    ASSERT_FALSE(linee(pic.ops()).empty());
    bool inviata = false;
    target->guasta = c.stampante_guasta;
    target->al_invio = [&] {
        inviata = true;
        EXPECT_EQ(scala(), scala_prima) << "as the page is sent";
        EXPECT_TRUE(pic.render() == prima) << "as the page is sent";
    };
    if (c.stampante_guasta)
        EXPECT_THROW(StampaDisegno(finestra, *printer), platform::PrintError);
    else if (c.disegno_fallisce)
        EXPECT_THROW(StampaDisegno(finestra, *printer), rt::Error);
    else
        EXPECT_FALSE(StampaDisegno(finestra, *printer).empty());
    EXPECT_EQ(inviata, !c.disegno_fallisce);
    EXPECT_EQ(scala(), scala_prima);
    EXPECT_EQ(estensioni(), estensioni_prima);
    EXPECT_TRUE(pic.render() == prima);
    if (!c.disegno_fallisce && !c.stampante_guasta) {
        ASSERT_FALSE(target->pagine.empty());
        EXPECT_EQ(linee(target->pagine[0].ops).size(), 2u);  // the page has the drawing
    }
    printer->kill_doc();
}

INSTANTIATE_TEST_SUITE_P(Viste, StampaVista,
                         ::testing::Values(CasoVista{"fitted", false, false, false},
                                           CasoVista{"zoomed", true, false, false},
                                           CasoVista{"printer_fails", true, true, false},
                                           CasoVista{"drawing_fails", false, false, true}),
                         [](const ::testing::TestParamInfo<CasoVista>& i) { return std::string(i.param.nome); });

// A failed print left StampaInCorso set, and every later drawing went to the printer too.
TEST_F(Stampa, AFailedPrintLeavesTheFlagsAtRest) {
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    target->guasta = true;
    EXPECT_THROW(StampaDisegno(finestra, *printer), platform::PrintError);
    EXPECT_TRUE(printer->document_started());  // kept for another try
    EXPECT_FALSE(Disegno.StampaInCorso);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_EQ(Disegno.Stampante, nullptr);
    EXPECT_EQ(ui.mouse_pointer(), 0);
    printer->kill_doc();

    target->guasta = false;
    finestra.disegno = [] {
        Linea();
        rt::raise(rt::kOverflow, "a drawing that fails half way");
    };
    EXPECT_THROW(StampaDisegno(finestra, *printer), rt::Error);
    EXPECT_FALSE(printer->document_started());  // half a drawing is not printed
    EXPECT_FALSE(Disegno.StampaInCorso);
    Linea();
    EXPECT_TRUE(printer->ops().empty());
}

}  // namespace
}  // namespace dunor
