#pragma once
// The main window's section-verification menus ("Verifiche", "&Modifica", "S&ezioni" and
// "&Importa Sezione DXF"), shown while module 19 is open: what they set and what they send to
// the section window.
namespace dunor {

class Dunor;

// Connects the Click of the items to their handlers.
void CollegaMenuSezioni(Dunor& d);

}  // namespace dunor
