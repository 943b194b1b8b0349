#pragma once
// The texts of the construction drawing kept apart. The sheet is surveyed first (every text with
// the box its strokes cover, every bar dot and every line), then each text that overlaps one
// placed before it is moved to the next free row (or step along its baseline); the drawing pass
// then writes every text at its place, so the screen, the printer and the DXF file show the
// same sheet. A text that overlaps nothing stays exactly where its part of the sheet put it.
//
// Order of placement: first the fixed texts (dimension numbers such as "802", "247/28", "30x40",
// which belong to the line they measure), in the order they are drawn, then the labels (bar
// and stirrup texts such as "2ø10   L=491", "Pos.3", "St. ø8  L=156"), in the same order; so a
// label never pushes a dimension away from its line.
#include <string>
#include <string_view>
#include <vector>

#include "common/drawing/testo_vettoriale.h"

namespace dunor {

// A box of the sheet in drawing units, Y upwards (x1 ≤ x2, y1 ≤ y2).
struct Riquadro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Riquadro&) const = default;
};
// True when the two boxes share an area (boxes that only touch along an edge do not).
bool Sovrapposti(const Riquadro& a, const Riquadro& b);
// The box that covers a text measured `m`, written from (x, y) with its baseline `angolo`
// degrees counter-clockwise from +X (the measured rectangle turned about (x, y)).
Riquadro RiquadroTesto(double x, double y, const MisuraTesto& m, double angolo);

// A label, free to move: any text but a plain dimension (digits, blanks and the signs . , / x + -).
bool EtichettaMobile(std::string_view testo);

struct TestoFoglio {
    std::string testo;
    double x = 0, y = 0, altezza = 0, angolo = 0;
    Riquadro r;
};
struct SegmentoFoglio {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct SpostamentoTesto {
    double dx = 0, dy = 0;
    bool operator==(const SpostamentoTesto&) const = default;
};

// The shift of each text of `testi` (drawing order). A text overlapping a text placed before it
// (fixed texts before labels) or a bar dot of `punti` tries the places 1.3 heights apart: one
// row up along its normal, one down, one step forward along its baseline, one back, then two of
// each … up to six; the first place whose box, widened by a tenth of the height, is clear of
// every placed text and dot and crosses no line of `linee` that the text did not already cross
// is taken; failing that, the first clear of texts and dots;
// failing that, the text stays. Texts that overlap nothing get no shift.
std::vector<SpostamentoTesto> PosaTestiFoglio(const std::vector<TestoFoglio>& testi, const std::vector<Riquadro>& punti,
                                         const std::vector<SegmentoFoglio>& linee);

}  // namespace dunor
