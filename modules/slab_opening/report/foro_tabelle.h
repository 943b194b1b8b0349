#pragma once
// The two bar schedules of the report's chapter 4 ("Lista armature principali e secondarie" and
// "Armature totali per diametro") and the rows they are made of: one per bar group of Ferri, named
// by the rim beam whose counts hold it, and one per stirrup set of the four rim beams (blocks 1
// upper, 2 left, 3 lower, 4 right, listed upper, lower, left, right).
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/report/tabella_rtf.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/report/foro_relazione.h"

namespace dunor {

struct RigaComputoForo {
    std::string Riferimento;     // "Pos. 3 - trave superiore", "staffe trave sinistra"
    int Diametro = 0;            // [mm]
    double Lunghezza = 0;        // of one bar, the number after the first "=" of its label; one stirrup [cm]
    double Numero = 0;           // bars of the group; stirrups (positions × legs / 2, a fraction for odd legs)
    double LunghezzaTotale = 0;  // [m]
    double Massa = 0;            // [kg]
};

struct GruppoDiametroForo {
    int Diametro = 0;
    double Lunghezza = 0;  // [m], the sum of the rows' printed values
    double Massa = 0;      // [kg], likewise
};

// The rim beam of bar i (1 …) by the running counts of the results, in the table's order upper,
// left, lower, right: "trave superiore" …; empty past the four beams' counts.
std::string NomeTraveFerroForo(const RisultatiForo& r, int i);

// The bar rows 1 … NumFerri and the stirrup rows of the blocks present, with the steel's unit
// weight [kg/cm³] (the program's when 0).
std::vector<RigaComputoForo> RigheFerriForo(const StatoArmature& a, const RisultatiForo& r, double PesoSpecAcciaio);
std::vector<RigaComputoForo> RigheStaffeForo(const StatoArmature& a, double PesoSpecAcciaio);

// The totals by diameter: the bars' groups in the order of first appearance, the stirrups
// joining the group of their diameter or opening one after them, then sorted by diameter
// (stable); rows of diameter 0 or below join none. Sums of the values as the rows print them.
std::vector<GruppoDiametroForo> TotaliDiametroForo(const std::vector<RigaComputoForo>& ferri,
                                                   const std::vector<RigaComputoForo>& staffe);

// What the schedules wrote, for the report and the tests.
struct TabelleScritteForo {
    double PesoTotale = 0;  // [kg]: the sum of the groups' masses
    struct Scritta {
        std::string Didascalia;
        TableCells Celle{1, 1};
        int Colonne = 0, Righe = 0;
    };
    std::vector<Scritta> Scritte;
};

// Both schedules at the box's end, each with its caption "Tab. n - …" (the writer's counter
// raised before each) and three breaks after it.
TabelleScritteForo CreaFileRTF_Tabelle(ScrittoreForo& w);

}  // namespace dunor
