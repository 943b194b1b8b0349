#pragma once
// The bill of bars of the lateral cantilever: the list of the bars as the tables hold them, with
// the slab's distribution bars, the curb, the increment of the first three joists and the
// counterweight joist's stirrups (these four per metre of cantilever), then the totals per
// diameter for one metre of cantilever. A bar counts once per spacing of what repeats it: the
// strip's bars ("inf_sup", "pie_inf") every joist spacing i, the counterweight joist's bars
// ("dir_sup", "dir_inf") and its stirrups every joist spacing w; the four extras are already per
// metre. Kinds decide, not rows.
#include <string>
#include <vector>

#include "common/bars/computo_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct RigaComputoSbalzoLat {
    std::string Riferimento;  // "Pos. 3 - travetto di contrappeso", "Cordolo sbalzo" …
    int Numero = 0;
    int Diametro = 0;         // [mm]
    double Lunghezza = 0;     // of one bar [cm]
    double LunghezzaTotale = 0;  // [m], to the hundredth as printed
    double Massa = 0;         // [kg], to the hundredth as printed
    double Divisore = 1;      // the row's spacing in metres: per metre of cantilever = row / Divisore
};

struct ComputoSbalzoLat {
    std::vector<RigaComputoSbalzoLat> Righe;       // the first table's rows
    std::vector<TotaleDiametro> TotaliAlMetro;     // ascending diameters; length [m], mass [kg]
    double PesoTotaleAlMetro = 0;                  // their masses added as printed
};

// The bars' length is the number after the first "=" of their label; the steel's weight
// [kg/cm³] is the materials'.
ComputoSbalzoLat ComputoSbalzoLatDa(const DatiSbalzoLat& d, const RisultatiSbalzoLat& r, const StatoArmature& a,
                                    double PesoSpecAcciaio);

// CreaRTF_tabelle: both tables at the report box's caret, numbered NumTabella + 1 and + 2
// (NumTabella left at the second).
void CreaRTF_tabelleSbalzoLat(platform::RichTextBox& box, const ComputoSbalzoLat& c, int& NumTabella);

}  // namespace dunor
