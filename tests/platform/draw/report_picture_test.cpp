// The report's copy of a view: the same drawing painted twice as fine, its file stating the
// resolution the report sizes it by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/draw/report_picture.h"
#include "platform/draw/surface.h"
#include "platform/drawing_png.h"
#include "platform/pending_pictures.h"
#include "platform/qt_bridge.h"
#include "runtime/files.h"
#include "tests/support/temp_root.h"

using namespace platform;

namespace {

bool ink(const Image& im, int x, int y) { return (im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

TEST(ReportPicture, TheViewPaintedTwiceAsFineStatesItsResolution) {
    Surface s(60, 40);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_back_color(0xFFFFFF);
    s.set_auto_redraw(true);
    s.line(5, 10, 55, 10, 0);          // a row of the view
    s.box(10, 20, 30, 35, Color(0));   // an outline, filled from inside below
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(0x0000FF);
    ASSERT_TRUE(s.flood_fill(20, 28, 0));
    s.set_current_x(35);
    s.set_current_y(20);
    s.print("Ab");
    const std::string file = (dunor::testing::temp_root() / "vista.bmp").string(),
                      schermo = (dunor::testing::temp_root() / "schermo.bmp").string();
    ASSERT_TRUE(save_report_bmp(s, file));
    ASSERT_TRUE(s.save_bmp(schermo));
    EXPECT_EQ(bmp_dots_per_inch(file), 192);
    EXPECT_EQ(bmp_dots_per_inch(schermo), 96);
    EXPECT_EQ(bmp_dots_per_inch((dunor::testing::temp_root() / "nessuno.bmp").string()), 96);

    Image fine, view;
    ASSERT_TRUE(fine.load_file(file));
    ASSERT_TRUE(view.load_file(schermo));
    ASSERT_EQ(fine.width(), 120);
    ASSERT_EQ(fine.height(), 80);
    // Every pixel of the view's line and fill is a block of 2 × 2 of the same colour.
    for (int x = 5; x <= 55; ++x) {
        ASSERT_TRUE(ink(view, x, 10)) << x;
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(ink(fine, 2 * x + k % 2, 20 + k / 2)) << x;
        EXPECT_FALSE(ink(fine, 2 * x, 19)) << x;
        EXPECT_FALSE(ink(fine, 2 * x, 22)) << x;
    }
    EXPECT_EQ(fine.pixel(40, 56) & 0xFFFFFF, view.pixel(20, 28) & 0xFFFFFF);
    EXPECT_EQ(fine.pixel(40, 56) & 0xFFFFFF, 0xFF0000u);  // 0x00BBGGRR red, as 0xRRGGBB
    // The text, four times as many dots where the view has it.
    int a = 0, b = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 35; x < 60; ++x) a += ink(view, x, y);
    for (int y = 0; y < 80; ++y)
        for (int x = 70; x < 120; ++x) b += ink(fine, x, y);
    EXPECT_GT(a, 10);
    EXPECT_GT(b, 3 * a);

    // A picture cut from it keeps the resolution it is saved at.
    ASSERT_TRUE(save_bmp_at_resolution(fine, file, 192));
    EXPECT_EQ(bmp_dots_per_inch(file), 192);
}

// The report's copy sets the thin solid lines on its pixels itself, as a pen twice as wide sets
// them under the painter: every slope from a centre, ends on and off the edges, lines of a batch,
// among texts, wide and dashed lines, circles and a fill the painter still paints. The rows and
// columns are the painter's pixels; a slanted line's edge may differ from the painter's by a
// pixel where its rounding falls the other way, never by a line moved or thinned.
TEST(ReportPicture, ThinLinesAreThePaintersPixels) {
    Surface s(90, 70);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_auto_redraw(true);
    for (int k = 0; k < 48; ++k) {
        const double a = k * 3.14159265358979 / 24;
        s.line(45, 35, 45 + 40 * std::cos(a), 35 + 33 * std::sin(a), k % 2 ? 0x0000FF : 0);
    }
    for (const auto& [x1, y1, x2, y2] : {std::array{-5.0, 3.0, 95.0, 8.0}, {0, 0, 0, 69}, {89, 0, 89, 69},
                                         {2, 69, 88, 69}, {-40, -30, 130, 100}, {10.4, 60.6, 30.5, 61.49}})
        s.line(x1, y1, x2, y2, 0x00FF00);
    auto batch = std::make_shared<OpBatch>();
    for (int k = 0; k < 20; ++k) batch->items.push_back({3.0 + k, 50.0, 20.0 + 3 * k, 66.0 - k, 0x800080u, 0});
    batch->items.push_back({70, 55, 6, 0, 0x008000u, 0, BatchKind::Circle});
    s.draw_batch(batch, {DrawState{}});
    s.set_draw_width(3);
    s.line(5, 5, 60, 30);
    s.set_draw_width(1);
    s.set_draw_style(DrawStyle::Dash);
    s.line(5, 20, 80, 20);
    s.set_draw_style(DrawStyle::Solid);
    s.circle(20, 20, 9);
    s.set_current_x(50);
    s.set_current_y(5);
    s.print("Ab 12");
    const auto dir = dunor::testing::temp_root();
    const std::string diretta = (dir / "diretta.bmp").string(), pittore = (dir / "pittore.bmp").string();
    ASSERT_TRUE(save_report_bmp(s, diretta));
    set_direct_raster_painting(false);
    ASSERT_TRUE(save_report_bmp(s, pittore));
    set_direct_raster_painting(true);
    Image a, b;
    ASSERT_TRUE(a.load_file(diretta));
    ASSERT_TRUE(b.load_file(pittore));
    ASSERT_EQ(a.width(), 180);
    ASSERT_EQ(b.height(), 140);
    int inchiostro = 0, diverse = 0;
    const auto ambedue = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < a.width() && y < a.height() && ink(a, x, y) && ink(b, x, y);
    };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            inchiostro += ink(b, x, y);
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++diverse;
            bool bordo = false;  // beside a pixel both have inked
            for (int k = 0; k < 9; ++k) bordo = bordo || (k != 4 && ambedue(x + k % 3 - 1, y + k / 3 - 1));
            EXPECT_TRUE(bordo) << x << ", " << y;
        }
    EXPECT_GT(inchiostro, 8000);
    EXPECT_LE(diverse, inchiostro / 100);
    // The rows and columns of the view: blocks of 2 × 2 as the painter sets them.
    for (int y = 0; y < a.height(); ++y)
        for (const int x : {0, 1, 178, 179}) EXPECT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << ", " << y;
    for (int x = 4; x < 176; ++x)
        for (const int y : {138, 139}) EXPECT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << ", " << y;
}

// A view saves its picture at every redraw: the file is written only when the drawing changed
// since (two drawings in turn each written again), or when the file is no longer the one written;
// the picture kept for the report is the file's pixels, and none is given for a file changed or
// removed behind it.
TEST(ReportPicture, WrittenOnceForADrawingAndKeptWhileItsFileStands) {
    namespace fs = std::filesystem;
    const std::string file = (dunor::testing::temp_root() / "vista.bmp").string();
    Surface s(40, 30);
    s.set_auto_redraw(true);
    s.line(0, 0, 600, 450);
    const auto scritto = [&] { return fs::last_write_time(file); };
    const auto uguale_al_file = [&] {
        const std::optional<SavedReportPicture> kept = saved_report_picture(file);
        Image on_disk;
        return kept && on_disk.load_file(file) && kept->image == on_disk && kept->dots_per_inch == 192;
    };
    ASSERT_TRUE(save_report_bmp(s, file));
    EXPECT_TRUE(uguale_al_file());
    struct Caso {
        const char* nome;
        std::function<void()> prima;
        bool riscritto;
    };
    const Caso casi[] = {
        {"the same drawing again", [] {}, false},
        {"the list cleared and drawn the same", [&] { s.cls(); s.line(0, 0, 600, 450); }, false},
        {"a line more", [&] { s.line(600, 0, 0, 450); }, true},
        {"the drawing before, again", [&] { s.cls(); s.line(0, 0, 600, 450); }, true},
        {"and the one after it", [&] { s.line(600, 0, 0, 450); }, true},
        {"a new background", [&] { s.set_back_color(0xC0C0C0); s.line(0, 0, 600, 450); }, true},
        {"the file replaced", [&] { ASSERT_TRUE(Image(3, 3, 0xFF00FF00u).save_bmp(file)); EXPECT_FALSE(saved_report_picture(file)); }, true},
        {"the file removed", [&] { fs::remove(file); EXPECT_FALSE(saved_report_picture(file)); }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.prima();
        const fs::file_time_type prima = fs::exists(file) ? scritto() : fs::file_time_type{};
        ASSERT_TRUE(save_report_bmp(s, file));
        EXPECT_EQ(scritto() != prima, c.riscritto);
        EXPECT_TRUE(uguale_al_file());
        Image on_disk;
        ASSERT_TRUE(on_disk.load_file(file));
        EXPECT_EQ(on_disk.width(), 80);
    }
}

// The file of a drawing of few colours is compressed by runs (its rows alike too), a picture of
// more colours than a palette holds is written at 24 bits: either reads back as painted, at the
// resolution stated.
TEST(ReportPicture, TheFileIsCompactAndReadsBackAsPainted) {
    Image rumore(50, 40);
    std::uint32_t seed = 7;
    for (auto& p : rumore.pixels()) p = (seed = seed * 1664525u + 1013904223u) | 0xFF000000u;
    struct Caso {
        const char* nome;
        bool fotografia;
        std::size_t al_piu;  // bytes of the file
        bool orizzontali = false;  // level lines: bands of rows alike, each written as the one before
    };
    for (const Caso& c : {Caso{"drawing", false, 4000}, Caso{"photograph", true, 54 + 3 * 100 * 80},
                          Caso{"level lines", false, 4000, true}}) {
        SCOPED_TRACE(c.nome);
        Surface s(50, 40);
        s.set_scale_mode(ScaleMode::Pixels);
        s.set_auto_redraw(true);
        if (c.fotografia) s.paint_picture(rumore, 0, 0, 50, 40);
        for (int k = 0; k < 10; ++k)
            s.line(2, c.orizzontali ? 4 * k : 3 + 3 * k, 47, 4 * k, k % 3 ? 0x0000FF : 0);
        s.set_current_x(5);
        s.set_current_y(20);
        s.print("q = 12 kN");
        const std::string file = (dunor::testing::temp_root() / (std::string(c.nome) + ".bmp")).string();
        ASSERT_TRUE(save_report_bmp(s, file));
        EXPECT_LE(std::filesystem::file_size(file), c.al_piu);
        EXPECT_EQ(bmp_dots_per_inch(file), 192);
        const std::optional<SavedReportPicture> kept = saved_report_picture(file);
        Image on_disk;
        ASSERT_TRUE(kept);
        ASSERT_TRUE(on_disk.load_file(file));
        EXPECT_TRUE(on_disk == kept->image);
        EXPECT_EQ(on_disk.width(), 100);
    }
}

// A view's picture: its file the screen's raster, at 96 dots per inch; the report is given it
// painted twice as fine, the pixels the report's own copy of that drawing has, at 192. A drawing
// the view comes back to is not painted again; its file changed behind it, or the pictures
// forgotten (a module closed), the report has none.
TEST(ReportPicture, AViewsPictureIsPaintedFinerWhenTheReportTakesIt) {
    const auto dir = dunor::testing::temp_root();
    const std::string file = (dir / "vista.bmp").string(), copia = (dir / "copia.bmp").string();
    Surface s(60, 40);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_auto_redraw(true);
    s.line(5, 10, 55, 30, 0x0000FF);
    s.set_current_x(8);
    s.set_current_y(20);
    s.print("Ab");
    ASSERT_TRUE(save_view_picture(s, file));
    Image on_disk, fine;
    ASSERT_TRUE(on_disk.load_file(file));
    EXPECT_TRUE(on_disk == s.render());
    EXPECT_EQ(bmp_dots_per_inch(file), 96);
    ASSERT_TRUE(save_report_bmp(s, copia));
    ASSERT_TRUE(fine.load_file(copia));
    const std::optional<SavedReportPicture> a = saved_report_picture(file);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dots_per_inch, 192);
    EXPECT_TRUE(a->image == fine);
    // Taken again, by this report or the next: the pixels painted, not a copy of them.
    const std::optional<SavedReportPicture> a2 = saved_report_picture(file);
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->image.pixels().data(), a->image.pixels().data());
    // Another drawing, then the first again: its file written again, its fine pixels those kept.
    s.line(0, 0, 60, 40);
    ASSERT_TRUE(save_view_picture(s, file));
    const std::optional<SavedReportPicture> b = saved_report_picture(file);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->image == fine);
    s.cls();
    s.line(5, 10, 55, 30, 0x0000FF);
    s.set_current_x(8);
    s.set_current_y(20);
    s.print("Ab");
    ASSERT_TRUE(save_view_picture(s, file));
    ASSERT_TRUE(on_disk.load_file(file));
    EXPECT_TRUE(on_disk == s.render());
    const std::optional<SavedReportPicture> c = saved_report_picture(file);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->image == fine);
    // The file replaced: none. Saved again, then forgotten: none.
    ASSERT_TRUE(Image(3, 3, 0xFF00FF00u).save_bmp(file));
    EXPECT_FALSE(saved_report_picture(file));
    ASSERT_TRUE(save_view_picture(s, file));
    ASSERT_TRUE(saved_report_picture(file));
    forget_saved_report_pictures();
    EXPECT_FALSE(saved_report_picture(file));
    EXPECT_FALSE(saved_report_picture(copia));
}

// Texts in several colours add more shades than a palette holds, on few pixels: the report's
// picture has those shades folded into its commonest colours, and goes into the report as
// palette indices. A photograph keeps its colours.
TEST(ReportPicture, StrayShadesOfTextsFoldIntoTheDrawingsColours) {
    const auto colours = [](const Image& im) {
        std::unordered_set<std::uint32_t> c;
        const std::vector<std::uint32_t>& p = im.pixels();
        for (std::size_t i = 0; i < p.size(); ++i)
            if (i == 0 || p[i] != p[i - 1]) c.insert(p[i]);
        return c.size();
    };
    const auto dir = dunor::testing::temp_root();
    Image rumore(40, 30);
    std::uint32_t seed = 5;
    for (auto& p : rumore.pixels()) p = (seed = seed * 1664525u + 1013904223u) | 0xFF000000u;
    for (const bool fotografia : {false, true}) {
        SCOPED_TRACE(fotografia ? "photograph" : "texts");
        Surface s(600, 400);
        s.set_scale_mode(ScaleMode::Pixels);
        s.set_auto_redraw(true);
        if (fotografia) s.paint_picture(rumore, 0, 0, 600, 400);
        for (int k = 0; k < 10; ++k) s.line(20, 40 + 30 * k, 580, 50 + 30 * k, k % 2 ? 0x0000FF : 0);
        for (int k = 0; k < 24; ++k) {
            s.set_fore_color(std::array<Color, 6>{0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x808000}[k % 6]);
            s.set_current_x(20 + 120 * (k % 4));
            s.set_current_y(10 + 60 * (k / 4));
            s.print("M = 12,5 kNm");
        }
        const std::string file = (dir / (fotografia ? "foto.bmp" : "testi.bmp")).string();
        ASSERT_TRUE(save_view_picture(s, file));
        const std::optional<SavedReportPicture> kept = saved_report_picture(file);
        ASSERT_TRUE(kept);
        const std::vector<std::uint8_t> png = drawing_png(std::make_shared<const Image>(kept->image)).get();
        ASSERT_GT(png.size(), 25u);
        if (fotografia) {
            EXPECT_GT(colours(kept->image), 256u);
            EXPECT_EQ(png[25], 2);  // RGB
            continue;
        }
        EXPECT_LE(colours(kept->image), 256u);
        EXPECT_EQ(png[25], 3);  // palette indices
        // The texts and lines all there, four times as many dots as on the screen.
        const Image schermo = s.render();
        const auto inchiostro = [](const Image& im) {
            return std::count_if(im.pixels().begin(), im.pixels().end(), [](std::uint32_t p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; });
        };
        EXPECT_GT(inchiostro(kept->image), 3 * inchiostro(schermo));
    }
}

// A picture handed over to be written when read: its file waits for a reader, which gets the
// picture as it was handed over (the surface drawn on since or not), byte for byte what saving it
// then would have written; a later save of the file, or a later picture, takes its place; a write
// that fails then is told to whom handed it over.
TEST(ReportPicture, APictureWrittenWhenReadIsTheOneHandedOver) {
    namespace fs = std::filesystem;
    const fs::path dir = dunor::testing::temp_root();
    Surface s(60, 40);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_auto_redraw(true);
    s.line(5, 10, 55, 10, 0);
    const std::string file = (dir / "editor.bmp").string(), allora = (dir / "allora.bmp").string();
    ASSERT_TRUE(s.save_bmp(allora));
    ASSERT_TRUE(save_bmp_when_read(s, file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(picture_pending(file));
    s.line(5, 20, 55, 20, 0x0000FF);  // drawn on after: not the picture handed over
    Image letta;
    ASSERT_TRUE(letta.load_file((dir / "." / "editor.bmp").string()));  // another spelling of the path
    EXPECT_FALSE(picture_pending(file));
    EXPECT_TRUE(dunor::rt::read_file(file) == dunor::rt::read_file(allora));

    // A later picture for the same file, then a save of it: the save stands.
    ASSERT_TRUE(save_bmp_when_read(s, file));
    ASSERT_TRUE(Image(7, 5, 0xFF00FF00u).save_bmp(file));
    EXPECT_TRUE(write_pending_picture(file));
    ASSERT_TRUE(letta.load_file(file));
    EXPECT_EQ(letta.width(), 7);

    // A folder that is not there: the failure is told when the file is read.
    std::string detto;
    const std::string manca = (dir / "manca" / "editor.bmp").string();
    ASSERT_TRUE(save_bmp_when_read(s, manca, [&](const std::string& e) { detto = e; }));
    EXPECT_TRUE(detto.empty());
    std::string errore;
    EXPECT_FALSE(write_pending_picture(manca, &errore));
    EXPECT_EQ(detto, errore);
    EXPECT_NE(detto.find(manca), std::string::npos) << detto;

    // What no reader took is written when the module closes.
    ASSERT_TRUE(save_bmp_when_read(s, file));
    forget_saved_report_pictures();
    ASSERT_TRUE(letta.load_file(file));
    EXPECT_EQ(letta.width(), 60);
    EXPECT_TRUE(dunor::rt::read_file(file) != dunor::rt::read_file(allora));

    // A surface of no pixels hands nothing over.
    EXPECT_FALSE(save_bmp_when_read(Surface(0, 0), (dir / "vuota.bmp").string(), nullptr, &errore));
    EXPECT_FALSE(picture_pending((dir / "vuota.bmp").string()));
}

// A view's picture that waits for its reader: the report that takes it gets it painted finer from
// the drawing handed over, and its file as save_view_picture would have written it then; the same
// drawing handed over again leaves that file as it is.
TEST(ReportPicture, AViewsPictureWaitingForItsReaderIsTheReportsAsWhenHandedOver) {
    namespace fs = std::filesystem;
    const fs::path dir = dunor::testing::temp_root();
    const auto vista = [](Surface& s) {
        s.set_scale_mode(ScaleMode::Pixels);
        s.set_auto_redraw(true);
        s.line(5, 10, 45, 10, 0);
    };
    Surface s(50, 30);
    vista(s);
    const std::string file = (dir / "vista_editor.bmp").string(), allora = (dir / "allora.bmp").string();
    ASSERT_TRUE(s.save_bmp(allora));
    ASSERT_TRUE(save_view_picture_when_read(s, file));
    EXPECT_FALSE(fs::exists(file));
    s.line(5, 20, 45, 20, 0x0000FF);  // the next edit, not yet handed over
    const std::optional<SavedReportPicture> r = saved_report_picture(file);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->dots_per_inch, 192);
    EXPECT_EQ(r->image.width(), 100);
    EXPECT_TRUE(ink(r->image, 20, 20));
    EXPECT_FALSE(ink(r->image, 20, 40)) << "the report took a later drawing than the one handed over";
    EXPECT_TRUE(dunor::rt::read_file(file) == dunor::rt::read_file(allora));
    // The same drawing handed over again: its file stands.
    const auto scritto = fs::last_write_time(file);
    Surface di_nuovo(50, 30);
    vista(di_nuovo);
    ASSERT_TRUE(save_view_picture_when_read(di_nuovo, file));
    EXPECT_FALSE(picture_pending(file));
    EXPECT_EQ(fs::last_write_time(file), scritto);
}

}  // namespace
