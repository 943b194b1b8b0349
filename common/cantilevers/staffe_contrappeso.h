#pragma once
// The stirrups of a cantilever's counterweight member (the corner cantilever's counterweight
// beam, the lateral cantilever's counterweight joists): the area per metre its shear asks for,
// the diameter and the spacing. Lengths in cm, diameters in mm, forces in kg (daN), stresses in
// kg/cm² (daN/cm²).
#include <string>

namespace dunor {

// The largest bar diameter any search of the cantilevers' runs may reach [mm].
inline constexpr int kDiametroMassimoSbalzo = 30;
// What a search says when even that diameter is not enough; the member is named after it.
inline constexpr const char* kNessunDiametroSbalzo = "Nessun diametro disponibile soddisfa la verifica.";

// The message of an exhausted search for `membro` ("trave di contrappeso" …).
std::string MessaggioNessunDiametro(const std::string& membro);

struct IngressoStaffeContrappeso {
    double Taglio = 0;        // V, the member's shear [kg]
    double SigmaFe = 0;       // the steel's working stress (fyd in limit states)
    double AltezzaUtile = 0;  // d = depth less cover [cm]
    int FiPrincipale = 0;     // Φc of the main bars [mm], for the spacing cap 12 Φc/10
    int FiMinStaf = 8;        // the least stirrup diameter [mm]
    double PassoMinStaf = 0;  // the least spacing [cm]
    double AncorUncino = 0;   // the least hook [cm]
    int Bracci = 2;           // legs of one stirrup
    double AreaMinima = 0;    // the least area per metre whatever the shear [cm²/m]
    std::string Membro;       // named by the message of an exhausted search
};

struct StaffeContrappeso {
    bool Riuscito = false;
    std::string Messaggio;      // why not, Italian
    double AreaStaffeNec = 0;   // 100 |V| / (σs 0.9 d), at least AreaMinima [cm²/m]
    double StaffeAlMetro = 0;   // of the accepted diameter
    int Passo = 0;              // whole cm
    int Diametro = 0;           // Φw [mm]
    std::string Testo;          // "ø8/20 cm"
    std::string TestoDiametro;  // "ø8"
    double Uncino = 0;          // 0.3 Φw rounded up, at least AncorUncino [cm]
};

// From FiMinStaf up in steps of 2 mm: the spacing 100/(area per metre / (legs × one bar's area)),
// capped in order at 0.8 d, 30 and 12 Φc/10 (each rounded to the nearest cm), is accepted when it
// is not below PassoMinStaf. When the caps hold the spacing so that a larger diameter changes
// nothing, the third pass with the same spacing as the pass before takes back the diameter of
// four passes before with that spacing. A diameter past kDiametroMassimoSbalzo fails.
StaffeContrappeso ProgettaStaffeContrappeso(const IngressoStaffeContrappeso& in);

}  // namespace dunor
