#pragma once
// The reinforcement toolbar over a bar editor (BarraArmature): the same 28 buttons in every
// window that has one, with the pictures of ImageList2 on its real buttons.
#include <initializer_list>

namespace platform {
class Toolbar;
}

namespace dunor {

// Adds the 28 buttons to an empty toolbar, button 26 as wide as the snap box, and the items of
// button 5's drop-down menu ("Momento Resistente", "Taglio Resistente" …).
void CreaBarraArmature(platform::Toolbar& barra, std::initializer_list<const char*> voci_grafici);

}  // namespace dunor
