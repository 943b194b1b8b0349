#pragma once
// Second moment of area Isl of a group of longitudinal stiffeners welded to the web of a steel
// profile, with the strips of web that work with them (15·ε·t beyond the outer stiffeners on
// each side). One stiffener is an L: a leg a × b standing on the web face and a lip of height c
// and thickness b at its end. The nine arrangements place one to six stiffeners at one to three
// positions s apart, on one face or on both faces of the web.
#include <string>

namespace dunor::acciaio {

struct DisposizioneIrrigidenti {
    int Posizioni = 1;       // places along the web, s apart
    int PrimaFaccia = 1;     // stiffeners on the first face
    int FacciaOpposta = 0;   // stiffeners on the opposite face
    bool PiuDiDue = false;   // the shear check's "Più di due" (else "Uno o due")
    bool UsaInterasse = false;
};

// Arrangement 1 … 9; any other value is arrangement 1.
DisposizioneIrrigidenti Disposizione(int tipo);

struct MomentoIrrigidenti {
    bool Valido = false;
    std::string Messaggio;  // why Isl could not be computed
    // The leg depth and the lip height as used [mm]: each raised to the thickness b when smaller.
    double a_mm = 0, c_mm = 0;
    double e = 0;    // web strip beyond the outer stiffeners, each side [cm]
    double A = 0;    // area of the group [cm²]
    double yc = 0;   // centroid from the opposite face of the web [cm]
    double Isl = 0;  // [cm⁴]
};

// a, b, c, s in millimetres as typed; t the web thickness [cm], fy [kg/cm²].
MomentoIrrigidenti MomentoInerziaIrrigidenti(int tipo, double a, double b, double c, double s, double t, double fy);

}  // namespace dunor::acciaio
