#include "modules/floor_slab/window/solaio.h"

#include <filesystem>
#include <memory>

#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/log.h"
#include "common/materials/stato_materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/floor_slab/analysis/solaio_file.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "modules/floor_slab/analysis/solaio_validazione.h"
#include "platform/draw/printer.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"
#include "modules/floor_slab/drawings/solaio_anteprima.h"

namespace dunor {

namespace {

// Where the controls of the two box tabs sit (twips, inside their frames).
constexpr double kSinistraVoce = 150, kLarghezzaVoce = 3900;
constexpr double kSinistraBox = 4100, kLarghezzaBox = 1100, kAltezzaBox = 300;
constexpr double kSinistraUnita = 5300, kLarghezzaUnita = 1000;
constexpr double kLarghezzaFrameMateriali = 6450;
// "Dati Geometrici": two columns of frames.
constexpr double kVoceGeo = 2500, kBoxGeo = 2700, kUnitaGeo = 3850, kLarghezzaFrameGeo = 4850, kPassoGeo = 450;

constexpr const char* kVoci[kNumCampiSolaio] = {
    "Coefficiente di omogeneizzazione:",
    "Resistenza caratteristica cubica (Rck):",
    "Tensione ammissibile del cls:",
    "Tensione ammissibile del ferro:",
    "Tensione tangenziale da taglio minima:",
    "Tensione tangenziale da taglio massima:",
    "Tensione tangenziale da taglio e torsione:",
    "Luce:",
    "Altezza:",
    "Carico fisso strutturale:",
    "Carico acc.:",
    "Luce:",
    "Altezza:",
    "Carico fisso strutturale:",
    "Carico acc.:",
    "Numero di campate:",
    "Altezza solaio:",
    "Spessore soletta:",
    "Spessore Nervatura:",
    "Interasse travetti:",
    "Copriferro:",
    "Fascia piena:",
    "Resistenza di calcolo:",
    "Resistenza di calcolo tangenziale:",
    "Resistenza di calcolo a trazione:",
    "Resistenza caratteristica di snervamento:",
    "Resistenza di calcolo:",
    "Carico fisso non strutt.:",
    "Carico fisso non strutt.:",
};

constexpr const char* kSchede[4] = {"Dati Elastici", "Dati Geometrici", "Luci e Carichi", "Appoggi"};

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

std::string caso(const char* tag, int i) { return std::string(tag) + std::to_string(i) + " "; }

// The frame of box i.
platform::Frame& frame_della_casella(Solaio& w, int i) {
    if (i == 0 || i == 3 || i == 25 || i == 26) return w.frm_Acciaio;
    if (SchedaCasellaSolaio(i) == 0) return w.frm_Cls;
    if ((i >= 7 && i <= 10) || i == 27) return w.Frame3;
    if ((i >= 11 && i <= 14) || i == 28) return w.Frame4;
    return w.Frame1;
}

// The row of a box of "Dati Geometrici" in its frame (1 the first).
int riga_geometrica(int i) {
    if (i >= 7 && i <= 10) return i - 6;
    if (i >= 11 && i <= 14) return i - 10;
    if (i == 27 || i == 28) return 5;
    return i - 14;  // 15 … 21
}

}  // namespace

Solaio::Solaio(platform::MdiForm& principale)
    : FinestraModulo(principale, "Solaio", kModuloSolaio, {nullptr, ScriviOpzioniSolaio, LeggiOpzioniSolaio}) {
    crea_controlli();
    armatura_.Crea();
    collega_eventi();
    armatura_.Collega();
    collega_viste();
    collega_diagrammi();
    collega_finestra();
    collega_relazione();
    DatiIniziali();
}

void Solaio::crea_controlli() {
    SetCaption("Solaio");
    SSTab1.set_geometry_twips(100, 100, 10300, 6600);
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, kSchede[t]);

    frm_Cls.SetCaption("Calcestruzzo");
    frm_Cls.set_geometry_twips(150, 420, kLarghezzaFrameMateriali, 3390);
    frm_Acciaio.SetCaption("Acciaio");
    frm_Acciaio.set_geometry_twips(150, 3890, kLarghezzaFrameMateriali, 1830);
    LB_Cls.SetCaption("Classe del calcestruzzo:");
    LB_Cls.set_geometry_twips(kSinistraVoce, 375, kLarghezzaVoce, 255);
    Combo2.set_geometry_twips(kSinistraBox, 300, kLarghezzaBox + 400, kAltezzaBox);
    Combo2.SetStyle(platform::vbComboDropdownList);
    LB_Acciaio.SetCaption("Tipo di acciaio:");
    LB_Acciaio.set_geometry_twips(kSinistraVoce, 375, kLarghezzaVoce, 255);
    Combo1.set_geometry_twips(kSinistraBox, 300, kLarghezzaBox + 400, kAltezzaBox);
    Combo1.SetStyle(platform::vbComboDropdownList);

    Frame1.SetCaption("Solaio");
    Frame1.set_geometry_twips(150, 420, kLarghezzaFrameGeo, 300 + kPassoGeo * 7 + 150);
    Frame3.SetCaption("Sbalzo Sinistro");
    Frame3.set_geometry_twips(5200, 420, kLarghezzaFrameGeo, 2950);
    Frame4.SetCaption("Sbalzo Destro");
    Frame4.set_geometry_twips(5200, 3420, kLarghezzaFrameGeo, 2950);

    for (int i = 0; i < kNumCampiSolaio; ++i) {
        platform::Frame& f = frame_della_casella(*this, i);
        // Boxes 27 and 28 have their captions at 29 and 30.
        auto& voce = LB_Voce.add(i < 27 ? i : i + 2, f);
        voce.SetCaption(kVoci[i]);
        auto& box = TXT_Dati.add(i, f);
        box.SetAlignment(platform::vbRightJustify);
        auto& unita = LB_UniMis.add(i, f);
        if (SchedaCasellaSolaio(i) == 1) {
            const double top = 300 + kPassoGeo * (riga_geometrica(i) - 1);
            voce.set_geometry_twips(kSinistraVoce, top + 60, kVoceGeo, 255);
            box.set_geometry_twips(kBoxGeo, top, kLarghezzaBox, kAltezzaBox);
            unita.set_geometry_twips(kUnitaGeo, top + 60, 950, 255);
        }
    }
    for (int i : {7, 8, 11, 12, 16, 17, 18, 19, 20, 21}) LB_UniMis[i].SetCaption("[cm]");
    for (int k = 0; k < 3; ++k) {
        platform::Container& dove = k == 0 ? static_cast<platform::Container&>(Frame3)
                                           : (k == 1 ? static_cast<platform::Container&>(Frame4)
                                                     : static_cast<platform::Container&>(SSTab1.page(2)));
        auto& b = cmdCaricoPerm.add(k, dove);
        b.SetCaption("...");
        b.SetToolTipText("Opzioni del peso proprio");
        b.SetVisible(false);
        if (k < 2)
            b.set_geometry_twips(kBoxGeo, 300 + kPassoGeo * 5, kLarghezzaBox, 330);
        else
            b.set_geometry_twips(9150, 400, 900, 330);
    }

    // The two grid tabs.
    for (int k = 0; k < 2; ++k) {
        platform::TabPage& pagina = SSTab1.page(2 + k);
        auto& titolo = k == 0 ? LB_TitoloCampate : LB_TitoloAppoggi;
        titolo.SetCaption(k == 0 ? "Luci e Carichi" : "Denominazione e Dimensioni Appoggi");
        titolo.SetFontBold(true);
        titolo.set_geometry_twips(150, 450, 5000, 255);
        auto& g = Griglia(k);
        g.set_geometry_twips(150, 750, 9900, 3350);
        auto& e = Editor(k);
        e.SetVisible(false);
        e.SetAlignment(platform::vbCenter);
        g.add_cell_editor(e);
        platform::CommandButton* tasti[5] = {k == 0 ? &cmdApplica : &cmdApplicaAp, k == 0 ? &Tasto_Copia : &Tasto_CopiaAp,
                                             k == 0 ? &Tasto_Incolla : &Tasto_IncollaAp,
                                             k == 0 ? &Tasto_Cancella : &Tasto_CancellaAp,
                                             k == 0 ? &Tasto_Annulla : &Tasto_AnnullaAp};
        const char* didascalie[5] = {"Applica", "Copia", "Incolla", "Cancella", "Annulla"};
        for (int t = 0; t < 5; ++t) {
            tasti[t]->SetCaption(didascalie[t]);
            tasti[t]->set_geometry_twips(150 + 1150 * t, 4200, 1100, 360);
        }
        auto& l2 = k == 0 ? Label2 : Label2Ap;
        l2.SetCaption("Selezione celle:");
        l2.set_geometry_twips(6100, 4260, 1500, 255);
        Selezione(k).set_geometry_twips(7650, 4260, 1200, 255);
        auto& nota = Note(k);
        nota.SetMultiLine(true);
        nota.SetLocked(true);
        nota.set_geometry_twips(150, 4800, 9900, 800);
        (void)pagina;
    }

    Check_CdC.SetCaption("Analisi con varie condizioni di carico.");
    Check_CdC.set_geometry_twips(100, 6800, 4200, 300);
    Check_Falde.SetCaption("Presenza di falde inclinate");
    Check_Falde.set_geometry_twips(4500, 6800, 3500, 300);
    Check_Falde.SetVisible(false);
    chkSnap.SetCaption("Snap");

    Picture1.SetVisible(false);
    HScroll1.SetVisible(false);
    VScroll1.SetVisible(false);
    RTBox.SetVisible(false);
    PicTop.SetVisible(false);
    PicLef.SetVisible(false);
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) p->SetVisible(false);
}

void Solaio::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change,
                [this](int i) { trappa(caso("01-T.D.C, case: ", i), [&] { TXT_Dati_Change(i); }); });
    TXT_Dati.on(&platform::TextBox::KeyPress,
                [this](int i, int& k) { trappa(caso("01-T.D.KP, case: ", k), [&] { TXT_Dati_KeyPress(i, k); }); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { trappa("01-T.D.GF ", [&] { TXT_Dati_GotFocus(i); }); });
    Combo1.Click = [this] { trappa(caso("01-C1.C, case: ", Combo1.ListIndex()), [&] { Combo1_Click(); }); };
    Combo2.Click = [this] { trappa(caso("01-C2.C, case: ", Combo2.ListIndex()), [&] { Combo2_Click(); }); };
    cmdCaricoPerm.on(&platform::CommandButton::Click, [this](int) { cmdCaricoPerm_Click(); });
    SSTab1.Click = [this](int prima) { trappa("01-SST1.C ", [&] { SSTab1_Click(prima); }); };
    SSTab1.MouseMove = [](int, int, float, float) {
        AttivaMenuFile();
        ScriviBarraStato("");
    };

    for (int k = 0; k < 2; ++k) {
        auto& g = Griglia(k);
        auto& e = Editor(k);
        const std::string g_tag = k == 0 ? "01-GS" : "01-GSA";
        const std::string e_tag = k == 0 ? "01-TC" : "01-TCA";
        g.RowColChange = [this, k, g_tag] {
            trappa(caso((g_tag + ".RCC, case: ").c_str(), Griglia(k).Col()), [&] { Grid_RowColChange(k); });
        };
        g.LeaveCell = [this, k] { Grid_LeaveCell(k); };
        g.KeyPress = [this, k](int& t) { trappa("01-G.KP ", [&] { Grid_KeyPress(k, t); }); };
        g.DblClick = [this, k] { trappa("01-G.DC ", [&] { Grid_DblClick(k); }); };
        g.KeyDown = [this, k](int& t, int s) { trappa("01-G.KD ", [&] { Grid_KeyDown(k, t, s); }); };
        g.SelChange = [this, k, g_tag] { trappa(g_tag + ".SC ", [&] { Grid_SelChange(k); }); };
        e.Change = [this, k, e_tag] {
            trappa(caso((e_tag + ".C, case: ").c_str(), Griglia(k).Col()), [&] { TxtCella_Change(k); });
        };
        e.KeyPress = [this, k, e_tag](int& t) {
            trappa(caso((e_tag + ".KP, case: ").c_str(), t), [&] { TxtCella_KeyPress(k, t); });
        };
        e.KeyDown = [this, k](int& t, int s) {
            trappa(caso("01-EKC, case: ", t), [&] { EditKeyCode(Griglia(k), Editor(k), t, s); });
        };
        e.LostFocus = [this, k] { Editor(k).SetVisible(false); };
    }
    cmdApplica.Click = [this] { trappa("01-APG ", [&] { Applica(0); }); };
    cmdApplicaAp.Click = [this] { trappa("01-APG ", [&] { Applica(1); }); };
    Tasto_Copia.Click = [this] { trappa("01-T.Co.C ", [&] { Copia(0); }); };
    Tasto_Incolla.Click = [this] { trappa("01-T.I.C ", [&] { Incolla(0); }); };
    Tasto_Cancella.Click = [this] { trappa("01-T.Ca.C ", [&] { Cancella(0); }); };
    Tasto_Annulla.Click = [this] { trappa("01-T.An.C ", [&] { Annulla(0); }); };
    Tasto_CopiaAp.Click = [this] { trappa("01-T.CoA.C ", [&] { Copia(1); }); };
    Tasto_IncollaAp.Click = [this] { trappa("01-T.IA.C ", [&] { Incolla(1); }); };
    Tasto_CancellaAp.Click = [this] { trappa("01-T.CaA.C ", [&] { Cancella(1); }); };
    Tasto_AnnullaAp.Click = [this] { trappa("01-T.AnA.C ", [&] { Annulla(1); }); };
    const auto suggerimento = [](const char* testo) {
        return [testo](int, int, float, float) { ScriviBarraStato(testo); };
    };
    for (platform::CommandButton* b : {&Tasto_Copia, &Tasto_CopiaAp})
        b->MouseMove = suggerimento("Copia nella memoria il contenuto delle celle selezionate.");
    for (platform::CommandButton* b : {&Tasto_Incolla, &Tasto_IncollaAp})
        b->MouseMove = suggerimento("Copia nelle celle selezionate il contenuto della memoria.");
    for (platform::CommandButton* b : {&Tasto_Cancella, &Tasto_CancellaAp})
        b->MouseMove = suggerimento("Cancella il contenuto delle celle selezionate.");
    for (platform::CommandButton* b : {&Tasto_Annulla, &Tasto_AnnullaAp})
        b->MouseMove = suggerimento("Ripristina i valori precedenti.");
}

void Solaio::Caricamento() {
    // The report page, measured on the printer (or the printer layer's default page), gives the
    // window its size when it is not maximised.
    if (MisuraPaginaRelazione("01-F.L:  cl: 14", LarghezzaStampa, AltezzaStampa) && LarghezzaStampa > 0 &&
        AltezzaStampa > 0) {
        if (WindowState() != platform::vbNormal) SetWindowState(platform::vbNormal);
        Move(Left(), Top(), LarghezzaStampa + 200, AltezzaStampa + 800);
    }
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiSolaio;
    Modulo.GrigliaPronta = false;
    PesoSpecLaterizio = 600;
    DisattivaZoom();
}

void Solaio::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloSolaio);
    Modulo.GrigliaPronta = true;
    // The window starts in the manual state; the automatic modes are set from it.
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    Check_Falde.SetVisible(false);
    AttivaCombo();
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, Txt_Snap, 5, false);
    AvviaRighelliRelazione();

    Anteprima(-1);
}

void Solaio::AzzeraValori() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Modulo.GrigliaPronta = false;
    DatiIniziali();
    try {
        LeggiDefault();
    } catch (const rt::Error&) {
        platform::MsgBox(MessaggioDefaultNonValidi("SOLAIO"), platform::vbExclamation, "Dunor");
    }
    MostraDati();
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
    Modulo.GrigliaPronta = true;
    Modulo.FormCaricato = caricato;
    OpzioneCarichi();
    OpzioneTensioni();
    AttivaCombo();
    OpzioneMetodo();
    SSTab1.SetTab(0);
    Anteprima(-1);
}

// The main window's switches belong to the slab's data: the run and the file both take them.
void Solaio::AcquisisciInterruttori() {
    dati_.AnalisiTutteCdC = Metodo.AnalisiTutteCdC ? 1 : 0;
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
}

void Solaio::AcquisisciTutto() {
    AcquisisciInterruttori();
    for (int i = 0; i < kNumCampiSolaio; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    AcquisisciParametri(dati_);
    AcquisisciGriglia();
    aggiorna_materiali();
}

void Solaio::ScritturaDati(rt::TextFileWriter& f) {
    AcquisisciTutto();
    ScriviCorpoSolaio(f, dati_);
}

void Solaio::LetturaDati(rt::TextFileReader& f) {
    DatiSolaio letti = LeggiCorpoSolaio(f);
    Metodo.AnalisiTutteCdC = letti.AnalisiTutteCdC == 1;
    Metodo.ModoCarichi = letti.ModoCarichi;
    Metodo.ModoTensioni = letti.ModoTensioni;
    Metodo.InsArmatureAuto = letti.InsArmatureAuto == 1;
    Metodo.MetodoCalcolo = letti.MetodoCalcolo;
    dati_ = std::move(letti);
    aggiorna_materiali();
}

void Solaio::DatiIniziali() {
    DatiSolaio d;
    DimensionaSolaio(d, 1);
    d.TestoDati[kCampoNumCampate] = "1";
    dati_ = std::move(d);
}

void Solaio::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Modulo.GrigliaPronta = false;
    MostraInterruttori({dati_.AnalisiTutteCdC, dati_.InsArmatureAuto, dati_.ModoCarichi, dati_.ModoTensioni,
                        dati_.MetodoCalcolo, std::nullopt});
    Check_CdC.SetValue(dati_.AnalisiTutteCdC == 1 ? platform::vbChecked : platform::vbUnchecked);
    AggiornaUniMis();
    AggiornaBox();
    testo_campate_ = TXT_Dati[kCampoNumCampate].Text();
    riserva_campate_.reset();
    GridSolaio.Clear();
    GridSolaioAp.Clear();
    SettaggioGriglia();
    AggiornaGriglia();
    Istantanea(0);
    Istantanea(1);
    SSTab1.SetTabEnabled(2, true);
    aggiorna_materiali();
    Modulo.GrigliaPronta = true;
    Modulo.FormCaricato = caricato;
    Anteprima(-1);
}

bool Solaio::VerificaBaseValori() {
    const EsitoBaseSolaio e = VerificaBaseValoriSolaio(dati_);
    // The boxes of an absent cantilever become "0" through their own change rule. That is the
    // run reading the empty boxes, not the user's edit: the project stays as saved as it was.
    const bool modificati = Modulo.DatiModificati;
    for (int b : e.azzerate) TXT_Dati[b].SetText("0");
    if (!modificati) Modulo.DatiModificati = false;
    if (e.ok) return true;
    if (e.scheda >= 0) SSTab1.SetTab(e.scheda);
    if (e.casella >= 0 && TXT_Dati[e.casella].usable()) TXT_Dati[e.casella].SetFocus();
    if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
    return false;
}

bool Solaio::VerificaDati() {
    const EsitoDatiSolaio e = VerificaDatiSolaio(dati_, Unita.ACapo.empty() ? "\r\n" : Unita.ACapo);
    const auto vai = [this](const AvvisoSolaio& a) {
        if (a.scheda >= 0) SSTab1.SetTab(a.scheda);
        if (a.casella >= 0 && TXT_Dati[a.casella].usable()) TXT_Dati[a.casella].SetFocus();
    };
    for (const AvvisoSolaio& a : e.avvisi) {
        platform::MsgBox(a.messaggio, platform::vbOKOnly + platform::vbExclamation, Caption());
        vai(a);
    }
    bool ok = e.avvisi.empty();
    if (e.domanda) {
        const int r = platform::MsgBox(e.domanda->messaggio, platform::vbOKCancel + platform::vbExclamation, Caption());
        if (r != platform::vbOK) {
            ok = false;
            vai(*e.domanda);
        }
    }
    return ok;
}

void Solaio::Esegui() {
    trappa("01-Es ", [&] {
        InizioCalcolo();
        AcquisisciTutto();
        if (!VerificaBaseValori()) {
            platform::MsgBox(kCampoVuotoSolaio, platform::vbExclamation, Caption());
            return;
        }
        // The boxes written "0" are read again.
        AcquisisciTutto();
        platform::Screen::SetMousePointer(platform::vbHourglass);
        if (!VerificaDati()) {
            platform::Screen::SetMousePointer(platform::vbDefault);
            return;
        }
        Metodo.InserisciArmature = Metodo.InsArmatureAuto;
        AvviaAnalisi();
        platform::Screen::SetMousePointer(platform::vbDefault);
    });
}

void Solaio::Anteprima(int codice) {
    // The preview follows every edit of the input; so do the result commands.
    segui_risultati();
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    const bool attiva = spunta && spunta->Value() == platform::vbChecked;
    pic->set_auto_redraw(true);
    EvidenzaSolaio evidenza;
    evidenza.codice = codice;
    if (codice == kEvidenzaGrigliaCampate || codice == kEvidenzaGrigliaAppoggi) {
        const platform::Grid& g = codice == kEvidenzaGrigliaCampate ? GridSolaio : GridSolaioAp;
        evidenza.riga = g.Row();
        evidenza.colonna = g.Col();
    }
    trappa("01-An ", [&] { DisegnaAnteprimaSolaio(*pic, dati_, Metodo.TipoCaricoFiniture, attiva, evidenza); });
    pic->refresh();
}

}  // namespace dunor
