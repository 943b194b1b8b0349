#pragma once
// The three palettes of the reinforcement page: which button a press picks.
#include <string>

namespace dunor {

// The kind of the button of palette 1 (longitudinal bars), 2 (side bar) or 3 (stirrup
// arrangements) under a press at (x, y) twips from the toolbar's corner; "" outside every button.
std::string PulsantePalette(int palette, double x, double y);

}  // namespace dunor
