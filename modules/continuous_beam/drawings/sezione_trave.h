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
#include "common/bars/elementi_sezione.h"
#include "common/bars/sagome_staffe.h"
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

// The elements of a section, ChiusuraAngolo and the painter DisegnaSezione are shared by the
// beams (common/bars/elementi_sezione.h).

}  // namespace dunor
