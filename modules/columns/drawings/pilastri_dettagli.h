#pragma once
// The pieces of a column section that the sections picture of the reinforcement view and the
// construction drawing both draw: which dots of a section the straight ties and the chevron ties
// join, the straight tie, the chevron tie and the stirrup with its hook legs, each drawn by one
// routine through a pen, so that the picture (a surface) and the drawing (the primitives, with
// the display list, the printer and the DXF) draw the same geometry.
//
// Units: cm of the section, x to the right and y upwards; angles in radians, counter-clockwise.
#include <string>
#include <utility>
#include <vector>

#include "modules/columns/analysis/pilastri_sezione.h"
#include "platform/draw/surface.h"

namespace dunor {

// Where a piece is drawn.
class PennaPilastri {
public:
    virtual ~PennaPilastri() = default;
    virtual void linea(double x1, double y1, double x2, double y2) const = 0;
    // Counter-clockwise from `da` to `a` about (xc, yc); the angles are taken into 0 … 2π.
    virtual void arco(double xc, double yc, double r, double da, double a) const = 0;
};

// On a surface, at (x, −y) of its scale, in one colour.
class PennaSuperficiePilastri final : public PennaPilastri {
public:
    explicit PennaSuperficiePilastri(platform::Surface& pic, platform::Color colore) : pic_(pic), colore_(colore) {}
    void linea(double x1, double y1, double x2, double y2) const override;
    void arco(double xc, double yc, double r, double da, double a) const override;

private:
    platform::Surface& pic_;
    platform::Color colore_;
};

// Through the drawing primitives in palette colour `colore` and DXF colour `colore_dxf`
// ("     1"): Linea, and Arco with its DXF twin ArcoDXF during an export.
class PennaPrimitivePilastri final : public PennaPilastri {
public:
    PennaPrimitivePilastri(int colore, std::string colore_dxf) : colore_(colore), dxf_(std::move(colore_dxf)) {}
    void linea(double x1, double y1, double x2, double y2) const override;
    void arco(double xc, double yc, double r, double da, double a) const override;

private:
    void colori() const;
    int colore_;
    std::string dxf_;
};

// The ties of a section of n dots placed by PosizioniFerri (dots numbered 1 … n: the bottom row
// 1 … n/2, the top row n/2 + 1 … n; with the mid-height pair dots n/2 and n at mid-height).
struct ChevronSezionePilastri {
    int Basso = 0, Medio = 0, Alto = 0;  // the dots it wraps
    double Lato = -1;                    // −1 through the left mid-height dot, +1 the right one
};
struct LegatureSezionePilastri {
    std::vector<PosizioneFerro> Pallini;  // PosizioniFerri
    bool Coppia = false;                  // the mid-height pair with its two chevron ties
    double Passo = 0;                     // s: the spacing of the dots along the rows
    std::vector<int> Dritte;              // straight ties: bottom dot k to top dot n/2 + k
    std::vector<ChevronSezionePilastri> Chevron;
};
// Straight ties only with more than 4 bars in an even count of at most `max_pallini`: from bottom
// dot k for 2 < k < n/2 − m (m 2 with the pair, else 1), and k = 2 and n/2 − 1 without the pair;
// the chevrons at dot 2 through the left mid-height dot and at n/2 − 2 through the right one.
LegatureSezionePilastri LegatureSezione(double A, double B, int n, double c, double e, int max_pallini);

// A straight tie from the bottom dot (x, yb) to the top dot (x, yt), wrapping each with radius r,
// with hook legs A: a half turn under the bottom dot from π − θ to 2π − θ, the tie, a half turn
// over the top dot (from −θ to π − θ when `tangente`, else from 0 to π) and the two legs;
// θ = arctan(2r / (yt − yb)).
void LegaturaPilastri(const PennaPilastri& p, double x, double yb, double yt, double r, double A, bool tangente);

// A chevron tie from the bottom dot P through the mid-height dot M (wrapped on its outer side,
// σ = −1 left, +1 right) to the top dot Q, each run r off the line of the centres, the end
// wraps half turns of radius r and a hook leg A along each end run into the section.
void ChevronPilastri(const PennaPilastri& p, double px, double py, double mx, double my, double qx, double qy,
                     double r, double A, double sigma);

// The stirrup of the construction drawing: the rectangle (x1, y1) … (x2, y2) and, at its
// top-left corner (x1, y2), two parallel hook legs of r + A at 45° into the section, from
// (x1, y2 − 2r) and from (x1 + 2r, y2).
void StaffaTavolaPilastri(const PennaPilastri& p, double x1, double y1, double x2, double y2, double r, double A);

}  // namespace dunor
