#pragma once
// The limit-state checks of the knee beam's eight sections as the report prints them: for each
// block of sections with the same actions, the ultimate lines (neutral axis, resisting moment,
// shear, torsion, their interaction) and, where the moment is not 0, the stress and crack lines;
// each line a value, its limit and whether it fails. Plain records: the report writer prints
// them and marks only the failing lines; the verdict counts exactly those.
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_progetto.h"

namespace dunor {

// The limits and the service ratios the lines compare with.
struct LimitiVerificheSLSG {
    double RapportoAsseNeutroLim = 0.45;
    double SigCLimRara = 0, SigSLim2 = 0, SigCLimQP = 0, SigSLim = 0;  // stresses
    double WLim1 = 0.4, WLim2 = 0.3;                                    // [mm], frequent, q.-perm.
    double CoeffRara = 1, CoeffQP = 1, CoeffFreq = 1;
    double AltezzaTrave = 0, Copriferro = 0;                            // [cm]
};

enum class VoceVerificaSG {
    AsseNeutro, MomentoResistente, TaglioCls, TaglioStaffe, TaglioBielle, TorsioneBielle, TorsioneStaffe,
    TorsioneLongitudinale, Interazione,
    MomentoRara, SigmaCRara, SigmaSRara, MomentoQP, SigmaCQP, SigmaSQP,
    MomentoFessQP, AmpiezzaQP, MomentoFessFreq, AmpiezzaFreq
};

struct LineaVerificaSG {
    VoceVerificaSG Voce{};
    double Valore = 0;
    double Limite = 0;     // the demand or the limit it is set against (0 where none)
    bool Prova = false;    // a test (else a line for information)
    bool Fallita = false;  // the test fails: this line, and only this one, is marked
};

struct BloccoVerificheSG {
    int Numero = 0;              // the section verified (1 … 8)
    std::vector<int> Riferimenti;  // the sections its header names, Numero first
    double RapportoXD = 0;       // x/d of the neutral-axis line
    bool NonFessurataQP = false, NonFessurataFreq = false;
    std::vector<LineaVerificaSG> Linee;
};

struct VerificheSLSG {
    std::vector<BloccoVerificheSG> Blocchi;
    int Fallite = 0;         // the marked lines, no more
    std::string errore;      // why the checks cannot be written ("" when they can)
};

// The checks of the sections in rank order (Numero), a run of consecutive ranks with the same M,
// shear and torsion verified once. A member with stirrups fails in shear only when the shear
// exceeds VRsd or VRcd: the line of the concrete alone is then for information; without
// stirrups (VRsd 0) the concrete alone is tested. An effective depth not above 0 gives `errore`.
VerificheSLSG VerificheSLGinocchioSG(const SezioniGinocchioScalaG& sz, const LimitiVerificheSLSG& l);

}  // namespace dunor
