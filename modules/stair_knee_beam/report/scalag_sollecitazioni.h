#pragma once
// The table of the knee beam's internal forces section by section in the calculation report:
// moment, shear and twisting moment at the sections of the left cantilever, of the span (evenly
// spaced, with the knees) and of the right cantilever, for the beam on two supports and, when the
// bending criterion takes both schemes, for the beam fixed at the inner column faces. A section
// where a point action acts, or where a cantilever meets its support, takes an "sx" and a "dx"
// row. Plain numbers first (the rows), then the cells of the table.
#include <string>
#include <vector>

#include "common/report/tabella_rtf.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"

namespace dunor {

// The span's sections: x = i L / (n − 1), halves to even, i = 0 … n − 1 (none for n below 2),
// each of `inserite` (whole centimetres, in their order) not met exactly put before the first
// section beyond it.
std::vector<long> SezioniCampataSG(double L, int n, const std::vector<double>& inserite);

struct RigaSollecitazioneSG {
    long Ascissa = 0;  // printed: from the left support axis [cm]
    int Lato = 0;      // 0 one row, 1 "sx", 2 "dx"
    double M = 0, V = 0, T = 0;
    bool SbalzoSx = false;  // a row of the left cantilever
    bool operator==(const RigaSollecitazioneSG&) const = default;
};

struct SollecitazioniSG {
    bool ConLato = false;  // some section of the supported scheme splits
    std::vector<RigaSollecitazioneSG> Appoggiato, Incastrato;
};

// The rows, from the run's envelopes and twisting moments. VincoliMf 1 adds the fixed-end block;
// VincoliMt 1 prints the flexible landings' torsion on two supports and the rigid ones' fixed,
// 0 their mean. Values out of an array's range read 0.
SollecitazioniSG SollecitazioniPerSezioneSG(const RisultatiScalaG& r, int NumSezCampata, int VincoliMf, int VincoliMt);

struct IntestazioneSollecitazioniSG {
    int MetodoCalcolo = 1;
    bool SI = false;
    std::string UMForza = "[kg";
    int VincoliMf = 0, VincoliMt = 0;
};

// The caption's text after "Tab. N": " - Sollecitazioni per combinazione fondamentale" by limit
// states, " - Caratteristiche delle sollecitazioni" by allowable stresses.
std::string DidascaliaSollecitazioniSG(int MetodoCalcolo);

// The table's cells (5 columns with "Lato", else 4) and its widths, both 10530 twips.
TableCells TabellaSollecitazioniSG(const SollecitazioniSG& s, const IntestazioneSollecitazioniSG& h);
inline constexpr std::string_view kLarghezzeSollecitazioniConLato = "2385;990;2385;2385;2385";
inline constexpr std::string_view kLarghezzeSollecitazioni = "2631;2633;2633;2633";

}  // namespace dunor
