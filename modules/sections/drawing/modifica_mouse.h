#pragma once
// Editing the section with the mouse on its view, as plain data: the cursor snapped to the grid
// step, the sides of a freehand outline kept horizontal or vertical, the gesture under way as
// one state, and what each press, move and release changes. Positions are in section
// coordinates (the view's (X, Y) is the section's (X, −Y); the caller turns them over).
//
// View gestures never change the section: while a zoom window or a pan is armed a press starts
// that gesture and nothing else (no outline drag, no bar drag), and a press on a bar starts a
// bar drag only in the normal mode.
#include <optional>
#include <string>
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor::sez {

// The nearest multiple of `passo` to v (v taken to two decimals), halves going upwards:
// step 5 gives 12.49 → 10, 12.5 → 15, −12.5 → −10, −12.51 → −15.
double Aggancia(double v, double passo);
// The step the snap uses: 1 with snap off, at least 0.01 with it on.
double PassoEffettivo(bool snap, double passo);
// Ortho from the last vertex: the longer of the two offsets is kept, (10, 3) → (10, 0).
Punto Ortogonale(Punto cursore, Punto ultimo);
// The freehand tooltip: the side's length "0.00", then "  [", its direction "0.00" (0 right,
// 90 down, 180 left, 270 up), then "]°".
std::string TooltipLato(Punto da, Punto a);

struct ScalaVista {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The view's scale for a zoom rectangle with corners m1, m2 (view coordinates, any order) on a
// view whose width over height is `rapporto`: the rectangle widened or heightened to the view's
// proportions about its centre; empty for a rectangle of no width or no height.
std::optional<ScalaVista> ScalaZoomFinestra(Punto m1, Punto m2, double rapporto);

// The gesture under way.
enum class Gesto {
    Nessuno,           // normal mode, no button held
    Premuto,           // normal mode, left button held: a move drags the outline
    DisegnoLibero,     // a freehand outline is being drawn ("DisSez")
    TrascinaVertice,
    TrascinaContorno,
    TrascinaFerroSup,  // "MuoviFiSup"
    TrascinaFerroInf,  // "MuoviFiInf"
    ZoomFinestra,      // the rectangle of an armed zoom window is being dragged
    Pan,               // an armed pan is under way
};

enum class Pulsante { Sinistro, Destro };

struct FerroMouse {
    double x = 0, y = 0;
    int diametro = 0;  // [mm]: picked within diametro/20 cm of its centre
    bool bloccato = false;
};

struct StatoMouse {
    Gesto gesto = Gesto::Nessuno;
    bool zoomArmato = false;  // "Zoom Finestra" chosen: the next drag is a zoom window
    bool panArmato = false;   // "Pan" chosen: drags pan until it is released
    Contorno poligono;
    std::vector<FerroMouse> sup, inf;
    bool escludiFerri = false, armaturaPerimetrale = false;
    bool snap = false, ortho = false;
    double passo = 1;
    double tolleranza = 0.5;  // half side of the square that picks a vertex [cm]
    bool poligonoIniziato = true;
    int verticeSelezionato = 0;  // 1-based, 0 none
    int ferroSelezionato = 0;    // 1-based within its layer
    Punto cursore, inizio, ultimo, corrente, spostamento;
    Contorno copia;  // the outline at the press
    Punto m1, m2;    // corners of the zoom window or pan [view coordinates]
};

// What an event asks of the window.
struct EffettoMouse {
    bool ridisegna = false;           // redraw the section
    bool verifica = false;            // run the current check (a freehand outline closed)
    bool tipoSezioneAzzerato = false; // a vertex moved: no longer a named shape
    std::optional<ScalaVista> zoom;   // the zoom window's new scale
    std::optional<Punto> pan;         // shift of the view's scale (dx, dy) [view coordinates]
    std::string tooltip;
};

// Starts a freehand outline: one vertex slot, waiting for the first click.
void IniziaDisegnoLibero(StatoMouse& s);

// `mouse` in section coordinates; `vista` the same point in view coordinates (x, −y) unless the
// caller gives the view's own.
EffettoMouse Premi(StatoMouse& s, Punto mouse, Pulsante p);
EffettoMouse Muovi(StatoMouse& s, Punto mouse, bool sinistro_premuto);
EffettoMouse Rilascia(StatoMouse& s, Punto mouse, double rapporto_vista);

// What the view shows over the section while the mouse moves, gone at the next move: the
// rubber bands of the gesture under way and the vertex or bar under the cursor. Section
// coordinates; colours of the 16-colour palette (-1 the view's foreground colour).
struct TrattoMouse {
    Punto a, b;
    bool punteggiato = false;
    int colore = -1;
};
struct CerchioMouse {
    Punto centro;
    double raggio = 0;  // [cm]
    int colore = 4;
    bool pieno = false;
};
struct QuadratoMouse {
    Punto centro;
    double lato = 0;  // [cm]
    int colore = 12;
};
struct DisegnoMouse {
    std::vector<TrattoMouse> tratti;
    std::vector<CerchioMouse> cerchi;
    std::vector<QuadratoMouse> quadrati;
};
// The freehand side from the last vertex to the cursor; a dragged vertex's two sides dotted; the
// dragged outline dotted; a dragged bar's dotted line from where it was and its red circle at the
// cursor; the zoom window's dotted rectangle; in the normal mode a light-red square on each
// vertex within the pick tolerance of `mouse` and a light-red disc on the bar under it.
DisegnoMouse DisegnoTransitorio(const StatoMouse& s, Punto mouse);

}  // namespace dunor::sez
