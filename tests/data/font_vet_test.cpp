// The stroke font of the drawings, data/Font.VET, read back by the rules the
// drawing code follows: 185-byte records, record n is character code n (the
// first at offset 0); per record 20 X then 20 Y single-precision values from
// offset 18; X = -1 lifts the pen, X = 999 ends the glyph.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRecordSize = 185;
constexpr int kRecords = 255;
constexpr int kPoints = 20;
constexpr float kPenUp = -1.0f;
constexpr float kEnd = 999.0f;

struct Point {
    float x;
    float y;
};

struct Glyph {
    std::vector<std::vector<Point>> strokes;  // as the pen draws them
    bool ended = false;                       // an end mark among the 20 points
    float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
};

const std::vector<unsigned char>& font_bytes() {
    static const std::vector<unsigned char> bytes = [] {
        std::ifstream in(std::string(DUNOR_DATA_DIR) + "/Font.VET", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

float read_float(const unsigned char* p) {
    const std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                               std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

std::array<Point, kPoints> raw_points(int code) {
    const unsigned char* rec = font_bytes().data() + (code - 1) * kRecordSize;
    std::array<Point, kPoints> pts{};
    for (int j = 0; j < kPoints; ++j)
        pts[j] = {read_float(rec + 18 + 4 * j), read_float(rec + 98 + 4 * j)};
    return pts;
}

Glyph glyph(int code) {
    Glyph g;
    bool pen_down = false;
    bool any = false;
    for (const Point& p : raw_points(code)) {
        if (p.x == kEnd) {
            g.ended = true;
            break;
        }
        if (p.x == kPenUp) {
            pen_down = false;
            continue;
        }
        if (!pen_down) g.strokes.emplace_back();
        g.strokes.back().push_back(p);
        pen_down = true;
        if (!any) {
            g.min_x = g.max_x = p.x;
            g.min_y = g.max_y = p.y;
            any = true;
        }
        g.min_x = std::min(g.min_x, p.x);
        g.max_x = std::max(g.max_x, p.x);
        g.min_y = std::min(g.min_y, p.y);
        g.max_y = std::max(g.max_y, p.y);
    }
    return g;
}

std::vector<Point> all_points(int code) {
    std::vector<Point> out;
    for (const auto& s : glyph(code).strokes) out.insert(out.end(), s.begin(), s.end());
    return out;
}

struct Char {
    std::string name;  // UTF-8, for the failure message
    int code;          // Windows-1252
};

// What the drawings write: ASCII, the Italian accented letters, the signs of
// bar marks, levels and units.
std::vector<Char> required_chars() {
    std::vector<Char> out;
    for (int c = 33; c <= 126; ++c) out.push_back({std::string(1, char(c)), c});
    const Char extra[] = {
        {"à", 224}, {"è", 232}, {"é", 233}, {"ì", 236}, {"ò", 242}, {"ù", 249},
        {"À", 192}, {"È", 200}, {"É", 201}, {"Ì", 204}, {"Ò", 210}, {"Ù", 217},
        {"Ø", 216}, {"ø", 248}, {"°", 176}, {"²", 178}, {"³", 179}, {"±", 177},
        {"µ", 181},
    };
    out.insert(out.end(), std::begin(extra), std::end(extra));
    return out;
}

TEST(FontVet, Has255RecordsOf185Bytes) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords)
        << "Font.VET missing or of the wrong size under " << DUNOR_DATA_DIR;
}

TEST(FontVet, EveryStoredValueIsFiniteAndEveryPointWithinTheGlyphBox) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords);
    for (int code = 1; code <= kRecords; ++code) {
        bool ended = false;
        for (const Point& p : raw_points(code)) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "code " << code;
            if (p.x == kEnd) ended = true;
            if (ended || p.x == kPenUp) continue;
            EXPECT_TRUE(p.x >= -5 && p.x <= 15 && p.y >= -5 && p.y <= 15)
                << "code " << code << ": point (" << p.x << ", " << p.y << ")";
        }
    }
}

TEST(FontVet, BlankControlAndUndefinedCodesEndAtTheFirstPoint) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords);
    std::vector<int> empty = {127, 129, 141, 143, 144, 157, 160};
    for (int c = 1; c <= 32; ++c) empty.push_back(c);
    for (int code : empty) EXPECT_EQ(raw_points(code)[0].x, kEnd) << "code " << code;
}

TEST(FontVet, EveryWrittenCharacterHasStrokesEndedWithinTwentyPoints) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords);
    for (const Char& c : required_chars()) {
        const Glyph g = glyph(c.code);
        EXPECT_TRUE(g.ended) << c.name << ": no end mark in 20 points";
        EXPECT_FALSE(g.strokes.empty()) << c.name;
        for (const auto& s : g.strokes)
            EXPECT_GE(s.size(), 2u) << c.name << ": a stroke of one point draws nothing";
        // The advance is the largest X plus the spacing: ink must start at 0.
        EXPECT_NEAR(g.min_x, 0.0f, 0.01f) << c.name;
    }
}

struct Extent {
    Char c;
    float min_y_lo, min_y_hi;  // lowest point
    float max_y_lo, max_y_hi;  // highest point
    float width_lo, width_hi;  // largest X
};

TEST(FontVet, GlyphsSitOnTheBaselineAtTheirHeight) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords);
    const Extent rows[] = {
        {{"A", 'A'}, -0.01f, 0.01f, 9.9f, 10.1f, 6.0f, 10.0f},
        {{"H", 'H'}, -0.01f, 0.01f, 9.9f, 10.1f, 5.0f, 10.0f},
        {{"0", '0'}, -0.1f, 0.1f, 9.9f, 10.1f, 4.0f, 8.0f},
        {{"x", 'x'}, -0.01f, 0.01f, 6.5f, 6.8f, 3.0f, 8.0f},
        {{"g", 'g'}, -3.5f, -2.5f, 6.5f, 6.8f, 3.0f, 8.0f},
        {{"p", 'p'}, -3.5f, -2.5f, 6.5f, 6.8f, 3.0f, 8.0f},
        {{"ø", 248}, -1.0f, -0.2f, 6.8f, 8.0f, 4.0f, 9.0f},
        {{"Ø", 216}, -1.5f, -0.2f, 10.2f, 11.5f, 6.0f, 11.0f},
        {{"°", 176}, 6.0f, 8.5f, 9.5f, 10.5f, 1.0f, 4.0f},
        {{"²", 178}, 4.0f, 5.0f, 9.5f, 10.1f, 2.0f, 5.0f},
        {{"-", '-'}, 3.0f, 5.0f, 3.0f, 5.0f, 2.0f, 6.0f},
    };
    for (const Extent& r : rows) {
        const Glyph g = glyph(r.c.code);
        EXPECT_TRUE(g.min_y >= r.min_y_lo && g.min_y <= r.min_y_hi) << r.c.name << " lowest " << g.min_y;
        EXPECT_TRUE(g.max_y >= r.max_y_lo && g.max_y <= r.max_y_hi) << r.c.name << " highest " << g.max_y;
        EXPECT_TRUE(g.max_x >= r.width_lo && g.max_x <= r.width_hi) << r.c.name << " width " << g.max_x;
    }
    // Record 65 holds an A and not a neighbour: its apex is over its middle.
    const auto a = all_points('A');
    const Point apex = *std::max_element(a.begin(), a.end(), [](Point p, Point q) { return p.y < q.y; });
    EXPECT_NEAR(apex.x, glyph('A').max_x / 2, 0.2f);
}

// An accent is a stroke of its own, wholly above the letter it sits on.
TEST(FontVet, AccentsStandApartAboveTheirLetters) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords);
    const struct {
        Char c;
        float above;  // top of the unaccented letter
    } rows[] = {
        {{"à", 224}, 6.7f}, {{"è", 232}, 6.7f}, {{"é", 233}, 6.7f}, {{"ì", 236}, 6.7f},
        {{"ò", 242}, 6.7f}, {{"ù", 249}, 6.7f}, {{"À", 192}, 10.0f}, {{"È", 200}, 10.0f},
        {{"É", 201}, 10.0f}, {{"Ì", 204}, 10.0f}, {{"Ò", 210}, 10.0f}, {{"Ù", 217}, 10.0f},
    };
    for (const auto& r : rows) {
        const Glyph g = glyph(r.c.code);
        const bool accent = std::any_of(g.strokes.begin(), g.strokes.end(), [&](const auto& s) {
            return std::all_of(s.begin(), s.end(), [&](const Point& p) { return p.y > r.above + 0.5f; });
        });
        EXPECT_TRUE(accent) << r.c.name;
        EXPECT_NEAR(g.min_y, 0.0f, 0.1f) << r.c.name << ": the letter stands on the baseline";
        EXPECT_LE(g.max_y, r.above + 3.5f) << r.c.name;
    }
    // Grave falls to the right, acute rises to the right: è and é must differ.
    auto accent_slope = [](int code) {
        const Glyph g = glyph(code);
        const auto& top = *std::max_element(g.strokes.begin(), g.strokes.end(), [](const auto& a, const auto& b) {
            return a.front().y + a.back().y < b.front().y + b.back().y;
        });
        return (top.back().y - top.front().y) / (top.back().x - top.front().x);
    };
    EXPECT_LT(accent_slope(232), 0.0f) << "è";
    EXPECT_GT(accent_slope(233), 0.0f) << "é";
}

bool same_shape(int a, int b) {
    const auto pa = all_points(a), pb = all_points(b);
    return pa.size() == pb.size() && std::equal(pa.begin(), pa.end(), pb.begin(), [](const Point& p, const Point& q) {
               return std::fabs(p.x - q.x) < 0.05f && std::fabs(p.y - q.y) < 0.05f;
           });
}

// On a drawing these are read without context: they must not look alike.
TEST(FontVet, LookalikeCharactersAreDrawnDifferently) {
    ASSERT_EQ(font_bytes().size(), kRecordSize * kRecords);
    const std::pair<Char, Char> pairs[] = {
        {{"0", '0'}, {"O", 'O'}}, {{"1", '1'}, {"l", 'l'}}, {{"l", 'l'}, {"I", 'I'}},
        {{"I", 'I'}, {"|", '|'}}, {{"o", 'o'}, {"ø", 248}}, {{"O", 'O'}, {"Ø", 216}},
        {{"0", '0'}, {"Ø", 216}}, {{"°", 176}, {"o", 'o'}},
    };
    for (const auto& [a, b] : pairs) EXPECT_FALSE(same_shape(a.code, b.code)) << a.name << " vs " << b.name;
    // A zero is clearly narrower than the letter O.
    EXPECT_LT(glyph('0').max_x, 0.8f * glyph('O').max_x);
    // The capital I has serifs; the lowercase l is a single stroke.
    EXPECT_GE(glyph('I').strokes.size(), 2u);
    EXPECT_EQ(glyph('l').strokes.size(), 1u);
}

}  // namespace
