// The result pages hung on the inverted-beam window, opened from the menu as the user opens it:
// a run of the shipped beam with both cantilevers leaves the four diagram bitmaps and the longitudinal
// section in the working folder's "\Img", sized as their pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/stato_percorsi.h"
#include "platform/image.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor::testing {
namespace {

TEST_F(FinestraTraveRov, ResultPagesSaveTheReportBitmaps) {
    apri_modulo();
    // The shipped beam with a cantilever at each end, sections as its first span's.
    for (int r : {1, 4}) {
        digita(0, r, 1, r == 1 ? "100" : "120");
        for (int c = 2; c <= 6; ++c) digita(0, r, c, cella(0, 2, c));
    }
    const int prima = w().AnalisiAvviate;
    dunor().cmdElabora.click();  // the run button of the main window's left panel
    ASSERT_EQ(w().AnalisiAvviate, prima + 1);
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_GT(w().risultati().LuceSbalzoSin, 0);
    EXPECT_GT(w().risultati().LuceSbalzoDes, 0);
    EXPECT_TRUE(messaggi().empty());
    const int W = static_cast<int>(w().client_width_twips() / 15), H = static_cast<int>(w().client_height_twips() / 15);
    for (const char* s : {"_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp", "_SezL.bmp"}) {
        platform::Image img;
        ASSERT_TRUE(img.load_file((lavori() / "Img" / (Percorsi.NomeFileBase + s)).string())) << s;
        if (std::string(s) == "_SezL.bmp") {
            EXPECT_EQ(img.width(), 600);
            EXPECT_EQ(img.height(), 160);
        } else {
            EXPECT_EQ(img.width(), W / 2 - 2) << s;
            EXPECT_EQ(img.height(), H / 2 - 2) << s;
        }
    }
    EXPECT_DOUBLE_EQ(w().PaginaArmatura.Elevazione.XAppoggio1PicArm6, 180);  // 100 + 85, down to 180
    EXPECT_FALSE(w().SSTab1.Visible());
}

}  // namespace
}  // namespace dunor::testing
