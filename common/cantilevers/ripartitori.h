#pragma once
// The distribution bars of a cantilever slab, alike in the corner and the lateral cantilever:
// a fifth of the main steel of one joist strip, spread per metre. Lengths in cm, loads per unit
// area (kg/m²), stresses in kg/cm², diameters in mm.
#include <string>

namespace dunor {

struct IngressoRipartitori {
    double CaricoCalcolo = 0;      // qd [kg/m²]
    double Luce = 0;               // L, the cantilever's span [cm]
    double Interasse = 0;          // i, the joist spacing [cm]
    double SigmaFe = 0;            // the steel's working stress (fyd in limit states)
    double AltezzaUtile = 0;       // h − c [cm]
    int FiMinRipart = 8;           // the least diameter [mm]
    std::string Membro = "ripartitori della soletta";  // named when no diameter will do
};

struct Ripartitori {
    bool Riuscito = false;
    std::string Messaggio;
    double MomentoStriscia = 0;  // Mj = qd (L/100)²/2 · i/100 [kg·m]
    double AreaStriscia = 0;     // Asj = 100 Mj / (σs 0.9 (h − c)) [cm²]
    int Passo = 0;               // a multiple of 5, 15 … 30 [cm]
    int Diametro = 0;            // [mm]
    std::string Testo;           // "ø8/30 cm"
};

// From FiMinRipart up in steps of 2 mm: the spacing that gives a fifth of Asj per joist
// spacing, rounded to the nearest cm, then down to a multiple of 5, at most 30; a spacing below
// 15 takes the next diameter. A diameter past the cantilevers' largest fails.
Ripartitori ProgettaRipartitori(const IngressoRipartitori& in);

}  // namespace dunor
