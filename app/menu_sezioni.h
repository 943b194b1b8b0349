#pragma once
// The main window's section-verification menus ("Verifiche", "&Modifica", "S&ezioni" and
// "&Importa Sezione DXF"), shown while module 19 is open: what they set and what they send to
// the section window.
#include <memory>

namespace dunor {

class Dunor;
struct MenuProfili;

// Connects the Click of the items to their handlers.
void CollegaMenuSezioni(Dunor& d);
// Reads the profile tables of the program folder and hangs the catalogue's leaf menus under
// the profile submenus of "S&ezioni"; a submenu left without items stays disabled.
std::unique_ptr<MenuProfili> AttaccaMenuProfili(Dunor& d);

}  // namespace dunor
