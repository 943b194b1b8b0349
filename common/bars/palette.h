#pragma once
// The palettes of the reinforcement pages: which button a press picks. Palette 1 (the eight
// longitudinal kinds) serves the continuous beam and the floor slab.
#include <string>

namespace dunor {

// The kind of the button of palette 1 (longitudinal bars), 2 (side bar) or 3 (stirrup
// arrangements) under a press at (x, y) twips from the toolbar's corner; "" outside every button.
std::string PulsantePalette(int palette, double x, double y);

}  // namespace dunor
