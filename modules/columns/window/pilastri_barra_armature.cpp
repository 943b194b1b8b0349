// The reinforcement toolbar over the columns' elevation (BarraArmature in PicArm3): what each of
// its 28 buttons does with the selection, the project's ".arm" file and the marks of the
// selection's vertices after every button.
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/stato_percorsi.h"
#include "modules/columns/reinforcement/pilastri_comandi_ferri.h"
#include "modules/columns/reinforcement/pilastri_file_armatura.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"

namespace dunor {

std::string Pilastri::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void Pilastri::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriPilastri(f); }

bool Pilastri::SalvaArmatura() {
    // Only the ".arm" is written: the project's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    armatura_ricordata_.Ricorda(Armature);
    BarraArmature.Buttons(1).SetEnabled(true);
    return true;
}

void Pilastri::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaPilastri(rt::map_path(FileArmatura()));
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return;
    PaginaArmatura.RidisegnaFerri();
    // As loaded and drawn: the painter brings the labels up to date, no edit of the user's.
    armatura_ricordata_.Ricorda(Armature);
}

bool Pilastri::ChiediSalvataggioFinestra() {
    if (!risultati_.Riuscito) return true;
    return armatura_ricordata_.Chiedi(*this, Armature, [this] { return SalvaArmatura(); });
}

void Pilastri::evidenzia_selezione() {
    const std::string_view sel = SelezioneInUso(Armature);
    if (sel.empty() || !PicArm5.Visible()) return;
    PicArm5.set_auto_redraw(false);
    PicArm5.set_draw_width(1);
    EvidenziaVertici(PicArm5, sel, PaginaArmatura.ScalaPixelFe());
}

void Pilastri::BarraArmature_ButtonClick(int indice) {
    if (!risultati_.Riuscito) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EffettoPulsante effetto = EffettoPulsanteBarraPilastri(indice, SelezioneInUso(Armature));
    switch (effetto.azione) {
        case AzioneBarra::Carica:
            // The load ends the handler: the view is drawn again and nothing is selected.
            CaricaArmatura();
            return;
        case AzioneBarra::Salva: SalvaArmatura(); break;
        case AzioneBarra::Parola: Invia(effetto.parola); break;
        case AzioneBarra::AggiornaCalcoli: AggiornaCalcoli(); break;
        default: break;
    }
    evidenzia_selezione();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
