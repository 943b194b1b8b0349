#pragma once
// The bar-editing popup menus of the main window, as data: their items in order with the
// captions and visibility they are created with, the command word each item sends for the
// current selection, the item that switches the blocks' position labels, and NascondiPopupLong.
// The main window makes the menus (app/popup_ferri.h); the calculation windows show them and
// carry out the words in their CosaFare.
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Form;
class Menu;
}

namespace dunor {

struct VocePopup {
    const char* nome;       // PU_Long_AumentaFi …
    const char* caption;    // "-" for a separator
    bool visibile;          // as created
};

struct MenuPopup {
    const char* nome;       // PopUp_Long …
    const char* caption;
    std::span<const VocePopup> voci;
};

// PopUp_Staffe, PopUp_Long, PopUp_Sez, PU_Prof, in this order.
std::span<const MenuPopup> MenuPopupFerri();

// The word item `voce` sends to the active calculation window while TipoSelezione is
// `selezione`; empty when it sends nothing (separators, "Annulla", PU_Staf_VisPos, the diameter
// items outside a bar or distribution-bar label selection, the "Passo" items outside a
// distribution-bar label selection). The words are the windows' own: PU_Staf_RiduciPasso sends
// "Staf_DiminuiscePasso", PU_Long_Copia "Long_Duplica", PU_Long_RiduciPasso "Rip_DiminuiscePasso".
std::string ParolaVocePopup(std::string_view voce, std::string_view selezione);

// The menu a calculation window shows on a right click for the selection: "PopUp_Long" for a
// bar (FerroSel > 0) or one of the wall's distribution-bar labels, "PopUp_Staffe" for a block
// (StaffaSel > 0), "PopUp_Sez" for a column section ("Sez…"), "PU_Prof" for the opening's rim
// beam; empty for anything else.
std::string MenuPopupPerSelezione();

// PU_Staf_VisPos: with the item checked, hides the position label of every block 1 … NumStaffe,
// else shows them all; returns the item's new check mark. Nothing is redrawn here.
bool CommutaPosizioneStaffe(bool spuntato);

// The popup menu or item `nome` of the main window, for a window to show it or to fit its items
// to the selection; nullptr without a main window or when it has no menu of that name.
platform::Menu* VocePopupPrincipale(const char* nome);

// Hides the items of PopUp_Long that the windows show again as they fit the bar: the alignment,
// centring, count, diameter, properties, duplicate, delete and redistribute items and the
// separators 1 to 5 (separator 6, the two "Passo" items and "Annulla" keep their state). On the
// main window's menus; nothing when there is no main window.
void NascondiPopupLong();
void NascondiPopupLong(platform::Form& principale);

}  // namespace dunor
