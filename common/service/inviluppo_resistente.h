#pragma once
// The resisting envelopes of the beams and slabs: the sums of the bars (or of the concrete) at
// every centimetre along the member, and their stepped lines about a diagram axis.
#include <vector>

namespace dunor {

// The sums per abscissa: x of sample k is X0 + k (drawing units, 1 unit = 1 cm of member).
struct InviluppoResistente {
    double X0 = 0;
    std::vector<double> Superiore;  // resisting moment of the top bars (hogging), or upper shear line
    std::vector<double> Inferiore;  // of the bottom bars (sagging), or lower shear line
    double Massimo = 0;             // the largest of both lines, 0 without samples
    int CampataUltima = 0;          // the span found at the last abscissa
    // How many ultimate-section analyses the limit-state moment made.
    long Analisi = 0;
};

// The largest value of both lines, 0 without samples.
double MassimoInviluppo(const InviluppoResistente& inv);

// One straight segment of a stepped line, in drawing units with y upward.
struct SegmentoInviluppo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Superiore = true;  // the top (upper) line, else the bottom (lower) one
};

// The stepped lines about the axis at height `asse`, the sums divided by `scala` (value per
// drawing unit): the upper line at asse + S/scala, the lower at asse − I/scala, a vertical step
// at the previous abscissa where a sum changes, then a 1-unit segment. A scale that is not above
// 0 gives no segment.
std::vector<SegmentoInviluppo> SegmentiInviluppo(const InviluppoResistente& inv, double scala, double asse);

}  // namespace dunor
