#pragma once
// The exchange of one bar with the longitudinal bar dialog: the standard main length the dialog
// preselects, the ends it puts back, the end-shape list indexes, and the write-back.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// The span c's lengths the main-length rules use: its left end XA, its length L, the previous
// Lp and the next Ln (0 beyond the cantilevers).
struct CampataScambio {
    double XA = 0, L = 0, Lp = 0, Ln = 0;
};
CampataScambio DatiCampata(const TraveArmature& t, int c);

// The main length (list index) and its reference (0 "da sinistra", 1 "da destra") of a bar with
// ends x1 and xn; -1, -1 when no row matches exactly. "mol_" bars are tried again on their own table.
std::pair<int, int> LunghezzaPrincipale(std::string_view tipo, double x1, double xn, const CampataScambio& c);
// The ends for a returned pair; false (ends unchanged) when the pair is in no table.
bool RiposizionaEstremi(std::string_view tipo, std::pair<int, int> scelta, const CampataScambio& c, double& x1,
                        double& xn);

// End-shape codes and the dialog's image-combo indexes 1 … 7 (0 for a code outside the list).
int IndiceEstremoSin(double codice);
int IndiceEstremoDes(double codice);
double CodiceEstremoSin(int indice, double attuale);  // an index outside 1 … 7 keeps the code
double CodiceEstremoDes(int indice, double attuale);

// The count of a returned count text: the whole number that leads it ("3+3" is 3).
int NumeroFerriDaTesto(std::string_view testo);

// What the dialog gives back on "OK".
struct RitornoFerro {
    std::string NumFer;                 // "1" … "20", or n+n
    int Fi = 0;
    std::vector<double> XVertici, YVertici;  // 1 … NumVertici (element 0 unused)
    std::pair<int, int> Lprinc{-1, -1};
    int EstremSin = 0, EstremDes = 0;
    double LancSin = 0, LancDes = 0, DeltXsin = 0, DeltXdes = 0, DeltYsin = 0, DeltYdes = 0;
};

// The values the dialog opens with for bar i of span c.
RitornoFerro IngressoFerro(const StatoArmature& a, const TraveArmature& t, int i, int c);

// Writes the dialog's values back into bar i when it closed with "OK": the count and diameter,
// the vertices, the ends re-placed by the main length, the labels moved with the first vertex,
// the end shapes and anchorages, then the bar's label values. After "Annulla" the bar stays as
// it was. False when nothing was written.
bool RitornoDialogoFerro(StatoArmature& a, const TraveArmature& t, int i, int c, const RitornoFerro& r, bool ok);

}  // namespace dunor
