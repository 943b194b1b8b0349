// The knee-beam stair window's command words of the reinforcement page.
#include "common/comandi.h"
#include "modules/stair_knee_beam/window/scalag.h"

namespace dunor {

bool ScalaG::ComandoArmatura(const std::string& parola) {
    if (parola == "Nascondi Controlli") {
        NascondiControlliPrincipale();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &Picture1, &HScroll1, &VScroll1,
                                                                               &RTBox, &PicTop, &PicLef})
            c->SetVisible(false);
        PaginaArmatura.Nascondi();
        return true;
    }
    if (parola == "Mostra Armatura") {
        PaginaArmatura.Mostra();
        return true;
    }
    if (parola == "Chiudi Armatura") {
        PaginaArmatura.Nascondi();
        return true;
    }
    return false;
}

}  // namespace dunor
