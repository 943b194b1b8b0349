#pragma once
// The plan of a cantilever's strip as the sheets draw it, in depths across the strip from its
// edge (0 at the edge, W at the strip's far side), so that a plan whose ordinates run either way
// takes them alike: the rows of lightening blocks between the cantilever's joists and the bands
// of the counterweight joists inside the floor. Lengths in cm.
#include <vector>

namespace dunor {

// A row of blocks: from depth Inizio to depth Fine (cut at the strip's far side), its inner end
// at abscissa Estremo. Chiusa is false for a row that the far side cuts (its lower edge is not
// a line of the plan).
struct RigaBlocchiSbalzo {
    double Inizio = 0, Fine = 0, Estremo = 0;
    bool Chiusa = true;
};

// The rows of a lightened strip W deep: half a row ((i − b0)/2) at the edge, then a joist b0, a
// row i − b0, a joist … while a row starts inside the strip. The half row and the even rows end
// at `estremo`, rows 1, 3, 5 … `sfalsamento` short of it. Empty for a strip, a spacing or a row
// that is not positive; never more than kMassimoRigheBlocchi rows.
inline constexpr int kMassimoRigheBlocchi = 10000;
std::vector<RigaBlocchiSbalzo> RigheBlocchiSbalzo(double W, double i, double b0, double estremo, double sfalsamento);

// A counterweight joist's band: from depth Inizio to depth Fine, cut at the strip's far side.
struct BandaContrappesoSbalzo {
    double Inizio = 0, Fine = 0;
};

// The bands of the counterweight joists A wide at the spacing u, the first centred at depth i,
// while a band starts inside a strip W deep. Empty for a spacing u that is not positive; never
// more than kMassimoRigheBlocchi bands.
std::vector<BandaContrappesoSbalzo> BandeContrappesoSbalzo(double W, double i, double A, double u);

}  // namespace dunor
