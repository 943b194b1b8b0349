#pragma once
// Section-verification group of the program-wide state: shared by the section module, its
// dialogs, the steel modules and the section checks. Lengths in cm, areas in cm².
//
// The section polygon XPoligono, YPoligono holds vertices 1 … NumVerticiPoligono (its arrays
// may be dimensioned larger); every routine that reads it checks the count against the arrays.
#include <string>

#include "common/records/profilo_acciaio.h"
#include "common/records/strato_ferri.h"
#include "runtime/checked.h"
#include "common/stato.h"

namespace dunor {

struct StatoSezioneVerifica {
    std::string TipoSezione;   // "rettangolare", "circolare", texts beginning "Profilato " …
    std::string TipoVerifica;  // "TA_PresFles", "SLU_Dominio" … (the "Verifiche" menu)
    std::string UltimaVerificaSL, UltimaVerificaTA;  // restored when the method switches back
    std::string ChiaveProfilo;  // last catalogue profile: item number, "-", the menu's name
    ProfiloAcciaio Profilato;
    rt::Array<double> XProfilo, YProfilo;  // outline built from a profile or a standard shape

    rt::Array<double> XPoligono, YPoligono;  // the section polygon, 1 … NumVerticiPoligono
    int NumVerticiPoligono = 0;
    double XBaricentroSez = 0, YBaricentroSez = 0;  // centroid handed to the polygonal checks

    int VerticeYMax = 0, VerticeYMin = 0, VerticeXMax = 0, VerticeXMin = 0;
    int NumVerticiSup = 0, NumVerticiInf = 0;   // vertices of the upper and lower bases
    rt::Array<int> VerticiSup, VerticiInf;
    int NumVerticiNocciolo = 0;                 // central core of inertia
    rt::Array<double> XNocciolo, YNocciolo;

    double CopriferroSup = 0, CopriferroInf = 0;  // [cm]
    double AreaFeSup = 0, AreaFeInf = 0;          // [cm²]
    StratoFerri FerriSup, FerriInf;
    int EscludiFerri = 0;          // 1: check without bars
    int Parziale = 0;              // 1: cracked section
    int DiagrammaTensioni = 0;     // 1: draw the stress diagram
    int ArmaturaPerimetrale = 0;   // 1: all bars in FerriSup, along the perimeter
    double Kmod = 0;               // timber modification factor
    double PesoSpecMateriale = 0;  // [kg/m³]: 2500 concrete, 7850 steel, 600 timber
    double SforzoNormaleSez = 0;   // the input axial force, for the domain dialog and cracking
    bool SezioneVerificata = false;  // the last shear, service-stress or crack check passed
    int TipoForo = 0;              // shape 0 … 4 of the slab opening
    // Stiffeners of a profiled sheet: end-flange, middle-flange and per-web counts, and plates per
    // flange stiffener (3 flat-bottomed trapezoid, 2 V, 1 single plate).
    int NumIrrigSup = 0, NumIrrigInf = 0, NumIrrigAnima = 0, PiattiIrrig = 0;
};

inline StatoSezioneVerifica SezioneVerifica;
inline const bool registrato_SezioneVerifica =
    registra_azzeramento([] { SezioneVerifica = {}; });

}  // namespace dunor
