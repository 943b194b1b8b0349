#pragma once
// The permanent loads of a stair, per m² of plan, as both stairs compute them from their slab,
// their steps and the finishes of the module options: the structural load G1 of the slab (solid,
// or joists, topping and blocks) and of the steps, the non-structural G2 of screed, plaster and
// floor finish. Each load is first summed over a strip B metres wide (kg/m, lengths in cm), then
// divided by B. Plain functions, no state: the windows write the results into their boxes.
#include "common/stato_opzioni.h"

namespace dunor {

// Unit weights [kg/m³] of reinforced concrete and of the hollow clay blocks.
inline constexpr double kPesoSpecClsScala = 2500;
inline constexpr double kPesoSpecLateriziScala = 600;

// The flight's inclination [rad] from its height difference and its horizontal span [cm]:
// atan(dislivello / luce); pi/2 with the sign of the difference for a span of 0; 0.000001 for a
// difference of 0 (a flight is never quite flat, so that the formulas dividing by tan or sin hold).
double AngoloRampa(double dislivello, double luce);

// The joists of a lightened slab of width `larghezza` with blocks `pignatte` wide [cm].
struct TravettiScala {
    bool calcolati = false;   // false when either width is 0 or the count passes a whole number's range
    int numero = 0;           // joists across the width, at least 1
    double larghezza = 0;     // web width b_w [cm]: the width is shared by joists and blocks
    double interasse = 0;     // spacing p + b_w [cm]
};
// numero = larghezza \ pignatte, both rounded to whole centimetres as the integer quotient takes
// them (0 becomes 1); b_w = (larghezza - pignatte (numero - 1)) / numero.
TravettiScala GeometriaTravetti(double larghezza, double pignatte);

// The slab's cross-section, lengths in cm.
struct SezioneScala {
    bool alleggerito = false;
    double altezza = 0;           // H: the solid thickness, or the overall depth of the lightened slab
    double spessore_soletta = 0;  // s: topping of the lightened slab
    double larghezza_travetto = 0;// b_w
    double interasse = 0;         // joist spacing (lightened: B = interasse / 100)
    double larghezza = 0;         // width of the solid slab (solid: B = larghezza / 100)
    double peso_cls = kPesoSpecClsScala;
    double peso_laterizi = kPesoSpecLateriziScala;
};

// The finishes of the module options that are included, their thicknesses [cm] and unit
// weights [kg/m³], and TipoCaricoFiniture (1: the finishes count as structural load G1).
struct FinitureScala {
    bool massetto = false, intonaco = false, pavimento = false;
    double spess_massetto = 0, ps_massetto = 0;
    double spess_intonaco = 0, ps_intonaco = 0;
    double spess_pavimento = 0, ps_pavimento = 0;
    int tipo_carico_finiture = 2;
};

// The finishes of the working module options (the screed, plaster and floor switches, their
// thicknesses and unit weights) and TipoCaricoFiniture.
FinitureScala FinitureDaOpzioni(const StatoOpzioniModulo& o, int tipo_carico_finiture);

// The steps of a flight [cm] and its inclination [rad].
struct GradiniScala {
    double alzata = 0;
    double pedata = 0;
    double angolo = 0;
    // True when the screed lies along the slope (its weight per m² of plan divided by cos α, as on
    // the inclined slab); false when it fills the steps and counts as laid flat (knee-beam stair).
    bool massetto_inclinato = true;
};

// The loads of one stretch. Every component is per m² of plan [kg/m²]; a component that does
// not apply is 0. G1 and G2 come after TipoCaricoFiniture (with 1, G1 holds the finishes and G2
// is 0).
struct CarichiStrato {
    bool calcolato = false;   // false for a flight with tread 0: no load is computed
    double B = 0;             // width of the strip the loads refer to [m]
    double travetti = 0;      // joist webs (lightened)
    double soletta = 0;       // topping (lightened)
    double laterizi = 0;      // blocks (lightened)
    double soletta_piena = 0; // solid slab
    double gradini = 0;       // steps, as a layer half a riser thick (flight only)
    double massetto = 0, intonaco = 0, pavimento = 0;
    double G1 = 0, G2 = 0;
};

// The flight: the slab along the slope (divided by cos α), the steps, the plaster under the slab
// along the slope, the floor finish on treads and risers. Not computed when the tread is 0.
CarichiStrato CarichiRampa(const SezioneScala& sezione, const GradiniScala& gradini,
                           const FinitureScala& finiture);

// A landing (or a cantilever): the same slab laid flat, no steps, the finishes flat.
CarichiStrato CarichiPianerottolo(const SezioneScala& sezione, const FinitureScala& finiture);

}  // namespace dunor
