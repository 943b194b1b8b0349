#pragma once
// The rounded folds of a profiled sheet as it is drawn: its outline (one face, the cut end, the
// other face back, the other cut end) with every fold of each face turned into an arc of radius
// R + t/2 on the outside of the fold and R − t/2 on the inside, and the straight parts between
// the tangent points. The four corners at the cut ends stay sharp; a fold whose inner radius is
// not positive keeps its sharp corner.
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor::sez {

struct ArcoPiega {
    Punto centro;
    double raggio = 0;
    double inizio = 0, fine = 0;  // [rad] from +x, counterclockwise from inizio to fine (y up)
    Punto t1, t2;                 // tangent points, in the order of the walk
};
struct Tratto {
    Punto a, b;
};
struct LamieraPiegata {
    std::vector<Tratto> tratti;  // the shortened edges and the two cut ends
    std::vector<ArcoPiega> archi;
};

// `c` the sheet's outline (an even number of vertices), R the mid-plane bend radius, t the
// thickness. With R = 0 the straight parts are the outline's edges and there are no arcs.
LamieraPiegata PiegheLamiera(const Contorno& c, double R, double t);

}  // namespace dunor::sez
