#pragma once
// The sketch of the truss of a kind on the truss tab's picture: supports, members, the node
// loads as arrows "P" and "P/2", after a solution the member numbers, and in light red the
// element the focused box sets. Drawn from the values alone (GeometriaTraliccio); data no truss
// can be built from draw the frame, the supports and the bottom chord as far as they exist.
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/traliccio_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The picture's size on the tab [twips].
inline constexpr double kLarghezzaAnteprimaTraliccio = 5985, kAltezzaAnteprimaTraliccio = 5775;

// A segment in truss coordinates (x from the left support, y above the bottom chord).
struct SegmentoTraliccio {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SegmentoTraliccio&) const = default;
};

struct TestoTraliccio {
    std::string testo;
    double x = 0, y = 0;  // top left corner, truss coordinates
};

struct MisureAnteprimaTraliccio {
    double Lato = 0;  // units of the scaled width (and height)
    double t = 0;     // units per twip
    double XOrigine = 0, YOrigine = 0, XBaseDisegno = 0, YBaseDisegno = 0;
    double InclCorrente = 0;
    std::vector<SegmentoTraliccio> Appoggi, Aste, Carichi, Evidenziati;
    std::vector<SegmentoTraliccio> Punti;     // verticals of height 0
    std::vector<TestoTraliccio> TestiCarichi, Numeri;
};

// The measures of kind `tipo`'s sketch: `ris` the last solution whose member numbers it shows
// (none: no numbers), `casella` the focused box of the kind (1 …; 0 none), `larghezza` the
// picture's width [twips].
MisureAnteprimaTraliccio MisuraAnteprimaTraliccio(int tipo, const ValoriTraliccio& v, const RisultatiTraliccio* ris,
                                                  int casella, double larghezza = kLarghezzaAnteprimaTraliccio);

// Clears the surface, sets its scale, XOrigine, YOrigine and YRifDis, and draws the sketch.
MisureAnteprimaTraliccio DisegnaAnteprimaTraliccio(platform::Surface& pic, int tipo, const ValoriTraliccio& v,
                                                   const RisultatiTraliccio* ris, int casella);

}  // namespace dunor
