// The reinforcement page as a user meets it: a cantilever wall from the menu, its example data,
// a run; the panes where the page's table puts them; the ".arm" saved, the project reopened and
// run again, the bars restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/retaining_wall/reinforcement/pagina_armatura.h"
#include "platform/pending_pictures.h"
#include "platform/ui/constants.h"
#include "tests/modules/retaining_wall/muro_prova.h"
#include "tests/support/chiusura_armatura.h"

namespace dunor::testing {
namespace {

class ArmaturaFinestraMuro : public FinestraMuro {};

TEST_F(ArmaturaFinestraMuro, CalcoloSalvaRiapriRipristina) {
    apri(2);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    const int n = Armature.NumFerri;
    ASSERT_GE(n, 4) << "the example wall's designed bars";
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(1)), "dir_sup");
    EXPECT_EQ(w().Armatura.Coda.NumFerriFondazione, w().Armatura.Armatura().NumFerriFondazione);
    EXPECT_EQ(w().Armatura.Coda.TestiRipartitori[0], w().risultati().TestoRipartitori1);

    // The panes at the table's rectangles for this window; one unit equal across and down.
    const PaginaArmaturaMuro& p = w().Armatura.Pagina();
    EXPECT_NEAR(w().Armatura.PicArm3.left_twips() / 15, p.PicArm3.left, 1);
    EXPECT_NEAR(w().Armatura.PicArm5.top_twips() / 15, p.PicArm5.top, 1);
    EXPECT_NEAR(w().Armatura.PicArm3.scale_width() / w().Armatura.PicArm3.width_pixels(),
                w().Armatura.PicArm3.scale_height() / w().Armatura.PicArm3.height_pixels(), 0.02);
    EXPECT_EQ(w().Armatura.PicArm4.scale_width(), w().Armatura.PicArm3.scale_width());
    EXPECT_FALSE(w().Armatura.BarraArmature.Buttons(26).Enabled());

    // "Mostra Armatura": the bars on their panes, the four bitmaps waiting for their reader, who
    // gets them written.
    const ContestoViste cv = ContestoVisteCorrente();
    const char* bitmap[] = {"_SezArmata.bmp", "_ArmMensola.bmp", "_ArmFond.bmp", "_ArmRipart.bmp"};
    ASSERT_FALSE(cv.Immagine(bitmap[0]).empty());
    std::filesystem::create_directories(std::filesystem::path(cv.Immagine(bitmap[0])).parent_path());
    for (const char* b : bitmap) std::filesystem::remove(cv.Immagine(b));
    w().SetTag("Mostra Armatura");
    w().CosaFare();
    for (const char* b : bitmap) {
        EXPECT_FALSE(std::filesystem::exists(cv.Immagine(b))) << b;
        EXPECT_TRUE(platform::write_pending_picture(cv.Immagine(b))) << b;
        EXPECT_TRUE(std::filesystem::exists(cv.Immagine(b))) << b;
    }
    const auto pos = [](const platform::Surface& s, int i) {
        const std::string t = "Pos." + std::to_string(i);
        for (const auto& op : s.ops())
            if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == t) return true;
        return false;
    };
    EXPECT_TRUE(pos(w().Armatura.PicArm5, 1));
    EXPECT_TRUE(pos(w().Armatura.PicArm4, n));

    // Button 2 saves; the bars edited away; button 1 gives them back.
    ASSERT_TRUE(salva("mensola.mur"));
    w().Armatura.Clic(2);
    const std::string salvato = rt::read_file(lavori() / "mensola.arm");
    EXPECT_EQ(salvato.substr(salvato.find("\r\n") + 2, 16), "Muro a mensola\r\n");
    const FerriLongTab prima = Armature.Ferri;
    ASSERT_TRUE(riapri("mensola.mur"));
    w().Esegui();
    Armature.NumFerri = 1;
    const ContestoViste cm = ContestoVisteCorrente();  // the project's own base name now
    for (const char* b : bitmap) std::filesystem::remove(cm.Immagine(b));
    w().Armatura.Clic(1);
    for (const char* b : bitmap) {
        EXPECT_TRUE(platform::write_pending_picture(cm.Immagine(b))) << b;
        EXPECT_TRUE(std::filesystem::exists(cm.Immagine(b))) << b;
    }
    ASSERT_EQ(Armature.NumFerri, n);
    // The restored bars repainted: the bitmaps written again.
    EXPECT_TRUE(pos(w().Armatura.PicArm4, n));
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(Armature.Ferri.TestoFerro(i), prima.TestoFerro(i)) << i;
        EXPECT_NEAR(Armature.Ferri.XVertice(i, 2), prima.XVertice(i, 2), 1e-9) << i;
    }
    // Saved again at once: the same file.
    w().Armatura.Clic(2);
    EXPECT_EQ(rt::read_file(lavori() / "mensola.arm"), salvato);

    // Button 28 before the slope check: the message, nothing else.
    const std::size_t messaggi = ui.messages().size();
    w().Armatura.Clic(28);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_EQ(ui.messages().back().text, std::string(kPendioNonVerificato));
    EXPECT_EQ(Armature.NumFerri, n);
}

// A bar edited after the run, then the module closed: the question of every bar editor
// ("Salvare le modifiche all'armatura?", Sì/No/Annulla); Annulla keeps the window and writes
// nothing, Sì writes the ".arm" with the edited bar and closes. A run alone asks nothing.
TEST_F(ArmaturaFinestraMuro, FerroModificatoChiestoAllaChiusura) {
    apri(2);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    w().SetTag("Mostra Armatura");
    w().CosaFare();
    ASSERT_TRUE(salva("chiusura.mur"));
    EXPECT_FALSE(w().Armatura.ArmatureDaSalvare());
    const std::filesystem::path arm = lavori() / "chiusura.arm";
    w().Armatura.Clic(2);
    const std::string prima = rt::read_file(arm);
    const int fi = Armature.Ferri.Diametro(1);
    Armature.Ferri.Diametro(1) = fi + 2;
    w().Armatura.Ridisegna();
    ASSERT_TRUE(w().Armatura.ArmatureDaSalvare());
    std::filesystem::remove(arm);
    Modulo.DatiModificati = false;
    ASSERT_NO_FATAL_FAILURE(testing::ChiudiConArmaturaModificata(ui, [&] { dunor().MNU_File_ChiudiMod.click(); }, arm));
    const std::string dopo = rt::read_file(arm);
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(dopo.size(), prima.size() + (std::to_string(fi + 2).size() - std::to_string(fi).size()) * 2);
}

// Every pane of the page within the height the main window shows of the wall window: above its
// status bar and below its toolbar, at two main-window sizes. The maximised wall window once took the
// main window's whole inside, so the foundation zone of PicArm6 and its label lay under the
// status bar. PicArm5 alone is taller than what shows of it (VScroll5 scrolls it): only its top
// must show.
TEST_F(ArmaturaFinestraMuro, RiquadriDentroLaFinestraVisibile) {
    for (const auto& [larghezza, altezza] : {std::pair{1024.0, 768.0}, std::pair{1600.0, 1200.0}}) {
        SCOPED_TRACE(std::to_string(larghezza) + " x " + std::to_string(altezza));
        auto& d = dunor();
        d.SetWindowState(platform::vbNormal);
        d.Move(0, 0, larghezza * 15, altezza * 15);
        apri(2);
        w().Esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        // The free inside of the main window, in its own coordinates.
        double alto = 0, basso = d.client_height_twips();
        for (const platform::Control* c : d.children()) {
            if (!c->Visible()) continue;
            switch (c->docking()) {
                case platform::vbAlignTop: alto = std::max(alto, c->top_twips() + c->height_twips()); break;
                case platform::vbAlignBottom: basso = std::min(basso, c->top_twips()); break;
                default: break;
            }
        }
        ASSERT_LT(basso, d.client_height_twips()) << "the status bar is docked at the bottom";
        // The wall window's inside, in the main window's coordinates.
        const double cima = alto + w().Top() + w().Height() - w().client_height_twips();
        const double fondo = cima + w().client_height_twips();
        EXPECT_LE(fondo, basso + 1);
        auto& a = w().Armatura;
        for (const platform::Control* c :
             std::initializer_list<const platform::Control*>{&a.Pic1, &a.Pic2, &a.PicArm0, &a.PicArm1, &a.PicArm2, &a.PicArm3,
                                                             &a.PicArm4, &a.HScroll2, &a.PicArm5, &a.VScroll5, &a.PicArm6}) {
            SCOPED_TRACE(c->Name());
            EXPECT_GE(c->left_twips(), 0);
            EXPECT_GE(c->top_twips(), 0);
            const double giu = c == &a.PicArm5 ? c->top_twips() : c->top_twips() + c->height_twips();
            EXPECT_LE(giu, w().client_height_twips() + 1);
        }
        dunor().MNU_File_ChiudiMod.click();
    }
}

// A gravity wall gets no bars.
TEST_F(ArmaturaFinestraMuro, MuroAGravitaSenzaFerri) {
    apri(1);
    Metodo.InsArmatureAuto = true;
    Armature.NumFerri = 0;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito);
    EXPECT_EQ(Armature.NumFerri, 0);
}

}  // namespace
}  // namespace dunor::testing
