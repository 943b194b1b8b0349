#pragma once
// The wall's result diagrams: the scene both diagram pictures share (the outline, the members'
// axes, the scale rule), the bending-moment diagram of stem, inner shelf, toe and heel with its
// legend, and the read-out of the mouse over it. The measures are plain functions over the data
// and the results, so that the views draw them and the tooltips read the same numbers.
//
// Coordinates: the picture's scale has its top and left at 0, in centimetres of the wall; the
// diagrams are worked with Y upward and drawn at −Y. k is one pixel in picture units.
#include <optional>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/drawings/muro_anteprima.h"
#include "platform/draw/surface.h"

namespace dunor {

// The scale rule of both diagram views: below 10, twice the value rounded away from zero;
// otherwise the tens below it. A value that is not finite gives 0.
double ScalaDiagrammaMuro(double s);

// One straight piece of a diagram: an ordinate or a piece of the outline.
struct TrattoDiagrammaMuro {
    PuntoMuro a, b;
    bool Punteggiato = false;  // beyond the compressed zone of the base
};

struct ScenaDiagrammaMuro {
    double ScaleWidth = 0, ScaleHeight = 0, k = 1;
    double XOrigine = 0, YOrigine = 0;
    double x0 = 0, y0 = 0;        // toe edge at the base
    double Beta = 0, Alfa = 0;    // stem axis from the vertical, foundation axis from the level
    double xa = 0, yt = 0;        // the stem axis at the top
    PuntoMuro FineAsseParamento;  // the stem axis meets the foundation axis
    PuntoMuro InizioAsseFondazione, FineAsseFondazione;
    bool AsseMensola = false;     // with an inner shelf
    PuntoMuro InizioAsseMensola, FineAsseMensola;
    PuntoMuro EstremoMensola;     // the shelf's free end on its axis
    std::vector<PuntoMuro> Contorno;  // the wall's closed outline from (x0, y0)
};

// The scene of a diagram picture of w × h pixels.
ScenaDiagrammaMuro ImpostaScenaDiagrammaMuro(const DatiMuro& d, const RisultatiMuro& r, int larghezza_px,
                                             int altezza_px);

struct DiagrammaMomentiMuro {
    ScenaDiagrammaMuro Scena;
    double Scala = 0;    // moment per drawing cm; 0 draws no diagram (a zero foot moment)
    double Legenda = 0;  // the legend bar's value; 0 without a scale
    std::vector<TrattoDiagrammaMuro> Paramento, Mensola, Valle, Monte;
    std::vector<PuntoMuro> PuntiMensola;  // the shelf diagram's points, free end first
};

DiagrammaMomentiMuro MisuraDiagrammaMomentiMuro(const DatiMuro& d, const RisultatiMuro& r, int larghezza_px,
                                                int altezza_px);

// The tooltip at the cursor (X, Y in picture units, y downward); empty out of every member.
// Without a scale the value is the results' own at the nearest section.
std::string LetturaMomentiMuro(const DatiMuro& d, const RisultatiMuro& r, const DiagrammaMomentiMuro& g, double X,
                               double Y, bool si);

// The crosshair at the cursor, on screen only: the previous one goes with the refresh, and the
// picture's persistent image stays as the view drew it. Returns the status bar's "X; Y".
std::string MirinoDiagrammaMuro(platform::Surface& s, double k, double X, double Y);

// Draws the moment view on Pic1 and saves "_DiagMom.bmp".
DiagrammaMomentiMuro Vista_DiagrammaMomenti(platform::Surface& Pic1, const DatiMuro& d, const RisultatiMuro& r,
                                            const ContestoViste& c);

// What both views draw alike: clear, scale, outline (palette colour 6) and dotted axes.
void DisegnaScenaDiagrammaMuro(platform::Surface& s, const ScenaDiagrammaMuro& sc);
void DisegnaTrattiDiagrammaMuro(platform::Surface& s, const std::vector<TrattoDiagrammaMuro>& v);
// The legend bar at x from y1 down by `lunghezza`, ticks 10 long, "0" and the value's text.
void DisegnaBarraLegendaMuro(platform::Surface& s, double x, double y1, double lunghezza, double x_testi,
                             const std::string& testo);

}  // namespace dunor
