#pragma once
// The wall report's bar tables: the schedule of every bar of one metre of wall (the bar table's
// bars, the distribution-bar zones, the ties) and the totals per diameter, with the steel mass
// the bill of materials takes.
#include <string>
#include <vector>

#include "common/bars/computo_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

// A distribution-bar zone: bars of 100 cm per metre of wall and their diameter text.
struct ZonaRipartitoriMuro {
    int Numero = 0;
    std::string Diametro;
};

// What the schedule lists besides the bar table.
struct FerriTabelleMuro {
    const StatoArmature* Armature = nullptr;  // the bars as laid out or edited
    bool FerriAttesa = false;                 // stem bars split for starter bars
    ZonaRipartitoriMuro Inferiori, Superiori, Fondazione, Dente, Mensola;
    int NumLegature = 0;                      // ties of the construction drawing
    double LunghezzaLegature = 0;             // their total length [cm]
    int FiLegatura = 0;                       // [mm]
};

// One schedule row as printed: the reference ("Pos. 3", "Ripart. fondazione", "Legature"), the
// bars per metre, the diameter, one bar's length (empty for the ties, printed "var."), the total
// length [m] and the mass [kg].
struct RigaSchedaFerriMuro {
    std::string Riferimento;
    int Numero = 0;
    int Diametro = 0;
    std::string Lunghezza;
    double LunghezzaTotale = 0;
    double Massa = 0;
};

// The rows in the schedule's order: the bars, the lower-stem, upper-stem and foundation zones,
// the spur's (a spur of length and root thickness), the inner shelf's (a shelf of length), the
// ties. A stem bar split for starter bars is as long as its two pieces. Masses by the steel's
// specific weight `PesoSpecAcciaio` [kg/cm³].
std::vector<RigaSchedaFerriMuro> SchedaFerriMuro(const DatiMuro& d, const FerriTabelleMuro& f, double PesoSpecAcciaio);
// The totals per diameter by ascending diameter (equal diameters in one row, sums of the rows
// as printed).
std::vector<TotaleDiametro> TotaliFerriMuro(const std::vector<RigaSchedaFerriMuro>& righe);
// The steel of one metre of wall [kg]: each diameter's mass rounded to a whole number, summed.
double PesoFerriTabelle(const std::vector<TotaleDiametro>& totali);

// Both tables with their captions at the caret (the report's next two numbers); returns the
// steel mass as PesoFerriTabelle.
double CreaFileRTF_tabelleFe(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& f);

}  // namespace dunor
