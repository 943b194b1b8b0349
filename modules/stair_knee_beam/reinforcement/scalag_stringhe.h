#pragma once
// The knee beam's bar strings rebuilt from the bars as placed in the editor: each bar is given
// the design code its kind and its ends fit ("FerInf", "FerAppS", …; "" when none), and the
// strings of the design are the groups of each code merged by diameter. The re-check prints
// these, not the design's, once the bars have been edited.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

struct StringheFerriSG {
    std::string ArmFerInf, ArmFerSup, ArmFerSag, ArmFerMolS, ArmFerMolD, ArmFerAppS, ArmFerAppD, ArmFerInfAppS,
        ArmFerInfAppD;
    // Side bars "n+nøφ": the flight's, and each end zone's (the last side bar of a zone gives it).
    std::string ArmFeParGin, ArmFeParGinS, ArmFeParGinD;
    // CodiceFerro[b] for bars 1 … NumFerri (index 0 unused).
    std::vector<std::string> CodiceFerro;
};

// The strings and codes of the bars 1 … a.NumFerri on the editor's stair t (its origins, knees,
// D, α and the sign of the rise).
StringheFerriSG StringheDaFerriSG(const StatoArmature& a, const TelaioArmaturaSG& t);

}  // namespace dunor
