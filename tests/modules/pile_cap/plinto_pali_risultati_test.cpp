// The pile cap's result screen as a user meets it after a run, headless: the reinforcement
// screen with the run's bars, the sections and the plan, the report picture, the diagrams by
// toolbar button 28 and back by 29, the read-outs under the pointer against the contact law
// worked out here from the run's resultant, and nothing shown after a run that stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_metodo.h"
#include "runtime/format.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

int Testi(const platform::Surface& s, const std::string& t) {
    int n = 0;
    for (const auto& op : s.ops())
        if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == t) ++n;
    return n;
}

class RisultatiPlintoPali : public testing::SessionePlintoPali {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }

    // The read-outs of direction X at distances t from the base's left end against the linear
    // law of a resultant within the kern (Navier on the contact plane of the blinding).
    void verifica_letture() {
        const RisultatiPlinto& r = w().risultati();
        auto& p = w().Pagina;
        const auto& imp = w().Comandi.PressioniX;
        const double N = r.Risultante.N, e = r.Risultante.eXm, s = r.Calcolo.Lmx, wy = r.Calcolo.Lmy;
        ASSERT_LT(std::fabs(e), s / 6) << "a trapezoid for this load";
        const auto legge = [&](double t) { return N / (s * wy) * (1 + 12 * e * (t - s / 2) / (s * s)); };
        const double base = -imp.YBasePressioni;
        for (double t : {0.0, 35.0, s / 2, s}) {
            const double x = imp.xl + t, y = base + legge(t) / imp.k;
            p.Pic1.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(y));
            EXPECT_EQ(p.Pic1.ToolTipText(), "X=" + rt::format_number(t, "0") + " [cm]  Sigma=" +
                                                rt::format_number(legge(t), "0.00") + " [kg/cm\xC2\xB2]")
                << t;
        }
        // Beyond either end of the base and above its line, nothing is read.
        for (const auto& [x, y] : {std::pair{imp.xl - 5, base + 5}, std::pair{imp.xr + 5, base + 5},
                                   std::pair{imp.xl + 10, base - 5}}) {
            p.Pic1.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(y));
            EXPECT_EQ(p.Pic1.ToolTipText(), "") << x << " " << y;
        }
    }
};

// By limit states and by allowable stresses, with water, both moments and both horizontal
// forces: the reinforcement screen with each direction's bars in its own view, the sections and
// the plan, the report picture saved; the diagrams and their read-outs, then back.
TEST_F(RisultatiPlintoPali, SchermataArmatureEDiagrammiConLetture) {
    apri();
    w().SSTab1.select_tab(2);
    w().CheckFalda.click();
    scrivi(kPlProfonditaFalda, "60");
    scrivi(kPlMomentoXG1, "3000");
    scrivi(kPlMomentoYG1, "-2000");
    scrivi(kPlForzaOrizXG1, "2500");
    scrivi(kPlForzaOrizYG1, "-1500");
    const ContestoViste c = ContestoVisteCorrente();
    ASSERT_FALSE(c.CartellaImmagini.empty());
    fs::create_directories(c.CartellaImmagini);
    auto& barra = dunor().BarraStrum;
    auto& p = w().Pagina;
    for (const bool ta : {false, true}) {
        SCOPED_TRACE(ta ? "T.A." : "S.L.");
        if (ta) {
            ai_dati();
            dunor().OpzTA.click();
        }
        fs::remove(c.Immagine("_Pianta.bmp"));
        esegui();
        const RisultatiPlinto& r = w().risultati();
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        ASSERT_EQ(Metodo.MetodoCalcolo == 1, !ta);

        EXPECT_FALSE(w().SSTab1.Visible());
        for (platform::PictureBox* pic : {&p.PicArm0, &p.PicArm1, &p.PicArm2, &p.PicArm3, &p.PicArm4, &p.PicArm5,
                                          &p.PicArm6})
            EXPECT_TRUE(pic->Visible()) << pic->Name();
        EXPECT_FALSE(p.Pic1.Visible());
        EXPECT_EQ(barra.Buttons(29).Value(), platform::tbrPressed);
        EXPECT_EQ(barra.Buttons(29).ToolTipText(), "Chiudi Armatura");
        EXPECT_TRUE(dunor().MNU_Vista_Arm.Checked());
        EXPECT_TRUE(dunor().MNU_Vista_Diagram.Enabled());
        for (int i : {30, 31}) EXPECT_FALSE(barra.Buttons(i).Enabled()) << i;
        EXPECT_EQ(Testi(p.PicArm5, "Armatura Sez. X-X"), 1);
        EXPECT_EQ(Testi(p.PicArm6, "Armatura Sez. Y-Y"), 1);
        EXPECT_EQ(Testi(p.PicArm2, "Armature disponibili"), 1);
        EXPECT_EQ(Testi(p.PicArm3, "Sezione Plinto X-X"), 1);
        EXPECT_EQ(Testi(p.PicArm4, "Sezione Plinto Y-Y"), 1);
        EXPECT_EQ(Testi(p.PicArm1, "Pianta Plinto"), 1);
        // The run's bars: the design's bending bars of each direction in its own view.
        const int nx = p.Ferri().NumFerriDirX;
        ASSERT_GT(nx, 0);
        ASSERT_GT(Armature.NumFerri, nx);
        EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(1).str()), "dir_inf");
        EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(nx + 1).str()), "dir_inf");
        EXPECT_NE(r.Progetto.ArmFlessioneX.find(std::to_string(Armature.Ferri.Diametro(1))), std::string::npos);
        EXPECT_GE(Testi(p.PicArm5, Armature.Ferri.TestoFerro(1).str()), 1);
        EXPECT_GE(Testi(p.PicArm6, Armature.Ferri.TestoFerro(nx + 1).str()), 1);
        // "Pianta e sezioni del plinto" on its 700-pixel canvas, saved for the report.
        EXPECT_EQ(p.Pic0.width_pixels(), 700);
        EXPECT_TRUE(fs::exists(c.Immagine("_Pianta.bmp")));
        EXPECT_TRUE(p.ImmaginiNonScritte().empty());

        barra.click_button(28);
        EXPECT_TRUE(p.Pic1.Visible());
        EXPECT_TRUE(p.Pic2.Visible());
        EXPECT_FALSE(p.PicArm3.Visible());
        EXPECT_EQ(barra.Buttons(28).ToolTipText(), "Chiudi Diagrammi");
        EXPECT_EQ(Testi(p.Pic1, "Pressione sul terreno direzione X-X [kg/cm\xC2\xB2]"), 1);
        EXPECT_EQ(Testi(p.Pic2, "Pressione sul terreno direzione Y-Y [kg/cm\xC2\xB2]"), 1);
        verifica_letture();
        barra.click_button(29);
        EXPECT_TRUE(p.PicArm3.Visible());
        EXPECT_FALSE(p.Pic1.Visible());
        if (HasFailure()) return;
    }
}

// A run that stops after a good one leaves no screen to show: the result menus off, and the
// words of buttons 28 and 29 show nothing of the earlier run.
TEST_F(RisultatiPlintoPali, UnCalcoloFermatoNonMostraRisultati) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ai_dati();
    scrivi(kPlMomentoYG1, "-70000");
    esegui();
    ASSERT_FALSE(w().risultati().Riuscito);
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    EXPECT_FALSE(dunor().MNU_Vista_Diagram.Enabled());
    auto& p = w().Pagina;
    w().Invia("Nascondi Controlli");
    for (const char* parola : {"Mostra Diagrammi", "Mostra Armatura"}) {
        w().Invia(parola);
        EXPECT_FALSE(p.Pic1.Visible()) << parola;
        EXPECT_FALSE(p.PicArm3.Visible()) << parola;
    }
    EXPECT_EQ(w().Tag(), "");
}

}  // namespace
}  // namespace dunor
