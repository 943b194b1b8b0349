#include "modules/thin_vault/drawings/volta_sezioni.h"

#include <cctype>
#include <cstddef>

namespace dunor {

FerriSezioneVolta SuddividiFerri(const std::string& testo) {
    std::size_t cifre = 0;
    while (cifre < testo.size() && cifre < 6 && std::isdigit(static_cast<unsigned char>(testo[cifre]))) ++cifre;
    const int n = cifre > 0 ? std::stoi(testo.substr(0, cifre)) : 0;
    if (n <= 0) return {};
    const std::string resto = testo.substr(cifre);
    const auto di = [&resto](int k) { return std::to_string(k) + resto; };
    if (n <= 4) return {di(2), di(2), ""};
    // Pairs of bars beyond the first five: the upper row gains one every other pair, the faces
    // one each in the pairs between.
    const int coppie = (n - 5) / 2;
    const int superiori = 3 + coppie / 2, parete = (coppie + 1) / 2;
    return {di(n - superiori - 2 * parete), di(superiori), parete > 0 ? di(parete) : ""};
}

}  // namespace dunor
