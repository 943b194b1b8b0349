// "Aggiorna Calcoli": the window hands the records and the run to the re-check and keeps what
// it returns; the checks themselves are plain functions of the reinforcement folder.
#include <filesystem>
#include <string>
#include <system_error>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/risultati_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"

namespace dunor {

bool ScalaG::AggiornaCalcoli() {
    Riesame.reset();
    ImprontaTavola.clear();
    // Checks of a run whose input has since changed would look current and are not. The report of
    // that run stays, marked and refused at its printout with the window's word, as every window
    // keeps a report its data left behind.
    if (!Risultati.riuscito || !(dati_ == dati_calcolo_)) return false;
    // The earlier report stood for the bars as they were: it goes until this re-check writes one.
    const std::string relazione_prima = Percorsi.FileRelazione;
    ScartaRelazione();
    Riesame = RieseguiCalcoliSG(Armature, PaginaArmatura.Telaio, Risultati, PaginaArmatura.Parametri.Materiali);
    // The sheet of the re-check, drawn once, recorded and saved as a bitmap; a bitmap that cannot
    // be written is said by the pass, the checks stand.
    if (!PredisposizioneDisegni()) {
        // The report reads the sheet's measures: without a whole sheet neither stands, and the
        // report file of the bars before does not pass for these. The checks stand.
        UltimaTavola = {};
        if (!relazione_prima.empty()) {
            std::error_code ec;
            std::filesystem::remove(rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\" + relazione_prima), ec);
        }
        if (Picture1.Visible()) Invia("Chiudi Vista");
        AttivaMenuRisultati();
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox("Disegno esecutivo non completato: la relazione non è stata scritta.", platform::vbExclamation,
                         Caption());
        return false;
    }
    ImprontaTavola = ImprontaArmature(Armature);
    // The sheet's view and commands are offered from now on.
    AttivaMenuRisultati();
    ScriviRelazione();
    return true;
}

}  // namespace dunor
