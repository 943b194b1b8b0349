// The corner cantilever's project body and options: the layout, the round trip under either
// separator, and the files that are refused before anything is taken from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_file.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FileSbalzoAng : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    static fs::path scrivi(const std::string& nome, const DatiSbalzoAng& d, const StatoOpzioniModulo& o, int tipo) {
        rt::TextFileWriter f(file(nome));
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoSbalzoAng(f, d);
        ScriviOpzioniSbalzoAng(f, o, tipo);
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
    // Reads a file as a project is read: the version line, the body, the options.
    struct Letto {
        DatiSbalzoAng d;
        StatoOpzioniModulo o;
        int tipo = 0;
    };
    static Letto leggi(const fs::path& p, char sep) {
        Letto l;
        rt::TextFileReader f(p);
        f.read_line();
        l.d = LeggiCorpoSbalzoAng(f, sep);
        LeggiOpzioniSbalzoAng(f, l.o, l.tipo);
        return l;
    }
    static DatiSbalzoAng esempio() {
        DatiSbalzoAng d;
        d.ModoCarichi = 1;
        d.MetodoCalcolo = 1;
        d.FavorevoleG2 = 1;
        d.FavorevoleQ = 1;
        for (int i = 0; i < kNumCampiSbalzoAng; ++i) d.TestoDati[i] = std::to_string(10 + i);
        d.TestoDati[kSaLuceSbalzo] = "18,5";
        d.TestoDati[kSaCopriferro] = "0,5";
        d.TestoDati[kSaFasciaPiena] = "0";      // no solid band
        d.TestoDati[kSaCaricoAccidentale] = "0";  // no variable load
        d.TestoDati[kSaCaricoPermNonStrutturale] = "";
        d.TestoDati[kSaFyd] = "3913,04";
        return d;
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.FiMinPrinc = 12;
        o.FiMinRipart = 8;
        o.FiMinStaf = 6;
        o.PassoMinStaf = 10;
        o.AncorDiritto = 40;
        o.AncorL = 15;
        o.AncorUncino = 10;
        o.AncStaf = 10;
        o.Cordolo = 15;
        o.Lateriz = 40;
        o.Intonaco = true;
        o.Massetto = false;
        o.Pavimento = true;
        o.SpessIntonaco = 1.5;
        o.PSIntonaco = 1800;
        o.SpessMassetto = 4;
        o.PSMassetto = 2000;
        o.SpessPavimento = 2;
        o.PSPavimento = 2200;
        o.AltTitolo = 5;
        o.AltTesto = 3;
        o.AltQuote = 2.5;
        return o;
    }
};

TEST_F(FileSbalzoAng, LeRigheNellOrdineDelFile) {
    const std::vector<std::string> r = righe(scrivi("s.sba", esempio(), opzioni(), 2));
    ASSERT_EQ(r.size(), 1u + kRigheCorpoSbalzoAng + kRigheOpzioniSbalzoAng);
    // The switches, then G1, G2 and Q "Favorevole", then the box texts as they stand.
    const std::vector<std::string> corpo(r.begin() + 1, r.begin() + 7);
    EXPECT_EQ(corpo, (std::vector<std::string>{" 1 ", " 0 ", " 1 ", " 0 ", " 1 ", " 1 "}));
    EXPECT_EQ(r[7], "10");
    EXPECT_EQ(r[7 + kSaLuceSbalzo], "18,5");
    EXPECT_EQ(r[7 + kSaFasciaPiena], "0");
    EXPECT_EQ(r[7 + kSaCaricoAccidentale], "0");
    EXPECT_EQ(r[7 + kSaCaricoPermNonStrutturale], "");
    // The options from FiMinPrinc to AltQuote, the finishes' thicknesses in the user's notation.
    const std::vector<std::string> o(r.begin() + 34, r.end());
    EXPECT_EQ(o, (std::vector<std::string>{" 12 ", " 8 ", " 6 ", " 10 ", " 40 ", " 15 ", " 10 ", " 10 ", " 15 ",
                                           " 40 ", " 1 ", " 0 ", " 1 ", " 1,5 ", " 1800 ", " 4 ", " 2000 ", " 2 ",
                                           " 2200 ", " 2 ", " 5 ", " 3 ", " 2,5 "}));
}

// Read back and written again, the file is the same byte for byte, "0" boxes included.
TEST_F(FileSbalzoAng, RiletturaIdentica) {
    const fs::path p = scrivi("a.sba", esempio(), opzioni(), 1);
    const Letto l = leggi(p, ',');
    EXPECT_EQ(l.d.TestoDati, esempio().TestoDati);
    EXPECT_EQ(l.d.FasciaPiena, 0);
    EXPECT_EQ(l.d.Copriferro, 0.5);
    EXPECT_EQ(l.d.LuceSbalzo, 18.5);
    EXPECT_EQ(l.tipo, 1);
    StatoOpzioniModulo o = l.o;
    // The stored values are the working ones of the next open.
    o.FiMinPrinc = o.OpzFiMinPrinc, o.FiMinRipart = o.OpzFiMinRipart, o.FiMinStaf = o.OpzFiMinStaf;
    o.PassoMinStaf = o.OpzPassoMinStaf, o.AncorDiritto = o.OpzAncorDiritto, o.AncorL = o.OpzAncorL;
    o.AncorUncino = o.OpzAncorUncino, o.AncStaf = o.OpzAncStaf, o.Cordolo = o.OpzCordolo, o.Lateriz = o.OpzLateriz;
    o.Intonaco = o.OpzIntonaco, o.Massetto = o.OpzMassetto, o.Pavimento = o.OpzPavimento;
    o.SpessIntonaco = o.OpzSpessIntonaco, o.PSIntonaco = o.OpzPSIntonaco, o.SpessMassetto = o.OpzSpessMassetto;
    o.PSMassetto = o.OpzPSMassetto, o.SpessPavimento = o.OpzSpessPavimento, o.PSPavimento = o.OpzPSPavimento;
    o.AltTitolo = o.OpzAltTitolo, o.AltTesto = o.OpzAltTesto, o.AltQuote = o.OpzAltQuote;
    const fs::path q = scrivi("b.sba", l.d, o, l.tipo);
    EXPECT_EQ(righe(q), righe(p));
}

// Fault pinned: a project written under "," and opened under "." took "18,5" as 18 and the
// finishes' "1,5" as 1. Now either way round the record holds the same values.
TEST_F(FileSbalzoAng, EntrambiISeparatoriDannoLoStessoRecord) {
    const fs::path virgola = scrivi("v.sba", esempio(), opzioni(), 2);
    rt::set_decimal_separator('.');
    const fs::path punto = scrivi("p.sba", leggi(virgola, '.').d, opzioni(), 2);
    EXPECT_EQ(righe(punto)[7 + kSaLuceSbalzo], "18.5");
    EXPECT_EQ(righe(punto)[34 + 13], " 1.5 ");
    for (const auto& [p, sep] : {std::pair{virgola, '.'}, std::pair{punto, ','}, std::pair{virgola, ','}}) {
        const Letto l = leggi(p, sep);
        EXPECT_EQ(l.d.LuceSbalzo, 18.5) << p;
        EXPECT_EQ(l.d.Copriferro, 0.5) << p;
        EXPECT_EQ(l.d.Fyd, 3913.04) << p;
        EXPECT_EQ(l.d.TestoDati[kSaLuceSbalzo], std::string("18") + sep + "5") << p;
        EXPECT_EQ(l.o.OpzSpessIntonaco, 1.5) << p;
        EXPECT_EQ(l.o.OpzAltQuote, 2.5) << p;
        EXPECT_TRUE(l.o.OpzPavimento) << p;
        EXPECT_FALSE(l.o.OpzMassetto) << p;
    }
}

// Fault pinned: a project cut short kept the open project's values in the lines it lacked, and
// a check-box line such as "7" went through. Now a short body or block, or a switch or
// "Favorevole" line other than 0 or 1, raises before anything is taken.
TEST_F(FileSbalzoAng, FileTroncatiOInterruttoriErratiRifiutati) {
    const std::vector<std::string> buone = righe(scrivi("ok.sba", esempio(), opzioni(), 2));
    struct Caso {
        std::string nome;
        std::vector<std::string> righe;
    };
    std::vector<Caso> casi;
    for (std::size_t n : {1u, 4u, 7u, 20u, 21u, 33u, 34u, 45u, 56u})
        casi.push_back({"cut after line " + std::to_string(n),
                        std::vector<std::string>(buone.begin(), buone.begin() + static_cast<std::ptrdiff_t>(n))});
    for (const auto& [riga, testo] : std::vector<std::pair<int, std::string>>{
             {4, "7"}, {5, "2"}, {6, "-1"}, {4, "1,5"}, {6, "x"}, {6, ""}, {1, "2"}, {3, "S.L."}}) {
        std::vector<std::string> r = buone;
        r[static_cast<std::size_t>(riga)] = testo;
        casi.push_back({"line " + std::to_string(riga) + " \"" + testo + "\"", r});
    }
    for (const Caso& c : casi) {
        const fs::path p = file("x.sba");
        riscrivi(p, c.righe);
        EXPECT_THROW(leggi(p, ','), rt::Error) << c.nome;
    }
    // A check-box digit with blanks round it is a digit.
    std::vector<std::string> r = buone;
    r[4] = "  1";
    riscrivi(file("y.sba"), r);
    EXPECT_EQ(leggi(file("y.sba"), ',').d.FavorevoleG1, 1);
}

// The options block is read whole: a short one leaves the stored values as they were.
TEST_F(FileSbalzoAng, OpzioniCorteLascianoLeOpzioniComeErano) {
    std::vector<std::string> r = righe(scrivi("o.sba", esempio(), opzioni(), 2));
    r.resize(1 + kRigheCorpoSbalzoAng + 20);
    riscrivi(file("o.sba"), r);
    rt::TextFileReader f(file("o.sba"));
    f.read_line();
    LeggiCorpoSbalzoAng(f, ',');
    StatoOpzioniModulo o;
    o.OpzFiMinPrinc = 99;
    int tipo = 7;
    EXPECT_THROW(LeggiOpzioniSbalzoAng(f, o, tipo), rt::Error);
    EXPECT_EQ(o.OpzFiMinPrinc, 99);
    EXPECT_EQ(tipo, 7);
}

}  // namespace
}  // namespace dunor
