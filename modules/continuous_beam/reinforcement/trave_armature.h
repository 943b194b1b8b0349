#pragma once
// The continuous beam as its reinforcement editor sees it, and the editor's working values: plain
// records the bar builder, the layout, the label values and the tests share.
//
// Abscissas: the editor places support k at XA[k] (index 0 the free end of the left cantilever);
// the analysis places it at XI[k]. The two may differ by 10 cm, so every rule that compares a bar
// vertex with a support works in editor abscissas and reads the analysis' per-centimetre depth
// AltezzaUtileX at x − DeltaAscisse (see below).
//
// Indexes: spans 0 … n + 1 (0 the left cantilever, n + 1 the right one, length 0 when missing);
// supports 1 … n + 1 (element 0 unused). Lengths cm, diameters mm.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/disposizione_ferri.h"  // AppoggioDaCodice, DeltaAscisse of the arrays

namespace dunor {

struct TraveArmature {
    int n = 0;                               // NumCampate
    std::vector<double> L;                   // LuceCampata, 0 … n + 1
    std::vector<double> B;                   // LarghezzaAppoggio, 1 … n + 1
    std::vector<double> H;                   // AltezzaStaffa (depth less twice the cover), 0 … n + 1
    std::vector<double> AltezzaTotale;       // 0 … n + 1
    std::vector<double> AltezzaUtile;        // effective depth, 0 … n + 1
    std::vector<double> BaseAnima, BaseMaggiore, AltezzaAla;  // 0 … n + 1
    std::vector<int> TipoSezione;            // 1 rectangle, 2 T; 0 … n + 1
    std::vector<double> XA;                  // XAppoggiPicArm6, 0 … n + 1
    std::vector<double> XI;                  // XInizioCampata, 0 … n + 2
    std::vector<double> AltezzaUtileX;       // by whole cm of the analysis' abscissa

    double Copriferro = 0, AncorDiritto = 0, AncorL = 0, AncStaf = 0;
    int TipoEstremi = 1;
    int FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;
    double MargineDis = 20;
    bool UltimoImpalcato = false;
    double YOrigineArm = 0;
    double ScalaPicArm6 = 1;                 // drawing units per pixel

    // Text metrics of the editor picture at 8.25 points, in pixels: the height of a line and the
    // width of a text. TH and TW give them in drawing units.
    double AltezzaTestoPx = 0;
    std::function<double(std::string_view)> LarghezzaTestoPx;

    double LunghezzaTotale() const;          // spans 1 … n
    double LuceSbalzoSin() const { return L.empty() ? 0 : L.front(); }
    double LuceSbalzoDes() const { return L.empty() ? 0 : L.back(); }
    double TH() const { return AltezzaTestoPx * ScalaPicArm6; }
    double TW(std::string_view t) const { return LarghezzaTestoPx ? LarghezzaTestoPx(t) * ScalaPicArm6 : 0; }
};

// What the builder and the editor keep between calls.
struct EditorTrave {
    std::vector<std::string> CodiciPosizione;  // 0: the code under the pointer; k: bar k's
    int CampataCorrente = 0;
    double XCursore = 0, YCursore = 0;
    double LunghezzaFerro = 0;                  // total length of the bar last labelled
};

// Sizes the zone codes with the bar table: indexes 0 … capacity.
void DimensionaCodici(EditorTrave& e, int capacita_ferri);

// Offset of the editor's abscissas from the analysis': XA[1] − XI[1].
double DeltaAscisse(const TraveArmature& t);

// The analysis' effective depth at an editor abscissa; false when it lies outside the table.
bool AltezzaUtileEditor(const TraveArmature& t, double x, double& d);

// The editor's support abscissas for a picture `larghezza_scala` drawing units wide: support 1 at
// half the width less half the beam, plus the left cantilever, brought down to a multiple of 10.
std::vector<double> AscisseAppoggi(const TraveArmature& t, double larghezza_scala);

// The zone code of abscissa x in span p: "C0", "C" and the span, "A", a support and "S" or "D",
// or "" where no rule holds.
std::string CodicePosizione(const TraveArmature& t, int p, double x);

}  // namespace dunor
