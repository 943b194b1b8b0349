#pragma once
// The knee beam's reinforcement stretch by stretch (left landing, flight, right landing): bottom,
// bent, top and side-face bars and the stirrups, each cell a bar string or "---".
#include <string>

#include "common/report/tabella_rtf.h"

namespace dunor {

struct ArmatureTrattiSG {
    std::string ArmFerInf, ArmFerSag, ArmFerSup, ArmFerInfAppS, ArmFerInfAppD, ArmFerAppS, ArmFerAppD;
    std::string ArmFeParGinS, ArmFeParGin, ArmFeParGinD;
    std::string StaffeGinocchioSx, StaffeGinocchio, StaffeGinocchioDx;
    double DislivelloPianerottoli = 0;
};

// A support string S with the span string P that runs on into its landing: one group when both
// are of the same diameter text ("2ø12" and "3ø12" give "5ø12"), else "S+P"; one alone as it
// is; neither "---".
std::string CombinaFerriSG(const std::string& S, const std::string& P);

TableCells TabellaArmatureSG(const ArmatureTrattiSG& a);
inline constexpr std::string_view kLarghezzeArmatureSG = "1755;1755;1755;1755;1755;1755";

}  // namespace dunor
