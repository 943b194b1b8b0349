// The reinforcement toolbar over the inverted beam's bar editor (BarraArmature in PicArm6): its 28
// buttons and button 5's menu, what a click does with the selection (the shared table of
// common/bars/barra_armature.h), the ".arm" file of the project (reinforcement/file_armatura_rov)
// and the question about edited bars before a close or a new run.
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/finestra_calcolo.h"
#include "common/stato_percorsi.h"
#include "modules/inverted_beam/drawings/diagrammi_resistenti_rov.h"
#include "modules/inverted_beam/reinforcement/file_armatura_rov.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void TraveRov::crea_barra_armature() {
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente", "Distinta Staffe"});
    BarraArmature.set_geometry_twips(0, 0, kLarghezzaPicArm6Rov * kTwipsPx, 420);
    // The selection's buttons wait for a selection (the editor's press enables them).
    AbilitaPulsantiSelezione();
}

// The snap box in the placeholder before "Aggiorna Calcoli", once the page has its size.
void TraveRov::CollocaSnap() {
    const double snap = BarraArmature.Buttons(26).Left();
    chkSnap.set_geometry_twips(snap, 60, 750, 300);
    txt_snap.set_geometry_twips(snap + 780, 45, 600, 315);
}

void TraveRov::collega_barra_armature() {
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    BarraArmature.ButtonMenuClick = [this](platform::ButtonMenu& m) { BarraArmature_ButtonMenuClick(m.Text()); };
}

void TraveRov::AbilitaPulsantiSelezione() {
    abilita_pulsanti_selezione();
    // A selection of a row no longer in use enables nothing.
    if (BarraArmature.ButtonCount() >= 19 && SelezioneInUso(Armature).empty())
        for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(false);
}

std::string TraveRov::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void TraveRov::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriRov(f); }

bool TraveRov::SalvaArmatura() {
    // Only the ".arm" is written: the project's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    BarraArmature.Buttons(1).SetEnabled(true);
    ImprontaFileArmatura = ImprontaArmature(Armature);
    return true;
}

void TraveRov::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaRov(rt::map_path(FileArmatura()));
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return;
    // The loaded bars replace every row: nothing is selected and the selection's buttons wait.
    AbilitaPulsantiSelezione();
    PaginaArmatura.RidisegnaFerri();
    ImprontaFileArmatura = ImprontaArmature(Armature);
}

void TraveRov::EliminaTutte(CosaEliminare cosa) {
    if (platform::MsgBox(DomandaEliminaTutto(cosa), platform::vbYesNo + platform::vbExclamation, Caption()) != platform::vbYes)
        return;
    EliminaTutto(Armature, cosa);
    AbilitaPulsantiSelezione();
    PaginaArmatura.RidisegnaFerri();
}

bool TraveRov::ArmatureDaSalvare() {
    return risultati_.Riuscito && !ImprontaFileArmatura.empty() && ImprontaArmature(Armature) != ImprontaFileArmatura;
}

bool TraveRov::ChiediSalvataggioFinestra() {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(*this, [this] { return SalvaArmatura(); });
}

// PicArm5 as Comandi.PicArm5.VistaPicArm5 Mod 3 asks: resisting moment, shear or stirrup schedule.
std::string TraveRov::disegna_grafici() {
    PaginaArmatura.ImprontaPicArm5 = ImprontaArmature(Armature);
    PicArm5.set_auto_redraw(true);
    return MostraVistaPicArm5(PicArm5, risultati_, Armature, ContestoVisteCorrente(), Comandi.PicArm5,
                              Comandi.VistaArm_DistintaStaf);
}

void TraveRov::BarraArmature_ButtonClick(int indice) {
    if (!risultati_.Riuscito) return;
    // The span of the last release over the editor is the one the buttons work on.
    if (mouse_) EditorTrave.CampataCorrente = mouse_->CampataPicArm6;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // A selection that names a row no longer in use (after a load or a deletion) is none.
    const EffettoPulsante effetto = EffettoPulsanteBarra(indice, SelezioneInUso(Armature));
    trappa("06-BA.BC, case: " + std::to_string(indice), [&] {
        switch (effetto.azione) {
            case AzioneBarra::Carica: CaricaArmatura(); break;
            case AzioneBarra::Salva: SalvaArmatura(); break;
            case AzioneBarra::Parola:
                SetTag(effetto.parola);
                CosaFare();
                SetTag("");
                break;
            case AzioneBarra::AggiornaGrafici: disegna_grafici(); break;
            case AzioneBarra::EliminaSel:
                if (!SelezioneInUso(Armature).empty()) EliminaSel();
                break;
            case AzioneBarra::EliminaStaffe: EliminaTutte(CosaEliminare::Staffe); break;
            case AzioneBarra::EliminaLongitudinali: EliminaTutte(CosaEliminare::Longitudinali); break;
            case AzioneBarra::EliminaTutto: EliminaTutte(CosaEliminare::Tutto); break;
            case AzioneBarra::AggiornaCalcoli: RiEseguiCalcoli(); break;
            case AzioneBarra::Nessuna: break;
        }
    });
    // The selection's vertices marked on the picture as it now stands.
    PicArm6.set_auto_redraw(false);
    PicArm6.set_draw_width(1);
    evidenzia_selezione();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void TraveRov::BarraArmature_ButtonMenuClick(const std::string& voce) {
    if (!risultati_.Riuscito) return;
    const auto v = VoceGraficiRov(voce);
    if (!v) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    trappa("06-BA.BMC, case: " + voce, [&] {
        Comandi.PicArm5.VistaPicArm5 = v->vista;
        BarraArmature.Buttons(6).SetToolTipText(v->suggerimento);
        disegna_grafici();
    });
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
