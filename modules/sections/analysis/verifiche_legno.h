#pragma once
// Limit-state checks of a timber section (EN 1995-1-1, EN 1995-1-2): bending, tension and
// compression with bending, shear with torsion and bearing; lateral-torsional and column
// stability; instantaneous and final deflections; and the resistance of the rectangle reduced by
// charring. Each check is a ratio that must not exceed 1. Every value is computed afresh at each
// run: a branch that does not apply leaves its values 0 and its flag false.
//
// Units: kg, cm, kg/cm²; moments typed in kg·m; loads in kg/m; deflections in mm.
#include <string>

#include "modules/sections/analysis/fattori_legno.h"
#include "modules/sections/materials/materiali_sezione.h"

namespace dunor::sez {

struct DatiLegnoSL {
    ProprietaLegno classe;
    FattoriLegno f;                       // strengths, factors, member, loads and fire section
    std::string TipoSezione;              // "rettangolare" for the fire check
    double Base = 0, Altezza = 0;         // b, h [cm]
    double Area = 0, XBaricentro = 0, YBaricentro = 0;
    double InerziaXi = 0, InerziaEta = 0, RaggioXi = 0, RaggioEta = 0;
    double InerziaTorsionale = 0, ModuloTorsionale = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // extreme vertices [cm]
    double SforzoNormale = 0;             // N [kg], compression positive
    double MomentoX = 0, MomentoY = 0;    // [kg·m]
    double Taglio = 0, MomentoTorcente = 0;  // [kg], [kg·m]
    int VincoliXY = 0, VincoliXZ = 0;     // 0 pinned–pinned, 1 fixed–free, 2 fixed–fixed, 3 fixed–pinned
};

struct EsitoLegnoSL {
    bool valido = false;
    std::string messaggio;
    // stresses and resistance
    double SigmaT0D = 0, SigmaC0D = 0, SigmaMyD = 0, SigmaMzD = 0, TauD = 0, TauTorD = 0, SigmaC90D = 0;
    double WyMin = 0, WzMin = 0;
    double VerFlessione1 = 0, VerFlessione2 = 0, VerTensoFlessione1 = 0, VerTensoFlessione2 = 0;
    double VerPressoFlessione1 = 0, VerPressoFlessione2 = 0, VerTaglioTorsione = 0;
    // bearing
    bool Appoggio = false;
    double QFondamentale = 0, F90d = 0, Kc90 = 0, VerCompressioneOrt = 0;
    // lateral stability
    bool StabilitaLaterale = false;
    double LunghEfficaceM = 0, SigmaMCrit = 0, LambdaRelM = 0, KcritM = 1;
    double VerStabLaterale = 0, VerInstabTensoFlessione = 0, VerInstabFlessDeviata = 0, VerInstabFlessDeviata2 = 0;
    double VerInstabTensoFlessDeviata = 0, VerInstabTensoFlessDeviata2 = 0;
    // column stability
    bool StabilitaColonna = false;
    double LunghLiberaY = 0, LunghLiberaZ = 0, Snellezza = 0, LambdaRelC = 0, KcritC = 1, VerInstabCompressione = 0;
    double LambdaRelCY = 0, LambdaRelCZ = 0, KcY = 0, KcZ = 0, KcritCY = 1, KcritCZ = 1;
    double VerInstabPressoFlessY = 0, VerInstabPressoFlessZ = 0;
    double VerInstabPressoFlessione = 0, VerInstabPressoFlessione2 = 0, VerInstabPressoFlessione3 = 0,
           VerInstabPressoFlessione4 = 0;
    // deflections [mm]
    double FrecciaIstG = 0, FrecciaIstQ = 0, FrecciaIstTot = 0, FrecciaFinG = 0, FrecciaInizQP = 0;
    double FrecciaCreep = 0, FrecciaFinQ = 0, FrecciaFinTot = 0, FrecciaIstMax = 0, FrecciaFinMax = 0;
    double CaricoPermLineare = 0, CaricoVarLineare = 0;
    // fire
    bool FuocoCalcolato = false;          // rectangles with a reduced section only
    double EtaFi = 0, CaricoPermanenteSLU = 0, CaricoIncendio = 0;
    double NdFi = 0, MydFi = 0, MzdFi = 0, VdFi = 0, MtordFi = 0, WyFi = 0, WzFi = 0, WtFi = 0;
    double SigmaMyFiD = 0, SigmaMzFiD = 0, SigmaT0FiD = 0, SigmaC0FiD = 0, TauFiD = 0, TauTorFiD = 0;
    double VerFlessioneFi1 = 0, VerFlessioneFi2 = 0, VerTensoFlessioneFi1 = 0, VerTensoFlessioneFi2 = 0;
    double VerPressoFlessioneFi1 = 0, VerPressoFlessioneFi2 = 0, VerTaglioTorsioneFi = 0;
};

// kcrit of lateral-torsional buckling, EN 1995-1-1 (6.34): 1 up to λrel,m 0.75, 1.56 − 0.75 λ up
// to 1.4, 1/λ² beyond.
double KcritFlessione(double lambda_rel_m);

// Torsion modulus of a solid rectangle a ≥ t: a·t²/(3 + 1.8·t/a) [cm³].
double ModuloTorsioneRettangolo(double a, double t);

EsitoLegnoSL VerificaLegnoSL(const DatiLegnoSL& d);

}  // namespace dunor::sez
