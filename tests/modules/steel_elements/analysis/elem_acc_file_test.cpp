// The steel-elements project body and its 14 options: the 69 lines in order, the option groups
// as they read back, either decimal separator, the refused bodies, the shipped default blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/elem_acc_file.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

fs::path scrivi(const std::vector<std::string>& righe, const std::string& nome = "corpo.acc") {
    const fs::path p = testing::temp_root() / nome;
    rt::TextFileWriter w(p);
    for (const auto& r : righe) w.write_line(r);
    w.close();
    return p;
}

std::vector<std::string> righe(const fs::path& p) {
    rt::TextFileReader f(p);
    std::vector<std::string> r;
    while (!f.at_end()) r.push_back(rt::trim(f.read_line()));
    return r;
}

// The lines after "***" + key up to the next block.
std::vector<std::string> blocco(const fs::path& file, const std::string& chiave) {
    rt::TextFileReader f(file);
    std::vector<std::string> r;
    bool dentro = false;
    while (!f.at_end()) {
        const std::string l = f.read_line();
        if (l.starts_with("***")) {
            if (dentro) break;
            dentro = l == "***" + chiave;
            continue;
        }
        if (dentro) r.push_back(l);
    }
    return r;
}

fs::path salva(const DatiElemAcc& d, const StatoOpzioniModulo& o, const std::string& nome = "a.acc") {
    const fs::path p = testing::temp_root() / nome;
    rt::TextFileWriter w(p);
    ScriviCorpoElemAcc(w, d);
    ScriviOpzioniElemAcc(w, o);
    w.close();
    return p;
}

DatiElemAcc leggi(const fs::path& p, char sep = '.') {
    rt::TextFileReader f(p);
    return LeggiCorpoElemAcc(f, sep);
}

// A joint with everything set and the five trusses.
DatiElemAcc configurato() {
    DatiElemAcc d = DatiElemAccIniziali();
    d.Caselle = {1, 1, 0, 1, 0, 1, 1, 0, 1};
    d.Profili = {"HEB 240", "IPE 200", "IPE 220", "UPN 200", "IPE 240"};
    for (int o : {kOpzBullonata, kOpzPilOrienH, kOpzLongSpez, kOpzSinRidosOrto, kOpzDesProsec, kOpzOrtoContInf,
                  kOpzAntRidosLong, kOpzPostRidosPil})
        SelezionaOpzione(d, o);
    d.TestiNodo = {"300", "10", "12.5", "0", "0", "5", "20", "0", "7"};
    d.IndiceClasseAcciaio = 2;
    d.TestiTraliccio = {"4", "152.5", "80", "160", "-1000", "3", "200", "1000", "4",  "150",
                        "1000", "1000", "300", "500", "6", "150", "0", "200", "1000"};
    AggiornaValoriElemAcc(d);
    return d;
}

TEST(FileElemAcc, TheSixtyNineLinesInOrderAndBack) {
    const DatiElemAcc d = configurato();
    const fs::path p = salva(d, StatoOpzioniModulo{});
    const std::vector<std::string> atteso = {
        // check boxes 1–9
        "1", "1", "0", "1", "0", "1", "1", "0", "1",
        // profiles 10–14
        "HEB 240", "IPE 200", "IPE 220", "UPN 200", "IPE 240",
        // 15–18: Bullonata, H, I, Saldata; 19–21 the longitudinal beam
        "1", "1", "0", "0", "0", "0", "1",
        // 22–25 left, 26–29 right
        "0", "0", "1", "0", "0", "0", "0", "1",
        // 30–32 the orthogonal beam, 33–36 front, 37–40 rear
        "0", "1", "0", "0", "0", "1", "0", "0", "1", "0", "0",
        // 41–49 the joint's boxes, 50 the class
        "300", "10", "12.5", "0", "0", "5", "20", "0", "7", "2",
        // 51–69 the trusses
        "4", "152.5", "80", "160", "-1000", "3", "200", "1000", "4", "150", "1000", "1000", "300", "500", "6", "150",
        "0", "200", "1000"};
    const auto r = righe(p);
    ASSERT_EQ(r.size(), static_cast<std::size_t>(kRigheCorpoElemAcc + kRigheOpzioniElemAcc));
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + kRigheCorpoElemAcc), atteso);

    const DatiElemAcc letto = leggi(p);
    EXPECT_EQ(letto, d);
    EXPECT_EQ(letto.DistTraSin, 12.5);
    EXPECT_EQ(letto.DistTraPost, 7);
    EXPECT_EQ(letto.LungTrattiShe, 152.5);
    EXPECT_EQ(letto.AzioneNodiShe, -1000);
    EXPECT_EQ(letto.NumTrattiIng, 6);

    // Saved again as read: the same file.
    const fs::path q = salva(letto, StatoOpzioniModulo{}, "b.acc");
    EXPECT_EQ(rt::read_file(p), rt::read_file(q));
}

// A body of the design-time joint with the given option lines (1-based file lines) set to 1
// and the others 0.
std::vector<std::string> corpo_con(std::vector<int> veri, std::vector<std::pair<int, std::string>> altre = {}) {
    std::vector<std::string> r(kRigheCorpoElemAcc + kRigheOpzioniElemAcc, "0");
    for (int i = 10; i <= 14; ++i) r[i - 1] = "IPE 200";
    for (int v : veri) r[v - 1] = "1";
    for (auto& [riga, testo] : altre) r[riga - 1] = testo;
    return r;
}

TEST(FileElemAcc, OptionGroupsAsTheyReadBack) {
    // Lines 22 and 24 both set (left extension): the later wins; 21 "Spezzata".
    DatiElemAcc d = leggi(scrivi(corpo_con({6, 9, 21, 22, 24})));
    EXPECT_EQ(OpzioneScelta(d, 3), kOpzSinRidosOrto);
    EXPECT_EQ(OpzioneScelta(d, 2), kOpzLongSpez);
    // The other extensions have no line set: their fifth option.
    for (int g : {4, 6, 7}) EXPECT_EQ(OpzioneScelta(d, g), -1) << g;
    // A two-way group with no line set keeps the design-time choice: welded, "I", "Continua
    // superiore".
    EXPECT_EQ(OpzioneScelta(d, 0), kOpzSaldata);
    EXPECT_EQ(OpzioneScelta(d, 1), kOpzPilOrienI);
    EXPECT_EQ(OpzioneScelta(d, 5), kOpzOrtoContSup);

    // The fifth option saved has no line and comes back.
    DatiElemAcc e = DatiElemAccIniziali();
    for (int k = 0; k < 4; ++k) e.Opzioni[kGruppiOpzioni[3].opzioni[k]] = 0;
    const DatiElemAcc f = leggi(salva(e, StatoOpzioniModulo{}));
    EXPECT_EQ(OpzioneScelta(f, 3), -1);
    EXPECT_EQ(OpzioneScelta(f, 4), kOpzDesPasPil);
    EXPECT_EQ(f, e);

    // Any number not 0 sets, an empty line does not; either separator.
    const DatiElemAcc g = leggi(scrivi(corpo_con({}, {{15, "-1"}, {16, "0,5"}, {23, ""}, {38, "2"}})));
    EXPECT_EQ(OpzioneScelta(g, 0), kOpzBullonata);
    EXPECT_EQ(OpzioneScelta(g, 1), kOpzPilOrienH);
    EXPECT_EQ(OpzioneScelta(g, 3), -1);
    EXPECT_EQ(OpzioneScelta(g, 7), kOpzPostRidosPil);
}

TEST(FileElemAcc, EitherSeparatorReadsTheSameRecord) {
    DatiElemAcc a = configurato();
    a.TestiTraliccio[1] = "152,5";
    a.TestiNodo[kTxtAngTraSin] = "7,5";
    AggiornaValoriElemAcc(a);
    const fs::path p = salva(a, StatoOpzioniModulo{});
    DatiElemAcc b = a;
    b.TestiTraliccio[1] = "152.5";
    b.TestiNodo[kTxtAngTraSin] = "7.5";
    const fs::path q = salva(b, StatoOpzioniModulo{}, "b.acc");
    // Each file read under each separator: the boxes hold the user's separator, the values agree.
    for (char sep : {',', '.'}) {
        const DatiElemAcc x = leggi(p, sep), y = leggi(q, sep);
        EXPECT_EQ(x, y) << sep;
        EXPECT_EQ(x.TestiTraliccio[1], std::string("152") + sep + "5");
        EXPECT_EQ(x.TestiNodo[kTxtAngTraSin], std::string("7") + sep + "5");
        EXPECT_EQ(x.LungTrattiShe, 152.5);
    }
}

TEST(FileElemAcc, DamagedBodiesAreRefusedWhole) {
    const fs::path buono = salva(configurato(), StatoOpzioniModulo{});
    const auto r = righe(buono);
    // Cut at any line: refused before a line is taken.
    for (std::size_t n = 0; n < r.size(); ++n) {
        const fs::path p = scrivi(std::vector<std::string>(r.begin(), r.begin() + n), "corto.acc");
        EXPECT_THROW(leggi(p), rt::Error) << n << " lines";
    }
    // A check box beyond 1, an option line that is no number, a class beyond 2.
    for (const auto& [riga, testo] : std::vector<std::pair<int, std::string>>{
             {3, "3"}, {1, "-1"}, {9, "x"}, {1, "0.5"}, {15, "si"}, {40, "1a"}, {50, "3"}, {50, "1.5"}, {50, ""}}) {
        auto guasto = r;
        guasto[riga - 1] = testo;
        EXPECT_THROW(leggi(scrivi(guasto, "guasto.acc")), rt::Error) << "line " << riga << " \"" << testo << "\"";
    }
    // Box texts are kept as they are, whatever they hold: the check refuses them at the run.
    auto testi = r;
    testi[50] = "2.5";
    testi[52] = "-50";
    testi[51] = "abc";
    const DatiElemAcc d = leggi(scrivi(testi, "testi.acc"));
    EXPECT_EQ(d.NumTrattiShe, 2.5);
    EXPECT_EQ(d.AltInizShe, -50);
    EXPECT_EQ(d.TestiTraliccio[1], "abc");
    EXPECT_EQ(d.LungTrattiShe, 0);
}

TEST(FileElemAcc, OptionsReadAndWrittenUnchanged) {
    // The block is written from the stored values (the module makes none of them working ones).
    StatoOpzioniModulo o;
    o.OpzIntonaco = true;
    o.OpzFiMinPrinc = 14;
    o.OpzFiMinPar = 10;
    o.OpzFiMinStaf = 8;
    o.OpzPassoMinStaf = 12.5;
    o.OpzNumSez = 11;
    o.OpzSpessIntonaco = 1.5;
    o.OpzPSPavimento = 2000;
    // Working values of another module left in memory are not written.
    o.FiMinPrinc = 30;
    const fs::path p = salva(DatiElemAccIniziali(), o);
    rt::TextFileReader f(p);
    LeggiCorpoElemAcc(f, '.');
    StatoOpzioniModulo n;
    LeggiOpzioniElemAcc(f, n);
    EXPECT_TRUE(f.at_end());
    EXPECT_TRUE(n.OpzIntonaco);
    EXPECT_FALSE(n.OpzMassetto);
    EXPECT_EQ(n.OpzFiMinPrinc, 14);
    EXPECT_EQ(n.OpzPassoMinStaf, 12.5);
    EXPECT_EQ(n.OpzNumSez, 11);
    EXPECT_EQ(n.OpzSpessIntonaco, 1.5);
    EXPECT_EQ(n.OpzPSPavimento, 2000);
    // Written back from what was read, the lines are those of the file.
    EXPECT_EQ(rt::read_file(salva(DatiElemAccIniziali(), n, "b.acc")), rt::read_file(p));
    // A block cut short changes nothing.
    auto r = righe(p);
    r.pop_back();
    rt::TextFileReader g(scrivi(r, "corto.acc"));
    for (int i = 0; i < kRigheCorpoElemAcc; ++i) g.read_line();
    StatoOpzioniModulo c = n;
    EXPECT_THROW(LeggiOpzioniElemAcc(g, c), rt::Error);
    EXPECT_EQ(c, n);
}

TEST(FileElemAcc, TheShippedDefaultBlocks) {
    const auto ini = blocco(fs::path(DUNOR_DATA_DIR) / "Dunor.ini", "ELEMACC");
    ASSERT_EQ(ini.size(), static_cast<std::size_t>(kRigheCorpoElemAcc + kRigheOpzioniElemAcc));
    rt::TextFileReader f(scrivi(ini));
    const DatiElemAcc d = LeggiCorpoElemAcc(f, ',');
    DatiElemAcc atteso = DatiElemAccIniziali();
    atteso.Profili = {"HEA 200", "IPE 200", "IPE 200", "IPE 200", "IPE 200"};
    atteso.TestiTraliccio = {"4", "150", "80", "160", "1000", "3", "200", "1000", "4", "150",
                             "1000", "1000", "300", "500", "4", "150", "80", "200", "1000"};
    AggiornaValoriElemAcc(atteso);
    EXPECT_EQ(d, atteso) << "the design-time joint, class 0 and the five trusses";
    StatoOpzioniModulo o;
    LeggiOpzioniElemAcc(f, o);
    const auto cfg = blocco(fs::path(DUNOR_DATA_DIR) / "Dunor.cfg", "14");
    ASSERT_EQ(cfg.size(), static_cast<std::size_t>(kRigheOpzioniElemAcc));
    rt::TextFileReader g(scrivi(cfg));
    StatoOpzioniModulo c;
    LeggiOpzioniElemAcc(g, c);
    EXPECT_EQ(c, o) << "the same options in both files";
    EXPECT_EQ(c.OpzFiMinPrinc, 12);
    EXPECT_EQ(c.OpzNumSez, 11);
    EXPECT_EQ(c.OpzPSMassetto, 2000);
}

}  // namespace
}  // namespace dunor
