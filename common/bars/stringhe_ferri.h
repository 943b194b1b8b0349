#pragma once
// The bar strings and areas live in common/bar_areas/, a library with no drawing in it, so that
// the numerical libraries reach them without the bar painter's platform.
#include "common/bar_areas/stringhe_ferri.h"
