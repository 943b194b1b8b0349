#include "common/bars/palette.h"

namespace dunor {
namespace {

// The row of a press: 1 … 4, 0 outside.
int Riga(double y) {
    if (y >= 0 && y <= 525) return 1;
    if (y >= 526 && y <= 1065) return 2;
    if (y >= 1066 && y <= 1605) return 3;
    if (y >= 1606 && y <= 2115) return 4;
    return 0;
}

}  // namespace

std::string PulsantePalette(int palette, double x, double y) {
    static const char* longitudinali[4][2] = {
        {"dir_inf", "dir_sup"}, {"pie_inf", "pie_sup"}, {"sup_inf", "inf_sup"}, {"mol_sin", "mol_des"}};
    static const char* staffe[4] = {"sin_des", "sin_centro", "centro_des", "uniforme"};
    const int r = Riga(y);
    if (r == 0) return "";
    switch (palette) {
        case 1:
            if (x >= 0 && x <= 1470) return longitudinali[r - 1][0];
            if (x > 1470 && x <= 2940) return longitudinali[r - 1][1];
            return "";
        case 2:
            return r == 1 && x >= 0 && x <= 1470 ? "dir_par" : "";
        case 3:
            return x >= 0 && x <= 2955 ? staffe[r - 1] : "";
        default:
            return "";
    }
}

}  // namespace dunor
