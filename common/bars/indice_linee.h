#pragma once
// The lines of a sheet found by the box they may reach: a grid over the lines' extent, built once
// for a placement, that gives for a box the lines whose extent meets it. A placement that asks,
// for each text and each place it tries, which lines pass there then looks at the few lines near
// it, not at every line of the sheet.
#include <cstddef>
#include <vector>

#include "common/bars/posa_etichette.h"

namespace dunor {

class IndiceLinee {
public:
    // The lines are read here only: the index keeps their extents, and answers by position.
    explicit IndiceLinee(const std::vector<SegmentoFoglio>& linee);

    // Into `esito` (emptied first) the positions in the lines, ascending, of every line whose
    // extent meets the box `r`, edges included (taken with its corners in either order), and of
    // every line with a coordinate that is not a finite number; every line when a coordinate of
    // `r` is not a finite number. A line that passes through a box (Attraversa) is among them.
    void Presso(const Riquadro& r, std::vector<std::size_t>& esito) const;

    std::size_t size() const { return estese_.size(); }

private:
    struct Estesa {
        double x1, y1, x2, y2;  // the line's extent, x1 ≤ x2, y1 ≤ y2
    };
    int colonna(double x) const;
    int riga(double y) const;
    bool incontra(std::size_t k, double x1, double y1, double x2, double y2) const;

    std::vector<Estesa> estese_;
    double x0_ = 0, y0_ = 0, lx_ = 1, ly_ = 1;  // the grid's origin and its cells' sides
    int nx_ = 1, ny_ = 1;
    std::vector<std::size_t> inizio_;  // cell c lists celle_[inizio_[c], inizio_[c + 1])
    std::vector<std::size_t> celle_;
    std::vector<std::size_t> lunghe_;  // the lines over too many cells, looked at for every box
    std::vector<std::size_t> strane_;  // the lines with a coordinate that is not a finite number
};

}  // namespace dunor
