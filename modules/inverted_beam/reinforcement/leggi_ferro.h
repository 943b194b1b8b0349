#pragma once
// The record of one new bar or stirrup block of the inverted beam, built at the editor's
// pointer: every way of adding reinforcement (the automatic layout, the palettes, the stirrup
// dialog) goes through LeggiFerro, and then changes only what it needs.
#include <string_view>

#include "common/bars/disposizione_ferri.h"  // the kinds, TestoNumero, NumeroStaffe
#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// The default anchorages of a bar dropped in span cc with zone code `zona`: bottom left and
// right, top left and right.
struct AncoraggiRov {
    double BL = 0, BR = 0, TL = 0, TR = 0;
};
AncoraggiRov AncoraggiDefault(const TraveRovArmature& t, int cc, std::string_view zona);

// No anchorage of bar i passes a beam end less the cover: LancSin is cut to X1 − (start + c),
// LancDes to (end − c) − Xn (negative when the vertex itself lies beyond).
void TagliaAncoraggi(FerriLongTab& f, int i, const TraveRovArmature& t);

// A cantilever's U-bar i whose upper leg would anchor into a shallower span: the leg stops at
// the column's axis with the anchorage W/2 − c and no shift.
void AccorciaMolla(FerriLongTab& f, int i, const TraveRovArmature& t, bool sinistra);

// Block j of span cc from `inizio` to `fine` (cm from the span's XA): its corners one cover
// below the top of the span's outline and one stirrup height deep, Lbloc and the position label.
void VerticiBlocco(StaffeTab& s, int j, const TraveRovArmature& t, int cc, double inizio, double fine);
// Its label: `staffe` stirrups, FiBloc and PasBloc, and where it stands.
void EtichettaBlocco(StaffeTab& s, int j, const TraveRovArmature& t, int staffe);

// Fills row a.NumFerri of Ferri (a bar kind) or row a.NumStaffe of Staffe (a block kind) — the
// caller has raised the count and checked it against the table — for span e.CampataCorrente at
// the pointer e.XCursore, e.YCursore, and selects it. A block runs from `inizio` to `fine`,
// offsets from the span's column XA (by default the whole span). The zone code of the pointer
// goes to ZonaFerro(0) and, for a bar, to ZonaFerro(row); the bar's label length to
// e.LungEtichetta. A kind not in the tables gets its position, fonts, flags and the selection.
void LeggiFerro(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, std::string_view tipo);
void LeggiFerro(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, std::string_view tipo,
                double inizio, double fine);

}  // namespace dunor
