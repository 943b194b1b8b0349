// The plane frame's project body and options: the line counts, the round trip of every value,
// either separator, and a damaged file refused whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_file.h"
#include "modules/plane_frame/analysis/telaio_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class TelaioFile : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator('.'); }
    void TearDown() override { rt::set_decimal_separator('.'); }

    fs::path file(const char* nome = "telaio.tlp") { return testing::temp_root() / nome; }

    void scrivi(const fs::path& p, DatiTelaio& d, const StatoOpzioniModulo& o) {
        rt::TextFileWriter f(p);
        ScriviCorpoTelaio(f, d);
        ScriviOpzioniTelaio(f, o);
        f.close();
    }
    static std::vector<std::string> righe(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::vector<std::string> r;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            r.push_back(l);
        }
        return r;
    }
    static void scrivi_righe(const fs::path& p, const std::vector<std::string>& r, std::size_t n) {
        std::ofstream out(p, std::ios::binary);
        for (std::size_t k = 0; k < n; ++k) out << r[k] << "\r\n";
    }
};

StatoOpzioniModulo Opzioni() {
    StatoOpzioniModulo o;
    OpzioniInizialiTelaio(o);
    o.Muratura = true;
    o.AltMuratura = 3.5;
    o.IncMuratura = 750;
    return o;
}

// A frame with every kind of value: numbers, empties, codes never chosen, favourable marks.
DatiTelaio Telaio() {
    DatiTelaio d = TelaioIniziale();
    d.CarichiNodali = 0;
    d.CarichiOrizzontali = 1;
    d.TestoDati[kTpCopriferro] = "2.5";
    d.TestoDati[kTpFcd] = "";
    d.FavorevoleTrave[2][1] = "\xC3\x97";
    d.MomentoNodo[2][3] = -1500.5;
    d.CodiceMomentoNodo[2][3] = 10;
    d.FavorevoleMomentoNodo[1][2] = "\xC3\x97";
    d.ForzaOrizzontale[2] = 3000;
    d.CodiceForzaOrizz[2] = 10;
    d.NomePilastro[2] = 12;
    d.AltezzaRitto[1][3].reset();
    return d;
}

TEST_F(TelaioFile, RigheDiUnTelaioDueLineeUnPiano) {
    DatiTelaio d;
    DimensionaTelaio(d, 2, 1);
    d.TestoDati[kTpNumPilastri] = "2";
    d.TestoDati[kTpNumImpalcati] = "1";
    // Codes never chosen are written 1, and the record holds 1 after.
    scrivi(file(), d, Opzioni());
    const std::vector<std::string> r = righe(file());
    EXPECT_EQ(RigheCorpoTelaio(2, 1), 44);
    ASSERT_EQ(r.size(), 44u + 18u);
    EXPECT_EQ(r[21 + 2 + 1 + 4], " 1 ");  // CodiceCaricoTrave(1, 1)
    EXPECT_EQ(d.CodiceCaricoTrave[1][1], 1);
    EXPECT_EQ(d.CodiceForzaOrizz[1], 1);
    EXPECT_EQ(d.CodiceMomentoNodo[1][2], 1);
    EXPECT_EQ(r[21], "");  // NomePilastro(1) never set: an empty line
    rt::TextFileReader f(file());
    const DatiTelaio letto = LeggiCorpoTelaio(f);
    EXPECT_EQ(letto.CodiceCaricoTrave[1][1], 1);
    EXPECT_FALSE(letto.NomePilastro[1]);
}

TEST_F(TelaioFile, AndataERitornoDiOgniValore) {
    DatiTelaio d = Telaio();
    const StatoOpzioniModulo o = Opzioni();
    scrivi(file(), d, o);
    rt::TextFileReader f(file());
    const DatiTelaio letto = LeggiCorpoTelaio(f);
    StatoOpzioniModulo lette;
    LeggiOpzioniTelaio(f, lette);
    EXPECT_TRUE(f.at_end());
    DatiTelaio atteso = d;
    LeggiDatiMaschera(atteso);
    // The steel and the class are not stored: the window's lists take them from Fyk and Rck.
    atteso.TipoAcciaio.clear();
    atteso.ClasseCls.clear();
    EXPECT_EQ(letto, atteso);
    EXPECT_EQ(letto.CarichiNodali, 0);
    EXPECT_EQ(letto.MomentoNodo[2][3], -1500.5);  // kept with its switch off
    EXPECT_FALSE(letto.AltezzaRitto[1][3]);
    EXPECT_EQ(letto.FavorevoleTrave[2][1], "\xC3\x97");
    EXPECT_EQ(lette.OpzMuratura, true);
    EXPECT_EQ(lette.OpzAltMuratura, 3.5);
    EXPECT_EQ(lette.OpzIncMuratura, 750);
    EXPECT_EQ(lette.OpzFiMinPrinc, 12);
    EXPECT_EQ(lette.OpzNumSez, 10);
    EXPECT_EQ(lette.OpzAltTesto, 2.5);
    EXPECT_EQ(lette.OpzAncorL, 35);
}

// A file whose numbers carry the comma reads the same under either separator, and the box
// texts take the user's separator.
TEST_F(TelaioFile, VirgolaEPunto) {
    DatiTelaio d = Telaio();
    scrivi(file(), d, Opzioni());
    std::vector<std::string> r = righe(file());
    for (std::string& l : r)
        for (char& ch : l)
            if (ch == '.') ch = ',';
    // The options block, lines 17 and 18: text heights 2,5 and 1,8.
    r[r.size() - 2] = "2,5";
    r[r.size() - 1] = "1,8";
    scrivi_righe(file("virgola.tlp"), r, r.size());
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        rt::TextFileReader f(file("virgola.tlp"));
        const DatiTelaio letto = LeggiCorpoTelaio(f, sep);
        StatoOpzioniModulo o;
        LeggiOpzioniTelaio(f, o);
        EXPECT_EQ(letto.MomentoNodo[2][3], -1500.5) << sep;
        EXPECT_EQ(letto.TestoDati[kTpCopriferro], sep == '.' ? "2.5" : "2,5");
        EXPECT_EQ(letto.Copriferro, 2.5) << sep;
        EXPECT_EQ(o.OpzAltTesto, 2.5) << sep;
        EXPECT_EQ(o.OpzAltQuote, 1.8) << sep;
        EXPECT_EQ(o.OpzAltMuratura, 3.5) << sep;
    }
}

// A box text is written as it stands: one that is no number keeps its comma or point, so that
// the value read from it (its leading number, as the boxes read a text that is no number: 97
// of "97,5 x", 97.5 of "97.5 x") is the same after a save and a new open, and a second save
// gives the same bytes. Under either separator of the user.
TEST_F(TelaioFile, TestoCheNonENumeroScrittoComESta) {
    struct Caso {
        const char* testo;
        double valore;
    };
    for (char sep : {'.', ','})
        for (const Caso c : {Caso{"97,5 x", 97}, Caso{"97.5 x", 97.5}}) {
            rt::set_decimal_separator(sep);
            DatiTelaio d = Telaio();
            d.TestoDati[kTpSigmaCAmm] = c.testo;
            d.TestoDati[kTpCopriferro] = sep == '.' ? "2.5" : "2,5";  // a number as the box shows it
            scrivi(file(), d, Opzioni());
            const std::vector<std::string> prima = righe(file());
            EXPECT_EQ(prima[6 + kTpSigmaCAmm], c.testo) << sep;
            rt::TextFileReader f(file());
            DatiTelaio letto = LeggiCorpoTelaio(f, sep);
            EXPECT_EQ(letto.TestoDati[kTpSigmaCAmm], c.testo) << sep;
            EXPECT_EQ(letto.SigmaCAmm, c.valore) << c.testo << " " << sep;
            scrivi(file("di-nuovo.tlp"), letto, Opzioni());
            EXPECT_EQ(righe(file("di-nuovo.tlp")), prima) << c.testo << " " << sep;
        }
}

// A project cut after any line is refused whole: never a frame half read.
TEST_F(TelaioFile, FileTroncatoRifiutato) {
    DatiTelaio d = Telaio();
    scrivi(file(), d, Opzioni());
    const std::vector<std::string> r = righe(file());
    ASSERT_EQ(r.size(), static_cast<std::size_t>(RigheCorpoTelaio(3, 2) + 18));
    for (std::size_t n = 0; n < r.size(); ++n) {
        scrivi_righe(file("corto.tlp"), r, n);
        rt::TextFileReader f(file("corto.tlp"));
        StatoOpzioniModulo o = Opzioni();
        const StatoOpzioniModulo prima = o;
        EXPECT_THROW(
            {
                (void)LeggiCorpoTelaio(f);
                LeggiOpzioniTelaio(f, o);
            },
            rt::Error)
            << "cut after line " << n;
        EXPECT_EQ(o.OpzAltTesto, prima.OpzAltTesto);
        EXPECT_EQ(o.OpzMuratura, prima.OpzMuratura);
    }
}

TEST_F(TelaioFile, ConteggiFuoriLimiteRifiutati) {
    DatiTelaio d = Telaio();
    scrivi(file(), d, Opzioni());
    for (const char* n : {"0", "1", "52", "abc", ""}) {
        std::vector<std::string> r = righe(file());
        r[6 + kTpNumPilastri] = n;
        scrivi_righe(file("conteggio.tlp"), r, r.size());
        rt::TextFileReader f(file("conteggio.tlp"));
        EXPECT_THROW((void)LeggiCorpoTelaio(f), rt::Error) << n;
    }
    std::vector<std::string> r = righe(file());
    r[6 + kTpNumImpalcati] = "101";
    scrivi_righe(file("conteggio.tlp"), r, r.size());
    rt::TextFileReader f(file("conteggio.tlp"));
    EXPECT_THROW((void)LeggiCorpoTelaio(f), rt::Error);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The reader placed just after the line `intestazione` of a program data file.
void Dopo(rt::TextFileReader& f, const std::string& intestazione) {
    while (!f.at_end())
        if (f.read_line() == intestazione) return;
    FAIL() << intestazione << " missing";
}

// The program's defaults: "***TELPIA" of "Dunor.ini" is the new frame, "***16" of "Dunor.cfg"
// the module's options.
TEST(TelaioDefault, BlocchiDeiFileDelProgramma) {
    rt::TextFileReader ini(std::filesystem::path(dunor_prova::cartella_dati()) / "Dunor.ini");
    Dopo(ini, "***TELPIA");
    const DatiTelaio d = LeggiCorpoTelaio(ini);
    StatoOpzioniModulo o;
    LeggiOpzioniTelaio(ini, o);
    DatiTelaio atteso = TelaioIniziale();
    LeggiDatiMaschera(atteso);
    atteso.TipoAcciaio.clear();
    atteso.ClasseCls.clear();
    EXPECT_EQ(d, atteso);
    StatoOpzioniModulo iniziali;
    OpzioniInizialiTelaio(iniziali);
    rt::TextFileReader cfg(std::filesystem::path(dunor_prova::cartella_dati()) / "Dunor.cfg");
    Dopo(cfg, "***16");
    StatoOpzioniModulo c;
    LeggiOpzioniTelaio(cfg, c);
    for (const StatoOpzioniModulo* x : {&o, &c}) {
        EXPECT_EQ(x->OpzFiMinPrinc, iniziali.OpzFiMinPrinc);
        EXPECT_EQ(x->OpzFiMinPar, 12);
        EXPECT_EQ(x->OpzFiMinStaf, 8);
        EXPECT_EQ(x->OpzPassoMinStaf, 5);
        EXPECT_EQ(x->OpzNumSez, 10);
        EXPECT_EQ(x->OpzAncorDiritto, 50);
        EXPECT_EQ(x->OpzAncorL, 35);
        EXPECT_EQ(x->OpzAncorUncino, 10);
        EXPECT_FALSE(x->OpzMuratura);
        EXPECT_EQ(x->OpzAltTitolo, 3);
        EXPECT_EQ(x->OpzAltTesto, 2.5);
        EXPECT_EQ(x->OpzAltQuote, 2);
    }
}

}  // namespace
}  // namespace dunor
