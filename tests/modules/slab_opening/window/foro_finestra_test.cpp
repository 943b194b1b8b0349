// The slab-opening window as a user drives it, headless: opened from "&Struttura" with the
// defaults block, the switches and what they enable, the lists, the project saved, read back
// and saved again unchanged, and the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/util/numeri_input.h"
#include "modules/slab_opening/analysis/foro_file.h"
#include "modules/slab_opening/analysis/foro_validazione.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "runtime/format.h"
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

// "Solaio a doppia nervatura" comes back ticked (pins its loss: it was never written, so a ticked
// double rib reopened as a single one and the equivalent slab's stiffness changed unseen). A file
// of the older layout, without the flag, opens with the box unticked.
TEST_F(FinestraForo, DoppiaNervaturaSalvataERiaperta) {
    w().chkDoppiaNervatura.SetValue(platform::vbChecked);
    ASSERT_TRUE(salva("doppia.for"));
    const std::string primo = contenuto(lavori() / "doppia.for");
    ASSERT_TRUE(riapri("doppia.for"));
    EXPECT_EQ(w().chkDoppiaNervatura.Value(), platform::vbChecked);
    EXPECT_EQ(w().dati().DoppiaNervatura, 1);
    ASSERT_TRUE(salva("doppia2.for"));
    EXPECT_EQ(contenuto(lavori() / "doppia2.for"), primo);

    // The same project as an older version wrote it: its stiffness line holds only the digits.
    std::string vecchio = primo;
    const std::size_t riga9 = [&] {
        std::size_t p = 0;
        for (int k = 0; k < 9; ++k) p = vecchio.find('\n', p) + 1;
        return p;
    }();
    const std::size_t fine = vecchio.find_first_of("\r\n", riga9);
    ASSERT_EQ(vecchio.substr(riga9, fine - riga9), "15");
    vecchio.erase(fine - 1, 1);
    std::ofstream(lavori() / "vecchio.for", std::ios::binary) << vecchio;
    ASSERT_TRUE(riapri("vecchio.for"));
    EXPECT_EQ(w().chkDoppiaNervatura.Value(), platform::vbUnchecked);
    EXPECT_EQ(w().dati().DoppiaNervatura, 0);
    EXPECT_EQ(box(kForoLuceSolaioX), "500");
}


// The keys a box takes: the point becomes the comma of an Italian system, a second separator and
// every other key are refused, Enter moves on within the tab in front. Pins the missing filter
// ("1.5" stayed "1.5", "-3a" stayed as typed) and the comma: refused, "2,5" typed would read 25.
TEST_F(FinestraForo, TastiDelleCaselle) {
    w().SSTab1.select_tab(kSchedaForoSolaio);
    const struct {
        const char* tasti;
        const char* testo;
    } casi[] = {{"1.5", "1,5"}, {"1.5.", "1,5"}, {"1.5,", "1,5"}, {"2,5", "2,5"}, {"-3a", "3"}, {"4 b", "4"}};
    for (const auto& c : casi) {
        auto& b = w().TXT_Dati[kForoCopriferro];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        w().type(c.tasti);
        EXPECT_EQ(box(kForoCopriferro), c.testo) << c.tasti;
    }
    EXPECT_DOUBLE_EQ(w().dati().v(kForoCopriferro), 4);
    const struct {
        int scheda, da, a;
    } invio[] = {{kSchedaForoElastici, kForoCoeffOmog, kForoRck},
                 {kSchedaForoForo, kForoDistanzaForoY, kForoLuceForoX},
                 {kSchedaForoSolaio, kForoCopriferro, kForoLuceSolaioX}};
    for (const auto& c : invio) {
        w().SSTab1.select_tab(c.scheda);
        w().TXT_Dati[c.da].SetFocus();
        w().press_key(13);
        EXPECT_TRUE(w().TXT_Dati[c.a].focused()) << c.da;
        EXPECT_FALSE(box(c.da).empty());
    }
}

// The "..." of the loads opens the module options on their self-weight page; closed with OK and
// automatic loads, box 35 takes the finishes the page now says: a 4 cm screed of 2000 kg/m³ adds
// 0,04 · 2000 = 80 kg/m²; "Annulla" changes nothing. Pins the button that did nothing.
TEST_F(FinestraForo, PesoProprioDalPulsante) {
    ASSERT_EQ(Metodo.ModoCarichi, 1);
    ASSERT_TRUE(w().cmdCaricoPerm.Visible());
    const double g2 = w().dati().v(kForoCaricoPermNonStrutturale);
    for (const char* tasto : {"cmd_Annulla", "cmd_OK"}) {
        bool pagina = false;
        ui.on_modal("Opzioni", [&](platform::Form& d) {
            pagina = Modulo.PaginaOpzioni == "Peso Proprio";
            d.control<platform::CheckBox>("chkMasset", kModuloForo).click();
            d.control<platform::CommandButton>(tasto).click();
        });
        w().SSTab1.select_tab(kSchedaForoSolaio);
        w().cmdCaricoPerm.click();
        EXPECT_TRUE(pagina) << tasto;
    }
    EXPECT_NEAR(w().dati().v(kForoCaricoPermNonStrutturale), g2 + 80, 1e-9);
    EXPECT_EQ(box(kForoCaricoPermNonStrutturale), rt::format_number(g2 + 80, "0.00"));
}

// Steel rim beams with one profile: the 75 profiles in the catalogue's order, the list open only
// while "Profilo" is ticked, "S355" and "IPE 300" stored as the code "21368" and shown again.
TEST_F(FinestraForo, AcciaioConUnProfilo) {
    ASSERT_EQ(w().cmbProfilo.ListCount(), kNumProfiliForo);
    EXPECT_EQ(w().cmbProfilo.List(0), "HEA 100");
    EXPECT_EQ(w().cmbProfilo.List(kNumProfiliForo - 1), "IPE 600");
    w().SSTab1.select_tab(kSchedaForoForo);
    w().OpzMateriale2.click();
    EXPECT_EQ(w().cmbClasseFe.Text(), "S235");
    EXPECT_EQ(w().cmbProfilo.Text(), "HEA 100");
    EXPECT_FALSE(w().cmbProfilo.Enabled());
    w().chkProfilo.click();
    EXPECT_TRUE(w().cmbProfilo.Enabled());
    w().cmbClasseFe.SetListIndex(2);
    w().cmbProfilo.SetListIndex(PosizioneProfiloForo("IPE 300") - 1);
    EXPECT_EQ(w().dati().ProfiloScelto, 67);
    ASSERT_TRUE(salva("acciaio.for"));
    const std::string file = contenuto(lavori() / "acciaio.for");
    EXPECT_NE(file.find("\r\n21368\r\n"), std::string::npos);
    ASSERT_TRUE(riapri("acciaio.for"));
    EXPECT_EQ(w().cmbClasseFe.Text(), "S355");
    EXPECT_EQ(w().cmbProfilo.Text(), "IPE 300");
    EXPECT_TRUE(w().cmbProfilo.Enabled());
    EXPECT_DOUBLE_EQ(w().dati().TensioneSnervamento, 355);
    w().SSTab1.select_tab(kSchedaForoForo);
    w().chkProfilo.click();
    EXPECT_FALSE(w().cmbProfilo.Enabled());
}

// Fault pinned: the first 30 of a project's 86 lines opened with no message over the project
// open before (the title the new file's, the rim beams empty). Refused with the message; the
// open project stays, its boxes and its name.
TEST_F(FinestraForo, ProgettoTroncatoRifiutatoProgettoIntatto) {
    scrivi(kForoLuceForoX, "77");
    ASSERT_TRUE(salva("buono.for"));
    const std::vector<std::string> r = righe(contenuto(lavori() / "buono.for"));
    ASSERT_EQ(r.size(), 86u);
    scrivi_file("corto.for", r, 30);
    const std::size_t prima = messaggi().size();
    ui.answer_file_dialog((lavori() / "corto.for").string());
    dunor().MNU_File_Apri.click();
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_EQ(messaggi().back(), kMessaggioFileForoNonValido);
    ASSERT_NE(dynamic_cast<Foro*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(box(kForoLuceForoX), "77");
    EXPECT_DOUBLE_EQ(w().dati().v(kForoLuceForoX), 77);
    EXPECT_EQ(Percorsi.NomeFile, "buono.for");
}

// Fault pinned: a steel project whose code names no class and no profile of the lists opened
// showing "S235" and "HEA 100", values the file does not hold, and a run used them. The lists
// stay without a selection, the run asks for each choice in turn, and a save writes what is
// shown.
TEST_F(FinestraForo, CodiceMaterialeSenzaVociLasciaLeListeVuote) {
    w().SSTab1.select_tab(kSchedaForoForo);
    w().OpzMateriale2.click();
    w().chkProfilo.click();
    ASSERT_TRUE(salva("acciaio.for"));
    std::vector<std::string> r = righe(contenuto(lavori() / "acciaio.for"));
    ASSERT_EQ(r[60], "2111");
    r[60] = "21999";  // class 9 of 4, profile 99 of 75
    scrivi_file("fuori.for", r, r.size());
    ASSERT_TRUE(riapri("fuori.for"));
    EXPECT_TRUE(w().OpzMateriale2.Value());
    EXPECT_EQ(w().cmbClasseFe.ListIndex(), -1);
    EXPECT_EQ(w().cmbProfilo.ListIndex(), -1);
    EXPECT_EQ(w().cmbClasseFe.Text(), "");
    EXPECT_EQ(w().cmbProfilo.Text(), "");
    elabora();
    EXPECT_EQ(messaggi().back(), "Selezionare la classe dell'acciaio dei profilati dall'elenco.");
    EXPECT_EQ(w().Risultati(), nullptr);
    ASSERT_TRUE(salva("mostrato.for"));
    EXPECT_EQ(righe(contenuto(lavori() / "mostrato.for"))[60], "2100") << "what the lists show";
    w().SSTab1.select_tab(kSchedaForoForo);
    w().cmbClasseFe.SetListIndex(1);
    elabora();
    EXPECT_EQ(messaggi().back(), "Selezionare il profilo delle travi di cerchiatura dall'elenco.");
    EXPECT_EQ(w().Risultati(), nullptr);
    w().SSTab1.select_tab(kSchedaForoForo);
    w().cmbProfilo.SetListIndex(PosizioneProfiloForo("IPE 300") - 1);
    elabora();
    ASSERT_NE(w().Risultati(), nullptr) << messaggi().back();
    EXPECT_EQ(w().Risultati()->Sup.Profilo.Nome, "IPE 300");
}

// The whole input as a user gives it, then saved, closed and opened again: the lists, every
// shape, fixed widths on and off, automatic values on and off, both methods, the "SI" units.
// The permanent load of H 26, s 5, b 12, i 60 at 2500 kg/m³ with blocks of 600 kg/m³, by hand:
// (2500·21·12 + 2500·60·5 + 600·21·48) / 10000 × 100 / 60 = 330,80 kg/m².
TEST_F(FinestraForo, PercorsoCompletoSalvatoERiaperto) {
    const auto digita = [this](int i, const char* testo) {
        const int scheda = SchedaCasellaForo(i);
        if (scheda >= 0) w().SSTab1.select_tab(scheda);
        auto& b = w().TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        w().type(testo);
        EXPECT_EQ(b.Text(), testo) << i;
    };
    // Dati Elastici: the lists write their boxes, the stresses follow Rck until they are manual.
    w().SSTab1.select_tab(kSchedaForoElastici);
    w().Combo2.SetListIndex(5);
    EXPECT_EQ(box(kForoRck), "350");
    EXPECT_EQ(box(kForoSigmaCAmm), rt::number_text(TensioniAmmissibiliDaRck(350)[0]));
    w().Combo1.SetListIndex(1);
    EXPECT_EQ(box(kForoFyk), "4300");
    dunor().Op_Tensioni1.click();
    EXPECT_FALSE(w().TXT_Dati[kForoSigmaCAmm].Locked());
    digita(kForoSigmaCAmm, "95");
    digita(kForoCoeffOmog, "10");
    // Foro: every shape through its picture, the last one with its vertex.
    w().SSTab1.select_tab(kSchedaForoForo);
    for (int t = 0; t < 5; ++t) {
        w().PicTipoForo[t].click();
        EXPECT_TRUE(w().opt_TipoForo[t].Value()) << t;
        EXPECT_EQ(w().TXT_Dati[kForoDistXVertice].Enabled(), t != 0) << t;
    }
    w().PicTipoForo[3].click();
    digita(kForoLuceForoX, "130");
    digita(kForoLuceForoY, "90");
    digita(kForoDistXVertice, "40");
    digita(kForoDistYVertice, "30");
    w().chkPersonalizza.click();
    for (int i : {36, 37, 38, 39}) digita(i, "25");
    digita(kForoAltezzaTraveSin, "30");
    digita(kForoAltezzaTraveDes, "28");
    w().chkPersonalizza.click();
    for (int i : {36, 45, 46}) EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_EQ(box(kForoAltezzaTraveDes), "28");
    w().SSTab1.select_tab(kSchedaForoForo);
    w().chkPersonalizza.click();
    w().chkRigTag.click();
    w().cmbApproxDecim.SetListIndex(2);
    // Solaio: the automatic loads follow the section, then turn manual.
    digita(kForoAltezzaSolaio, "26");
    digita(kForoSpessoreSoletta, "5");
    digita(kForoSpessoreNervatura, "12");
    digita(kForoInterasseTravetti, "60");
    EXPECT_EQ(box(kForoCaricoPermStrutturale), "330,80");
    dunor().Op_Carichi1.click();
    EXPECT_FALSE(w().cmdCaricoPerm.Visible());
    digita(kForoCaricoPermStrutturale, "350");
    digita(kForoCaricoPermNonStrutturale, "180");
    digita(kForoCaricoAccidentale, "250");
    // Limit states show their own boxes; the "SI" units their labels.
    dunor().OpzSL.click();
    EXPECT_TRUE(w().TXT_Dati[kForoFcd].Visible());
    EXPECT_FALSE(w().TXT_Dati[kForoSigmaCAmm].Visible());
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kForoRck].Caption(), "[daN/cm²]");
    EXPECT_EQ(w().LB_UniMis[kForoCaricoAccidentale].Caption(), "[daN/m²]");

    std::array<std::string, kNumCampiForo> testi;
    for (int i = 0; i < kNumCampiForo; ++i) testi[i] = box(i);
    ASSERT_TRUE(salva("percorso.for"));
    const std::string primo = contenuto(lavori() / "percorso.for");
    ASSERT_TRUE(riapri("percorso.for"));
    for (int i = 0; i < kNumCampiForo; ++i) EXPECT_EQ(box(i), testi[i]) << i;
    EXPECT_TRUE(w().opt_TipoForo[3].Value());
    EXPECT_TRUE(w().chkPersonalizza.Value());
    EXPECT_TRUE(w().chkRigTag.Value());
    EXPECT_TRUE(dunor().OpzSL.Value());
    EXPECT_TRUE(dunor().Op_Tensioni1.Value());
    EXPECT_TRUE(dunor().Op_Carichi1.Value());
    EXPECT_EQ(w().Combo2.Text(), "C28/35");
    EXPECT_EQ(w().Combo1.Text(), "Fe B44k");
    EXPECT_TRUE(w().TXT_Dati[kForoAltezzaTraveSin].Enabled());
    ASSERT_TRUE(salva("percorso2.for"));
    EXPECT_EQ(contenuto(lavori() / "percorso2.for"), primo);
    // The input passes both checks and the run gives its results.
    elabora();
    EXPECT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    Unita.SistemaUniMis = "ST";
}

}  // namespace
}  // namespace dunor
