#include "modules/stair_slab/reinforcement/scala_ferri.h"

#include <cmath>
#include <string>

#include "runtime/errors.h"
#include "common/stato_vista.h"

namespace dunor {

void ImpostaDislivelloScala(double dislivello) {
    if (!std::isfinite(dislivello))
        rt::raise(rt::kInvalidCall, "stair level difference is not a finite number of cm");
    if (dislivello == 0)
        rt::raise(rt::kInvalidCall, "stair level difference 0 cm: the landings must differ in level, upwards or downwards");
    Vista.DislivelloScala = dislivello;
}

}  // namespace dunor
