#pragma once
// The values the pieces of the knee-beam stair's construction sheet draw from, gathered once per
// pass from the run's input, its results and the bar strings the re-check rebuilt, and the few
// drawing calls the pieces share (segments, texts, the dimension texts whose numbers make up a
// bar's developed length, hooks, dots, the break symbol). Lengths in cm, y upwards.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/drawing/profilo_gradini.h"

#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/reinforcement/scalag_stringhe.h"

namespace dunor {

struct TestataTavolaSG {
    double Bt = 0, Ht = 0;
    std::string ArmSup, ArmInf, ArmParete, Staffe;
    double Passo = 0;
    bool Abilitata = false;  // its box "Posizione in asse pilastro" enabled (a cantilever past half the column)
    bool InAsse = false;     // on the column axis: its option ticked while its box is enabled
};

struct QuadroTavolaSG {
    // The sheet's frame: the left support axis, the moment axis, the elevation's reference level
    // yA = y0 − DistanzaSezAA, the margin, the text heights, the hooks.
    double x0 = 0, y0 = 0, yA = 0, DistanzaSezAA = 0, Mg = 25;
    double AltTitolo = 20, AltTesto = 10, AltQuote = 8;
    double RaggioUncino = 3, CodaUncino = 5, AncorUncino = 8;
    double LunghezzaUncino = 10;  // a hook as a bar's length counts it (and its figure writes it)

    // Knee beam along its axis: the span, the cantilevers as they act (0 when not past the
    // column's outer face), the columns and their faces, the stretches, the overhangs.
    double L = 0, Ssx = 0, Sdx = 0, Psx = 0, Pdx = 0;
    double eSx = 0, iSx = 0, iDx = 0, eDx = 0;
    double LPsx = 0, LR = 0, LPdx = 0, SpSx = 0, SpDx = 0;
    double D = 0, alfa = 0, beta = 0;  // signed rise, flight angle (sign of D), (π − α)/2
    double H = 0, B = 0, DA = 0, c = 0;
    double m = 0;  // where the flight's soffit meets the left landing's soffit, from the left axis

    // Flights, steps, landings.
    double W = 0, T = 0, s = 0, alz = 0, P = 0, Sf = 0;
    int N = 0;
    double hp = 0, ss = 0, bt = 0, it = 0, Lpig = 0;
    int ALL = 0;  // 1 a landing of joists and hollow blocks
    double Lateriz = 25;  // a hollow block's length along its joist
    TestataTavolaSG TestataSx, TestataDx;

    // The knee beam's design: knees and crossings on the bar lines, the main bars' ends (fi from
    // the left tip, ff from the right support axis), the strings the elevation tests and writes.
    double g1s = 0, g2s = 0, g1d = 0, g2d = 0, xis = 0, xid = 0, fi = 0, ff = 0;
    std::string ArmFerInfAppS, ArmFerMolS, ArmFerInfAppD, ArmFerMolD;
    std::string ArmFeParGin, ArmFeParGinS, ArmFeParGinD, StaffeGinocchio;

    // Steps, distribution bars and landing bars as the design left them.
    std::string FerriGradino, StaffeGradini, ArmRipartizione;
    double PassoFerriPianerottolo = 0;
    std::string ArmInfPianerottolo;      // straight bottom bars
    std::string ArmPiegatiPianerottolo;  // bent bars
};

// The frame of a pass: d the run's input, r its results, sf the strings of the placed bars (the
// design's when null).
QuadroTavolaSG QuadroTavolaSGDa(const DatiScalaG& d, const RisultatiScalaG& r, const StringheFerriSG* sf);

// The number at the start of a bar text (0 when none): "2+2ø12" → 2, "5ø10" → 5.
int ContaInizialeSG(std::string_view testo);
// The number after the diameter sign (or the leading one when there is no sign): "Staffe ø10/15 cm" → 10.
int DiametroTestoSG(std::string_view testo);
// The number after "/" (0 when none): "ø8/20 cm" → 20.
double PassoTestoSG(std::string_view testo);
// The text from its diameter sign on ("" when none).
std::string DalSegnoSG(std::string_view testo);
// Characters, a multi-byte letter counted once.
int CaratteriSG(std::string_view testo);
// Whole number nearest, halves to even.
long ArrotondaSG(double v);

// The drawing calls of the pieces (through the shared primitives: screen, display list, printer
// and DXF alike).
namespace tavola_sg {
void colori(int schermo, const char* dxf);
void linea(double x1, double y1, double x2, double y2, double larghezza = 1);
// A segment drawn with the absolute coordinate set (UsaCoordAss 1, then 0 again).
void linea_ass(double x1, double y1, double x2, double y2, double larghezza = 1);
void spezzata(std::initializer_list<std::pair<double, double>> punti, double larghezza = 1);
void testo(const std::string& t, double x, double y, double altezza, double angolo);
// A text placed by its anchor code from (x, y).
void testo_ancorato(const std::string& t, double x, double y, double altezza, double angolo, std::string_view codice);
// The length written as a dimension text (whole, halves to even) with AltQuote at its anchor;
// returns the number written.
long quota_testo(const QuadroTavolaSG& q, double lunghezza, double x, double y, double angolo, std::string_view codice);
// A hook at the end (x, y) of a bar arriving along (dx, dy), turning left ("A") or right ("B").
void uncino(double x, double y, double dx, double dy, double raggio, std::string_view lato, double coda);
// Where a hook's figure stands: past its bend along the leg it closes; beside the leg's end, on
// the side away from the tail; beside the tail, on its far side from the leg (inside a bar whose
// hooks turn inwards).
enum class PostoCifraUncino { Oltre, Accanto, Dentro };
// The figure of the hook drawn by `uncino` with the same arguments: the length a bar's L counts
// for it, written level; returns the number written.
long cifra_uncino(const QuadroTavolaSG& q, double x, double y, double dx, double dy, double raggio,
                  std::string_view lato, PostoCifraUncino posto = PostoCifraUncino::Oltre);
// A filled bar dot of radius r in colour 12; in the DXF file a polyline r wide in colour 1.
void punto(double x, double y, double r);
// A whole circle outline in the colour in force.
void cerchio(double x, double y, double r);
// The break symbol across a column of width w whose left face is at xf, at the level y, in colour
// 7 / "     8" with the absolute set; the colour in force comes back after.
void rottura(double xf, double w, double y);
// Segments of the shared stair pieces, in the colour in force.
void tratti(const std::vector<TrattoProfilo>& t);
}  // namespace tavola_sg

}  // namespace dunor
