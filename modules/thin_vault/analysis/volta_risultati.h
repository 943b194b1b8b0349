#pragma once
// What a thin vault run leaves for the report and the drawings. Moments in kg·m, forces in kg,
// membrane forces in kg/m, stresses in kg/cm², dimensions in cm, angles in radians.
#include <array>
#include <string>
#include <vector>

namespace dunor {

// A stress check: the forces and the two stresses, and whether both pass.
struct VerificaVolta {
    double Momento = 0, Sforzo = 0, Taglio = 0;
    double SigmaC = 0, SigmaF = 0;
    bool Soddisfatta = false;
};

struct ColmoVolta {
    double BaseColmo = 0;
    double AltezzaColmoMezzeria = 0, AltezzaColmoQuarto = 0, AltezzaColmoEstremo = 0;
    VerificaVolta MezzeriaTiro, MezzeriaEserc, QuartoTiro, QuartoEserc;
    double TaglioColmo = 0, TauColmo = 0;
    double AreaColmoInf = 0, AreaColmoSup = 0, AreaPareteColmo = 0, AreaStaffeColmo = 0;
    std::string FerriColmoInf, FerriColmoSup, FerriPareteColmo, StaffeColmo, StaffeColmoCentro;
    int BracciStaffeColmo = 0;
    bool PassoStaffeLimitato = false;
    double PesoProprio = 0;   // w [kg/m]
    double Eccentricita = 0;  // e [m]
    double X1 = 0, X2 = 0;    // forces the two ridges exchange at the crossing [kg]
    double AbbassamentoTiro = 0, AbbassamentoEserc = 0;  // [cm]
};

struct TimpanoVolta {
    double BaseTimpano = 0;
    double AltezzaTimpanoImposta = 0, AltezzaTimpanoMezzeria = 0, AltezzaTimpanoChiave = 0;
    double AltezzaImpostaVerificata = 0;  // the springing depth its checks used
    double AngoloFalda = 0;
    double PesoProprio = 0;  // wt [kg/m]
    double R1 = 0, R2 = 0, H1 = 0, H2 = 0;
    VerificaVolta MezzeriaTiro, MezzeriaEserc, ImpostaTiro, ImpostaEserc, ChiaveTiro, ChiaveEserc;
    double TauTimpano = 0;
    double AreaTimpanoInf = 0, AreaTimpanoSup = 0, AreaPareteTimpano = 0, AreaStaffeTimpano = 0;
    std::string FerriTimpanoInf, FerriTimpanoSup, FerriPareteTimpano, StaffeTimpano;
    int BracciStaffeTimpano = 0;
    bool PassoStaffeLimitato = false;
};

struct CatenaVolta {
    double TiroCatena = 0, AreaCatena = 0, TensioneCatena = 0, AperturaFessure = 0;
    double AreaFerriCatena = 0;
    std::string FerriCatena, StaffeCatena;
    bool PassoStaffeLimitato = false;
    double TauAderenza = 0, SigmaFeRidotta = 0, SigmaCTrazione = 0;
    double BaseCatena = 0, AltezzaCatena = 0, PesoProprio = 0;
};

struct PendiniVolta {
    double BasePendino = 10, AltezzaPendino = 0;
    std::string FerriPendino, StaffePendino;
};

struct PilastriVolta {
    double SforzoCopertura = 0;  // W/4, on the lead plate [kg]
    double PesoProprio = 0;      // of the side designed [kg]
    double SforzoPilastro = 0, MomentoPilastro = 0, TaglioPilastro = 0;
    double LatoPilastro = 0;
    std::string FerriPilastro, StaffePilastro;
    double AreaStaffePilastro = 0;
    double SigmaCPilastro = 0, SigmaFPilastro = 0, TauPilastro = 0;
    bool PassoStaffeLimitato = false;
    double TensionePiombo = 100, LatoLastraPiombo = 0;
    double AltezzaTotale = 0, CoeffVento = 0;  // Ht [m] and the coefficient of the uniform wind
};

// One point of the membrane grid over a quarter of the plan.
struct PuntoMembrana {
    double X = 0, Y = 0;  // [m]
    double SforzoMedio = 0, SforzoPrincipale1 = 0, SforzoPrincipale2 = 0;
    double AngoloBeta = 0;
    // γ0, and the first principal direction's angle in the plan, φ1 = atan(cos β cos γ0 (tan φ −
    // tan γ0) / cos α): what the report's table and the plan of the sheet show of the point.
    double Gamma0 = 0, AngoloPrimaDirezione = 0;
};

struct MembranaVolta {
    std::array<std::array<PuntoMembrana, 11>, 11> Griglia{};  // [i along x][j along y]
    double SforzoMaxCompressione = 0, SforzoMaxTrazione = 0;
    double AreaMembrana = 0, AreaFerriMembrana = 0, AreaRete = 0;
    std::string ArmaturaMembrana, ReteSuperiore, ReteInferiore;
    double CopriferroMembrana = 0, SigmaFMembrana = 0, SigmaCMembrana = 0, AperturaFessure = 0;
};

struct RisultatiVolta {
    bool Riuscito = false;
    std::string Messaggio;              // why the run failed (Italian); empty on success
    std::vector<std::string> Avvisi;    // warnings of a run that went on (buckling)
    double CopriferroVolta = 0;         // cover of the members [cm]
    double SpessoreMembrana = 0;        // shell thickness [m]
    double CostanteParaboloide = 0;     // k [m]
    double SforzoTangenziale = 0;       // T [kg/m]
    double CaricoCriticoPrima = 0;      // Ncrit [kg/m]
    double CaricoLimiteSeconda = 0;     // Qlim
    bool InstabilitaPrima = false, InstabilitaSeconda = false;  // true: the check fails
    ColmoVolta Colmo;
    TimpanoVolta Timpano;
    CatenaVolta Catena;
    PendiniVolta Pendini;
    PilastriVolta Pilastri;
    MembranaVolta Membrana;
};

}  // namespace dunor
