#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/records.h"
#include "runtime/text.h"
#include "tests/runtime/support.h"
#include "tests/support/temp_root.h"

namespace dunor::rt {
namespace {

using testing::error_number;

namespace fs = std::filesystem;

// One display-list record of "Data.dis", 187 bytes:
//   0 TipoEntita text 7 | 7 SerieCoord i16 | 9 XInizio 17 YInizio 25 XFine 33 YFine f64
//   41 Colore i16 | 43 Raggio 51 Parametro1 59 Parametro2 f64 | 67 Stringa text 120
struct RecordDis {
    std::string tipo;
    std::int16_t serie = 0;
    double xi = 0, yi = 0, xf = 0, yf = 0;
    std::int16_t colore = 0;
    double raggio = 0, p1 = 0, p2 = 0;
    std::string stringa;
};

constexpr std::size_t kLunghezzaDis = 187;

std::string pack(const RecordDis& r) {
    RecordWriter w(kLunghezzaDis);
    w.text(r.tipo, 7).i16(r.serie).f64(r.xi).f64(r.yi).f64(r.xf).f64(r.yf).i16(r.colore);
    w.f64(r.raggio).f64(r.p1).f64(r.p2).text(r.stringa, 120);
    EXPECT_EQ(w.position(), kLunghezzaDis);
    return w.bytes();
}

RecordDis unpack(const std::string& bytes) {
    RecordReader rd(bytes);
    RecordDis r;
    r.tipo = rd.text(7);
    r.serie = rd.i16();
    r.xi = rd.f64();
    r.yi = rd.f64();
    r.xf = rd.f64();
    r.yf = rd.f64();
    r.colore = rd.i16();
    r.raggio = rd.f64();
    r.p1 = rd.f64();
    r.p2 = rd.f64();
    r.stringa = rd.text(120);
    return r;
}

double double_at(const std::string& bytes, std::size_t offset) {
    double v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);  // the test machine is little-endian
    return v;
}

class DisplayList : public ::testing::TestWithParam<char> {
protected:
    testing::SeparatorScope scope_{GetParam()};
};

TEST_P(DisplayList, FieldsLieAtTheirOffsetsAndReadBack) {
    const RecordDis linea{"Linea", 0, 0, 0, 100, 50, 4, 0, 1, 0, ""};
    const RecordDis testo{"Testo", 0, 10, 5, 0, 0, 7, 0, 2.5, 90, "3ø12 L=250"};
    const RecordDis arco{"Arco", 0, 10.25, -5.5, 0, 0, 12, 3, 7 - 6.283185307179586, 0.75, ""};
    const std::string bytes = pack(linea);
    ASSERT_EQ(bytes.size(), 187u);
    EXPECT_EQ(bytes.substr(0, 7), "Linea  ");
    EXPECT_EQ(bytes.substr(7, 2), std::string("\0\0", 2));
    EXPECT_EQ(double_at(bytes, 25), 100.0);
    EXPECT_EQ(double_at(bytes, 33), 50.0);
    EXPECT_EQ(bytes.substr(41, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(double_at(bytes, 51), 1.0);
    EXPECT_EQ(bytes.substr(67), std::string(120, ' '));
    const std::string t = pack(testo);
    EXPECT_EQ(t.substr(67, 10), "3\xF8" "12 L=250");  // the diameter sign is byte 248 on disk
    EXPECT_EQ(double_at(t, 59), 90.0);

    const fs::path path = dunor::testing::temp_root() / "Data.dis";
    RandomFile f(path, kLunghezzaDis, RandomFile::Mode::create);
    f.put(1, bytes);
    f.put(2, t);
    f.put(3, pack(arco));
    EXPECT_EQ(f.records(), 3u);
    EXPECT_EQ(fs::file_size(path), 3 * 187u);
    f.close();

    const RandomFile back(path, kLunghezzaDis, RandomFile::Mode::read);
    for (const auto& [n, expected] : {std::pair{1u, linea}, std::pair{2u, testo}, std::pair{3u, arco}}) {
        const RecordDis r = unpack(back.get(n));
        EXPECT_EQ(r.tipo, fixed_width(expected.tipo, 7)) << "record " << n;
        EXPECT_EQ(r.serie, expected.serie) << "record " << n;
        EXPECT_EQ(r.xi, expected.xi) << "record " << n;
        EXPECT_EQ(r.yi, expected.yi) << "record " << n;
        EXPECT_EQ(r.xf, expected.xf) << "record " << n;
        EXPECT_EQ(r.yf, expected.yf) << "record " << n;
        EXPECT_EQ(r.colore, expected.colore) << "record " << n;
        EXPECT_EQ(r.raggio, expected.raggio) << "record " << n;
        EXPECT_EQ(r.p1, expected.p1) << "record " << n;
        EXPECT_EQ(r.p2, expected.p2) << "record " << n;
        EXPECT_EQ(r.stringa.substr(0, expected.stringa.size()), expected.stringa) << "record " << n;
    }
    EXPECT_EQ(error_number([&] { back.get(4); }), kPastEndOfFile);
    EXPECT_EQ(error_number([&] { back.get(0); }), kBadRecordNumber);
}

INSTANTIATE_TEST_SUITE_P(Separators, DisplayList, ::testing::Values('.', ','), testing::separator_name);

TEST(Records, LittleEndianPackedFields) {
    RecordWriter w(18);
    w.i16(-2).i32(0x01020304).f32(-1.0f).f64(0.5);
    EXPECT_EQ(w.bytes(), std::string("\xFE\xFF" "\x04\x03\x02\x01" "\x00\x00\x80\xBF"
                                     "\x00\x00\x00\x00\x00\x00\xE0\x3F", 18));
    RecordReader r(w.bytes());
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), 0x01020304);
    EXPECT_EQ(r.f32(), -1.0f);
    EXPECT_EQ(r.f64(), 0.5);
    // A field that passes the record's end is error 59, on either side.
    EXPECT_EQ(error_number([&] { r.i16(); }), kBadRecordLength);
    EXPECT_EQ(error_number([&] { w.f64(1); }), kBadRecordLength);
    RecordWriter cut(3);
    cut.text("àèéìòù", 3);
    EXPECT_EQ(cut.bytes(), "\xE0\xE8\xE9");
    EXPECT_EQ(RecordReader(cut.bytes()).text(3), "àèé");
}

TEST(RandomFile, RecordNumbersLengthsAndModes) {
    const fs::path path = dunor::testing::temp_root() / "Font.VET";
    EXPECT_EQ(error_number([&] { RandomFile f(path, 185, RandomFile::Mode::read); }), kFileNotFound);
    RandomFile f(path, 4, RandomFile::Mode::update);
    EXPECT_EQ(f.records(), 0u);
    EXPECT_EQ(error_number([&] { f.get(1); }), kPastEndOfFile);
    EXPECT_EQ(error_number([&] { f.put(0, "abcd"); }), kBadRecordNumber);
    EXPECT_EQ(error_number([&] { f.put(1, "abc"); }), kBadRecordLength);
    f.put(3, "cccc");  // past the end: the file grows, the gap reads as zeros
    EXPECT_EQ(f.records(), 3u);
    EXPECT_EQ(f.get(1), std::string(4, '\0'));
    f.put(1, "aaaa");
    EXPECT_EQ(f.get(1), "aaaa");
    EXPECT_EQ(f.get(3), "cccc");
    f.close();
    f.close();
    EXPECT_EQ(error_number([&] { f.get(1); }), kBadFileName);
    // Opening again for update keeps the records; create empties the file.
    EXPECT_EQ(RandomFile(path, 4, RandomFile::Mode::update).get(3), "cccc");
    EXPECT_EQ(RandomFile(path, 4, RandomFile::Mode::create).records(), 0u);
    // A cut last record does not count.
    {
        RandomFile g(path, 4, RandomFile::Mode::create);
        g.put(1, "abcd");
    }
    fs::resize_file(path, 6);
    const RandomFile h(path, 4, RandomFile::Mode::read);
    EXPECT_EQ(h.records(), 1u);
    EXPECT_EQ(error_number([&] { h.get(2); }), kPastEndOfFile);
}

// Written behind: the same file as record by record, whatever breaks the run of records (a read,
// a record elsewhere, a move, the close) writes what is pending first.
TEST(RandomFile, WriteBehindLeavesTheSameFile) {
    const fs::path a = dunor::testing::temp_root() / "a.dis", b = dunor::testing::temp_root() / "b.dis";
    const auto scrivi = [](const fs::path& p, std::size_t behind) {
        RandomFile f(p, 4, RandomFile::Mode::create);
        f.write_behind(behind);
        for (char c = 'a'; c <= 'j'; ++c) f.put(static_cast<std::size_t>(c - 'a' + 1), std::string(4, c));
        EXPECT_EQ(f.records(), 10u);
        EXPECT_EQ(f.get(4), "dddd");
        f.put(11, "kkkk");
        f.put(2, "BBBB");  // back inside the file
        f.put(12, "llll");
        RandomFile g = std::move(f);
        g.put(13, "mmmm");
        g.close();
    };
    scrivi(a, 0);
    scrivi(b, 10);
    EXPECT_EQ(read_file(b), read_file(a));
    EXPECT_EQ(read_file(a).substr(0, 12), "aaaaBBBBcccc");
    EXPECT_EQ(read_file(a).size(), 13u * 4);
    {
        RandomFile f(b, 4, RandomFile::Mode::create);
        f.write_behind(1 << 20);
        f.put(1, "zzzz");
    }  // no close: the destructor writes it
    EXPECT_EQ(read_file(b), "zzzz");
}

}  // namespace
}  // namespace dunor::rt
