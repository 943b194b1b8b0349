// The slab-opening window as a user drives it, headless: opened from "&Struttura" with the
// defaults block, the switches and what they enable, the lists, the project saved, read back
// and saved again unchanged, and the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

// A new project: the three tabs, the boxes of the defaults block, a rectangle (no vertex
// offsets), concrete rim beams sized by the program (fixed widths locked, encasing open).
TEST_F(FinestraForo, DalMenuConIValoriPredefiniti) {
    ASSERT_EQ(w().SSTab1.Tabs(), 3);
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Foro");
    EXPECT_EQ(box(kForoRck), "300");
    EXPECT_EQ(box(kForoLuceForoX), "120");
    EXPECT_EQ(box(kForoLuceSolaioX), "500");
    EXPECT_DOUBLE_EQ(w().dati().v(kForoInterasseTravetti), 50);
    // Fault pinned: the automatic loads kept the block's "296.00" with a point; they are the
    // section's (hand count in CarichiAutomaticiEInvio: H 24 gives 296 kg/m²).
    EXPECT_EQ(box(kForoCaricoPermStrutturale), "296,00");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_TRUE(w().opt_TipoForo[0].Value());
    EXPECT_FALSE(w().TXT_Dati[kForoDistXVertice].Enabled());
    EXPECT_TRUE(w().OpzMateriale1.Value());
    EXPECT_FALSE(w().cmbClasseFe.Enabled());
    for (int i : {36, 37, 38, 39, 45, 46}) EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
    for (int i : {43, 44}) EXPECT_TRUE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_FALSE(Modulo.DatiModificati);
    // The preview follows a box in focus while the main window's switch is on.
    auto* ante = dynamic_cast<platform::CheckBox*>(dunor().find("CheckAnte"));
    ASSERT_NE(ante, nullptr);
    ante->SetValue(platform::vbChecked);
    w().SSTab1.select_tab(kSchedaForoForo);
    w().TXT_Dati[kForoLuceForoX].SetFocus();
    EXPECT_TRUE(w().UltimaAnteprima().disegnata);
    EXPECT_GT(w().UltimaAnteprima().Lato, 0);
}

// The switches into the record and what they enable: a cut shape opens the vertex offsets,
// fixed widths open boxes 36 … 39, 45, 46 and close the encasing, steel the other way round with
// its class chosen, the stiffness margin its box.
TEST_F(FinestraForo, GliInterruttoriAbilitanoLeCaselle) {
    w().opt_TipoForo[2].SetValue(true);
    EXPECT_EQ(w().dati().TipoForo, 2);
    EXPECT_TRUE(w().TXT_Dati[kForoDistXVertice].Enabled());
    EXPECT_EQ(w().PicTipoForo[2].BackColor(), kEvidenzaTipoForo);
    EXPECT_NE(w().PicTipoForo[0].BackColor(), kEvidenzaTipoForo);
    // Each picture shows its outline: four sides for the rectangle, six for a cut corner.
    const auto lati = [](const platform::PictureBox& p) {
        return std::count_if(p.ops().begin(), p.ops().end(),
                             [](const auto& op) { return std::holds_alternative<platform::LineOp>(op); });
    };
    EXPECT_EQ(lati(w().PicTipoForo[0]), 4);
    for (int t = 1; t < 5; ++t) EXPECT_EQ(lati(w().PicTipoForo[t]), 6) << t;
    w().chkPersonalizza.SetValue(platform::vbChecked);
    for (int i : {36, 39, 45, 46}) EXPECT_TRUE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_FALSE(w().TXT_Dati[43].Enabled());
    w().OpzMateriale2.SetValue(true);
    EXPECT_EQ(w().dati().MaterialeAcciaio, 1);
    for (int i : {36, 39, 45, 46}) EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_TRUE(w().TXT_Dati[43].Enabled());
    EXPECT_FALSE(w().chkPersonalizza.Enabled());
    EXPECT_EQ(w().cmbClasseFe.Text(), "S235");
    EXPECT_DOUBLE_EQ(w().dati().TensioneSnervamento, 235);
    // The defaults tick the stiffness margin: its box follows the check box both ways.
    EXPECT_TRUE(w().TXT_Dati[kForoMargineVariazione].Enabled());
    w().chkScarto.SetValue(platform::vbUnchecked);
    EXPECT_FALSE(w().TXT_Dati[kForoMargineVariazione].Enabled());
    w().chkScarto.SetValue(platform::vbChecked);
    EXPECT_TRUE(w().TXT_Dati[kForoMargineVariazione].Enabled());
    // The block width follows spacing minus rib when the box is ticked.
    w().chkVincoloLaterizi.SetValue(platform::vbChecked);
    EXPECT_DOUBLE_EQ(w().dati().LarghezzaLaterizio, 50 - 10);
    EXPECT_TRUE(Modulo.DatiModificati);
}

// Automatic loads: the slab depth changes box 27 at once. Hand count of one joist strip 50 cm
// wide, H 30, topping 4, rib 10, concrete 2500 and blocks 600 kg/m³: rib 0,10·0,26·2500 = 65,
// topping 0,04·0,50·2500 = 50, blocks 0,40·0,26·600 = 62,4 kg/m, over 0,50 m = 354,80 kg/m².
// Enter moves on to the next open box of the tab in front.
TEST_F(FinestraForo, CarichiAutomaticiEInvio) {
    ASSERT_EQ(Metodo.ModoCarichi, 1);
    ASSERT_DOUBLE_EQ(Materiali.PesoSpecCls, 2500);
    ASSERT_NE(Metodo.TipoCaricoFiniture, 1);
    EXPECT_TRUE(w().TXT_Dati[kForoCaricoPermStrutturale].Locked());
    w().SSTab1.select_tab(kSchedaForoSolaio);
    auto& h = w().TXT_Dati[kForoAltezzaSolaio];
    h.SetFocus();
    h.SetSelStart(0);
    h.SetSelLength(static_cast<int>(h.Text().size()));
    w().type("30");
    EXPECT_EQ(box(kForoCaricoPermStrutturale), "354,80");
    EXPECT_DOUBLE_EQ(w().dati().v(kForoCaricoPermStrutturale), 354.8);
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[kForoSpessoreSoletta].focused());
}

// Saved, read back and saved again: the same bytes; the edited boxes, shape, stiffness options
// and steel class come back, the favourable-load boxes cleared.
TEST_F(FinestraForo, SalvatoERiapertoUguale) {
    scrivi(kForoLuceForoX, "130,5");
    EXPECT_DOUBLE_EQ(w().dati().v(kForoLuceForoX), 130.5);
    w().opt_TipoForo[3].SetValue(true);
    scrivi(kForoDistXVertice, "40");
    w().chkRigFle.SetValue(platform::vbChecked);
    w().chkMostraRigid.SetValue(platform::vbChecked);
    w().OpzMateriale2.SetValue(true);
    w().cmbClasseFe.SetListIndex(2);
    w().chkFavorev_q.SetValue(platform::vbChecked);
    ASSERT_TRUE(salva("a.for"));
    const std::string primo = contenuto(lavori() / "a.for");
    ASSERT_TRUE(riapri("a.for"));
    EXPECT_EQ(box(kForoLuceForoX), "130,5");
    EXPECT_EQ(box(kForoDistXVertice), "40");
    EXPECT_TRUE(w().opt_TipoForo[3].Value());
    EXPECT_TRUE(w().chkRigFle.Value());
    EXPECT_TRUE(w().chkMostraRigid.Value());
    EXPECT_FALSE(w().chkRigTag.Value());
    EXPECT_TRUE(w().OpzMateriale2.Value());
    EXPECT_EQ(w().cmbClasseFe.Text(), "S355");
    EXPECT_EQ(w().chkFavorev_q.Value(), platform::vbUnchecked);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("b.for"));
    EXPECT_EQ(contenuto(lavori() / "b.for"), primo);
}

}  // namespace
}  // namespace dunor
