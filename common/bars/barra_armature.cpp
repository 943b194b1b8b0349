#include "common/bars/barra_armature.h"

#include <cstdio>
#include <string>

#include "platform/ui/bars.h"

namespace dunor {
namespace {

struct PulsanteBarraArmature {
    int stile;
    const char* suggerimento;
};
constexpr PulsanteBarraArmature kBarra[28] = {
    {platform::tbrDefault, "Carica armatura ultimo salvataggio"},
    {platform::tbrDefault, "Salva armatura corrente"},
    {platform::tbrDefault, "Proprietà"},
    {platform::tbrSeparator, ""},
    {platform::tbrDropdown, "Finestra grafici"},
    {platform::tbrDefault, "Aggiorna finestra grafici"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Allinea al copriferro"},
    {platform::tbrDefault, "Allinea ai pilastri"},
    {platform::tbrDefault, "Centra sull'appoggio"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Aumenta numero ferri"},
    {platform::tbrDefault, "Riduci numero ferri"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Aumenta diametro"},
    {platform::tbrDefault, "Riduci diametro"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Aumenta passo staffe"},
    {platform::tbrDefault, "Riduci passo staffe"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Elimina selezione"},
    {platform::tbrDefault, "Elimina Staffe"},
    {platform::tbrDefault, "Elimina Longitudinali"},
    {platform::tbrDefault, "Elimina Tutto"},
    {platform::tbrSeparator, ""},
    {platform::tbrPlaceholder, ""},
    {platform::tbrDefault, "Aggiorna Calcoli"},
    {platform::tbrSeparator, ""},
};

// The place of the snap box [twips].
constexpr double kLarghezzaSnap = 1500;

}  // namespace

void CreaBarraArmature(platform::Toolbar& barra, std::initializer_list<const char*> voci_grafici) {
    int immagine = 0;
    for (const PulsanteBarraArmature& d : kBarra) {
        std::string chiave;
        if (d.stile != platform::tbrSeparator && d.stile != platform::tbrPlaceholder) {
            char k[32];
            std::snprintf(k, sizeof k, "TraveCon_ImageList2_%02d", ++immagine);
            chiave = k;
        }
        auto& b = barra.add_button(chiave, "", d.stile);
        b.SetToolTipText(d.suggerimento);
        if (d.stile == platform::tbrPlaceholder) b.SetWidth(kLarghezzaSnap);
    }
    auto& grafici = barra.Buttons(5);
    for (const char* v : voci_grafici) grafici.add_button_menu("", v);
}

}  // namespace dunor
