#pragma once
// The column table of the frame's sheet ("TABELLA DEI PILASTRI"): a row per elevation (its
// lines' names two to a line), a column per storey, in each cell the section sketch of the
// elevation's first line with its size, height, bars and stirrups.
#include <vector>

#include "modules/plane_frame/drawings/telaio_foglio.h"
#include "modules/plane_frame/drawings/telaio_gruppi.h"

namespace dunor {

// The row height and column width of the table: Hmax + 20 (at least 110); Bmax + 220, or
// 2 Bmax + 140 when Hmax > Bmax (at least 220).
struct MisureTabellaPilastri {
    double Riga = 0, Colonna = 0;
};
MisureTabellaPilastri MisureTabella(const GeometriaTelaioCm& g);

// The label lines of a row: the names two by two joined by " - " (the last may hold one).
std::vector<std::string> RigheEtichetta(const FoglioTelaio& f, const VocePilastrata& v);

// The table with its top-left corner at (xs, yt).
void DisegnaTabellaPilastri(const FoglioTelaio& f, const std::vector<VocePilastrata>& voci, double xs, double yt);

}  // namespace dunor
