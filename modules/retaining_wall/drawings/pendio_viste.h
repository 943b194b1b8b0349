#pragma once
// The slope picture of the global-stability check: the background (wall, ground, layers,
// profile, water, surcharges), the grids of centres, the trial circles of a search and the
// result of one condition. First as geometry in the picture's scale coordinates (y down), then
// drawn on the surface given.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The picture: 17.1 cm by 12 cm.
inline constexpr double kLarghezzaPicStab = 17.1;
inline constexpr double kAltezzaPicStab = 12;
// The orange of the slices.
inline constexpr platform::Color kColoreStrisce = 0x007DFF;  // RGB(255, 125, 0)

struct ScalaPendio {
    double Larghezza = 0, Altezza = 0;  // scale width and height (drawing units, cm)
    double R = 1;                       // drawing units per centimetre of picture
    double XOrigine = 0, YOrigine = 0;  // the bottom corner of the toe
    double OX = 0, OY = 0;              // the result frame's origin (top of the outer face), background frame
    // Picture coordinates of a background point (origin at the toe's bottom corner, y up) and of
    // a result point (stability frame).
    double PX(double x) const { return XOrigine + x; }
    double PY(double y) const { return -(YOrigine + y); }
    double RX(double x) const { return PX(OX + x); }
    double RY(double y) const { return PY(OY + y); }
};

struct TrattoPendio {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    platform::Color Colore = 0;
    bool Punteggiato = false;
};
struct ArcoPendio {
    double x = 0, y = 0, Raggio = 0, Inizio = 0, Fine = 0;  // counter-clockwise, radians
    platform::Color Colore = 0;
};
struct TestoPendio {  // lines printed from (x, y); every line after the first at the left edge
    double x = 0, y = 0;
    std::vector<std::string> Righe;
    platform::Color Colore = 0;
    // A text kept clear of the picture's lines and texts (a slice's number, an axis's letter):
    // the places it may take, nearest its own slice or arrow first, each its top left corner
    // (x, y) given as a point the text's box is laid against: the box's centre lies along
    // (Dx, Dy) from it, half the box's extent that way plus Scarto further. None: it stays.
    struct Posto {
        double x = 0, y = 0, Dx = 0, Dy = 0, Scarto = 0;
    };
    std::vector<Posto> Posti;
};
struct RiempimentoPendio {  // border flood fill, bounded by black
    double x = 0, y = 0;
    platform::Color Colore = 0;
};
using ElementoPendio = std::variant<TrattoPendio, ArcoPendio, TestoPendio, RiempimentoPendio>;

struct DisegnoPendio {
    ScalaPendio Scala;
    std::vector<ElementoPendio> Elementi;  // in drawing order
};

// The scale and origin of the picture for the wall d.
ScalaPendio ScalaVistaPendio(const DatiMuro& d);
// VistaStabilita: the background.
DisegnoPendio VistaStabilita(const DatiMuro& d);
// The grid of centres as searched (dotted; cyan 3 for the primary grid, light blue 9 for the
// secondary one), appended to g.
void GrigliaVistaPendio(DisegnoPendio& g, const GrigliaPendio& griglia, int numero);
// The title printed at (20, 10) while a condition is searched.
std::string TitoloPendio(int condizione);
// VistaCondizione: the background and the result of condition c (the background only when it
// has no result).
DisegnoPendio VistaCondizione(const DatiMuro& d, const RisultatiPendio& r, int condizione);
// The trial circle of a search, for the transient layer: arc and radii in green, slice sides in
// orange.
DisegnoPendio CerchioVistaPendio(const ScalaPendio& s, double xc, double yc, double r, const CerchioPendio& c);

// g with each text that has places (TestoPendio::Posti) at the first of them whose box, as
// `misura` gives its width and height, crosses no line or arc of g and overlaps no text laid
// before it (the texts without places are laid first, where they are); one with no such place at
// its first. The places are tried in order, so a slice's number keeps as near its slice as the
// other numbers leave room for.
struct MisuraTestoPendio {
    double Larghezza = 0, Altezza = 0;
};
DisegnoPendio PosaTestiPendio(const DisegnoPendio& g, const std::function<MisuraTestoPendio(const std::string&)>& misura);

// Draws g on s. persistente: the surface is cleared, scaled, and g goes to the persistent image;
// otherwise the transient layer is replaced by g.
void DisegnaPendio(platform::Surface& s, const DisegnoPendio& g, bool persistente);

}  // namespace dunor
