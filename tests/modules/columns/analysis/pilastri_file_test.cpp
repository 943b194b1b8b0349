// The columns' project body and options: the 38 lines as written, the round trip under either
// separator, and the damaged files refused before anything is taken from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "modules/columns/analysis/pilastri_file.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FilePilastri : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    static fs::path scrivi(const std::string& nome, const DatiPilastri& d, const StatoOpzioniModulo& o) {
        rt::TextFileWriter f(file(nome));
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoPilastri(f, d);
        ScriviOpzioniPilastri(f, o);
        f.close();
        return file(nome);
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
    // Reads a file as the window does: the version, the body, the options.
    static DatiPilastri leggi(const fs::path& p, StatoOpzioniModulo& o) {
        rt::TextFileReader f(p);
        f.read_line();
        DatiPilastri d = LeggiCorpoPilastri(f, rt::decimal_separator());
        LeggiOpzioniPilastri(f, o);
        return d;
    }
    static DatiPilastri esempio() {
        DatiPilastri d;
        d.ModoTensioni = 1;
        d.MetodoCalcolo = 1;
        d.FiloFisso = kFiloDestra;
        d.MetodoCarichiVar = kCarichiVar10;
        d.FavorevoleG1 = 1;
        d.FavorevoleQ = 1;
        const char* testi[kNumCampiPilastri] = {"15",    "300", "97,5",   "2200",  "6",     "18,28", "20,1",
                                                "20",    "",    "4",      "300",   "4,5",   "141,10", "2,98",
                                                "11,94", "4500", "3913,04", "20000", "350", ","};
        for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
        return d;
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.StafZonaTrave = true;
        o.FiMinPrinc = 14;
        o.FiMinStaf = 8;
        o.PassoMinStaf = 5;
        o.AncorDiritto = 60;
        o.AncorL = 15;
        o.AncorUncino = 10;
        o.AncStaf = 12;
        o.AltTitolo = 5;
        o.AltTesto = 3;
        o.AltQuote = 2.5;
        return o;
    }
};

// The body's lines in their order, the options after them, and everything read back as it was;
// written again, the file is the same byte for byte.
TEST_F(FilePilastri, RigheEAndataERitorno) {
    const DatiPilastri d = esempio();
    const auto p = scrivi("a.pil", d, opzioni());
    const auto r = righe(p);
    ASSERT_EQ(r.size(), 39u);
    EXPECT_EQ(std::vector<std::string>(r.begin() + 1, r.begin() + 8),
              (std::vector<std::string>{" 1 ", " 1 ", " 2 ", " 3 ", " 1 ", " 0 ", " 1 "}));
    EXPECT_EQ(r[8], "15");
    EXPECT_EQ(r[11], "2200");
    EXPECT_EQ(r[16], "") << "an empty box is an empty line";
    EXPECT_EQ(r[27], ",");
    EXPECT_EQ(std::vector<std::string>(r.begin() + 28, r.end()),
              (std::vector<std::string>{" 1 ", " 14 ", " 8 ", " 5 ", " 60 ", " 15 ", " 10 ", " 12 ", " 5 ", " 3 ",
                                        " 2,5 "}));
    StatoOpzioniModulo o;
    const DatiPilastri letti = leggi(p, o);
    EXPECT_EQ(letti, d);
    EXPECT_EQ(o.OpzFiMinPrinc, 14);
    EXPECT_TRUE(o.OpzStafZonaTrave);
    EXPECT_EQ(o.OpzAltQuote, 2.5);
    EXPECT_EQ(o.OpzAncStaf, 12);
    EXPECT_EQ(righe(scrivi("b.pil", letti, opzioni())), r);
    EXPECT_DOUBLE_EQ(letti.Copriferro, 4.5);
    EXPECT_DOUBLE_EQ(letti.CaricoNonStrutturale, 0) << "a lone separator is 0";
}

// Written under a comma, read under a point, written again and read back under the comma: the
// same record; the options take either separator ("2,5" stays 2,5, not 2 nor 25).
TEST_F(FilePilastri, SeparatoreDiversoStessoRecord) {
    const DatiPilastri d = esempio();
    const auto p = scrivi("virgola.pil", d, opzioni());
    rt::set_decimal_separator('.');
    StatoOpzioniModulo o;
    const DatiPilastri punto = leggi(p, o);
    EXPECT_EQ(punto.TestoDati[kPiSigmaCAmm], "97.5");
    EXPECT_DOUBLE_EQ(punto.SigmaCAmm, 97.5);
    EXPECT_DOUBLE_EQ(punto.Fyd, 3913.04);
    EXPECT_EQ(o.OpzAltQuote, 2.5);
    StatoOpzioniModulo o2 = opzioni();
    const auto q = scrivi("punto.pil", punto, o2);
    EXPECT_EQ(righe(q)[38], " 2.5 ");
    rt::set_decimal_separator(',');
    StatoOpzioniModulo o3;
    EXPECT_EQ(leggi(q, o3), d);
    EXPECT_EQ(o3.OpzAltQuote, 2.5);
}

// A body cut anywhere, a switch outside its values, a box or an option that is no number: the
// file is refused with an error naming it, and the options read before stay as they were.
TEST_F(FilePilastri, FileDanneggiatiRifiutati) {
    const auto buono = righe(scrivi("buono.pil", esempio(), opzioni()));
    std::vector<std::pair<std::string, std::vector<std::string>>> casi;
    for (std::size_t n = 1; n < buono.size(); ++n)
        casi.push_back({"cut after line " + std::to_string(n), std::vector<std::string>(buono.begin(), buono.begin() + n)});
    const auto con = [&](std::size_t riga, const std::string& testo) {
        auto r = buono;
        r[riga - 1] = testo;
        casi.push_back({"line " + std::to_string(riga) + " \"" + testo + "\"", r});
    };
    con(2, "2");    // stress mode
    con(3, "-1");   // method
    con(3, "1,5");
    con(4, "3");    // fixed line
    con(5, "0");    // rule
    con(5, "5");
    con(6, "2");    // "Favorevole" boxes: 0 or 1
    con(7, "x");
    con(8, "");
    con(12, "abc");  // box 3
    con(18, "4 piani");
    con(20, "1,2,3");
    con(30, "dodici");  // an option
    con(39, "");
    for (const auto& [nome, r] : casi) {
        riscrivi(file("rotto.pil"), r);
        StatoOpzioniModulo o = opzioni();
        EXPECT_THROW(leggi(file("rotto.pil"), o), rt::Error) << nome;
        EXPECT_EQ(o, opzioni()) << nome;
    }
    // What the window can hold is no damage: an empty box, its lone separator, "2,".
    auto r = buono;
    r[8] = "";
    r[9] = ".";
    r[10] = "2,";
    riscrivi(file("ammesso.pil"), r);
    StatoOpzioniModulo o;
    const DatiPilastri d = leggi(file("ammesso.pil"), o);
    EXPECT_EQ(d.TestoDati[1], ".");
    EXPECT_DOUBLE_EQ(d.Rck, 0);
    EXPECT_DOUBLE_EQ(d.SigmaCAmm, 2);
}

}  // namespace
}  // namespace dunor
