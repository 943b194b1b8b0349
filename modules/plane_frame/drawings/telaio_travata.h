#pragma once
// A storey's beam elevation on the frame's sheet at full size: every bar family drawn apart with
// its bends and the labels of its segments, its length and its string (bottom bars, node bars by
// group, top span bars, web bars, bent bars), the column axes, the concrete outline with the
// column stubs and break lines, the bars inside it, the stirrup zones, and a section per bay.
#include <string>
#include <vector>

#include "modules/plane_frame/drawings/telaio_foglio.h"

namespace dunor {

// The levels of one elevation from its reference Yb: the top of the column stubs (the beam's top
// 20 below), the hooks of the top span bars and of the first node group, the legs of the bent
// and the web bars, the first bottom bar's hooks. G = 25 × the frame's largest group count, Hc
// the frame's largest column depth.
struct LivelliTravata {
    double YRif = 0, Superiori = 0, Nodo = 0, Piegati = 0, Parete = 0, Inferiori = 0, AsseAlto = 0, AsseBasso = 0;
};
LivelliTravata Livelli(const FoglioTelaio& f, double Yb);

// The column lines' X of the elevation, line 1 at Xb.
std::vector<double> AssiTravata(const FoglioTelaio& f, double Xb);

// The elevation of storey i, column line 1 at Xb, reference Yb.
void DisegnaTravata(const FoglioTelaio& f, int i, double Xb, double Yb);

// A beam's section B × H at (x0, y0): outline, stirrup, bottom, web and top bars with their
// leaders and labels, size, stirrup text and shape.
void DisegnaSezioneTrave(const FoglioTelaio& f, double x0, double y0, double B, double H, const std::string& inf,
                         const std::string& sup, const std::string& parete, const std::string& staffe);

}  // namespace dunor
