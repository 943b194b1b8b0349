#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
