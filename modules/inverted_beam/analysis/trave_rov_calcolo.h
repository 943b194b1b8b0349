#pragma once
// The inverted beam as the analysis works on it: its own copy of the beam's data, which the run
// switches to metres and to design values and back. Each switch records the state it left, so a
// repeated switch, or a return without the switch, changes nothing. The window's data keep what
// the user typed; only this copy holds metres, design values and the rectangle's web width.
//
// Indices as in trave_rov_dati.h: span 0 … NumCampate + 1 (0 and NumCampate + 1 the
// cantilevers, length 0 when missing); column 1 … NumCampate + 1 at the start of span i
// (element 0 unused; the ratios copy column 1 into element 0).
//
// Units: lengths in cm (m while InMetri), self weight kg/m, column forces kg, column moments
// kg·m (clockwise positive), every load characteristic (design values while ValoriDiCalcolo).
#include <array>
#include <string>
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_dati.h"

namespace dunor {

struct TraveRovCalcolo {
    int NumCampate = 0;

    // Spans 0 … n + 1.
    std::vector<double> LuceCampata, PesoProprio, BaseAnima, BaseMaggiore, AltezzaAla,
        AltezzaTotale;
    // Columns 1 … n + 1.
    std::vector<std::string> NomeAppoggio;
    std::vector<double> LarghezzaAppoggio;
    std::vector<double> CaricoG1Pilastro, CaricoG2Pilastro, CaricoQPilastro, MomentoPilastro;
    std::vector<int> CodiceCarico;  // 1 … 6 (a 0 becomes 1 with the design values)
    double SporgenzaSottofond = 0;

    // Partial factors of the method (1.3, 1.5, 1.5 in limit states, else 1).
    double CoeffG1 = 1, CoeffG2 = 1, CoeffQ = 1;
    // Combination factors by load category 1 … 13 (element 0 unused).
    std::array<double, 14> Psi1{}, Psi2{};

    // Column load combinations, set by AttivaValoriDiCalcolo and kept after the way back:
    // characteristic rare, quasi-permanent and frequent loads, the ultimate (design) load and
    // the design load the analysis applies (G1 + G2 + Q in design values), kg; columns 1 … n + 1.
    std::vector<double> CaricoRaroPilastro, CaricoQPPilastro, CaricoFreqPilastro,
        CaricoSLUPilastro, CaricoPilastro;
    // Ratios of the rare, quasi-permanent and frequent load to the design load, 0 … n + 1.
    std::vector<double> RapportoCaricoRaro, RapportoCaricoQP, RapportoCaricoFreq;

    bool InMetri = false;          // lengths in m (else cm)
    bool ValoriDiCalcolo = false;  // loads hold design values (else characteristic)

    int n() const { return NumCampate; }
};

// The working copy of d: cm and characteristic values, flags clear, every array sized for its
// indices; a missing cantilever gets the total height 0.
TraveRovCalcolo CopiaTraveRov(const DatiTraveRov& d);

// The partial factors of the method (1 limit states, otherwise allowable stresses).
void CoefficientiMetodoRov(TraveRovCalcolo& t, int MetodoCalcolo);

// The combination-factor category of a column's load code 1 … 6 ("permanente", "abitazioni",
// "uffici pubblici, negozi, autorimesse", "magazzini, depositi", "var. da vento", "var. da
// neve"): 1, 2, 5, 6, 10, 11; a code outside 1 … 6 is taken as 1.
int CategoriaCodiceCarico(int codice);

// Lengths to metres and back: span lengths and section sizes, the bed projection, the column
// widths. Each does nothing when the lengths are already in that unit.
void TrasformaInMetri(TraveRovCalcolo& t);
void TrasformaInCentimetri(TraveRovCalcolo& t);

// Loads to their design values (self weight, G1, G2, Q and the column moments) with the
// combinations and ratios, a load code 0 becoming 1; and back, the combinations, the ratios and
// the code kept. Each does nothing when the loads already hold those values.
void AttivaValoriDiCalcolo(TraveRovCalcolo& t);
void AttivaValoriCaratteristici(TraveRovCalcolo& t);

}  // namespace dunor
