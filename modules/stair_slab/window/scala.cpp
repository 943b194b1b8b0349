#include "modules/stair_slab/window/scala.h"

#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/stair_slab/analysis/scala_file.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

ScalaR::ScalaR(platform::MdiForm& principale)
    : FinestraModulo(principale, "ScalaR", kModuloScala, {LeggiCorpoScala, ScriviOpzioniScala, LeggiOpzioniScala},
                     kMessaggioFileScalaNonValido) {
    crea_controlli();
    collega_eventi();
    collega_diagrammi();
    collega_armatura();
    DatiIniziali();
}

void ScalaR::crea_controlli() {
    SetCaption("Scala");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[3] = {"Dati Elastici", "Dati Geometrici", "Carichi"};
    for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1, &RTBox,
                                                                         &PicTop, &PicLef})
        c->SetVisible(false);
}

void ScalaR::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { TXT_Dati_LostFocus(i); });
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    chkTipoSol.Click = [this] { chkTipoSol_Click(); };
    chkAzioneSism.Click = [this] { chkAzioneSism_Click(); };
    cmdQPermRamp.Click = [this] { cmdQPerm_Click(); };
    cmdTempoVibr.Click = [this] { cmdTempoVibr_Click(); };
    cmdDatiSism.Click = [this] { cmdDatiSism_Click(); };
    cmdQPermPian.Click = [this] { cmdQPerm_Click(); };
    chkFav.on(&platform::CheckBox::Click, [this](int k) { chkFav_Click(k); });
    // The two non-structural loads of the flight and the landings have no tooltip.
    chkFav.on(&platform::CheckBox::MouseMove, [this](int k, int, int, float, float) {
        if (k != kFavG2Rampa && k != kFavG2Pianerottolo)
            chkFav[k].SetToolTipText("selezionare se carico favorevole alle verifiche");
    });
    SSTab1.Click = [](int) { AttivaMenuFile(); };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    RTBox.MouseUp = [this](int b, int s, float x, float y) {
        rt::run_trapped("09-RTB.MU ", [&](int&) { RTBox_MouseUp(b, s, x, y); });
    };
}

void ScalaR::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiScala;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void ScalaR::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloScala);
    // The load's own steps: the automatic modes, with the working options now in force, mark
    // nothing as modified.
    Modulo.FormCaricato = false;
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    Modulo.FormCaricato = true;
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, txt_snap, 5, false);
    AttivaMenuFile();
    AvviaRighelliRelazione();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    Anteprima(kAnteprimaScalaNessuna);
}

void ScalaR::DatiIniziali() {
    // Without a defaults block the boxes are empty and every switch is off.
    dati_ = DatiScala{};
}

void ScalaR::interruttori_dai_controlli() {
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.SolaioAlleggerito = chkTipoSol.Value() == platform::vbChecked ? 1 : 0;
    dati_.AzioneSismica = chkAzioneSism.Value() == platform::vbChecked ? 1 : 0;
    for (int k = 0; k < kNumFavorevoliScala; ++k) dati_.Favorevole[k] = chkFav[k].Value() == platform::vbChecked ? 1 : 0;
}

void ScalaR::ScritturaDati(rt::TextFileWriter& f) {
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiScala; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoScala(f, dati_);
}

void ScalaR::MostraDati() {
    // Another project: the bars on the page are the one before's, asked about at its close.
    impronta_file_armatura_.clear();
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiScala letti = dati_;
    MostraInterruttori({0, letti.InsArmatureAuto, letti.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    for (int i = 0; i < kNumCampiScala; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    // What the boxes' change events re-read is what was read.
    dati_ = letti;
    chkTipoSol.SetValue(letti.SolaioAlleggerito == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkTipoSol_Click();
    chkAzioneSism.SetValue(letti.AzioneSismica == 1 ? platform::vbChecked : platform::vbUnchecked);
    for (int k = 0; k < kNumFavorevoliScala; ++k)
        chkFav[k].SetValue(letti.Favorevole[k] == 1 ? platform::vbChecked : platform::vbUnchecked);
    dati_ = letti;
    ConvertiDati(dati_);
    GeoLuce(dati_);
    dati_.NumTravetti = GeoTravetto(dati_).numero;
    dati_.LarghezzaStriscia = (dati_.SolaioAlleggerito == 1 ? dati_.InterasseTravetti : dati_.LarghezzaRampa) / 100;
    for (int i : {kScAlzataGradino, kScPedataGradino}) blocca(i, true);
    if (Metodo.ModoCarichi != 1) OpzioneCarichi();
    OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    materiali_al_programma();
    Modulo.FormCaricato = caricato;
    if (caricato) OpzioneMetodo();
    else disponi_materiali();
    Anteprima(kAnteprimaScalaNessuna);
}

void ScalaR::invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void ScalaR::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    ultima_anteprima_ = DisegnaAnteprimaScala(*pic, dati_, casella);
    ++AnteprimeDisegnate;
    pic->refresh();
}

}  // namespace dunor
