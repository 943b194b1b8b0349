#pragma once
// The pictures of the bar dialog: the end-shape pictures of its two lists and the two fixed ones
// beside them, the legend of the end offsets (VistaEstremi) and the sketch of the bar as it is
// edited (VistaPicFerro). Each draws on the surface it is given from plain values, so a test
// reads the drawn primitives without a window.
//
// The sketch works in picture units with y upwards (a point (x, y) is drawn at (x, -y) on a
// surface whose y points down); its scale and placement depend on the bar kind.
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/image.h"

namespace dunor {

// Pictures 1 … 7 the left-end shapes, 8 … 14 the right-end shapes, in the order of the list.
std::vector<platform::Image> ImmaginiEstremiFerro();
// The fixed pictures of the end page: the left end (Image1(0)) and the right end (Image1(5)).
platform::Image ImmagineLatoEstremo(bool destro);

// The legend of ΔX, ΔY and the anchorage length.
void VistaEstremi(platform::Surface& s, const std::string& font_simboli);

struct DatiVistaFerro {
    std::string tipo;
    // The vertices the dialog was opened with, 1 … n as [0] … [n-1].
    std::vector<double> X, Y;
    // Per grid row i = 1 … rows as [i-1]: the Dx and Dy in its cells (Dy positive downwards) and
    // the bearing of the segment (degrees from +Y towards +X).
    std::vector<double> Dx, Dy, Bearing;
    int riga_corrente = 1;
    double Ls = 0, Ld = 0;                      // working anchorages
    double dxs = 0, dys = 0, dxd = 0, dyd = 0;  // working end offsets
    int EstremSin = 1, EstremDes = 1;           // list positions of the end shapes
    // The end offsets the dialog was opened with (the extents of the sketch).
    double FeDxs = 0, FeDys = 0, FeDxd = 0, FeDyd = 0;
    double AncorDiritto = 0, AncorL = 0;
    bool FerriAttesa = false;
    int IndiceModulo = 0;
};

// Where the sketch put vertex 1 (picture units, y upwards) and the distance of a wall bar's
// second face; nullopt for a kind the sketch does not know (the picture is then only cleared).
struct OrigineVista {
    double XO = 0, YO = 0;
    double DistanzaPar = 0;
};

std::optional<OrigineVista> VistaPicFerro(platform::Surface& s, const DatiVistaFerro& d);

// The red mark of vertex 1, over the sketch.
void SegnaOrigine(platform::Surface& s, const OrigineVista& o);

}  // namespace dunor
