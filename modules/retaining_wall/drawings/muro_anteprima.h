#pragma once
// The sketch of the retaining wall on the main window's preview while the user types: the wall's
// outline filled grey, the ground in front, the layer boundaries, the ground profile with its
// surcharge bands, the water table, the actions at the top and the soil hatch; the input being
// edited is retraced in light red. Drawn straight on the picture it is given, from the record
// alone: nothing is recorded in the display list, nothing is kept between calls.
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The input being edited: a box index of TXT_Dati, a cell of the ground-profile grid or of the
// layer grid (with its current row and column), or nothing.
inline constexpr int kAnteprimaMuroNessuna = -1;
inline constexpr int kAnteprimaMuroProfilo = 88;  // a cell of GridProfiloTer
inline constexpr int kAnteprimaMuroStrati = 99;   // a cell of GridStrati
struct VoceAnteprimaMuro {
    int argomento = kAnteprimaMuroNessuna;
    int riga = 1;
    int colonna = 1;
};

struct PuntoMuro {
    double x = 0, y = 0;
    bool operator==(const PuntoMuro&) const = default;
};

// The sketch's measures in drawing units (cm, y upward; a point (x, y) lies at (x, −y) on the
// picture), for the drawing and for the tests.
struct MisureAnteprimaMuro {
    double W = 0, Ht = 0;                        // the drawing's width and height
    double ScalaLarghezza = 0, ScalaAltezza = 0;  // the picture's scale, from 0, 0
    double t = 0;                                // drawing units per screen twip
    double XOrigine = 0, YOrigine = 0;
    double x0 = 0, y0 = 0;                       // the toe's front edge at the base
    double Lv = 0;                               // the toe's width B − Lm − Sp
    PuntoMuro PiedeValle, PiedeMonte;            // the stem's front and back foot
    PuntoMuro TestaValle, TestaMonte;            // the top's front and back corner
    // The closed outline from (x0, y0) round the toe, stem, heel and base (the first point is
    // not repeated at the end).
    std::vector<PuntoMuro> Contorno;
    // The inner shelf: the face at its top, its tip top, tip bottom, the face at its underside;
    // the outer shelf likewise.
    PuntoMuro MensolaInFaccia, MensolaInPunta, MensolaInPuntaBasso, MensolaInSotto;
    PuntoMuro MensolaEsFaccia, MensolaEsPunta, MensolaEsPuntaBasso, MensolaEsSotto;
    bool Riempito = false;                       // the section is filled grey from SemeMuro
    PuntoMuro SemeMuro;
    double FineTerrenoValle = 0;                 // where the ground in front meets the wall
    double FineTratteggioValle = 0;              // where its hatch ends
    // The ground profile behind the wall: the side ends, from the back face's top corner,
    // then the prolongation to the picture's right edge.
    std::vector<PuntoMuro> Profilo;
    bool VerticaleTallone = false;               // the profile reaches the heel's vertical
    double YTerrenoTallone = 0;                  // the ground's height there
    PuntoMuro SemeTerreno;
    double XInizioFalda = 0, YFalda = 0;         // the water line's start (with a water table)
};

// The measures of the sketch of `d` on a picture of the given size.
MisureAnteprimaMuro MisuraAnteprimaMuro(const DatiMuro& d, int larghezza_px, int altezza_px,
                                        double twips_per_pixel = 15);

// Clears the picture and sets its font; when `attiva` (the main window's preview switch) is on,
// sets its scale and the drawing origin (Vista.XOrigine, YOrigine) and draws the sketch, then the
// highlight of `voce`. The layers' vertex 1 is the caller's (VerticiStrati) before it.
MisureAnteprimaMuro DisegnaAnteprimaMuro(platform::Surface& pic, const DatiMuro& d, bool attiva,
                                         const VoceAnteprimaMuro& voce = {});

}  // namespace dunor
