#pragma once
// Cutting a section polygon with a horizontal line at a depth below its highest vertex and
// measuring the part above: the widths just below and just above the cut, its area, and the
// distinct vertex ordinates of that part, which the limit-state checks take as the boundaries of
// their horizontal strips (inside a strip the width varies linearly with height).
//
// The outline is clockwise (Y upwards). An opening is joined to the outer boundary by a seam:
// two vertices of the seam coincide with two others, and a seam edge lying on the cut does not
// count as an edge on the cut.
//
//        ┌───────┐  ← highest vertex          width above the cut: the edge on the cut
//        │  ███  │                              counted from above (B for a T cut at the
//   ─ ─ ─│─ ─ ─ ─│─ ─  cut, depth D             underside of its flange);
//        │       │                            width below the cut: from below (the web b)
#include <string>
#include <vector>

#include "runtime/checked.h"

namespace dunor {

// The part above a cut holds at most this many points; a larger one is refused.
inline constexpr int kMaxPuntiTaglio = 500;

struct TaglioPoligono {
    double LarghezzaSotto = 0;  // just below the cut [cm]
    double LarghezzaSopra = 0;  // just above it; 0 at depth 0 [cm]
    double Area = 0;            // of the part above the cut [cm²]
    int NumStrisce = 0;         // distinct ordinates of that part, minus 1
};

// A polygon prepared for many cuts: its seam vertices and extremes found once. Vertices 0-based.
class PoligonoSezione {
public:
    PoligonoSezione() = default;
    // Error 5 for fewer than three vertices, for arrays of different lengths or a coordinate
    // that is not a finite number.
    PoligonoSezione(std::vector<double> x, std::vector<double> y);

    int vertici() const { return static_cast<int>(x_.size()); }
    const std::vector<double>& x() const { return x_; }
    const std::vector<double>& y() const { return y_; }
    int vertice_y_max() const { return i_max_; }  // the last of equal highest ones
    int vertice_y_min() const { return i_min_; }  // the last of equal lowest ones
    double y_max() const { return y_[i_max_]; }
    double y_min() const { return y_[i_min_]; }

    // The cut at |profondita| below the highest vertex. `ordinate`, when given, receives the
    // strip ordinates ascending (n + 1 of them, from index 0); `sopra`, when given, the indices
    // of the vertices on or above the cut. Error 9 when the part above has more than
    // kMaxPuntiTaglio points.
    TaglioPoligono taglia(double profondita, std::vector<double>* ordinate = nullptr,
                          std::vector<int>* sopra = nullptr) const;
    // The same cut given by its ordinate, so that a cut at a vertex's own ordinate meets it
    // exactly (the strips of the checks are cut at their levels).
    TaglioPoligono taglia_quota(double ycut, std::vector<double>* ordinate = nullptr,
                                std::vector<int>* sopra = nullptr) const;
    // What the strips of a check need of a cut at ordinate ycut, without clipping the outline:
    // the two widths as taglia_quota gives them (Area and NumStrisce left 0) ...
    TaglioPoligono larghezze_quota(double ycut) const;
    // ... and its strip ordinates, ascending, taken from the vertex ordinates sorted once; the
    // same list, and error 9 in the same case, as taglia_quota.
    void ordinate_quota(double ycut, std::vector<double>& ordinate) const;
    // larghezze_quota(ycut), kept from the first request at each vertex ordinate (the strip
    // boundaries below the first are always vertex ordinates).
    TaglioPoligono larghezze_quota_ricordate(double ycut) const;

private:
    // Whether two vertices' ordinates agree to four decimals, as their texts would show them.
    bool stessa_quota_testo(int i, int j) const;
    [[noreturn]] static void troppi_punti(double D);  // error 9 for a cut at depth D
    // The widths of the cut at ycut; punto(k, x, y, vertice) receives each point of the clipped
    // outline in order (vertice: vertex k itself, else where an edge of k crosses the cut).
    template <class Punto>
    TaglioPoligono scorri_taglio(double ycut, Punto&& punto) const;

    std::vector<double> x_, y_;
    std::vector<char> cucitura_;
    // The ordinates in units of 1e-4 rounded, where that surely equals the four-decimal text;
    // the others (near a half unit, near zero, very large) are compared by their texts.
    std::vector<long long> y_chiave_;
    std::vector<char> y_dubbio_;
    std::vector<double> y_ordinati_;  // the distinct vertex ordinates, ascending
    mutable std::vector<TaglioPoligono> larghezze_vertici_;  // at each of them, once asked
    mutable std::vector<char> larghezze_note_;
    int i_max_ = 0, i_min_ = 0;
    mutable std::vector<double> px_, py_;  // the clipped outline, reused from cut to cut
};

// CaratteristichePoligono on the section polygon of section verification (vertices
// 1 … NumVerticiPoligono): cut at |profondita|, results into the arguments, the ordinates into
// Ordinate(1 … n + 1), and the lowest ordinate of the whole polygon into *YMinimo when given.
// It recomputes VerticeYMax and VerticeYMin and replaces NumVerticiSup and VerticiSup with the
// vertices on or above the cut. Error 9, with nothing written, when Ordinate has no room for
// the n + 1 ordinates or the polygon's count exceeds its arrays.
void CaratteristichePoligono(double profondita, double& LarghezzaSotto, double& LarghezzaSopra,
                             double& Area, int& NumStrisce, rt::Array<double>& Ordinate,
                             double* YMinimo = nullptr);

// The section polygon of section verification as a prepared polygon (error 9 when its count
// exceeds its arrays).
PoligonoSezione PoligonoCondiviso();

// Shoelace area ½ Σ Y(i)·(X(i+1) − X(i−1)), positive for a clockwise outline.
double AreaOrientata(const std::vector<double>& x, const std::vector<double>& y);

// Puts a counter-clockwise outline in clockwise order by reversing vertices 2 … N (vertex 1
// stays), as the section window does; a clockwise one is left as it is.
void RendiOrario(std::vector<double>& x, std::vector<double>& y);

}  // namespace dunor
