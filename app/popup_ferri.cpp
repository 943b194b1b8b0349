#include "app/popup_ferri.h"

#include <string>

#include "common/bars/menu_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/finestra_calcolo.h"

namespace dunor {

PopupFerri::PopupFerri(platform::MdiForm& principale) : principale_(principale) {
    for (const auto& m : MenuPopupFerri()) {
        auto& radice = *menu_.emplace_back(std::make_unique<platform::Menu>(principale, m.nome));
        radice.SetCaption(m.caption);
        for (const auto& v : m.voci) {
            auto& voce = *menu_.emplace_back(std::make_unique<platform::Menu>(radice, v.nome));
            voce.SetCaption(v.caption);
            voce.SetVisible(v.visibile);
            if (!voce.separator()) voce.Click = [this, &voce] { scelta(voce); };
        }
        radice.SetVisible(false);  // never in the menu bar
    }
}

// Items first, then the menus that hold them.
PopupFerri::~PopupFerri() {
    while (!menu_.empty()) menu_.pop_back();
}

platform::Menu& PopupFerri::menu(std::string_view nome) const {
    return principale_.control<platform::Menu>(nome);
}

void PopupFerri::scelta(platform::Menu& voce) {
    if (voce.Name() == "PU_Staf_VisPos") {
        voce.SetChecked(CommutaPosizioneStaffe(voce.Checked()));
        return;
    }
    const std::string parola = ParolaVocePopup(voce.Name(), Armature.TipoSelezione);
    if (!parola.empty()) InviaComandoPopup(principale_, parola);
}

void InviaComandoPopup(platform::MdiForm& principale, std::string_view parola) {
    auto* finestra = dynamic_cast<FinestraCalcolo*>(principale.ActiveForm());
    if (finestra == nullptr) return;
    finestra->SetTag(std::string(parola));
    finestra->CosaFare();
}

}  // namespace dunor
