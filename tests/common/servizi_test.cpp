#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "common/servizi.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/services.h"

namespace dunor {
namespace {

class Servizi : public ::testing::Test {
protected:
    void SetUp() override { AzzeraStatoProgramma(); }
    platform::HeadlessBackend ui;
    platform::Image immagine{4, 3};
};

TEST_F(Servizi, BitmapReachesTheClipboardOnceTheOtherProgramLetsItGo) {
    ui.hold_clipboard(200);
    EXPECT_TRUE(CopiaBitmapAppunti(&immagine));
    ASSERT_TRUE(ui.clipboard().image.has_value());
    EXPECT_EQ(ui.clipboard().image->width(), 4);
    const auto letta = LeggiBitmapAppunti();
    ASSERT_TRUE(letta.has_value());
    EXPECT_EQ(letta->height(), 3);
}

TEST_F(Servizi, ClipboardHeldForMoreThanASecondGivesUp) {
    ui.hold_clipboard(1500);
    const std::int64_t t0 = ui.monotonic_ms();
    EXPECT_FALSE(CopiaBitmapAppunti(&immagine));
    EXPECT_LT(ui.monotonic_ms() - t0, 1000);  // ten tries, 50 ms apart
    ui.advance(2000);
    EXPECT_FALSE(ui.clipboard().image.has_value());
    EXPECT_FALSE(CopiaBitmapAppunti(nullptr));
    EXPECT_FALSE(CreaPicture(nullptr).has_value());
    EXPECT_TRUE(CreaPicture(&immagine).has_value());
}

TEST_F(Servizi, TextOnTheClipboardGivesNoBitmapWithoutWaiting) {
    ASSERT_TRUE(platform::Clipboard::SetText("testo"));
    const std::int64_t t0 = ui.monotonic_ms();
    EXPECT_FALSE(LeggiBitmapAppunti().has_value());
    EXPECT_EQ(ui.monotonic_ms(), t0);
}

TEST_F(Servizi, DialogConfirmedAfterACancelSaysSoOnce) {
    Percorsi.DialogoAnnullato = true;
    EXPECT_FALSE(DialogoConfermato());
    EXPECT_TRUE(DialogoConfermato());
}

TEST_F(Servizi, SpecialFolderAndSystemVersion) {
    ui.set_special_folder(platform::ssfPERSONAL, "/home/ing/Documenti");
    EXPECT_EQ(CartellaSpeciale(platform::ssfPERSONAL), "/home/ing/Documenti");
    try {
        CartellaSpeciale(99);
        FAIL() << "no error for an unknown folder";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 513);
        EXPECT_NE(e.detail().find("The folder path could not be detected"), std::string::npos);
    }
    ui.set_system_version({"Linux", 6, 1, 0x12345});
    std::string piattaforma = "Windows NT", versione;
    int build = 0, major = 0;
    VersioneSistema(piattaforma, versione, build, major);
    EXPECT_EQ(piattaforma, "Linux");
    EXPECT_EQ(versione, "6.1");
    EXPECT_EQ(build, 0x2345);
    EXPECT_EQ(major, 6);
}

}  // namespace
}  // namespace dunor
