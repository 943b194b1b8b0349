#pragma once
// The floor slab as the analysis works on it: its own copy of the slab's data, which the run
// switches to metres and to design values. Each switch records the state it left, so a repeated
// switch, or a return without the switch, changes nothing; the slab's data record itself is
// never touched by a run.
//
// Indices as in solaio_dati.h: span 0 … NumCampate + 1 (0 the left cantilever, NumCampate + 1
// the right one, a cantilever of length 0 does not exist); support 1 … NumCampate + 1 (element 0
// unused), the left end of span j.
#include <string>
#include <vector>

namespace dunor {

// Partial factors of the loads in the method in force.
struct CoefficientiSolaio {
    double CoeffG1 = 1, CoeffG2 = 1, CoeffQ = 1;
};

struct SolaioCalcolo {
    int NumCampate = 0;
    int MetodoCalcolo = 0;         // 1 limit states, otherwise allowable stresses
    bool AnalisiTutteCdC = false;  // load patterns of the variable load (else all loaded)

    // Lengths switched between cm and m with the run (TrasformaInMetri / TrasformaInCentimetri).
    double AltezzaSolaio = 0;       // H
    double SpessoreSoletta = 0;     // s
    double LarghezzaNervatura = 0;  // b
    double InterasseTravetti = 0;   // i
    double AltezzaSbalzoSin = 0, AltezzaSbalzoDes = 0;
    std::vector<double> LuceCampata;  // 0 … n + 1; 0 and n + 1 the cantilever lengths

    // Lengths that stay in cm throughout.
    double LuceSbalzoSin = 0, LuceSbalzoDes = 0;
    double Copriferro = 0, FasciaPiena = 0;
    std::vector<std::string> NomeAppoggio;  // 1 … n + 1
    std::vector<double> BaseAppoggio;       // 1 … n + 1
    std::vector<double> AltezzaAppoggio;    // 1 … n + 1

    // Loads per m² of slab, 0 … n + 1 (0 and n + 1 the cantilevers' own boxes): the values in
    // force (design values once ValoriDiCalcolo is set) and the characteristic ones, kept.
    std::vector<double> CaricoG1, CaricoG2, CaricoQ;
    std::vector<double> CaricoG1Car, CaricoG2Car, CaricoQCar;
    CoefficientiSolaio Coefficienti;

    // Stresses the design's formulas use (kg/cm²): the allowable ones of the boxes, or in
    // limit states the design strengths Fcd and Fyd.
    double SigmaCAmm = 0, SigmaFeAmm = 0;
    double TauC0 = 0, TauC1 = 0, TauTorsione = 0;
    double CoeffOmog = 0;

    bool InMetri = false;          // the switched lengths are in m (else cm)
    bool ValoriDiCalcolo = false;  // the loads hold design values (else characteristic)

    int n() const { return NumCampate; }
};

}  // namespace dunor
