#pragma once
// The rules of the stair's input as plain functions: box texts as numbers and the section's
// inertia (ConvertiDati), the derived spans, steps and joists, the texts the boxes show, the
// keys a box takes and where Enter goes, the limits of the abscissae, the material lists and the
// automatic allowable stresses.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "common/stairs/carichi_scala.h"
#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

// A box text as a value, with either decimal separator ("18,5" and "18.5" are 18.5); "", ",",
// "-" and a text without a leading number are 0.
double ValoreCasellaScala(std::string_view testo);
// ConvertiDati: the 47 values from the box texts, then MomentoInerzia [m⁴]: the T section of one
// joist (lightened) or a strip 100 cm wide (solid).
void ConvertiDati(DatiScala& d);
// The moment of inertia [cm⁴] of that section: lightened A = H b + s (i - b), centroid depth
// from the top y = (s² (i - b) / 2 + H² b / 2) / A, I = s³ (i - b) / 3 + H³ b / 3 - A y².
double MomentoInerziaScala(const DatiScala& d);

// GeoLuce: LuceComplessiva = flight + both landings.
void GeoLuce(DatiScala& d);
// GeoGradino: riser |difference| / steps and tread flight / steps; both 0 with no steps.
struct GradinoScala {
    double alzata = 0, pedata = 0;
};
GradinoScala GeoGradino(const DatiScala& d);
// GeoTravetto: the joists across the flight width (not computed when the block width or the
// flight width is 0, or the flight wider than the run takes, kDimensioneMassimaScala).
TravettiScala GeoTravetto(const DatiScala& d);

// The text box i shows for a value the window computes, in the user's separator `sep`: boxes
// 6, 19, 20, 25, 26, 38, 39 and 41 with two decimals, 40 whole, the loads 27, 28, 43 and 44
// with one decimal, any other in plain form.
std::string TestoCasellaScala(int i, double v, char sep);
// A box text read from a file: a number written with either separator is shown with the user's
// `sep` and nothing else of it changes; any other text stays as read.
std::string TestoLettoScala(std::string_view testo, char sep);

// Boxes that take a minus: the height difference and the concentrated actions with their
// abscissae (17, 30 … 37).
bool AmmetteSegnoScala(int i);
// The key box i takes (0: refused): the shared rule of the boxes, plus one minus at the start
// of what the box will hold in the boxes that take one. Enter is the window's
// (ProssimaCasellaScala).
int FiltraTastoScala(int i, int tasto, std::string_view testo, std::string_view selezione, char sep);
// The box Enter moves to from box i on tab `scheda`: the next box that `usabile` says can take
// the focus, wrapping within the tab's range (0: 0 … 6, 1: 7 … 37, 2: 38 … 46). Box i itself
// when none can.
int ProssimaCasellaScala(int scheda, int i, const std::function<bool(int)>& usabile);

// What an abscissa box (31, 33, 35, 37) must show once left: none when the value lies on the
// stair, else -LuceSbalzoSx below the left tip or LuceComplessiva + LuceSbalzoDx beyond the
// right one.
std::optional<double> AscissaLimitata(const DatiScala& d, double ascissa);
bool CasellaAscissa(int i);

// The steel grades of Combo1 and the concrete classes of Combo2: the program's lists (the steel's
// allowable stress goes to box 5).
using AcciaioScala = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiScala = kTabellaAcciaiDiametri;
using ClasseScala = VoceClasse;
inline constexpr const auto& kClassiScala = kTabellaClassi;
// The list entry for Fyk and for Rck; -1 when none matches.
int VoceAcciaioScala(double Fyk);
int VoceClasseScala(double Rck);
// From this class on the main window warns that the concrete calls for tests.
inline constexpr int kPrimaClasseSperimentaleScala = kPrimaClasseDaSperimentare;

// The automatic allowable stresses from Rck (boxes 1 … 4), each cut down to two decimals, the
// torsion one from the cut shear one; a value not above 0 is not written (none).
std::array<std::optional<double>, 4> TensioniAmmissibiliScala(double Rck);

}  // namespace dunor
