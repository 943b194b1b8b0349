// The run command (toolbar button 27, cmdElabora): the input checks, then the footing's run up
// to the soil checks and the design, from the boxes and switches as they stand and the module's
// options as "Dunor.cfg" holds them; a good run lays out the result screen and the bars and
// shows the reinforcement screen.
#include <filesystem>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_input.h"
#include "common/plinto/analysis/plinto_validazione.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

const std::string kNonEseguibile = "Il calcolo non può essere eseguito.";

void abilita_menu(const char* nome) {
    if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>(nome).SetEnabled(true);
}
void spunta(const char* nome, bool si) {
    if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>(nome).SetChecked(si);
}

}  // namespace

void Plinto::Esegui() {
    // Nothing of an earlier run stays current, whatever stops this one.
    InizioCalcolo();
    risultati_ = RisultatiPlinto{};
    // Nor an earlier construction sheet: it belongs to the bars of that run.
    Comandi.TavolaPronta = false;
    riverifica_ = RiverificaPlinto{};

    // The run reads the boxes and switches as they stand.
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiPlinto; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    AcquisisciParametriPlinto(dati_);

    const EsitoVerificaPlinto vuoti =
        ControllaCampiVuotiPlinto(dati_, [this](int i) { return TXT_Dati[i].Enabled(); });
    if (!vuoti.ok) {
        if (TXT_Dati[vuoti.casella].usable()) TXT_Dati[vuoti.casella].SetFocus();
        platform::MsgBox(vuoti.messaggi.front(), platform::vbExclamation, Caption());
        return;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EsitoVerificaPlinto valori = ControllaDatiPlinto(
        dati_, [this](int i) { return TXT_Dati[i].usable(); }, Unita.ACapo.empty() ? "\r\n" : Unita.ACapo);
    if (!valori.ok) {
        for (const std::string& m : valori.messaggi) platform::MsgBox(m, platform::vbExclamation, Caption());
        if (valori.casella >= 0 && TXT_Dati[valori.casella].usable()) TXT_Dati[valori.casella].SetFocus();
        platform::Screen::SetMousePointer(platform::vbDefault);
        return;
    }

    if (std::filesystem::exists(FileConfig())) LeggiConfig(std::to_string(kModuloPlinto));
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
    materiali_al_programma();
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    OpzioniPlinto o;
    o.Psi1 = Unita.Psi1[2];
    o.Psi2 = Unita.Psi2[2];
    o.CartellaProgramma = Percorsi.PercorsoProgramma;
    if (OpzioniModulo.FiMinPrinc > 0) o.FiMinPrinc = static_cast<int>(OpzioniModulo.FiMinPrinc);
    if (OpzioniModulo.FiMinStaf > 0) o.FiMinStaf = static_cast<int>(OpzioniModulo.FiMinStaf);
    if (OpzioniModulo.AncorUncino > 0) o.AncorUncino = OpzioniModulo.AncorUncino;
    RisultatiPlinto r = AnalisiPlinto(dati_, m, o);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!r.Riuscito) {
        // A run the soil cannot bear speaks with the program's title and no icon; a value the
        // run refuses as the input checks do.
        if (r.Messaggio.starts_with(kNonEseguibile))
            platform::MsgBox(r.Messaggio, platform::vbOKOnly, "Dunor");
        else
            platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    // The design's height and step warnings: the run goes on. A design that could not be made
    // (bars or spacings the footing cannot hold) stops the run with its message after them and
    // leaves no result: no bars, no screen of numbers that were never designed.
    for (const std::string& a : r.Progetto.Avvisi) platform::MsgBox(a, platform::vbOKOnly, "Dunor");
    if (!r.Progetto.Riuscito) {
        platform::MsgBox(r.Progetto.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);

    // The result screen and the bars of this run; the bars the user edited since the last run
    // are replaced.
    Metodo.InserisciArmature = true;
    OpzioniFerriPlinto of;
    of.TipoEstremi = OpzioniModulo.TipoEstremi;
    of.AncorL = OpzioniModulo.AncorL;
    of.AncStaf = OpzioniModulo.AncStaf;
    of.FiMinPrinc = o.FiMinPrinc;
    of.FiMinStaf = o.FiMinStaf;
    Pagina.MostraRisultati(dati_, risultati_, of, Metodo.InserisciArmature);
    // The bars of the run are those a close compares with.
    ImprontaFileArmatura = ImprontaArmature(Armature);

    // The result commands of this run: diagrams and reinforcement; the report and the sheet
    // wait for the re-check.
    abilita_menu("MNU_Vista_Diagram");
    abilita_menu("MNU_Vista_Arm");
    for (int i : {28, 29})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(true);
    // The reinforcement screen shown with its button down and the other views closed, so that
    // the next click on 29 closes it.
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetValue(platform::tbrPressed);
    Invia("Nascondi Controlli");
    for (int i : {28, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) {
            b->SetValue(platform::tbrUnpressed);
            if (i != 28) b->SetEnabled(false);
        }
    for (const char* voce : {"MNU_Vista_Diagram", "MNU_Vista_Relazione", "MNU_Vista_Disegni"}) spunta(voce, false);
    spunta("MNU_Vista_Arm", true);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    Invia("Mostra Armatura");
}

}  // namespace dunor
