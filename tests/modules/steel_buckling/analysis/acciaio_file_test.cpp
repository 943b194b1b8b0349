// The project body of the buckling window and its 14 options: written and read back, refused
// when short or out of range, and the shipped blocks of "Dunor.ini" and "Dunor.cfg".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/steel_buckling/analysis/acciaio_file.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

fs::path scrivi(const std::vector<std::string>& righe) {
    const fs::path p = testing::temp_root() / "corpo.stl";
    rt::TextFileWriter w(p);
    for (const auto& r : righe) w.write_line(r);
    w.close();
    return p;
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

TEST(FileAcciaio, TheBodyAndTheOptionsReadBackAsWritten) {
    DatiAcciaio d;
    d.TestoDati = {"1,5", "", "30", "2.5", "300", "12000"};
    d.Materiale = 3;
    d.Composizione = 20;
    d.TipoTraliccio = 6;
    StatoOpzioniModulo o;
    o.Intonaco = true;
    o.FiMinPrinc = 14;
    o.FiMinPar = 10;
    o.FiMinStaf = 8;
    o.PassoMinStaf = 12.5;
    o.NumSezCampata = 11;
    o.PSPavimento = 2000;
    const fs::path p = testing::temp_root() / "a.stl";
    {
        rt::TextFileWriter w(p);
        ScriviCorpoAcciaio(w, d);
        ScriviOpzioniAcciaio(w, o);
        w.close();
    }
    rt::TextFileReader f(p);
    EXPECT_EQ(LeggiCorpoAcciaio(f), d);
    StatoOpzioniModulo n;
    LeggiOpzioniAcciaio(f, n);
    EXPECT_TRUE(f.at_end());
    EXPECT_TRUE(n.OpzIntonaco);
    EXPECT_FALSE(n.OpzMassetto);
    EXPECT_EQ(n.OpzFiMinPrinc, 14);
    EXPECT_EQ(n.OpzPassoMinStaf, 12.5);
    EXPECT_EQ(n.OpzNumSez, 11);
    EXPECT_EQ(n.OpzPSPavimento, 2000);
    EXPECT_EQ(rt::TextFileReader(p).lines_left(), static_cast<std::size_t>(kRigheCorpoAcciaio + kRigheOpzioniAcciaio));
}

TEST(FileAcciaio, ShortOrOutOfRangeBodiesAreRefused) {
    const std::vector<std::string> buono{"", "", "", "", "300", "5000", " 1 ", " 5 ", " 1 "};
    {
        rt::TextFileReader f(scrivi(buono));
        EXPECT_EQ(LeggiCorpoAcciaio(f).Composizione, 5);
    }
    for (const auto& [riga, valore] : std::vector<std::pair<int, std::string>>{
             {6, "4"}, {6, "0"}, {7, "21"}, {7, "1.5"}, {8, "7"}, {8, "abc"}}) {
        auto r = buono;
        r[riga] = valore;
        rt::TextFileReader f(scrivi(r));
        EXPECT_THROW(LeggiCorpoAcciaio(f), rt::Error) << riga << " " << valore;
    }
    auto corto = buono;
    corto.pop_back();
    rt::TextFileReader f(scrivi(corto));
    EXPECT_THROW(LeggiCorpoAcciaio(f), rt::Error);
    StatoOpzioniModulo o;
    o.OpzFiMinPrinc = 99;
    rt::TextFileReader g(scrivi({"0", "0", "0", "12"}));
    EXPECT_THROW(LeggiOpzioniAcciaio(g, o), rt::Error);
    EXPECT_EQ(o.OpzFiMinPrinc, 99) << "a short block leaves the options as they were";
}

// Values that loaded and then failed in the window (error 6, the window half loaded): a box
// whose number no double holds, and options beyond the 16-bit whole numbers the beam and the
// slab refuse. The reader refuses them and changes nothing.
TEST(FileAcciaio, NumbersTheWindowCannotHoldAreRefusedAtLoad) {
    const std::vector<std::string> corpo{"", "", "", "", "300", "5000", "1", "5", "1"};
    const std::vector<std::string> opzioni{"0", "0", "0", "12", "10", "8", "10", "11", "1,5", "2000", "4", "2000", "1,5", "2000"};
    {
        auto r = corpo;
        r.insert(r.end(), opzioni.begin(), opzioni.end());
        rt::TextFileReader f(scrivi(r));
        LeggiCorpoAcciaio(f);
        StatoOpzioniModulo o;
        EXPECT_NO_THROW(LeggiOpzioniAcciaio(f, o)) << "the sound file reads";
    }
    for (const auto& [riga, valore] : std::vector<std::pair<int, std::string>>{
             {4, "1D2000"}, {5, "-1E400"}, {0, "1" + std::string(400, '0')}}) {
        auto r = corpo;
        r[riga] = valore;
        rt::TextFileReader f(scrivi(r));
        EXPECT_THROW(LeggiCorpoAcciaio(f), rt::Error) << riga << " " << valore;
    }
    // A whole option beyond 16 bits is read as it stands (the run names it with its bounds)...
    for (const auto& [riga, valore] : std::vector<std::pair<int, std::string>>{
             {5, "40000"}, {3, "-40000"}, {4, "1E6"}, {6, "32768"}, {7, "99999"}}) {
        auto r = opzioni;
        r[riga] = valore;
        StatoOpzioniModulo o;
        rt::TextFileReader f(scrivi(r));
        EXPECT_NO_THROW(LeggiOpzioniAcciaio(f, o)) << riga << " " << valore;
        if (riga == 5) EXPECT_EQ(o.OpzFiMinStaf, 40000);
        if (riga == 7) EXPECT_EQ(o.OpzNumSez, 99999);
    }
    // ... a number no double holds is refused, the options as they were.
    for (const auto& [riga, valore] : std::vector<std::pair<int, std::string>>{{5, "1D2000"}, {9, "1D2000"}}) {
        auto r = opzioni;
        r[riga] = valore;
        StatoOpzioniModulo o;
        o.OpzFiMinStaf = 8;
        rt::TextFileReader f(scrivi(r));
        EXPECT_THROW(LeggiOpzioniAcciaio(f, o), rt::Error) << riga << " " << valore;
        EXPECT_EQ(o.OpzFiMinStaf, 8) << "the options as they were";
    }
}

TEST(FileAcciaio, TheShippedDefaultBlocks) {
    const auto ini = blocco(fs::path(DUNOR_DATA_DIR) / "Dunor.ini", "ACCIAIO");
    ASSERT_EQ(ini.size(), static_cast<std::size_t>(kRigheCorpoAcciaio + kRigheOpzioniAcciaio));
    const fs::path p = scrivi(ini);
    rt::TextFileReader f(p);
    const DatiAcciaio d = LeggiCorpoAcciaio(f);
    EXPECT_EQ(d, DatiAcciaio{}) << "empty boxes, Fe 360, composition 1, type 1";
    StatoOpzioniModulo o;
    LeggiOpzioniAcciaio(f, o);
    const auto cfg = blocco(fs::path(DUNOR_DATA_DIR) / "Dunor.cfg", "15");
    ASSERT_EQ(cfg.size(), static_cast<std::size_t>(kRigheOpzioniAcciaio));
    rt::TextFileReader g(scrivi(cfg));
    StatoOpzioniModulo c;
    LeggiOpzioniAcciaio(g, c);
    EXPECT_EQ(c, o) << "the same options in both files";
    // The beam's diameters, stirrup spacing and divisions.
    EXPECT_EQ(c.OpzFiMinPrinc, 12);
    EXPECT_EQ(c.OpzFiMinPar, 10);
    EXPECT_EQ(c.OpzFiMinStaf, 8);
    EXPECT_EQ(c.OpzPassoMinStaf, 10);
    EXPECT_EQ(c.OpzNumSez, 11);
}

}  // namespace
}  // namespace dunor
