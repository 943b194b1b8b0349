#pragma once
// The record of one new bar of the inclined-slab stair, built at the pointer on the
// reinforcement view: its kind and description, its polyline by the zone of the stair under the
// pointer, its anchorages and end shapes. The automatic layout and the palette's drop both go
// through LeggiFerroScala.
//
// View coordinates: one unit per centimetre, x from the view's left edge, y upwards. Kinds:
// "app_sup", "app_inf" short top and bottom bars over one support; "sup_pos", "sup_neg",
// "inf_pos", "inf_neg" top and bottom bars of a landing and the flight; "pie_pos", "pie_neg" the
// shaped bars from landing to landing; "mol_sin", "mol_des" the hairpins of the cantilevers
// ("_pos" for a rising flight, "_neg" a descending one).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

inline constexpr const char* kTipiFerroScala[] = {"app_sup", "app_inf", "sup_pos", "sup_neg", "inf_pos",
                                                  "inf_neg", "pie_pos", "pie_neg", "mol_sin", "mol_des"};

// Whether the kind (blanks trimmed) is one of the ten; its DescrizioneFerro, empty for another.
bool TipoFerroScala(std::string_view tipo);
std::string DescrizioneFerroScala(std::string_view tipo);

// The label texts' measures, in view units, by which a bar's labels are placed clear of it (all
// 0: no room made for them, as for a bar dropped from the palette).
struct MisureEtichetteScala {
    double Altezza = 0;       // the height of "Pos.0"
    double Pos = 0;           // the width of "Pos.0"
    double Ferro = 0;         // "2f10   L=000": a label centred on its bar
    double FerroRampa = 0;    // "  2f10      L=000": ending at the knee
    double FerroPiegato = 0;  // " 2f10      L=000": the shaped bar's, ending at the knee
};

// What the builder reads of the stair and of the view.
struct GeometriaFerriScala {
    std::array<double, 3> OrigineArm{};  // the left tip, the left and the right support axis
    std::array<double, 3> LuceTratti{};  // the left cantilever, the span, the right cantilever
    double SporgenzaSx = 0, SporgenzaDx = 0;  // the overhang beyond each axis (GeometriaScala)
    double BaseTraveSx = 0, BaseTraveDx = 0, PianerottoloSx = 0, PianerottoloDx = 0;
    double Dislivello = 0;       // signed
    double AngoloRampa = 0;      // rad
    double Copriferro = 0;
    double DistanzaArmature = 0; // H − 2 c
    double GinocchioSx1 = 0, GinocchioSx2 = 0, GinocchioDx1 = 0, GinocchioDx2 = 0;  // from the left axis
    double AncorL = 0;           // the end legs' length
    int FiMinPrinc = 10;         // the new bar's diameter [mm]
    int TipoEstremi = 1;         // the end style 1 … 4
    // The view's text measures for the labels' places.
    MisureEtichetteScala Etichette;
};

// The zones of the stair under the abscissa x, tested in this order: "C0" the left cantilever
// beyond its beam, "A1" the left beam and landing, "A2" the right landing and beam, "C2" the right
// cantilever beyond its beam, "C1" the flight between the knees. None between their ranges.
std::optional<std::string> ZonaFerroScala(const GeometriaFerriScala& g, double x);

// The anchorage along the flight from one layer to the other: |h' / sin α|.
double AncoraggioRampaScala(const GeometriaFerriScala& g);

// Fills row a.NumFerri (the caller has raised it and checked it against the table) for kind
// `tipo` at (x, y) and selects it (TipoSelezione "Long", FerroSel the row). An "app_" bar where no
// zone holds, or over the flight, is not built: false with the row left clear; so is a kind that
// is not one of the ten.
bool LeggiFerroScala(StatoArmature& a, const GeometriaFerriScala& g, std::string_view tipo, double x, double y);

// The places of bar n's position and bar labels, by its kind and vertices, as the builder gives
// them: from the text measures m, on the side the height difference (signed) takes.
void EtichetteFerroScala(FerriLongTab& f, int n, double dislivello, const MisureEtichetteScala& m);

}  // namespace dunor
