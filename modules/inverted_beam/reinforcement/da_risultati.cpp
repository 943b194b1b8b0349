#include "modules/inverted_beam/reinforcement/da_risultati.h"
