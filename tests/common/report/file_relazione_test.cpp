// Where a report says its project is, and the report that follows its project saved under a
// new name or folder.
#include "common/report/file_relazione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/report/testo_relazione.h"
#include "runtime/paths.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

TEST(PosizioneFileRelazione, TheProjectWhereItIsOnThisSystem) {
    const std::string root = testing::temp_root().string();
    struct Caso {
        const char* cartella;
        std::string attesa;
    };
    for (const Caso& c : {Caso{"C:\\Dunor\\Lavori", root + "/Dunor/Lavori/trave1.trc"},
                          Caso{"C:\\Dunor\\Lavori\\", root + "/Dunor/Lavori/trave1.trc"},
                          Caso{"\\Dunor\\Lavori", root + "/Dunor/Lavori/trave1.trc"},
                          Caso{"/mnt/progetti", "/mnt/progetti/trave1.trc"},
                          Caso{"/mnt/progetti/", "/mnt/progetti/trave1.trc"}})
        EXPECT_EQ(PosizioneFileRelazione(c.cartella, "trave1.trc"), c.attesa) << c.cartella;
}

class SeguiRelazione : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Doc"));
        platform::RichDocument d;
        d.set_sel_text("RELAZIONE\r\nPosizione file:\t" + vecchia + "\r\nPosizione file:\t" + vecchia +
                       "_copia\r\nFine");
        d.set_sel_start(0);
        d.set_sel_font_name("Symbol");
        d.set_sel_text("s");  // a Symbol-font letter before the line, one position though two bytes of text()
        ASSERT_TRUE(d.save_file(rt::map_path("C:\\Dunor\\Lavori\\Doc\\Senza Nome_trc.rtf").string()));
    }
    const std::string vecchia = PosizioneFileRelazione("C:\\Dunor\\Lavori", "Senza Nome");
};

TEST_F(SeguiRelazione, TheReportIsWrittenUnderTheNewNameWithItsPositionLine) {
    const fs::path altrove = testing::temp_root() / "progetti";
    const RelazioneSeguita r =
        SeguiProgetto("C:\\Dunor\\Lavori", "Senza Nome", "Senza Nome_trc.rtf", altrove.string(), "trave1.trc", "trave1.rtf");
    ASSERT_TRUE(r.Riuscita) << r.Errore;
    EXPECT_EQ(r.File, altrove.string() + "\\Doc\\trave1.rtf");
    platform::RichDocument d;
    ASSERT_TRUE(d.load_file((altrove / "Doc" / "trave1.rtf").string()));
    // Only the whole line that named the old place changes, in its own format.
    EXPECT_EQ(d.text(), "\xCF\x83RELAZIONE\r\nPosizione file:\t" + (altrove / "trave1.trc").string() +
                            "\r\nPosizione file:\t" + vecchia + "_copia\r\nFine");
    EXPECT_EQ(d.paragraphs()[1].runs.size(), 1u);
    // The old report stays where it was.
    EXPECT_TRUE(fs::exists(rt::map_path("C:\\Dunor\\Lavori\\Doc\\Senza Nome_trc.rtf")));
}

TEST_F(SeguiRelazione, TheSameFileIsLeftAloneAndAMissingReportIsAFailure) {
    const fs::path file = rt::map_path("C:\\Dunor\\Lavori\\Doc\\Senza Nome_trc.rtf");
    const auto prima = fs::last_write_time(file);
    EXPECT_TRUE(SeguiProgetto("C:\\Dunor\\Lavori", "Senza Nome", "Senza Nome_trc.rtf",
                              rt::map_path("C:\\Dunor\\Lavori").string(), "Senza Nome", "Senza Nome_trc.rtf")
                    .Riuscita);
    EXPECT_EQ(fs::last_write_time(file), prima);

    const RelazioneSeguita r =
        SeguiProgetto("C:\\Dunor\\Lavori", "Senza Nome", "manca.rtf", "C:\\Dunor\\Lavori", "trave1.trc", "trave1.rtf");
    EXPECT_FALSE(r.Riuscita);
    EXPECT_FALSE(r.Errore.empty());
    EXPECT_FALSE(fs::exists(rt::map_path("C:\\Dunor\\Lavori\\Doc\\trave1.rtf")));
}

}  // namespace
}  // namespace dunor
