// The stair's run: the empty-box and value checks with their questions, the materials, then the
// analysis on the run's own copy. A failed run shows its message and keeps no result.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "modules/stair_slab/analysis/scala_validazione.h"
#include "modules/stair_slab/window/scala.h"
#include "runtime/errors.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace dunor {

void ScalaR::vai_a_casella(int casella, int scheda) {
    if (scheda >= 0) SSTab1.SetTab(scheda);
    if (casella >= 0 && TXT_Dati[casella].usable()) TXT_Dati[casella].SetFocus();
}

bool ScalaR::verifica_dati() {
    const std::string acapo = Unita.ACapo.empty() ? "\r\n" : Unita.ACapo;
    for (const AvvisoScala& a : VerificaDati(dati_, acapo)) {
        if (a.domanda == DomandaScala::Nessuna) {
            platform::MsgBox(a.messaggio, platform::vbOKOnly + platform::vbExclamation, Caption());
            vai_a_casella(a.casella, a.scheda);
            return false;
        }
        const bool ok_annulla = a.domanda == DomandaScala::OkAnnulla;
        const int r = platform::MsgBox(a.messaggio,
                                       (ok_annulla ? platform::vbOKCancel : platform::vbYesNo) + platform::vbExclamation +
                                           platform::vbDefaultButton2,
                                       Caption());
        if (r != (ok_annulla ? platform::vbOK : platform::vbYes)) {
            vai_a_casella(a.casella, a.scheda);
            return false;
        }
    }
    return true;
}

void ScalaR::Esegui() {
    // A re-check of edited bars, and the sheet drawn from it, belong to the run they were made on.
    ricalcolo_.reset();
    ScartaTavola();
    if (const auto vuota = VerificaCampiVuoti(dati_)) {
        vai_a_casella(*vuota, SchedaCasellaScala(*vuota));
        platform::MsgBox(kCampoVuotoScala, platform::vbExclamation, Caption());
        return;
    }
    // The default pointer back on every way out, an error of the run included.
    std::optional<platform::BusyPointer> occupato(std::in_place);
    ++AnalisiAvviate;
    risultati_.reset();
    const auto fine = [&occupato] { occupato.reset(); };
    // A steel that the section checks cannot take ends the run before any question on the data.
    if (const std::string no = DatiNonAmmessi(); !no.empty()) {
        fine();
        platform::MsgBox(no, platform::vbExclamation, Caption());
        return;
    }
    if (!verifica_dati()) return fine();
    // From here a failed run leaves nothing of the one before looking current.
    InizioCalcolo();
    diagrammi_pronti_ = false;
    armatura_pronta_ = false;
    Armature.NumFerri = 0;
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &PicArm1, &PicArm2, &PicArm5, &PicArm6}) {
        p->set_auto_redraw(true);
        p->cls();
        p->SetToolTipText("");
    }
    Metodo.InserisciArmature = Metodo.InsArmatureAuto;
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    // The run's own materials: the working record is not changed by it.
    const DatiMateriali valori = ValoriMaterialiModulo(dati_, static_cast<const DatiMateriali&>(Materiali));
    const MaterialiCalcolo materiali = CalcolaMateriali(valori);
    std::string m = ControllaMaterialiCalcolo(valori, materiali, dati_.MetodoCalcolo);
    if (m.empty()) m = ControllaAcciaioSLU(materiali, dati_.MetodoCalcolo);
    if (!m.empty()) {
        fine();
        platform::MsgBox(m, platform::vbExclamation, Caption());
        return;
    }
    OpzioniScala opzioni;
    opzioni.Psi1 = Unita.Psi1[4];
    opzioni.Psi2 = Unita.Psi2[4];
    opzioni.VincoliMf = OpzioniModulo.VincoliMf;
    opzioni.FiMinPrinc = static_cast<int>(OpzioniModulo.FiMinPrinc);
    opzioni.FiMinRipart = static_cast<int>(OpzioniModulo.FiMinRipart);
    opzioni.NumDiametri = NumeroDiametri(VoceAcciaioScala(dati_.Fyk));
    RisultatiScala r;
    try {
        r = AnalizzaScala(dati_, materiali, opzioni);
    } catch (const rt::Error& e) {
        // No error of the calculation ends the run unanswered: it says so and keeps no result.
        r = {};
        r.Messaggio = "Calcolo non eseguito: errore " + std::to_string(e.number()) + " (" + std::string(e.description()) + ").";
    }
    fine();
    if (!r.Riuscito) {
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    dati_analisi_ = dati_;
    materiali_analisi_ = materiali;
    risultati_ = std::move(r);
    // The diagram panels and their bitmaps, the bars laid out and the reinforcement page;
    // "Mostra Diagrammi" and "Mostra Armatura" show them again later.
    DisegnaDiagrammi();
    DisegnaArmatura();
    AttivaMenuRisultati();
    // The run ends on the reinforcement page, its button pressed.
    invia("Nascondi Controlli");
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) {
        b->SetEnabled(true);
        b->SetValue(platform::tbrPressed);
    }
    invia("Mostra Armatura");
}

const RisultatiScala* ScalaR::Risultati() const {
    if (!risultati_ || !(dati_ == dati_analisi_)) return nullptr;
    return &*risultati_;
}

}  // namespace dunor
