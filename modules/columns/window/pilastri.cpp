#include "modules/columns/window/pilastri.h"

#include <filesystem>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/stato_unita.h"
#include "common/materials/materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/columns/analysis/pilastri_file.h"
#include "modules/columns/analysis/pilastri_validazione.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "common/bars/barra_armature.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"

namespace dunor {

Pilastri::Pilastri(platform::MdiForm& principale)
    : FinestraModulo(principale, "Pilastri", kModuloPilastri,
                     {LeggiCorpoPilastri, ScriviOpzioniPilastri, LeggiOpzioniPilastri}, kMessaggioFilePilastriNonValido) {
    crea_controlli();
    collega_eventi();
    collega_editor();
    DatiIniziali();
    DialogoSezione = [this](double& base, double& altezza) { return frm_sez_pil_->Mostra(base, altezza); };
}

void Pilastri::crea_controlli() {
    SetCaption("Pilastri");
    // The window measures its own controls in pixels.
    SetScaleMode(platform::vbPixels);
    SSTab1.Move(70, 100);
    SSTab1.SetWidth(7700.0 / 15);
    SSTab1.SetHeight(6150.0 / 15);
    SSTab1.SetTabCaption(0, "Dati Elastici");
    SSTab1.SetTabCaption(1, "Dati Pilastrata");
    crea_caselle();
    NascondiVisteRisultati();
    // The columns' toolbar ends with "Duplica ferro selezionato", a separator and "Aggiorna
    // Calcoli", as the wall's does.
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente"}, true);
    BarraArmature.Buttons(9).SetToolTipText("Allinea alla base...");
    crea_comandi();
    PaginaArmatura.Svuota();
}

void Pilastri::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { TXT_Dati_LostFocus(i); });
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    for (platform::OptionButton* o : {&OpFiloSin, &OpFiloCen, &OpFiloDes}) o->Click = [this] { OpFilo_Click(); };
    for (platform::OptionButton* o : {&OpMetodo100, &OpMetodo90, &OpMetodo10, &OpMetodoAlfan})
        o->Click = [this] { OpCarichiVar_Click(); };
    for (platform::CheckBox* c : {&chkFavor_g, &chkFavor_g2, &chkFavor_q}) {
        c->Click = [this] { chkFavor_Click(); };
        c->MouseMove = [c](int, int, float, float) {
            c->SetToolTipText("selezionare se carico favorevole alle verifiche");
        };
    }
    SSTab1.Click = [](int) { AttivaMenuFile(); };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    RTBox.MouseUp = [this](int b, int, float, float) {
        // The main window's text menu where there is something to copy or paste.
        if (b != platform::vbRightButton || !Modulo.FinestraPrincipale) return;
        if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
        PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
    };
    Resize = [this] { Form_Resize(); };
    PaginaArmatura.Collega();
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    // A word left in the tag is looked at again when the window comes to the front.
    Activate = [this, prima = Activate] {
        if (prima) prima();
        CosaFare();
    };
}

void Pilastri::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiPilastri;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void Pilastri::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloPilastri);
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, txt_snap, 5, true);
    chkSnap_Click();
    AvviaRighelliRelazione();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    // The window's restored size follows the report page (the PDF page when no printer exists).
    int larghezza = 0, altezza = 0;
    if (MisuraPaginaRelazione("11-F.L ", larghezza, altezza) && larghezza > 0 && altezza > 0) {
        SetWidth(larghezza + 200);
        SetHeight(altezza + 800);
    }
    Anteprima();
}

void Pilastri::DatiIniziali() {
    // Without a defaults block the boxes are empty: no number is invented for the user.
    dati_ = DatiPilastri{};
}

void Pilastri::opzioni_dai_controlli() {
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.FiloFisso = OpFiloCen.Value() ? kFiloCentrale : OpFiloDes.Value() ? kFiloDestra : kFiloSinistra;
    dati_.MetodoCarichiVar = OpMetodo90.Value()      ? kCarichiVar90
                             : OpMetodo10.Value()    ? kCarichiVar10
                             : OpMetodoAlfan.Value() ? kCarichiVarAlfan
                                                     : kCarichiVar100;
    dati_.FavorevoleG1 = chkFavor_g.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleG2 = chkFavor_g2.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleQ = chkFavor_q.Value() == platform::vbChecked ? 1 : 0;
}

void Pilastri::ScritturaDati(rt::TextFileWriter& f) {
    opzioni_dai_controlli();
    for (int i = 0; i < kNumCampiPilastri; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoPilastri(f, dati_);
}

void Pilastri::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiPilastri letti = dati_;
    // The main window's switches: stresses, then (last) the method.
    MostraInterruttori({Metodo.AnalisiTutteCdC ? 1 : 0, Metodo.InsArmatureAuto ? 1 : 0, Metodo.ModoCarichi,
                        letti.ModoTensioni, letti.MetodoCalcolo, std::nullopt});
    for (int i = 0; i < kNumCampiPilastri; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    // What the boxes' change events re-read is what was read, but for box 9, which shows the
    // whole storey count.
    dati_ = letti;
    CambioCasella(dati_, kPiNumPiani, TXT_Dati[kPiNumPiani].Text());
    platform::OptionButton* filo[] = {&OpFiloSin, &OpFiloCen, &OpFiloDes};
    filo[letti.FiloFisso]->SetValue(true);
    platform::OptionButton* regola[] = {&OpMetodo100, &OpMetodo90, &OpMetodo10, &OpMetodoAlfan};
    regola[letti.MetodoCarichiVar - 1]->SetValue(true);
    chkFavor_g.SetValue(letti.FavorevoleG1 == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkFavor_g2.SetValue(letti.FavorevoleG2 == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkFavor_q.SetValue(letti.FavorevoleQ == 1 ? platform::vbChecked : platform::vbUnchecked);
    opzioni_dai_controlli();
    AggiornaUniMis();
    AttivaCombo();
    OpzioneTensioni();
    materiali_al_programma();
    CalcolaMateriali();
    Modulo.FormCaricato = caricato;
    if (caricato) OpzioneMetodo();
    else disponi_per_metodo();
    Anteprima();
}

void Pilastri::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

bool Pilastri::controlli_del_calcolo() {
    const auto mostra = [this](const std::string& messaggio, int c) {
        platform::MsgBox(messaggio, platform::vbExclamation, Caption());
        if (SSTab1.Visible() && SSTab1.Tab() != SchedaCasellaPilastri(c)) SSTab1.SetTab(SchedaCasellaPilastri(c));
        if (TXT_Dati[c].usable()) TXT_Dati[c].SetFocus();
    };
    if (const auto rifiuto = ControllaDatiPilastri(dati_)) {
        mostra(rifiuto->Messaggio, rifiuto->Casella);
        return false;
    }
    // A box of the other method cannot take the focus: the message names it.
    if (const auto c = CampoVuotoNascostoPilastri(dati_)) {
        mostra(std::string(kMessaggioCampoVuotoPilastri) + (Unita.ACapo.empty() ? "\r\n" : Unita.ACapo) +
                   LB_Voce[*c].Caption(),
               *c);
        return false;
    }
    return true;
}

std::optional<LimiteDaiDati> Pilastri::LimiteOpzioneDaiDati(OpzioneModulo voce) const {
    if (voce != OpzioneModulo::AncorDiritto) return std::nullopt;
    return LimiteDaiDati{LimiteAncoraggioPilastri(dati_), MotivoLimiteAncoraggioPilastri(dati_)};
}

std::string Pilastri::DatiNonAmmessi() const {
    if (const auto r = AltezzePianiNonAmmessePilastri(dati_)) return r->Messaggio;
    return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo);
}

void Pilastri::Esegui() {
    // Nothing of an earlier run stays current, whatever stops this one.
    PaginaArmatura.Svuota();
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29); b && b->Value() == platform::tbrPressed) {
        b->SetValue(platform::tbrUnpressed);
        b->SetToolTipText("Mostra Armatura");
        if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>("MNU_Vista_Arm").SetChecked(false);
    }
    risultati_ = StatoPilastrata{};
    tavola_pronta_ = false;  // the last construction drawing was of another run
    opzioni_dai_controlli();
    LeggiDatiMaschera(dati_);
    if (!controlli_del_calcolo()) return;
    RicordaCalcolo();

    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    materiali_al_programma();
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    OpzioniProgettoPilastri o;
    o.FiMinPrinc = DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc);
    if (OpzioniModulo.FiMinStaf > 0) o.FiMinStaf = DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf);
    o.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    o.Psi1 = Unita.Psi1[2];
    o.Psi2 = Unita.Psi2[2];
    platform::Screen::SetMousePointer(platform::vbHourglass);
    StatoPilastrata r = ProgettoPilastrata(dati_, m, o);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!r.Riuscito) {
        if (r.NessunCarico)
            platform::MsgBox(r.Messaggio, platform::vbOKOnly, "Dunor");
        else
            platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);
    dati_calcolo_ = dati_;
    materiali_calcolo_ = m;
    verifica_ = StatoPilastrata{};
    rilievi_.clear();
    mostra_armatura();
}

void Pilastri::mostra_armatura() {
    // The columns' run always lays its bars out: the main window offers no switch for it here.
    Metodo.InserisciArmature = true;
    PaginaArmatura.NuovaPilastrata(risultati_, dati_.FiloFisso);
    const auto& om = OpzioniModulo;
    OpzioniFerriPilastri o;
    o.FiMinPrinc = static_cast<int>(DiametroMinimoDelProgramma(om.FiMinPrinc));
    o.FiMinStaf = static_cast<int>(DiametroMinimoDelProgramma(om.FiMinStaf));
    o.AncorDiritto = om.AncorDiritto;
    o.AncorL = om.AncorL;
    o.AncStaf = om.AncStaf;
    o.TipoEstremi = om.TipoEstremi;
    o.StafZonaTrave = om.StafZonaTrave;
    const platform::Menu* vis_pos = VocePopupPrincipale("PU_Staf_VisPos");
    o.MostraPosStaffe = vis_pos && vis_pos->Checked();
    PredisposizioneFerriPilastri(risultati_, dati_, PaginaArmatura.Telaio(), o, MisureElevazionePilastri());
    // The reinforcement view shown with its button down and the other views closed, so that the
    // next click on 29 closes it.
    if (Modulo.FinestraPrincipale) {
        Modulo.FinestraPrincipale->control<platform::Menu>("MNU_Vista_Arm").SetEnabled(true);
        for (const char* voce : {"MNU_Vista_Diagram", "MNU_Vista_Relazione", "MNU_Vista_Disegni"})
            Modulo.FinestraPrincipale->control<platform::Menu>(voce).SetChecked(false);
        Modulo.FinestraPrincipale->control<platform::Menu>("MNU_Vista_Arm").SetChecked(true);
    }
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) {
        b->SetEnabled(true);
        b->SetValue(platform::tbrPressed);
        b->SetToolTipText("Chiudi Armatura");
    }
    Invia("Nascondi Controlli");
    Invia("Mostra Armatura");
    const SezioniPilastri& z = PaginaArmatura.Sezioni();
    for (std::size_t i = 1; i < z.NumLegature.size() && i < risultati_.NumLegature.size(); ++i) {
        risultati_.NumLegature[i] = z.NumLegature[i];
        risultati_.NumStaffeInterne[i] = z.NumStaffeInterne[i];
    }
    armatura_ricordata_.Ricorda(Armature);
}

void Pilastri::AggiornaValori(const std::string& tipo, int indice) { AggiornaValoriPilastri(tipo, indice); }

void Pilastri::Form_Resize() {
    if (Picture1.Visible()) {
        HScroll1.Move(Picture1.Left(), Picture1.Top() + Picture1.Height(), Picture1.Width() - VScroll1.Width(),
                      HScroll1.Height());
        VScroll1.Move(Picture1.Left() + Picture1.Width(), Picture1.Top(), VScroll1.Width(),
                      Picture1.Height() - HScroll1.Height());
    }
    Anteprima();
}

void Pilastri::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    ultima_anteprima_ = DisegnaAnteprimaPilastri(*pic, dati_, casella);
    ++AnteprimeDisegnate;
    pic->refresh();
}

}  // namespace dunor
