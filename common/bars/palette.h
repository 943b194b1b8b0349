#pragma once
// The palettes of the reinforcement pages: which button a press picks. Palette 1 (the eight
// longitudinal kinds) serves the continuous beam and the floor slab.
#include <string>

namespace dunor {

// The kind of the button of palette 1 (longitudinal bars), 2 (side bar), 3 (stirrup
// arrangements), 4 (the stairs' ten kinds, five rows of 765 twips) or 5 (the knee-beam stair's two
// stirrup arrangements, "sin_des" over "uniforme") under a press at (x, y) twips from the
// toolbar's corner; "" outside every button.
std::string PulsantePalette(int palette, double x, double y);

}  // namespace dunor

namespace platform {
class Toolbar;
}

namespace dunor {

// The buttons of palette 1 (eight longitudinal kinds), 2 (the side bar), 3 (four stirrup
// arrangements), 4 (the stair's ten kinds, captioned) or 5 (two stirrup arrangements) on an empty
// toolbar: pictures, kinds as their tags, tool tips of palettes 1, 2, 4 and 5 (those of palette 3
// come with the view), the toolbar sized to its hit rectangles.
void CreaPulsantiPalette(platform::Toolbar& t, int palette);

// The picture the pointer carries from a palette to the editor.
inline constexpr const char* kImmagineTrascinaPalette = "TraveCon_Trascina";

}  // namespace dunor
