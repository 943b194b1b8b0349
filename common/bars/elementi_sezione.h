#pragma once
// A beam's cross-section on the construction sheet as an ordered list of elements (segments,
// bend arcs, bar dots, texts, dimensions), and the one painter that sends them through the
// shared primitives: picture, printer, display list and, for arcs and dots, their DXF twins.
// Coordinates: drawing units = cm of the sheet, Y upwards.
#include <string>
#include <variant>
#include <vector>

#include "platform/draw/surface.h"

namespace dunor {

// Colours: outline 0 / DXF "     2"; stirrups, closures, dots 12 / "     1"; dimension lines
// the dimension's own colour (7 unless set) / "     8"; texts ColoreTesto 0 / "     1".
enum class StratoSezione { Contorno, Staffa, Quota };

struct TrattoSezione {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    StratoSezione strato = StratoSezione::Staffa;
};
struct ArcoSezione {  // centre Y upwards, angles counter-clockwise from +X [radians]
    double xc = 0, yc = 0, r = 0, inizio = 0, fine = 0;
};
struct PuntoSezione {  // a filled bar dot: a circle of radius d, the DXF dot's vertices d apart
    double x = 0, y = 0, d = 1;
};
struct TestoSezione {
    std::string testo;
    double x = 0, y = 0, altezza = 0, angolo = 0;
};
struct QuotaSezione {  // DisegnaQuota(x1, y1, x2, y2, offset, distanza, ancora) in colour `colore`
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, offset = 0;
    double distanza = 4;
    const char* ancora = "Q_BC";
    int colore = 7;
};
using ElementoSezione = std::variant<TrattoSezione, ArcoSezione, PuntoSezione, TestoSezione, QuotaSezione>;

// The elements in drawing order, each with the step it belongs to and the log tag of its routine.
struct PassoSezione {
    ElementoSezione e;
    int passo = 0;
    const char* tag = "";
};
struct DisegnoSezione {
    std::vector<PassoSezione> elementi;
    template <class T>
    std::vector<T> di_tipo() const {
        std::vector<T> v;
        for (const auto& p : elementi)
            if (const T* x = std::get_if<T>(&p.e)) v.push_back(*x);
        return v;
    }
};

// The closure of a stirrup corner with bend centre (cx, cy) — for 90, the corner (cx − r,
// cy + r) — appended as the sections draw it: 135 an arc 45°…225° and two hooks of length L down
// to the right; 180 an arc 0°…270° and a vertical and a horizontal hook; 90 two short lines
// closing the corner; any other code nothing.
void ChiusuraAngolo(DisegnoSezione& g, int chiusura, double cx, double cy, double r, double L, int passo,
                    const char* tag, bool cappuccio = true);

// Draws the elements on the picture `pic` (its fill set to solid colour 12 for the dots) through
// the primitives; arcs and dots also through ArcoDXF and CerchioPienoDXF during a DXF export.
// Each element is trapped: a failing one is logged under its tag and step and the rest is drawn.
// Leaves colour 12 and DXF colour "     1".
void DisegnaSezione(platform::Surface& pic, const DisegnoSezione& g);

}  // namespace dunor
