// The footing's plan, sections and pressure diagrams as a user meets them after a run, headless:
// the reinforcement screen with the sections and the plan, the report picture, the second
// screen by the words of toolbar button 28 and back, and the read-outs under the pointer against the
// contact law worked out here from the run's resultant.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/spread_footing/plinto_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraPlinto;

int Testi(const platform::Surface& s, const std::string& t) {
    int n = 0;
    for (const auto& op : s.ops())
        if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == t) ++n;
    return n;
}

int Cerchi(const platform::Surface& s, platform::Color c) {
    int n = 0;
    for (const auto& op : s.ops())
        if (const auto* x = std::get_if<platform::CircleOp>(&op); x && !x->arc && x->color == c) ++n;
    return n;
}

class VistePlintoFinestra : public FinestraPlinto {};

TEST_F(VistePlintoFinestra, RunThenSectionsPlanDiagramsAndReadOuts) {
    apri();
    scrivi(kPlMomentoXG1, "3000", 3);
    const ContestoViste c = ContestoVisteCorrente();
    ASSERT_FALSE(c.CartellaImmagini.empty());
    fs::create_directories(c.CartellaImmagini);
    fs::remove(c.Immagine("_Pianta.bmp"));
    dunor().BarraStrum.click_button(27);
    const RisultatiPlinto& r = w().risultati();
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    auto& p = w().Pagina;

    // The reinforcement screen: both sections with their titles, the dots of the other
    // direction's bars plus the six fixed ones, and the plan; the report picture saved.
    ASSERT_TRUE(p.PicArm3.Visible());
    EXPECT_EQ(Testi(p.PicArm3, "Sezione Plinto X-X"), 1);
    EXPECT_EQ(Testi(p.PicArm4, "Sezione Plinto Y-Y"), 1);
    const int nx = p.Ferri().NumFerriDirX;
    int barre_y = 0, barre_x = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i) (i <= nx ? barre_x : barre_y) += Armature.Ferri.NumFerriGruppo(i);
    ASSERT_GT(barre_y, 0);
    EXPECT_EQ(Cerchi(p.PicArm3, platform::qb_color(4)), barre_y + 6);
    EXPECT_EQ(Cerchi(p.PicArm4, platform::qb_color(4)), barre_x + 6);
    EXPECT_EQ(Testi(p.PicArm1, "Pianta Plinto"), 1);
    EXPECT_TRUE(fs::exists(c.Immagine("_Pianta.bmp")));
    EXPECT_EQ(p.Pic0.width_pixels(), 700);

    // The diagrams, as button 28 asks for them, then back to the reinforcement screen.
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Diagrammi");
    EXPECT_TRUE(p.Pic1.Visible());
    EXPECT_TRUE(p.Pic2.Visible());
    EXPECT_FALSE(p.PicArm3.Visible());
    EXPECT_EQ(dunor().BarraStrum.Buttons(28).ToolTipText(), "Chiudi Diagrammi");
    EXPECT_EQ(Testi(p.Pic1, "Pressione sul terreno direzione X-X [kg/cm\xC2\xB2]"), 1);

    // The read-outs along X: the test's own law from the run's resultant on its contact plane.
    const auto& imp = w().Comandi.PressioniX;
    const double N = r.Risultante.N, e = r.Risultante.eXm, s = r.Calcolo.Lmx, wy = r.Calcolo.Lmy;
    ASSERT_LT(std::fabs(e), s / 6) << "a trapezoid for this load";
    const auto legge = [&](double t) { return N / (s * wy) * (1 + 12 * e * (t - s / 2) / (s * s)); };
    const double base = -imp.YBasePressioni;
    for (double t : {0.0, 40.0, s / 2, s}) {
        const double x = imp.xl + t, y = base + legge(t) / imp.k;
        p.Pic1.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(y));
        const std::string atteso = "X=" + rt::format_number(t, "0") + " [cm]  Sigma=" +
                                   rt::format_number(legge(t), "0.00") + " [kg/cm\xC2\xB2]";
        EXPECT_EQ(p.Pic1.ToolTipText(), atteso) << t;
    }
    p.Pic1.mouse_move(0, 0, static_cast<float>(imp.xl + 10), static_cast<float>(base - 5));
    EXPECT_EQ(p.Pic1.ToolTipText(), "") << "above the base line";
    EXPECT_EQ(dunor().StatusBar1.Panels(7).Text(),
              rt::format_number(imp.xl + 10, "0") + "; " + rt::format_number(base - 5, "0"));

    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Armatura");
    EXPECT_FALSE(p.Pic1.Visible());
    EXPECT_TRUE(p.PicArm3.Visible());
    EXPECT_EQ(dunor().BarraStrum.Buttons(29).ToolTipText(), "Chiudi Armatura");

    // A bar word from the bar menu: the selected bar's diameter, then its schedule text.
    Armature.FerroSel = 1;
    Armature.TipoSelezione = "Long";
    const int fi = Armature.Ferri.Diametro(1);
    ASSERT_LT(fi, 30);
    w().Invia("Long_AumentaFi");
    EXPECT_EQ(Armature.Ferri.Diametro(1), fi + 2);
    EXPECT_NE(Armature.Ferri.TestoFerro(1).str().find(std::string(rt::kDiameterSign) + std::to_string(fi + 2)),
              std::string::npos)
        << Armature.Ferri.TestoFerro(1).str();
}

}  // namespace
}  // namespace dunor
