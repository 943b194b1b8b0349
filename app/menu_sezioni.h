#pragma once
// The main window's section-verification menus ("Verifiche", "&Modifica", "S&ezioni" and
// "&Importa Sezione DXF"), shown while module 19 is open: what they set and what they send to
// the section window.
#include <string_view>

namespace dunor {

class Dunor;

// Connects the Click of the items to their handlers.
void CollegaMenuSezioni(Dunor& d);

// The code a "Verifiche" item puts into TipoVerifica ("TA_PresFles" …); empty for another name.
std::string_view CodiceVerifica(std::string_view voce);

}  // namespace dunor
