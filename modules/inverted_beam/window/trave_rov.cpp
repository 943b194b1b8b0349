#include "modules/inverted_beam/window/trave_rov.h"

#include <filesystem>

#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/inverted_beam/analysis/trave_rov_file.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "modules/inverted_beam/analysis/trave_rov_validazione.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kVoci[kNumCampiTraveRov] = {
    "Numero di campate:",
    "Costante elastica:",
    "Sporgenza sottofondazione:",
    "Copriferro:",
    "Resistenza caratteristica cubica (Rck):",
    "Tensione ammissibile del cls:",
    "Tensione tangenziale da taglio minima:",
    "Tensione tangenziale da taglio massima:",
    "Tensione tangenziale da taglio e torsione:",
    "Tensione ammissibile del ferro:",
    "Resistenza di calcolo:",
    "Resistenza di calcolo tangenziale:",
    "Resistenza di calcolo a trazione:",
    "Resistenza caratteristica di snervamento:",
    "Resistenza di calcolo:",
    "Coefficiente di omogeneizzazione:",
    "Carico limite di esercizio:",
};

// The frame of each box: 0 "Trave", 1 "Terreno", 2 "Calcestruzzo", 3 "Acciaio".
constexpr int kFrameCasella[kNumCampiTraveRov] = {0, 1, 0, 0, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3, 3, 1};

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

std::string caso(const char* tag, int i) { return std::string(tag) + std::to_string(i) + " "; }

}  // namespace

TraveRov::TraveRov(platform::MdiForm& principale)
    : FinestraModulo(principale, "TraveRov", kModuloTraveRovescia,
                     {LeggiCorpoTraveRov, ScriviOpzioniTraveRov, LeggiOpzioniTraveRov}, kMessaggioFileTraveRovNonValido) {
    crea_controlli();
    crea_barra_armature();
    collega_eventi();
    collega_comandi();
    collega_barra_armature();
    DatiIniziali();
}

void TraveRov::crea_controlli() {
    SetCaption("Trave Rovescia");
    SSTab1.set_geometry_twips(70, 100, 11700, 6800);
    SSTab1.SetTabCaption(0, "Dati Elastici");
    SSTab1.SetTabCaption(1, "Campate");
    SSTab1.SetTabCaption(2, "&Carichi concentrati");

    Frame1.SetCaption("Trave");
    Frame1.set_geometry_twips(150, 420, 6450, 1340);
    Frame2.SetCaption("Terreno");
    Frame2.set_geometry_twips(6750, 420, 4800, 1000);
    frm_cls.SetCaption("Calcestruzzo");
    frm_cls.set_geometry_twips(150, 1800, 6450, 2830);
    frm_fe.SetCaption("Acciaio");
    frm_fe.set_geometry_twips(150, 4670, 6450, 1530);
    LB_Cls.SetCaption("Classe del calcestruzzo:");
    LB_Cls.set_geometry_twips(150, 360, 3900, 255);
    Combo2.set_geometry_twips(4100, 300, 1500, 315);
    Combo2.SetStyle(platform::vbComboDropdownList);
    LB_Acciaio.SetCaption("Tipo di acciaio:");
    LB_Acciaio.set_geometry_twips(150, 360, 3900, 255);
    Combo1.set_geometry_twips(4100, 300, 1500, 315);
    Combo1.SetStyle(platform::vbComboDropdownList);
    platform::Frame* frames[4] = {&Frame1, &Frame2, &frm_cls, &frm_fe};
    for (int i = 0; i < kNumCampiTraveRov; ++i) {
        platform::Frame& f = *frames[kFrameCasella[i]];
        LB_Voce.add(i, f).SetCaption(kVoci[i]);
        TXT_Dati.add(i, f).SetAlignment(platform::vbRightJustify);
        LB_UniMis.add(i, f);
    }
    LB_UniMis[2].SetCaption("[cm]");
    LB_UniMis[3].SetCaption("[cm]");
    // Trave: boxes 0, 2, 3; Terreno: boxes 1 and 16 (narrower labels, the frame beside).
    const int trave[3] = {0, 2, 3};
    for (int k = 0; k < 3; ++k) {
        const int i = trave[k];
        const double top = 240 + 360 * k;
        LB_Voce[i].set_geometry_twips(150, top + 60, 3900, 255);
        TXT_Dati[i].set_geometry_twips(4100, top, 1100, 300);
        LB_UniMis[i].set_geometry_twips(5300, top + 60, 1000, 255);
    }
    const int terreno[2] = {1, 16};
    for (int k = 0; k < 2; ++k) {
        const int i = terreno[k];
        const double top = 240 + 360 * k;
        LB_Voce[i].set_geometry_twips(120, top + 60, 2500, 255);
        TXT_Dati[i].set_geometry_twips(2650, top, 900, 300);
        LB_UniMis[i].set_geometry_twips(3620, top + 60, 1100, 255);
    }
    lbCostante.set_geometry_twips(6750, 1560, 4800, 255);
    lbCostante.SetVisible(false);
    GridCostante.set_geometry_twips(6750, 1860, 2750, 2450);
    GridCostante.SetVisible(false);

    const char* titoli[kPagineTraveRov] = {"Dati Geometrici e Peso Proprio", "Definizione Appoggi e Carichi concentrati"};
    for (int p = 0; p < kPagineTraveRov; ++p) {
        platform::TabPage& pagina = SSTab1.page(p + 1);
        auto& titolo = LB_Campate3.add(p, pagina);
        titolo.SetCaption(titoli[p]);
        titolo.SetFontBold(true);
        titolo.set_geometry_twips(150, 480, 5000, 255);
        auto& g = GridTraRov.add(p, pagina);
        g.set_geometry_twips(150, 800, 7400, 3650);
        auto& editor = txtCella.add(p, pagina);
        editor.SetVisible(false);
        editor.SetAlignment(platform::vbCenter);
        g.add_cell_editor(editor);
        if (p == 1) g.add_cell_editor(cmb_Codice);
        const char* didascalie[5] = {"Copia", "Incolla", "Applica", "Cancella", "Annulla"};
        platform::ControlArray<platform::CommandButton>* tasti[5] = {&Tasto_Copia, &Tasto_Incolla, &Tasto_Griglia_OK,
                                                                     &Tasto_Cancella, &Tasto_Griglia_Annulla};
        for (int t = 0; t < 5; ++t) {
            auto& b = tasti[t]->add(p, pagina);
            b.SetCaption(didascalie[t]);
            b.set_geometry_twips(150 + 1150 * t, 4560, 1100, 360);
        }
        auto& l2 = Label2.add(p, pagina);
        l2.SetCaption("Selezione celle:");
        l2.set_geometry_twips(6000, 4620, 1400, 255);
        Label1.add(p, pagina).set_geometry_twips(7400, 4620, 1400, 255);
        auto& nota = txtNote.add(p, pagina);
        nota.SetMultiLine(true);
        nota.SetLocked(true);
        nota.set_geometry_twips(150, 5060, 7400, 800);
    }
    cmb_Codice.SetVisible(false);
    cmb_Codice.SetStyle(platform::vbComboDropdownList);
    cmb_Codice.set_geometry_twips(0, 0, 660, 315);

    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Picture1, &HScroll1, &VScroll1, &RTBox, &PicTop, &PicLef, &Pic1, &Pic2, &Pic3, &Pic4, &VScroll2,
             &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6})
        c->SetVisible(false);
    // The result pages' separators wait for their pages: shown at their first place, the window's
    // corner, they would lie over the tab strip.
    for (int i = 0; i <= 4; ++i) {
        Separatore[i].SetVisible(false);
        Separatore[i].SetTabStop(false);
    }
}

void TraveRov::collega_eventi() {
    PaginaArmatura.Collega();
    collega_editor();
    VisteRisultati.Collega();
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { trappa(caso("06-T.D.C, case ", i), [&] { TXT_Dati_Change(i); }); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { trappa("06-T.D.GF ", [&] { TXT_Dati_GotFocus(i); }); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { trappa("06-T.D.LF ", [&] { TXT_Dati_LostFocus(i); }); });
    Combo1.Click = [this] { trappa("06-C1.C ", [&] { Combo1_Click(); }); };
    Combo2.Click = [this] { trappa("06-C2.C ", [&] { Combo2_Click(); }); };
    SSTab1.Click = [this](int prima) { trappa("06-SST1.C ", [&] { SSTab1_Click(prima); }); };
    SSTab1.MouseMove = [](int, int, float, float) {
        AttivaMenuFile();
        ScriviBarraStato("");
    };
    txtCella.on(&platform::TextBox::Change, [this](int p) { trappa("06-TC.C ", [&] { txtCella_Change(p); }); });
    txtCella.on(&platform::TextBox::KeyPress, [this](int p, int& k) { txtCella_KeyPress(p, k); });
    txtCella.on(&platform::TextBox::KeyDown, [this](int p, int& k, int s) { trappa("06-EKC ", [&] { txtCella_KeyDown(p, k, s); }); });
    txtCella.on(&platform::TextBox::GotFocus, [this](int p) {
        txtCella[p].SetSelStart(static_cast<int>(txtCella[p].Text().size()));
    });
    txtCella.on(&platform::TextBox::LostFocus, [this](int p) { txtCella[p].SetVisible(false); });
    txtCella.on(&platform::TextBox::DblClick, [this](int p) {
        txtCella[p].SetSelStart(0);
        txtCella[p].SetSelLength(static_cast<int>(txtCella[p].Text().size()));
    });
    GridTraRov.on(&platform::Grid::RowColChange, [this](int p) { trappa("06-GTR.RCC ", [&] { Grid_RowColChange(p); }); });
    GridTraRov.on(&platform::Grid::Click, [this](int p) { trappa("06-GTR.C ", [&] { Grid_Click(p); }); });
    GridTraRov.on(&platform::Grid::LeaveCell, [this](int p) { trappa("06-GTR.LC ", [&] { Grid_LeaveCell(p); }); });
    GridTraRov.on(&platform::Grid::KeyPress, [this](int p, int& k) { trappa("06-GTR.KP ", [&] { Grid_KeyPress(p, k); }); });
    GridTraRov.on(&platform::Grid::DblClick, [this](int p) { trappa("06-GTR.DC ", [&] { Grid_DblClick(p); }); });
    GridTraRov.on(&platform::Grid::KeyDown, [this](int p, int& k, int s) { trappa("06-GTR.KD ", [&] { Grid_KeyDown(p, k, s); }); });
    GridTraRov.on(&platform::Grid::SelChange, [this](int p) { Grid_SelChange(p); });
    Tasto_Griglia_OK.on(&platform::CommandButton::Click, [this](int p) { trappa("06-AG ", [&] { AcquisisciGriglia(p); Anteprima(kAnteprimaCampate + p); }); });
    Tasto_Copia.on(&platform::CommandButton::Click, [this](int p) { trappa("06-T.Co.C ", [&] { Copia(p); }); });
    Tasto_Incolla.on(&platform::CommandButton::Click, [this](int p) { trappa("06-T.I.C ", [&] { Incolla(p); }); });
    Tasto_Cancella.on(&platform::CommandButton::Click, [this](int p) { trappa("06-T.Ca.C ", [&] { Cancella(p); }); });
    Tasto_Griglia_Annulla.on(&platform::CommandButton::Click, [this](int p) { trappa("06-RG ", [&] { RipristinaGriglia(p); }); });
    const auto aiuto = [](const char* testo) { return [testo](int, int, int, float, float) { ScriviBarraStato(testo); }; };
    Tasto_Copia.on(&platform::CommandButton::MouseMove, aiuto("Copia nella memoria il contenuto delle celle selezionate."));
    Tasto_Incolla.on(&platform::CommandButton::MouseMove, aiuto("Copia nelle celle selezionate il contenuto della memoria."));
    Tasto_Cancella.on(&platform::CommandButton::MouseMove, aiuto("Cancella il contenuto delle celle selezionate."));
    cmb_Codice.DropDown = [this] { cmb_Codice.SetWidth(2900); };
    cmb_Codice.Click = [this] {
        cmb_Codice.SetWidth(660);
        trappa("06-CC.C ", [&] { scrivi_codice(); });
    };
    cmb_Codice.LostFocus = [this] {
        cmb_Codice.SetWidth(660);
        cmb_Codice.SetVisible(false);
    };
}

void TraveRov::Caricamento() {
    // The report page, measured on the printer (or the printer layer's default page), gives the
    // window its size when it is not maximised.
    if (MisuraPaginaRelazione("06-F.L ", LarghezzaStampa, AltezzaStampa) && LarghezzaStampa > 0 && AltezzaStampa > 0) {
        if (WindowState() != platform::vbNormal) SetWindowState(platform::vbNormal);
        Move(Left(), Top(), LarghezzaStampa + 200, AltezzaStampa + 800);
    }
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiTraveRov;
    Modulo.GrigliaPronta = false;
    DisattivaZoom();
}

void TraveRov::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloTraveRovescia);
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    // Either mode locks the derived strengths.
    OpzioneTensioni();
    Modulo.GrigliaPronta = true;
    AttivaCombo();
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, txt_snap, 5, false);
    Relazione.LarghRighello = 680;
    Relazione.AltRighello = 567;
    RTBox.SetFontSize(10);
    Anteprima(kAnteprimaNessuno);
}

void TraveRov::AcquisisciInterruttori() {
    dati_.AnalisiTutteCdC = Metodo.AnalisiTutteCdC ? 1 : 0;
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
}

void TraveRov::AcquisisciTutto() {
    AcquisisciInterruttori();
    for (int i = 0; i < kNumCampiTraveRov; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    const int n = dati_.NumCampate;
    AcquisisciParametriRov(dati_);
    dati_.NumCampate = n;
    aggiorna_materiali();
    for (int p = 0; p < kPagineTraveRov; ++p) AcquisisciGriglia(p);
}

void TraveRov::ScritturaDati(rt::TextFileWriter& f) {
    AcquisisciInterruttori();
    for (int i = 0; i < kNumCampiTraveRov; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoTraveRov(f, dati_);
    // A code written as 1 is shown so.
    if (Metodo.MetodoCalcolo == 1) RiempiGriglia(1);
}

void TraveRov::DatiIniziali() {
    DatiTraveRov d;
    DimensionaTraveRov(d, 1);
    d.TestoDati[kRovNumCampate] = "1";
    dati_ = std::move(d);
}

void TraveRov::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Modulo.GrigliaPronta = false;
    MostraInterruttori({dati_.AnalisiTutteCdC, dati_.InsArmatureAuto, dati_.ModoCarichi, dati_.ModoTensioni,
                        dati_.MetodoCalcolo, std::nullopt});
    AggiornaUniMis();
    MostraParametri();
    // The derived boxes, and with automatic stresses the allowable ones, as the class gives them
    // (a project may hold other figures: the run never used them).
    if (Metodo.ModoTensioni == 1) TensioniAmmissibili();
    else mostra_valori_derivati();
    testo_campate_ = TXT_Dati[0].Text();
    for (int p = 0; p < kPagineTraveRov; ++p) {
        GridTraRov[p].Clear();
        SettaggioGriglia(p);
        RiempiGriglia(p);
    }
    SSTab1.SetTabEnabled(1, true);
    SSTab1.SetTabEnabled(2, true);
    aggiorna_materiali();
    Modulo.GrigliaPronta = true;
    Modulo.FormCaricato = caricato;
    Anteprima(kAnteprimaNessuno);
}

void TraveRov::AzzeraValori() {
    const bool caricato = Modulo.FormCaricato;
    // The arrays for one span; the grids keep their rows, which the count's change reads back.
    DimensionaTraveRov(dati_, 1);
    Modulo.FormCaricato = true;
    for (int i = kNumCampiTraveRov - 1; i >= 0; --i) TXT_Dati[i].SetText("");
    // An empty count box is one span, read back from the rows the grids still have.
    if (TXT_Dati[0].Text() != "1") TXT_Dati[0].SetText("1");
    Modulo.FormCaricato = caricato;
    for (int p = 0; p < kPagineTraveRov; ++p) {
        SettaggioGriglia(p);
        RiempiGriglia(p);
    }
    SSTab1.SetTab(0);
    if (TXT_Dati[0].usable()) TXT_Dati[0].SetFocus();
    Anteprima(kAnteprimaNessuno);
}

void TraveRov::Anteprima(int argomento) {
    AltezzaMax = MisuraAnteprimaRov(dati_).Hmax;
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    VoceAnteprimaRov voce{argomento};
    if (argomento == kAnteprimaCampate || argomento == kAnteprimaPilastri) {
        const auto& g = GridTraRov[argomento - kAnteprimaCampate];
        voce.riga = g.Row();
        voce.colonna = g.Col();
    }
    DisegnaAnteprimaRov(*pic, dati_, voce);
    pic->refresh();
}

bool TraveRov::VerificaBaseValori() {
    const EsitoVerificaRov e = VerificaBaseValoriRov(dati_);
    if (e.ok) return true;
    if (e.casella >= 0 && TXT_Dati[e.casella].usable()) TXT_Dati[e.casella].SetFocus();
    platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
    if (e.scheda >= 0) SSTab1.SetTab(e.scheda);
    return false;
}

bool TraveRov::VerificaDati() {
    const EsitoVerificaRov e = VerificaDatiRov(dati_, [this](const std::string& testo, bool ok_annulla) {
        const int stile = (ok_annulla ? platform::vbOKCancel : platform::vbOKOnly) + platform::vbExclamation;
        platform::MsgBox(testo, stile, Caption());
    }, Unita.ACapo.empty() ? "\r\n" : Unita.ACapo);
    if (e.casella >= 0) {
        SSTab1.SetTab(0);
        if (TXT_Dati[e.casella].usable()) TXT_Dati[e.casella].SetFocus();
    }
    if (e.scheda >= 0) SSTab1.SetTab(e.scheda);
    return e.ok;
}

void TraveRov::Esegui() {
    // A run lays the bars out again: edited bars not saved to the ".arm" are asked about first.
    if (!ChiediSalvataggioFinestra()) return;
    InizioCalcolo();
    AcquisisciTutto();
    if (!VerificaBaseValori()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    if (!VerificaDati()) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        return;
    }
    Metodo.InserisciArmature = Metodo.InsArmatureAuto;
    SezLSalvata = false;
    EseguiCalcolo();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
