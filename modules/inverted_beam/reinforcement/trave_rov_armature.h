#pragma once
// The inverted foundation beam as its bar editor sees it, and the editor's working values:
// plain records that the bar builder, the automatic layout, the label values, the views and the
// tests share. No controls: the window passes its picture's text metrics in.
//
// Abscissas: the editor places column k at XA[k] (index 0 the free end of the left cantilever),
// 85 + the left cantilever brought down to a multiple of 10; the analysis and the construction
// drawing place it at XI[k], 75 + the cantilever brought up to one. Every rule that compares a
// bar or block with a column works in editor abscissas: a value the analysis gives at XI(k) is
// used at XI(k) + DeltaAscisse, and a per-centimetre table of the analysis is read at x − Δ.
//
// Indexes: spans 0 … n + 1 (0 the left cantilever, n + 1 the right one, length 0 when missing);
// columns 1 … n + 1, column k at the left end of span k (element 0 unused). Lengths cm,
// diameters mm. Vertical coordinates of the editor picture grow upwards.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

struct TraveRovArmature {
    int n = 0;                               // NumCampate
    std::vector<double> L;                   // LuceCampata, 0 … n + 1
    std::vector<double> W;                   // LarghezzaAppoggio, 0 … n + 1 (0 unused)
    std::vector<double> H;                   // AltezzaStaffa (total height less twice the cover)
    std::vector<double> AltezzaTotale;       // 0 … n + 1
    std::vector<double> AltezzaUtile;        // 0 … n + 1
    std::vector<double> BaseAnima, BaseMaggiore, AltezzaAla;  // 0 … n + 1
    std::vector<int> TipoSezione;            // 1 rectangle, 2 inverted T; 0 … n + 1
    double AltezzaMax = 0;                   // the tallest section
    std::vector<double> XI;                  // XInizioCampata, 0 … n + 1 (and beyond when given)

    // Module options the bar records read.
    double Copriferro = 0, AncorDiritto = 40, AncorL = 10, AncStaf = 10;
    int TipoEstremi = 3;                     // end shapes 1 … 4
    int FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;
    double MargineDis = 20;

    // The editor picture's frame, set by TelaioPicArm6 (PredisposizioneFerri runs it first).
    double LarghezzaScala = 0, AltezzaScala = 0;  // ScaleWidth, ScaleHeight
    double ScalaPicArm6 = 1;                      // drawing units per pixel (single precision)
    double XOrigine = 0, YOriginePicArm6 = 0;
    double XAppoggio1PicArm6 = 0;
    std::vector<double> XA;                       // XAppoggiPicArm6, 0 … n + 1

    // Text metrics of the editor picture in "Arial" 8.25, in pixels: the height of "Pos.0" and
    // the width of a text (the views measure with the same function). TH and TW give them in
    // drawing units.
    double AltezzaTestoPx = 0;
    std::function<double(std::string_view)> LarghezzaTestoPx;

    double LunghezzaTotale() const;          // spans 1 … n
    double LuceSbalzoSin() const { return L.empty() ? 0 : L.front(); }
    double LuceSbalzoDes() const { return L.empty() ? 0 : L.back(); }
    // The top of span k's outline in the picture (the underside is level).
    double YSuperiore(int k) const;
    // The beam's ends in editor abscissas: the free end of a cantilever, else the outer face
    // of the end column (half its width past its axis). No anchorage passes an end less the cover.
    double InizioTrave() const;
    double FineTrave() const;
    double TH() const { return AltezzaTestoPx * ScalaPicArm6; }
    double TW(std::string_view t) const { return LarghezzaTestoPx ? LarghezzaTestoPx(t) * ScalaPicArm6 : 0; }
};

// What the builder and the editor keep between calls.
struct EditorTraveRov {
    std::vector<std::string> ZonaFerro;  // 0: the zone of the last drop point; k: bar k's
    int CampataCorrente = 0;
    double XCursore = 0, YCursore = 0;
    double LungEtichetta = 0;            // total length of the bar last labelled
};

// The editor picture in pixels.
inline constexpr double kLarghezzaPicArm6Rov = 820;
inline constexpr double kAltezzaPicArm6Rov = 438.5333;

// Sizes the zone codes with the bar table: indexes 0 … capacity.
void DimensionaZone(EditorTraveRov& e, int capacita_ferri);

// Offset of the editor's abscissas from the analysis': XA[1] − XI[1].
double DeltaAscisse(const TraveRovArmature& t);

// The frame of the editor picture: ScaleWidth = the beam + 170, ScaleHeight in the picture's
// proportion, the scale, the origin, column 1 at 85 + the left cantilever brought down to a
// multiple of 10, every column from it, and YOriginePicArm6 = −60 × scale.
void TelaioPicArm6(TraveRovArmature& t);

// The zone code of abscissa x in span cc: "C" & k of a span or cantilever, "A" & k & "S" or
// "D" of the left or right half of column k, "" elsewhere.
std::string ZonaFerroRov(const TraveRovArmature& t, int cc, double x);

}  // namespace dunor
