#pragma once
// The column lines that the sheet draws as one elevation: two lines are identical when at every
// storey their segments have the same width and depth, bars and stirrups; identical pairs gather
// into groups, and each line of no group stands alone.
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_computo.h"

namespace dunor {

// One elevation of the sheet: its column lines (ascending, the first drawn) and its name, the
// lines' names joined by " - ".
struct VocePilastrata {
    std::vector<int> Linee;
    std::string Nome;
    int NumPilastriGruppo() const { return static_cast<int>(Linee.size()); }
};

// The elevations in order of their first line. `nomi` [line] are the lines' names as written
// (a missing name is the line's number). A retained pair with one line in a group formed earlier
// adds its other line to that group.
std::vector<VocePilastrata> GruppiPilastrate(const GeometriaTelaioCm& g, const ProgettoTelaio& p,
                                             const std::vector<std::string>& nomi);

// The name of line `n`: its entry of `nomi` without blanks, or its number.
std::string NomeLinea(const std::vector<std::string>& nomi, int n);

}  // namespace dunor
