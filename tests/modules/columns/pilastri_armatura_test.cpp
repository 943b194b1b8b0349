// The reinforcement view after a run, driven as a user drives it: the bars of every storey laid
// out and drawn, each storey's section with its dots, the frame the same at every window size,
// the two bitmaps, and the failures the view meets (a stack of 49 storeys, a storey shorter
// than its end zones, an image folder that cannot be written).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "platform/image.h"
#include "platform/pending_pictures.h"
#include "runtime/text.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/columns/pilastri_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class ArmaturaPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
        Metodo.InsArmatureAuto = true;
    }
    void pilastrata(const std::string& piani, const std::string& primo = "400", const std::string& carico = "25000") {
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{kPiNumPiani, piani},
                                                                            {kPiQuotaPrimoPiano, primo},
                                                                            {kPiInterpiano, "320"},
                                                                            {kPiCaricoStrutturale, carico},
                                                                            {kPiCaricoNonStrutturale, "10000"},
                                                                            {kPiCaricoVariabile, "12000"}})
            scrivi(i, t);
    }
    fs::path immagine(const std::string& suffisso) { return lavori() / "Img" / (Percorsi.NomeFileBase + suffisso); }
};

// Three blocks a storey; two where both end zones and the floor band pass the storey's height.
int BlocchiAttesi(const StatoPilastrata& s, double H1, double H) {
    int n = 0;
    for (int i = 1; i <= s.NumPiani; ++i) {
        const auto k = static_cast<std::size_t>(i);
        n += 2 * (s.AltezzaSez[k] + s.BaseSez[k]) + 40 <= (i == 1 ? H1 : H) ? 3 : 2;
    }
    return n;
}

// The stirrups drawn on the elevation within a storey: the red lines across a block.
int StaffeDisegnate(const platform::Surface& pic, double y0, double y1) {
    int n = 0;
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == platform::qb_color(4) && l->y1 == l->y2 && -l->y1 >= y0 - 1e-9 && -l->y1 < y1) ++n;
    return n;
}

// The stirrups the labels of a storey's blocks count, read from their texts ("7 ø8/9\"").
int StaffeEtichette(int piano, const TelaioPilastri& t) {
    int n = 0;
    for (int j = 1; j <= Armature.NumStaffe; ++j)
        if (PianoBlocco(t, Armature.Staffe, j) == piano) n += std::stoi(rt::trim(Armature.Staffe.TestoBlocco(j)));
    return n;
}

// The main window shows no "Inserimento automatico armature" for the columns: a run lays the bars
// out whatever that switch was left at by another module.
TEST_F(ArmaturaPilastri, LaCorsaDisponeIFerriSenzaInterruttore) {
    Metodo.InsArmatureAuto = false;
    pilastrata("3");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    EXPECT_EQ(Armature.NumFerri, 3);
    EXPECT_EQ(Armature.NumStaffe, BlocchiAttesi(w().Risultati(), 400, 320));
}

// A run of 6 storeys: a group and three blocks a storey, every section with its dots, every
// storey's stirrups drawn as many as its labels count, at three window sizes with one frame.
TEST_F(ArmaturaPilastri, SeiPianiATreMisure) {
    pilastrata("6");
    const std::size_t n = messaggi().size();
    esegui();
    ASSERT_EQ(messaggi().size(), n) << messaggi().back();
    const StatoPilastrata& s = w().Risultati();
    ASSERT_TRUE(s.Riuscito);
    ASSERT_EQ(Armature.NumFerri, 6);
    ASSERT_EQ(Armature.NumStaffe, BlocchiAttesi(s, 400, 320));
    EXPECT_TRUE(w().PicArm5.Visible());
    EXPECT_TRUE(w().PicArm1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    const TelaioPilastri telaio = w().PaginaArmatura.Telaio();
    std::vector<double> scale;
    // Elevation pictures 584, 900 and 1465 pixels wide (the sections take 455 beside them).
    for (int elevazione : {584, 900, 1465}) {
        const double larghezza = elevazione + 455;
        w().SetWindowState(platform::vbNormal);
        w().Move(0, 0, larghezza * 15 + (w().Width() - w().client_width_twips()), 760 * 15);
        w().PaginaArmatura.SettaggioVistaArmature();
        w().PaginaArmatura.RidisegnaFerri();
        ASSERT_EQ(w().PicArm5.width_pixels(), elevazione);
        const TelaioPilastri& t = w().PaginaArmatura.Telaio();
        EXPECT_EQ(t.YBasePilastro, telaio.YBasePilastro);
        EXPECT_EQ(t.Piede, telaio.Piede);
        scale.push_back(w().PaginaArmatura.Elevazione().ScalaPixelFe);
        const SezioniPilastri& z = w().PaginaArmatura.Sezioni();
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(z.NumFerriLiv[static_cast<std::size_t>(i)], s.NumFerriLiv[static_cast<std::size_t>(i)])
                << larghezza << " storey " << i;
            EXPECT_EQ(z.LivelloFerro[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(StaffeDisegnate(w().PicArm5, t.Piede[static_cast<std::size_t>(i)],
                                      t.Piede[static_cast<std::size_t>(i + 1)]),
                      StaffeEtichette(i, t))
                << larghezza << " storey " << i;
        }
        // The run's tables take the ties the sections drew.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(s.NumLegature[static_cast<std::size_t>(i)], z.NumLegature[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_GT(scale[0], scale[2]) << "the pixels are smaller on the wider picture";
    // Both bitmaps written for their reader.
    platform::write_pending_pictures();
    EXPECT_TRUE(fs::exists(immagine("_Arm.bmp")));
    EXPECT_TRUE(fs::exists(immagine("_Sez.bmp")));
}

// The bars of the elevation as the painter draws them (Y upwards).
std::vector<SegmentoFoglio> LineeFerri() {
    std::vector<SegmentoFoglio> v;
    const auto& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        for (int k = 1; k < f.NumVertici(i); ++k)
            v.push_back({f.XVertice(i, k), f.YVertice(i, k), f.XVertice(i, k + 1), f.YVertice(i, k + 1), false});
    return v;
}

// Every group's label ("4ø12 L=326") and position clear of every bar, its own too, of the other
// texts and of the title band, at three widths of the elevation; a press on a label where it
// shows picks it, and a drag of it moves its text with the pointer.
TEST_F(ArmaturaPilastri, EtichetteFuoriDaiFerri) {
    pilastrata("6");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    for (int elevazione : {584, 900, 1145}) {
        SCOPED_TRACE(elevazione);
        w().SetWindowState(platform::vbNormal);
        w().Move(0, 0, (elevazione + 455) * 15 + (w().Width() - w().client_width_twips()), 760 * 15);
        w().PaginaArmatura.SettaggioVistaArmature();
        w().PaginaArmatura.RidisegnaFerri();
        ASSERT_EQ(w().PicArm5.width_pixels(), elevazione);
        EXPECT_EQ(etichette_test::NumeroEtichette(etichette_test::TestiVista(w().PicArm5)), 2 * Armature.NumFerri);
        const std::vector<std::string> d = etichette_test::DifettiVista(w().PicArm5, LineeFerri());
        EXPECT_TRUE(d.empty()) << etichette_test::Elenco(d);
        // Nor touching a bar's ink: a pixel of white at least past the half of its pen.
        const double px = w().PicArm5.scale_width() / w().PicArm5.width_pixels();
        for (const auto& t : etichette_test::TestiVista(w().PicArm5))
            if (etichette_test::EtichettaFerro(t.testo))
                for (int i = 1; i <= Armature.NumFerri; ++i) {
                    const auto& f = Armature.Ferri;
                    const SegmentoFoglio b{f.XVertice(i, 1), f.YVertice(i, 1), f.XVertice(i, 2), f.YVertice(i, 2), false};
                    EXPECT_GE(DistanzaRiquadro(t.r, {b}), (f.SpessoreLinea(i) / 2.0 + 1) * px) << t.testo << ", bar " << i;
                }
        if (const char* dir = etichette_test::CartellaFoto())
            w().PicArm5.save_png((fs::path(dir) / ("pilastri-armatura-etichette-" + std::to_string(elevazione) + ".png")).string());
    }
    // The mouse on each group's label where the view shows it.
    w().chkSnap.click();
    platform::PictureBox& pic = w().PicArm5;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        SCOPED_TRACE(i);
        const std::string testo = rt::trim(Armature.Ferri.TestoFerro(i));
        double x = 0, Y = 0;
        int trovate = 0;
        for (const auto& t : etichette_test::TestiVista(pic))
            if (rt::trim(t.testo) == testo) x = (t.r.x1 + t.r.x2) / 2, Y = (t.r.y1 + t.r.y2) / 2, ++trovate;
        ASSERT_EQ(trovate, 1) << testo;
        const float px = static_cast<float>(x), py = static_cast<float>(-Y);
        const double xe = Armature.Ferri.XEtichettaFi(i), ye = Armature.Ferri.YEtichettaFi(i);
        pic.mouse_move(0, 0, px, py);
        pic.mouse_down(platform::vbLeftButton, 0, px, py);
        EXPECT_EQ(Armature.TipoSelezione, "LabFer");
        EXPECT_EQ(Armature.FerroSel, i);
        pic.mouse_move(platform::vbLeftButton, 0, px + 20, py);
        pic.mouse_up(platform::vbLeftButton, 0, px + 20, py);
        EXPECT_NEAR(Armature.Ferri.XEtichettaFi(i), xe + 20, 1e-3);
        EXPECT_NEAR(Armature.Ferri.YEtichettaFi(i), ye, 1e-3);
    }
}

// "_Arm.bmp" is saved before its title band is drawn; "_Sez.bmp" carries the caption "Sezioni dei
// pilastri" that the screen hides.
TEST_F(ArmaturaPilastri, BitmapBandaEDidascalia) {
    pilastrata("2");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    platform::Image arm, sez;
    ASSERT_TRUE(arm.load_file(immagine("_Arm.bmp").string()));
    ASSERT_TRUE(sez.load_file(immagine("_Sez.bmp").string()));
    const std::uint32_t banda = 0xFF787878;  // RGB(120, 120, 120)
    const platform::Image schermo = w().PicArm5.render();
    EXPECT_EQ(schermo.pixel(5, 8) | 0xFF000000, banda);
    EXPECT_NE(arm.pixel(5, 8) | 0xFF000000, banda);
    // The caption's strokes near the bottom of the bitmap, none there on the screen.
    const auto scuri = [](const platform::Image& im) {
        int k = 0;
        for (int y = im.height() - 40; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.pixel(x, y) & 0xFFFFFF) == 0) ++k;
        return k;
    };
    EXPECT_GT(scuri(sez), 0);
    EXPECT_EQ(scuri(w().PicArm1.render()), 0);
}

// An image folder that cannot be written: the message once, naming the file, and the view stays.
TEST_F(ArmaturaPilastri, CartellaImmaginiNonScrivibile) {
    pilastrata("3");
    fs::remove_all(lavori() / "Img");
    { std::ofstream(lavori() / "Img") << "no folder"; }
    const std::size_t n = messaggi().size();
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_EQ(messaggi().back().rfind("Impossibile salvare l'immagine: ", 0), 0u) << messaggi().back();
    EXPECT_NE(messaggi().back().find("_Sez.bmp"), std::string::npos);
    EXPECT_TRUE(w().PicArm5.Visible());
    // Redrawn after an edit: no second message.
    w().PaginaArmatura.RidisegnaFerri();
    w().VScroll5.SetValue(50);
    EXPECT_EQ(messaggi().size(), n + 1);
    // A failed run hides the view and leaves no bars that look current.
    scrivi(kPiCaricoStrutturale, "90000000");
    esegui();
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().PicArm5.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// 49 storeys: every group and block in the tables; a first storey shorter than its end zones
// and the band: no block with a negative length or a count below one.
TEST_F(ArmaturaPilastri, QuarantanovePianiEPianoCorto) {
    pilastrata("49", "400", "2000");
    scrivi(kPiCaricoNonStrutturale, "1000");
    scrivi(kPiCaricoVariabile, "1000");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito) << (messaggi().empty() ? "" : messaggi().back());
    EXPECT_EQ(Armature.NumFerri, 49);
    EXPECT_EQ(Armature.NumStaffe, BlocchiAttesi(w().Risultati(), 400, 320));
    for (int i = 1; i <= 49; ++i) EXPECT_EQ(w().PaginaArmatura.Sezioni().NumFerriLiv[static_cast<std::size_t>(i)], w().Risultati().NumFerriLiv[static_cast<std::size_t>(i)]);
    pilastrata("3", "120");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    for (int j = 1; j <= Armature.NumStaffe; ++j) {
        EXPECT_GE(Armature.Staffe.Lbloc(j), 0) << j;
        EXPECT_GE(std::stoi(rt::trim(Armature.Staffe.TestoBlocco(j))), 1) << j;
    }
    EXPECT_EQ(Armature.NumStaffe, BlocchiAttesi(w().Risultati(), 120, 320));
    EXPECT_LT(Armature.NumStaffe, 9) << "no central block in the short storey";
}

// The view's places in a window 1280 × 760: the strip, the sections 450 wide, the elevation
// beside them, and the three separators.
TEST(LayoutArmaturaPilastri, RiquadriESeparatori) {
    const LayoutArmaturaPilastri l = LayoutVistaArmaturaPilastri(1280, 760, 17);
    EXPECT_DOUBLE_EQ(l.PicArm3.height, 23);
    EXPECT_DOUBLE_EQ(l.PicArm1.width, 450);
    EXPECT_DOUBLE_EQ(l.PicArm1.height, 737);
    EXPECT_DOUBLE_EQ(l.PicArm5.left, 455);
    EXPECT_DOUBLE_EQ(l.PicArm5.width, 825);
    EXPECT_DOUBLE_EQ(l.VScroll6.left, 433);
    EXPECT_DOUBLE_EQ(l.VScroll6.top, 45);
    EXPECT_DOUBLE_EQ(l.VScroll5.height, 713);
    EXPECT_EQ(l.Separatori[0], (SeparatorePx{451, 0, 453, 759}));
    EXPECT_EQ(l.Separatori[1], (SeparatorePx{1281, 0, 1283, 759}));
    EXPECT_EQ(l.Separatori[2], (SeparatorePx{0, 760, 450, 762}));
}

}  // namespace
}  // namespace dunor::testing
