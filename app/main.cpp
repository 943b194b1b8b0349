#include <cstdio>

#include "dunor_version.h"

int main() {
    std::printf("Dunor - Versione: %s\n", dunor::kVersionText);
    return 0;
}
