#pragma once
// The wall editor's distribution-bar view (PicArm6) and what the two bar views share with it:
// the zone a press picks, the toolbar buttons each selection enables, and the popup menu's items
// for a bar and for a distribution-bar label, as data the window applies.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "modules/retaining_wall/reinforcement/pagina_armatura.h"

namespace dunor {

// The zone a press at picture ordinate y picks on PicArm6 (h its ScaleHeight, kMargineSezione round the wall; H, hc, Ls the wall
// height, the foundation's height at the stem and the spur's length): 4 the spur, 3 the
// foundation, 1 the lower stem, 2 the upper stem and shelves; `prima` kept for y ≤ 0.
int ZonaRipartitoriDa(double y, double h, double H, double hc, double Ls, int prima);

// Whether a selection is one of the four distribution-bar labels.
bool SelezioneEtichettaRipartitori(std::string_view selezione);

// The reinforcement toolbar's buttons a press on a view disables first, then those it enables for
// the selection: a bar ("Long") 3, 10, 12, 13, 15, 16, 21, 26; a distribution-bar label 15, 16,
// 18, 19; anything else none.
inline constexpr std::array<int, 17> kPulsantiSelezione = {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 26};
std::span<const int> PulsantiAttiviSelezione(std::string_view selezione);

// One item of PopUp_Long as a selection shows it: visible or not, and the caption it takes
// (nullptr: its own).
struct VocePopupMuro {
    const char* nome;
    bool visibile;
    const char* caption;
};
// The items a bar's popup sets (the others keep their state).
std::span<const VocePopupMuro> PopupFerroMuro();
// The items a distribution-bar label's popup sets.
std::span<const VocePopupMuro> PopupRipartitoriMuro();

}  // namespace dunor
