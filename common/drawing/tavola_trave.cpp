#include "common/drawing/tavola_trave.h"

namespace dunor {

namespace {
std::string Unita(std::string_view UMForza) {
    const auto p = UMForza.find('[');
    return std::string(p == std::string_view::npos ? UMForza : UMForza.substr(p + 1));
}
}  // namespace

std::string TestoScalaMomenti(int SM, std::string_view UMForza) {
    return "S.M. 1 u = " + std::to_string(SM) + " " + Unita(UMForza) + "m";
}

std::string TestoScalaTagli(int SF, std::string_view UMForza) {
    return "S.F. 1 u = " + std::to_string(SF) + " " + Unita(UMForza);
}

std::vector<TestoTavola> TitoloTavola(std::string_view titolo, double x, double Y0, double h, int SM, int SF,
                                      std::string_view UMForza) {
    return {
        {std::string(titolo), x, Y0, h},
        {"S.L. 1 u = 100 cm", x, Y0 - 1.5 * h, h},
        {TestoScalaMomenti(SM, UMForza), x, Y0 - 3 * h, h},
        {TestoScalaTagli(SF, UMForza), x, Y0 - 4.5 * h, h},
    };
}

std::vector<DashAsse> AsseAppoggio(double x, double ya, double yb) {
    std::vector<DashAsse> v{{x, ya, ya - 4}};
    for (double y = ya; y >= yb; y -= 12) v.push_back({x, y - 12, y - 16});
    return v;
}

}  // namespace dunor
