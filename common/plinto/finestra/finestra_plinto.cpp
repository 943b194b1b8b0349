#include "common/plinto/finestra/finestra_plinto.h"

#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/plinto/analysis/plinto_file.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

FileModulo<DatiPlinto> FileDelProfilo(const ProfiloPlinto& p) {
    const LatoEccXNelFile lato = p.LatoEccX;
    return {[lato](rt::TextFileReader& f, char sep) { return LeggiCorpoPlinto(f, sep, lato); }, ScriviOpzioniPlinto,
            LeggiOpzioniPlinto};
}

}  // namespace

FinestraPlinto::FinestraPlinto(platform::MdiForm& principale, const ProfiloPlinto& profilo)
    : FinestraModulo(principale, profilo.Finestra, profilo.Modulo, FileDelProfilo(profilo), kMessaggioFilePlintoNonValido),
      profilo_(profilo) {
    crea_controlli();
    collega_eventi();
    DatiIniziali();
}

void FinestraPlinto::crea_controlli() {
    SetCaption(profilo_.Titolo);
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[4] = {"Dati Elastici", "Dati Geometrici", "Dati Terreno", "Carichi"};
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
}

void FinestraPlinto::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { TXT_Dati_LostFocus(i); });
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    ComboBox1.Click = [this] { ComboBox1_Click(); };
    ComboBox1.Change = [this] { ComboBox1_Click(); };
    OpDren.Click = [this] { OpDren_Click(); };
    OpNonDren.Click = [this] { OpNonDren_Click(); };
    CheckFalda.Click = [this] { CheckFalda_Click(); };
    CheckSigTer.Click = [this] { CheckSigTer_Click(); };
    for (platform::OptionButton* o : {&OpEccSinL, &OpEccDesL, &OpEccAlto, &OpEccBasso}) o->Click = [this] { OpEcc_Click(); };
    for (platform::CheckBox* c : {&ChkSporEccX, &ChkSporEccY, &ChkCordolo}) c->Click = [this] { Esclusioni_Click(); };
    chkFav.on(&platform::CheckBox::Click, [this](int k) { chkFav_Click(k); });
    chkFav.on(&platform::CheckBox::MouseMove, [this](int k, int, int, float, float) {
        chkFav[k].SetToolTipText("selezionare se carico favorevole alle verifiche");
    });
    SSTab1.MouseMove = [](int, int, float, float) { AttivaMenuFile(); };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
}

void FinestraPlinto::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiPlinto;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void FinestraPlinto::DopoCaricamento() {
    PreparaCartelleETitolo(profilo_.Modulo);
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, txt_snap, 5, true);
    AvviaRighelliRelazione();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    Anteprima(kAnteprimaPlintoNessuna);
}

void FinestraPlinto::DatiIniziali() {
    dati_ = DatiPlinto{};
    // Without a defaults block: the "0" choices of every switch and the stress reduction of 30.
    dati_.TestoDati[kPlRiduzioneTensioni] = "30";
    dati_.RiduzioneTensioni = 30;
    // The soil list takes only its items: an empty soil would stop the window opening.
    dati_.TipoTerreno = "Sabbia";
}

void FinestraPlinto::interruttori_dai_controlli() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.CondizioniDrenate = OpDren.Value() ? 1 : 0;
    dati_.OpDrenAbilitato = OpDren.Enabled() ? 1 : 0;
    dati_.OpNonDrenAbilitato = OpNonDren.Enabled() ? 1 : 0;
    dati_.CheckFaldaAbilitato = CheckFalda.Enabled() ? 1 : 0;
    dati_.ComboTerrenoAbilitato = ComboBox1.Enabled() ? 1 : 0;
    dati_.TipoTerreno = ComboBox1.Text();
    dati_.FaldaPresente = CheckFalda.Value();
    dati_.CaricoLimiteEsercizio = CheckSigTer.Value();
    dati_.EccSinistra = OpEccSinL.Value() ? 1 : 0;
    dati_.EccAlto = OpEccAlto.Value() ? 1 : 0;
    dati_.EscludiSporgenzaX = ChkSporEccX.Value();
    dati_.EscludiSporgenzaY = ChkSporEccY.Value();
    dati_.EscludiCordolo = ChkCordolo.Value();
    for (int k = 0; k < kNumFavorevoliPlinto; ++k) dati_.Favorevole[k] = chkFav[k].Value();
}

void FinestraPlinto::ScritturaDati(rt::TextFileWriter& f) {
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiPlinto; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoPlinto(f, dati_, profilo_.LatoEccX);
}

void FinestraPlinto::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiPlinto letti = dati_;
    // The main window's switches: stresses, then (last) the method.
    MostraInterruttori({0, Metodo.InsArmatureAuto ? 1 : 0, Metodo.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    Metodo.ModoTensioni = letti.ModoTensioni;
    Metodo.MetodoCalcolo = letti.MetodoCalcolo;
    for (int i = 0; i < kNumCampiPlinto; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    // What the boxes' change events re-read is what was read: the stress reduction too, which an
    // empty box or a 0 leaves at none (only a window without any data starts at 30).
    dati_ = letti;
    // The controls as stored, each running its click handling.
    (letti.CondizioniDrenate == 1 ? OpDren : OpNonDren).SetValue(true);
    (letti.EccSinistra != 0 ? OpEccSinL : OpEccDesL).SetValue(true);
    (letti.EccAlto != 0 ? OpEccAlto : OpEccBasso).SetValue(true);
    CheckFalda.SetValue(letti.FaldaPresente);
    CheckSigTer.SetValue(letti.CaricoLimiteEsercizio);
    ChkSporEccX.SetValue(letti.EscludiSporgenzaX);
    ChkSporEccY.SetValue(letti.EscludiSporgenzaY);
    ChkCordolo.SetValue(letti.EscludiCordolo);
    for (int k = 0; k < kNumFavorevoliPlinto; ++k) chkFav[k].SetValue(letti.Favorevole[k]);
    if (ComboBox1.ListCount() == 0)
        for (const char* t : kTipiTerrenoPlinto) ComboBox1.AddItem(t);
    ComboBox1.SetText(letti.TipoTerreno);
    ComboBox1_Click();
    OpDren.SetEnabled(letti.OpDrenAbilitato == 1);
    OpNonDren.SetEnabled(letti.OpNonDrenAbilitato == 1);
    CheckFalda.SetEnabled(letti.CheckFaldaAbilitato == 1);
    ComboBox1.SetEnabled(letti.ComboTerrenoAbilitato == 1);
    dati_.TipoTerreno = letti.TipoTerreno;
    dati_.OpDrenAbilitato = letti.OpDrenAbilitato;
    dati_.OpNonDrenAbilitato = letti.OpNonDrenAbilitato;
    dati_.CheckFaldaAbilitato = letti.CheckFaldaAbilitato;
    dati_.ComboTerrenoAbilitato = letti.ComboTerrenoAbilitato;
    AbilitaTerreno();
    AggiornaUniMis();
    AttivaCombo();
    OpzioneTensioni();
    abilita_dipendenti();
    aggiorna_pesi();
    materiali_al_programma();
    CalcolaMateriali();
    Modulo.FormCaricato = caricato;
    if (caricato) OpzioneMetodo();
    else disponi_materiali();
    Anteprima(kAnteprimaPlintoNessuna);
}

void FinestraPlinto::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    ultima_anteprima_ = DisegnaAnteprimaPlinto(*pic, dati_, casella);
    ++AnteprimeDisegnate;
    pic->refresh();
}

}  // namespace dunor
