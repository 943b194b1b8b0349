// The lateral cantilever's project body and options: the layout (the type on line 3, the
// options in this window's order), the round trip under either separator, a corner project's
// options never taken for a lateral one's, and the files refused before anything is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_file.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_file.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FileSbalzoLat : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    static fs::path scrivi(const std::string& nome, const DatiSbalzoLat& d, const StatoOpzioniModulo& o, int tipo) {
        rt::TextFileWriter f(file(nome));
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoSbalzoLat(f, d);
        ScriviOpzioniSbalzoLat(f, o, tipo);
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
    struct Letto {
        DatiSbalzoLat d;
        StatoOpzioniModulo o;
        int tipo = 0;
    };
    static Letto leggi(const fs::path& p, char sep) {
        Letto l;
        rt::TextFileReader f(p);
        f.read_line();
        l.d = LeggiCorpoSbalzoLat(f, sep);
        LeggiOpzioniSbalzoLat(f, l.o, l.tipo);
        return l;
    }
    static DatiSbalzoLat esempio() {
        DatiSbalzoLat d;
        d.ModoCarichi = 1;
        d.SbalzoAlleggerito = 1;
        d.FavorevoleQ = 1;
        for (int i = 0; i < kNumCampiSbalzoLat; ++i) d.TestoDati[i] = std::to_string(10 + i);
        d.TestoDati[kSlLuceSbalzo] = "172,5";
        d.TestoDati[kSlAltezzaGradino] = "2,5";
        d.TestoDati[kSlFasciaPiena] = "0";
        d.TestoDati[kSlCaricoG2] = "0,00";  // automatic loads without finishes
        return d;
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.FiMinPrinc = 12, o.FiMinRipart = 8, o.FiMinStaf = 6, o.PassoMinStaf = 10;
        o.AncorDiritto = 40, o.AncorL = 15, o.AncorUncino = 10, o.AncStaf = 11, o.Cordolo = 16, o.Lateriz = 25;
        o.Intonaco = true, o.Massetto = false, o.Pavimento = true;
        o.SpessIntonaco = 1.5, o.PSIntonaco = 1800, o.SpessMassetto = 4, o.PSMassetto = 2000;
        o.SpessPavimento = 2, o.PSPavimento = 2200;
        o.AltTitolo = 5, o.AltTesto = 3, o.AltQuote = 2.5;
        return o;
    }
    // The stored values read become the working ones of the next open.
    static StatoOpzioniModulo lavoro(StatoOpzioniModulo o) {
        o.FiMinPrinc = o.OpzFiMinPrinc, o.FiMinRipart = o.OpzFiMinRipart, o.FiMinStaf = o.OpzFiMinStaf;
        o.PassoMinStaf = o.OpzPassoMinStaf, o.AncorDiritto = o.OpzAncorDiritto, o.AncorL = o.OpzAncorL;
        o.AncorUncino = o.OpzAncorUncino, o.AncStaf = o.OpzAncStaf, o.Cordolo = o.OpzCordolo, o.Lateriz = o.OpzLateriz;
        o.Intonaco = o.OpzIntonaco, o.Massetto = o.OpzMassetto, o.Pavimento = o.OpzPavimento;
        o.SpessIntonaco = o.OpzSpessIntonaco, o.PSIntonaco = o.OpzPSIntonaco, o.SpessMassetto = o.OpzSpessMassetto;
        o.PSMassetto = o.OpzPSMassetto, o.SpessPavimento = o.OpzSpessPavimento, o.PSPavimento = o.OpzPSPavimento;
        o.AltTitolo = o.OpzAltTitolo, o.AltTesto = o.OpzAltTesto, o.AltQuote = o.OpzAltQuote;
        return o;
    }
};

TEST_F(FileSbalzoLat, LeRigheNellOrdineDelFile) {
    const std::vector<std::string> r = righe(scrivi("s.slt", esempio(), opzioni(), 2));
    ASSERT_EQ(r.size(), 1u + kRigheCorpoSbalzoLat + kRigheOpzioniSbalzoLat);
    // Loads, stresses, the type on line 3, the method, the three "Favorevole", then the boxes.
    const std::vector<std::string> corpo(r.begin() + 1, r.begin() + 8);
    EXPECT_EQ(corpo, (std::vector<std::string>{" 1 ", " 0 ", " 1 ", " 0 ", " 0 ", " 0 ", " 1 "}));
    EXPECT_EQ(r[8], "10");
    EXPECT_EQ(r[8 + kSlLuceSbalzo], "172,5");
    EXPECT_EQ(r[8 + kSlFasciaPiena], "0");
    EXPECT_EQ(r[8 + kSlCaricoG2], "0,00");
    // The three finish flags first, then the diameters, the finishes, the text heights, the
    // anchorages, the kerb, the block width and the stirrups' anchorage.
    const std::vector<std::string> o(r.begin() + 34, r.end());
    EXPECT_EQ(o, (std::vector<std::string>{" 1 ", " 0 ", " 1 ", " 12 ", " 8 ", " 6 ", " 10 ", " 1,5 ", " 1800 ",
                                           " 4 ", " 2000 ", " 2 ", " 2200 ", " 2 ", " 5 ", " 3 ", " 2,5 ", " 40 ",
                                           " 15 ", " 10 ", " 16 ", " 25 ", " 11 "}));
}

// Read back and written again, the file is the same byte for byte, "0" and "0,00" included
// (a zero load used to come back as an empty box that stopped every run).
TEST_F(FileSbalzoLat, RiletturaIdentica) {
    const fs::path p = scrivi("a.slt", esempio(), opzioni(), 1);
    const Letto l = leggi(p, ',');
    EXPECT_EQ(l.d.TestoDati, esempio().TestoDati);
    EXPECT_EQ(l.d.SbalzoAlleggerito, 1);
    EXPECT_EQ(l.d.FavorevoleQ, 1);
    EXPECT_EQ(l.d.CaricoG2, 0);
    EXPECT_EQ(l.d.AltezzaGradino, 2.5);
    EXPECT_EQ(l.o.OpzLateriz, 25);
    EXPECT_EQ(l.o.OpzAncStaf, 11);
    EXPECT_EQ(l.tipo, 1);
    EXPECT_EQ(righe(scrivi("b.slt", l.d, lavoro(l.o), l.tipo)), righe(p));
}

// Fault pinned: a span of "172,5" written under "," was read as 172 under "."; now either way
// round the record holds the same values.
TEST_F(FileSbalzoLat, EntrambiISeparatoriDannoLoStessoRecord) {
    const fs::path virgola = scrivi("v.slt", esempio(), opzioni(), 2);
    rt::set_decimal_separator('.');
    const fs::path punto = scrivi("p.slt", leggi(virgola, '.').d, opzioni(), 2);
    EXPECT_EQ(righe(punto)[8 + kSlLuceSbalzo], "172.5");
    EXPECT_EQ(righe(punto)[34 + 7], " 1.5 ");
    for (const auto& [p, sep] : {std::pair{virgola, '.'}, std::pair{punto, ','}}) {
        const Letto l = leggi(p, sep);
        EXPECT_EQ(l.d.LuceSbalzo, 172.5) << p;
        EXPECT_EQ(l.d.AltezzaGradino, 2.5) << p;
        EXPECT_EQ(l.d.TestoDati[kSlLuceSbalzo], std::string("172") + sep + "5") << p;
        EXPECT_EQ(l.o.OpzSpessIntonaco, 1.5) << p;
        EXPECT_EQ(l.o.OpzAltQuote, 2.5) << p;
    }
}

// A corner project's options block (FiMinPrinc first) is not a lateral one: read as lateral
// options its values land elsewhere, so the lateral reader is never given a corner block — the
// two orders differ in their first line.
TEST_F(FileSbalzoLat, LOrdineDelleOpzioniNonELoStessoDellAngolo) {
    rt::TextFileWriter f(file("ang.cfg"));
    ScriviOpzioniSbalzoAng(f, opzioni(), 2);
    f.close();
    const std::vector<std::string> angolo = righe(file("ang.cfg"));
    const std::vector<std::string> laterale = righe(scrivi("l.slt", esempio(), opzioni(), 2));
    EXPECT_EQ(angolo.front(), " 12 ");
    EXPECT_EQ(laterale[34], " 1 ");
    EXPECT_NE(angolo, std::vector<std::string>(laterale.begin() + 34, laterale.end()));
    // Each window reads back its own block to the same values.
    rt::TextFileReader r(file("ang.cfg"));
    StatoOpzioniModulo o;
    int tipo = 0;
    LeggiOpzioniSbalzoAng(r, o, tipo);
    EXPECT_EQ(o.OpzLateriz, 25);
    EXPECT_EQ(leggi(file("l.slt"), ',').o.OpzLateriz, 25);
}

// Fault pinned: a check-box line such as "7" on line 5 left a half-read project in a window
// that ignored every edit. Now a short body or block, or a switch, type or "Favorevole" line
// other than 0 or 1, raises before anything is taken.
TEST_F(FileSbalzoLat, FileTroncatiOInterruttoriErratiRifiutati) {
    const std::vector<std::string> buone = righe(scrivi("ok.slt", esempio(), opzioni(), 2));
    std::vector<std::pair<std::string, std::vector<std::string>>> casi;
    for (std::size_t n : {1u, 3u, 8u, 20u, 33u, 34u, 45u, 56u})
        casi.push_back({"cut after line " + std::to_string(n),
                        std::vector<std::string>(buone.begin(), buone.begin() + static_cast<std::ptrdiff_t>(n))});
    for (const auto& [riga, testo] : std::vector<std::pair<int, std::string>>{
             {5, "7"}, {3, "2"}, {3, "x"}, {7, "-1"}, {1, "2"}, {4, "S.L."}, {6, ""}}) {
        std::vector<std::string> r = buone;
        r[static_cast<std::size_t>(riga)] = testo;
        casi.push_back({"line " + std::to_string(riga) + " \"" + testo + "\"", r});
    }
    for (const auto& [nome, r] : casi) {
        riscrivi(file("x.slt"), r);
        EXPECT_THROW(leggi(file("x.slt"), ','), rt::Error) << nome;
    }
}

}  // namespace
}  // namespace dunor
