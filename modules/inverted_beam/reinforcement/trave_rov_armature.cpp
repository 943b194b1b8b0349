#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
