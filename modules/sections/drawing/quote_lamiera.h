#pragma once
// The dimensions of a profiled sheet on the section view: its pitch B along a line 2 cm beyond
// the face of the end flanges, and its depth H between the mid-lines of the two flanges at 2 cm
// left of the sheet. The lines, ticks and extensions go through the shared line primitive (view,
// display list) in grey; the values and the end dots are drawn on the view only, in black.
#include <string>
#include <string_view>
#include <vector>

#include "common/outlines/poligono.h"

namespace platform {
class Surface;
}

namespace dunor::sez {

struct QuoteLamiera {
    std::vector<std::pair<Punto, Punto>> linee;  // section coordinates
    struct Testo {
        Punto posizione;  // the text's top left corner
        std::string testo;
    };
    std::vector<Testo> testi;
    std::vector<Punto> punti;  // black dots of radius 0.05 cm
};

// The sheets drawn upside down ("1H53", "2H40R", "4H95", "AS65R", "A75/P570"), by their name.
bool LamieraCapovolta(std::string_view nome);
// B the pitch, H the depth, s the thickness [cm]; `capovolta` for the sheets drawn upside down
// (the width then below the sheet, at y = −2, instead of above it at y = 2).
QuoteLamiera QuoteDiLamiera(double B, double H, double s, bool capovolta);
void DisegnaQuoteLamiera(platform::Surface& vista, const QuoteLamiera& q);

}  // namespace dunor::sez
