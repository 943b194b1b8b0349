#pragma once
// The results of one run of the knee-beam stair: outcome and message, the run's copy, the values
// of the two schemes, the envelope arrays by whole centimetre, the values just past the point
// actions, the extremes and the service ratios. A failed run holds no numbers.
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_calcolo.h"
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"

namespace dunor {

// The value just past a force or couple met by the sampling: the stretch letter ("S", "C",
// "D") or empty, and the shear (force) or moment (couple) there.
struct DopoAzioneScalaG {
    std::string Tratto;
    double Valore = 0;
    bool operator==(const DopoAzioneScalaG&) const = default;
};

// Values of the two schemes that the internal forces rest on.
struct SchemiScalaG {
    // Hinged scheme: support moments [kgm] (MomentoAppoggioDx is the hogging value, positive)
    // and reactions [kg].
    double MomentoAppoggioSx = 0, MomentoAppoggioDx = 0, ReazioneSx = 0, ReazioneDx = 0;
    // Fixed-end scheme between the inner faces: clear spans [cm], the left face's reaction [kg]
    // and the hogging fixed-end moments at both faces [kgm].
    double LuceNettaPianerottoloSx = 0, LuceNettaRampa = 0, LuceNettaPianerottoloDx = 0, LuceNetta = 0;
    double ReazioneIncastroSx = 0, MomentoIncastroSx = 0, MomentoIncastroDx = 0;
};

struct RisultatiScalaG {
    bool riuscito = false;
    std::string messaggio;             // why the run failed
    std::vector<std::string> avvisi;   // what the run decided on its own (ratios set to 1)

    ScalaGCalcolo Calcolo;
    SchemiScalaG Schemi;

    // Envelopes: Sin from the left tip, Cam and Incas from the left support axis, Des from the
    // right support axis; zero where not computed.
    std::vector<double> MomentoSin, TaglioSin, MomentoCam, TaglioCam, MomentoDes, TaglioDes, MomentoIncas,
        TaglioIncas;
    DopoAzioneScalaG DopoF1, DopoF2, DopoM1, DopoM2;  // TrattoF1/TaglioDopoF1 … TrattoM2/MomentoDopoM2

    // Extremes over the whole beam, abscissas [cm] from the left support axis.
    double MomentoMaxPos = 0, AscissaMomentoMaxPos = 0, MomentoMaxNeg = 0, AscissaMomentoMaxNeg = 0;
    double TaglioMaxPos = 0, AscissaTaglioMaxPos = 0, TaglioMaxNeg = 0, AscissaTaglioMaxNeg = 0;

    // Service value / design value.
    double RapportoRaraGinocchio = 1, RapportoFreqGinocchio = 1, RapportoQPGinocchio = 1;
    double RapportoRaraGradino = 1, RapportoFreqGradino = 1, RapportoQPGradino = 1;
    double RapportoRaraPianerottolo = 1, RapportoFreqPianerottolo = 1, RapportoQPPianerottolo = 1;
    double RapportoRaraTestata = 1, RapportoFreqTestata = 1, RapportoQPTestata = 1;

    // The design that closes the run.
    ProgettoScalaG Progetto;
};

}  // namespace dunor
