#pragma once
// The block menu both cantilevers' reinforcement pages pop up over a stirrup block.
#include <vector>

namespace dunor {

// An item of the main window's bar menu as the editors set it before it pops up (a caption only
// where it changes).
struct VocePopupSbalzi {
    const char* nome;
    bool visibile;
    const char* caption = nullptr;
};

// The alignment to the face named for the beams ("Allinea al filo delle travi..."), the
// properties and the deletion with their separators hidden while it is up; after it those shown
// again.
std::vector<VocePopupSbalzi> PopupBloccoSbalzi();
std::vector<VocePopupSbalzi> DopoPopupBloccoSbalzi();

}  // namespace dunor
