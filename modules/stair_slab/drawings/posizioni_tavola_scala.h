#pragma once
// Where the blocks of the stair's construction sheet go one below the other: the shear axis under
// the moment axis, the longitudinal section and the bar schedule under them (their place depends
// on which support and hairpin bars exist), and the two dashed support axes. Plain numbers, so
// that every pass of the sheet (screen, printer, DXF) and its tests place them alike.
#include <stdexcept>
#include <vector>

namespace dunor {

struct IngressoPosizioniTavola {
    double Y0 = 0;                  // ordinate of the moment axis on the sheet
    double MomentoMaxAss = 0;       // largest absolute design moment of the span
    double TaglioMax = 0, TaglioMaxNeg = 0;
    double ScalaMomenti = 1;        // moment (and shear) per drawing unit, at least 1
    double Dislivello = 0;          // right landing minus left landing, cm (not 0)
    double DistanzaArmature = 0;    // h − 2 c, between the two bar layers
    // Whether each bar description is empty (the bar is not there: its slot goes).
    bool VuotaInfAppS = false, VuotaAppS = false, VuotaMolS = false;
    bool VuotaInfAppD = false, VuotaAppD = false, VuotaMolD = false;
};

struct PosizioniTavola {
    double D1 = 0;                      // moment axis to shear axis
    double YTaglio = 0;                 // the shear axis, Y0 − D1
    double L0 = 0, S3 = 0;              // the stacking's depth and one bar slot (f + 22.5)
    double QuotaSezioneEsecutivo = 0;   // Y0 down to the underside of the left support beam
    double YRifArm = 0;                 // the bar schedule's reference ordinate (absolute)
    double YBase = 0;                   // the underside of the left support beam, Y0 − m
    double YAsseSx = 0, LunghezzaAsseSx = 0;  // the left support axis: top and length downward
    double YAsseDx = 0, LunghezzaAsseDx = 0;  // the right support axis
};

// std::invalid_argument for a level difference of 0 or a scale below 1 (the input check and the
// design refuse both before any sheet).
PosizioniTavola PosizioniTavolaScala(const IngressoPosizioniTavola& in);

// The dashes of a support axis going down from `y` over `lunghezza`: a dash of 4, then a gap of 8
// and a dash of 4 once for every 12 of the length (counted from 1), as pairs (top, bottom).
struct TrattoAsse {
    double alto = 0, basso = 0;
};
std::vector<TrattoAsse> TrattiAsseAppoggio(double y, double lunghezza);

}  // namespace dunor
