// The reinforcement toolbar of the lateral cantilever's page (BarraArmature in PicArm3): its 28
// buttons, what a click does with the selection (reinforcement/sbalzo_lat_barra.h), the ".arm"
// file of the project (reinforcement/sbalzo_lat_file_armatura.h) and the marks on the selection.
#include <exception>
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_barra.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_file_armatura.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

void SbalzoLat::crea_barra_armature() {
    // The cantilevers' strip: buttons 1 to 25, 26 "Duplica ferro selezionato", a separator, 28
    // "Aggiorna Calcoli"; the snap box after them.
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente"}, true);
    chkSnap.SetCaption("Snap");
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
}

std::string SbalzoLat::FileArmatura() const {
    return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm");
}

void SbalzoLat::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriSbalzoLat(f); }

bool SbalzoLat::SalvaArmatura() {
    // Only the ".arm" is written: the project's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    armatura_ricordata_.Ricorda(Armature);
    BarraArmature.Buttons(1).SetEnabled(true);
    return true;
}

void SbalzoLat::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaSbalzoLat(rt::map_path(FileArmatura()), conteggi_);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return;
    // The checks and the bill were the earlier bars': only "Aggiorna Calcoli" makes them current.
    riverifica_ = RiverificaSbalzoLat{};
    computo_ = ComputoSbalzoLat{};
    relazione_ = EsitoRelazione{};
    ScartaRelazione();
    // The sheet was drawn from the bars before the load: it is refused as superseded until the
    // re-check draws it again, whatever the file held.
    stato_tavola_.ArmatureCaricate();
    PaginaArmatura.RidisegnaFerri();
    PaginaArmatura.VistaPianta();
    SezioneAlCursore();
    // As loaded and drawn: the painter brings the labels up to date, no edit of the user's.
    armatura_ricordata_.Ricorda(Armature);
}

void SbalzoLat::BarraArmature_ButtonClick(int indice) {
    if (!risultati_.Riuscito || !PaginaArmatura.Pronta()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EffettoPulsante effetto = EffettoPulsanteBarraSbalzoLat(indice, SelezioneInUso(Armature));
    // A fault inside a button's work is logged and said; the tables it found come back.
    const StatoArmature prima = Armature;
    const ConteggiFerriSbalzoLat conteggi = conteggi_;
    try {
        switch (effetto.azione) {
            case AzioneBarra::Carica: CaricaArmatura(); break;
            case AzioneBarra::Salva: SalvaArmatura(); break;
            case AzioneBarra::Parola:
                SetTag(effetto.parola);
                CosaFare();
                break;
            case AzioneBarra::AggiornaCalcoli: AggiornaCalcoli(); break;
            default: break;  // this toolbar gives no other action
        }
    } catch (const std::exception& ex) {
        Armature = prima;
        conteggi_ = conteggi;
        SetTag("");
        const std::string tag = "04-BA.BC, case: " + std::to_string(indice);
        rt::log_trapped_error(tag, 0, rt::kInvalidCall, ex.what());
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox("Operazione non riuscita: " + std::string(ex.what()), platform::vbExclamation, Caption());
        PaginaArmatura.RidisegnaFerri();
        return;
    }
    SegnaSelezione();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void SbalzoLat::SegnaSelezione() {
    const std::string_view cosa = SelezioneInUso(Armature);
    if (cosa.empty()) return;
    const bool travetto = Armature.FerroSel <= conteggi_.NumFerriSupTrave + conteggi_.NumFerriInfTrave;
    const ScaleVisteSbalzoLat& s = PaginaArmatura.ScaleFerri();
    EvidenziaVertici(travetto ? PicArm6 : PicArm5, cosa, travetto ? s.ScalaPicArm6 : s.ScalaPicArm5);
}

}  // namespace dunor
