#pragma once
// What the beams' construction sheets share besides the primitives: the title block with its
// three scale notes and the dashed column axes through the bar schedule.
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

// "S.M. 1 u = 150 kgm" and "S.F. 1 u = 50 kg": the unit is UMForza after its "[".
std::string TestoScalaMomenti(int SM, std::string_view UMForza);
std::string TestoScalaTagli(int SF, std::string_view UMForza);

// A text of the sheet: lower-left corner, height, angle 0.
struct TestoTavola {
    std::string testo;
    double x = 0, y = 0, altezza = 0;
    bool operator==(const TestoTavola&) const = default;
};
// The title at (x, Y0), then "S.L. 1 u = 100 cm" and the two scale notes, each 1.5 h below the
// line before.
std::vector<TestoTavola> TitoloTavola(std::string_view titolo, double x, double Y0, double h, int SM, int SF,
                                      std::string_view UMForza);

// The dashed axis of a column at x: a first dash from ya down 4, then one more dash every 12
// for every value from ya down to yb (none when yb lies above ya).
struct DashAsse {
    double x = 0, y1 = 0, y2 = 0;
};
std::vector<DashAsse> AsseAppoggio(double x, double ya, double yb);

}  // namespace dunor
