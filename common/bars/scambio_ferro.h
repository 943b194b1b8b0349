#pragma once
// The exchange of one bar with the longitudinal bar dialog, as the reinforcement editors share
// it: the standard main length the dialog preselects, the ends it puts back, the end-shape list
// indexes, the exchange area filled from a bar and read back into it.
//
// Stretches: the caller describes the part c the bar is edited over as XA (where it starts), L
// (its length), Lp and Ln (the previous and the next part's lengths, 0 beyond the ends). "1 + 1/3
// di campata" reaches a third of the next part, Ln/3; "1/2 + 1 + 1/2" half of each neighbour.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"

namespace dunor {

struct CampataScambio {
    double XA = 0, L = 0, Lp = 0, Ln = 0;
    // Spring bars ("mol_…") read and placed by the spring rows alone: the ordinary rows, written
    // for a bar whose first vertex is in the span, say nothing of a U-bar that starts at the
    // column and must not move its ends.
    bool solo_molle = false;
};

// The main length (list index) and its reference (0 "da sinistra", 1 "da destra") of a bar with
// ends x1 and xn; -1, -1 when no row matches exactly. "mol_" bars are tried again on their own table
// (or only on it, with solo_molle).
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

// The bar's values the dialog edits, as they go out and come back.
struct RitornoFerro {
    std::string NumFer;                 // "1" … "20", or n+n
    int Fi = 0;
    std::vector<double> XVertici, YVertici;  // 1 … NumVertici (element 0 unused)
    std::pair<int, int> Lprinc{-1, -1};
    int EstremSin = 0, EstremDes = 0;
    double LancSin = 0, LancDes = 0, DeltXsin = 0, DeltXdes = 0, DeltYsin = 0, DeltYdes = 0;
};

// The values the dialog opens with for bar i edited over stretch c.
RitornoFerro IngressoFerro(const FerriLongTab& f, int i, const CampataScambio& c);

// The dialog's values written into bar i: the count and diameter, the vertices, the ends re-placed
// by the main length, the labels moved with the first vertex as the dialog returned it, the end
// shapes (an index outside the list keeps the code) and anchorages. The label values (length,
// TestoFerro) are the caller's. False, with nothing written, when r holds fewer vertices than
// the bar.
bool RitornoDialogoFerro(FerriLongTab& f, int i, const CampataScambio& c, const RitornoFerro& r);

// ---- the exchange area ------------------------------------------------------------------------

// Bar i's label styles and show flags, and the values of `in`, into the exchange area; the
// vertex arrays are dimensioned 1 … NumVertici. FeDlg_MostraIndicatore is left alone.
void FerroVersoDialogo(const FerriLongTab& f, int i, const RitornoFerro& in, StatoDialogoFerri& x);
// The stretch the bar is edited over (0 … n + 1), the starts XA[1 … n + 1] of the parts
// (FeDlg_XInizioCampata is dimensioned 0 … n + 1, entry 0 left at 0, as the dialog's end rules
// read it) and the position codes codici[1 … NumFerri] of every bar into CodiciPosFerri (a code
// the caller does not hold is "").
void CampateVersoDialogo(StatoDialogoFerri& x, StatoArmature& a, int campata, const std::vector<double>& XA, int n,
                         const std::vector<std::string>& codici);
// What the area holds after the dialog, for a bar of nv vertices.
RitornoFerro RitornoDaDialogo(const StatoDialogoFerri& x, int nv);
// The label styles (names cut or padded to 30 characters) and the show flags back into bar i.
void StiliDaDialogo(const StatoDialogoFerri& x, FerriLongTab& f, int i);

}  // namespace dunor
