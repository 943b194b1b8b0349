// The slab's project body and options block: their layout, the round trip under either decimal
// separator, and the files the reader refuses whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/floor_slab/analysis/solaio_file.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// A slab of n spans as the boxes and grids hold it after typing.
DatiSolaio SolaioProva(int n) {
    DatiSolaio d;
    DimensionaSolaio(d, n);
    d.ModoCarichi = 1;
    d.MetodoCalcolo = 1;
    const char* testi[kNumCampiSolaio] = {"15", "300", "97,5", "2600", "6", "18,28", "20,1", "120", "20", "296",
                                          "400", "", "", "", "", "", "24", "4", "10", "50", "2", "15,5", "141,1",
                                          "2,98", "11,94", "4500", "3913,04", "80", ""};
    for (int i = 0; i < kNumCampiSolaio; ++i) d.TestoDati[i] = testi[i];
    d.TestoDati[kCampoNumCampate] = std::to_string(n);
    for (int i = 1; i <= n; ++i) {
        d.LuceCampata[i] = 400 + 75 * i + 0.75;
        d.CaricoG1[i] = 296;
        d.CaricoG2[i] = 150.5;
        d.CaricoQ[i] = 200;
    }
    for (int j = 1; j <= n + 1; ++j) {
        d.NomeAppoggio[j] = std::string(1, static_cast<char>('A' + j - 1));
        d.BaseAppoggio[j] = 32.5;
        d.AltezzaAppoggio[j] = 50;
    }
    return d;
}

StatoOpzioniModulo OpzioniProva() {
    StatoOpzioniModulo o;
    o.FiMinPrinc = 8;
    o.FiMinRipart = 6;
    o.FiMinStaf = 6;
    o.PassoMinStaf = 20;
    o.AncorDiritto = 40;
    o.AncorL = 10;
    o.TipoEstremi = 1;
    o.AncStaf = 10;
    o.LuceRipart = 4.5;
    o.Cordolo = 20;
    o.Lateriz = 20;
    o.NumSezCampata = 11;
    o.Massetto = true;
    o.Tramezzi = true;
    o.SpessIntonaco = 1.5;
    o.PSIntonaco = 1800;
    o.SpessMassetto = 4;
    o.PSMassetto = 2000;
    o.SpessPavimento = 2;
    o.PSPavimento = 2000;
    o.IncTramezzi = 80;
    o.AltTitolo = 5;
    o.AltTesto = 3;
    o.AltQuote = 2.5;
    return o;
}

class FileSolaio : public ::testing::Test {
protected:
    void TearDown() override { rt::set_decimal_separator('.'); }
    fs::path file(const char* nome = "solaio.sol") const { return testing::temp_root() / nome; }
    fs::path scrivi(const DatiSolaio& d, const StatoOpzioniModulo& o = OpzioniProva(), int tipo = 2) {
        rt::TextFileWriter w(file());
        w.write_line("DUNOR 1.0.0");
        ScriviCorpoSolaio(w, d);
        ScriviOpzioniSolaio(w, o, tipo);
        w.close();
        return file();
    }
    std::vector<std::string> righe(const fs::path& f) {
        rt::TextFileReader r(f);
        std::vector<std::string> v;
        while (!r.at_end()) v.push_back(r.read_line());
        return v;
    }
    void riscrivi(const std::vector<std::string>& v) {
        rt::TextFileWriter w(file());
        for (const auto& l : v) w.write_line(l);
        w.close();
    }
    DatiSolaio leggi(StatoOpzioniModulo* o = nullptr, int* tipo = nullptr) {
        rt::TextFileReader r(file());
        r.read_line();
        DatiSolaio d = LeggiCorpoSolaio(r);
        StatoOpzioniModulo letto;
        int t = 0;
        LeggiOpzioniSolaio(r, o ? *o : letto, tipo ? *tipo : t);
        return d;
    }
};

TEST_F(FileSolaio, AProjectHasTheLinesOfItsLayout) {
    rt::set_decimal_separator(',');
    for (int n : {1, 2, 7, kMaxCampateSolaio}) {
        const auto f = scrivi(SolaioProva(n));
        EXPECT_EQ(static_cast<int>(righe(f).size()), RigheProgettoSolaio(n)) << n << " spans";
    }
    EXPECT_EQ(RigheProgettoSolaio(2), 79);
    // Line 7 + i holds box i; line 22 the count; a span's four lines, then a support's three.
    const auto v = righe(scrivi(SolaioProva(2)));
    EXPECT_EQ(v[6], "15");
    EXPECT_EQ(v[21], "2");
    EXPECT_EQ(v[35], " 475,75 ") << "numbers in the user's notation";
}

TEST_F(FileSolaio, SavedAndReadBackUnderEitherSeparatorTheRecordIsTheSame) {
    for (char scrittura : {',', '.'})
        for (char lettura : {',', '.'}) {
            rt::set_decimal_separator(scrittura);
            DatiSolaio d = SolaioProva(3);
            // What a box shows for its value is in the user's notation.
            for (auto& t : d.TestoDati)
                for (auto& c : t)
                    if (c == ',' || c == '.') c = scrittura;
            const StatoOpzioniModulo o = OpzioniProva();
            scrivi(d, o, 1);
            rt::set_decimal_separator(lettura);
            StatoOpzioniModulo letto;
            int tipo = 0;
            const DatiSolaio r = leggi(&letto, &tipo);
            SCOPED_TRACE(std::string("written with '") + scrittura + "', read with '" + lettura + "'");
            EXPECT_EQ(r.NumCampate, 3);
            EXPECT_EQ(r.LuceCampata, d.LuceCampata);
            EXPECT_EQ(r.BaseAppoggio[2], 32.5) << "the support width keeps its half";
            EXPECT_EQ(r.NomeAppoggio, d.NomeAppoggio);
            EXPECT_EQ(r.CaricoG2, d.CaricoG2);
            EXPECT_EQ(r.SigmaCAmm, 97.5);
            EXPECT_EQ(r.FasciaPiena, 15.5);
            EXPECT_EQ(r.Fyd, 3913.04);
            EXPECT_EQ(r.ModoCarichi, 1);
            EXPECT_EQ(r.MetodoCalcolo, 1);
            EXPECT_EQ(letto.OpzLuceRipart, 4.5);
            EXPECT_EQ(letto.OpzAltQuote, 2.5);
            EXPECT_EQ(letto.OpzSpessIntonaco, 1.5);
            EXPECT_TRUE(letto.OpzMassetto);
            EXPECT_FALSE(letto.OpzIntonaco);
            EXPECT_EQ(letto.OpzNumSez, 11);
            EXPECT_EQ(tipo, 1);
            // Written again where it was read, the file is the one this locale writes.
            rt::set_decimal_separator(lettura);
            DatiSolaio again = SolaioProva(3);
            for (auto& t : again.TestoDati)
                for (auto& c : t)
                    if (c == ',' || c == '.') c = lettura;
            EXPECT_EQ(r.TestoDati, again.TestoDati) << "the boxes show the values in the reader's notation";
        }
}

struct CasoBox {
    const char* testo;
    const char* mostrato;
};

// A zero the file writes out keeps its text, so that a bare save writes the line back; an empty
// line or one that is no number opens empty.
TEST_F(FileSolaio, ABoxReadAsZeroKeepsItsTextAndTheCountIsRounded) {
    rt::set_decimal_separator(',');
    const CasoBox casi[] = {{"0", "0"}, {"0,0", "0,0"}, {"0.0", "0,0"}, {"", ""}, {"0,5", "0,5"}, {"0.5", "0,5"},
                            {"abc", ""}, {"0,0,0", ""}, {"12 cm", "12"}};
    for (const CasoBox& c : casi) {
        DatiSolaio d = SolaioProva(1);
        d.TestoDati[kCampoFasciaPiena] = c.testo;
        scrivi(d);
        EXPECT_EQ(leggi().TestoDati[kCampoFasciaPiena], c.mostrato) << c.testo;
    }
    const struct {
        const char* testo;
        int campate;
    } conti[] = {{"2,5", 2}, {"3,5", 4}, {"1", 1}, {"50", 50}};
    for (const auto& c : conti) {
        DatiSolaio d = SolaioProva(c.campate);
        d.TestoDati[kCampoNumCampate] = c.testo;
        scrivi(d);
        const DatiSolaio r = leggi();
        EXPECT_EQ(r.NumCampate, c.campate) << c.testo;
        EXPECT_EQ(r.TestoDati[kCampoNumCampate], std::to_string(c.campate));
        EXPECT_EQ(static_cast<int>(r.LuceCampata.size()), c.campate + 2);
    }
}

TEST_F(FileSolaio, AFileOutOfBoundsOrCutShortIsRefusedWhole) {
    const auto v = righe(scrivi(SolaioProva(2)));
    // A count beyond the bound (which would size every array by it) or below 1.
    for (const char* conto : {"20000", "40000", "51", "0", "-3", "", "x"}) {
        auto w = v;
        w[21] = conto;
        riscrivi(w);
        EXPECT_THROW(leggi(), rt::Error) << "count " << conto;
    }
    // Cut anywhere: after the spans, inside the supports, inside the options, after the version.
    for (std::size_t righe_tenute : {std::size_t{1}, std::size_t{20}, std::size_t{43}, std::size_t{45}, std::size_t{50},
                                     std::size_t{60}, v.size() - 1}) {
        riscrivi(std::vector<std::string>(v.begin(), v.begin() + static_cast<long>(righe_tenute)));
        StatoOpzioniModulo o = OpzioniProva();
        int tipo = 7;
        EXPECT_THROW(leggi(&o, &tipo), rt::Error) << righe_tenute << " lines";
        EXPECT_EQ(o, OpzioniProva()) << "a short options block leaves the options as they were";
        EXPECT_EQ(tipo, 7);
    }
}

// An option beyond the 16 bits of its line is read as it stands (a whole one within ±10⁹): the
// project opens, and the option is named with its bounds when the slab would run with it.
TEST_F(FileSolaio, AnOptionBeyondItsWholeNumberRangeIsReadAsItStands) {
    auto v = righe(scrivi(SolaioProva(1)));
    const std::size_t opzioni = v.size() - 27;
    for (std::size_t riga : {opzioni, opzioni + 6, opzioni + 11, opzioni + 22}) {
        auto w = v;
        w[riga] = "1E+20";
        riscrivi(w);
        StatoOpzioniModulo o;
        int tipo = 0;
        EXPECT_NO_THROW(leggi(&o, &tipo)) << "option line " << riga - opzioni + 1;
        if (riga == opzioni) EXPECT_EQ(o.OpzFiMinPrinc, 1e20);
        if (riga == opzioni + 11) EXPECT_EQ(o.OpzNumSez, 1000000000);
        if (riga == opzioni + 22) EXPECT_EQ(tipo, 1000000000);
    }
}

}  // namespace
}  // namespace dunor
