#pragma once
// The beam's palettes are the shared ones (common/bars/palette.h).
#include "common/bars/palette.h"
