// The thin vault's project body and options: the round trip of every box, mode and option under
// either separator, the point on writing, either separator on reading (a text height of 2,5 stays
// 2.5), and a project cut after any line refused whole.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "modules/thin_vault/analysis/volta_file.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class VoltaFile : public ::testing::Test {
protected:
    void TearDown() override { rt::set_decimal_separator('.'); }

    fs::path file(const char* nome = "volta.vlt") { return testing::temp_root() / nome; }

    void scrivi(const fs::path& p, const DatiVolta& d, const StatoOpzioniModulo& o) {
        rt::TextFileWriter f(p);
        ScriviCorpoVolta(f, d);
        ScriviOpzioniVolta(f, o);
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
    o.FiMinPrinc = 14, o.FiMinPar = 10, o.FiMinRipart = 8, o.FiMinStaf = 6, o.PassoMinStaf = 5;
    o.AncorDiritto = 40, o.AncorL = 35, o.AncorUncino = 10;
    o.AltTitolo = 3.5, o.AltTesto = 2.5, o.AltQuote = 2;
    return o;
}

DatiVolta Volta(char sep) {
    DatiVolta d;
    const std::string c(1, sep);
    d.TestoDati = {"250", "85", "2600", "5" + c + "33", "16" + c + "85", "18" + c + "53", "15",
                   "1000", "800" + c + "5", "200", "", "300", "80"};
    d.ModoTensioni = 1;
    LeggiDatiMaschera(d);
    return d;
}

TEST_F(VoltaFile, OgniValoreTornaUgualeConEntrambiISeparatori) {
    for (char scritto : {'.', ','})
        for (char letto : {'.', ','}) {
            rt::set_decimal_separator(scritto);
            const DatiVolta d = Volta(scritto);
            scrivi(file(), d, Opzioni());
            const std::vector<std::string> r = righe(file());
            ASSERT_EQ(r.size(), 25u);
            EXPECT_EQ(r[0], " 1 ");
            EXPECT_EQ(r[4], "5.33") << "numbers are written with the point";
            EXPECT_EQ(r[11], "");
            EXPECT_EQ(r[23], " 2.5 ");
            EXPECT_EQ(r[22], " 3.5 ");

            rt::set_decimal_separator(letto);
            rt::TextFileReader f(file());
            const DatiVolta l = LeggiCorpoVolta(f, letto);
            StatoOpzioniModulo o;
            LeggiOpzioniVolta(f, o);
            EXPECT_EQ(l, Volta(letto)) << scritto << " → " << letto;
            EXPECT_EQ(l.LuceY, 800.5);
            EXPECT_EQ(l.TauTorsione, 18.53);
            EXPECT_EQ(o.OpzFiMinPrinc, 14);
            EXPECT_EQ(o.OpzFiMinRipart, 8);
            EXPECT_EQ(o.OpzAncorDiritto, 40);
            EXPECT_EQ(o.OpzAltTitolo, 3.5);
            EXPECT_EQ(o.OpzAltTesto, 2.5);
            EXPECT_EQ(o.OpzAltQuote, 2);
        }
}

TEST_F(VoltaFile, OpzioniScritteConLaVirgolaNonSonoTroncate) {
    scrivi(file(), Volta('.'), Opzioni());
    std::vector<std::string> r = righe(file());
    r[22] = "3,5";
    r[23] = " 2,5 ";
    scrivi_righe(file(), r, r.size());
    rt::TextFileReader f(file());
    (void)LeggiCorpoVolta(f, '.');
    StatoOpzioniModulo o;
    LeggiOpzioniVolta(f, o);
    EXPECT_EQ(o.OpzAltTitolo, 3.5);
    EXPECT_EQ(o.OpzAltTesto, 2.5);
}

TEST_F(VoltaFile, ProgettoTroncatoDopoOgniRigaRifiutato) {
    scrivi(file(), Volta('.'), Opzioni());
    const std::vector<std::string> r = righe(file());
    for (std::size_t n = 0; n < r.size(); ++n) {
        scrivi_righe(file("corto.vlt"), r, n);
        EXPECT_THROW(
            {
                rt::TextFileReader f(file("corto.vlt"));
                (void)LeggiCorpoVolta(f, '.');
                StatoOpzioniModulo o;
                LeggiOpzioniVolta(f, o);
            },
            rt::Error)
            << "cut after line " << n;
    }
}

TEST_F(VoltaFile, RigheDanneggiateRifiutate) {
    scrivi(file(), Volta('.'), Opzioni());
    const std::vector<std::string> buone = righe(file());
    struct Caso {
        std::size_t riga;
        const char* testo;
    };
    const Caso casi[] = {{0, " 2 "}, {0, "x"}, {14, "dodici"}, {19, ""}, {24, "2,5,1"}};
    for (const Caso& c : casi) {
        std::vector<std::string> r = buone;
        r[c.riga] = c.testo;
        scrivi_righe(file("rotto.vlt"), r, r.size());
        StatoOpzioniModulo o = Opzioni();
        o.OpzAltTesto = 7;
        EXPECT_THROW(
            {
                rt::TextFileReader f(file("rotto.vlt"));
                (void)LeggiCorpoVolta(f, '.');
                LeggiOpzioniVolta(f, o);
            },
            rt::Error)
            << c.riga;
        EXPECT_EQ(o.OpzAltTesto, 7) << "a refused block changes nothing";
    }
    // A box text that is no number is kept as it stands and reads 0, as the box would show it.
    std::vector<std::string> r = buone;
    r[8] = "mille";
    scrivi_righe(file("testo.vlt"), r, r.size());
    rt::TextFileReader f(file("testo.vlt"));
    const DatiVolta d = LeggiCorpoVolta(f, '.');
    EXPECT_EQ(d.TestoDati[kVoLuceX], "mille");
    EXPECT_EQ(d.LuceX, 0);
}

// A box text that is no number is written as it stands: "16,85 x" reads its leading number, 16
// (the separator ends it, as a box's Val would), and must still read 16 after a save and a new
// open, under either user's separator; the file's bytes stay those of the first save.
TEST_F(VoltaFile, TestoNonNumeroScrittoComeSta) {
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        DatiVolta d = Volta(sep);
        d.TestoDati[kVoTauC1] = "16,85 x";
        d.TestoDati[kVoLuceX] = "1000.5.2";
        LeggiDatiMaschera(d);
        ASSERT_EQ(d.TauC1, 16) << sep;
        scrivi(file(), d, Opzioni());
        const std::vector<std::string> prima = righe(file());
        EXPECT_EQ(prima[1 + kVoTauC1], "16,85 x") << sep;
        EXPECT_EQ(prima[1 + kVoLuceX], "1000.5.2") << sep;
        rt::TextFileReader f(file());
        const DatiVolta l = LeggiCorpoVolta(f, sep);
        EXPECT_EQ(l.TestoDati[kVoTauC1], "16,85 x") << sep;
        EXPECT_EQ(l.TauC1, 16) << sep;
        EXPECT_EQ(l.LuceX, d.LuceX) << sep;
        scrivi(file("seconda.vlt"), l, Opzioni());
        EXPECT_EQ(righe(file("seconda.vlt")), prima) << sep;
    }
}

}  // namespace
}  // namespace dunor
