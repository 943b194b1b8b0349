#include "modules/continuous_beam/window/trave_con.h"

#include <filesystem>
#include <memory>

#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/log.h"
#include "common/materials/stato_materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/risultati_modulo.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "platform/draw/printer.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

// Where the controls of the first tab sit (twips).
constexpr double kSinistraVoce = 150, kLarghezzaVoce = 3900;
constexpr double kSinistraBox = 4100, kLarghezzaBox = 1100, kAltezzaBox = 300;
constexpr double kSinistraUnita = 5300, kLarghezzaUnita = 1000;
constexpr double kLarghezzaFrame = 6450;

// The frame each box sits in: 0 and 1 "Trave", 2 to 9 "Calcestruzzo", 10 to 13 "Acciaio".
int frame_della_casella(int i) { return i <= 1 ? 0 : (i <= 9 ? 1 : 2); }

constexpr const char* kVoci[kNumCampiTrave] = {
    "Numero di campate:",
    "Copriferro:",
    "Resistenza caratteristica cubica (Rck):",
    "Tensione ammissibile del cls:",
    "Tensione tangenziale da taglio minima:",
    "Tensione tangenziale da taglio massima:",
    "Tensione tangenziale da taglio e torsione:",
    "Resistenza di calcolo:",
    "Resistenza di calcolo tangenziale:",
    "Resistenza di calcolo a trazione:",
    "Resistenza caratteristica di snervamento:",
    "Resistenza di calcolo:",
    "Tensione ammissibile del ferro:",
    "Coefficiente di omogeneizzazione:",
};

constexpr const char* kSchede[7] = {"Dati Elastici", "Campate", "Appoggi", "Tipo Carichi",
                                    "Distribuiti",   "Concentrati", "Coppie"};
constexpr const char* kTitoliPagine[kPagineTrave] = {"Campate e sbalzi", "Appoggi", "Numero di carichi",
                                                     "Carichi distribuiti", "Forze concentrate", "Coppie concentrate"};

// An event handler under the error trap: a failure is logged under its tag and ends the handler,
// never the program.
template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

std::string caso(const char* tag, int i) { return std::string(tag) + std::to_string(i) + " "; }

}  // namespace

TraveCon::TraveCon(platform::MdiForm& principale)
    : FinestraModulo(principale, "TraveCon", kModuloTraveContinua, {nullptr, ScriviOpzioniTrave, LeggiOpzioniTrave}) {
    crea_controlli();
    armatura_.Crea();
    collega_eventi();
    collega_pagine();
    DatiIniziali();
}

void TraveCon::crea_controlli() {
    SetCaption("Trave Continua");
    SSTab1.set_geometry_twips(70, 100, 9300, 6700);
    for (int t = 0; t < 7; ++t) SSTab1.SetTabCaption(t, kSchede[t]);

    Frame1.SetCaption("Trave");
    Frame1.set_geometry_twips(150, 420, kLarghezzaFrame, 1050);
    frm_cls.SetCaption("Calcestruzzo");
    frm_cls.set_geometry_twips(150, 1500, kLarghezzaFrame, 2905);
    frm_fe.SetCaption("Acciaio");
    frm_fe.set_geometry_twips(150, 4450, kLarghezzaFrame, 1775);
    LB_Cls.SetCaption("Classe del calcestruzzo:");
    LB_Acciaio.SetCaption("Tipo di acciaio:");
    platform::Frame* frames[3] = {&Frame1, &frm_cls, &frm_fe};
    for (int i = 0; i < kNumCampiTrave; ++i) {
        platform::Frame& f = *frames[frame_della_casella(i)];
        auto& voce = LB_Voce.add(i, f);
        voce.SetCaption(kVoci[i]);
        auto& box = TXT_Dati.add(i, f);
        box.SetAlignment(platform::vbRightJustify);
        auto& unita = LB_UniMis.add(i, f);
        (void)voce;
        (void)unita;
    }
    LB_UniMis[1].SetCaption("[cm]");
    for (int i : {0, 1}) {
        const double top = 300 + 360 * i;
        LB_Voce[i].set_geometry_twips(kSinistraVoce, top + 60, kLarghezzaVoce, 255);
        TXT_Dati[i].set_geometry_twips(kSinistraBox, top, kLarghezzaBox, kAltezzaBox);
        LB_UniMis[i].set_geometry_twips(kSinistraUnita, top + 60, kLarghezzaUnita, 255);
    }
    Combo2.set_geometry_twips(kSinistraBox, 300, kLarghezzaBox + 400, kAltezzaBox);
    LB_Cls.set_geometry_twips(kSinistraVoce, 360, kLarghezzaVoce, 255);
    Combo1.set_geometry_twips(kSinistraBox, 360, kLarghezzaBox + 400, kAltezzaBox);
    LB_Acciaio.set_geometry_twips(kSinistraVoce, 420, kLarghezzaVoce, 255);

    for (int p = 0; p < kPagineTrave; ++p) {
        platform::TabPage& pagina = SSTab1.page(p + 1);
        auto& titolo = LB_Campate3.add(p, pagina);
        titolo.SetCaption(kTitoliPagine[p]);
        titolo.set_geometry_twips(150, 480, 2600, 255);
        titolo.SetFontBold(true);
        auto& g = GridTraCon.add(p, pagina);
        g.set_geometry_twips(150, 800, 9000, 3600);
        auto& editor = txtCella.add(p, pagina);
        editor.SetVisible(false);
        editor.SetAlignment(platform::vbCenter);
        g.add_cell_editor(editor);
        if (p >= 3) {
            g.add_cell_editor(cmb_Codice);
            g.add_cell_editor(chkFavorev);
        }
        const char* didascalie[5] = {"Applica", "Copia", "Incolla", "Cancella", "Annulla"};
        platform::ControlArray<platform::CommandButton>* tasti[5] = {&Tasto_Griglia_OK, &Tasto_Copia, &Tasto_Incolla,
                                                                     &Tasto_Cancella, &Tasto_Griglia_Annulla};
        for (int t = 0; t < 5; ++t) {
            auto& b = tasti[t]->add(p, pagina);
            b.SetCaption(didascalie[t]);
            b.set_geometry_twips(150 + 1150 * t, 4500, 1100, 360);
        }
        auto& l2 = Label2.add(p, pagina);
        l2.SetCaption("Selezione celle:");
        l2.set_geometry_twips(6100, 4560, 1400, 255);
        auto& l1 = Label1.add(p, pagina);
        l1.set_geometry_twips(7500, 4560, 1400, 255);
        auto& nota = txtNote.add(p, pagina);
        nota.SetMultiLine(true);
        nota.SetLocked(true);
        nota.set_geometry_twips(150, 5000, 9000, 800);
        if (p >= 3) {
            auto& luce = lbLuce.add(p, pagina);
            luce.set_geometry_twips(6100, 480, 3000, 255);
        }
    }
    cmdCaricoPerman.SetCaption("...");
    cmdCaricoPerman.set_geometry_twips(2850, 420, 900, 330);
    cmdCaricoPerman.SetToolTipText("Opzioni del peso proprio");
    cmb_Codice.SetVisible(false);
    // A list without an edit field: a code is one of its items, chosen by its number (KeyPress).
    cmb_Codice.SetStyle(platform::vbComboDropdownList);
    cmb_Codice.set_geometry_twips(0, 0, 660, 315);
    chkFavorev.SetVisible(false);
    chkFavorev.set_geometry_twips(0, 0, 200, 200);

    Picture1.SetVisible(false);
    HScroll1.SetVisible(false);
    VScroll1.SetVisible(false);
    RTBox.SetVisible(false);
    PicTop.SetVisible(false);
    PicLef.SetVisible(false);
}

void TraveCon::collega_eventi() {
    collega_eventi_relazione();
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { trappa(caso("02-T.D.C, case ", i), [&] { TXT_Dati_Change(i); }); });
    TXT_Dati.on(&platform::TextBox::KeyPress,
                [this](int i, int& k) { trappa(caso("02-T.D.KP, case ", k), [&] { TXT_Dati_KeyPress(i, k); }); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { trappa("02-T.D.GF ", [&] { TXT_Dati_GotFocus(i); }); });
    Combo1.Click = [this] { trappa("02-C1.C ", [&] { Combo1_Click(); }); };
    Combo2.Click = [this] { trappa("02-C2.C ", [&] { Combo2_Click(); }); };
    cmdCaricoPerman.Click = [this] { cmdCaricoPerman_Click(); };
    SSTab1.Click = [this](int prima) { trappa(caso("02-SST1.C, case ", SSTab1.Tab()), [&] { SSTab1_Click(prima); }); };
    SSTab1.MouseMove = [](int, int, float, float) {
        AttivaMenuFile();
        ScriviBarraStato("");
    };
    txtCella.on(&platform::TextBox::Change, [this](int p) { trappa(caso("02-TC.C, case ", p), [&] { txtCella_Change(p); }); });
    txtCella.on(&platform::TextBox::KeyPress,
                [this](int p, int& k) { trappa(caso("02-TC.KP, case ", p), [&] { txtCella_KeyPress(p, k); }); });
    txtCella.on(&platform::TextBox::KeyDown,
                [this](int p, int& k, int s) { trappa(caso("02-EKC, case ", k), [&] { txtCella_KeyDown(p, k, s); }); });
    txtCella.on(&platform::TextBox::LostFocus, [this](int p) { txtCella[p].SetVisible(false); });
    txtCella.on(&platform::TextBox::DblClick, [this](int p) {
        txtCella[p].SetSelStart(0);
        txtCella[p].SetSelLength(static_cast<int>(txtCella[p].Text().size()));
    });
    GridTraCon.on(&platform::Grid::RowColChange, [this](int p) { trappa("02-GTC.RCC: ", [&] { Grid_RowColChange(p); }); });
    GridTraCon.on(&platform::Grid::Click, [this](int p) { trappa("02-FL: ", [&] { Grid_Click(p); }); });
    GridTraCon.on(&platform::Grid::LeaveCell, [this](int p) { trappa("02-GTC.LC: ", [&] { Grid_LeaveCell(p); }); });
    GridTraCon.on(&platform::Grid::KeyPress, [this](int p, int& k) { trappa("02-GTC.KP: ", [&] { Grid_KeyPress(p, k); }); });
    GridTraCon.on(&platform::Grid::DblClick, [this](int p) { trappa("02-GTC.DC: ", [&] { Grid_DblClick(p); }); });
    GridTraCon.on(&platform::Grid::KeyDown,
                  [this](int p, int& k, int s) { trappa("02-GTC.KD: ", [&] { Grid_KeyDown(p, k, s); }); });
    GridTraCon.on(&platform::Grid::SelChange, [this](int p) { Grid_SelChange(p); });
    Tasto_Griglia_OK.on(&platform::CommandButton::Click, [this](int p) { trappa("02-AM ", [&] { ApplicaModifiche(p); }); });
    Tasto_Copia.on(&platform::CommandButton::Click, [this](int p) { trappa("02-T.Co.C ", [&] { Copia(p); }); });
    Tasto_Incolla.on(&platform::CommandButton::Click, [this](int p) { trappa(caso("02-T.I.C, case ", p), [&] { Incolla(p); }); });
    Tasto_Cancella.on(&platform::CommandButton::Click, [this](int p) { trappa(caso("02-T.Ca.C, case ", p), [&] { Cancella(p); }); });
    Tasto_Griglia_Annulla.on(&platform::CommandButton::Click,
                             [this](int p) { trappa(caso("02-RVV, case ", p), [&] { RipristinaValoriVecchi(p); }); });
    const auto suggerimento = [](const char* testo) {
        return [testo](int, int, int, float, float) { ScriviBarraStato(testo); };
    };
    Tasto_Copia.on(&platform::CommandButton::MouseMove,
                   suggerimento("Copia nella memoria il contenuto delle celle selezionate."));
    Tasto_Incolla.on(&platform::CommandButton::MouseMove,
                     suggerimento("Copia nelle celle selezionate il contenuto della memoria."));
    Tasto_Cancella.on(&platform::CommandButton::MouseMove,
                      suggerimento("Cancella il contenuto delle celle selezionate."));
    Tasto_Griglia_Annulla.on(&platform::CommandButton::MouseMove, suggerimento("Ripristina i valori precedenti."));
    cmb_Codice.DropDown = [this] { cmb_Codice.SetWidth(4200); };
    cmb_Codice.Click = [this] {
        cmb_Codice.SetWidth(720);
        trappa("02-CC.C ", [&] { scelta_codice_favorevole(); });
    };
    chkFavorev.Click = [this] { trappa("02-CF.C ", [&] { scelta_codice_favorevole(); }); };
    cmb_Codice.KeyDown = [this](int& k, int s) { cmb_Codice_KeyDown(k, s); };
    cmb_Codice.KeyPress = [this](int& k) { trappa("02-CC.KP ", [&] { cmb_Codice_KeyPress(k); }); };
    cmb_Codice.LostFocus = [this] {
        cmb_Codice.SetWidth(660);
        cmb_Codice.SetVisible(false);
    };
    chkFavorev.LostFocus = [this] { chkFavorev.SetVisible(false); };
    Unload = [](int&) {
        if (!Modulo.FinestraPrincipale) return;
        if (auto* barra = dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1")))
            for (int i = 5; i <= 7 && i <= barra->PanelCount(); ++i) barra->Panels(i).SetText("");
    };
}

void TraveCon::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiTrave;
    Modulo.GrigliaPronta = false;
    DisattivaZoom();
}

void TraveCon::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloTraveContinua);
    Modulo.GrigliaPronta = true;
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    AttivaCombo();
    OpzioneMetodo();
    ScalaCarichiG = 0.1;
    ScalaCarichiQ = 0.04;

    // The report page: measured on the printer chosen for printing, else on the printer layer's
    // default page, so that the window opens whatever the printers.
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(9.75f);
    MisuraPaginaRelazione("02-F.L:  cl: 13", LarghezzaStampa, AltezzaStampa);
    Anteprima(-1);
}

void TraveCon::AzzeraValori() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Modulo.GrigliaPronta = false;
    DatiIniziali();
    try {
        LeggiDefault();
    } catch (const rt::Error&) {
        platform::MsgBox(MessaggioDefaultNonValidi("TRAVECON"), platform::vbExclamation, "Dunor");
    }
    MostraDati();
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
    Modulo.GrigliaPronta = true;
    Modulo.FormCaricato = caricato;
    AttivaCombo();
    OpzioneMetodo();
    SSTab1.SetTab(0);
    if (TXT_Dati[0].usable()) TXT_Dati[0].SetFocus();
    Anteprima(-1);
}

void TraveCon::AcquisisciTutto() {
    AcquisisciInterruttori();
    AcquisisciParametri(dati_);
    aggiorna_materiali();
    for (int p = 0; p < kPagineTrave; ++p) AcquisisciGriglia(p);
}

bool TraveCon::VerificaBaseValori() {
    // The extents are checked whenever there are distributed loads, also while their tab waits
    // for the counts to be shown again.
    const EsitoVerifica e = dunor::VerificaBaseValori(dati_, true);
    Messaggio = e.messaggio;
    if (e.ok) return true;
    if (e.scheda >= 4) SSTab1.SetTabEnabled(e.scheda, true);
    if (e.scheda >= 0) SSTab1.SetTab(e.scheda);
    if (e.casella >= 0) {
        SSTab1.SetTab(0);
        if (TXT_Dati[e.casella].usable()) TXT_Dati[e.casella].SetFocus();
    }
    const std::string testo = e.valore_nullo ? Messaggio + "\r\r" + "Valore nullo non ammesso!" : Messaggio;
    platform::MsgBox(testo, platform::vbExclamation, Caption());
    return false;
}

bool TraveCon::VerificaDati() {
    const EsitoVerifica e = dunor::VerificaDati(dati_, [this](const std::string& testo, bool ok_annulla) {
        const int stile = (ok_annulla ? platform::vbOKCancel : platform::vbOKOnly) + platform::vbExclamation;
        return platform::MsgBox(testo, stile, Caption()) == platform::vbOK;
    }, Unita.ACapo);
    if (e.casella >= 0) {
        SSTab1.SetTab(0);
        if (TXT_Dati[e.casella].usable()) TXT_Dati[e.casella].SetFocus();
    }
    if (e.scheda >= 0) SSTab1.SetTab(e.scheda);
    return e.ok;
}

void TraveCon::Esegui() {
    // A run lays the bars out again from the design: bars edited and not saved to the ".arm" are
    // asked about first, before anything of the window is taken or changed. Annulla, or a save
    // that fails, leaves no run and everything as it was.
    if (!ChiediSalvataggioFinestra()) return;
    InizioCalcolo();
    AcquisisciTutto();
    if (!VerificaBaseValori()) return;
    if (!VerificaDati()) return;
    EseguiModulo();
}

// The main window's switches belong to the beam's data: the run and the file both take them.
void TraveCon::AcquisisciInterruttori() {
    dati_.AnalisiTutteCdC = Metodo.AnalisiTutteCdC ? 1 : 0;
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.UltimoImpalcato = Metodo.UltimoImpalcato ? 1 : 0;
    dati_.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
}

void TraveCon::ScritturaDati(rt::TextFileWriter& f) {
    AcquisisciInterruttori();
    for (int i = 0; i < kNumCampiTrave; ++i)
        if (TXT_Dati.exists(i)) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoTrave(f, dati_);
}

void TraveCon::LetturaDati(rt::TextFileReader& f) {
    DatiTrave letti = LeggiCorpoTrave(f);
    // The switches are the program's as soon as the project is read.
    Metodo.AnalisiTutteCdC = letti.AnalisiTutteCdC == 1;
    Metodo.ModoCarichi = letti.ModoCarichi;
    Metodo.ModoTensioni = letti.ModoTensioni;
    Metodo.UltimoImpalcato = letti.UltimoImpalcato == 1;
    Metodo.InsArmatureAuto = letti.InsArmatureAuto == 1;
    Metodo.MetodoCalcolo = letti.MetodoCalcolo;
    dati_ = std::move(letti);
    aggiorna_materiali();
}

void TraveCon::DatiIniziali() {
    DatiTrave d;
    DimensionaTrave(d, 1);
    d.TestoDati[0] = "1";
    dati_ = std::move(d);
}

void TraveCon::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Modulo.GrigliaPronta = false;
    // The main window's switches show the project's.
    MostraInterruttori({dati_.AnalisiTutteCdC, dati_.InsArmatureAuto, dati_.ModoCarichi, dati_.ModoTensioni,
                        dati_.MetodoCalcolo, dati_.UltimoImpalcato});
    AggiornaUniMis();
    AggiornaBox();
    testo_campate_ = TXT_Dati[0].Text();
    for (int p = 0; p < kPagineTrave; ++p) {
        GridTraCon[p].Clear();
        SettaggioGriglia(p);
        AggiornaGriglia(p);
    }
    abilita_schede_carichi();
    SSTab1.SetTabEnabled(1, true);
    SSTab1.SetTabEnabled(2, true);
    SSTab1.SetTabEnabled(3, true);
    aggiorna_materiali();
    mostra_resistenza_acciaio();
    Modulo.GrigliaPronta = true;
    Modulo.FormCaricato = caricato;
    Anteprima(-1);
}

void TraveCon::Anteprima(int pagina) {
    const TotaliTrave t = Totali(dati_);
    LunghezzaTotale = t.LunghezzaTotale;
    LuceSbalzoSin = t.LuceSbalzoSin;
    LuceSbalzoDes = t.LuceSbalzoDes;
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    if (!spunta || spunta->Value() != platform::vbChecked) {
        pic->cls();
        return;
    }
    SegnoAnteprima segno;
    if (pagina >= 0 && pagina < kPagineTrave) {
        const auto& g = GridTraCon[pagina];
        const int r = g.Row();
        segno.pagina = pagina;
        segno.colonna = g.Col();
        if (pagina == 0)
            segno.campata = r - 1;
        else if (r < static_cast<int>(CampataRiga[pagina].size()))
            segno.campata = CampataRiga[pagina][r];
        if (r < static_cast<int>(NumCaricoRiga[pagina].size())) segno.carico = NumCaricoRiga[pagina][r];
        if (pagina == 2 || segno.campata < 0) segno.pagina = -1;
    }
    DisegnaAnteprima(*pic, dati_, {ScalaCarichiG, ScalaCarichiQ}, segno);
    pic->refresh();
}

}  // namespace dunor
