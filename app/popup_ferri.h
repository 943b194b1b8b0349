#pragma once
// The bar-editing popup menus of the main window: PopUp_Staffe, PopUp_Long, PopUp_Sez and
// PU_Prof, top-level menus kept out of the menu bar, with their items as common/bars/menu_ferri.h
// lists them. The calculation windows find the items by name on the main window, set their
// captions and visibility, and show a menu; an item's Click puts its command word into the
// active calculation window's Tag and calls its CosaFare. PU_Staf_VisPos switches the position
// labels of every stirrup block instead.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace dunor {

class PopupFerri {
public:
    explicit PopupFerri(platform::MdiForm& principale);
    PopupFerri(const PopupFerri&) = delete;
    PopupFerri& operator=(const PopupFerri&) = delete;
    ~PopupFerri();

    platform::Menu& menu(std::string_view nome) const;

private:
    void scelta(platform::Menu& voce);
    platform::MdiForm& principale_;
    std::vector<std::unique_ptr<platform::Menu>> menu_;  // each menu before its items
};

// Sets the active calculation window's Tag to `parola` and calls its CosaFare; nothing when no
// calculation window is active.
void InviaComandoPopup(platform::MdiForm& principale, std::string_view parola);

}  // namespace dunor
