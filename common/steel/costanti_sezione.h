#pragma once
// Section constants of a steel section for the member checks: imperfection factors, torsion and
// warping constants, shear area, the largest torsional shear stress, the extreme-fibre distances,
// the elastic moduli and the modulus used for bending. Units: cm, kg, kg·cm, kg/cm².
#include <string>
#include <vector>

#include "common/records/profilo_acciaio.h"

namespace dunor::acciaio {

struct DatiCostantiSez {
    std::string TipoSezione;
    ProfiloAcciaio Profilato;  // as the classification returned it
    double Fyk = 0;            // [kg/cm²]
    double InerziaXi = 0, InerziaEta = 0;        // principal second moments [cm⁴]
    double InerziaXOrig = 0, InerziaYOrig = 0;   // about the centroidal axes parallel to x and y
    bool SezioneSimmetrica = true;
    double XBaricentro = 0, YBaricentro = 0;
    std::vector<double> XPoligono, YPoligono;    // the outline (any order)
    // Mid-line nodes of a profiled sheet, in order along the sheet.
    std::vector<double> XLineaMedia, YLineaMedia;
    double MomentoTorcente = 0;                  // torque as typed [kg·m]
    // From the classification and, for a class 4 section, the effective section.
    int ClasseSezM = 0;
    double WeffY = 0;
};

enum class EsitoCostanti { Calcolate, SezioneNonProcessata, SezioneGenerica };

struct RisultatiCostantiSez {
    EsitoCostanti Esito = EsitoCostanti::SezioneNonProcessata;
    std::string Messaggio;  // the message shown when the section has no rule
    double AlfaY = 0, AlfaZ = 0;                 // flexural buckling imperfection factors
    double AlfaLT = 0, LambdaLT0 = 0, BetaLT = 0;  // lateral-torsional buckling
    double InerziaTorsionale = 0;  // It [cm⁴], also in Profilato.CostanteTorsione
    double Ingobbamento = 0;       // Iw [cm⁶], also in Profilato.CostanteIngobbamento
    double AreaTaglio = 0;         // Av [cm²]
    double TauTorsioneMax = 0;     // [kg/cm²]
    double DistFibraY = 0, DistFibraZ = 0;  // centroid to the extreme fibres [cm]
    double WelY = 0, WelZ = 0;     // least elastic moduli [cm³]
    double ModuloResistenteY = 0;  // modulus for bending about y [cm³]
    int NumElementiProf = 0;                // profiled sheet: segments of the mid-line
    std::vector<double> LunghezzaElemento;  // their lengths, 0 … n − 1
    ProfiloAcciaio Profilato;      // with the constants written back
};

// Largest shear stress of a solid rectangle of sides h and b under the torque T [kg·cm], and
// its torsion constant.
double TauTorsioneRettangolo(double T, double h, double b);
double InerziaTorsionaleRettangolo(double h, double b);

// Plastic section modulus about a horizontal axis of a section made of trapezoidal layers:
// each layer runs from y0 to y1 and its width goes linearly from w0 to w1.
struct StratoSezione {
    double y0, y1, w0, w1;
};
double ModuloPlasticoStrati(const std::vector<StratoSezione>& strati);

RisultatiCostantiSez CostantiSezione(const DatiCostantiSez& d);

}  // namespace dunor::acciaio
