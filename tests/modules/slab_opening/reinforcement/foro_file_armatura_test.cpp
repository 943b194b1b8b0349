// The slab opening's reinforcement file: saved, loaded and saved again byte for byte (concrete
// under either separator, steel), a file of the other material and an older file with an empty
// layer refused with their messages, and files cut or spoilt anywhere refused with nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/text_file.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}
std::string Unisci(const std::vector<std::string>& righe, std::size_t n = std::string::npos) {
    std::string s;
    for (std::size_t i = 0; i < righe.size() && i < n; ++i) s += righe[i] + "\r\n";
    return s;
}
void Scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream out(p, std::ios::binary);
    out << testo;
}

// The tables a run sizes (100 bars of up to 6 vertices, 10 blocks), laid out by `strati`: one
// row per bar of each layer's kind, then the four blocks; values off their defaults.
struct FileArmaturaForo : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("armforo_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "progetto.arm";
    ConteggiFerriForo strati{3, 2, 2, 2, 0, 3, 2, 2};
    ProfiliForo profili{16, 0, 74, 3};
    void SetUp() override {
        fs::create_directories(dir);
        Armature = {};
        Armature.Ferri.Dimensiona(100, 6);
        Armature.Staffe.Dimensiona(10);
        ContestoRigheForo c;
        c.LunghezzaNettaTrave = 312.5;
        c.AltezzaStaffa = 44;
        c.OrigineYStaffe = -20;
        c.PassoStaffe = 12.5;
        c.OrigineXFeTraVert = 7.25;
        c.Copriferro = 3;
        c.FiMinPrinc = 12;
        c.FiMinStaf = 8;
        c.AncStaf = 10;
        c.AltezzaTesto = 4;
        for (std::size_t g = 0; g < 8; ++g)
            for (int n = 0; n < strati[g]; ++n) {
                ++Armature.NumFerri;
                c.YCursore = -60.5 - 7 * Armature.NumFerri;
                LeggiFerroForo(Armature, c, g % 2 == 0 ? "dir_sup" : "dir_inf");
            }
        auto& f = Armature.Ferri;
        f.NumVertici(2) = 4;  // a two-piece bar
        f.XVertice(2, 3) = 150.125, f.YVertice(2, 3) = -80;
        f.XVertice(2, 4) = 319.75, f.YVertice(2, 4) = -80;
        f.RiservaFerro2(3) = -2.5;
        for (int j = 0; j < 4; ++j) {
            ++Armature.NumStaffe;
            LeggiFerroForo(Armature, c, "centro", 0, 300 - j);
        }
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        Armature = {};
        fs::remove_all(dir);
    }
    void Salva(const fs::path& p, bool acciaio) {
        rt::TextFileWriter w(p);
        w.write_line("DUNOR 3.1");
        w.write_line("Foro");
        SalvaConfigFerri(w, acciaio, strati, profili);
        w.close();
    }
};

// The tables' every saved member compared through a second save.
TEST_F(FileArmaturaForo, ConcreteRoundTripUnderEitherSeparator) {
    rt::set_decimal_separator(',');  // fractional spacings: labels "…/12,5"" and numbers with commas
    AggiornaValoriForo(Armature, "centro", 1);
    Salva(file, false);
    const std::string scritto = Leggi(file);
    EXPECT_NE(scritto.find("*Fe*\r\nCA 3 2 2 2 0 3 2 2\r\n"), std::string::npos);
    EXPECT_NE(scritto.find("/12,5\""), std::string::npos);
    const StatoArmature salvato = Armature;
    Armature.NumFerri = Armature.NumStaffe = 0;
    Armature.Ferri.Dimensiona(100, 6);
    Armature.Staffe.Dimensiona(10);
    rt::set_decimal_separator('.');
    const auto e = CaricaArmaturaForo(file, false);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(e.conteggi, strati);
    EXPECT_EQ(Armature.NumFerri, salvato.NumFerri);
    EXPECT_EQ(Armature.NumStaffe, 4);
    EXPECT_EQ(Armature.Staffe.TestoBlocco(1), salvato.Staffe.TestoBlocco(1));  // the comma read back whole
    EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(2, 4), 319.75);
    EXPECT_DOUBLE_EQ(Armature.Ferri.RiservaFerro2(3), -2.5);
    rt::set_decimal_separator(',');
    Salva(dir / "di_nuovo.arm", false);
    EXPECT_EQ(Leggi(dir / "di_nuovo.arm"), scritto);
}

TEST_F(FileArmaturaForo, SteelRoundTripAndAnOlderFileOfFourIndexes) {
    Salva(file, true);
    EXPECT_EQ(Righe(Leggi(file)), (std::vector<std::string>{"DUNOR 3.1", "Foro", "*Fe*", "ACCIAIO", " 16 ", " 0 ",
                                                            " 74 ", " 3 "}));
    auto e = CaricaArmaturaForo(file, true);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(e.profili, profili);
    // Without the material line: read as steel only as four indexes 0 … 74 and the end.
    auto r = Righe(Leggi(file));
    r.erase(r.begin() + 3);
    Scrivi(file, Unisci(r));
    e = CaricaArmaturaForo(file, true);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(e.profili, profili);
    for (const char* cattivo : {" 75 ", " -1 ", " 2,5 "}) {
        auto s = r;
        s[5] = cattivo;
        Scrivi(file, Unisci(s));
        EXPECT_EQ(CaricaArmaturaForo(file, true).messaggio, kArmaturaForoNonValida) << cattivo;
    }
    r.push_back(" 5 ");
    Scrivi(file, Unisci(r));
    EXPECT_EQ(CaricaArmaturaForo(file, true).messaggio, kArmaturaForoNonValida);
}

// Regression: a body was read by the material selected at load, so a concrete file of 16 bars
// became the profiles 17 and 1 of steel rim beams (and a steel one a garbled bar table), silently.
TEST_F(FileArmaturaForo, FileOfTheOtherMaterialIsRefusedAndNothingChanges) {
    Salva(dir / "ca.arm", false);
    Salva(dir / "acciaio.arm", true);
    const StatoArmature prima = Armature;
    auto e = CaricaArmaturaForo(dir / "ca.arm", true);
    EXPECT_FALSE(e.caricato);
    EXPECT_EQ(e.messaggio, kArmaturaPerCA);
    EXPECT_EQ(e.profili, (ProfiliForo{}));
    e = CaricaArmaturaForo(dir / "acciaio.arm", false);
    EXPECT_FALSE(e.caricato);
    EXPECT_EQ(e.messaggio, kArmaturaPerAcciaio);
    // Older files without the line: a concrete body is no four indexes, four indexes no body.
    for (const char* nome : {"ca.arm", "acciaio.arm"}) {
        auto r = Righe(Leggi(dir / nome));
        r.erase(r.begin() + 3);
        Scrivi(dir / nome, Unisci(r));
    }
    EXPECT_FALSE(CaricaArmaturaForo(dir / "ca.arm", true).caricato);
    e = CaricaArmaturaForo(dir / "acciaio.arm", false);
    EXPECT_FALSE(e.caricato);
    EXPECT_FALSE(e.messaggio.empty());
    EXPECT_EQ(Armature.NumFerri, prima.NumFerri);
    EXPECT_EQ(Armature.Ferri.TipoFerro(1), prima.Ferri.TipoFerro(1));
    EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(1, 2), prima.Ferri.XVertice(1, 2));
}

// Regression: with the lower beam's top layer empty the recount by kind words merged the left
// beam's bottom bars with the lower beam's, and gave the lower beam the right beam's bars.
TEST_F(FileArmaturaForo, EmptyLayerKeepsItsNeighboursApart) {
    Salva(file, false);
    auto e = CaricaArmaturaForo(file, false);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(e.conteggi, (ConteggiFerriForo{3, 2, 2, 2, 0, 3, 2, 2}));
    auto r = Righe(Leggi(file));
    // Counts that do not match the rows' kinds, or their total: refused.
    for (const char* cattivi : {"CA 3 2 2 2 1 2 2 2", "CA 3 2 2 2 0 3 2 1", "CA 3 2 2 2 0 3 2", "CA 3 2 x 2 0 3 2 2"}) {
        auto s = r;
        s[3] = cattivi;
        Scrivi(file, Unisci(s));
        const StatoArmature prima = Armature;
        Armature.FerroSel = 5;
        e = CaricaArmaturaForo(file, false);
        EXPECT_EQ(e.messaggio, kArmaturaForoNonValida) << cattivi;
        EXPECT_EQ(Armature.FerroSel, 5);
        Armature = prima;
    }
    // An older file without the counts: the recount cannot give eight layers.
    r.erase(r.begin() + 3);
    Scrivi(file, Unisci(r));
    e = CaricaArmaturaForo(file, false);
    EXPECT_EQ(e.messaggio, kArmaturaForoNonValida);
    // … while one with every layer full is recounted.
    strati = {1, 1, 1, 1, 1, 1, 1, 1};
    SetUp();
    Salva(file, false);
    r = Righe(Leggi(file));
    r.erase(r.begin() + 3);
    Scrivi(file, Unisci(r));
    e = CaricaArmaturaForo(file, false);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(e.conteggi, strati);
}

TEST_F(FileArmaturaForo, CutOrSpoiltFilesChangeNothing) {
    EXPECT_EQ(CaricaArmaturaForo(file, false).messaggio, kArmaturaNonTrovata);
    Salva(file, false);
    const auto r = Righe(Leggi(file));
    // Another window's file.
    auto s = r;
    s[1] = "TraveRov";
    Scrivi(file, Unisci(s));
    EXPECT_EQ(CaricaArmaturaForo(file, false).messaggio, kArmaturaNonTrovata);
    const StatoArmature prima = Armature;
    auto immutato = [&] {
        return Armature.NumFerri == prima.NumFerri && Armature.NumStaffe == prima.NumStaffe &&
               Armature.Ferri.XVertice(1, 1) == prima.Ferri.XVertice(1, 1) &&
               Armature.Staffe.Lbloc(4) == prima.Staffe.Lbloc(4);
    };
    // Cut after every line: without the window's name not found, without "*Fe*" nothing said,
    // after it the reader's message; never a change.
    for (std::size_t n = 0; n < r.size(); ++n) {
        SCOPED_TRACE(n);
        Scrivi(file, Unisci(r, n));
        const auto e = CaricaArmaturaForo(file, false);
        EXPECT_FALSE(e.caricato);
        if (n < 2) EXPECT_EQ(e.messaggio, kArmaturaNonTrovata);
        else EXPECT_EQ(e.messaggio.empty(), n == 2) << e.messaggio;
        EXPECT_TRUE(immutato());
    }
    // A letter in a number line (bar 1's diameter), 101 bars, a seventh vertex.
    struct Guasto { std::size_t riga; const char* testo; };
    const std::size_t bar1 = 5;  // header, "*Fe*", counts, bar count: bar 1 starts at line 5
    for (const Guasto& g : {Guasto{bar1 + 11, " 1x "}, Guasto{4, " 101 "}, Guasto{bar1 + 33, " 7 "}}) {
        SCOPED_TRACE(g.testo);
        s = r;
        s[g.riga] = g.testo;
        Scrivi(file, Unisci(s));
        const auto e = CaricaArmaturaForo(file, false);
        EXPECT_FALSE(e.caricato);
        EXPECT_FALSE(e.messaggio.empty());
        EXPECT_TRUE(immutato());
    }
}

// A save of the bars killed half-way leaves its temporary beside the file: loading removes it and
// reads the file itself whole.
TEST_F(FileArmaturaForo, LoadingRemovesWhatAKilledSaveLeftBeside) {
    Salva(file, false);
    const fs::path avanzo = dir / ".progetto.arm.k9Qz2A";
    Scrivi(avanzo, "DUNOR 3.1\r\nForo\r\n*Fe*\r\n");
    const auto e = CaricaArmaturaForo(file, false);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(e.conteggi, strati);
    EXPECT_FALSE(fs::exists(avanzo));
}

}  // namespace
}  // namespace dunor
