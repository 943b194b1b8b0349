#pragma once
// The wall's limit-state report after its method chapter: the actions on the stem and on the
// ideal wall, the overturning and sliding checks and the bearing capacity; and the cell helpers
// every result table of the wall's report shares (units, value cells with their pad counts, the
// cell of a check that fails, bold red and counted once).
#include <stdexcept>
#include <string>

#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {
namespace cella_muro {

// The unit rule of the wall's tables: forces and moments ÷ 100 with two decimals under "SI"
// (daN → kN), whole under "ST"; pressures and stresses as held.
struct Unita {
    bool si = false;
    double u = 1;              // divisor of forces and moments
    const char* formato = "0"; // their format
    std::string forza;         // "[kg" or "[kN"
    std::string pressione;     // "[kg" or "[daN"
};
Unita UnitaMuro(const CorniceRelazione& c);

// The blanks the table routine puts before a value of `lunghezza` characters:
// k − ((L + a) mod b).
int Spazi(int k, int a, int b, int lunghezza);
// "{\f1 v}n" with n = Spazi(k, a, b, |v|).
std::string Valore(const std::string& v, int k, int a, int b);
// The cell of a checked value: "{\f1\b\cf6 v}n" (bold, colour 6, red) when it fails, and then one
// more failed check counted in the report; "{\f1\b0\cf0 v}n" when it holds.
std::string Esito(ScrittoreRelazioneMuro& w, bool fallisce, const std::string& v, int k, int a, int b);

// A vector's entry, or the report stopped with the array and index named: a result shorter
// than the report's loop is a run that does not match the data, never a zero to print.
template <class V>
const typename V::value_type& Voce(const V& v, int i, const char* nome) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw std::runtime_error(std::string("risultato mancante: ") + nome + "(" + std::to_string(i) + ")");
    return v[static_cast<std::size_t>(i)];
}

}  // namespace cella_muro

// The three chapters "Azioni sul paramento interno", "Azioni e sollecitazioni sul terreno" and
// "Carico limite fondazione-terreno" with their tables (tables 4 and 5 not for a basement wall),
// numbered on from the report's counters.
void CreaFileRTF_SL1(ScrittoreRelazioneMuro& w);

// The tables themselves (a safety factor below 1 is counted as it is written into its cell).
TableCells TabellaAzioniParamento(const ScrittoreRelazioneMuro& w);
TableCells TabellaSollecitazioniPiede(const ScrittoreRelazioneMuro& w);
TableCells TabellaAzioniTerreno(const ScrittoreRelazioneMuro& w);
TableCells TabellaRibaltamento(ScrittoreRelazioneMuro& w);
TableCells TabellaScorrimento(ScrittoreRelazioneMuro& w);
TableCells TabellaCapacitaPortante(ScrittoreRelazioneMuro& w);

}  // namespace dunor
