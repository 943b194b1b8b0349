#pragma once
// What a run of the lateral cantilever reads besides its record and the materials: the module
// options it designs with and the combination factors of the variable load; the run's messages.
#include <string>

namespace dunor {

// The options of the run, from the working module options (Dunor.cfg's ***4 block or the
// project's), with the defaults of that block.
struct OpzioniSbalzoLat {
    int FiMinPrinc = 12;     // smallest main bar [mm]
    int FiMinStaf = 8;       // smallest stirrup [mm]
    int FiMinRipart = 8;     // smallest distribution bar [mm]
    double PassoMinStaf = 5; // smallest stirrup spacing [cm]
    double AncorUncino = 10; // least hook length of a stirrup [cm]
    double Lateriz = 25;     // width of a block of the floor behind [cm]
    double Psi1 = 0.5;       // frequent and quasi-permanent factors of the variable load
    double Psi2 = 0.3;
};

// The largest bar the searches may reach [mm] (also the diameter-increasing commands' bound).
inline constexpr int kFiMaxSbalzoLat = 30;
// No counterweight joist spacing reaches past eight blocks.
inline constexpr int kBlocchiMaxContrappeso = 8;

inline constexpr const char* kNessunCaricoSbalzoLat = "Non è stato individuato alcun carico utile.";
inline constexpr const char* kNessunDiametroSbalzoLat = "Nessun diametro disponibile soddisfa la verifica.";
inline constexpr const char* kZonaPienaSbalzoLat =
    "Il solaio adiacente non può fare da contrappeso: occorre una zona piena.";

}  // namespace dunor
