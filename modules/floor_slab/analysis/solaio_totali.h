#pragma once
// The totals of the slab's construction drawing that the report prints: the steel of a strip one
// metre wide, the hollow blocks per metre of width, the distribution ribs and the distribution
// bars of section B-B. The drawing's recording pass fills them; a pass that fails leaves Validi
// false, so no report is written from partial totals.
#include <vector>

namespace dunor {

struct TotaliDisegnoSolaio {
    bool Validi = false;              // set by a recording pass that ran to its end
    double PesoTotaleFerri = 0;       // kg, one metre of slab width
    double NumLateriziCampate = 0;    // blocks per metre of width, all the spans
    double NumLateriziSbalzoSin = 0;  // blocks per metre of width, left cantilever
    double NumLateriziSbalzoDes = 0;  // blocks per metre of width, right cantilever
    int NumNervRip10 = 0;             // spans whose distribution rib is 10 cm wide
    int NumNervRip15 = 0;             // spans whose distribution rib is 15 cm wide
    int NumRipartitoriSezB = 0;       // distribution-bar dots of section B-B
    std::vector<double> LarghezzaNervRip;  // 1 … n (element 0 unused), cm; 0 where no rib
};

}  // namespace dunor
