#pragma once
// The thin vault's construction sheet: three framed parts, the axonometric view of the roof with
// its straight generators, the plan with the principal membrane directions and two elevations,
// the half elevation of the edge members with the row of member sections and the shell strip.
// One pass through the shared primitives serves the screen, the display list, the printer and
// the DXF file alike. Drawing units, Y upwards: 50 to the metre in parts 1 and 2, 2 to the cm in
// the half elevation, 5 to the cm in the sections. Each frame keeps the sheet's size and place
// unless its part, as measured, would cross it: then it grows, and a part wider than its room or
// outside it is centred in it, so that every detail stands inside its frame and clear of the
// others.
#include <array>

#include "modules/thin_vault/analysis/volta_dati.h"
#include "modules/thin_vault/analysis/volta_risultati.h"

namespace dunor {

struct IngressoTavolaVolta {
    const DatiVolta* Dati = nullptr;            // lengths in cm
    const RisultatiVolta* Risultati = nullptr;  // a run that stood
    double XOrigine = 0, YOrigine = 0;          // the lower left corner of part 1
    double AltTitolo = 3, AltTesto = 2.5, AltQuote = 2;
    int FiMinRipart = 6;  // the mesh's bar diameter [mm]
};

// Where the pass put the parts, for the tests and the callers.
struct TavolaVolta {
    bool Disegnata = false;
    double X0 = 0, Y0 = 0;  // part 1's lower left corner
    double W1 = 0, H1 = 0, W2 = 0, H2 = 0, X3 = 0, Y3 = 0, W3 = 0, H3 = 0;
    double XAsso = 0, YAsso = 0;  // the axonometric view's centre
    double Xc = 0, Yc = 0;        // the plan's centre
    double xa = 0, ya = 0;        // the half elevation's origin
    double Xs = 0, Yr1 = 0, Yr2 = 0, Yr3 = 0;  // the row of sections
    std::array<double, 3> XColonne{};          // its columns' left edges (Xs the first)
    double XMembrana = 0, YMembrana = 0;       // the shell strip's top face
};

// The whole sheet; the drawing extents restart first. The caller sets the target (PicDisegno,
// the printer, the DXF export, the recording). Nothing is drawn without a run that stood.
TavolaVolta Esegui_Dis_e_Dxf_Volta(const IngressoTavolaVolta& in);

}  // namespace dunor
