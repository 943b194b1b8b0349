// Texts drawn as strokes of the stroke font: the pen path, the advances, the angle, and the
// shipped font read by the same rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "common/drawing/display_list.h"
#include "common/stato_percorsi.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/records.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using drawing_test::linee;
using drawing_test::Segmento;

using Punti = std::vector<std::pair<float, float>>;
constexpr float kSu = -1, kFine = 999;

// A font file of `records` glyphs, those given and the others empty, in a program folder of the
// test's own.
void scrivi_font(const std::map<int, Punti>& glifi, std::size_t records = 255) {
    const auto dir = testing::temp_root() / "programma";
    std::filesystem::create_directories(dir);
    std::string bytes;
    for (std::size_t code = 1; code <= records; ++code) {
        Punti p = glifi.contains(static_cast<int>(code)) ? glifi.at(static_cast<int>(code)) : Punti{{kFine, 0}};
        p.resize(20, {kFine, 0});
        rt::RecordWriter w(kLunghezzaRecordFont);
        w.text("glyph", 16).i16(0);
        for (const auto& q : p) w.f32(q.first);
        for (const auto& q : p) w.f32(q.second);
        w.text("", 7);
        bytes += w.bytes();
    }
    rt::replace_file(dir / "Font.VET", bytes);
    Percorsi.PercorsoProgramma = dir.string() + "/";
}

const Punti kA{{0, 0}, {5, 10}, {10, 0}, {kFine, 0}};                       // width 10
const Punti kB{{0, 0}, {0, 10}, {kSu, 0}, {0, 5}, {6, 5}, {kFine, 0}};     // width 6

class Vettoriale : public drawing_test::DrawingTest {
protected:
    platform::Surface pic{400, 300};
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
    }
    std::vector<Segmento> scrivi(std::string testo, double x, double y, double h, double angolo) {
        TestoVettoriale(x, y, testo, h, 3, angolo);
        return linee(pic.ops());
    }
};

TEST_F(Vettoriale, BlankAdvancesTwiceTheGapAndGlyphsFollowTheirWidths) {
    scrivi_font({{'A', kA}, {'B', kB}});
    const auto c = platform::qb_color(3);
    // A: 10 wide, then 3.3; the blank 3.3 + 3.3; B starts at 19.9.
    EXPECT_EQ(scrivi("A B", 0, 0, 10, 0), (std::vector<Segmento>{{0, 0, 5, -10, c},
                                                                 {5, -10, 10, 0, c},
                                                                 {19.9, 0, 19.9, -10, c},
                                                                 {19.9, -5, 25.9, -5, c}}));
    EXPECT_NEAR(Disegno.LunghezzaTesto, 13.3 + 6.6 + 9.3, 1e-9);
}

TEST_F(Vettoriale, HeightScalesStrokesAndAdvancesAngleTurnsThem) {
    scrivi_font({{'A', kA}, {'B', kB}});
    const auto doppio = scrivi("AB", 0, 0, 20, 0);
    ASSERT_EQ(doppio.size(), 4u);
    EXPECT_NEAR(doppio[2].x1, 26.6, 1e-9);  // B after 2 × (10 + 3.3)
    EXPECT_NEAR(doppio[0].y2, -20, 1e-9);
    EXPECT_NEAR(Disegno.LunghezzaTesto, 2 * (13.3 + 9.3), 1e-9);

    pic.cls();
    // At 90 degrees from (0, 0) the text rises: on the picture towards negative view Y, and each
    // advance adds to Y only.
    const auto su = scrivi("AB", 0, 0, 10, 90);
    ASSERT_EQ(su.size(), 4u);
    EXPECT_NEAR(su[0].x1, 0, 1e-9);
    EXPECT_NEAR(su[0].y1, 0, 1e-9);
    EXPECT_NEAR(su[1].y2, -10, 1e-9);  // A's last point, 10 along the baseline
    EXPECT_NEAR(su[1].x2, 0, 1e-9);
    EXPECT_NEAR(su[2].x1, 0, 1e-9);    // B's origin 13.3 up
    EXPECT_NEAR(su[2].y1, -13.3, 1e-9);
    EXPECT_NEAR(su[0].x2, -10, 1e-9);  // the glyph's height lies to the left of the baseline
}

TEST_F(Vettoriale, EmptyAndBlankTextsDrawNothingAndMeasureZero) {
    scrivi_font({{'A', kA}});
    for (const char* t : {"", "   "}) {
        Disegno.LunghezzaTesto = 99;
        EXPECT_TRUE(scrivi(t, 1, 1, 10, 0).empty()) << '"' << t << '"';
        EXPECT_EQ(Disegno.LunghezzaTesto, 0) << '"' << t << '"';
    }
    std::string testo = "  A ";
    TestoVettoriale(0, 0, testo, 10, 0, 0);
    EXPECT_EQ(testo, "A ");  // the caller's variable loses its leading blanks
}

TEST_F(Vettoriale, PenLiftsAndGlyphEndsFollowTheMarks) {
    scrivi_font({
        {'C', {{kSu, 7}, {0, 0}, {4, 0}, {kSu, 0}, {kSu, 0}, {0, 4}, {4, 4}, {kFine, 0}}},
        // No end mark in its 20 points: reading stops after the 20th.
        {'D', {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0},
               {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}}},
    });
    EXPECT_EQ(scrivi("C", 0, 0, 10, 0), (std::vector<Segmento>{{0, 0, 4, 0, platform::qb_color(3)},
                                                               {0, -4, 4, -4, platform::qb_color(3)}}));
    pic.cls();
    EXPECT_EQ(scrivi("D", 0, 0, 10, 0).size(), 19u);
    EXPECT_NEAR(Disegno.LunghezzaTesto, 19 + 3.3, 1e-9);
}

TEST_F(Vettoriale, ACharacterBeyondTheFileAdvancesAsABlank) {
    scrivi_font({{'A', kA}}, 70);
    EXPECT_EQ(scrivi("zA", 0, 0, 10, 0).front().x1, 6.6);
    std::filesystem::remove(testing::temp_root() / "programma" / "Font.VET");
    std::string t = "A";
    try {
        TestoVettoriale(0, 0, t, 10, 0, 0);
        ADD_FAILURE() << "no error for a missing font";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kFileNotFound);
    }
}

// The font is kept in memory between texts: a file replaced by one of the same size, or another
// program folder, is read again before the next text.
TEST_F(Vettoriale, AReplacedFontIsReadAgainForTheNextText) {
    const auto c = platform::qb_color(3);
    scrivi_font({{'A', kA}});
    EXPECT_EQ(scrivi("A", 0, 0, 10, 0).size(), 2u);
    pic.cls();
    scrivi_font({{'A', kB}});  // same records, other strokes
    EXPECT_EQ(scrivi("A", 0, 0, 10, 0), (std::vector<Segmento>{{0, 0, 0, -10, c}, {0, -5, 6, -5, c}}));
    EXPECT_NEAR(Disegno.LunghezzaTesto, 9.3, 1e-9);
    pic.cls();
    const auto altra = testing::temp_root() / "altra";
    std::filesystem::create_directories(altra);
    std::filesystem::copy_file(testing::temp_root() / "programma" / "Font.VET", altra / "Font.VET");
    scrivi_font({{'A', kA}});
    EXPECT_NEAR(MisuraTestoVettoriale("A", 10).lunghezza, 10, 1e-9);
    Percorsi.PercorsoProgramma = altra.string() + "/";  // the copy of the second font
    EXPECT_EQ(scrivi("A", 0, 0, 10, 0), (std::vector<Segmento>{{0, 0, 0, -10, c}, {0, -5, 6, -5, c}}));
    EXPECT_NEAR(MisuraTestoVettoriale("A", 10).lunghezza, 6, 1e-9);
}

TEST_F(Vettoriale, StrokesAreRecordedAndPrintedAsDrawn) {
    scrivi_font({{'B', kB}});
    platform::Printer printer((testing::temp_root() / "stampe").string());
    Disegno.Stampante = &printer;
    Disegno.StampaInCorso = true;
    IniziaPassoDisegno(pic);
    std::string t = "B";
    TestoVettoriale(1, 2, t, 10, 5, 0);
    ASSERT_TRUE(FinePassoDisegno());
    const auto list = LeggiDisplayList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(tipo_record(list[1]), "LineaT");
    EXPECT_EQ(list[1].SerieCoord, 0);
    EXPECT_EQ((std::vector<double>{list[1].XInizio, list[1].YInizio, list[1].XFine, list[1].YFine}),
              (std::vector<double>{1, 7, 7, 7}));
    EXPECT_EQ(list[1].Colore, 5);
    EXPECT_EQ(linee(printer.ops()), linee(pic.ops()));
    EXPECT_EQ(Disegno.XMaxDis, 0);  // strokes widen no extents
    printer.kill_doc();
}

// The shipped font read by these rules: every character of a drawing's texts has strokes, and
// they stay within the glyph box (descenders and accents included).
TEST_F(Vettoriale, ShippedFontDrawsEveryCharacterOfTheDrawings) {
    const std::string caratteri = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                  ".,;:-+=/()[]%'\"\u00F8\u00D8\u00B0\u00B2\u00B3\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9";
    for (std::size_t i = 0; i < caratteri.size();) {
        const std::size_t n = (static_cast<unsigned char>(caratteri[i]) < 0x80) ? 1 : 2;
        const std::string ch = caratteri.substr(i, n);
        i += n;
        pic.cls();
        const auto s = scrivi(ch, 0, 0, 10, 0);
        EXPECT_FALSE(s.empty()) << ch;
        for (const auto& l : s) {
            for (const auto& [x, yv] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                EXPECT_GE(x, -0.01) << ch;
                EXPECT_LE(x, Disegno.LunghezzaTesto) << ch;
                EXPECT_GE(-yv, -5.01) << ch;
                EXPECT_LE(-yv, 15.01) << ch;
            }
        }
    }
}

}  // namespace
}  // namespace dunor
