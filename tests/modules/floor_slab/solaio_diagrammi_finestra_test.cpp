// The slab window's result pictures as a user meets them, headless: the shipped default slab run
// as it opens; a three-span slab run by either method, its diagrams' face shown and read with the
// mouse (load blocks, envelopes), the resisting diagram over the bar editor read, switched by a
// click and by the toolbar's menu, and following a bar edit; nothing of a run left current after
// an edit of the input. Then the window's own events: the scroll bars along the drawing, a word
// left in the Tag run on activation, the palette released, the load-pattern switch shown alike in
// both windows, the size from the report page, the self-weight buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <variant>

#include "common/bars/parti_momento.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/floor_slab/drawings/diagrammi.h"
#include "modules/floor_slab/drawings/viste_diagrammi.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

bool HaTesto(const platform::Surface& pic, const std::string& s) {
    for (const auto& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op); t && t->text.find(s) != std::string::npos) return true;
    return false;
}

// A number as the Italian tool tips write it ("0.0" with a comma).
std::string Testo(double v, const char* formato) { return rt::format_number(v, formato); }

// ---- the slab the user gets --------------------------------------------------------------------

class SolaioDiDefault : public testing::SessioneModulo<Solaio, 1> {};

TEST_F(SolaioDiDefault, TheShippedSlabRunsAsItOpens) {
    apri_modulo();
    // No solid band: its 0 shows as an empty box, like every zero.
    EXPECT_EQ(w().TXT_Dati[kCampoFasciaPiena].Text(), "");
    EXPECT_EQ(w().TXT_Dati[kCampoLuceSbalzoSin].Text(), "");
    const std::size_t prima = ui.messages().size();
    dunor().BarraStrum.click_button(27);
    for (std::size_t i = prima; i < ui.messages().size(); ++i) ADD_FAILURE() << ui.messages()[i].text;
    const RisultatiSolaio* r = w().Risultati();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->n, 1);
    EXPECT_EQ(r->Solaio.FasciaPiena, 0);
    EXPECT_GT(r->MomentoCampata[1], 0);
    // The run ends on the reinforcement face, and the diagrams' face is there.
    EXPECT_TRUE(w().PicArm6.Visible());
    EXPECT_TRUE(w().DiagrammiPronti());
    EXPECT_TRUE(dunor().BarraStrum.Buttons(28).Enabled());
}

// ---- a three-span slab -------------------------------------------------------------------------

class DiagrammiSolaio : public testing::SolaioTreCampate {
protected:
    void SetUp() override {
        SolaioTreCampate::SetUp();
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    }
    std::string pannello7() { return dunor().StatusBar1.Panels(7).Text(); }
    fs::path img() { return lavori() / "Img"; }
    // The moment in the tool tip "X=… [cm]  M=… [kg·m]".
    static double valore(const std::string& tip, const char* segno) {
        const std::regex re(std::string(segno) + "=(-?[0-9]+(,[0-9])?) \\[");
        std::smatch m;
        if (!std::regex_search(tip, m, re)) return NAN;
        std::string v = m[1];
        for (char& c : v)
            if (c == ',') c = '.';
        return std::stod(v);
    }
};

TEST_F(DiagrammiSolaio, TheDiagramsFaceAfterARunByEitherMethodReadWithTheMouse) {
    for (bool sl : {false, true}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
        pulsante_27();
        const RisultatiSolaio* r = w().Risultati();
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(w().DiagrammiPronti());
        // The report's bitmaps of the run, the moment and shear ones 670 × 250.
        for (const char* s : {"_CdC.bmp", "_DiagMom.bmp", "_DiagTag.bmp", "_MomRes.bmp"})
            EXPECT_TRUE(fs::exists(img() / (Percorsi.NomeFileBase + s))) << s;
        EXPECT_EQ(w().picMom.width_pixels(), 670);
        EXPECT_EQ(w().picTag.height_pixels(), 250);
        EXPECT_FALSE(w().picMom.Visible());

        // The face from the main toolbar: the three pictures and their headers.
        dunor().BarraStrum.click_button(28);
        EXPECT_EQ(dunor().BarraStrum.Buttons(28).ToolTipText(), "Chiudi Diagrammi");
        for (platform::Control* c : {static_cast<platform::Control*>(&w().Pic1), static_cast<platform::Control*>(&w().Pic2),
                                     static_cast<platform::Control*>(&w().Pic3)})
            EXPECT_TRUE(c->Visible()) << c->Name();
        EXPECT_FALSE(w().PicArm6.Visible());
        EXPECT_FALSE(w().SSTab1.Visible());
        EXPECT_TRUE(w().Separatore[0].Visible());
        EXPECT_TRUE(w().Separatore[1].Visible());
        EXPECT_FALSE(w().Separatore[2].Visible());
        // The separator under Pic2 reaches the window's right edge, as Pic2 does.
        const auto destra = [](const platform::Control& c) { return (c.left_twips() + c.width_twips()) / 15; };
        EXPECT_NEAR(destra(w().Separatore[1]), w().client_width_twips() / 15 + 1, 1.01);
        EXPECT_NEAR(destra(w().Pic2), w().client_width_twips() / 15 - 2, 1.01);
        EXPECT_TRUE(HaTesto(w().Pic1, "Condizioni di Carico"));
        EXPECT_TRUE(HaTesto(w().Pic2, "Momento [kg"));
        EXPECT_TRUE(HaTesto(w().Pic3, "Taglio [kg]"));

        // Pic1: the permanent block of span 2 in condition 1, near its base.
        const std::vector<double> XS = AscisseSchemaCarichi(*r);
        const double G = r->CaricoG1Car[2] + r->CaricoG2Car[2];
        w().Pic1.mouse_move(0, 0, static_cast<float>(XS[2] + 100),
                            static_cast<float>(-(w().SchemaCarichi.YBaseCarichi.at(1).at(0) + 3)));
        EXPECT_EQ(w().Pic1.ToolTipText(), "Camp.2  Qperm=" + Testo(G, "0") + " [kg/m]");
        EXPECT_EQ(pannello7(), Testo(XS[2] + 100, "0") + "; " +
                                   Testo(-(w().SchemaCarichi.YBaseCarichi[1][0] + 3), "0"));
        w().Pic1.mouse_move(0, 0, static_cast<float>(XS[2] + 100), 1);
        EXPECT_EQ(w().Pic1.ToolTipText(), "");

        // Pic2 at the middle of span 2, at the height of the sagging envelope there: the tool
        // tip reads that moment (the envelope of every condition, computed apart), within the
        // drawing's tenth.
        const ImpostazioneDiagrammaSolaio& m = w().ImpPic2;
        ASSERT_GT(m.Scala, 0);
        const double L2 = w().dati().LuceCampata[2], x = m.XAppoggiVista[2] + L2 / 2;
        const double atteso = InviluppoMomentoSolaio(*r, 2, L2 / 200).Positivo;
        ASSERT_GT(atteso, 0);
        const double y = -(m.YAsse - atteso / m.Scala);  // sagging below the axis, shown at −Y
        w().Pic2.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(y));
        const std::string tip2 = w().Pic2.ToolTipText();
        EXPECT_EQ(tip2.rfind("X=" + Testo(L2 / 2, "0") + " [cm]  M=", 0), 0u) << tip2;
        EXPECT_NEAR(valore(tip2, "M"), atteso, 0.05 + m.Scala * 1e-3) << tip2;
        EXPECT_NE(tip2.find("[kg\xC2\xB7m]"), std::string::npos);
        // Pic3 over the left cantilever: the distance from support 1, negative.
        const ImpostazioneDiagrammaSolaio& t = w().ImpPic3;
        w().Pic3.mouse_move(0, 0, static_cast<float>(t.XAppoggiVista[1] - 30), static_cast<float>(-t.YAsse - 40));
        const std::string tip3 = w().Pic3.ToolTipText();
        EXPECT_EQ(tip3.rfind("X=-30 [cm]  T=", 0), 0u) << tip3;
        EXPECT_NEAR(valore(tip3, "T"), 40 * t.Scala, 0.05 + 1e-9);
        // Off the slab: no tool tip.
        w().Pic3.mouse_move(0, 0, static_cast<float>(t.XAppoggiVista[0] - 10), 50);
        EXPECT_EQ(w().Pic3.ToolTipText(), "");
        dunor().BarraStrum.click_button(28);
        EXPECT_TRUE(w().SSTab1.Visible());
    }
}

TEST_F(DiagrammiSolaio, TheResistingDiagramReadSwitchedAndFollowingTheBars) {
    dunor().OpzSL.SetValue(true);
    pulsante_27();
    const RisultatiSolaio* r = w().Risultati();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(w().PicArm5.Visible());
    const StatoPicArm5Solaio& s = w().armatura().stato_picarm5();
    EXPECT_EQ(s.SceltaDiagrammaPicArm5 % 2, 0);
    EXPECT_GT(s.ScalaMomentoPicArm5, 0);
    EXPECT_GT(s.MomentoResistenteMax, 0);
    EXPECT_TRUE(HaTesto(w().PicArm5, "Momento Resistente Ultimo (M"));

    // The read-out: 20 units below the axis (snap off), the moment there.
    w().chkSnap.SetValue(platform::vbUnchecked);
    const double x1 = s.XAppoggiVista.at(1) + 10;
    w().PicArm5.mouse_move(0, 0, static_cast<float>(x1), static_cast<float>(-s.YAssePicArm5 + 20));
    EXPECT_EQ(w().PicArm5.ToolTipText(), " [" + Testo(20 * s.ScalaMomentoPicArm5, "0.0") + " kg\xC2\xB7m]");
    EXPECT_EQ(pannello7(), Testo(x1, "0") + "; " + Testo(-s.YAssePicArm5 + 20, "0"));
    EXPECT_DOUBLE_EQ(Mouse.XCursore, static_cast<float>(x1));
    // With the snap of 5 the cursor goes to the grid.
    w().chkSnap.SetValue(platform::vbChecked);
    w().PicArm5.mouse_move(0, 0, 12.5f, 12.5f);
    EXPECT_DOUBLE_EQ(Mouse.XCursore, 15);
    EXPECT_DOUBLE_EQ(Mouse.YCursore, -10);
    EXPECT_EQ(w().PicArm5.ToolTipText(), "");  // left of the cantilever's tip

    // A click: the shear view, read as shear; the toolbar's menu: the moment view again.
    w().PicArm5.click();
    EXPECT_EQ(s.SceltaDiagrammaPicArm5 % 2, 1);
    EXPECT_GT(s.TaglioResistenteMax, 0);
    EXPECT_TRUE(HaTesto(w().PicArm5, "Taglio Resistente del solo cls SLU (V"));
    EXPECT_TRUE(fs::exists(img() / (Percorsi.NomeFileBase + "_TagRes.bmp")));
    w().chkSnap.SetValue(platform::vbUnchecked);
    w().PicArm5.mouse_move(0, 0, static_cast<float>(x1), static_cast<float>(-s.YAssePicArm5 - 20));
    EXPECT_EQ(w().PicArm5.ToolTipText(), " [" + Testo(20 * s.ScalaTaglioPicArm5, "0.0") + " kg]");
    w().armatura().MenuPicArm5(false);
    EXPECT_EQ(s.SceltaDiagrammaPicArm5 % 2, 0);
    EXPECT_TRUE(HaTesto(w().PicArm5, "Momento Resistente Ultimo (M"));
    w().armatura().MenuPicArm5(true);
    EXPECT_EQ(s.SceltaDiagrammaPicArm5 % 2, 1);
    w().armatura().MenuPicArm5(false);

    // The bottom bar of span 2 one size thicker, then back: each time the moment view is drawn
    // again, its sagging resistance there higher, then as it was.
    const double x = s.XAppoggiVista.at(2) + w().dati().LuceCampata[2] / 2;
    const auto sotto = [&](const InviluppoResistente& inv) {
        return inv.Inferiore.at(static_cast<std::size_t>(std::lround(x - inv.X0)));
    };
    const double prima = sotto(s.MemoriaMomento.inviluppo);
    ASSERT_GT(prima, 0);
    int scelto = 0;
    for (int f = 1; f <= Armature.NumFerri && !scelto; ++f) {
        bool su = false, giu = false;
        PartiMomento(Armature, f, TipoPerMomento(Armature, f), x, su, giu);
        if (giu && rt::trim(Armature.Ferri.TipoFerro(f).str()) == "dir_inf") scelto = f;
    }
    ASSERT_GT(scelto, 0);
    const long ricalcoli = s.Ricalcoli;
    const double diametro = Armature.Ferri.Diametro(scelto);
    Armature.FerroSel = scelto;
    Armature.TipoSelezione = "Long";
    invia("Long_AumentaFi");
    ASSERT_EQ(Armature.Ferri.Diametro(scelto), diametro + 2);
    EXPECT_EQ(s.Ricalcoli, ricalcoli + 1);
    EXPECT_GT(sotto(s.MemoriaMomento.inviluppo), prima);
    invia("Long_DiminuisceFi");
    EXPECT_EQ(s.Ricalcoli, ricalcoli + 2);
    EXPECT_DOUBLE_EQ(sotto(s.MemoriaMomento.inviluppo), prima);
    // A command that changes no bar draws nothing again.
    invia("Mostra Armatura");
    EXPECT_EQ(s.Ricalcoli, ricalcoli + 2);
}

TEST_F(DiagrammiSolaio, AnEditOfTheInputLeavesNoDiagramShownAsCurrent) {
    pulsante_27();
    ASSERT_TRUE(w().DiagrammiPronti());
    ASSERT_FALSE(w().Pic2.ops().empty());
    ASSERT_FALSE(w().PicArm5.ops().empty());
    torna_ai_dati();
    w().TXT_Dati[kCampoAltezzaSolaio].SetText("26");
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(w().DiagrammiPronti());
    for (const platform::PictureBox* p : {&w().Pic1, &w().Pic2, &w().Pic3, &w().picMom, &w().PicArm5})
        EXPECT_TRUE(p->ops().empty()) << p->Name();
    // Their read-outs read nothing; the faces are refused with the message and the input shown.
    for (platform::PictureBox* p : {&w().Pic1, &w().Pic2, &w().Pic3, &w().PicArm5}) {
        p->MouseMove(0, 0, 500, 100);
        EXPECT_EQ(p->ToolTipText(), "") << p->Name();
    }
    const std::size_t m0 = messaggi().size();
    invia("Nascondi Controlli");
    invia("Mostra Diagrammi");
    EXPECT_FALSE(w().Pic2.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back().rfind("I dati sono stati modificati", 0), 0u);
    EXPECT_FALSE(dunor().BarraStrum.Buttons(28).Enabled());
    // Run again: all of it back.
    pulsante_27();
    EXPECT_TRUE(w().DiagrammiPronti());
    EXPECT_FALSE(w().Pic2.ops().empty());
}

// ---- the window's own events -------------------------------------------------------------------

TEST_F(DiagrammiSolaio, TheWindowsOwnEvents) {
    // The scroll bars along the bottom and the right edge of the drawing's picture.
    w().Picture1.set_geometry_twips(300, 150, 9000, 6000);
    w().Picture1.SetVisible(true);
    w().HScroll1.set_geometry_twips(0, 0, 1000, 255);
    w().VScroll1.set_geometry_twips(0, 0, 255, 1000);
    w().resize(w().Width() - 300, w().Height() - 300);
    EXPECT_DOUBLE_EQ(w().HScroll1.left_twips(), 300);
    EXPECT_DOUBLE_EQ(w().HScroll1.top_twips(), 150 + 6000 - 255);
    EXPECT_DOUBLE_EQ(w().HScroll1.width_twips(), 9000 - 255);
    EXPECT_DOUBLE_EQ(w().VScroll1.left_twips(), 300 + 9000 - 255);
    EXPECT_DOUBLE_EQ(w().VScroll1.top_twips(), 150);
    EXPECT_DOUBLE_EQ(w().VScroll1.height_twips(), 6000 - 255);
    // With the picture hidden nothing moves.
    w().Picture1.SetVisible(false);
    w().HScroll1.set_geometry_twips(0, 0, 1000, 255);
    w().resize(w().Width() + 300, w().Height() + 300);
    EXPECT_DOUBLE_EQ(w().HScroll1.width_twips(), 1000);

    // The load-pattern switch shown alike in both windows, whichever box is clicked.
    const int prima = dunor().Check_CdC.Value();
    dunor().Check_CdC.click();
    EXPECT_NE(dunor().Check_CdC.Value(), prima);
    EXPECT_EQ(w().Check_CdC.Value(), dunor().Check_CdC.Value());
    EXPECT_EQ(Metodo.AnalisiTutteCdC, dunor().Check_CdC.Value() == platform::vbChecked);
    w().Check_CdC.click();
    EXPECT_EQ(dunor().Check_CdC.Value(), prima);
    EXPECT_EQ(w().Check_CdC.Value(), prima);
    EXPECT_EQ(Metodo.AnalisiTutteCdC, prima == platform::vbChecked);

    // A word left in the Tag runs when the window is active again.
    w().SetTag("Nascondi Controlli");
    ASSERT_TRUE(w().SSTab1.Visible());
    w().Activate();
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_EQ(w().Tag(), "");
    invia("Chiudi Relazione");

    // After a run: the palette's buttons released by the mouse over the window.
    pulsante_27();
    ASSERT_GE(w().Toolbar1.ButtonCount(), 8);
    for (int i = 1; i <= 8; ++i) w().Toolbar1.Buttons(i).SetValue(platform::tbrPressed);
    w().mouse_move(0, 0, 10, 10);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w().Toolbar1.Buttons(i).Value(), platform::tbrUnpressed) << i;

}

TEST_F(DiagrammiSolaio, TheWindowsSizeFromTheReportPage) {
    ASSERT_GT(w().LarghezzaStampa, 0);
    ASSERT_GT(w().AltezzaStampa, 0);
    EXPECT_EQ(w().WindowState(), platform::vbMaximized);
    w().SetWindowState(platform::vbNormal);
    EXPECT_DOUBLE_EQ(w().Width(), w().LarghezzaStampa + 200);
    EXPECT_DOUBLE_EQ(w().Height(), w().AltezzaStampa + 800);
}

// The "..." buttons open the options on their self-weight page; closed with automatic loads, the
// loads are computed again with what the page now says: a 4 cm screed of 2000 kg/m³ adds 80 kg/m²
// to G2 of the spans and of both cantilevers, taken away again; "Annulla" changes nothing.
TEST_F(DiagrammiSolaio, TheSelfWeightButtonsOpenTheirPageAndComputeAgain) {
    dunor().Op_Carichi2.SetValue(true);
    for (int k : {0, 1, 2}) EXPECT_TRUE(w().cmdCaricoPerm[k].Visible()) << k;
    ASSERT_DOUBLE_EQ(w().dati().CaricoG2[2], 0);
    const struct {
        int pulsante;
        const char* tasto;
        double g2;
    } casi[] = {{0, "cmd_OK", 80}, {1, "cmd_OK", 0}, {2, "cmd_Annulla", 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante);
        bool pagina = false;
        ui.on_modal("Opzioni", [&](platform::Form& d) {
            pagina = Modulo.PaginaOpzioni == "Peso Proprio" && d.control<platform::Label>("Lab_Avviso").Visible();
            d.control<platform::CheckBox>("chkMasset", 1).click();
            d.control<platform::CommandButton>(c.tasto).click();
        });
        w().SSTab1.select_tab(c.pulsante < 2 ? 1 : 2);
        w().cmdCaricoPerm[c.pulsante].click();
        EXPECT_TRUE(pagina);
        for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(w().dati().CaricoG2[i], c.g2) << i;
        EXPECT_DOUBLE_EQ(w().dati().CaricoG2SbalzoSin, c.g2);
        EXPECT_DOUBLE_EQ(w().dati().CaricoG2SbalzoDes, c.g2);
        EXPECT_DOUBLE_EQ(w().dati().CaricoG1[1], 296);
    }
}

// Pins the stale G2 cell editor: on the spans' tab with the G2 cell of span 2 current, the "..."
// there computes the loads again; the editor over the cell once kept its old "0,0" while the
// grid, the record and the run had 80.
TEST_F(DiagrammiSolaio, TheCellEditorShowsTheLoadsComputedAgain) {
    dunor().Op_Carichi2.SetValue(true);
    w().SSTab1.select_tab(2);
    w().GridSolaio.click_cell(2, 3);
    ASSERT_EQ(w().TxtCella.Text(), Testo(0, "0.0"));
    ui.on_modal("Opzioni", [&](platform::Form& d) {
        d.control<platform::CheckBox>("chkMasset", 1).click();
        d.control<platform::CommandButton>("cmd_OK").click();
    });
    w().cmdCaricoPerm[2].click();
    ASSERT_DOUBLE_EQ(w().dati().CaricoG2[2], 80);
    EXPECT_EQ(w().GridSolaio.TextMatrix(2, 3), Testo(80, "0.0"));
    EXPECT_EQ(w().TxtCella.Text(), Testo(80, "0.0"));
    // The run reads the same value the cell shows.
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    EXPECT_DOUBLE_EQ(w().Risultati()->CaricoG2Car[2], 80);
}

}  // namespace
}  // namespace dunor
