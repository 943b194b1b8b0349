#pragma once
// The run's own copy of the frame: lengths in metres, forces in tonnes (thousands of the input
// force unit), loads in t/m, moments in t m, the elastic modulus in t/m². The loads start at
// their characteristic values and the combination step factors them in place; the input record
// is never written by a run.
#include <cstddef>
#include <vector>

namespace dunor {

// [storey][bay or line], 0 … NumImpalcati by 0 … NumPilastri, element 0 unused.
using TabellaCalcolo = std::vector<std::vector<double>>;

// A table of that shape, every element empty.
template <class T = double>
std::vector<std::vector<T>> TabellaVuota(int righe, int colonne) {
    return std::vector<std::vector<T>>(static_cast<std::size_t>(righe) + 1,
                                       std::vector<T>(static_cast<std::size_t>(colonne) + 1));
}

struct TelaioCalcolo {
    int NumPilastri = 0, NumImpalcati = 0, NumCampate = 0;
    // The three load switches, 1 on.
    int CarichiVerticali = 1, CarichiNodali = 0, CarichiOrizzontali = 0;
    int MetodoCalcolo = 0;  // 1 limit states, else allowable stresses
    double E = 0;           // t/m²

    std::vector<double> LuceTrave;  // [bay] m
    std::vector<double> LuceRitto;  // [storey] m
    TabellaCalcolo BaseTrave, AltezzaTrave, BaseRitto, AltezzaRitto;  // m

    // Beam loads [storey][bay] t/m: permanent, variable and their sum (the analysis' q).
    TabellaCalcolo CaricoPermTrave, CaricoVarTrave, CaricoTotTrave;
    std::vector<std::vector<int>> CodiceCaricoTrave;     // 1 … 13
    std::vector<std::vector<bool>> FavorevoleTrave;
    TabellaCalcolo MomentoNodo;                          // [storey][line] t m, clockwise positive
    std::vector<std::vector<int>> CodiceMomentoNodo;
    std::vector<std::vector<bool>> FavorevoleMomentoNodo;
    std::vector<double> ForzaOrizzontale;                // [storey] t, to the right positive
    std::vector<int> CodiceForzaOrizz;
    std::vector<bool> FavorevoleForzaOrizz;
    TabellaCalcolo PesoPilastro;                         // [storey][line] t, at the column's top
};

}  // namespace dunor
