#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

std::array<int, 8> CalcolaNumeroFerri(const std::array<int, 8>& conteggi) {
    std::array<int, 8> fine{};
    int totale = 0;
    for (std::size_t i = 0; i < conteggi.size(); ++i) {
        totale += conteggi[i];
        fine[i] = totale;
    }
    return fine;
}

void CalcolaNumeroFerri(RisultatiForo& r) {
    // The bar table's order: upper, left, lower, right.
    std::array<TraveForo*, 4> travi{&r.Sup, &r.Sin, &r.Inf, &r.Des};
    std::array<int, 8> conteggi{};
    for (std::size_t i = 0; i < 4; ++i) {
        conteggi[2 * i] = travi[i]->NumFerriSup;
        conteggi[2 * i + 1] = travi[i]->NumFerriInf;
    }
    const auto fine = CalcolaNumeroFerri(conteggi);
    for (std::size_t i = 0; i < 4; ++i) {
        travi[i]->FineFerriSup = fine[2 * i];
        travi[i]->FineFerriInf = fine[2 * i + 1];
    }
}

}  // namespace dunor
