// The reinforcement toolbar over the stair's bar editor: the shared 28 buttons
// (common/bars/barra_armature.h), what a click does with the selection, the ".arm" file of the
// project, the deletion of the selection, and "Aggiorna Calcoli" (the re-check of the placed bars
// with its sheet).
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/eliminazione_ferri.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/stair_knee_beam/reinforcement/scalag_file_armatura.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"

namespace dunor {

std::string ScalaG::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void ScalaG::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriSG(f); }

bool ScalaG::SalvaArmatura() {
    // Only the ".arm" is written: the project's data keep their own unsaved state.
    const bool modificati = Modulo.DatiModificati;
    const bool ok = SalvaFile(Percorsi.NomeFile, "Armatura");
    if (Modulo.DatiModificati != modificati) Modulo.DatiModificati = modificati;
    // The writer's message said why; the bars on screen and the file saved before stay as they were.
    if (!ok) ScriviBarraStato("Il file di armatura non è stato salvato.");
    else {
        ImprontaFileArmatura = ImprontaArmature(Armature);
        ImprontaInAttesa = false;
    }
    return ok;
}

bool ScalaG::ArmatureDaSalvare() const {
    // Edited bars of the last run are the user's work also after the data changed.
    return Risultati.riuscito && !ImprontaFileArmatura.empty() &&
           ImprontaArmature(const_cast<StatoArmature&>(Armature)) != ImprontaFileArmatura;
}

bool ScalaG::ChiediSalvataggioFinestra() {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(*this, [this] { return SalvaArmatura(); });
}

void ScalaG::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaSG(rt::map_path(FileArmatura()));
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return;
    // The zones are not in the file: each bar's from its first vertex.
    auto& ed = PaginaArmatura.Editor;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        if (static_cast<std::size_t>(i) < ed.ZonaFerro.size())
            ed.ZonaFerro[static_cast<std::size_t>(i)] = ZonaFerroSG(PaginaArmatura.Telaio, Armature.Ferri.XVertice(i, 1));
    // The bars as loaded, once drawn: the question at close compares with them.
    ImprontaInAttesa = true;
    PaginaArmatura.RidisegnaFerri();
}

void ScalaG::BarraArmature_ButtonClick(int indice) {
    if (!Risultati.riuscito) return;
    // The words work in the stretch of the last release over the editor.
    PaginaArmatura.Editor.TrattoCorrente = TrattoSelezione;
    const EffettoPulsante effetto = EffettoPulsanteBarra(indice, SelezioneInUso(Armature));
    const auto elimina_tutte = [this](CosaEliminare cosa) {
        if (platform::MsgBox(DomandaEliminaTutto(cosa), platform::vbYesNo + platform::vbExclamation, Caption()) !=
            platform::vbYes)
            return;
        EliminaTutto(Armature, cosa);
        PaginaArmatura.RidisegnaFerri();
    };
    switch (effetto.azione) {
        case AzioneBarra::Carica: CaricaArmatura(); break;
        case AzioneBarra::Salva: SalvaArmatura(); break;
        case AzioneBarra::Parola: Invia(effetto.parola); break;
        case AzioneBarra::AggiornaGrafici: PaginaArmatura.RidisegnaPicArm5(); break;
        case AzioneBarra::EliminaStaffe: elimina_tutte(CosaEliminare::Staffe); break;
        case AzioneBarra::EliminaLongitudinali: elimina_tutte(CosaEliminare::Longitudinali); break;
        case AzioneBarra::EliminaTutto: elimina_tutte(CosaEliminare::Tutto); break;
        case AzioneBarra::AggiornaCalcoli:
            // A re-check whose sheet was not made has said so itself.
            if (!AggiornaCalcoli() && !Riesame)
                platform::MsgBox("Aggiorna Calcoli: eseguire prima il calcolo con i dati attuali.", platform::vbExclamation,
                                 Caption());
            break;
        case AzioneBarra::EliminaSel: EliminaSel(); break;
        case AzioneBarra::Nessuna: break;
    }
    // Every click ends with the selection's vertices marked on the view.
    abilita_pulsanti_selezione();
    PaginaArmatura.PicArm6.set_auto_redraw(false);
    PaginaArmatura.PicArm6.set_draw_width(1);
    evidenzia_selezione();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
