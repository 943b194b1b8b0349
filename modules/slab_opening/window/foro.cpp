#include "modules/slab_opening/window/foro.h"

#include <algorithm>
#include <filesystem>

#include "common/comandi.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/analysis/foro_file.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/analysis/foro_validazione.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"

namespace dunor {

Foro::Foro(platform::MdiForm& principale)
    : FinestraModulo(principale, "Foro", kModuloForo, {nullptr, ScriviOpzioniForo, nullptr}, kMessaggioFileForoNonValido) {
    crea_controlli();
    collega_eventi();
    collega_diagrammi();
    DatiIniziali();
}

void Foro::crea_controlli() {
    SetCaption("Foro - Ribassamento");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[3] = {"Dati Elastici", "Foro", "Solaio"};
    for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    SSTab1.Accanto = {&chkVincoloLaterizi};
    crea_barra_armature();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1, &RTBox,
                                                                         &PicTop, &PicLef,
                                                                         &VScroll5, &VScroll6, &VScroll7, &VScroll8,
                                                                         &NewComboProf, &PicMisuraFerri})
        c->SetVisible(false);
    // The faces of a run stay hidden until their command word shows them.
    for (platform::PictureBox* p : PicArm) p->SetVisible(false);
    for (platform::PictureBox* p : PicDiagrammi) p->SetVisible(false);
}

void Foro::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    opt_TipoForo.on(&platform::OptionButton::Click, [this](int i) { opt_TipoForo_Click(i); });
    PicTipoForo.on(&platform::PictureBox::Click, [this](int i) { opt_TipoForo[i].SetValue(true); });
    for (platform::OptionButton* o : {&OpzMateriale1, &OpzMateriale2}) o->Click = [this] { OpzMateriale_Click(); };
    for (platform::OptionButton* o : {&opt_CalcApprox, &opt_CalcEffettivo}) o->Click = [this] { Interruttori_Click(); };
    for (platform::CheckBox* c : {&chkRigFle, &chkRigTag, &chkRigAss, &chkMostraRigid, &chkScarto, &chkPersonalizza,
                                  &chkDoppiaNervatura, &chkVincoloLaterizi, &chkFavorev_g, &chkFavorev_g2, &chkFavorev_q})
        c->Click = [this] { Interruttori_Click(); };
    chkProfilo.Click = [this] { chkProfilo_Click(); };
    cmdCaricoPerm.Click = [this] { cmdCaricoPerm_Click(); };
    for (platform::ComboBox* c : {&cmbClasseFe, &cmbProfilo, &cmbApproxDecim}) c->Click = [this] { Interruttori_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    SSTab1.MouseMove = [](int, int, float, float) { AttivaMenuFile(); };
    PicArm1.MouseMove = [this](int b, int s, float x, float y) { PicArm1_MouseMove(b, s, x, y); };
    collega_disegno();
    collega_barra_armature();
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    PaginaArmatura.Collega();
    EventiViste.Collega();
    PaginaArmatura.StratiCorrenti = [this] { return conteggi_ferri_; };
    Pagine.RidisegnaFerri = [this] { PaginaArmatura.RidisegnaFerri(); };
    Pagine.VistaStaffa = [this](int trave) { PaginaArmatura.Vista_Staffa(trave + 4); };
}

void Foro::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiForo;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void Foro::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloForo);
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, txt_snap, 1, true);
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    Anteprima(-1);
}

void Foro::DatiIniziali() { dati_ = DatiForo{}; }

void Foro::LetturaDati(rt::TextFileReader& f) {
    DatiForo d = dati_;
    LeggiCorpoForo(f, d);
    dati_ = d;
}

void Foro::interruttori_dai_controlli() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.MetodoRigidezza = opt_CalcEffettivo.Value() ? 1 : 0;
    for (int t = 0; t < 5; ++t)
        if (opt_TipoForo[t].Value()) dati_.TipoForo = t;
    dati_.RigFle = chkRigFle.Value();
    dati_.RigTag = chkRigTag.Value();
    dati_.RigAss = chkRigAss.Value();
    dati_.MostraRigid = chkMostraRigid.Value();
    dati_.Scarto = chkScarto.Value();
    dati_.VincoloLaterizi = chkVincoloLaterizi.Value();
    dati_.Personalizza = chkPersonalizza.Value();
    dati_.DoppiaNervatura = chkDoppiaNervatura.Value();
    dati_.MaterialeCA = OpzMateriale2.Value() ? 0 : 1;
    dati_.MaterialeAcciaio = 1 - dati_.MaterialeCA;
    dati_.Profilo = chkProfilo.Value();
    dati_.ClasseFe = cmbClasseFe.ListIndex();
    dati_.ProfiloScelto = cmbProfilo.ListIndex();
    if (dati_.ClasseFe >= 0) dati_.TensioneSnervamento = kClassiFeForo[dati_.ClasseFe].snervamento;
    dati_.ApproxDecimali = std::max(0, cmbApproxDecim.ListIndex());
    dati_.FavorevoleG = chkFavorev_g.Value();
    dati_.FavorevoleG2 = chkFavorev_g2.Value();
    dati_.FavorevoleQ = chkFavorev_q.Value();
}

void Foro::ScritturaDati(rt::TextFileWriter& f) {
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiForo; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoForo(f, dati_);
}

void Foro::LeggiConfigModulo(rt::TextFileReader& f) {
    // A project cut short opens with what it holds: without its 25 option lines the stored
    // options stay as they were (the reading changes them all or none).
    if (f.at_end()) return;
    try {
        LeggiOpzioniForo(f, OpzioniModulo, Metodo.TipoCaricoFiniture);
    } catch (const rt::Error&) {
        if (!f.at_end()) throw;
    }
}

void Foro::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    in_mostra_ = true;
    const DatiForo letti = dati_;
    MostraInterruttori({0, Metodo.InsArmatureAuto ? 1 : 0, letti.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    Metodo.ModoCarichi = letti.ModoCarichi;
    Metodo.ModoTensioni = letti.ModoTensioni;
    Metodo.MetodoCalcolo = letti.MetodoCalcolo;
    for (int i = 0; i < kNumCampiForo; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    dati_ = letti;
    (letti.MetodoRigidezza == 1 ? opt_CalcEffettivo : opt_CalcApprox).SetValue(true);
    opt_TipoForo[std::clamp(letti.TipoForo, 0, 4)].SetValue(true);
    chkRigFle.SetValue(letti.RigFle);
    chkRigTag.SetValue(letti.RigTag);
    chkRigAss.SetValue(letti.RigAss);
    chkMostraRigid.SetValue(letti.MostraRigid);
    chkScarto.SetValue(letti.Scarto);
    chkVincoloLaterizi.SetValue(letti.VincoloLaterizi);
    chkPersonalizza.SetValue(letti.Personalizza);
    chkDoppiaNervatura.SetValue(letti.DoppiaNervatura);
    (letti.MaterialeCA == 1 ? OpzMateriale1 : OpzMateriale2).SetValue(true);
    chkProfilo.SetValue(letti.Profilo);
    // The favourable-load boxes are not stored: cleared at every load.
    for (platform::CheckBox* c : {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q}) c->SetValue(platform::vbUnchecked);
    dati_ = letti;
    dati_.FavorevoleG = dati_.FavorevoleG2 = dati_.FavorevoleQ = 0;
    AttivaCombo();
    in_mostra_ = false;
    interruttori_dai_controlli();
    AcquisisciParametriForo(dati_);
    ApplicaMateriale(false);
    opt_TipoForo_Click(dati_.TipoForo);
    abilita(kForoMargineVariazione, dati_.Scarto == 1);
    AggiornaUniMis();
    OpzioneTensioni();
    materiali_al_programma();
    CalcolaMateriali();
    // After the materials: the loads weigh the concrete by its unit weight.
    OpzioneCarichi();
    Modulo.FormCaricato = caricato;
    OpzioneMetodo();
    Anteprima(-1);
}

DatiSezioniForo Foro::DatiSezioni() const {
    return DatiSezioniForoDa(dati_analisi_, *risultati_, OpzioniModulo.Lateriz, OpzioniModulo.AncStaf);
}

const RisultatiForo* Foro::Risultati() const {
    if (!risultati_ || !(dati_ == dati_analisi_)) return nullptr;
    return &*risultati_;
}

// A box the checks may name: shown by the method in force and enabled (the tab in front aside).
static bool CasellaInUso(const platform::TextBox& t) { return t.Visible() && t.Enabled(); }

void Foro::scheda_e_fuoco(int scheda, int casella) {
    // A run laid out the editor and hid the tabs: the box a check names comes back in sight.
    if (!SSTab1.Visible()) SSTab1.SetVisible(true);
    if (scheda >= 0) SSTab1.SetTab(scheda);
    if (casella >= 0 && casella < kNumCampiForo && TXT_Dati[casella].usable()) TXT_Dati[casella].SetFocus();
}

bool Foro::VerificaBaseValori() {
    const EsitoVerificaForo e = VerificaBaseValoriForo(dati_, [this](int j) { return CasellaInUso(TXT_Dati[j]); });
    // An empty solid band reads 0: the box shows it.
    if (TXT_Dati[kForoFasciaPiena].Text() != dati_.TestoDati[kForoFasciaPiena])
        TXT_Dati[kForoFasciaPiena].SetText(dati_.TestoDati[kForoFasciaPiena]);
    if (e.ok) return true;
    scheda_e_fuoco(e.scheda, e.casella);
    platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
    return false;
}

bool Foro::VerificaDati() {
    const auto mostra = [this](const std::string& testo, bool ok_annulla, int scheda) {
        if (scheda >= 0) SSTab1.SetTab(scheda);
        const int stile = (ok_annulla ? platform::vbOKCancel : platform::vbOKOnly) + platform::vbExclamation;
        return platform::MsgBox(testo, stile, Caption()) == platform::vbOK;
    };
    const EsitoVerificaForo e = VerificaDatiForo(dati_, mostra, Unita.ACapo.empty() ? "\r\n" : Unita.ACapo);
    if (!e.ok) scheda_e_fuoco(e.scheda, e.casella);
    return e.ok;
}

void Foro::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    ultima_anteprima_ = DisegnaAnteprimaForo(*pic, dati_, OpzioniModulo.Lateriz,
                                             spunta && spunta->Value() == platform::vbChecked, casella);
    pic->refresh();
}

}  // namespace dunor
