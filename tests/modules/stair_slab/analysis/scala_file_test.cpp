// The stair's project body and options: everything saved comes back identical under either
// decimal separator, and a file that is short or holds a value of the wrong kind is refused
// whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/stair_slab/analysis/scala_file.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FileScala : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(testing::temp_root());
        sep_ = rt::decimal_separator();
    }
    void TearDown() override { rt::set_decimal_separator(sep_); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    static void scrivi(const fs::path& p, const DatiScala& d) {
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1");
        ScriviCorpoScala(f, d);
        f.close();
    }
    static DatiScala leggi(const fs::path& p, char sep) {
        rt::TextFileReader f(p);
        f.read_line();
        return LeggiCorpoScala(f, sep);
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
    // A project with every switch, flag and kind of slot set.
    static DatiScala Completa() {
        DatiScala d = testing::ScalaTipo();
        d.ModoCarichi = 1, d.ModoTensioni = 0, d.SolaioAlleggerito = 1, d.AzioneSismica = 1;
        d.InsArmatureAuto = 1, d.MetodoCalcolo = 1;
        for (int k = 0; k < kNumFavorevoliScala; ++k) d.Favorevole[k] = k % 2;
        d.TestoDati[kScForzaF1] = "-1500";
        d.TestoDati[kScAltezzaSolaio] = "18,5";
        d.TestoDati[kScCaricoVariabile] = "";
        d.ValoriSismici(0) = 1.0;
        d.ValoriSismici(2) = "12,4966";  // a longitude stays a text
        d.ValoriSismici(7) = "50";
        d.ValoriSismici(16) = 0.2625;
        d.ValoriSismici(34) = "Roma";
        d.ValoriSismici(35) = "II";
        ConvertiDati(d);
        GeoLuce(d);
        return d;
    }
    char sep_ = ',';
};

TEST_F(FileScala, TuttoTornaUgualeConEntrambiISeparatori) {
    rt::set_decimal_separator(',');
    const DatiScala d = Completa();
    scrivi(file("a.scr"), d);
    ASSERT_EQ(righe(file("a.scr")).size(), 1u + kRigheCorpoScala);
    DatiScala letta = leggi(file("a.scr"), ',');
    EXPECT_EQ(letta, d);
    EXPECT_TRUE(letta.ValoriSismici(2).e_testo());
    EXPECT_FALSE(letta.ValoriSismici(16).e_testo());
    EXPECT_TRUE(letta.ValoriSismici(5).vuoto());
    // The same file read where the separator is ".": "18,5" is 18.5 (not 18) and shown "18.5";
    // written there and read back under "," it is the first record again.
    rt::set_decimal_separator('.');
    letta = leggi(file("a.scr"), '.');
    EXPECT_DOUBLE_EQ(letta.AltezzaSolaio, 18.5);
    EXPECT_EQ(letta.TestoDati[kScAltezzaSolaio], "18.5");
    EXPECT_DOUBLE_EQ(letta.ValoriSismici(16).numero(), 0.2625);
    scrivi(file("b.scr"), letta);
    rt::set_decimal_separator(',');
    EXPECT_EQ(leggi(file("b.scr"), ','), d);
}

// Fault pinned: a file cut short, or with a value that a check box or a slot cannot take, opened
// half read with the rest as the defaults had it. Now it is refused whole.
TEST_F(FileScala, FileCortoOValoreFuoriPostoRifiutato) {
    rt::set_decimal_separator(',');
    scrivi(file("buono.scr"), Completa());
    const std::vector<std::string> buone = righe(file("buono.scr"));
    struct Caso {
        const char* cosa;
        int riga;  // 1-based line of the project file to change, or to cut after
        const char* testo;
        bool taglia;
    } casi[] = {
        {"cut after box 43", 60, "", true},
        {"cut in the slots", 80, "", true},
        {"line 4 is not a check box value", 4, "7", false},
        {"a switch that is text", 2, "sì", false},
        {"a flag that is -1", 9, "-1", false},
        {"a number slot that is a name", 64 + 16, "Roma", false},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> v = buone;
        if (c.taglia)
            v.resize(c.riga);
        else
            v[c.riga - 1] = c.testo;
        riscrivi(file("rotto.scr"), v);
        EXPECT_THROW(leggi(file("rotto.scr"), ','), rt::Error) << c.cosa;
    }
    // An empty number slot, and a text slot holding a number, are fine.
    std::vector<std::string> v = buone;
    v[64 + 16 - 1] = "";
    v[64 + 2 - 1] = "12";
    riscrivi(file("vuoto.scr"), v);
    const DatiScala d = leggi(file("vuoto.scr"), ',');
    EXPECT_TRUE(d.ValoriSismici(16).vuoto());
    EXPECT_TRUE(d.ValoriSismici(2).e_testo());
}

TEST_F(FileScala, OpzioniDelModulo) {
    StatoOpzioniModulo o;
    o.FiMinPrinc = 10, o.FiMinRipart = 6, o.FiMinStaf = 8, o.PassoMinStaf = 10, o.AncorDiritto = 40, o.AncorL = 10;
    o.TipoEstremi = 1, o.LuceRipart = 450, o.Cordolo = 20, o.Lateriz = 25, o.NumSezCampata = 11;
    o.Intonaco = true, o.Massetto = false, o.Pavimento = true;
    o.SpessIntonaco = 1.5, o.PSIntonaco = 1800, o.SpessMassetto = 4, o.PSMassetto = 2000;
    o.SpessPavimento = 2, o.PSPavimento = 2000, o.AltTitolo = 5, o.AltTesto = 3, o.AltQuote = 2.5, o.VincoliMf = true;
    {
        rt::TextFileWriter f(file("o.txt"));
        ScriviOpzioniScala(f, o, 1);
        f.close();
    }
    ASSERT_EQ(righe(file("o.txt")).size(), static_cast<std::size_t>(kRigheOpzioniScala));
    StatoOpzioniModulo letti;
    int tipo = 0;
    {
        rt::TextFileReader f(file("o.txt"));
        LeggiOpzioniScala(f, letti, tipo);
    }
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(letti.OpzFiMinPrinc, 10);
    EXPECT_EQ(letti.OpzFiMinRipart, 6);
    EXPECT_EQ(letti.OpzPassoMinStaf, 10);
    EXPECT_EQ(letti.OpzTipoEstremi, 1);
    EXPECT_EQ(letti.OpzLuceRipart, 450);
    EXPECT_EQ(letti.OpzLateriz, 25);
    EXPECT_EQ(letti.OpzNumSez, 11);
    EXPECT_TRUE(letti.OpzIntonaco);
    EXPECT_FALSE(letti.OpzMassetto);
    EXPECT_TRUE(letti.OpzPavimento);
    EXPECT_EQ(letti.OpzSpessIntonaco, 1.5);
    EXPECT_EQ(letti.OpzPSPavimento, 2000);
    EXPECT_EQ(letti.OpzAltQuote, 2.5);
    EXPECT_TRUE(letti.OpzVincoliMf);
    // A short block changes nothing.
    std::vector<std::string> v = righe(file("o.txt"));
    v.resize(20);
    riscrivi(file("o.txt"), v);
    StatoOpzioniModulo prima;
    prima.OpzFiMinPrinc = 99;
    StatoOpzioniModulo dopo = prima;
    int t2 = 7;
    rt::TextFileReader f(file("o.txt"));
    EXPECT_THROW(LeggiOpzioniScala(f, dopo, t2), rt::Error);
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(t2, 7);
}

}  // namespace
}  // namespace dunor
