// The bar dialog on the slab's reinforcement face as a user meets it, headless: a three-span slab
// with both cantilevers run with automatic bars, a bar selected, "Long_Modifica" and the popup's
// "Proprietà" open the dialog on it; what the user picks there comes back into the bar's record
// and its label on the editor; "Annulla" and no selection change nothing.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "platform/ui/menu.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_editor_utente.h"

namespace dunor {
namespace {

bool HaTesto(const platform::Surface& pic, const std::string& s) {
    for (const auto& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op); t && rt::trim(t->text) == s) return true;
    return false;
}

class DialogoFerroSolaio : public testing::EditorSolaioUtente {
protected:
    // A straight bottom bar of span 2 selected, the pointer last released over span 2.
    int SelezionaInCampata2() {
        auto& a = Armature;
        int sel = 0;
        for (int i = 1; i <= a.NumFerri && !sel; ++i)
            if (rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_inf" && a.Ferri.XVertice(i, 1) > s().X(2) - 50 &&
                a.Ferri.XVertice(i, 2) < s().X(3) + 50)
                sel = i;
        if (!sel) return 0;
        a.FerroSel = sel;
        a.TipoSelezione = "Long";
        const float x = static_cast<float>(s().X(2) + 0.3 * s().Luce(2));
        w().PicArm6.MouseMove(0, 0, x, 100);
        w().PicArm6.MouseUp(platform::vbLeftButton, 0, x, 100);
        return sel;
    }
    static std::string testo(int i) { return rt::trim(Armature.Ferri.TestoFerro(i).str()); }
};

TEST_F(DialogoFerroSolaio, LongModificaOpensTheSelectedBarAndAppliesTheReturn) {
    const int i = SelezionaInCampata2();
    ASSERT_GT(i, 0);
    ASSERT_EQ(w().armatura().editor().CampataCorrente, 2);
    auto& f = Armature.Ferri;
    // The bar over the whole of span 2, as a user may have stretched it.
    f.XVertice(i, 1) = s().X(2);
    f.XVertice(i, 2) = s().X(3);
    const std::size_t mostrati = ui.modal_shows().size();
    std::string didascalia, tag;
    int lprinc = -2, rif = -2;
    ui.on_modal("frmFerriLong", [&](platform::Form& form) {
        auto& d = dynamic_cast<FrmFerriLong&>(form);
        didascalia = d.LabelPos.Caption();
        tag = d.Tag();
        lprinc = d.cmbLprinc.ListIndex();
        rif = d.cmbRifLprinc.ListIndex();
        d.cmbNumFer.choose("4");
        d.cmbFi.choose("14");
        d.cmbLprinc.choose("1/2 campata");
        d.cmbRifLprinc.choose("da destra");
        d.cmdOK.click();
    });
    invia("Long_Modifica");
    ASSERT_EQ(ui.modal_shows().size(), mostrati + 1);
    EXPECT_EQ(didascalia, DidascaliaPosizioneSolaio(Armature, i));
    EXPECT_EQ(tag, "dir_inf");
    EXPECT_EQ(lprinc, 0);  // "intera campata"
    EXPECT_EQ(rif, -1);
    EXPECT_EQ(frmFerriLong().Tag(), "");
    EXPECT_EQ(w().Tag(), "");
    // The record: count, diameter, the first end moved to mid-span, the last at the span's end.
    EXPECT_EQ(f.NumFerriGruppo(i), 4);
    EXPECT_EQ(f.Diametro(i), 14);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), s().X(2) + s().Luce(2) / 2);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), s().X(3));
    // Its label as AggiornaValori makes it, and on the redrawn editor.
    const std::string t = testo(i);
    EXPECT_TRUE(t.starts_with("4" + std::string(rt::kDiameterSign) + "14   L=")) << t;
    w().AggiornaValori("dir_inf", i);
    EXPECT_EQ(testo(i), t);
    EXPECT_TRUE(HaTesto(w().PicArm6, t));
}

TEST_F(DialogoFerroSolaio, PopupPropertiesCancelledAndNoSelection) {
    const int i = SelezionaInCampata2();
    ASSERT_GT(i, 0);
    auto& f = Armature.Ferri;
    const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2);
    const std::string t = testo(i);
    const int n = f.NumFerriGruppo(i);
    const std::size_t mostrati = ui.modal_shows().size();
    // "Proprietà" of the bar's popup: the dialog on the selected bar, closed with "Annulla".
    ui.on_modal("frmFerriLong", [](platform::Form& form) {
        auto& d = dynamic_cast<FrmFerriLong&>(form);
        d.cmbNumFer.choose("9");
        d.cmbLprinc.choose("2/3 di campata");
        d.cmdAnnulla.click();
    });
    // The bar's popup as the editor's right click shows it, the item chosen.
    auto& voce = dunor().control<platform::Menu>("PU_Long_Modifica");
    voce.SetVisible(true);
    EXPECT_EQ(voce.Caption(), "Proprietà");
    ui.choose_popup_item("PU_Long_Modifica");
    dunor().PopupMenu(dunor().control<platform::Menu>("PopUp_Long"));
    ASSERT_EQ(ui.modal_shows().size(), mostrati + 1);
    EXPECT_EQ(f.XVertice(i, 1), x1);
    EXPECT_EQ(f.XVertice(i, 2), x2);
    EXPECT_EQ(f.NumFerriGruppo(i), n);
    EXPECT_EQ(testo(i), t);
    // Nothing selected: no dialog, nothing changed.
    Armature.FerroSel = 0;
    Armature.TipoSelezione.clear();
    invia("Long_Modifica");
    EXPECT_EQ(ui.modal_shows().size(), mostrati + 1);
    EXPECT_EQ(testo(i), t);
}

}  // namespace
}  // namespace dunor
