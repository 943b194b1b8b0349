#include "tests/support/immagini_relazione.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace dunor::testing {

double ImmagineRelazione::punti_per_pollice() const {
    if (twips_x <= 0 || twips_y <= 0) return 0;
    return std::min(punti_x * 1440.0 / twips_x, punti_y * 1440.0 / twips_y);
}

std::pair<long, long> misura_gif(const std::filesystem::path& gif) {
    // The width and height, little-endian, after the six bytes "GIF89a".
    std::ifstream g(gif, std::ios::binary);
    unsigned char h[10] = {};
    if (!g.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'G' || h[1] != 'I' || h[2] != 'F') return {0, 0};
    return {h[6] | h[7] << 8, h[8] | h[9] << 8};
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

std::string immagini_rade(const std::filesystem::path& rtf, double punti_per_pollice) {
    std::ifstream f(rtf, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const std::vector<ImmagineRelazione> immagini = immagini_relazione(s.str());
    if (immagini.empty()) return "nessuna immagine";
    std::ostringstream rade;
    for (const ImmagineRelazione& i : immagini)
        if (i.punti_per_pollice() < punti_per_pollice)
            rade << i.punti_x << " x " << i.punti_y << " dots over " << i.twips_x << " x " << i.twips_y << " twips\n";
    return rade.str();
}

}  // namespace dunor::testing
