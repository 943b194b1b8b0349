#pragma once
// The permanent loads of the slab computed from its section (automatic loads): the structural
// load G1 of ribs, topping and blocks, and the non-structural load G2 of the finishes and the
// partitions, for the spans and for each cantilever with its own depth.
//
// Each part is first summed over one joist strip of width i (kg/m, lengths in cm), then turned
// into kg/m² of slab by 100 / i. The values shown and kept are rounded to one decimal, so that
// what the boxes and the grid show is what the analysis reads.
#include <array>
#include <string>

#include "common/stato_opzioni.h"
#include "modules/floor_slab/analysis/solaio_dati.h"

namespace dunor {

// Unit weights [kg/m³] of reinforced concrete and of the hollow clay blocks.
inline constexpr double kPesoSpecClsSolaio = 2500;
inline constexpr double kPesoSpecLaterizio = 600;

// Kinds of finishes (the option TipoCaricoFiniture): with 1 the finishes are structural load.
inline constexpr int kFinitureStrutturali = 1;     // "G1-strutturale"
inline constexpr int kFinitureNonStrutturali = 2;  // "G2-non strutturale"

// The grid columns of the span loads in the spans grid (row k is span k).
inline constexpr int kColonnaG1Campata = 2;
inline constexpr int kColonnaG2Campata = 3;

// One part of the slab (the spans, or one cantilever).
struct CarichiParte {
    // False when the part's geometry gives no load (see CarichiSolaio::messaggio); its texts are
    // then empty and its values 0, so that the run refuses the missing load.
    bool calcolato = false;
    // Per joist strip [kg/m], before the kind of finishes is applied.
    double G1Travetto = 0;        // rib below the topping, topping, blocks between the ribs
    double FinitureTravetto = 0;  // screed, plaster and floor finish that are included
    double TramezziTravetto = 0;  // partitions (the spans only)
    // Per m² of slab, rounded to one decimal, after the kind of finishes: with structural
    // finishes G1 holds them and G2 only the partitions.
    double G1 = 0;
    double G2 = 0;
    // The texts of the two values, "0.0" in the user's notation ("" when not calculated).
    std::string TestoG1;
    std::string TestoG2;
};

// What one box of the window receives.
struct CasellaCarico {
    int campo = 0;       // box index of TXT_Dati
    std::string testo;   // its new text
    double valore = 0;   // the value the text stands for
};

struct CarichiSolaio {
    CarichiParte campate;     // the same for every span 1 … NumCampate
    CarichiParte sbalzo_sin;  // left cantilever (depth AltezzaSbalzoSin)
    CarichiParte sbalzo_des;  // right cantilever (depth AltezzaSbalzoDes)

    // The four cantilever load boxes in this order: 9 (G1 left), 27 (G2 left), 13 (G1 right),
    // 28 (G2 right). A cantilever that does not exist (length 0 or less) gets "0" in both.
    std::array<CasellaCarico, 4> caselle{};

    // Empty when every part was calculated; otherwise the first reason in Italian, and the box
    // of the datum at fault (-1 none).
    std::string messaggio;
    int campo_errato = -1;

    bool completo() const { return messaggio.empty(); }
};

// The loads of the slab d with the working module options o (Intonaco, Massetto, Pavimento,
// Tramezzi, their thicknesses, unit weights and IncTramezzi) and the kind of finishes
// (kFinitureStrutturali; anything else counts the finishes as non-structural).
// A geometry that gives no meaningful load is not calculated: a joist spacing of 0 or less,
// a rib wider than the spacing, a negative or non-finite size, a topping thicker than the depth
// of the slab or of an existing cantilever.
CarichiSolaio CalcolaCarichiSolaio(const DatiSolaio& d, const StatoOpzioniModulo& o, int tipo_carico_finiture,
                                   double peso_cls = kPesoSpecClsSolaio,
                                   double peso_laterizio = kPesoSpecLaterizio);

// Writes the result into the record as the window's boxes and grid show it: the four cantilever
// boxes (TestoDati and values), and CaricoG1, CaricoG2 of every span 1 … NumCampate (the arrays
// must be sized; a record without spans gets only the boxes).
void ApplicaCarichiSolaio(DatiSolaio& d, const CarichiSolaio& c);

}  // namespace dunor
