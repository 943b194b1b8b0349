// The stair's reinforcement page as a user meets it, headless: runs with automatic bars for a
// rising and a descending stair with both cantilevers, solid and lightened; the bars in table
// order with their kinds, lanes and counts; "_Arm.bmp"; the page from the toolbar; the resisting
// panel by click and by button 5's menu, read under the mouse.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/disposizione_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "platform/pending_pictures.h"
#include "runtime/text.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class ArmaturaScalaFinestra : public testing::FinestraScala {
protected:
    void SetUp() override {
        FinestraScala::SetUp();
        apri();
        scrivi(kScAltezzaSolaio, "20", 1);
        scrivi(kScLuceSbalzoSx, "100", 1);
        scrivi(kScLuceSbalzoDx, "80", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    std::string tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }
};

// The page takes the width the window has, in a small and in a large main window: the bar view
// and the resisting panel reach the window's right edge.
TEST_F(ArmaturaScalaFinestra, LaPaginaUsaLaLarghezzaDellaFinestra) {
    for (const auto& [larghezza, altezza] : {std::pair{1024.0, 768.0}, std::pair{1600.0, 1200.0}}) {
        SCOPED_TRACE(std::to_string(larghezza) + " x " + std::to_string(altezza));
        dunor().SetWindowState(platform::vbNormal);
        dunor().Move(0, 0, larghezza * 15, altezza * 15);
        esegui();
        ASSERT_TRUE(w().ArmaturaPronta());
        const double destra = w().client_width_twips();
        EXPECT_GT(destra, (larghezza - 40) * 15) << "the window fills the main window's width";
        for (platform::PictureBox* p : {&w().PicArm5, &w().PicArm6}) {
            SCOPED_TRACE(p->Name());
            EXPECT_NEAR(p->left_twips() + p->width_twips(), destra, 15 * 15);
            EXPECT_LE(p->left_twips() + p->width_twips(), destra + 15);
        }
        if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"); dir && larghezza > 1500)
            w().PicArm6.save_png((fs::path(dir) / "scala-pagina-armatura-1600.png").string());
    }
}

TEST_F(ArmaturaScalaFinestra, FerriDisposteEPagina) {
    struct Caso {
        bool alleggerito;
        const char* dislivello;
    } casi[] = {{false, "170"}, {true, "-170"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.alleggerito ? "alleggerito " : "pieno ") + c.dislivello);
        scheda(1);
        if ((w().chkTipoSol.Value() == platform::vbChecked) != c.alleggerito) w().chkTipoSol.click();
        scrivi(kScDislivelloPianerottoli, c.dislivello, 1);
        fs::remove(lavori() / "Img" / (Percorsi.NomeFileBase + "_Arm.bmp"));
        const std::size_t n = messaggi().size();
        esegui();
        for (std::size_t i = n; i < messaggi().size(); ++i) ADD_FAILURE() << messaggi()[i];
        const RisultatiScala* r = w().Risultati();
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(w().ArmaturaPronta());
        const ProgettoScala& p = r->Progetto;
        const bool su = c.dislivello[0] != '-';
        // The strings in the order of the layout, each a record of its kind with its count.
        std::vector<std::pair<std::string, std::string>> attesi;
        auto se = [&](const std::string& s, const std::string& t) {
            if (!s.empty()) attesi.push_back({s, t});
        };
        se(p.ArmFerSup, su ? "sup_pos" : "sup_neg");
        se(p.ArmFerAppS, "app_sup");
        se(p.ArmFerInfAppS, su ? "inf_pos" : "app_inf");
        se(p.ArmFerInfAppD, su ? "app_inf" : "inf_neg");
        se(p.ArmFerAppD, "app_sup");
        se(p.ArmFerSag, su ? "pie_pos" : "pie_neg");
        se(p.ArmFerMolS, "mol_sin");
        se(p.ArmFerMolD, "mol_des");
        std::string g[2];
        for (int k = 0, ng = GruppiFerri(p.ArmFerInf, g); k < ng; ++k) se(g[k], su ? "inf_pos" : "inf_neg");
        ASSERT_EQ(Armature.NumFerri, static_cast<int>(attesi.size()));
        EXPECT_EQ(!p.ArmFerMolS.empty(), c.alleggerito);
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            EXPECT_EQ(tipo(i), attesi[i - 1].second) << i;
            EXPECT_EQ(Armature.Ferri.NumFerriGruppo(i), NumeroFerri(attesi[i - 1].first)) << i;
            EXPECT_EQ(rt::trim(Armature.Ferri.TestoFerro(i).str()).rfind(attesi[i - 1].first + "   L=", 0), 0u)
                << Armature.Ferri.TestoFerro(i).str();
        }
        EXPECT_EQ(w().FerriDisegnati, Armature.NumFerri);
        const fs::path arm = lavori() / "Img" / (Percorsi.NomeFileBase + "_Arm.bmp");
        EXPECT_TRUE(platform::write_pending_picture(arm.string()));
        EXPECT_TRUE(fs::exists(arm));
        // The palette: the kinds of the flight's direction.
        EXPECT_EQ(w().Toolbar1.Buttons(3).Enabled(), su);
        EXPECT_EQ(w().Toolbar1.Buttons(4).Enabled(), !su);
        EXPECT_TRUE(w().Toolbar1.Buttons(9).Enabled());

        // The run ends on the page, its button pressed.
        EXPECT_EQ(dunor().BarraStrum.Buttons(29).Value(), platform::tbrPressed);
        for (platform::PictureBox* pic : {&w().PicArm1, &w().PicArm2, &w().PicArm5, &w().PicArm6})
            EXPECT_TRUE(pic->Visible()) << pic->Name();
        EXPECT_FALSE(w().SSTab1.Visible());
        // The resisting panel: the moment first, a click the shear, another the moment again.
        EXPECT_TRUE(PannelloMomento(w().VistaPicArm5));
        const double scala_m = w().ImpArm5.Scala;
        EXPECT_GT(scala_m, 0);
        w().PicArm5.click();
        EXPECT_FALSE(PannelloMomento(w().VistaPicArm5));
        EXPECT_EQ(w().BarraArmature.Buttons(6).ToolTipText(), "Aggiorna Taglio Resistente");
        // Over the span's middle, on the axis: a value of 0.
        const ImpostazionePicArm5Scala& im = w().ImpArm5;
        w().PicArm5.mouse_move(0, 0, static_cast<float>(im.OrigineVista[1] + 200), static_cast<float>(-im.YAsse));
        EXPECT_EQ(w().PicArm5.ToolTipText(), " [0,0 kg]");
        w().PicArm5.mouse_move(0, 0, static_cast<float>(im.OrigineVista[2] + im.LuceSbalzoDx + 5), 10);
        EXPECT_EQ(w().PicArm5.ToolTipText(), "");
        w().PicArm5.click();
        EXPECT_TRUE(PannelloMomento(w().VistaPicArm5));
        EXPECT_DOUBLE_EQ(w().ImpArm5.Scala, scala_m);
        // Button 5's menu: "Taglio Resistente", then "Momento Resistente".
        const platform::ToolbarButton& b5 = w().BarraArmature.Buttons(5);
        int it = 0, im_ = 0;
        for (int k = 1; k <= b5.ButtonMenuCount(); ++k) {
            if (b5.ButtonMenus(k).Text() == "Taglio Resistente") it = k;
            if (b5.ButtonMenus(k).Text() == "Momento Resistente") im_ = k;
        }
        ASSERT_GT(it, 0);
        w().BarraArmature.click_button_menu(5, it);
        EXPECT_FALSE(PannelloMomento(w().VistaPicArm5));
        w().BarraArmature.click_button_menu(5, im_);
        EXPECT_TRUE(PannelloMomento(w().VistaPicArm5));
        dunor().BarraStrum.click_button(29);
        EXPECT_TRUE(w().SSTab1.Visible());
    }
}

// A run without automatic bars: the page shows the stair with an empty table, its buttons 21 and
// 23 off, and still saves "_Arm.bmp".
TEST_F(ArmaturaScalaFinestra, SenzaFerriAutomatici) {
    dunor().Check_InsArmature.click();
    ASSERT_NE(dunor().Check_InsArmature.Value(), platform::vbChecked);
    fs::remove(lavori() / "Img" / (Percorsi.NomeFileBase + "_Arm.bmp"));
    esegui();
    ASSERT_TRUE(w().ArmaturaPronta());
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_FALSE(w().BarraArmature.Buttons(21).Enabled());
    EXPECT_FALSE(w().BarraArmature.Buttons(23).Enabled());
    const fs::path arm = lavori() / "Img" / (Percorsi.NomeFileBase + "_Arm.bmp");
    EXPECT_TRUE(platform::write_pending_picture(arm.string()));
    EXPECT_TRUE(fs::exists(arm));
    // The resisting moment of no bars: the panel draws, its maximum 0.
    EXPECT_GT(w().ImpArm5.Scala, 0);
}

// Every load 0 on a lightened stair of one joist: the design gives its minima, the page and its
// panels draw with no curve and no division by zero.
TEST_F(ArmaturaScalaFinestra, UnTravettoSenzaCarichi) {
    scheda(1);
    if (w().chkTipoSol.Value() != platform::vbChecked) w().chkTipoSol.click();
    scrivi(kScLarghezzaPignatte, "30", 1);
    scrivi(kScLarghezzaRampa, "40", 1);
    scrivi(kScSpessoreSoletta, "6", 1);
    scheda(2);
    dunor().Op_Carichi1.click();  // loads typed
    for (int i : {kScCaricoG1Rampa, kScCaricoG1Pianerottolo, kScCaricoVariabile, kScCaricoG2Rampa, kScCaricoG2Pianerottolo})
        scrivi(i, "0", 2);
    const std::size_t n = messaggi().size();
    esegui();
    const RisultatiScala* r = w().Risultati();
    ASSERT_NE(r, nullptr) << (messaggi().size() > n ? messaggi().back() : "");
    EXPECT_EQ(r->Calcolo.dati.NumTravetti, 1);
    EXPECT_EQ(r->MomentoMaxPos, 0);
    ASSERT_TRUE(w().ArmaturaPronta());
    EXPECT_GT(Armature.NumFerri, 0);
    EXPECT_EQ(w().ImpPic2.Scala, 0);
    // The moment panel takes its scale from the bars' resistance alone.
    EXPECT_GT(w().ImpArm5.Scala, 0);
    EXPECT_TRUE(std::isfinite(w().ImpArm5.Scala));
    // Without bars every maximum is 0: the axis and no curve.
    torna_ai_dati();
    dunor().Check_InsArmature.click();
    esegui();
    ASSERT_TRUE(w().ArmaturaPronta());
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(w().ImpArm5.Scala, 0);
    w().PicArm5_Click();
    EXPECT_FALSE(PannelloMomento(w().VistaPicArm5));
    EXPECT_GT(w().ImpArm5.Scala, 0);  // the concrete's shear
}

}  // namespace
}  // namespace dunor
