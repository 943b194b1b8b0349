#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
