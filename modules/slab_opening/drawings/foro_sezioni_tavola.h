#pragma once
// The rim-beam cross-sections of the slab opening's construction sheet at 1:20 (2.5 drawing units
// a centimetre) and the stirrup shapes beside them, as ordered element lists with their colours,
// and the painter that sends them through the shared primitives: lines and texts to the picture,
// the printer, the display list and the DXF file; bar dots and hook arcs through Cerchio and Arco
// and, during a DXF export, their DXF twins (closed two-vertex polylines, ARC entities).
//
// Coordinates: drawing units, Y upwards.
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace dunor {

struct ElementoTavolaForo {
    enum class Tipo { Linea, Arco, Punto, Testo, Quota };
    Tipo tipo = Tipo::Linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends; an arc's or a dot's centre in x1, y1
    double r = 0;                           // radius of an arc or a dot
    double inizio = 0, fine = 0;            // an arc's angles, radians counter-clockwise
    std::string testo;                      // a text at (x1, y1); a dimension's placement code
    double altezza = 0, angolo = 0;         // a dimension: offset in altezza, mark size in angolo
    int colore = 12;  // palette colour of lines, arcs and dots; -1: a text in the colour in force
    int dxf = 1;      // DXF colour number
    bool operator==(const ElementoTavolaForo&) const = default;
};

struct DisegnoTavolaForo {
    std::vector<ElementoTavolaForo> e;
    void linea(double x1, double y1, double x2, double y2, int colore, int dxf);
    void arco(double xc, double yc, double r, double inizio, double fine, int colore, int dxf);
    void punto(double x, double y, double r, int dxf);
    void testo(const std::string& t, double x, double y, double altezza, double angolo, int dxf, int colore = -1);
    // DisegnaQuota from (x1, y1) to (x2, y2) in colour 7, its text in colour 0.
    void quota(double x1, double y1, double x2, double y2, double offset, double size, const std::string& codice,
               int dxf);
    std::vector<ElementoTavolaForo> di_tipo(ElementoTavolaForo::Tipo t) const;
    void aggiungi(const DisegnoTavolaForo& altro) { e.insert(e.end(), altro.e.begin(), altro.e.end()); }
};

// Opens a pass of a construction sheet on Picture1: it becomes the drawing picture, cleared, with
// the sheet's frame (−285, −251) – (1515, 808) as its scale (the fitting replaces it on the
// screen); text colour 2, the extents back to 0, the first coordinate set.
void ApriTavolaForo(platform::Surface& Picture1);

// Closes a pass of a construction sheet: the extents grow by 20 units on every side. The fitting
// frames the extents exactly, so the sheet's outermost lines and texts (the right column of
// sections) would fall on the picture's last pixel, under the scroll bar.
void ChiudiTavolaForo();

// Draws the elements through the primitives on Disegno.PicDisegno (its fill set to solid colour
// 12 for the dots), each trapped under `tag`: a failing one is logged and the rest drawn.
void DisegnaElementiForo(const DisegnoTavolaForo& d, const char* tag);

// One section as the sheet places it: the lower-left corner, the drawn width and depth and cover
// (2.5 units a cm), the stirrup legs, the bar texts and the title, the bend radius and the hook
// length in cm, the text heights.
struct SezioneTavolaForo {
    double X0 = 0, Y0 = 0;
    double B = 0, H = 0, c = 0;
    int Bracci = 2;
    std::string TestoInf, TestoSup, TestoStaffe, Titolo;
    double RaggioPiega = 1, LunghezzaUncino = 0;
    double Copriferro = 0;  // cm
    double AltTitolo = 20, AltTesto = 10, AltQuote = 10;
};

// The section with its bars: outline (4, DXF 2), title and the width and depth in cm, the outer
// stirrup with its 135° hook at the upper left, the rows of top and bottom bars (dots of radius
// 2.5 spaced over B − 2c − 5; a single bar at the row's first place) with leaders to their
// texts, and for four legs the two inner ties (deep sections) or the inner legs (wide ones) with
// their small bars.
DisegnoTavolaForo SezioneConFerriForo(const SezioneTavolaForo& s, int nSup, int nInf);

// The stirrup shapes beside (taller or square sections) or below (wider ones) the section: one
// for 2 legs, two overlapping for 4, nothing for any other count; the inner width and depth
// texts, "St. " and the stirrup text, "L=" and the cut length. The origin of the last stirrup
// drawn comes back in xs, ys (the section's corner when nothing is drawn).
struct StaffeTavolaForo {
    DisegnoTavolaForo d;
    double xs = 0, ys = 0;
    int Lunghezza = 0;  // the cut length of the "L=" label [cm]
};
StaffeTavolaForo StaffeSezioneForo(const SezioneTavolaForo& s);

}  // namespace dunor
