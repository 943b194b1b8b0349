#pragma once
// The footing's re-check with its bars as the editor holds them ("Aggiorna Calcoli"): the bar
// records summed by kind and direction, then the section checks of the run repeated with those
// sums (analysis/plinto_verifiche.h). The design actions, the punching force and resistance
// without bars, the soil results and the loads are the run's and stay as they are: nothing is
// factored or divided back here, so two re-checks of the same bars give the same record.
//
// Units: cm, kg, bar areas cm².
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_risultati.h"

namespace dunor {

// What the records of one direction give: "dir_inf" the bending bars, "pie_med" and "pie_inf"
// the bent-up bars (only "pie_inf" counted and named in TestoPiegati), "sta_pli" the hoops.
struct SommeDirezionePlinto {
    double AreaFerri = 0;
    std::string ArmFlessione;
    int NumFerri = 0;
    double AreaPiegati = 0;
    std::string TestoPiegatiMed, TestoPiegati;
    int NumPiegati = 0;
    double AreaStaffeFornita = 0;
    std::string ArmStaffe;
};

struct SommeFerriPlinto {
    SommeDirezionePlinto X, Y;
};

// Records 1 … NumFerriDirX are direction X, the rest to NumFerri direction Y. A record's area is
// its count times one bar's area, its text the count, "ø" and the diameter (texts of a kind
// merged). Records of other kinds add nothing.
SommeFerriPlinto SommaFerriPlinto(const StatoArmature& a, int NumFerriDirX);

struct RiverificaPlinto {
    bool Riuscito = false;
    std::string Messaggio;  // Italian, when Riuscito is false
    SommeFerriPlinto Somme;
    // The run's record with the summed bars in Progetto (areas, counts, texts) and the checks
    // of those bars in Verifiche.
    RisultatiPlinto Risultati;
};

// `run` the last run (its design completed, its materials kept in it), `d` the input it ran on. A run that is not there or whose design did not complete gives Riuscito false and its
// message: nothing of such a record is to be read.
RiverificaPlinto RiEseguiPlinto(const RisultatiPlinto& run, const DatiPlinto& d, const StatoArmature& a,
                                int NumFerriDirX);

}  // namespace dunor
