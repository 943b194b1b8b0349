#pragma once
// The bar records of the corner cantilever: LeggiFerro fills the last record of the bar table
// (a bar kind) or of the stirrup table (a block kind) with the defaults of its kind and a first
// geometry, and selects it. The kinds: the counterweight beam's top bars "dir_sup" and bottom
// bars "dir_inf", drawn in elevation on PicArm6; the slab's U-bars "mol_sin" on PicArm5; the
// beam's stirrup block "centro".
//
// Coordinates are centimetres of the element in each picture's drawing units, Y upward.
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The two reinforcement pictures as the layout sets them, and the measures it takes from the
// window: the pictures' text metrics in the window's units (the unit of their Width).
struct TelaioArmatureSbalzoAng {
    // From the window: the height of "Pos.0" in "Arial" 8.25 on PicArm6 and on PicArm5, a text's
    // width on each, the width of PicArm6's vertical scroll bar.
    double AltezzaTesto6 = 0, AltezzaTesto5 = 0;
    std::function<double(std::string_view)> LarghezzaTesto6, LarghezzaTesto5;
    double LarghezzaVScroll6 = 0;

    // The pictures' places and sizes in the window's units, as the layout sets them.
    double Top6 = 23, Width6 = 55, Height6 = 163;
    double Top5 = 23, Width5 = 332, Height5 = 603;
    // Their scales: drawing units across and down, drawing units per window unit.
    double ScaleWidth6 = 0, ScaleHeight6 = 0, ScalaPicArm6 = 1;
    double ScaleWidth5 = 0, ScaleHeight5 = 0, ScaleLeft5 = 0, ScalaPicArm5 = 1;
    double XOrigine = 0, YOrigine = 0;
    double XInizioTrave = 0;   // X0: the beam's left end on PicArm6
    double YSommitaTrave = 0;  // Yt: its top line
    std::array<double, 3> XAppoggiTrave{};
    double XOrigineFeSbalzo = 0, YOrigineFeSbalzo = 0;  // Xs, Ys of the U-bars on PicArm5
    double ProlungamentoFerriTrave = 0;                 // P

    // The text metrics in drawing units of each picture.
    double TH6() const { return AltezzaTesto6 * ScalaPicArm6; }
    double TH5() const { return AltezzaTesto5 * ScalaPicArm5; }
    double TW6(std::string_view t) const { return LarghezzaTesto6 ? LarghezzaTesto6(t) * ScalaPicArm6 : 0; }
    double TW5(std::string_view t) const { return LarghezzaTesto5 ? LarghezzaTesto5(t) * ScalaPicArm5 : 0; }
};

// What the records of the beam read besides the frame.
struct TraveArmatureSbalzoAng {
    double L = 0;           // LunghezzaTraveContrappeso
    double h = 0;           // AltezzaInternaTrave: between the beam's bar layers
    double Copriferro = 0;
    double AncStaf = 0;     // stirrup hook
    double PassoStaffe = 0;
};

// Fills row a.NumFerri (a bar kind) or a.NumStaffe (the block kinds "sinistra", "centro",
// "destra", "unico") — the caller has raised the count — at the cursor's level Y0, and selects
// it. A block runs from `inizio` to `fine`, measured from X0 (by default the whole beam). A word
// that is no kind gets the bar defaults only (number, fonts, flags, the selection).
void LeggiFerroSbalzoAng(StatoArmature& a, const TelaioArmatureSbalzoAng& t, const TraveArmatureSbalzoAng& g,
                         std::string_view tipo, double Y0, std::optional<double> inizio = std::nullopt,
                         std::optional<double> fine = std::nullopt);

}  // namespace dunor
