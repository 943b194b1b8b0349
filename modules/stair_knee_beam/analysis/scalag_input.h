#pragma once
// The rules of the stair's input as plain functions: box texts as numbers and the numbers as the
// boxes show them, the derived geometry of the steps, the span, the joists and the landing, and
// which boxes take a minus sign.
#include <functional>
#include <string>
#include <string_view>

#include "modules/stair_knee_beam/analysis/scalag_dati.h"

namespace dunor {

// A box text as a number: "", "," and "-" are 0; a number with either decimal separator; else
// its leading number ("12 cm" is 12), else 0.
double ValoreCasellaScalaG(std::string_view testo);

// LeggiDatiMaschera: every slot of Dati from its box text, then the named values from the slots,
// slot 47 excepted (it is always computed by the load analysis and never reaches a value); then
// LuceComplessiva.
void LeggiDatiMaschera(DatiScalaG& d);

// The text box i shows for value v when the window fills its boxes from the named values
// (boxes 19, 20, 22, 23, 26 and 27 with two decimals), in the user's notation.
std::string TestoMostratoScalaG(int i, double v);

// A box text read from a file: trimmed and, when it is a number with either separator, written
// with the user's `sep`, so that a project saved under "," reads the same under ".".
std::string TestoLettoScalaG(std::string_view riga, char sep);
// A box text as the file keeps it: the user's separator of a number becomes the point.
std::string TestoScrittoScalaG(std::string_view testo);

// The box Enter moves to from box i on tab `scheda`: the next of the tab's cycle (0 … 6 then
// 54 … 58 and back to 0; 7 … 33; 34 … 64) for which `usabile` holds; i itself when none does or
// the tab has no cycle.
int ProssimaCasellaScalaG(int scheda, int i, const std::function<bool(int)>& usabile);

// Boxes that take a minus sign: the level difference, the point forces and the point moments.
bool AmmetteSegnoScalaG(int i);

// The help text the note label shows for box i while the mouse is over it (empty for most).
std::string NotaCasellaScalaG(int i);
// The note of the two "..." buttons.
inline constexpr const char* kNotaPesoProprioScalaG =
    "Consente di impostare o modificare i parametri per il calcolo automatico del carico permanente.";

// The derived geometry, into the named values, the slots and the box texts it shows.
// GeoLuce: LuceComplessiva = flight + both landings (not shown).
void GeoLuce(DatiScalaG& d);
// GeoGradino: riser |Δ| / steps and tread flight / steps, boxes 19 and 20 "0.00" ("0" and both
// 0 without steps).
void GeoGradino(DatiScalaG& d);

// The depth of the step's section [cm]: the flight slab and the riser across the slope, less 3.
// The step's bars need more than the cover of it: else the run is refused with
// kMessaggioGradinoScalaG.
double AltezzaGradinoScalaG(const DatiScalaG& d);
inline constexpr const char* kMessaggioGradinoScalaG = "Sezione del gradino troppo piccola per il copriferro.";
// GeoTravetto: the block width, joist spacing less the joist (box 25).
void GeoTravetto(DatiScalaG& d);
// GeoPianerottolo with the flight angle α [rad]: with the landing depth typed, the flight
// offset 2 (H − a/2 − s_r/cos α) / tan α (box 23); with the offset typed, the landing depth
// s_r/cos α + a/2 + (offset/2) tan α (box 22), left as it is for a vertical flight. A result
// that is not a finite number leaves its box as it was.
void GeoPianerottolo(DatiScalaG& d, double alfa);

}  // namespace dunor
