// The inverted beam's project body and options: the layout, the round trip, and the files that
// are refused before anything is sized by them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "modules/inverted_beam/analysis/trave_rov_file.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "tests/modules/inverted_beam/input/trave_rov_esempio.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::TraveRovEsempio;

class FileTraveRov : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    // Writes the body and the options as the main window does, after its version line.
    static fs::path scrivi(const std::string& nome, DatiTraveRov& d, const StatoOpzioniModulo& o = opzioni()) {
        rt::TextFileWriter f(file(nome));
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoTraveRov(f, d);
        ScriviOpzioniTraveRov(f, o);
        f.close();
        return file(nome);
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.FiMinPrinc = 12;
        o.FiMinPar = 12;
        o.FiMinStaf = 8;
        o.PassoMinStaf = 10;
        o.NumSezCampata = 10;
        o.AncorDiritto = 40;
        o.AncorL = 20;
        o.TipoEstremi = 1;
        o.AncStaf = 10;
        o.AltTitolo = 5;
        o.AltTesto = 3;
        o.AltQuote = 2.5;
        return o;
    }
    static std::vector<std::string> righe(const fs::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static void riscrivi(const fs::path& p, const std::vector<std::string>& v) {
        rt::TextFileWriter f(p);
        for (const auto& r : v) f.write_line(r);
        f.close();
    }
    // Reads the body and the options of a project file.
    static DatiTraveRov leggi(const fs::path& p, StatoOpzioniModulo& o) {
        rt::TextFileReader f(p);
        f.read_line();
        DatiTraveRov d = LeggiCorpoTraveRov(f);
        LeggiOpzioniTraveRov(f, o);
        return d;
    }
};

TEST_F(FileTraveRov, LinesOfTheLayout) {
    for (const auto& [n, attese] : {std::pair{1, 69}, std::pair{2, 82}}) {
        DatiTraveRov d = TraveRovEsempio(n);
        EXPECT_EQ(righe(scrivi("righe.trv", d)).size(), static_cast<std::size_t>(attese)) << n << " spans";
        EXPECT_EQ(1 + RigheCorpoTraveRov(n) + 14, attese);
    }
}

// Both cantilevers, a zero-length one, a code 0 and a negative moment: written, read and
// written again, the file is the same byte for byte; the record read is the one written.
TEST_F(FileTraveRov, ARoundTripIsByteIdentical) {
    DatiTraveRov d = TraveRovEsempio(3);
    d.LuceCampata[0] = 120.5;
    d.AltezzaTotale[0] = 60;
    d.BaseMaggiore[0] = 140;
    d.LuceCampata[4] = 0;
    d.CodiceCarico[2] = 0;
    d.MomentoPilastro[3] = -12.5;
    d.NomeAppoggio[2] = "Pilastro centrale";
    const fs::path a = scrivi("giro_a.trv", d);
    EXPECT_EQ(d.CodiceCarico[2], 1) << "a code 0 is written as 1, in the record too";
    StatoOpzioniModulo o;
    DatiTraveRov letto = leggi(a, o);
    EXPECT_EQ(letto, d);
    EXPECT_EQ(letto.LuceCampata[0], 120.5);
    EXPECT_EQ(letto.MomentoPilastro[3], -12.5);
    EXPECT_EQ(letto.TestoDati[kRovTauRd], "2,98");
    EXPECT_EQ(letto.TestoDati[kRovFctd], "11,94");
    o.FiMinPrinc = o.OpzFiMinPrinc;
    const fs::path b = scrivi("giro_b.trv", letto);
    EXPECT_EQ(rt::read_file(a), rt::read_file(b));
}

// Boxes 11 and 12 come back with two decimals; the other box texts as written.
TEST_F(FileTraveRov, BoxesElevenAndTwelveComeBackWithTwoDecimals) {
    DatiTraveRov d = TraveRovEsempio();
    d.TestoDati[kRovTauRd] = "10,5";
    d.TestoDati[kRovFctd] = "11";
    d.TestoDati[kRovCopriferro] = "";
    StatoOpzioniModulo o;
    const DatiTraveRov letto = leggi(scrivi("decimali.trv", d), o);
    EXPECT_EQ(letto.TestoDati[kRovTauRd], "10,50");
    EXPECT_EQ(letto.TestoDati[kRovFctd], "11,00");
    EXPECT_EQ(letto.TestoDati[kRovCopriferro], "") << "an empty box stays empty";
    EXPECT_EQ(letto.TestoDati[kRovSigmaCAmm], "97,5");
}

TEST_F(FileTraveRov, OptionLinesTakeEitherSeparator) {
    DatiTraveRov d = TraveRovEsempio();
    const fs::path p = scrivi("opzioni.trv", d);
    std::vector<std::string> v = righe(p);
    const std::size_t prima = v.size() - 14;
    for (const char* testo : {"2,5", " 2.5 "}) {
        v[prima + 11] = testo;  // AltTitolo
        v[prima + 4] = "0";     // NumSezCampata of a hand-edited file
        riscrivi(p, v);
        StatoOpzioniModulo o;
        leggi(p, o);
        EXPECT_EQ(o.OpzAltTitolo, 2.5) << testo;
        EXPECT_EQ(o.OpzAltTesto, 3) << "the following lines keep their place";
        EXPECT_EQ(o.OpzAltQuote, 2.5);
        EXPECT_EQ(o.OpzNumSez, 0) << "no division is read as it stands, for the run to name with its bounds";
    }
}

// A file that cannot be the layout raises before anything is sized: short, a count beyond the
// bound, a negative or a non-numeric count; each at once, with nothing allocated for it.
TEST_F(FileTraveRov, MalformedFilesAreRefusedBeforeSizing) {
    DatiTraveRov d = TraveRovEsempio();
    const std::vector<std::string> v = righe(scrivi("buono.trv", d));
    struct Caso {
        const char* nome;
        std::string campate;
        std::size_t righe;
    };
    const Caso casi[] = {{"truncated", "2", v.size() - 20}, {"a billion spans", "1000000000", v.size()},
                         {"negative", "-3", v.size()},      {"not a number", "abc", v.size()},
                         {"fifty-one", "51", v.size()},     {"zero", "0", v.size()},
                         {"more spans than lines", "50", v.size()}};
    for (const Caso& c : casi) {
        std::vector<std::string> w(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(c.righe));
        w[6] = c.campate;
        const fs::path p = file("cattivo.trv");
        riscrivi(p, w);
        StatoOpzioniModulo o;
        const auto inizio = std::chrono::steady_clock::now();
        EXPECT_THROW(leggi(p, o), rt::Error) << c.nome;
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(1)) << c.nome;
    }
}

// Pins the huge lengths that a file handed to the preview (a span of 10^8 cm drew five million
// hatch lines, one of 10^10 cm ran out of memory): a length, a section size or a column width
// beyond the grids' bound is refused as the file is read, one at the bound is read.
TEST_F(FileTraveRov, LengthsBeyondTheBoundAreRefused) {
    DatiTraveRov d = TraveRovEsempio();
    const std::vector<std::string> v = righe(scrivi("misure.trv", d));
    // Line of span i's first value (after the version line, the switches and the boxes), and of
    // column j's name.
    const auto campata = [](int i) { return static_cast<std::size_t>(1 + 5 + kNumCampiTraveRov + 6 * i); };
    const std::size_t pilastro1 = campata(d.NumCampate + 2);
    struct Caso {
        const char* nome;
        std::size_t riga;
        const char* testo;
        bool letto;
    };
    const Caso casi[] = {
        {"span of 10^8 cm", campata(1), "100000000", false},
        {"span of 10^10 cm", campata(1), "10000000000", false},
        {"left cantilever of 10^8 cm", campata(0), "100000000", false},
        {"negative span of 10^8 cm", campata(2), "-100000000", false},
        {"total height of 10^8 cm", campata(1) + 5, "100000000", false},
        {"flange width beyond the bound", campata(2) + 3, "10000,5", false},
        {"column width of 10^8 cm", pilastro1 + 1, "100000000", false},
        {"span at the bound", campata(1), "10000", true},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> w = v;
        w[c.riga] = c.testo;
        const fs::path p = file("misura.trv");
        riscrivi(p, w);
        StatoOpzioniModulo o;
        if (c.letto)
            EXPECT_NO_THROW(leggi(p, o)) << c.nome;
        else
            EXPECT_THROW(leggi(p, o), rt::Error) << c.nome;
    }
}

TEST_F(FileTraveRov, TheShippedDefaultBlockIsTheExampleBeam) {
    const std::vector<std::string> ini = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.ini");
    std::size_t i = 0;
    while (i < ini.size() && ini[i] != "***TRAVEROV") ++i;
    ASSERT_LT(i, ini.size());
    const fs::path blocco = file("blocco.trv");
    riscrivi(blocco, std::vector<std::string>(ini.begin() + static_cast<std::ptrdiff_t>(i), ini.end()));
    StatoOpzioniModulo o;
    const DatiTraveRov d = leggi(blocco, o);
    DatiTraveRov atteso = TraveRovEsempio();
    EXPECT_EQ(d, atteso);
    EXPECT_EQ(o.OpzFiMinPrinc, 12);
    EXPECT_EQ(o.OpzNumSez, 10);
    EXPECT_EQ(o.OpzTaglioSagomati, 0);
    EXPECT_EQ(o.OpzAltQuote, 2.5);
    // The options block of "Dunor.cfg" is the same 14 lines.
    const std::vector<std::string> cfg = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.cfg");
    std::size_t j = 0;
    while (j < cfg.size() && cfg[j] != "***6") ++j;
    ASSERT_LT(j + 14, cfg.size());
    const std::size_t k = i + 1 + static_cast<std::size_t>(RigheCorpoTraveRov(2));
    for (std::size_t r = 0; r < 14; ++r) EXPECT_EQ(cfg[j + 1 + r], ini[k + r]) << r;
    EXPECT_TRUE(cfg[j + 15].starts_with("***"));
}

}  // namespace
}  // namespace dunor
