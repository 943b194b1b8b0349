#pragma once
// Classification of a steel cross-section into classes 1 to 4 from the width-to-thickness ratios
// of its plates: under compression, under bending, under axial force with bending, and the class
// of the section (the largest of the three). Units: cm, kg, kg/cm².
#include <string>

#include "common/records/profilo_acciaio.h"

namespace dunor::acciaio {

struct DatiClasseSez {
    std::string TipoSezione;   // section-type text; its first 11 characters, trimmed, are the family key
    ProfiloAcciaio Profilato;  // the profile as the catalogue filled it
    double Fyk = 0;            // yield strength [kg/cm²]
    double SforzoNormale = 0;  // N [kg], positive in compression
};

struct RisultatiClasseSez {
    double Epsilon = 0;  // √(2350 / fy)
    int ClasseSezN = 0;  // 1 … 4, 0 for a section of no known family
    int ClasseSezM = 0;
    int ClasseSezMN = 0;
    int ClasseSezione = 0;
    // The profile as the later checks read it: a profiled sheet has SpessoreAla = SpessoreAnima,
    // a solid section SpessoreAnima = its diameter 2r.
    ProfiloAcciaio Profilato;
};

RisultatiClasseSez ClasseSez(const DatiClasseSez& d);

// The family key of a section-type text: its first 11 characters, trimmed.
std::string ChiaveFamiglia(const std::string& tipo_sezione);

// Element classes (the strictest class whose limit the ratio c/t meets; 4 when none).
int ClasseSporgenteCompresso(double ct, double eps);
int ClasseInternoFlesso(double ct, double eps);
int ClasseInternoCompresso(double ct, double eps);
// Internal element under axial force with bending: alfa the compressed fraction of the plastic
// distribution, psi the elastic stress ratio.
int ClasseInternoPressoInflesso(double ct, double eps, double alfa, double psi);

}  // namespace dunor::acciaio
