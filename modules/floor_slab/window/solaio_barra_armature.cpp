// The reinforcement toolbar of the slab window's bar editor (BarraArmature in PicArm6): its
// buttons and the menu of button 5, the ".arm" file of the project, the deletions. What each
// button does is reinforcement/barra_armature; the file's body reinforcement/file_armatura.
#include <algorithm>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "modules/floor_slab/reinforcement/barra_armature.h"
#include "modules/floor_slab/reinforcement/file_armatura.h"
#include "modules/floor_slab/window/pagina_armatura_solaio.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/floor_slab/window/viste_solaio.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

// What the sheet takes of the bars, in the number texts a ".arm" holds: the same for the bars
// written and for those read back from that file.
std::string ImprontaScritta(const StatoArmature& a) {
    const FerriLongTab& f = a.Ferri;
    std::string t;
    const auto n = [&t](double v) { t += rt::number_text(v) + ' '; };
    for (int i = 1; i <= a.NumFerri; ++i) {
        t += rt::trim(f.TipoFerro(i).str()) + ' ';
        for (int k = 1; k <= std::min(f.NumVertici(i), f.VerticiMax()); ++k) n(f.XVertice(i, k)), n(f.YVertice(i, k));
        for (double v : {f.XEtichettaPos(i), f.YEtichettaPos(i), f.XEtichettaFi(i), f.YEtichettaFi(i)}) n(v);
        t += '\n';
    }
    return t;
}

}  // namespace

void PaginaArmaturaSolaio::CreaBarraArmature() { CreaBarraArmatureSolaio(BarraArmature); }

void PaginaArmaturaSolaio::CollegaBarraArmature() {
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    BarraArmature.ButtonMenuClick = [this](platform::ButtonMenu& m) { BarraArmature_ButtonMenuClick(m.Text()); };
}

void PaginaArmaturaSolaio::AbilitaBarraArmature() {
    AbilitaPulsantiElimina(BarraArmature, Armature);
    BarraArmature.Buttons(5).SetEnabled(static_cast<bool>(SceltaGrafici));
    BarraArmature.Buttons(6).SetEnabled(static_cast<bool>(AggiornaGrafici));
}

std::string PaginaArmaturaSolaio::FileArmatura() const {
    return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm");
}

void PaginaArmaturaSolaio::SalvaConfigFerri(rt::TextFileWriter& f) {
    rt::run_trapped("01-SCF ", [&](int& cl) {
        cl = 1;
        dunor::SalvaConfigFerri(f, Armature);
        if (s_.RiferimentoTavola.valido) scritte_.push_back(ImprontaScritta(Armature));
    });
}

void PaginaArmaturaSolaio::EliminaSel() {
    rt::run_trapped("01-ESe ", [&](int& cl) {
        cl = 1;
        if (!dunor::EliminaSel(Armature, e_)) return;
        cl = 2;
        RidisegnaFerri();
    });
}

void PaginaArmaturaSolaio::CaricaArmatura() {
    const EsitoCaricaArmatura esito = CaricaArmaturaSolaio(rt::map_path(FileArmatura()), e_);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!esito.messaggio.empty())
        platform::MsgBox(esito.messaggio, esito.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         w_.Caption());
    if (!esito.caricato) return;
    // Bars this layout wrote keep its reference; another file's are drawn on the sheet as it
    // holds them, in the rows of the editor that laid them out.
    if (std::find(scritte_.begin(), scritte_.end(), ImprontaScritta(Armature)) == scritte_.end())
        s_.RiferimentoTavola = {};
    RidisegnaFerri();
    ricordata_.Ricorda(Armature);
}

bool PaginaArmaturaSolaio::SalvaArmatura() {
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    ricordata_.Ricorda(Armature);
    BarraArmature.Buttons(1).SetEnabled(true);
    return true;
}

void PaginaArmaturaSolaio::BarraArmature_ButtonClick(int indice) {
    if (!pronta_) return;
    const std::string caso = std::to_string(indice);
    const char* tag = "01-BA.BC, case: ";
    PassoBarraArmature(tag, caso, [&] {
        // The part of the last release over the editor.
        const int parte = ParteSottoAscissa(s_, e_.XRilascioPicArm6);
        if (parte >= 0) e_.CampataCorrente = parte;
        platform::Screen::SetMousePointer(platform::vbHourglass);
    });
    PassoBarraArmature(tag, caso, [&] {
        const EffettoPulsante effetto = EffettoPulsanteSolaio(indice, Armature.TipoSelezione);
        switch (effetto.azione) {
            case AzioneBarra::Carica: CaricaArmatura(); break;
            case AzioneBarra::Salva:
                // Only the bars are written: the project's data keep their own unsaved state.
                SalvaArmatura();
                break;
            case AzioneBarra::Parola:
                w_.SetTag(effetto.parola);
                w_.CosaFare();
                break;
            case AzioneBarra::AggiornaGrafici:
                if (AggiornaGrafici) AggiornaGrafici();
                break;
            case AzioneBarra::EliminaSel: EliminaSel(); break;
            case AzioneBarra::EliminaLongitudinali:
                if (platform::MsgBox(kDomandaEliminaLongitudinali, platform::vbYesNo + platform::vbExclamation, w_.Caption()) ==
                    platform::vbYes) {
                    dunor::EliminaLongitudinali(Armature);
                    RidisegnaFerri();
                }
                break;
            case AzioneBarra::AggiornaCalcoli:
                if (auto* solaio = dynamic_cast<Solaio*>(&w_)) solaio->AggiornaCalcoli();
                break;
            case AzioneBarra::EliminaStaffe:  // a joist has no stirrups: the table gives neither
            case AzioneBarra::EliminaTutto:
            case AzioneBarra::Nessuna: break;
        }
    });
    PassoBarraArmature(tag, caso, [&] {
        MarcaVerticiSelezione(PicArm6, Armature, s_.ScalaPicArm6, Mouse.TollSelezione);
        platform::Screen::SetMousePointer(platform::vbDefault);
    });
}

void PaginaArmaturaSolaio::BarraArmature_ButtonMenuClick(const std::string& voce) {
    if (!pronta_) return;
    PassoBarraArmature("01-BA.BMC, case: ", voce, [&] {
        const auto taglio = VoceTaglioResistente(voce);
        if (!taglio) return;
        platform::Screen::SetMousePointer(platform::vbHourglass);
        BarraArmature.Buttons(6).SetToolTipText(*taglio ? "Aggiorna Taglio Resistente" : "Aggiorna Momento Resistente");
        if (SceltaGrafici) SceltaGrafici(*taglio);
        platform::Screen::SetMousePointer(platform::vbDefault);
    });
}

}  // namespace dunor
