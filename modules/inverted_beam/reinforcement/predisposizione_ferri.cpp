#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
