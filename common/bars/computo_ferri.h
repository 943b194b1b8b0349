#pragma once
// The bill of bars and stirrups that the reports print: one row per bar of Ferri and per
// stirrup block of Staffe, and the totals by diameter of what the rows print.
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

struct VoceComputoFerri {
    int Posizione = 0;             // the position number printed after "Pos. "
    int Diametro = 0;              // [mm]
    int Numero = 0;                // bars (stirrups) of the row
    double Lunghezza = 0;          // of one bar (one stirrup position) [cm]
    double LunghezzaTotale = 0;    // Lunghezza × Numero [m]
    double Massa = 0;              // [kg]
};

// Bar i of Ferri: its length is the number after the first "=" of its label; a side-bar group
// ("dir_par") stands on both faces and counts twice.
VoceComputoFerri VoceFerro(const StatoArmature& a, int i, double PesoSpecAcciaio);
// Stirrup block b of Staffe, its positions numbered after the NumFerri bars: one position is
// (L1 + L2) × legs / 2 of steel (L2 the second stirrup's cut length, L1 again when the section
// has none); the count is the number before the first blank of the block's label.
VoceComputoFerri VoceStaffe(const StatoArmature& a, int b, double L2, double PesoSpecAcciaio);

// Weights [kg] as the beams' bar schedules on the construction sheet add them (PesoFerri, the
// steel density of the materials). A bar: its count (twice for a side-bar group,
// "dir_par", which lies on both faces) of its diameter over the length its label gives after
// the first "="; a stirrup block: its stirrup count (the label's number before the diameter
// sign) times one stirrup of its diameter over (LunghezzaStaffa + LunghezzaStaffaAla) × legs / 2.
double PesoFerroTavola(const FerriLongTab& f, int i);
double PesoBloccoTavola(const StaffeTab& s, int j);
double PesoTotaleFerri(const StatoArmature& a);

struct TotaleDiametro {
    int Diametro = 0;
    double Lunghezza = 0;  // [m]
    double Massa = 0;      // [kg]
};
// The totals by diameter, in the order of each diameter's first row (rows of diameter 0 join no
// group; at most 30 groups): the sums of the rows' total lengths and masses as the list prints
// them, to the hundredth, so that the totals add up to what the reader sees.
std::vector<TotaleDiametro> TotaliPerDiametro(const std::vector<VoceComputoFerri>& voci);

}  // namespace dunor
