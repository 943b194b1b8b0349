#pragma once
// The doubled state of a channel or angle as a project file holds it: the file keeps the outline
// and the distance box, not the check box nor the joining mode. When the stored outline has the
// vertex count of a doubled outline of the profile, the mode whose doubled outline, at that
// distance, lies nearest the stored one is the one it was built with; an outline of the profile
// alone, or of another count, is not a doubled one.
#include <optional>

#include "common/records/profilo_acciaio.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// The joining mode (list index of "Raddoppia profilo") that rebuilds `salvato` from `p` at the
// distance `dist` [cm], or none when `salvato` is not a doubled outline of a profile of that
// family. The outlines are compared vertex by vertex, each scaled to its own extents, so that a
// stored outline of another size of the family (a key edited by hand) still tells its mode.
std::optional<int> ModoDoppioDaContorno(const ProfiloAcciaio& p, const Contorno& salvato, double dist);

}  // namespace dunor::sez
