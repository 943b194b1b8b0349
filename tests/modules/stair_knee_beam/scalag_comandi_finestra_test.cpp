// The stair window's command words as the main window and the toolbars send them: the views each
// word shows after "Nascondi Controlli", the sheet words refused without a sheet or after an edit
// of the bars, the zoom history of the sheet, a word that is not one, and the stirrup dialog
// reached by an insertion by zone and by "Staf_Modifica", both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "runtime/text.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

class ComandiScalaG : public FinestraScalaG {
protected:
    void esegui() {
        apri();
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva("comandi.scg"));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    }
    std::size_t segno_ = 0;
    void segna() { segno_ = messaggi().size(); }
    std::vector<std::string> nuovi() const {
        const auto m = messaggi();
        return {m.begin() + static_cast<std::ptrdiff_t>(std::min(segno_, m.size())), m.end()};
    }
};

TEST_F(ComandiScalaG, ViewWordsShowTheirControls) {
    esegui();
    auto& v = w();
    auto& p = v.PaginaArmatura;
    const std::vector<platform::Control*> tutti{&v.Picture1, &v.HScroll1, &v.VScroll1, &v.SSTab1, &v.RTBox,
                                                &p.PicArm1,  &p.PicArm2,  &p.PicArm3,  &p.PicArm4, &p.PicArm5,
                                                &p.PicArm6,  &p.VScroll2, &v.Pic1,     &v.Pic2,    &v.Pic3,
                                                &v.PicTop,   &v.PicLef,   &v.Lb_note};
    ASSERT_TRUE(v.AggiornaCalcoli());  // the sheet of a re-check
    struct Caso {
        const char* parola;
        std::vector<platform::Control*> visibili;
    };
    const Caso casi[] = {
        {"Disegno", {&v.Picture1, &v.HScroll1, &v.VScroll1}},
        {"Chiudi Vista", {&v.SSTab1, &v.Lb_note}},
        {"Apri Relazione", {}},
        {"Chiudi Relazione", {&v.SSTab1, &v.Lb_note}},
        {"Mostra Relazione", {&v.PicTop, &v.PicLef}},
        {"Mostra Diagrammi", {&v.Pic1, &v.Pic2, &v.Pic3}},
        {"Mostra Armatura", {&p.PicArm1, &p.PicArm2, &p.PicArm3, &p.PicArm4, &p.PicArm5, &p.PicArm6, &p.VScroll2}},
        {"Chiudi Diagrammi", {}},
        {"Chiudi Armatura", {}},
        // Words of other windows, a letter's case, a trailing blank: nothing.
        {"Long_Duplica", {}},
        {"mostra armatura", {}},
        {"Mostra Armatura ", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.parola);
        v.Invia("Nascondi Controlli");
        for (platform::Control* k : tutti) ASSERT_FALSE(k->Visible()) << k->Name();
        v.Invia(c.parola);
        for (platform::Control* k : tutti)
            EXPECT_EQ(k->Visible(), std::find(c.visibili.begin(), c.visibili.end(), k) != c.visibili.end()) << k->Name();
        EXPECT_EQ(v.Tag(), "");
    }
    // "Nascondi Controlli" between two views kept the sheet's picture: it used to be cleared, and
    // "Disegno" then showed an empty sheet.
    const std::size_t disegnato = v.Picture1.ops().size();
    ASSERT_GT(disegnato, 10u);
    v.Invia("Nascondi Controlli");
    v.Invia("Disegno");
    EXPECT_EQ(v.Picture1.ops().size(), disegnato);
    v.Invia("Nascondi Controlli");
    v.Invia("Mostra Armatura");
    EXPECT_EQ(dunor().BarraStrum.Buttons(29).ToolTipText(), "Chiudi Armatura");
    EXPECT_TRUE(p.PicArm6.auto_redraw());
    v.Invia("Chiudi Armatura");
    EXPECT_FALSE(p.PicArm6.auto_redraw());
    // "Chiudi Vista" with the report button down hides the sheet and leaves the tabs hidden.
    v.Invia("Nascondi Controlli");
    v.Invia("Disegno");
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    v.Invia("Chiudi Vista");
    EXPECT_FALSE(v.Picture1.Visible() || v.SSTab1.Visible() || v.HScroll1.Visible());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrUnpressed);
    // "Chiudi Relazione" with the drawings button down hides only the report.
    v.RTBox.SetVisible(true);
    dunor().BarraStrum.Buttons(31).SetValue(platform::tbrPressed);
    v.Invia("Chiudi Relazione");
    EXPECT_FALSE(v.RTBox.Visible() || v.SSTab1.Visible());
    dunor().BarraStrum.Buttons(31).SetValue(platform::tbrUnpressed);
    // "Nuovo" empties the boxes but those an open of the emptied project works out from others.
    v.Invia("Nuovo");
    const std::map<int, std::string> calcolate = {{kSgAlzataGradino, "0"},
                                                  {kSgPedataGradino, "0"},
                                                  {kSgSfalsamentoRampe, "0,00"},
                                                  {kSgLarghezzaPignatte, "0"},
                                                  {kSgPesoTraveETompagno, "0"}};
    for (int i = 0; i < kNumCampiScalaG; ++i)
        EXPECT_EQ(v.TXT_Dati[i].Text(), calcolate.contains(i) ? calcolate.at(i) : "") << i;
}

// A sheet that does not stand, or whose bars were edited since the re-check, is neither shown,
// exported nor printed: each word says why, and no file is written.
TEST_F(ComandiScalaG, SheetWordsRefuseWithoutACurrentSheet) {
    esegui();
    auto& v = w();
    const auto dxf = lavori() / "Dxf" / "comandi.dxf";
    std::filesystem::remove(dxf);
    const std::string assente = "Il disegno esecutivo non è disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.";
    const std::string superata = "Le armature sono state modificate dopo l'ultimo \"Aggiorna Calcoli\": eseguire "
                                 "\"Aggiorna Calcoli\" per aggiornare il disegno esecutivo e la relazione.";
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno"}) {
        segna();
        v.Invia(parola);
        EXPECT_EQ(nuovi(), std::vector<std::string>{assente}) << parola;
        EXPECT_FALSE(v.Picture1.Visible());
    }
    ASSERT_TRUE(v.AggiornaCalcoli());
    ASSERT_GE(Armature.NumFerri, 1);
    Armature.Ferri.Diametro(1) += 2;  // an edit after the re-check
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno", "Zoom Piu"}) {
        segna();
        v.Invia(parola);
        EXPECT_EQ(nuovi(), std::string(parola) == "Zoom Piu" ? std::vector<std::string>{}
                                                              : std::vector<std::string>{superata})
            << parola;
    }
    EXPECT_FALSE(v.Picture1.Visible());
    EXPECT_FALSE(std::filesystem::exists(dxf));
    EXPECT_TRUE(v.UltimaStampaTavola.empty());
    EXPECT_EQ(v.ZoomDisegno.livello, 0);
}

// The sheet's zoom: in and back to the exact view, back on an empty history only redraws, and
// the history holds 100 views.
TEST_F(ComandiScalaG, ZoomHistoryOfTheSheet) {
    esegui();
    auto& v = w();
    ASSERT_TRUE(v.AggiornaCalcoli());
    v.Invia("Disegno");
    v.Picture1.scale(0, 0, 600, 400);
    v.Invia("Zoom Piu");
    EXPECT_NEAR(v.Picture1.scale_left(), 100, 1e-3);  // L + W/6
    EXPECT_NEAR(v.Picture1.scale_width(), 400, 1e-3);
    EXPECT_EQ(v.ZoomDisegno.livello, 1);
    v.Invia("Zoom Precedente");
    EXPECT_EQ(v.Picture1.scale_left(), 0);
    EXPECT_EQ(v.Picture1.scale_width(), 600);
    EXPECT_EQ(v.ZoomDisegno.livello, 0);
    v.Invia("Zoom Precedente");
    EXPECT_EQ(v.ZoomDisegno.livello, 0);
    EXPECT_EQ(v.Picture1.scale_width(), 600);
    v.Invia("Zoom Meno");
    EXPECT_NEAR(v.Picture1.scale_left(), -150, 1e-3);  // L − W/4
    for (int i = 0; i < 101; ++i) v.Invia("Zoom Piu");
    EXPECT_EQ(v.ZoomDisegno.livello, 100);
    EXPECT_EQ(v.Tag(), "");
}

// "uniforme" over each stretch, the pitch changed in the dialog: the block centred at its new
// pitch, one redraw per dialog; a pitch of 0 keeps the dialog open with its message, and
// "Annulla" then keeps the pitch proposed.
TEST_F(ComandiScalaG, UniformBlocksInEveryStretchThroughTheDialog) {
    esegui();
    auto& v = w();
    auto& p = v.PaginaArmatura;
    v.Invia("Mostra Armatura");
    const auto& s = Armature.Staffe;
    for (int tratto : {0, 1, 2}) {
        SCOPED_TRACE(tratto);
        p.Editor.TrattoCorrente = tratto;
        std::string titolo;
        bool tre = false, centrale = false;
        ui.on_modal("frmFerriStaf", [&](platform::Form& d) {
            auto& b = dynamic_cast<FrmFerriStaf&>(d);
            titolo = b.Caption();
            tre = b.Frm3Bloc.Visible() && !b.Frm1Bloc.Visible();
            centrale = DialogoFerri.FeDlg_BloccoCentr == 1 && DialogoFerri.FeDlg_BloccoSin == 0;
            b.txt_PasBlocCentr.SetText("20");
            b.cmdOK.click();
        });
        const int prima = Armature.NumStaffe, ridisegni = v.RidisegniFerri;
        EXPECT_TRUE(v.Invoca_frmFerriStaf("uniforme"));
        EXPECT_EQ(titolo, "Armatura Staffe - Campata " + std::to_string(tratto));
        EXPECT_TRUE(tre);
        EXPECT_TRUE(centrale);
        ASSERT_EQ(Armature.NumStaffe, prima + 1);
        EXPECT_EQ(v.RidisegniFerri, ridisegni + 1);
        const int j = Armature.NumStaffe;
        // The zone by hand: cover at a tip, half the 30 cm column at a support.
        const auto& t = p.Telaio;
        const double L = t.LuceTratti[static_cast<std::size_t>(tratto)];
        const double da = tratto == 0 ? t.Copriferro : 15, al = tratto == 2 ? L - t.Copriferro : L - 15;
        const double l = al - da;
        EXPECT_NEAR(s.XVerticeBlocco(j, 1), t.OrigineArm[static_cast<std::size_t>(tratto)] + da, 1e-9);
        EXPECT_NEAR(s.Lbloc(j), l, 1e-9);
        EXPECT_EQ(s.PasBloc(j), 20);
        EXPECT_NEAR(s.DistPrimaStaffa(j), (l - 20 * std::trunc(l / 20)) / 2, 1e-9);
    }

    const int j = Armature.NumStaffe;
    Armature.StaffaSel = j;
    segna();
    bool rimasto = false;
    ui.on_modal("frmFerriStaf", [&](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriStaf&>(d);
        EXPECT_TRUE(b.Frm1Bloc.Visible());
        b.txt_PasBloc.SetText("0");
        b.cmdOK.click();
        rimasto = b.Visible();
        b.cmdAnnulla.click();
    });
    v.Invia("Staf_Modifica");
    EXPECT_TRUE(rimasto);
    EXPECT_EQ(nuovi(), std::vector<std::string>{"Blocco: il passo deve essere un numero maggiore di zero."});
    EXPECT_EQ(s.PasBloc(j), 20);
    EXPECT_EQ(v.Tag(), "");
}

// Three blocks split at the knees, "Annulla": they stay as proposed (15, 20, 15) with their
// offsets; with the table nearly full the insertion is refused whole and no dialog opens.
TEST_F(ComandiScalaG, ThreeBlocksCancelledAndAFullTable) {
    esegui();
    auto& v = w();
    auto& p = v.PaginaArmatura;
    v.Invia("Mostra Armatura");
    p.Editor.TrattoCorrente = 1;
    ui.on_modal("frmFerriStaf", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriStaf&>(d);
        EXPECT_EQ(DialogoFerri.FeDlg_BloccoSin + DialogoFerri.FeDlg_BloccoCentr + DialogoFerri.FeDlg_BloccoDes, 3);
        b.txt_PasBlocSin.SetText("10");
        b.cmdAnnulla.click();
    });
    const int prima = Armature.NumStaffe;
    EXPECT_FALSE(v.Invoca_frmFerriStaf("sin_des"));
    ASSERT_EQ(Armature.NumStaffe, prima + 3);
    const auto& s = Armature.Staffe;
    EXPECT_EQ(s.PasBloc(prima + 1), 15);
    EXPECT_EQ(s.PasBloc(prima + 2), 20);
    EXPECT_EQ(s.PasBloc(prima + 3), 15);
    EXPECT_EQ(s.DistPrimaStaffa(prima + 1), 0);
    EXPECT_GT(s.LunghezzaStaffa(prima + 2), 0);

    Armature.NumStaffe = 18;
    const std::size_t aperti = ui.modal_shows().size();
    segna();
    EXPECT_FALSE(v.Invoca_frmFerriStaf("sin_des"));
    EXPECT_EQ(nuovi(), std::vector<std::string>{"Non è possibile inserire ulteriori blocchi di staffe"});
    EXPECT_EQ(Armature.NumStaffe, 18);
    EXPECT_EQ(ui.modal_shows().size(), aperti);
}

// A bar double-clicked on the editor opens the bar dialog on it: OK with a count of 4 and
// "2/3 di campata" changes the group and moves its ends (2 × 540 / 3 from the left support
// axis); "Annulla" leaves the bar as it was. Each dialog ends in one redraw.
TEST_F(ComandiScalaG, ABarDoubleClickedThroughTheDialog) {
    esegui();
    auto& v = w();
    auto& p = v.PaginaArmatura;
    v.Invia("Mostra Armatura");
    auto& f = Armature.Ferri;
    int i = 0;
    // A straight bar; the picker lets a later row win, so the last of them.
    for (int k = 1; k <= Armature.NumFerri; ++k)
        if (rt::trim(f.TipoFerro(k).str()).starts_with("app_")) i = k;
    ASSERT_GT(i, 0);
    ASSERT_EQ(f.NumVertici(i), 2);
    // Laid over the whole span first, so that the dialog offers its main lengths.
    const double O1 = p.Telaio.OrigineArm[1], L = p.Telaio.LuceTratti[1];
    f.XVertice(i, 1) = O1 + 0.0, f.XVertice(i, 2) = O1 + L;
    const auto doppio = [&] {
        const double x = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, y = f.YVertice(i, 1);
        p.PicArm6.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(-y));
        p.PicArm6.double_click();
    };
    std::string posizione;
    ui.on_modal("frmFerriLong", [&](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        posizione = b.LabelPos.Caption();
        b.cmbNumFer.choose("4");
        b.cmbLprinc.choose("2/3 di campata");
        b.cmbRifLprinc.choose("da sinistra");
        b.cmdOK.click();
    });
    int ridisegni = v.RidisegniFerri;
    doppio();
    EXPECT_EQ(Armature.FerroSel, i);
    EXPECT_TRUE(posizione.starts_with("Posizione " + std::to_string(f.NumPosizione(i)) + "  -  ")) << posizione;
    EXPECT_EQ(v.RidisegniFerri, ridisegni + 1);
    EXPECT_EQ(f.NumFerriGruppo(i), 4);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), O1);
    EXPECT_DOUBLE_EQ(f.XVertice(i, f.NumVertici(i)), O1 + 2 * L / 3);
    EXPECT_TRUE(rt::trim(f.TestoFerro(i).str()).starts_with("4")) << f.TestoFerro(i).str();

    const double x1 = f.XVertice(i, 1), xn = f.XVertice(i, f.NumVertici(i));
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        b.cmbNumFer.choose("9");
        b.cmbLprinc.choose("1/2 campata");
        b.cmdAnnulla.click();
    });
    ridisegni = v.RidisegniFerri;
    Armature.FerroSel = i;
    v.Invia("Long_Modifica");
    EXPECT_EQ(v.RidisegniFerri, ridisegni + 1);
    EXPECT_EQ(f.NumFerriGruppo(i), 4);
    EXPECT_EQ(f.XVertice(i, 1), x1);
    EXPECT_EQ(f.XVertice(i, f.NumVertici(i)), xn);
}

// The reinforcement toolbar as the user reaches it: 28 buttons over the editor; "Salva armatura
// corrente" writes the ".arm" and leaves the project's changes unsaved (saving the bars used to
// mark the project saved, and a changed width was lost on the close without a question); a bar
// changed and the file loaded brings it back; "Aggiorna Calcoli" makes the re-check; deleting
// everything asks first.
TEST_F(ComandiScalaG, ToolbarSavesLoadsRechecksAndDeletes) {
    esegui();
    auto& v = w();
    v.Invia("Mostra Armatura");
    auto& barra = v.BarraArmature;
    ASSERT_EQ(barra.ButtonCount(), 28);
    EXPECT_TRUE(barra.Visible());
    scrivi(kSgLarghezzaRampa, "125", 1);
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(v.Risultati.riuscito);
    v.Invia("Mostra Armatura");
    Modulo.DatiModificati = true;  // the width typed since the last save of the project
    const auto arm = lavori() / "comandi.arm";
    std::filesystem::remove(arm);
    barra.click_button(2);
    EXPECT_TRUE(std::filesystem::exists(arm));
    EXPECT_TRUE(Modulo.DatiModificati);
    const int d = Armature.Ferri.Diametro(1);
    Armature.Ferri.Diametro(1) = d + 4;
    barra.click_button(1);
    EXPECT_EQ(Armature.Ferri.Diametro(1), d);

    EXPECT_FALSE(v.Riesame.has_value());
    barra.click_button(27);
    EXPECT_TRUE(v.Riesame.has_value());

    const int nf = Armature.NumFerri;
    segna();
    ui.answer_message(platform::vbNo);
    barra.click_button(24);
    ASSERT_EQ(nuovi().size(), 1u);
    EXPECT_EQ(Armature.NumFerri, nf);
    ui.answer_message(platform::vbYes);
    barra.click_button(24);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);

    // The close still asks about the project's changes.
    segna();
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_FALSE(nuovi().empty());
    EXPECT_TRUE(nuovi()[0].starts_with("Salvare le modifiche")) << nuovi()[0];
    Modulo.DatiModificati = false;
}

}  // namespace
}  // namespace dunor::testing
