#pragma once
// The one redraw of the section view: the outline (with the vertex coordinates and side lengths
// when asked), a light-grey fill, the two axes and, for a concrete section, the bar-layer lines
// and the bars, placed again first. It draws in section coordinates through the shared
// primitives, on Disegno.PicDisegno, so that the display list and a DXF export follow.
#include <string>

#include "common/records/strato_ferri.h"
#include "modules/sections/bars/strati_ferri.h"
#include "common/outlines/poligono.h"

namespace platform {
class Surface;
}

namespace dunor::sez {

struct DatiDisegnoSez {
    Contorno poligono;
    std::string Materiale = "Calcestruzzo";
    std::string TipoSezione;
    float SpessoreAnima = 0;       // of the profile: the fill's seed depth for profiles
    // A profiled sheet ("Lamiera Gre…") with a bend radius of its mid-plane [cm]: every fold of
    // both faces drawn as an arc, the straight parts shortened to the tangent points.
    double RaggioPiega = 0;
    DatiFerriSez ferri;            // covers, perimeter option, locks
    bool coordinate = false;       // "Coordinate dei vertici"
    bool lati = false;             // "Lunghezza dei lati se " ≥ SogliaLati
    double SogliaLati = 0;
    bool griglia = false;          // "Griglia": the snap grid under the section
    double PassoGriglia = 0;       // [cm]
    // "Raddoppia profilo": the outline holds two profiles, the second the image of the first
    // (mirrored about the y axis, or turned half a turn for "Vertici contrapposti", mode 2).
    bool doppio_profilo = false;
    int ModoAccostamento = 0;
};

struct EsitoDisegnoSez {
    int VerticeYMax = 0, VerticeYMin = 0, VerticeXMax = 0, VerticeXMin = 0;  // 0-based
    double Altezza = 0;
    float Base = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool riempita = false;
    bool riempita_doppio = false;  // the second profile's fill
    BasiSezione basi;
    EsitoFerriSez ferri;  // the bar layers' problems, for the bar dialog and the run
};

// Clears the view and draws the section. Under two vertices only the axes are drawn; the fill
// floods only from a seed inside an outline of three or more vertices.
EsitoDisegnoSez DisegnoSez(platform::Surface& vista, const DatiDisegnoSez& d, StratoFerri& FerriSup,
                           StratoFerri& FerriInf);

}  // namespace dunor::sez
