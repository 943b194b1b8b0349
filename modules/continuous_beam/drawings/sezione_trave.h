#pragma once
// What the cross-section drawings of the beam share: the record of one section as the
// construction drawing hands it over, its placement on the sheet, the bar count of a bar text,
// and the section's geometry as an ordered list of elements that one painter sends through the
// shared primitives (picture, printer, display list and DXF alike).
//
// Coordinates: drawing units = cm of the sheet, Y upwards. The sheet places every part from its
// X0, support 1 of the bar editor (XA[1]): a section stands at the editor's support abscissas,
// where its bars stand too.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/drawings/distinta_staffe.h"
#include "modules/continuous_beam/drawings/sagome_staffe.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "platform/draw/surface.h"

namespace dunor {

// The bar count of a bar text: the counts of every group added up ("2ø20+2ø16+1ø14" is 5);
// 0 for an empty text.
int ContaFerri(std::string_view testo);

// Bars of each face of a side-bar text (the count before the diameter sign, of both faces, over
// 2); 0 when the text holds no diameter sign.
int FerriParetePerFaccia(std::string_view testo);

// One section of span or cantilever k (0 the left cantilever, n + 1 the right one).
struct DatiSezione {
    int k = 0;
    int Tipo = 1;                  // TipoSezione: 1 rectangle, 2 T
    double X1 = 0;                 // left edge (a T's web's left face)
    double Yb = 0;                 // the beam's top edge in the elevation
    double HMax = 0;               // AltezzaMaxDisegno: the bottom face stands HMax above Yb
    double B = 0, H = 0, hs = 0;   // BaseSezione, AltezzaSezione, AltezzaStaffaSezione [cm]
    double BaseAnima = 0, AltezzaAla = 0;  // a T's web width and flange depth [cm]
    double BaseMaggiore = 0;       // the width the intermediate bars of a row are spaced over
    bool SezioneCampata = false;   // a span's section: intermediate top and bottom bars drawn
    double Copriferro = 0;
    double r = kRaggioPiegaStaffa;
    int Chiusura = 135;            // ChiusuraStaf of the block at mid-span
    double Lancio = 0;             // its LancStaf [cm]
    int NumBracci = 2;             // NumBracciStaffe
    std::string ArmSuperiore, ArmInferiore;  // bar texts of the rows
    std::string FerriParete;       // side bars at mid-span, both faces ("4ø12")
    double AltQuote = 0;           // height of the dimension text
};

// The bar texts of one span or cantilever as the re-check left them.
struct TestiSezione {
    std::string ArmSuperiore, ArmInferiore, FerriParete;
};

// The section of span or cantilever k as the construction drawing places it: the support it is
// measured from at the editor's abscissa XA (support k for a span, 1 for the left cantilever,
// n + 1 for the right one), a rectangle ending 10 left of the middle (centred on it when a span
// is wider than tall), a T's web one flange width left of the middle; hs the span's stirrup
// height, a cantilever's depth less twice the cover. The closure and hooks of the block that
// covers the middle of k (sc); where sc names none of k's blocks, a 135° closure with hooks
// AncStaf. Empty for a missing cantilever or a section kind other than 1 and 2.
std::optional<DatiSezione> SezioneSullaTrave(const TraveArmature& t, const StatoArmature& a, const SceltaStaffe& sc,
                                             int k, const TestiSezione& testi, double Yb, double HMax,
                                             double AltQuote);

// ---- geometry ---------------------------------------------------------------------------

// Colours: outline 0 / DXF "     2"; stirrups, closures, dots 12 / "     1"; dimension lines
// 7 / "     8"; texts ColoreTesto 0 / "     1".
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
struct QuotaSezione {  // DisegnaQuota(x1, y1, x2, y2, offset, 4, "Q_BC")
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, offset = 0;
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
