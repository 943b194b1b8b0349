// The reinforcement toolbar of the stair's bar editor (BarraArmature over PicArm6): the
// project's ".arm" loaded and saved, the bar words sent to CosaFare, the deletions and
// "Aggiorna Calcoli". What each button does is reinforcement/comandi_scala; the file's body
// reinforcement/file_armatura_scala.
#include <string>
#include <vector>

#include "common/bars/eliminazione_ferri.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/stato_percorsi.h"
#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/file_armatura_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

void ScalaR::SalvaConfigFerri(rt::TextFileWriter& f) {
    rt::run_trapped("09-SCF ", [&](int& cl) {
        cl = 1;
        SalvaConfigFerriScala(f, Armature);
    });
}

void ScalaR::CaricaArmatura() {
    const std::string file = NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm");
    const EsitoCaricaArmatura esito = CaricaArmaturaScala(rt::map_path(file));
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!esito.messaggio.empty())
        platform::MsgBox(esito.messaggio, esito.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!esito.caricato) return;
    RidisegnaFerri();
    ricorda_armatura();
}

void ScalaR::ricorda_armatura() { impronta_file_armatura_ = ImprontaArmature(Armature); }

bool ScalaR::SalvaArmatura() {
    // Only the bars are written: the project's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    ricorda_armatura();
    return true;
}

bool ScalaR::ArmatureDaSalvare() const {
    // Edited bars of the last run are the user's work also after the data changed.
    return armatura_pronta_ && risultati_ && !impronta_file_armatura_.empty() &&
           ImprontaArmature(const_cast<StatoArmature&>(Armature)) != impronta_file_armatura_;
}

bool ScalaR::ChiediSalvataggioFinestra() {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(*this, [this] { return SalvaArmatura(); });
}

void ScalaR::EliminaSel() {
    std::vector<std::string> codici(static_cast<std::size_t>(Armature.Ferri.Capacita()) + 1);
    if (EliminaFerroSel(Armature, codici)) RidisegnaFerri();
}

void ScalaR::BarraArmature_ButtonClick(int indice) {
    if (!ArmaturaPronta()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EffettoPulsante effetto = EffettoPulsanteScala(indice, Armature.TipoSelezione);
    rt::run_trapped("09-BA.BC ", [&](int&) {
        switch (effetto.azione) {
            case AzioneBarra::Carica: CaricaArmatura(); break;
            case AzioneBarra::Salva:
                if (SalvaArmatura() && BarraArmature.ButtonCount() >= 1) BarraArmature.Buttons(1).SetEnabled(true);
                break;
            case AzioneBarra::Parola: invia(effetto.parola); break;
            case AzioneBarra::AggiornaGrafici: DisegnaPicArm5(); break;
            case AzioneBarra::EliminaSel: EliminaSel(); break;
            case AzioneBarra::EliminaLongitudinali:
                if (platform::MsgBox(DomandaEliminaTutto(CosaEliminare::Longitudinali), platform::vbYesNo + platform::vbExclamation,
                                     Caption()) == platform::vbYes) {
                    EliminaTutto(Armature, CosaEliminare::Longitudinali);
                    RidisegnaFerri();
                }
                break;
            case AzioneBarra::AggiornaCalcoli:
                if (AggiornaCalcoli()) AttivaStampa(0);
                break;
            case AzioneBarra::EliminaStaffe:  // the stair has no stirrups
            case AzioneBarra::EliminaTutto:
            case AzioneBarra::Nessuna: break;
        }
    });
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
