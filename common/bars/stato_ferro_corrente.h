#pragma once
// Moved to common/bar_areas/ with the bar strings that set it.
#include "common/bar_areas/stato_ferro_corrente.h"
