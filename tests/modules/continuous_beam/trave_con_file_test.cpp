#include <gtest/gtest.h>

#include <filesystem>

#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using testing::RigheFile;
using testing::ScriviRighe;
using testing::TraveCompleta;
using testing::TraveSemplice;

class CorpoTrave : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator('.'); }
    void TearDown() override { rt::set_decimal_separator('.'); }
    std::filesystem::path file(const char* nome = "trave.trc") const { return testing::temp_root() / nome; }

    std::filesystem::path scrivi(DatiTrave& d, const char* nome = "trave.trc") {
        rt::TextFileWriter w(file(nome));
        ScriviCorpoTrave(w, d);
        w.close();
        return file(nome);
    }
    DatiTrave leggi(const std::filesystem::path& f) {
        rt::TextFileReader r(f);
        return LeggiCorpoTrave(r);
    }
};

struct CasoRighe {
    const char* nome;
    int campate, distribuiti, forze, coppie;
};

class RigheDelCorpo : public CorpoTrave, public ::testing::WithParamInterface<CasoRighe> {};

// The body (no version line, no options) has 6 + 14 + 7(N+2) + 2(N+1) + 3(N+2) + 6d + 4f + 4c
// lines, so the whole project file 1 + those + 21.
TEST_P(RigheDelCorpo, CountAsTheFileLayoutSays) {
    const CasoRighe& c = GetParam();
    DatiTrave d = TraveSemplice(c.campate);
    d.NumCarDistr[1] = c.distribuiti;
    d.NumForzeConc[1] = c.forze;
    d.NumCoppie[c.campate] = c.coppie;
    DimensionaCarichi(d);
    const auto f = scrivi(d);
    const int n = c.campate, attese = 1 + 6 + 14 + 7 * (n + 2) + 2 * (n + 1) + 3 * (n + 2) + 6 * c.distribuiti +
                                      4 * c.forze + 4 * c.coppie + 21;
    EXPECT_EQ(static_cast<int>(RigheFile(f).size()) + 1 + 21, attese);
}

INSTANTIATE_TEST_SUITE_P(Casi, RigheDelCorpo,
                         ::testing::Values(CasoRighe{"una_campata", 1, 0, 0, 0}, CasoRighe{"tre_con_carichi", 3, 2, 1, 1},
                                           CasoRighe{"cinquanta", 50, 50, 50, 50}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Saved, reopened and saved again: the same bytes, with every kind of load, both cantilevers,
// a code 0 (written and kept as 1) and the favourable marks.
TEST_F(CorpoTrave, SavedReadAndSavedAgainIsTheSameFile) {
    DatiTrave d = TraveCompleta();
    d.ForzaCodice[3][1] = 0;
    const auto f1 = scrivi(d, "a.trc");
    EXPECT_EQ(d.ForzaCodice[3][1], 1);
    DatiTrave letta = leggi(f1);
    EXPECT_EQ(letta.ForzaCodice[3][1], 1);
    EXPECT_EQ(letta.CarDistrFavorevole[1][2], kSegnoFavorevole);
    EXPECT_EQ(letta.CarDistrIniziale[1][1], 1000.5);
    EXPECT_EQ(letta.NumCarDistr, d.NumCarDistr);
    EXPECT_EQ(letta.LuceCampata, d.LuceCampata);
    const auto f2 = scrivi(letta, "b.trc");
    EXPECT_EQ(rt::read_file(f1), rt::read_file(f2));
    // The favourable mark is the character 215 of Windows-1252 on disk.
    EXPECT_NE(rt::read_file(f1).find("\xD7\r\n"), std::string::npos);
}

TEST_F(CorpoTrave, AnEmptyBoxIsAnEmptyLineAndReadsAsZero) {
    DatiTrave d = TraveSemplice();
    d.TestoDati[3] = "";
    const auto f = scrivi(d);
    EXPECT_EQ(RigheFile(f)[6 + 3], "");
    const DatiTrave letta = leggi(f);
    EXPECT_EQ(letta.SigmaCAmm, 0);
    EXPECT_EQ(letta.TestoDati[3], "0");
}

// A cantilever of length 0 whose counts are not 0: counts 0, its rows not in the file, and the
// rows of the spans after it read in step.
TEST_F(CorpoTrave, AZeroLengthCantileverWithStrayCountsHasNoRows) {
    DatiTrave d = TraveSemplice(1);
    d.NumForzeConc[1] = 1;
    DimensionaCarichi(d);
    d.ForzaConc[1][1] = 1234;
    d.ForzaDistanza[1][1] = 200;
    d.ForzaCodice[1][1] = 3;
    const auto f = scrivi(d);
    std::vector<std::string> righe = RigheFile(f);
    // Group E starts after 6 + 14 + 7·3 + 2·2 lines; index 0's distributed count becomes 2.
    righe[6 + 14 + 21 + 4] = " 2 ";
    ScriviRighe(f, righe);
    const DatiTrave letta = leggi(f);
    EXPECT_EQ(letta.NumCarDistr[0], 0);
    EXPECT_EQ(letta.ForzaConc[1][1], 1234);
    EXPECT_EQ(letta.ForzaCodice[1][1], 3);
}

// A decimal reads with either separator wherever the file was written; otherwise the leading
// number counts, and a line without one is 0.
TEST_F(CorpoTrave, NumbersReadWithEitherSeparator) {
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        EXPECT_DOUBLE_EQ(NumeroTrave(" 2,5 "), 2.5) << sep;
        EXPECT_DOUBLE_EQ(NumeroTrave("2.5"), 2.5) << sep;
        EXPECT_DOUBLE_EQ(NumeroTrave("-1.5E+3"), -1500) << sep;
        EXPECT_DOUBLE_EQ(NumeroTrave("12 cm"), 12) << sep;
        EXPECT_DOUBLE_EQ(NumeroTrave("abc"), 0) << sep;
        EXPECT_DOUBLE_EQ(NumeroTrave(""), 0) << sep;
    }
}

TEST_F(CorpoTrave, AFileWrittenWithTheCommaReadsTheSameWithThePoint) {
    rt::set_decimal_separator(',');
    DatiTrave d = TraveSemplice();
    d.LuceCampata[1] = 512.5;
    d.CaricoG2[2] = 0.25;
    const auto f = scrivi(d);
    EXPECT_EQ(RigheFile(f)[20], " 0 ");
    rt::set_decimal_separator('.');
    const DatiTrave letta = leggi(f);
    EXPECT_DOUBLE_EQ(letta.LuceCampata[1], 512.5);
    EXPECT_DOUBLE_EQ(letta.CaricoG2[2], 0.25);
}

struct CasoGuasto {
    const char* nome;
    int riga;             // the line changed (0-based in the body), -1 to cut the file
    const char* testo;    // its new text, or the number of lines kept when cutting
};

class CorpoNonValido : public CorpoTrave, public ::testing::WithParamInterface<CasoGuasto> {};

// A short body, 10⁹ or 0 spans, a count beyond 50 or negative: an error, never a partial read
// nor an allocation sized by the file.
TEST_P(CorpoNonValido, RaisesAnError) {
    const CasoGuasto& c = GetParam();
    DatiTrave d = TraveCompleta();
    const auto f = scrivi(d);
    std::vector<std::string> righe = RigheFile(f);
    if (c.riga < 0)
        righe.resize(std::stoul(c.testo));
    else
        righe[c.riga] = c.testo;
    ScriviRighe(f, righe);
    EXPECT_THROW(leggi(f), rt::Error);
}

// Group E (counts) of a two-span beam starts at line 6 + 14 + 28 + 6 = 54.
INSTANTIATE_TEST_SUITE_P(Casi, CorpoNonValido,
                         ::testing::Values(CasoGuasto{"troncato_nei_carichi", -1, "70"},
                                           CasoGuasto{"troncato_nelle_campate", -1, "30"},
                                           CasoGuasto{"vuoto", -1, "0"},
                                           CasoGuasto{"un_miliardo_di_campate", 6, "1000000000"},
                                           CasoGuasto{"zero_campate", 6, "0"},
                                           CasoGuasto{"cinquantuno_campate", 6, "51"},
                                           CasoGuasto{"cinquantuno_carichi", 54 + 3, " 51 "},
                                           CasoGuasto{"conteggio_negativo", 54 + 4, "-1"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CorpoTrave, OptionsReadBackAsWritten) {
    StatoOpzioniModulo o;
    o.FiMinPrinc = 12;
    o.FiMinPar = 10;
    o.FiMinStaf = 8;
    o.PassoMinStaf = 10;
    o.AncorDiritto = 40;
    o.AncorL = 20;
    o.TipoEstremi = 2;
    o.AncStaf = 10;
    o.TaglioParete = 0.5;
    o.TaglioSagomati = 0.4;
    o.NumSezCampata = 11;
    o.Muratura = true;
    o.AltMuratura = 270;
    o.SpessMuratura = 25;
    o.PSMuratura = 1600;
    o.IncMuratura = 1080;
    o.AltTitolo = 5;
    o.AltTesto = 3;
    o.AltQuote = 2.5;
    rt::set_decimal_separator(',');
    {
        rt::TextFileWriter w(file("o.cfg"));
        ScriviOpzioniTrave(w, o);
        w.close();
    }
    EXPECT_EQ(RigheFile(file("o.cfg")).size(), 21u);
    rt::set_decimal_separator('.');
    StatoOpzioniModulo letti;
    rt::TextFileReader r(file("o.cfg"));
    LeggiOpzioniTrave(r, letti);
    EXPECT_EQ(letti.OpzFiMinPrinc, 12);
    EXPECT_EQ(letti.OpzTipoEstremi, 2);
    EXPECT_DOUBLE_EQ(letti.OpzTaglioParete, 0.5);
    EXPECT_EQ(letti.OpzNumSez, 11);
    EXPECT_TRUE(letti.OpzMuratura);
    EXPECT_FALSE(letti.OpzMuraturaGeom);
    EXPECT_DOUBLE_EQ(letti.OpzIncMuratura, 1080);
    EXPECT_DOUBLE_EQ(letti.OpzAltQuote, 2.5);
    // A short block changes nothing.
    std::vector<std::string> righe = RigheFile(file("o.cfg"));
    righe.resize(20);
    ScriviRighe(file("o.cfg"), righe);
    StatoOpzioniModulo intatti;
    rt::TextFileReader corto(file("o.cfg"));
    EXPECT_THROW(LeggiOpzioniTrave(corto, intatti), rt::Error);
    EXPECT_EQ(intatti.OpzFiMinPrinc, 0);
}

// The shipped defaults block reads, and written back it reads the same.
TEST_F(CorpoTrave, TheShippedDefaultsReadAndWriteBackTheSame) {
    const std::vector<std::string> ini = RigheFile(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.ini");
    auto it = std::find(ini.begin(), ini.end(), "***TRAVECON");
    ASSERT_NE(it, ini.end());
    // the block runs to the next module's block, or to the end of the file
    auto fine = std::find_if(it + 1, ini.end(), [](const std::string& l) { return l.rfind("***", 0) == 0; });
    std::vector<std::string> blocco(it + 1, fine);
    ScriviRighe(file("blocco.txt"), blocco);
    rt::TextFileReader r(file("blocco.txt"));
    DatiTrave d = LeggiCorpoTrave(r);
    StatoOpzioniModulo o;
    LeggiOpzioniTrave(r, o);
    EXPECT_TRUE(r.at_end());
    EXPECT_EQ(d.NumCampate, 2);
    EXPECT_EQ(d.LuceCampata, (std::vector<double>{0, 500, 500, 0}));
    EXPECT_EQ(d.Copriferro, 3);
    EXPECT_EQ(d.Rck, 300);
    EXPECT_EQ(d.Fyk, 4500);
    EXPECT_EQ(d.MetodoCalcolo, 1);
    EXPECT_EQ(o.OpzFiMinPrinc, 12);
    EXPECT_EQ(o.OpzFiMinPar, 10);
    EXPECT_EQ(o.OpzFiMinStaf, 8);
    EXPECT_EQ(o.OpzNumSez, 11);
    const auto f = scrivi(d, "di_nuovo.txt");
    rt::TextFileReader r2(f);
    EXPECT_EQ(LeggiCorpoTrave(r2), d);
}

}  // namespace
}  // namespace dunor
