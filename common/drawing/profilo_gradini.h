#pragma once
// The step profile of a stair's longitudinal section, shared by both stairs' sheets: from the
// flight's top knee, n steps of a tread and a riser each. The inclined-slab stair puts the riser
// first on a rising flight, the knee-beam stair the tread: the caller says which.
#include <vector>

namespace dunor {

struct TrattoProfilo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TrattoProfilo&) const = default;
};

// 2 n segments from (x, y), chained: `alzata` is signed (up when positive), the treads run right.
// n below 1 gives none.
std::vector<TrattoProfilo> ProfiloGradini(double x, double y, int n, double pedata, double alzata, bool alzata_prima);

// The segments through Linea in the colour and coordinate set the caller has set.
void DisegnaTratti(const std::vector<TrattoProfilo>& tratti);

}  // namespace dunor
