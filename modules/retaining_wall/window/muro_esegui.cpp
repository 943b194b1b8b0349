// The wall's run from the window: the boxes and the layer grid read back into the record, the
// project's module options with the settings read afresh, the materials, the bar table sized, the analysis on
// the record, and the menus and buttons of the result views. A run that stops shows its message
// and leaves no result: the result views stay closed until a run succeeds.
#include <filesystem>
#include <string>

#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/analysis/muro_validazione.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"

namespace dunor {
namespace {

constexpr int kModuloMuro = 12;
// The per-bar two-dimensional members of the bar table hold 0 … 20.
constexpr int kBlocchiFerriMuro = 20;

void abilita_menu(const char* nome, bool si) {
    if (!Modulo.FinestraPrincipale) return;
    if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome))) m->SetEnabled(si);
}

void abilita_pulsante(int i, bool si) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(si);
}

}  // namespace

void Muro::mostra_esito(const EsitoVerificaMuro& e) {
    // The tab and the box the message is about first, as the other windows do: the desktop gives
    // the focus back, once the message is closed, to the control that had it when it opened.
    if (e.scheda >= 0 && e.scheda < SSTab1.Tabs()) SSTab1.SetTab(e.scheda);
    platform::Control* fuoco = nullptr;
    if (e.griglia_strati)
        fuoco = &GridStrati;
    else if (e.casella >= 0 && e.casella < kNumCampiMuro)
        fuoco = &TXT_Dati[e.casella];
    if (fuoco && fuoco->usable() && shown()) fuoco->SetFocus();
    if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
}

void Muro::Esegui() {
    // Nothing of an earlier run stays current, whatever stops this one.
    InizioCalcolo();
    risultati_ = RisultatiMuro{};
    Armatura.DimenticaArmatura();
    Pendio.Azzera();
    DisegnoPronto = false;
    ScartaVisteRisultati();
    for (const char* m : {"MNU_Vista_Diagram", "MNU_Vista_Arm", "MNU_Vista_Pendio"}) abilita_menu(m, false);
    for (int i : {28, 29, 32}) abilita_pulsante(i, false);
    // The run reads the boxes and grids as they stand (they are the record).
    for (int i = 0; i < kNumCampiMuro; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    AcquisisciCaselleMuro(dati_);
    // φ, c' and δ of every layer as their cells hold them (an empty cell is 0).
    for (int i = 1; i <= dati_.NumStrati && i < static_cast<int>(dati_.Strati.size()); ++i)
        for (int c : {3, 4, 5}) MemorizzaCellaStrati(dati_, i, c, ValoreCellaMuro(GridStrati.TextMatrix(i, c)));

    // The two checks: an empty box that can take the focus, then the values.
    const EsitoVerificaMuro vuoti = ControllaCampiVuoti(dati_, [this](int i) {
        const platform::TextBox& b = TXT_Dati[i];
        const auto* cornice = dynamic_cast<const platform::Frame*>(&b.parent());
        return b.Enabled() && b.Visible() && (!cornice || cornice->Visible());
    });
    if (!vuoti.ok) {
        mostra_esito(vuoti);
        return;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EsitoVerificaMuro valori = ControllaDati(dati_, Unita.ACapo.empty() ? std::string("\r\n") : Unita.ACapo);
    if (!valori.ok) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        mostra_esito(valori);
        return;
    }

    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    materiali_al_programma();
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    std::string messaggio = ControllaMaterialiCalcolo(Materiali, m, dati_.MetodoCalcolo);
    // The derived boxes show what this run uses (the settings just read may move them).
    if (messaggio.empty()) mostra_valori_derivati(m);
    RisultatiMuro r;
    RisultatiVerifica.Riuscito = false;  // a re-check of the bars of an earlier run
    if (messaggio.empty()) {
        DimensionaTabelleMuro(kMaxFerriMuro, kBlocchiFerriMuro);
        OpzioniMuro o;
        o.FiLegatura = DiametroLegatureDelProgramma(OpzioniModulo.FiLegatura);
        o.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
        if (OpzioniModulo.FiMinPrinc > 0) o.FiMinPrinc = static_cast<int>(OpzioniModulo.FiMinPrinc);
        if (OpzioniModulo.FiMinRipart > 0) o.FiMinRipart = static_cast<int>(OpzioniModulo.FiMinRipart);
        r = AnalizzaMuro(dati_, m, o);
        messaggio = r.Messaggio;
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    // The bearing check's messages do not stop the run; they come before a later stop's.
    for (const std::string& s : r.CapacitaPortante.Messaggi)
        platform::MsgBox(s, s == kMsgCuMancante ? platform::vbOKOnly : platform::vbExclamation, Caption());
    if (!r.Riuscito) {
        platform::MsgBox(messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);
    DatiModificati = false;

    // The result views: no bars for a gravity wall; no slope view for a basement wall.
    const bool gravita = EMuroGravita(dati_);
    Metodo.InserisciArmature = !gravita && Metodo.InsArmatureAuto;
    abilita_menu("MNU_Vista_Arm", !gravita);
    abilita_pulsante(29, !gravita);
    abilita_menu("MNU_Vista_Diagram", true);
    abilita_menu("MNU_Vista_Pendio", true);
    abilita_pulsante(28, true);
    abilita_pulsante(32, !EMuroCantina(dati_));
    if (!gravita) {
        Armatura.Predisponi(risultati_.Calcolo.Muro);
        Armatura.Avvia(risultati_, Metodo.InserisciArmature);
        Armatura.VisteCalcolo();
    }
    // After the page's layout, which clears its pictures.
    DisegnaVisteRisultati();
    // The sheet, with the bars just laid out (none for a gravity wall): prepared with the run,
    // last, so that its extent is the sheet's own and no other view's.
    PredisposizioneDisegni();
    if (!gravita) Armatura.RicordaArmatura();
}

void Muro::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriMuro(f, Armatura.Coda); }

}  // namespace dunor
