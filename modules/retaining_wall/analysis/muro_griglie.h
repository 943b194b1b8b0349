#pragma once
// The data side of the wall's four grids: what each cell shows and where a typed value goes,
// the layer and side arrays kept sized to the counts, and the default partial coefficients that
// the restore buttons bring back. The records are the values in force; the default tables only
// serve the restore buttons.
#include <string_view>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// A cell's number: the text with "," (or ".") as decimal separator, its leading number when it
// is not a complete one, 0 when it has none.
double ValoreCellaMuro(std::string_view testo);

// The layer grid GridStrati: row r = layer r, columns 1 … 9 the fields of StratoTerreno in the
// file's order (1 AltezzaStrato, 2 PesoSpecifico, 3 AngoloAttrito, 4 Coesione, 5
// AttritoTerraMuro, 6 Adesione, 7 ModuloEdometrico, 8 PesoSaturo, 9 CoesioneNonDrenata).
inline constexpr int kColonneStrati = 11;
double ValoreCellaStrati(const DatiMuro& d, int r, int c);
// Stores a typed value: column 1 of the last layer stores 5000 whatever was typed; column 10 and
// cells outside the layers store nothing.
void MemorizzaCellaStrati(DatiMuro& d, int r, int c, double v);
// The ground-profile grid GridProfiloTer: row r = side r, columns 1 LatoLx, 2 LatoDh, 3 LatoQ.
inline constexpr int kColonneProfilo = 4;
double ValoreCellaProfilo(const DatiMuro& d, int r, int c);
void MemorizzaCellaProfilo(DatiMuro& d, int r, int c, double v);

// The coefficient grids: parameter p 0 … 10 (tan φ, c', cu, unit weight, G1 unfav., G1 fav.,
// G2 unfav., G2 fav., Q unfav., Q fav., R), columns 2 … 6 the checks 1 … 5.
inline constexpr int kParametriCoeff = 11;
inline constexpr int kPrimaRigaStat = 2;  // GridStat: rows 2 … 12
inline constexpr int kPrimaRigaSism = 1;  // GridSism: rows 1 … 11
inline constexpr int kPrimaColonnaCoeff = 2;
inline constexpr int kUltimaColonnaCoeff = 6;
CoeffParziali::Serie& SerieCoeff(CoeffParziali& c, int p);
const CoeffParziali::Serie& SerieCoeff(const CoeffParziali& c, int p);
// The index of the parameter's array that a cell shows and an edit writes: GammaR at the
// column's check; a factor of the static grid at set 1, set 3 under global stability; a factor
// of the seismic grid at set 1, set 3 in the two G2 rows.
int IndiceCellaCoeff(bool sismica, int p, int colonna);
double ValoreCellaCoeff(const CoeffParziali& c, bool sismica, int p, int colonna);
void MemorizzaCellaCoeff(CoeffParziali& c, bool sismica, int p, int colonna, double v);

// The default tables: static and seismic, sets 1 … 3 and GammaR 1 … 5 (set 0 and GammaR 0 are 1).
CoeffParziali CoeffStaticiDefault();
CoeffParziali CoeffSismiciDefault();
// The restore buttons: sets 1 … 3 of the ten factor arrays and GammaR 1 … 5 from the table.
void RipristinaCoeff(CoeffParziali& c, const CoeffParziali& tabella);
// Set 0 of every factor array and GammaR 0 at 1 (the characteristic values).
void ImpostaSetCaratteristico(CoeffParziali& c);

// Re-dimensions the side arrays to 0 … NumLatiProfilo + 1 and the layers to 0 … NumStrati,
// keeping the first min(old, new) sides and the input fields and lower boundaries of the first
// min(old, new) layers; new entries are 0, and every layer's calculated and working fields are
// cleared.
void RidimensionaStrati(DatiMuro& d, int lati_prec, int strati_prec);

}  // namespace dunor
