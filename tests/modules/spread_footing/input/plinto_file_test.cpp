// The footing's project body and options: the layout, the round trip under either separator,
// and the files that are refused before anything is taken from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "common/plinto/analysis/plinto_file.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FilePlinto : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    static fs::path scrivi(const std::string& nome, const DatiPlinto& d, const StatoOpzioniModulo& o) {
        rt::TextFileWriter f(file(nome));
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoPlinto(f, d);
        ScriviOpzioniPlinto(f, o);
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
    static DatiPlinto esempio() {
        DatiPlinto d;
        d.MetodoCalcolo = 1;
        d.CondizioniDrenate = 1;
        d.OpDrenAbilitato = d.OpNonDrenAbilitato = d.CheckFaldaAbilitato = d.ComboTerrenoAbilitato = 1;
        d.TipoTerreno = "Argilla";
        d.FaldaPresente = 1;
        d.EccSinistra = 1;
        d.EscludiCordolo = 1;
        for (int k = 0; k < kNumFavorevoliPlinto; ++k) d.Favorevole[k] = k % 3 == 0 ? 1 : 0;
        for (int i = 0; i < kNumCampiPlinto; ++i) d.TestoDati[i] = std::to_string(10 + i);
        d.TestoDati[kPlCoesioneTerreno] = "0,25";
        d.TestoDati[kPlFiTerreno] = "27,5";
        d.TestoDati[kPlMomentoXG1] = "-1500,5";
        d.TestoDati[kPlFcd] = "141,67";
        return d;
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.FiMinPrinc = 12;
        o.FiMinRipart = 8;
        o.FiMinStaf = 8;
        o.AncorDiritto = 40;
        o.AncorL = 15;
        o.AncorUncino = 10;
        o.TipoEstremi = 3;
        o.AncStaf = 10;
        o.AltTitolo = 3.5;
        o.AltTesto = 2.5;
        o.AltQuote = 2;
        return o;
    }
};

// Written and read back: the same record, the same options, the same bytes once more. Fault
// pinned: options 3,5 and 2,5 were read item by item and came back as 3, 5 and 2.
TEST_F(FilePlinto, AndataERitornoConLeOpzioniDecimali) {
    const DatiPlinto d = esempio();
    const fs::path p = scrivi("a.pls", d, opzioni());
    const auto r = righe(p);
    ASSERT_EQ(r.size(), 1u + 82 + 11);
    EXPECT_EQ(r[8], "Argilla");
    EXPECT_EQ(r[33 + kPlCoesioneTerreno], "0,25");
    EXPECT_EQ(r[92], " 2,5 ");
    rt::TextFileReader f(p);
    f.read_line();
    const DatiPlinto letto = LeggiCorpoPlinto(f, ',');
    StatoOpzioniModulo o;
    LeggiOpzioniPlinto(f, o);
    EXPECT_TRUE(f.at_end());
    EXPECT_EQ(letto.TestoDati, d.TestoDati);
    EXPECT_EQ(letto.Favorevole, d.Favorevole);
    EXPECT_EQ(letto.EccSinistra, 1);
    EXPECT_DOUBLE_EQ(letto.CoesioneTerreno, 0.25);
    EXPECT_DOUBLE_EQ(letto.FiTerreno, 27.5);
    EXPECT_DOUBLE_EQ(letto.MomentoXG1, -1500.5);
    EXPECT_EQ(o.OpzAltTitolo, 3.5);
    EXPECT_EQ(o.OpzAltTesto, 2.5);
    EXPECT_EQ(o.OpzAltQuote, 2);
    EXPECT_EQ(o.OpzTipoEstremi, 3);
    EXPECT_EQ(o.OpzFiMinRipart, 8);
    const fs::path p2 = scrivi("b.pls", letto, opzioni());
    EXPECT_EQ(righe(p2), r);
}

// A project written under "," read under "." (and the reverse) gives the same values; the texts
// take the reader's separator.
TEST_F(FilePlinto, SeparatoreDiChiScriveEDiChiLegge) {
    for (char scrive : {',', '.'}) {
        rt::set_decimal_separator(scrive);
        DatiPlinto d = esempio();
        for (auto& t : d.TestoDati)
            for (char& c : t)
                if (c == ',') c = scrive;
        const fs::path p = scrivi("s.pls", d, opzioni());
        const char legge = scrive == ',' ? '.' : ',';
        rt::set_decimal_separator(legge);
        rt::TextFileReader f(p);
        f.read_line();
        const DatiPlinto letto = LeggiCorpoPlinto(f, legge);
        StatoOpzioniModulo o;
        LeggiOpzioniPlinto(f, o);
        EXPECT_DOUBLE_EQ(letto.CoesioneTerreno, 0.25) << scrive;
        EXPECT_DOUBLE_EQ(letto.Fcd, 141.67) << scrive;
        EXPECT_EQ(letto.TestoDati[kPlCoesioneTerreno], std::string("0") + legge + "25");
        EXPECT_EQ(o.OpzAltTitolo, 3.5) << scrive;
    }
}

// Fault pinned: a file cut short opened half-filled. A body cut anywhere, and a check box
// holding 3, raise before anything is taken; the options are left as they were.
TEST_F(FilePlinto, FileTroncatoOValoreNonAmmessoRifiutato) {
    const fs::path p = scrivi("t.pls", esempio(), opzioni());
    const auto r = righe(p);
    for (std::size_t n : {std::size_t{1}, std::size_t{9}, std::size_t{51}, std::size_t{83}, std::size_t{88},
                          r.size() - 1}) {
        const fs::path q = file("corto.pls");
        riscrivi(q, {r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n)});
        rt::TextFileReader f(q);
        f.read_line();
        StatoOpzioniModulo o = opzioni();
        const StatoOpzioniModulo prima = o;
        EXPECT_THROW(
            {
                (void)LeggiCorpoPlinto(f, ',');
                LeggiOpzioniPlinto(f, o);
            },
            rt::Error)
            << n << " lines";
        EXPECT_EQ(o.OpzAltTitolo, prima.OpzAltTitolo);
        EXPECT_EQ(o.OpzFiMinPrinc, prima.OpzFiMinPrinc);
    }
    struct Caso {
        std::size_t riga;
        const char* testo;
    } casi[] = {{9, "3"}, {16, "3"}, {32, "-1"}, {1, "2"}, {11, "x"}, {12, "0,5"}};
    for (const Caso& c : casi) {
        auto v = r;
        v[c.riga] = c.testo;
        riscrivi(file("v.pls"), v);
        rt::TextFileReader f(file("v.pls"));
        f.read_line();
        EXPECT_THROW((void)LeggiCorpoPlinto(f, ','), rt::Error) << "line " << c.riga << " " << c.testo;
    }
    // A check box's grey state 2 is a value it can hold.
    auto v = r;
    v[16] = "2";
    riscrivi(file("g.pls"), v);
    rt::TextFileReader f(file("g.pls"));
    f.read_line();
    EXPECT_EQ(LeggiCorpoPlinto(f, ',').Favorevole[0], 2);
}

}  // namespace
}  // namespace dunor
