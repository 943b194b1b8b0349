// The slab-opening window's command words, headless through the window opened from the menu:
// every word clears the tag, "Nuovo" empties only the boxes, the zoom words by hand, the
// views' switching, the diagrams' layout and the profile chooser.
#include <gtest/gtest.h>

#include <map>

#include "common/comandi.h"
#include "platform/ui/bars.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

TEST_F(FinestraForo, OgniParolaSvuotaIlTag) {
    for (const char* parola : kParoleForo) {
        w().Invia(parola);
        EXPECT_EQ(w().Tag(), "") << parola;
    }
    // A word left by a mouse handler does nothing.
    w().Invia("Nuovo");
    scrivi(kForoLuceSolaioX, "500");
    w().Invia("Selezionato");
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(box(kForoLuceSolaioX), "500");
}

TEST_F(FinestraForo, NuovoSvuotaSoloLeCaselle) {
    ASSERT_FALSE(box(0).empty());
    w().txt_snap.SetText("5");
    w().Invia("Nuovo");
    // Empty but the boxes an open of the emptied project fills: the vertex offsets and the solid
    // band 0, the automatic loads of the empty section.
    const std::map<int, std::string> calcolate = {{kForoFasciaPiena, "0"},
                                                  {kForoCaricoPermStrutturale, "0,00"},
                                                  {kForoCaricoPermNonStrutturale, "0,00"},
                                                  {kForoDistXVertice, "0"},
                                                  {kForoDistYVertice, "0"}};
    for (int i = 0; i < kNumCampiForo; ++i)
        EXPECT_EQ(box(i), calcolate.contains(i) ? calcolate.at(i) : "") << i;
    EXPECT_EQ(w().txt_snap.Text(), "5");
}

// By hand: "Zoom Piu" on L 0, T 0, W 1200, H 800 keeps the middle two thirds, corners (200,
// 133.33) and (1000, 666.67); "Zoom Meno" from there gives one and a half times the view about
// the same centre, (−300, −200) and (1500, 1000) from the first view. "Zoom Precedente" at level
// 0 keeps the view; beyond 100 saved views the level stays 100.
TEST_F(FinestraForo, ZoomAMano) {
    platform::PictureBox& p = w().Picture1;
    const auto imposta = [&p] {
        p.set_scale_left(0), p.set_scale_top(0), p.set_scale_width(1200), p.set_scale_height(800);
    };
    imposta();
    w().Invia("Zoom Piu");
    EXPECT_NEAR(p.scale_left(), 200, 1e-6);
    EXPECT_NEAR(p.scale_top(), 133.3333333, 1e-6);
    EXPECT_NEAR(p.scale_left() + p.scale_width(), 1000, 1e-6);
    EXPECT_NEAR(p.scale_top() + p.scale_height(), 666.6666667, 1e-6);
    imposta();
    w().Invia("Zoom Meno");
    EXPECT_NEAR(p.scale_left(), -300, 1e-6);
    EXPECT_NEAR(p.scale_top(), -200, 1e-6);
    EXPECT_NEAR(p.scale_left() + p.scale_width(), 1500, 1e-6);
    EXPECT_NEAR(p.scale_top() + p.scale_height(), 1000, 1e-6);

    w().Comandi.Zoom = {};
    imposta();
    w().Invia("Zoom Precedente");
    EXPECT_EQ(w().Comandi.Zoom.livello, 0);
    EXPECT_EQ(p.scale_width(), 1200);
    for (int k = 0; k < 105; ++k) w().Invia("Zoom Piu");
    EXPECT_EQ(w().Comandi.Zoom.livello, 100);
}

// "Chiudi Vista" with the report button pressed leaves the input tabs hidden; without it the
// tabs come back. A view asked for before any run shows nothing.
TEST_F(FinestraForo, CambioDiVista) {
    // Opened, the window shows its tabs alone: the faces of a run wait for their words.
    EXPECT_TRUE(w().SSTab1.Visible());
    for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_FALSE(p->Visible());
    for (const platform::PictureBox* p : w().PicArm) EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(w().NewComboProf.Visible());
    w().Invia("Nascondi Controlli");
    EXPECT_FALSE(w().SSTab1.Visible());
    w().Invia("Disegno");
    EXPECT_TRUE(w().Picture1.Visible());
    (*PulsanteBarraStrum(30)).SetValue(platform::tbrPressed);
    w().Invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    (*PulsanteBarraStrum(30)).SetValue(platform::tbrUnpressed);
    w().Invia("Disegno");
    w().Invia("Chiudi Vista");
    EXPECT_TRUE(w().SSTab1.Visible());

    // The check box under the tabs goes and comes back with them (it once stayed over the
    // report, the sheet and the reinforcement page).
    const auto casella_con_schede = [this](const char* dove) {
        EXPECT_EQ(w().chkVincoloLaterizi.Visible(), w().SSTab1.Visible()) << dove;
    };
    EXPECT_TRUE(w().chkVincoloLaterizi.Visible());
    for (const char* parola : {"Nascondi Controlli", "Chiudi Relazione", "Apri Relazione", "Chiudi Vista"}) {
        w().Invia(parola);
        casella_con_schede(parola);
    }
    w().PaginaArmatura.SettaggioVistaArmature();
    EXPECT_FALSE(w().chkVincoloLaterizi.Visible());
    // The main window shows the tabs again by their name.
    dynamic_cast<platform::Control&>(*w().find("SSTab1")).SetVisible(true);
    EXPECT_TRUE(w().chkVincoloLaterizi.Visible());

    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Diagrammi");
    w().Invia("Mostra Armatura");
    for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_FALSE(p->Visible());
    for (const platform::PictureBox* p : w().PicArm) EXPECT_FALSE(p->Visible());
    EXPECT_NE((*PulsanteBarraStrum(28)).ToolTipText(), "Chiudi Diagrammi");
}

// The chooser with no beam view clicked: at (0, 0), nothing selected; a name not in the list
// keeps its beam's index.
TEST_F(FinestraForo, SceltaDelProfilo) {
    w().Invia("ModificaProfilato");
    EXPECT_TRUE(w().NewComboProf.Visible());
    EXPECT_EQ(w().NewComboProf.ListIndex(), -1);
    EXPECT_EQ(w().NewComboProf.left_twips(), 0);
    EXPECT_EQ(w().NewComboProf.top_twips(), 0);
    EXPECT_EQ(w().NewComboProf.ListCount(), w().cmbProfilo.ListCount());
    w().Invia("AnnullaProfilato");
    EXPECT_FALSE(w().NewComboProf.Visible());

    SceltaProfiloForo s;
    s.Nomi = {"HE 200 A       ", "IPE 300", "HE 999 X", "HE 200 A"};
    s.Indici = {-1, -1, 7, -1};
    IndiciDeiProfili({"HE 100 A", "HE 200 A", "IPE 300", "HE 200 A"}, s);
    EXPECT_EQ(s.Indici, (std::array<int, 4>{3, 2, 7, 3})) << "the last equal entry wins";
    VisteArmaturaForo v;
    v.LarghezzaPicArm1 = 300, v.LarghezzaPicArm5 = 250, v.LarghezzaPicArm7 = 240, v.AltezzaPicArm5 = 200;
    v.CorrenteX = {100, 110, 120, 130};
    v.CorrenteY = {10, 20, 30, 40};
    v.LarghezzaScelta = 80;
    const struct {
        int pic;
        PostoSceltaProfilo atteso;
    } casi[] = {{5, {3, 320, 10}}, {6, {2, 580, 20}}, {7, {7, 340, 230}}, {8, {3, 590, 240}}, {0, {-1, 0, 0}}, {9, {-1, 0, 0}}};
    for (const auto& c : casi) {
        s.PicArmCorrente = c.pic;
        EXPECT_EQ(PostoSceltaProfiloDi(s, v), c.atteso) << c.pic;
    }
}

TEST(LayoutForo, CinqueImmaginiETreSeparatori) {
    const LayoutDiagrammiForo l = LayoutDiagrammi(1000, 600);
    EXPECT_EQ(l.Pic[0], (RettangoloForo{0, 0, 360, 600}));
    EXPECT_EQ(l.Pic[1], (RettangoloForo{364, 0, 315.5, 298}));
    EXPECT_EQ(l.Pic[2], (RettangoloForo{683.5, 0, 315.5, 298}));
    EXPECT_EQ(l.Pic[3], (RettangoloForo{364, 302, 315.5, 299}));
    EXPECT_EQ(l.Pic[4], (RettangoloForo{683.5, 302, 315.5, 299}));
    EXPECT_EQ(l.Separatori[0], (std::array<double, 4>{360, 0, 362, 599}));
    EXPECT_EQ(l.Separatori[1], (std::array<double, 4>{363, 298, 1000, 300}));
    EXPECT_EQ(l.Separatori[2], (std::array<double, 4>{679.5, 0, 681.5, 599}));
}

}  // namespace
}  // namespace dunor
