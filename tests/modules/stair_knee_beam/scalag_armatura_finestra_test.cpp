// The reinforcement page as the user reaches it: a run with "Inserimento automatico armature" on
// lays the design's bars out (off: the tables stay empty), button 29 shows the page and writes
// "_Arm.bmp", clicks on the lower panel go through the shear, the stirrup schedule and back to
// the moment with their read-outs, and the section follows the pointer's stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "platform/pending_pictures.h"
#include "runtime/text.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

std::vector<std::string> testi(const platform::Surface& s) {
    std::vector<std::string> out;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(t->text);
    return out;
}
bool ha(const platform::Surface& s, const std::string& t) {
    const auto v = testi(s);
    return std::find(v.begin(), v.end(), t) != v.end();
}

class ArmaturaScalaG : public FinestraScalaG {
protected:
    void esegui(bool inserisci) {
        apri();
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        if ((dunor().Check_InsArmature.Value() == platform::vbChecked) != inserisci) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva("armatura.scg"));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    }
};

TEST_F(ArmaturaScalaG, RunLaysTheBarsOutOnlyWhenAsked) {
    esegui(false);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);
    esegui(true);
    const auto& b = w().Risultati.Progetto.Flessione.Barre;
    ASSERT_FALSE(b.ArmFerInf.empty());
    EXPECT_GE(Armature.NumFerri, 5);
    EXPECT_EQ(Armature.NumStaffe, 5);  // both cantilevers and the span's three zones
    // The bottom bar carries the design's group.
    bool trovato = false;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        trovato = trovato || w().PaginaArmatura.Editor.CodiceFerro[static_cast<std::size_t>(i)] == "FerInf";
    EXPECT_TRUE(trovato);
}

TEST_F(ArmaturaScalaG, PageShownPanelCyclesAndFollowsThePointer) {
    esegui(true);
    auto& p = w().PaginaArmatura;
    EXPECT_FALSE(p.PicArm6.Visible());
    std::filesystem::remove(lavori() / "Img" / "armatura_Arm.bmp");
    dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(p.PicArm6.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_EQ(p.UltimoRidisegno.avvisi, "");
    // The editor's picture waits for its reader, who gets it written.
    EXPECT_FALSE(std::filesystem::exists(lavori() / "Img" / "armatura_Arm.bmp"));
    EXPECT_TRUE(platform::write_pending_picture((lavori() / "Img" / "armatura_Arm.bmp").string()));
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / "armatura_Arm.bmp"));
    EXPECT_TRUE(ha(p.PicArm6, "Pos.1"));
    // The run drew the moment frame; clicks: shear, schedule, moment.
    EXPECT_TRUE(ha(p.PicArm5, "Momento Resistente [kg\xC2\xB7m]") ||
                ha(p.PicArm5, "Momento Resistente Ultimo (M"));
    const double x = p.Stato5.XAppoggiVista[1] + 200;
    p.PicArm5.click();
    EXPECT_EQ(p.Tooltip6, "Aggiorna Taglio Resistente");
    EXPECT_TRUE(ha(p.PicArm5, "Taglio Resistente [kg]") || ha(p.PicArm5, "Taglio Resistente SLU (V"));
    p.PicArm5.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(-p.Stato5.YAssePicArm5 - 10));
    EXPECT_NE(p.PicArm5.ToolTipText().find(" kg]"), std::string::npos) << p.PicArm5.ToolTipText();
    p.PicArm5.click();
    EXPECT_EQ(p.Tooltip6, "Aggiorna Distinta Staffe");
    EXPECT_TRUE(ha(p.PicArm5, "Distinta Staffe "));
    p.PicArm5.mouse_move(0, 0, static_cast<float>(x), 20);
    EXPECT_EQ(p.PicArm5.ToolTipText(), "");
    EXPECT_EQ(p.BloccoTratto[0], 1);
    p.PicArm5.click();
    EXPECT_EQ(p.Tooltip6, "Aggiorna Momento Resistente");
    p.PicArm5.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(-p.Stato5.YAssePicArm5 + 10));
    EXPECT_NE(p.PicArm5.ToolTipText().find(" kg\xC2\xB7m]"), std::string::npos) << p.PicArm5.ToolTipText();
    // The section of the stretch under the pointer.
    EXPECT_TRUE(ha(p.PicArm1, "Sezione Campata "));
    p.PicArm6.mouse_move(0, 0, static_cast<float>(p.Telaio.OrigineArm[0] + 20), 100);
    EXPECT_TRUE(ha(p.PicArm1, "Sezione Sbalzo Sinistro"));
    p.PicArm6.mouse_move(0, 0, static_cast<float>(p.Telaio.OrigineArm[2] + 40), 100);
    EXPECT_TRUE(ha(p.PicArm1, "Sezione Sbalzo Destro"));
    // Button 29 again closes the page.
    dunor().BarraStrum.click_button(29);
    EXPECT_FALSE(p.PicArm6.Visible());
}

// The section at the pointer showed the stretch's outline but none of the bars crossing it: a dot
// for every bar of every group whose polyline spans the abscissa, counted by hand here.
TEST_F(ArmaturaScalaG, SectionAtThePointerShowsTheBarsCrossingIt) {
    esegui(true);
    auto& p = w().PaginaArmatura;
    dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(p.PicArm6.Visible());
    const double X = p.Telaio.OrigineArm[1] + 250;
    int attesi = 0;
    const auto& f = Armature.Ferri;
    for (int b = 1; b <= Armature.NumFerri; ++b) {
        bool attraversa = false;
        for (int i = 1; i < f.NumVertici(b); ++i)
            attraversa = attraversa || (std::min(f.XVertice(b, i), f.XVertice(b, i + 1)) <= X &&
                                        X <= std::max(f.XVertice(b, i), f.XVertice(b, i + 1)));
        const bool parete = rt::trim(f.TipoFerro(b).str()) == "dir_par";
        if (attraversa) attesi += f.NumFerriGruppo(b) * (parete ? 2 : 1);  // side bars on both faces
    }
    ASSERT_GT(attesi, 0);
    p.PicArm6.mouse_move(0, 0, static_cast<float>(X), 100);
    int punti = 0;
    for (const auto& op : p.PicArm1.ops()) punti += std::holds_alternative<platform::CircleOp>(op) ? 1 : 0;
    EXPECT_EQ(punti, attesi);
    EXPECT_TRUE(ha(p.PicArm1, "Sezione Campata "));
    EXPECT_GT(p.Sezione.NumFerriSupSez + p.Sezione.NumFerriIntSez, 0);  // on the flight the top bars may be inclined
    EXPECT_GT(p.Sezione.NumFerriInfSez, 0);
}

}  // namespace
}  // namespace dunor::testing
