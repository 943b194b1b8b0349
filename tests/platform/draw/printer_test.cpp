// The printer: pages, paper and orientation, the PDF it writes, and its failures.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/draw/printer.h"
#include "tests/platform/draw/draw_support.h"
#include "tests/support/temp_root.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr std::pair<double, double> kA4{595, 842};  // points
constexpr std::pair<double, double> kA4Landscape{842, 595};
constexpr std::pair<double, double> kA3{842, 1191};

fs::path doc_folder() {
    fs::path p = dunor::testing::temp_root() / "Lavori" / "Doc";
    fs::create_directories(p);
    return p;
}

int files_in(const fs::path& folder) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder)) n += e.is_regular_file();
    return n;
}

}  // namespace

TEST(Printer, PrintableAreaInTwipsFollowsPaperAndOrientation) {
    struct Row { PaperSize paper; Orientation orientation; double width, height; };
    const Row rows[] = {
        {PaperSize::A4, Orientation::Portrait, 11900, 16840},
        {PaperSize::A4, Orientation::Landscape, 16840, 11900},
        {PaperSize::A3, Orientation::Portrait, 16840, 23820},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.paper)) + "/" + std::to_string(static_cast<int>(r.orientation)));
        Printer p(doc_folder().string());
        p.set_paper_size(r.paper);
        p.set_orientation(r.orientation);
        EXPECT_EQ(p.scale_mode(), ScaleMode::Twips);
        EXPECT_DOUBLE_EQ(p.scale_width(), r.width);
        EXPECT_DOUBLE_EQ(p.scale_height(), r.height);
        EXPECT_DOUBLE_EQ(p.sheet_width_twips(), r.width);
        EXPECT_EQ(p.offset_x_twips(), 0);  // a PDF prints to the edge of the sheet
        EXPECT_EQ(p.offset_y_twips(), 0);
        p.set_scale_mode(ScaleMode::Centimetres);
        EXPECT_NEAR(p.scale_width(), r.width / 567, 1e-9);
    }
}

TEST(Printer, WritesOnePdfPageForEachPage) {
    const fs::path folder = doc_folder();
    Printer p(folder.string());
    EXPECT_EQ(p.page(), 1);
    p.line(1000, 1000, 5000, 5000);
    p.new_page();
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.current_x(), 0);
    p.print("Pagina due");
    p.new_page();
    p.new_page();  // nothing drawn on page 3: a blank page all the same
    p.box(500, 500, 2000, 2000, 0, true);
    const std::string path = p.end_doc();
    EXPECT_EQ(path, (folder / "Stampa.pdf").string());
    const draw_test::PdfInfo info = draw_test::pdf_info(path);
    EXPECT_EQ(info.pages, 4);
    for (const auto& size : info.page_sizes) EXPECT_EQ(size, kA4);
    EXPECT_EQ(files_in(folder), 1);  // no temporary file left beside it

    // After the document the printer starts afresh.
    EXPECT_EQ(p.page(), 1);
    EXPECT_TRUE(p.ops().empty());
    EXPECT_FALSE(p.document_started());
}

TEST(Printer, NoTrailingBlankPageAndNothingPrintedWithoutDrawing) {
    const fs::path folder = doc_folder();
    Printer p(folder.string());
    EXPECT_EQ(p.end_doc(), "");  // nothing drawn: no file
    EXPECT_EQ(files_in(folder), 0);
    p.print(" ");  // a blank starts the document
    p.new_page();
    EXPECT_EQ(draw_test::pdf_info(p.end_doc()).pages, 1);
}

TEST(Printer, OrientationAndPaperApplyFromTheNextPageOnceDrawingStarted) {
    Printer p(doc_folder().string());
    p.set_orientation(Orientation::Landscape);  // nothing drawn yet: this page
    EXPECT_DOUBLE_EQ(p.scale_width(), 16840);
    p.line(0, 0, 100, 100);
    p.set_orientation(Orientation::Portrait);  // page 1 stays landscape
    EXPECT_DOUBLE_EQ(p.scale_width(), 16840);
    EXPECT_EQ(p.orientation(), Orientation::Portrait);
    p.new_page();
    EXPECT_DOUBLE_EQ(p.scale_width(), 11900);
    p.line(0, 0, 100, 100);
    p.set_paper_size(PaperSize::A3);
    p.new_page();
    p.line(0, 0, 100, 100);
    const draw_test::PdfInfo info = draw_test::pdf_info(p.end_doc());
    ASSERT_EQ(info.pages, 3);
    EXPECT_EQ(info.page_sizes[0], kA4Landscape);
    EXPECT_EQ(info.page_sizes[1], kA4);
    EXPECT_EQ(info.page_sizes[2], kA3);
}

TEST(Printer, MissingFolderIsAnErrorAndKeepsTheDocument) {
    const fs::path missing = dunor::testing::temp_root() / "Lavori" / "Doc";  // not created
    Printer p(missing.string());
    p.line(0, 0, 1000, 1000);
    p.new_page();
    p.print("seconda");
    try {
        p.end_doc();
        FAIL() << "no error for a missing folder";
    } catch (const PrintError& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(p.page(), 2);
    ASSERT_EQ(p.ops().size(), 1u);
    EXPECT_EQ(std::get<TextOp>(p.ops()[0]).text, "seconda");

    fs::create_directories(missing);  // the same document goes out once the folder is there
    EXPECT_EQ(draw_test::pdf_info(p.end_doc()).pages, 2);
}

TEST(Printer, KillDocWritesNothing) {
    const fs::path folder = doc_folder();
    Printer p(folder.string());
    p.line(0, 0, 1000, 1000);
    p.new_page();
    p.line(0, 0, 1000, 1000);
    p.kill_doc();
    EXPECT_EQ(files_in(folder), 0);
    EXPECT_EQ(p.page(), 1);
    EXPECT_TRUE(p.ops().empty());
    EXPECT_EQ(p.end_doc(), "");
    EXPECT_EQ(files_in(folder), 0);
}

TEST(Printer, NamesOfTheFiles) {
    const fs::path folder = doc_folder();
    Printer p(folder.string());
    p.pset(10, 10);
    EXPECT_EQ(p.end_doc(), (folder / "Stampa.pdf").string());
    p.pset(10, 10);
    EXPECT_EQ(p.end_doc(), (folder / "Stampa (2).pdf").string());  // an earlier printout is kept
    p.set_document_name("Relazione");
    p.pset(10, 10);
    EXPECT_EQ(p.end_doc(), (folder / "Relazione.pdf").string());
    p.pset(10, 10);
    EXPECT_EQ(p.end_doc(), (folder / "Relazione.pdf").string());  // a name given is replaced
    EXPECT_EQ(files_in(folder), 3);

    for (const char* bad : {"../Relazione", "a/b", "c:\\x", "..", "a\nb"})
        EXPECT_THROW(p.set_document_name(bad), std::invalid_argument) << bad;
    EXPECT_EQ(p.document_name(), "Relazione");
}

TEST(Printer, TextReachesThePdfAsText) {
    Printer p(doc_folder().string());
    p.set_font_name("Arial");
    p.set_font_size(12);
    p.set_current_x(1440);
    p.set_current_y(1440);
    p.print("Verifica sezione");
    p.set_font_name("Symbol");
    p.print("s = 12");
    const std::string text = draw_test::pdf_text(p.end_doc());
    EXPECT_NE(text.find("Verifica sezione"), std::string::npos) << text;
    EXPECT_NE(text.find("σ"), std::string::npos) << text;
}

TEST(Printer, UserScaleOnThePage) {
    // A drawing window printed on a landscape page: the window spans the printable area.
    Printer p(doc_folder().string());
    p.set_orientation(Orientation::Landscape);
    p.scale(-10, -95, 190, 55 * 1.275);
    EXPECT_EQ(p.to_pixels(-10, -95), (PointD{0, 0}));
    const PointD corner = p.to_pixels(190, 55 * 1.275);
    EXPECT_DOUBLE_EQ(corner.x, p.width_pixels());
    EXPECT_DOUBLE_EQ(corner.y, p.height_pixels());
    EXPECT_DOUBLE_EQ(p.width_pixels() * p.twips_per_pixel(), 16840);
    EXPECT_FALSE(p.flood_fill(0, 0, 0));  // no flood fill on a printer
    EXPECT_TRUE(p.ops().empty());
}

TEST(Printer, PrintedDrawingLandsWhereItWasDrawn) {
    // Twips on the page; the PDF read back at 96 dpi, 15 twips a pixel.
    Printer p(doc_folder().string());
    p.box(1440, 1440, 2880, 2880, 0xFF0000, true);  // one inch square, one inch from the corner
    p.set_fill_style(FillStyle::Cross);
    p.set_fill_color(0x00FF00);
    p.box(4320, 1440, 7200, 4320, 0x000000);
    const Image page = draw_test::pdf_first_page(p.end_doc(), 96);
    ASSERT_EQ(page.width(), 794);
    ASSERT_EQ(page.height(), 1123);
    EXPECT_EQ(page.pixel(144, 144), 0xFF0000FFu);  // blue inside
    EXPECT_EQ(page.pixel(110, 180), 0xFF0000FFu);
    EXPECT_EQ(page.pixel(80, 144), 0xFFFFFFFFu);
    EXPECT_EQ(page.pixel(200, 144), 0xFFFFFFFFu);
    EXPECT_EQ(page.pixel(144, 80), 0xFFFFFFFFu);

    // A hatch prints as lines in the fill colour, not as a pale tint of it.
    int green = 0, white = 0, other = 0;
    for (int y = 110; y < 270; ++y)
        for (int x = 300; x < 470; ++x) {
            const std::uint32_t px = page.pixel(x, y);
            if (px == 0xFFFFFFFFu) ++white;
            else if ((px & 0xFF00FF) == 0 && ((px >> 8) & 0xFF) > 0xC0) ++green;
            else ++other;
        }
    EXPECT_GT(green, 1000);
    EXPECT_GT(white, 10000);
    EXPECT_EQ(page.pixel(290, 300), 0xFFFFFFFFu);  // outside the hatched box
}

// A disk that fills up while the PDF is written (a file size limit stands in for it): the print
// fails, the printout made before stays whole and the document waits in the printer.
TEST(Printer, APdfThatCannotBeFinishedIsAnErrorAndKeepsTheOneBefore) {
    const fs::path folder = doc_folder();
    Printer p(folder.string());
    p.set_document_name("Relazione");
    p.pset(10, 10);
    const std::string path = p.end_doc();
    const auto before = fs::file_size(path);
    for (int page = 0; page < 6; ++page) {
        for (int i = 0; i < 60; ++i) p.print("Verifica a flessione della sezione " + std::to_string(page * 100 + i));
        p.new_page();
    }
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 8192;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    bool failed = false;
    try {
        p.end_doc();
    } catch (const PrintError&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_TRUE(failed) << "a cut PDF was reported as printed";
    EXPECT_EQ(fs::file_size(path), before);
    EXPECT_EQ(files_in(folder), 1);
    EXPECT_EQ(draw_test::pdf_info(p.end_doc()).pages, 6);  // the same document once there is room
}
