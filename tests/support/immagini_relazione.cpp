#include "tests/support/immagini_relazione.h"

#include <algorithm>
#include <cstdio>

namespace dunor::testing {

double ImmagineRelazione::punti_per_pollice() const {
    if (twips_x <= 0 || twips_y <= 0) return 0;
    return std::min(punti_x * 1440.0 / twips_x, punti_y * 1440.0 / twips_y);
}

std::vector<ImmagineRelazione> immagini_relazione(const std::string& rtf) {
    std::vector<ImmagineRelazione> out;
    for (auto at = rtf.find("\\picw"); at != std::string::npos; at = rtf.find("\\picw", at + 1)) {
        ImmagineRelazione i;
        if (std::sscanf(rtf.c_str() + at, "\\picw%ld\\pich%ld\\picwgoal%ld\\pichgoal%ld", &i.punti_x, &i.punti_y,
                        &i.twips_x, &i.twips_y) == 4)
            out.push_back(i);
    }
    return out;
}

}  // namespace dunor::testing
