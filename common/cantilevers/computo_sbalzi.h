#pragma once
// The bill of bars both cantilever reports print under "3.  COMPUTO MATERIALI": a list of the
// bars with their lengths, counts and masses, then the totals by diameter. What the two windows
// print alike lives here: the cell form (a group "{\f1\fs17 text}" and the blanks before it,
// common/report/tabella_rtf.h), the indent of a cell by its length, the header of the totals,
// their rows in ascending diameter and the column widths. Each window builds its own rows.
// Plain texts, no report box: the report turns the rows into its table.
#include <string>
#include <vector>

namespace dunor {

// One table as rows of cell texts, the header first.
using RigheComputoSbalzo = std::vector<std::vector<std::string>>;

inline constexpr const char* kLarghezzeListaSbalzo = "3020;1380;1380;1380;1380;1380";
inline constexpr const char* kLarghezzeTotaliSbalzo = "3300;3310;3310";

// "{\f1\fs17 t}" followed by the blanks to put before it.
std::string CellaComputoSbalzo(const std::string& t, int rientro);
// The blanks that set a value of the list in its column: base − ((characters + 6) mod 7), the
// diameter signs counted as one character each.
int RientroComputoSbalzo(const std::string& t, int base = 11);
// The cell of a value with the indent of its own length.
std::string ValoreComputoSbalzo(const std::string& t, int base = 11);

// A total of one diameter: length [m] and mass [kg], each the sum of the shown values.
struct TotaleComputoSbalzo {
    int Diametro = 0;
    double Lunghezza = 0, Massa = 0;
};
// Ascending by diameter; equal diameters keep their order.
void OrdinaTotaliSbalzo(std::vector<TotaleComputoSbalzo>& t);
// The table of the totals: the header ("Diametro", "Ltot [m]", "Massa [kg]"), one row per
// total ("Ø12", the length and the mass with two decimals, indent `base` less the text's).
RigheComputoSbalzo TabellaTotaliSbalzo(const std::vector<TotaleComputoSbalzo>& t, int base = 30);
// The sum of the masses as the table shows them (two decimals each).
double MassaTotaleSbalzo(const std::vector<TotaleComputoSbalzo>& t);

}  // namespace dunor
