#include "modules/stair_knee_beam/window/scalag.h"

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_carichi.h"
#include "modules/stair_knee_beam/analysis/scalag_file.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_validazione.h"
#include "modules/stair_knee_beam/drawings/scalag_anteprima.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {

ScalaG::ScalaG(platform::MdiForm& principale)
    : FinestraModulo(principale, "ScalaG", kModuloScalaG, {LeggiCorpoScalaG, ScriviOpzioniScalaG, LeggiOpzioniScalaG},
                     kMessaggioFileScalaGNonValido) {
    crea_controlli();
    collega_eventi();
    collega_diagrammi();
    DatiIniziali();
}

void ScalaG::crea_controlli() {
    SetCaption("Scala con trave a ginocchio");
    SSTab1.set_geometry_twips(70, 80, 12700, 7300);
    const char* schede[3] = {"Dati Elastici", "Geometria", "Carichi"};
    for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
}

void ScalaG::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { TXT_Dati_LostFocus(i); });
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    OpzPian.Click = [this] { OpzPian_Click(); };
    OpzSfals.Click = [this] { OpzSfals_Click(); };
    chkTipoSol.Click = [this] { chkTipoSol_Click(); };
    chkSolOrto.Click = [this] { chkSolOrto_Click(); };
    chkPosTestSx.Click = [this] { chkPosTest_Click(); };
    chkPosTestDx.Click = [this] { chkPosTest_Click(); };
    cmdQPermRamp.Click = [this] { cmdQPerm_Click(); };
    cmdQPermPian.Click = [this] { cmdQPerm_Click(); };
    chkFav.on(&platform::CheckBox::Click, [this](int k) { chkFav_Click(k); });
    chkFav.on(&platform::CheckBox::MouseMove, [this](int k, int, int, float, float) {
        if (k != kFavG2Rampa && k != kFavG2Pianerottolo)
            chkFav[k].SetToolTipText("selezionare se carico favorevole alle verifiche");
    });
    TXT_Dati.on(&platform::TextBox::MouseMove,
                [this](int i, int, int, float, float) { Lb_note.SetCaption(NotaCasellaScalaG(i)); });
    for (platform::CommandButton* b : {&cmdQPermRamp, &cmdQPermPian})
        b->MouseMove = [this](int, int, float, float) { Lb_note.SetCaption(kNotaPesoProprioScalaG); };
    for (platform::Frame* f : {&Frame1, &Frame3, &Frame4, &Frame5, &frameSolOrto})
        f->MouseMove = [this](int, int, float, float) { Lb_note.SetCaption(""); };
    SSTab1.MouseMove = [this](int, int, float, float) {
        AttivaMenuFile();
        Lb_note.SetCaption("");
    };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
}

void ScalaG::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiScalaG;
    SSTab1.SetTab(0);
    DisattivaZoom();
    for (int i = 0; i < kNumCampiScalaG; ++i) TXT_Dati[i].SetText("");
    // Computed boxes: locked and grey from the start; the block width always disabled.
    for (int i : {kSgAlzataGradino, kSgPedataGradino, kSgPesoTraveETompagno}) blocca(i, true);
    for (int i = kSgCaricoG1GinocchioSx; i <= kSgCaricoQkGinocchioDx; ++i) blocca(i, true);
    for (int i = kSgCaricoG2GinocchioSx; i <= kSgCaricoG2GinocchioDx; ++i) blocca(i, true);
    abilita(kSgLarghezzaPignatte, false);
}

void ScalaG::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloScalaG);
    AvviaPuntatore(chkSnap, txt_snap, 5, false);
    AvviaRighelliRelazione();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    // The window's restored size follows the report page (the PDF page when no printer exists).
    int larghezza = 0, altezza = 0;
    if (MisuraPaginaRelazione("ScalaG - Load", larghezza, altezza)) {
        SetWidth(larghezza + 200);
        SetHeight(altezza + 800);
    }
    Anteprima(-1);
}

void ScalaG::DatiIniziali() {
    // Without a defaults block the window starts empty but for its switches: no number is
    // invented for the user.
    dati_ = DatiScalaG{};
    geometria_ = CalcolaGeometriaScalaG(dati_);
}

void ScalaG::ScritturaDati(rt::TextFileWriter& f) {
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.SolaioAlleggerito = chkTipoSol.Value();
    dati_.OpzioneSfalsamento = OpzSfals.Value() ? 1 : 0;
    dati_.AzioniSolaioAdiacente = chkSolOrto.Value();
    dati_.PosizioneTestataDx = chkPosTestDx.Value();
    dati_.PosizioneTestataSx = chkPosTestSx.Value();
    for (int k = 0; k < kNumFavorevoliScalaG; ++k) dati_.Favorevole[static_cast<std::size_t>(k)] = chkFav[k].Value();
    for (int i = 0; i < kNumCampiScalaG; ++i) dati_.TXT_Dati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    ScriviCorpoScalaG(f, dati_);
}

void ScalaG::MostraDati() {
    // Another project: the bars on the page are the one before's, asked about at its close.
    ImprontaFileArmatura.clear();
    ImprontaInAttesa = false;
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    // The options just read are the working ones before the automatic loads use them: a project
    // opened first thing must not take its finishes from whatever the options held before.
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
    const DatiScalaG letti = dati_;
    // The main window's switches as stored; the window applies them itself below.
    MostraInterruttori({0, letti.InsArmatureAuto, letti.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    // The switches of the input before the boxes, so that each box's change finds them.
    dati_ = letti;
    chkTipoSol.SetValue(letti.SolaioAlleggerito);
    chkTipoSol_Click();
    chkSolOrto.SetValue(letti.AzioniSolaioAdiacente);
    chkSolOrto_Click();
    chkPosTestDx.SetValue(letti.PosizioneTestataDx);
    chkPosTestSx.SetValue(letti.PosizioneTestataSx);
    (letti.OpzioneSfalsamento != 0 ? OpzSfals : OpzPian).SetValue(true);
    if (letti.OpzioneSfalsamento != 0) OpzSfals_Click();
    else OpzPian_Click();
    for (int k = 0; k < kNumFavorevoliScalaG; ++k) chkFav[k].SetValue(letti.Favorevole[static_cast<std::size_t>(k)]);
    dati_ = letti;
    // Box 47 is always computed: the floor beam and its infill from the section read.
    const ForzaF1ScalaG f =
        ForzaF1DiScalaG(letti, {OpzioniModulo, Metodo.TipoCaricoFiniture,
                                Materiali.PesoSpecCls > 0 ? Materiali.PesoSpecCls : kPesoSpecClsScala});
    dati_.PesoTraveDiPiano = f.PesoTraveDiPiano;
    dati_.CaricoTompagno = f.CaricoTompagno;
    dati_.Dati[kSgPesoTraveETompagno] = f.PesoTraveDiPiano + f.CaricoTompagno;
    dati_.TXT_Dati[kSgPesoTraveETompagno] = TestoInteroODecimaleScalaG(f.PesoTraveDiPiano + f.CaricoTompagno);
    const DatiScalaG mostrati = dati_;
    for (int i = 0; i < kNumCampiScalaG; ++i) {
        scrivi_casella(i, mostrati.TXT_Dati[static_cast<std::size_t>(i)]);
        // A box whose text was already shown fires no change: the record is the one read.
        dati_.TXT_Dati[static_cast<std::size_t>(i)] = mostrati.TXT_Dati[static_cast<std::size_t>(i)];
    }
    LeggiDatiMaschera(dati_);
    aggiorna_geometria();
    // The computed boxes always agree with the boxes they come from, whatever the file held.
    geo_gradino();
    aggiorna_geometria();
    geo_travetto();
    geo_pianerottolo();
    abilita_posizioni();
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    else {
        OpzioneCarichi();
        AnalisiCarichi("");
    }
    OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    materiali_al_programma();
    CalcolaMateriali();
    Modulo.FormCaricato = caricato;
    OpzioneMetodo();
}

void ScalaG::AnalisiCarichi(const std::string& argomento) {
    // A box this analysis writes runs its change handling at once, which would start the
    // analysis again half-way: the pass going on gives the final boxes.
    if (in_analisi_) return;
    if (Tag() == "Nuovo") return;
    in_analisi_ = true;
    ++AnalisiEseguite;
    aggiorna_geometria();
    const AmbienteCarichiScalaG a{OpzioniModulo, Metodo.TipoCaricoFiniture,
                                  Materiali.PesoSpecCls > 0 ? Materiali.PesoSpecCls : kPesoSpecClsScala};
    DatiScalaG calcolati = dati_;
    const std::vector<int> scritte = AnalisiCarichiScalaG(calcolati, geometria_, a, argomento);
    dati_ = calcolati;
    mostra_caselle(scritte);
    // What the boxes now read is what was computed.
    dati_ = calcolati;
    in_analisi_ = false;
}

void ScalaG::Esegui() {
    // A run that stops early leaves no earlier result looking current, nor its pictures.
    Risultati = {};
    diagrammi_pronti_ = false;
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) {
        p->set_auto_redraw(true);
        p->cls();
        p->SetToolTipText("");
    }
    LeggiDatiMaschera(dati_);
    const auto fuoco = [this](const EsitoVerificaScalaG& e) {
        if (e.scheda >= 0) SSTab1.SetTab(e.scheda);
        if (e.casella >= 0 && TXT_Dati[e.casella].usable()) TXT_Dati[e.casella].SetFocus();
    };
    const EsitoVerificaScalaG vuoti = ControllaCampiVuotiScalaG(dati_);
    if (!vuoti.ok) {
        fuoco(vuoti);
        platform::MsgBox(kMessaggioCampoVuotoScalaG, platform::vbExclamation, Caption());
        return;
    }
    // A steel that the section checks cannot take ends the run before any question on the data.
    if (const std::string no = DatiNonAmmessi(); !no.empty()) {
        platform::MsgBox(no, platform::vbExclamation, Caption());
        return;
    }
    const std::string titolo = Caption();
    const EsitoVerificaScalaG e = VerificaDatiScalaG(dati_, [&titolo](const std::string& testo, TipoMessaggioScalaG tipo) {
        switch (tipo) {
            case TipoMessaggioScalaG::Rifiuto:
                platform::MsgBox(testo, platform::vbExclamation, titolo);
                return false;
            case TipoMessaggioScalaG::SiNo:
                return platform::MsgBox(testo, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2,
                                        titolo) == platform::vbYes;
            case TipoMessaggioScalaG::OkAnnulla:
                return platform::MsgBox(testo, platform::vbOKCancel + platform::vbExclamation, titolo) == platform::vbOK;
        }
        return false;
    });
    if (!e.ok) {
        fuoco(e);
        return;
    }
    aggiorna_geometria();
    AnalisiCarichi("");
    materiali_al_programma();
    CalcolaMateriali();
    const AmbienteCarichiScalaG a{OpzioniModulo, Metodo.TipoCaricoFiniture,
                                  Materiali.PesoSpecCls > 0 ? Materiali.PesoSpecCls : kPesoSpecClsScala};
    OpzioniCalcoloScalaG psi;
    if (Unita.Psi0[2] > 0) psi = {Unita.Psi0[2], Unita.Psi1[2], Unita.Psi2[2]};
    // From here a failed run leaves nothing of the one before looking current.
    InizioCalcolo();
    Riesame.reset();
    {
        // The hourglass for the run alone, back to the default on every way out.
        const platform::BusyPointer occupato;
        try {
            Risultati = AnalizzaScalaG(dati_, {a, psi, &Materiali}, {Materiali.Fcd, Materiali.Fyd, Materiali.Ecm});
        } catch (const rt::Error& e) {
            // No error of the calculation ends the run unanswered: it says so and keeps no result.
            Risultati = {};
            Risultati.messaggio =
                "Calcolo non eseguito: errore " + std::to_string(e.number()) + " (" + std::string(e.description()) + ").";
        }
    }
    if (!Risultati.riuscito) {
        platform::MsgBox(Risultati.messaggio, platform::vbExclamation, Caption());
        // The bar tables emptied, the page closed and out of reach.
        PaginaArmatura.DopoCalcolo(Risultati, dati_, Metodo.InsArmatureAuto);
        MostraArmaturaDopoCalcolo();
        return;
    }
    // The diagram panels and their bitmaps; "Mostra Diagrammi" shows them.
    dati_calcolo_ = dati_;
    DisegnaDiagrammi();
    AttivaMenuRisultati();
    // The bar tables emptied at every run; the bars laid out from the design when asked.
    const std::string avviso = PaginaArmatura.DopoCalcolo(Risultati, dati_, Metodo.InsArmatureAuto);
    if (!avviso.empty()) ScriviBarraStato(avviso);
    MostraArmaturaDopoCalcolo();
    // The bars as the run leaves them, once drawn: the question at close compares with them.
    ImprontaFileArmatura.clear();
    ImprontaInAttesa = true;
}

void ScalaG::Anteprima(int casella) {
    aggiorna_geometria();
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    ultima_anteprima_ = DisegnaAnteprimaScalaG(*pic, dati_, casella);
    ++AnteprimeDisegnate;
    pic->refresh();
}

}  // namespace dunor
