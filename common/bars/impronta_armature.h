#pragma once
// The fingerprint of the bar table: what a drawing or a report was made from is kept so, and an
// edit of the bars is seen by comparing.
#include <string>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The bars and stirrup blocks in use as one text: two tables give the same text exactly when
// every member of every row in use is the same.
std::string ImprontaArmature(StatoArmature& armature);

}  // namespace dunor
