#pragma once
// The counterweight member on a cantilever's construction sheet: its cross-section (the slab
// faces with their dash-dot cut ends, the blocks beside the member, its sides up to the topping,
// the title, the width and height dimensions, the stirrup with its bend and hooks, the two bar
// layers with their leaders and texts) and the stirrup's shape beside it (its legs, the inner
// sizes, "St. " with the stirrup text and its developed length "LT="). Drawn through the shared
// primitives: picture, printer, display list, DXF alike. Sizes in cm of the sheet times Scala
// (1 on the lateral sheet): the cover, the bend radius and the hook are given in cm and scaled.
#include <string>
#include <utility>
#include <vector>

namespace dunor {

struct SezioneContrappesoTavola {
    double X0 = 0, Y0 = 0;          // the member's bottom left corner
    double Base = 0, Altezza = 0;   // B, H on the sheet
    double Copriferro = 0;          // c [cm]
    double Scala = 1;               // k
    double AltezzaBlocchi = 0;      // the blocks' depth beside the member (floor less topping)
    double SpessoreSoletta = 0;     // the topping: the member's sides stop under it
    int NumFerriInf = 2, NumFerriSup = 2;  // a layer of fewer than two is spaced as for two
    std::string TestoFerriInf, TestoFerriSup, Titolo, TestoStaffe;
    double AltTitolo = 0, AltTesto = 0, AltQuote = 0;
    double RaggioPiega = 1, Uncino = 0;  // r, hk [cm]
    // The developed length of one stirrup as the block gives it (LunghezzaStaffa of block 1): the
    // editor's and the bill's, which "LT=" writes.
    double LunghezzaStaffa = 0;
};

struct MisureSezioneContrappeso {
    std::vector<std::pair<double, double>> FerriInf, FerriSup;  // the bars' centres
    int LineeBlocchi = 0;                                       // hatching lines each side
};

// The section, in the running colour (5 on the lateral sheet) with the cut ends in colour 3, the
// stirrup and dots in 12, the bars' leaders in 8; colour 5 at the end.
MisureSezioneContrappeso DisegnaSezioneContrappeso(const SezioneContrappesoTavola& s);

struct MisureStaffaContrappeso {
    long LunghezzaSviluppata = 0;  // LT, the block's developed length in whole cm
    std::string TestoLT;           // "LT=106"
    std::string Larghezza, Altezza;  // the inner sizes as written (" 26", " 20")
    // The stirrup's straight strokes in drawing order: left leg, top, right side, bottom.
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> Lati;
};

// The stirrup with its left leg's foot at (x0, y0), in colour 12.
MisureStaffaContrappeso DisegnaStaffaContrappeso(const SezioneContrappesoTavola& s, double x0, double y0);

}  // namespace dunor
