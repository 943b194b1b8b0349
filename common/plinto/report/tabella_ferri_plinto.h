#pragma once
// The two bar tables of the footing reports' material quantities: every bar record of the
// footing ("Lista armature principali e secondarie") and the lengths and masses per diameter
// ("Totali per diametro"), with the total steel mass the lines after them print.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/report/tabella_rtf.h"
#include "common/report/testo_relazione.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// One bar record as the list prints it. L is read from the schedule text: the number after its
// first "=" ("3ø16   L=350" → 350), 0 when none follows, the whole text's number when it has no
// "=".
struct RigaFerroPlinto {
    int Posizione = 0, Numero = 0, Diametro = 0;
    double L = 0;               // one bar [cm]
    double LunghezzaTotale = 0; // n L [cm]
    double Massa = 0;           // [kg], to the hundredth as printed
};

// One diameter of the totals: lengths to the whole centimetre and masses as the list prints them.
struct TotaleFerroPlinto {
    int Diametro = 0;
    double Lunghezza = 0;  // [cm]
    double Massa = 0;      // [kg]
};

double LunghezzaDaDistinta(const std::string& testo);
// The records 1 … NumFerri in order; masses by the steel's specific weight [kg/cm³].
std::vector<RigaFerroPlinto> ListaFerriPlinto(const StatoArmature& a, double PesoSpecAcciaio);
// By ascending diameter; a diameter of 0 takes no row.
std::vector<TotaleFerroPlinto> TotaliFerriPlinto(const std::vector<RigaFerroPlinto>& righe);

// The blanks ahead of a cell's text of `lunghezza` characters, so that the texts of a column end
// at one place in their centred cells: 12 − ((L + 6) mod 7) in the list, 27 − … in the totals.
int SpaziListaFerriPlinto(int lunghezza);
int SpaziTotaliFerriPlinto(int lunghezza);

// The cells of both tables (row 1 the headings) and the total mass: the sum of the diameters'
// masses as printed.
struct TabelleFerriPlinto {
    TableCells Lista{6, 1}, Totali{3, 1};
    double PesoTotale = 0;
};
TabelleFerriPlinto CelleFerriPlinto(const StatoArmature& a, double PesoSpecAcciaio);

// Both captions ("Tab. n - …", the counter raised before each) and tables at the box's caret,
// each table followed by three breaks. Returns the total steel mass [kg].
double CreaRTF_TabFe(platform::RichTextBox& box, FontRelazione& font, const StatoArmature& a, int& NumTabella,
                     double PesoSpecAcciaio);

}  // namespace dunor
