// A result view saved for the report: its file at the screen's resolution, and in the report painted
// twice as fine as the screen and printed at the view's own size, so that its lines and texts read
// on paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/drawing/contesto_viste.h"
#include "common/report/cornice_relazione.h"
#include "platform/draw/report_picture.h"
#include "platform/image.h"
#include "runtime/paths.h"
#include "tests/common/report/finestra_relazione.h"
#include "tests/support/immagini_relazione.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

// The shared writer over the frame's fonts.
struct Scrittore : relazione::ScrittoreRelazione {
    using ScrittoreRelazione::ScrittoreRelazione;
    FontRelazione& font() override { return cornice_font; }
    FontRelazione cornice_font;
};

TEST(ImmagineVista, SavedFinerAndPrintedAtTheViewsSize) {
    ConFinestra f;
    CorniceRelazione cornice;
    cornice.PercorsoLavori = "C:\\Dunor\\Lavori";
    cornice.NomeFileBase = "prova";
    const fs::path img = rt::map_path(cornice.PercorsoLavori + "\\Img");
    fs::create_directories(img);
    ContestoViste c;
    c.CartellaImmagini = img.string();
    c.NomeFileBase = cornice.NomeFileBase;

    platform::Surface s(300, 120);
    s.line(10, 10, 290, 110);
    s.set_current_x(20);
    s.set_current_y(60);
    s.print("Mmax = 1250 kgm");
    ASSERT_TRUE(SalvaImmagineVista(s, c, "_DiagMom.bmp", "prova"));
    // The view's file is its raster, at the screen's resolution.
    const std::string file = c.Immagine("_DiagMom.bmp");
    platform::Image bmp;
    ASSERT_TRUE(bmp.load_file(file));
    EXPECT_EQ(bmp.width(), 300);
    EXPECT_EQ(bmp.height(), 120);
    EXPECT_EQ(platform::bmp_dots_per_inch(file), 96);

    // In the report: the view's size at the screen's 96 dots per inch (15 twips a pixel), all of
    // the file's dots in it.
    Scrittore w(f.w.RTBox, cornice, "prova");
    w.immagine("_DiagMom.bmp");
    const auto immagini = immagini_relazione(f.w.RTBox.TextRTF());
    ASSERT_EQ(immagini.size(), 1u);
    EXPECT_EQ(immagini[0].twips_x, 300 * 15);
    EXPECT_EQ(immagini[0].twips_y, 120 * 15);
    EXPECT_GE(immagini[0].punti_per_pollice(), 150.0);

    // No folder: nothing saved, the view goes on.
    c.CartellaImmagini = (img / "manca").string();
    EXPECT_FALSE(SalvaImmagineVista(s, c, "_DiagMom.bmp", "prova"));
    EXPECT_FALSE(fs::exists(img / "manca"));
}

}  // namespace
}  // namespace dunor::testing
