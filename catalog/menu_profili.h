#pragma once
// The leaf menus of the catalogue, built from the tables read at start-up under the main
// window's "S&ezioni" submenus, from "Profilati a I" to "Lamiere grecate". Each leaf array
// runs its family's handler with the item's index. A family whose table could not be read keeps
// its submenu, empty and disabled.
#include <memory>
#include <vector>

#include "platform/ui/control_array.h"
#include "platform/ui/menu.h"

namespace dunor {

struct MenuProfili {
    MenuProfili() = default;
    MenuProfili(const MenuProfili&) = delete;
    MenuProfili& operator=(const MenuProfili&) = delete;
    ~MenuProfili();  // leaves first, then each submenu before the one holding it
    std::vector<std::unique_ptr<platform::Menu>> Sottomenu;                     // in menu order
    std::vector<std::unique_ptr<platform::ControlArray<platform::Menu>>> Voci;  // one per family
    int numero_voci() const;
};

// The menus under "S&ezioni" that the catalogue fills.
struct RadiciMenuProfili {
    platform::Menu *I, *H, *Saldati, *U, *UPN, *UAP, *LUguali, *LDisuguali, *TTondi, *TVivi, *Rotaie, *Cave, *Lamiere;
};
// Every family's leaves and submenus under the menus given, each of them enabled when it holds
// an enabled item.
std::unique_ptr<MenuProfili> CostruisciMenuProfili(const RadiciMenuProfili& radici);

// Builds the submenus and leaves below the three given menus, after any items they hold.
std::unique_ptr<MenuProfili> CostruisciMenuProfili(platform::Menu& profili_i, platform::Menu& profili_h,
                                                   platform::Menu& saldati);

}  // namespace dunor
