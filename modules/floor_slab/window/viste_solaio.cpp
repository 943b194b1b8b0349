#include "modules/floor_slab/window/viste_solaio.h"

namespace dunor {

VisteDiagrammiSolaio LayoutDiagrammiSolaio(double W, double H) {
    VisteDiagrammiSolaio v;
    v.Pic1 = {0, 0, H, 300};
    v.Pic2 = {0, v.Pic1.width + 4, H / 2 - 2, W - v.Pic1.width - 6};
    v.Pic3 = {v.Pic2.height + 4, v.Pic1.width + 4, H / 2 - 1, W - v.Pic1.width - 6};
    const double p1 = v.Pic1.width, h2 = v.Pic2.height;
    v.separatori = {{p1, 0, p1 + 2, H - 1}, {p1 + 3, h2, W, h2 + 2}};
    return v;
}

VisteArmatureSolaio LayoutArmatureSolaio(double W, double H, double altezza_barra, double larghezza_scroll) {
    VisteArmatureSolaio v;
    v.PicArm1 = {0, 0, 0.345 * H - 8, 199};
    v.PicArm2 = {v.PicArm1.height + 5, 0, 0.2734625 * H, 199};
    v.PicArm5 = {0, v.PicArm1.width + 5, H * 3 / 11 - 5, W - v.PicArm1.width - 5};
    v.PicArm6 = {v.PicArm5.height + 5, v.PicArm1.width + 5, H * 8 / 11, W - v.PicArm1.width - 5};
    v.VScroll6 = {v.PicArm5.height + altezza_barra - 7, v.PicArm1.width + v.PicArm6.width - larghezza_scroll + 5,
                  v.PicArm6.height - altezza_barra + 10, larghezza_scroll};
    const double w1 = v.PicArm1.width, h1 = v.PicArm1.height, h5 = v.PicArm5.height;
    v.separatori = {{w1, 0, w1 + 2, H - 1}, {w1 + 3, h5, W, h5 + 2}, {0, h1, w1, h1 + 2}};
    return v;
}

int ParteSottoAscissa(const SolaioArmature& s, double x) {
    int prima = -1, ultima = -1;
    for (int i = 0; i <= s.N + 1; ++i) {
        if (s.Luce(i) <= 0 || static_cast<std::size_t>(i) >= s.XA.size()) continue;
        if (prima < 0) prima = i;
        ultima = i;
        if (x >= s.X(i) && x <= s.X(i) + s.Luce(i)) return i;
    }
    if (prima < 0) return -1;
    return x < s.X(prima) ? prima : ultima;
}

}  // namespace dunor
