// The reinforcement page's four views as a user meets them: the example cantilever wall run,
// "Mostra Armatura", the section, stem, foundation and distribution panes drawn and their
// bitmaps written and read back; a bar edited and the bars redrawn rewrites them; an "\Img" that
// cannot take the bitmaps is logged and the run and the views go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_metodo.h"
#include "platform/image.h"
#include "runtime/trap.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class VisteArmaturaFinestraMuro : public FinestraMuro {
protected:
    void TearDown() override {
        rt::set_log_sink({});
        FinestraMuro::TearDown();
    }
    static int Testi(const platform::Surface& s, const std::string& t) {
        int n = 0;
        for (const auto& op : s.ops())
            if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == t) ++n;
        return n;
    }
    static int Punti(const platform::Surface& s) {
        int n = 0;
        for (const auto& op : s.ops())
            if (const auto* c = std::get_if<platform::CircleOp>(&op); c && !c->arc) ++n;
        return n;
    }
    void Mostra() {
        w().SetTag("Mostra Armatura");
        w().CosaFare();
    }
    static constexpr const char* kBitmap[] = {"_SezArmata.bmp", "_ArmMensola.bmp", "_ArmFond.bmp", "_ArmRipart.bmp"};
};

TEST_F(VisteArmaturaFinestraMuro, RunShowsTheFourPanesAndRedrawRewritesTheirBitmaps) {
    apri(2);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    auto& a = w().Armatura;
    // The run paints the section with its dots and bars, the distribution zones, the shapes panel.
    EXPECT_EQ(Testi(a.PicArm3, "Sezione Muro"), 1);
    EXPECT_GT(Punti(a.PicArm3), 20);
    EXPECT_GE(Testi(a.PicArm6, "Ripartitori:  "), 3);
    EXPECT_EQ(Testi(a.PicArm6, w().risultati().TestoRipartitoriFond), 1);
    EXPECT_EQ(Testi(a.PicArm2, "Armature disponibili"), 1);
    EXPECT_EQ(Testi(a.PicArm4, "Armatura Mensola"), 1);
    EXPECT_EQ(Testi(a.PicArm5, "Armatura Fondazione"), 1);
    EXPECT_GT(a.RipartitoriContati.Fond, 8);
    EXPECT_GT(a.RipartitoriContati.Sup, 2);

    const ContestoViste cv = ContestoVisteCorrente();
    fs::create_directories(fs::path(cv.Immagine(kBitmap[0])).parent_path());
    for (const char* b : kBitmap) fs::remove(cv.Immagine(b));
    Mostra();
    const platform::PictureBox* pane[] = {&a.PicArm3, &a.PicArm4, &a.PicArm5, &a.PicArm6};
    platform::Image prima[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(prima[i].load_file(cv.Immagine(kBitmap[i]))) << kBitmap[i];
        EXPECT_EQ(prima[i].width(), pane[i]->width_pixels()) << kBitmap[i];
        EXPECT_EQ(prima[i].height(), pane[i]->height_pixels()) << kBitmap[i];
        // The grey title band at the top left of each.
        EXPECT_EQ(prima[i].pixel(5, 8) & 0xFFFFFFu, 0x787878u) << kBitmap[i];
    }

    // A stem bar moved (as the editor's commands do) and the bars redrawn: new bitmaps.
    const int n = Armature.NumFerri;
    for (int j = 1; j <= Armature.Ferri.NumVertici(n); ++j) Armature.Ferri.XVertice(n, j) += 40;
    Armature.FerroSel = n;
    a.Sezione();
    a.Ridisegna();
    for (int i : {0, 1}) {
        platform::Image dopo;
        ASSERT_TRUE(dopo.load_file(cv.Immagine(kBitmap[i])));
        EXPECT_FALSE(dopo == prima[i]) << kBitmap[i];
    }
}

// The stem's and the foundation's bar labels on the worked cantilever wall, after the run and
// again after "Aggiorna Calcoli": none over another text, on the title band or on a bar line, and
// each printed once.
TEST_F(VisteArmaturaFinestraMuro, EtichetteLibereEStampateUnaVolta) {
    apri(2);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    Mostra();
    auto& a = w().Armatura;
    std::vector<SegmentoFoglio> barre;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        for (int k = 1; k < Armature.Ferri.NumVertici(i); ++k)
            barre.push_back({Armature.Ferri.XVertice(i, k), Armature.Ferri.YVertice(i, k), Armature.Ferri.XVertice(i, k + 1),
                             Armature.Ferri.YVertice(i, k + 1), false});
    for (const char* quando : {"run", "Aggiorna Calcoli"}) {
        if (std::string(quando) != "run") a.Clic(28);
        for (platform::PictureBox* p : {&a.PicArm4, &a.PicArm5}) {
            SCOPED_TRACE(std::string(quando) + (p == &a.PicArm4 ? ", stem" : ", foundation"));
            EXPECT_GT(etichette_test::NumeroEtichette(etichette_test::TestiVista(*p)), 1);
            const std::vector<std::string> d = etichette_test::DifettiVista(*p, barre);
            EXPECT_TRUE(d.empty()) << etichette_test::Elenco(d);
            if (const char* dir = etichette_test::CartellaFoto())
                p->save_png((fs::path(dir) / (std::string("muro-") + (p == &a.PicArm4 ? "mensola" : "fondazione") +
                                              (std::string(quando) == "run" ? "" : "-aggiornata") + ".png"))
                                .string());
        }
    }
}

// An "\Img" that cannot take the bitmaps once stopped the run after its analysis; now each
// failed save is logged, naming its file, and the panes are drawn.
TEST_F(VisteArmaturaFinestraMuro, UnwritableImageFolderIsLoggedAndNothingStops) {
    apri(2);
    Metodo.InsArmatureAuto = true;
    const ContestoViste cv = ContestoVisteCorrente();
    const fs::path img = fs::path(cv.Immagine(kBitmap[0])).parent_path();
    fs::remove_all(img);
    fs::create_directories(img.parent_path());
    std::ofstream(img) << "not a folder";  // as unwritable as a read-only folder, also for root
    std::string log;
    rt::set_log_sink([&](std::string_view t) { log += t; });
    EXPECT_NO_THROW(w().Esegui());
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_NO_THROW(Mostra());
    // Each of the four bitmaps logged under the views' tag.
    int registrati = 0;
    for (std::size_t p = log.find("12-RF"); p != std::string::npos; p = log.find("12-RF", p + 1)) ++registrati;
    EXPECT_EQ(registrati, 4) << log;
    for (const char* b : kBitmap) EXPECT_NE(log.find(b), std::string::npos) << b << " not named in " << log;
    EXPECT_GT(Punti(w().Armatura.PicArm3), 20);
    EXPECT_GE(Testi(w().Armatura.PicArm6, "Ripartitori:  "), 3);
    fs::remove(img);
}

}  // namespace
}  // namespace dunor::testing
