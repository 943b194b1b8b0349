#pragma once
// The footing's own design after the soil part of the run: rigid or flexible, the shear and the
// moment of each overhang at its column face, the height and step checks, one bar diameter for
// both directions, the bending bars, and the bent-up bars and stirrups for shear and punching.
// Plain numbers in, plain numbers out; the section checks are elsewhere.
//
// Units: cm, kg, kg/cm², moments kgcm, bar diameters mm, bar areas cm².
#include <string>
#include <vector>

namespace dunor {

// What the design reads. Loads are design values; the weights are those on the footing's
// underside (the footing and the soil over it, not the blinding), taken as spread evenly over
// its plan.
struct IngressoProgettoPlinto {
    int MetodoCalcolo = 0;          // 1 limit states, else allowable stresses
    double Lx = 0, Ly = 0, H = 0;   // footing sides and height
    double AltezzaRisega = 0;       // height of the vertical step at the base
    double Copriferro = 0;
    double ax = 0, ay = 0;          // column sides in X and Y
    double ex0 = 0, ey0 = 0;        // column offset with its sign (+ "Destra", + "Alto")
    // Kerb beyond each column face: X plus, X minus, Y plus, Y minus.
    double CordoloXp = 0, CordoloXm = 0, CordoloYp = 0, CordoloYm = 0;
    double N = 0;                   // design column force
    double Mx = 0, My = 0;          // design column moments at the column foot [kgcm]
    double Hx = 0, Hy = 0;          // design horizontal forces at the column foot [kg]
    double PesoSopra = 0;           // design weight of footing and soil over it
    double AngoloRigidezza = 45;    // [°]
    double SigmaC = 0, SigmaS = 0;  // working stresses (reduced)
    double CoeffOmog = 15;
    double TauC0 = 0;
    double SigSLim = 0;             // steel stress limit of the limit-state method
    int FiMinPrinc = 12, FiMinStaf = 8;  // [mm]
    double AncorUncino = 0;         // least hook length [cm]
};

// The overhang on one side of the column: its length beyond the face, the force of the soil on
// it and the moment at the face.
struct SbalzoPlinto {
    double a = 0;
    double Angolo = 0;   // of its sloped face [°]
    double Forza = 0;    // [kg]
    double Momento = 0;  // [kgcm]
};

// The largest diameter the search may lay [mm].
inline constexpr int kFiMaxPlinto = 30;

struct ProgettoPlinto {
    bool Riuscito = false;
    std::string Messaggio;                // why not, when Riuscito is false
    std::vector<std::string> Avvisi;      // warnings shown while the run goes on

    bool Rigido = false;
    double EccentricitaRisX = 0, EccentricitaRisY = 0;  // of the column actions alone [cm]
    SbalzoPlinto Xp, Xm, Yp, Ym;          // X plus, X minus, Y plus, Y minus
    double TaglioMaxX = 0, TaglioMaxY = 0;
    double MomentoMaxX = 0, MomentoMaxY = 0, MomentoMax = 0;
    char DirezioneMax = 'X';
    double AltezzaConsigliata = 0;        // hr of the height check, a multiple of 5
    double TauPerimetroPilastro = 0;
    double AltezzaRisega = 0;             // the step as designed (H when above 3H/4)

    double AreaFerriRichX = 0, AreaFerriRichY = 0, AreaFerriRichMax = 0;
    int Diametro = 0;                     // main diameter [mm]
    int NumFerriProva = 0;
    double InterferroProva = 0;
    bool InterferroInsufficiente = false; // nothing fitted up to kFiMaxPlinto: no design
    int NumFerriX = 0, NumFerriY = 0;
    double AreaFerriX = 0, AreaFerriY = 0;
    std::string ArmFlessioneX, ArmFlessioneY;

    double AreaPiegatiTaglioX = 0, AreaPiegatiTaglioY = 0;
    int NumPiegatiTaglioX = 0, NumPiegatiTaglioY = 0;
    std::string PiegatiTaglioX, PiegatiTaglioY;
    int DiametroStaffe = 0;               // [mm]
    double AreaStaffeX = 0, AreaStaffeY = 0;  // required (flexible only)
    int NumStaffeX = 0, NumStaffeY = 0;
    double AreaStaffeFornitaX = 0, AreaStaffeFornitaY = 0;
    std::string ArmStaffeX, ArmStaffeY;
    std::string TestoPiegati;

    double PerimetroPunzonamento = 0;     // u = 2 (ax + ay) + 3π d
    double ForzaPunzonamento = 0;
    double AreaPiegatiPunzX = 0, AreaPiegatiPunzY = 0;
    int NumPiegatiPunzX = 0, NumPiegatiPunzY = 0;
    std::string PiegatiPunzX, PiegatiPunzY;
    int NumPiegatiX = 0, NumPiegatiY = 0;
    std::string TestoPiegatiX, TestoPiegatiY;
    double LunghezzaUncino = 0;
};

// Force and moment about the face of the soil on one overhang, in one direction: the whole load
// Ntot at e (about the footing's centre) on the side L, width W, by the linear law with partial
// contact, over the stretch from the face at xf to the end at xe (either order), less the weight
// `peso` spread over L. False when the resultant is not inside the side (no contact to speak of).
bool AzioniSbalzo(double Ntot, double e, double L, double W, double peso, double xf, double xe,
                  double& forza, double& momento);

// How many bars of diameter fi [mm] lie side by side inside the covers across a width W [cm]: no
// layout of a footing holds more (the bars of X lie across the Y side, those of Y across X). None
// for a diameter not above 0 or a width within the covers.
long BarreCheStanno(double W, double copriferro, int fi);

// "10ø16", and "2 staffe ø16".
std::string TestoFerriPlinto(int n, int fi);
std::string TestoStaffePlinto(int n, int fi);

ProgettoPlinto ProgettaPlinto(const IngressoProgettoPlinto& in);

}  // namespace dunor
