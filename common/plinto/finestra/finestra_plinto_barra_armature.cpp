// The reinforcement toolbar over the footing's two bar views (BarraArmature on PicArm0): its 28
// buttons, what a click does with the selection, the project's ".arm" file
// (reinforcement/file_armatura_plinto, line 2 the window's name) and the question about edited
// bars before a close.
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/finestra_calcolo.h"
#include "common/stato_percorsi.h"
#include "common/plinto/reinforcement/file_armatura_plinto.h"
#include "common/plinto/finestra/finestra_plinto_editor.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void FinestraPlintoEditor::crea_barra_armature() {
    // The footing's buttons: 26 duplicates, 28 runs the checks again.
    CreaBarraArmature(Pagina.BarraArmature, {"Momento Resistente", "Taglio Resistente"}, true);
    Pagina.BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    abilita_pulsanti_selezione();
}

// The snap box on the toolbar's strip, right of "Aggiorna Calcoli", while the bars show.
void FinestraPlintoEditor::CollocaSnap() {
    platform::Toolbar& t = Pagina.BarraArmature;
    if (t.ButtonCount() < 28) return;
    const double x = Pagina.PicArm0.left_twips() + t.left_twips() + t.Buttons(28).Left() + t.Buttons(28).Width() + 120;
    const double y = Pagina.PicArm0.top_twips() + t.top_twips();
    chkSnap.set_geometry_twips(x, y + 60, 750, 300);
    txt_snap.set_geometry_twips(x + 780, y + 45, 600, 315);
    chkSnap.SetVisible(true);
    txt_snap.SetVisible(true);
}

std::string FinestraPlintoEditor::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void FinestraPlintoEditor::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriPlinto(f, Pagina.Ferri()); }

bool FinestraPlintoEditor::SalvaArmatura() {
    // Only the ".arm" is written: the project's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    Pagina.BarraArmature.Buttons(1).SetEnabled(true);
    ImprontaFileArmatura = ImprontaArmature(Armature);
    return true;
}

void FinestraPlintoEditor::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaPlinto(rt::map_path(FileArmatura()), Pagina.Ferri(), Profilo().Finestra);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return;
    // The loaded bars replace every record: nothing is selected and the selection's buttons wait.
    abilita_pulsanti_selezione();
    Pagina.RidisegnaFerri();
    ImprontaFileArmatura = ImprontaArmature(Armature);
}

bool FinestraPlintoEditor::ArmatureDaSalvare() {
    return risultati_.Riuscito && !ImprontaFileArmatura.empty() && ImprontaArmature(Armature) != ImprontaFileArmatura;
}

bool FinestraPlintoEditor::ChiediSalvataggioFinestra() {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(*this, [this] { return SalvaArmatura(); });
}

void FinestraPlintoEditor::BarraArmature_ButtonClick(int indice) {
    if (!risultati_.Riuscito) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // A selection that names a record no longer in use (after a load or a deletion) is none.
    const EffettoPulsante effetto = EffettoPulsanteBarraMuro(indice, SelezioneInUso(Armature));
    trappa("07-BA.BC, case: " + std::to_string(indice), [&] {
        switch (effetto.azione) {
            case AzioneBarra::Carica: CaricaArmatura(); break;
            case AzioneBarra::Salva: SalvaArmatura(); break;
            case AzioneBarra::Parola: Invia(effetto.parola); SetTag(""); break;
            case AzioneBarra::EliminaSel: Invia("Long_Elimina"); SetTag(""); break;
            case AzioneBarra::AggiornaCalcoli:
                if (Comandi.Viste.RiEseguiCalcoli) Comandi.Viste.RiEseguiCalcoli();
                break;
            default: break;
        }
    });
    // The selection's vertices marked on the view that holds it.
    const std::string& s = Armature.TipoSelezione;
    if (s == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) {
        const FerriPlinto& p = Pagina.Ferri();
        const bool x = Armature.FerroSel <= p.NumFerriDirX;
        platform::PictureBox& pic = PicVista(x);
        pic.set_auto_redraw(false);
        EvidenziaVertici(pic, s, x ? p.Viste.UnitaPixelArmX : p.Viste.UnitaPixelArmY);
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
