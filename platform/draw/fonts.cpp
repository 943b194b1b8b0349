// Fonts of the surface and the printer. Text width and height must not depend on the machine:
// every classic font name resolves to one of a few faces installed from Debian packages
// (scripts/packages.txt), registered with Qt from their files, and measured in design units.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/qt_draw.h"

namespace platform::draw_detail {
namespace {

struct Face {
    const char* family;
    std::array<const char*, 2> dirs;
    std::array<const char*, 4> files;  // regular, bold, italic, bold italic
};

// Liberation faces are metric-compatible with Arial, Times New Roman and Courier New;
// DejaVu Sans is the face nearest to Verdana.
constexpr std::array<Face, 4> kFaces{{
    {"Liberation Sans",
     {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Serif",
     {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"Liberation Mono",
     {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
    {"DejaVu Sans",
     {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/dejavu"},
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
}};
enum FaceIndex { kSans = 0, kSerif = 1, kMono = 2, kVerdana = 3 };

std::string lower_trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    std::size_t e = s.find_last_not_of(" \t");
    std::string out = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The fonts that put Greek letters and mathematical signs where Latin letters are.
bool is_symbol_encoded(const std::string& lname) {
    return lname == "symbol" || lname == "greeks" || lname == "supergreek" || lname == "universalmath1 bt";
}

// What a font's name says: the face it resolves to, and whether it is symbol-encoded.
struct NameClass {
    int face;
    bool symbol;
};

NameClass classify(const std::string& name) {
    const std::string n = lower_trimmed(name);
    const bool symbol = is_symbol_encoded(n);
    if (n == "times new roman" || n == "times" || n == "ms serif" || n == "liberation serif" || symbol)
        return {kSerif, symbol};
    if (n == "courier new" || n == "courier" || n == "lucida console" || n == "liberation mono") return {kMono, false};
    if (n == "verdana" || n == "dejavu sans") return {kVerdana, false};
    return {kSans, false};  // Arial, MS Sans Serif and any other name
}

// Every text measured or drawn asks this several times, of the few names a drawing uses: the
// names seen last are kept with their class.
const NameClass& class_of(const Font& font) {
    thread_local std::vector<std::pair<std::string, NameClass>> seen;
    for (const auto& [name, c] : seen)
        if (name == font.name) return c;
    if (seen.size() == 32) seen.clear();
    return seen.emplace_back(font.name, classify(font.name)).second;
}

int face_of(const Font& font) { return class_of(font).face; }

int variant_of(const Font& font) { return (font.bold ? 1 : 0) + (font.italic ? 2 : 0); }

QString file_of(int face, int variant) {
    for (const char* dir : kFaces[face].dirs) {
        QString path = QString::fromUtf8(dir) + '/' + QString::fromUtf8(kFaces[face].files[variant]);
        if (QFile::exists(path)) return path;
    }
    return {};
}

void register_face(int face) {
    static std::array<bool, kFaces.size()> done{};
    if (done[face]) return;
    done[face] = true;
    for (int v = 0; v < 4; ++v) {
        QString path = file_of(face, v);
        if (!path.isEmpty()) QFontDatabase::addApplicationFont(path);
    }
}

QFont qfont_of(int face, bool bold, bool italic, int pixel_size) {
    QFont f(QString::fromUtf8(kFaces[face].family));
    f.setBold(bold);
    f.setItalic(italic);
    f.setPixelSize(pixel_size);
    f.setKerning(false);  // the classic text output does not kern
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// Symbol encoding of the classic symbol fonts, for the codes that differ from Latin-1.
char16_t symbol_to_unicode(char16_t c) {
    static const std::map<char16_t, char16_t> table = {
        {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245},
        {'A', 0x0391}, {'B', 0x0392}, {'C', 0x03A7}, {'D', 0x0394}, {'E', 0x0395}, {'F', 0x03A6},
        {'G', 0x0393}, {'H', 0x0397}, {'I', 0x0399}, {'J', 0x03D1}, {'K', 0x039A}, {'L', 0x039B},
        {'M', 0x039C}, {'N', 0x039D}, {'O', 0x039F}, {'P', 0x03A0}, {'Q', 0x0398}, {'R', 0x03A1},
        {'S', 0x03A3}, {'T', 0x03A4}, {'U', 0x03A5}, {'V', 0x03C2}, {'W', 0x03A9}, {'X', 0x039E},
        {'Y', 0x03A8}, {'Z', 0x0396}, {0x5C, 0x2234}, {0x5E, 0x22A5},
        {'a', 0x03B1}, {'b', 0x03B2}, {'c', 0x03C7}, {'d', 0x03B4}, {'e', 0x03B5}, {'f', 0x03C6},
        {'g', 0x03B3}, {'h', 0x03B7}, {'i', 0x03B9}, {'j', 0x03D5}, {'k', 0x03BA}, {'l', 0x03BB},
        {'m', 0x03BC}, {'n', 0x03BD}, {'o', 0x03BF}, {'p', 0x03C0}, {'q', 0x03B8}, {'r', 0x03C1},
        {'s', 0x03C3}, {'t', 0x03C4}, {'u', 0x03C5}, {'v', 0x03D6}, {'w', 0x03C9}, {'x', 0x03BE},
        {'y', 0x03C8}, {'z', 0x03B6}, {0x7E, 0x223C},
        {0xA1, 0x03D2}, {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA4, 0x2044}, {0xA5, 0x221E}, {0xA6, 0x0192},
        {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAB, 0x2194}, {0xAC, 0x2190},
        {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7},
        {0xB5, 0x221D}, {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261},
        {0xBB, 0x2248}, {0xBC, 0x2026}, {0xC0, 0x2135}, {0xC4, 0x2297}, {0xC5, 0x2295}, {0xC6, 0x2205},
        {0xC7, 0x2229}, {0xC8, 0x222A}, {0xC9, 0x2283}, {0xCA, 0x2287}, {0xCB, 0x2284}, {0xCC, 0x2282},
        {0xCD, 0x2286}, {0xCE, 0x2208}, {0xCF, 0x2209}, {0xD0, 0x2220}, {0xD1, 0x2207}, {0xD5, 0x220F},
        {0xD6, 0x221A}, {0xD7, 0x22C5}, {0xD8, 0x00AC}, {0xD9, 0x2227}, {0xDA, 0x2228}, {0xDB, 0x21D4},
        {0xDC, 0x21D0}, {0xDD, 0x21D1}, {0xDE, 0x21D2}, {0xDF, 0x21D3}, {0xE0, 0x25CA}, {0xE1, 0x2329},
        {0xE5, 0x2211}, {0xF1, 0x232A}, {0xF2, 0x222B},
    };
    auto it = table.find(c);
    return it == table.end() ? c : it->second;
}

}  // namespace

void ensure_gui_application() {
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw std::runtime_error("drawing needs a QGuiApplication, but a plain QCoreApplication exists");
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dunor";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: fonts and painters may be used up to then.
    new QGuiApplication(argc, argv);
}

const QRawFont& design_font(const Font& font) {
    ensure_gui_application();
    // Never destroyed: a font engine released after Qt's own teardown at exit would crash.
    static auto& cache = *new std::map<std::tuple<int, bool, bool>, QRawFont>;
    const int face = face_of(font);
    auto key = std::make_tuple(face, font.bold, font.italic);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    register_face(face);
    QRawFont raw = QRawFont::fromFont(qfont_of(face, font.bold, font.italic, 2048));
    if (raw.isValid() && static_cast<int>(raw.unitsPerEm()) != 2048)
        raw = QRawFont::fromFont(qfont_of(face, font.bold, font.italic, static_cast<int>(raw.unitsPerEm())));
    if (!raw.isValid()) {  // none of the faces installed: Qt's default font, not machine-independent
        QFont f;
        f.setPixelSize(2048);
        f.setBold(font.bold);
        f.setItalic(font.italic);
        raw = QRawFont::fromFont(f);
    }
    return cache.emplace(key, raw).first->second;
}

QRawFont sized_font(const Font& font, double pixel_size) {
    // Kept by face and size: a font made anew for each text would lay out and rasterise its
    // glyphs anew each time, for the same pixels.
    static auto& cache = *new std::map<std::tuple<int, bool, bool, double>, QRawFont>;
    const double px = pixel_size > 0.01 ? pixel_size : 0.01;
    const auto key = std::make_tuple(face_of(font), font.bold, font.italic, px);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QRawFont raw = design_font(font);
    raw.setPixelSize(px);
    return cache.emplace(key, raw).first->second;
}

QList<QPointF> design_advances(const Font& font, const QList<quint32>& glyphs) {
    // Design metrics do not change: each glyph's advance is asked of the font once, and kept by
    // face, variant and glyph.
    static auto& cache = *new std::array<std::vector<std::optional<QPointF>>, kFaces.size() * 4>;
    const QRawFont& raw = design_font(font);
    std::vector<std::optional<QPointF>>& known = cache[static_cast<std::size_t>(face_of(font) * 4 + variant_of(font))];
    QList<QPointF> out;
    out.reserve(glyphs.size());
    for (const quint32 g : glyphs) {
        if (g >= known.size()) {
            if (g > 1'000'000) {  // no face has so many glyphs: asked each time, not kept
                const QList<QPointF> a = raw.advancesForGlyphIndexes(QList<quint32>{g}, QRawFont::UseDesignMetrics);
                out.append(a.isEmpty() ? QPointF() : a.front());
                continue;
            }
            known.resize(g + 1);
        }
        std::optional<QPointF>& k = known[g];
        if (!k) {
            const QList<QPointF> a = raw.advancesForGlyphIndexes(QList<quint32>{g}, QRawFont::UseDesignMetrics);
            k = a.isEmpty() ? QPointF() : a.front();
        }
        out.append(*k);
    }
    return out;
}

QString face_text(const Font& font, std::string_view utf8) {
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (class_of(font).symbol)
        for (QChar& c : s)
            if (c.unicode() < 0x100) c = QChar(symbol_to_unicode(c.unicode()));
    return s;
}

GlyphLine glyph_line(const Font& font, std::string_view utf8_line) {
    // A drawing measures and draws the same few texts over and over (member numbers, bar marks):
    // each line of each face, variant and encoding is laid out once, and the last ones are kept.
    struct Key {
        int face_variant;
        bool symbol;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.text) ^ (static_cast<std::size_t>(k.face_variant) << 1 | k.symbol);
        }
    };
    thread_local std::unordered_map<Key, GlyphLine, Hash> kept;
    Key key{face_of(font) * 4 + variant_of(font), class_of(font).symbol, std::string(utf8_line)};
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    GlyphLine line;
    const QRawFont& raw = design_font(font);
    line.glyphs = raw.glyphIndexesForString(face_text(font, utf8_line));
    line.advances = design_advances(font, line.glyphs);
    double sum = 0;
    for (const QPointF& a : line.advances) sum += a.x();
    line.advance_em = raw.unitsPerEm() > 0 ? sum / raw.unitsPerEm() : 0;
    if (kept.size() >= 4096) kept.clear();
    return kept.emplace(std::move(key), line).first->second;
}

double advance_em(const Font& font, std::string_view utf8_line) {
    if (utf8_line.empty()) return 0;
    return glyph_line(font, utf8_line).advance_em;
}

double ascent_em(const Font& font) {
    const QRawFont& raw = design_font(font);
    return raw.unitsPerEm() > 0 ? raw.ascent() / raw.unitsPerEm() : 0;
}

double descent_em(const Font& font) {
    const QRawFont& raw = design_font(font);
    return raw.unitsPerEm() > 0 ? raw.descent() / raw.unitsPerEm() : 0;
}

QString resolved_family(const Font& font) { return QString::fromUtf8(kFaces[face_of(font)].family); }

QString resolved_file(const Font& font) { return file_of(face_of(font), variant_of(font)); }

}  // namespace platform::draw_detail
