#pragma once
// The footing as the run works on it: its own copy of the record's numbers with every load in
// design values and its partial factor kept beside it. The run builds it from the record and
// the geometry and never writes the record back, so the boxes, the project file and a later
// run in the other method always see what the user typed.
//
// Units as in plinto_dati.h: lengths cm, forces kg, moments kgm, unit weights kg/m³, stresses
// kg/cm², angles degrees.
#include <array>
#include <filesystem>
#include <string>

namespace dunor {

// The run's settings that are not in the record.
struct OpzioniPlinto {
    // Combination factors of load category 2 (frequent and quasi-permanent).
    double Psi1 = 0.5;
    double Psi2 = 0.3;
    // Partial factor of the bearing resistance in limit states: 2.3 is the factor R3 of the
    // Italian code's Table 6.4.I for shallow foundations, with the A1 load factors used here.
    double GammaR = 2.3;
    // Module options of the bars: least main and stirrup diameters [mm], least hook [cm].
    int FiMinPrinc = 12;
    int FiMinStaf = 8;
    double AncorUncino = 0;
    // The folder of the soil tables IrSqr.dat and IrStrip.dat.
    std::filesystem::path CartellaProgramma;
};

// One column action split into its three parts.
struct AzionePlinto {
    double G1 = 0, G2 = 0, Q = 0;
    double Totale() const { return G1 + G2 + Q; }
};

// The soil under the footing as the bearing formula reads it.
struct TerrenoPlinto {
    std::string Tipo;         // "Argilla" or "Sabbia"
    bool Drenate = false;     // drained conditions (clay)
    double Fi = 0;            // friction angle [°] (an angle of 0 is taken as 0.00001)
    double c = 0;             // cohesion [kg/cm²]
    double Eo = 0;            // undrained modulus [kg/cm²]
    double Gamma = 0;         // unit weight [kg/m³]
    double GammaSat = 0;      // saturated unit weight [kg/m³]
    double D = 0;             // depth of the foundation level (underside of the blinding) [cm]
    bool Falda = false;       // a water table is present
    double Zw = 0;            // depth of the water table [cm]
};

struct PlintoCalcolo {
    int MetodoCalcolo = 0;  // 1 limit states, else allowable stresses

    // Footing, column and blinding.
    double Lx = 0, Ly = 0;        // footing sides
    double H = 0;                 // footing height
    double AltezzaMagrone = 0;    // blinding thickness
    double Lmx = 0, Lmy = 0;      // blinding sides (the contact plane)
    double XCentroMagrone = 0, YCentroMagrone = 0;  // blinding centre in the footing's frame
    double EccX = 0, EccY = 0;    // column offset with its sign (+ "Destra", + "Alto")

    TerrenoPlinto Terreno;
    bool UsaCaricoLimite = false;  // T.A.: box 26 gives the allowable pressure
    double CaricoLimite = 0;       // box 26 [kg/cm²]
    double CoeffSicurezza = 0;     // T.A. safety factor on the bearing capacity

    // Column actions at the column foot, characteristic and design values.
    AzionePlinto Fv, Fx, Mx, Fy, My;            // as typed
    AzionePlinto FvD, FxD, MxD, FyD, MyD;       // design values
    AzionePlinto GammaFv, GammaFx, GammaMx, GammaFy, GammaMy;  // their partial factors
    // Weights of footing and blinding and of the soil above: characteristic, factor, design.
    double PesoPlinto = 0, GammaPesoPlinto = 1, PesoPlintoD = 0;
    double PesoTerreno = 0, GammaPesoTerreno = 1, PesoTerrenoD = 0;

    // Working stresses (S.L.: the design strengths) and the same reduced by RiduzioneTensioni.
    double SigmaC = 0, SigmaFe = 0, SigmaCRidotta = 0, SigmaFeRidotta = 0;
};

}  // namespace dunor
