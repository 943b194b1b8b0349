#pragma once
// The design run of a column stack: the loads of one typical floor with their partial factors
// and the combination ratios, the variable load of each floor by the chosen rule, the axial
// force summed from the roof down with each storey's own weight (a structural permanent load:
// γG1 in the design force, whole in the service ones), and for every storey from the
// top down a rectangle grown from 30 × 30 until its concrete carries the force, its bars and
// stirrups, its moments about both axes and its checks (pilastri_sezione.h); a storey that fails
// grows by 10 cm of base and is designed again.
//
// Units: cm, kg, kg/cm², kg·m, diameters in mm.
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/analysis/pilastri_sezione.h"

namespace dunor {

inline constexpr const char* kMessaggioNessunCaricoPilastri = "Non è stato individuato alcun carico utile.";
inline constexpr const char* kMessaggioCaricoNegativoPilastri =
    "Carico di piano negativo: la pilastrata deve essere compressa.";
// The largest side a storey's section may reach.
inline constexpr double kLatoMassimoPilastri = 300;

// The module options and the load category's factors the run takes.
struct OpzioniProgettoPilastri {
    double FiMinPrinc = 12;   // smallest main bar [mm] (the run takes 12 at least)
    double FiMinStaf = 6;     // smallest stirrup [mm]
    double PassoMinStaf = 0;  // smallest stirrup spacing [cm]
    double Psi1 = 0.5, Psi2 = 0.3;  // ψ1, ψ2 of load category 2
};

// The factor of the variable load of storey i (1 … t, 1 at the bottom) of a stack of t storeys
// by rule 1 … 4 ("Considera il 100% …", "… 90% …", "Riduzione graduale del 10% a piano (max
// 50%)", "Riduzione secondo NTC 2018 (3.1.4.1)").
double FattoreVariabile(int regola, int i, int t);

// The partial factors of G1, G2 and Q: under limit states 1.3 (1.0 favourable, chkFavor_g),
// 1.5 (0.8 favourable, also by chkFavor_g) and 1.5 (0 favourable, chkFavor_q); 1 under
// allowable stresses.
struct FattoriParziali {
    double G1 = 1, G2 = 1, Q = 1;
    bool operator==(const FattoriParziali&) const = default;
};
FattoriParziali FattoriParzialiPilastri(const DatiPilastri& d);

// The smallest even stirrup diameter not below a quarter of the bar, 6 mm and FiMinStaf; the
// spacing 12 bar diameters rounded down to a whole cm, at most 25 cm, at least PassoMinStaf.
struct StaffePiano {
    double Diametro = 0, Passo = 0;
};
StaffePiano StaffePilastro(double diametro_ferri, const OpzioniProgettoPilastri& o);

// Step 2 of a storey's design: the section A × B grown until its concrete carries the force.
// Each pass takes the self weight (integer part of PesoSpecCls × H × A × B / 10⁶) into
// N = SforzoSopra + CaricoPiano + FattorePeso × weight, gives B at least the area N / FattoreArea over A
// (rounded to the nearest whole cm) raised to a multiple of 5, and grows A by 10 when B passes
// A / 0.3, a second time in the same pass when it still does; until a pass changes neither.
// False when a side passes 300 cm.
struct DatiDimensionamento {
    double SforzoSopra = 0;   // axial force of the storey above [kg]
    double CaricoPiano = 0;   // design load of the floor [kg]
    double Altezza = 0;       // storey height [cm]
    double PesoSpecCls = 0;   // [kg/m³]
    double FattoreArea = 0;   // (1 + 0.008 n) × the design stress [kg/cm²]
    double FattorePeso = 1;   // the partial factor of the self weight, γG1 (1 by allowable stresses)
};
struct EsitoDimensionamento {
    double Peso = 0;  // characteristic [kg]
    double N = 0, AreaNecessaria = 0;
};
bool DimensionaPilastro(const DatiDimensionamento& d, double& A, double& B, EsitoDimensionamento& e);

// The longitudinal bars for the least area as_min of a section whose larger side is s: the
// diameter from FiMinPrinc (12 at least), 1 + the whole part of as_min over one bar's area,
// the diameter grown by 2 mm while the count passes the side's limit (4 bars up to 30 cm, 6 to
// 40, 8 to 50, 10 to 60, 12 to 80, none beyond), then at least 4 and even.
struct FerriPiano {
    int Numero = 0;
    double Diametro = 0;
    bool operator==(const FerriPiano&) const = default;
};
FerriPiano FerriPilastro(double as_min, double s, double FiMinPrinc);

// The axial forces of storey i from those of the storey above, its floor's design load and its
// own weight `peso` (characteristic): the design force with γG1 × peso, the characteristic and
// quasi-permanent ones with the floors' design loads times CoeffRara, CoeffQP and peso whole.
void SforziPianoPilastri(StatoPilastrata& s, int i, double peso, double gamma_g1);

// The least longitudinal steel of a storey: by limit states 0.15 N / fyd, by allowable stresses
// 0.008 of the concrete area the force needs; either way at least 0.003 Ac. `DallaForza` says
// which of the two gives it.
struct ArmaturaMinimaPiano {
    double Forza = 0;    // 0.15 N / fyd, or 0.008 × the area needed [cm²]
    double Sezione = 0;  // 0.003 Ac [cm²]
    double Minima = 0;   // the larger [cm²]
    bool DallaForza = false;
};
ArmaturaMinimaPiano ArmaturaMinimaPilastri(bool stati_limite, double N, double fyd, double area_necessaria,
                                           double Ac);

// The first-order moments of storey i of section A × B about both axes, from its axial force
// and the storey above: the least eccentricities, the offset of the axes at a side fixed line
// (`filo_laterale`) added up from the top, the moment, its eccentricity and the other axis's
// (Momento and MomentoDebole, kept in MomentoPrimoH and MomentoPrimoB: the check adds N e2 to
// the first two).
void MomentiPianoPilastri(StatoPilastrata& s, int i, double A, double B, bool filo_laterale);
// The check of storey i into its tables (both axes, the governing one, the stresses).
void RegistraVerificaPianoPilastri(StatoPilastrata& s, int i, const EsitoVerificaPiano& v);

// The whole run on a copy of the data, with the design constants `m` (CalcolaMateriali of the
// project's materials). The result says whether it succeeded; a run that stops (no design load,
// a floor load below 0, a section past 300 cm, a value it cannot divide by) has Riuscito false
// and its message, and its tables are no result.
StatoPilastrata ProgettoPilastrata(const DatiPilastri& dati, const MaterialiCalcolo& m,
                                   const OpzioniProgettoPilastri& o);

}  // namespace dunor
