#pragma once
// What a run of the continuous beam leaves for the views, the bar layout and the report: one
// record, current only when Riuscito is true. Indices as in trave_con_calcolo.h; load condition
// h = 1 … n + 1 (element 0 unused); support node k = 0 … n of the analysis is support k + 1.
// Two-dimensional arrays are [condition][span or node].
//
// Units: lengths of the working copy Trave in m, loads in design values; moments kg·m, shears
// kg, effective depths, cover and spacings cm, steel areas cm² (stirrups cm²/m), deflections mm.
#include <array>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/continuous_beam/analysis/trave_con_calcolo.h"

namespace dunor {

using Vettore = std::vector<double>;
using Matrice = std::vector<std::vector<double>>;

// Settings of one run, taken from the program's state by ParametriCorrenti (or set by a test).
struct ParametriTrave {
    int MetodoCalcolo = 0;          // 1 limit states, otherwise allowable stresses
    bool AnalisiTutteCdC = false;   // load patterns (else every condition all loaded)
    double Copriferro = 0;          // cm
    double SigmaCAmm = 0, SigmaFeAmm = 0, TauC0 = 0;  // allowable stresses, kg/cm²
    double FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;  // mm
    double PassoMinStaf = 5;        // cm
    double TaglioParete = 0;        // share of the shear taken by the side bars
    int NumDiametri = 13;           // 11 (… 26 mm) or 13 (… 30 mm)
    std::array<double, 14> Psi0{}, Psi1{}, Psi2{};
};

struct RisultatiTrave {
    bool Riuscito = false;
    std::string Messaggio;             // why the run failed (Italian), empty otherwise
    std::vector<std::string> Avvisi;   // warnings shown while the run went on

    ParametriTrave Parametri;
    TraveCalcolo Trave;                // the working copy, in metres and design values
    int n = 0;                         // NumCampate

    // Materials of the run: the design constants the design used, which every later check of
    // it (the re-check, the resisting lines) uses too, and the few the stages read by these names.
    MaterialiCalcolo MaterialiProgetto;
    double Ecm = 0, Fcd = 0, Fyd = 0, Fyk = 0, Fctm = 0;
    std::string TipoAcciaio;
    double SigmaAcciaio = 0;           // steel stress of the design formulas (Fyd in S.L.)

    // Geometry.
    std::vector<int> TipoSezione;                       // 1 rectangle, 2 T
    Vettore AreaSezione, InerziaSezione, AltezzaStaffa;  // m², m⁴, cm
    Vettore XInizioCampata;                             // 0 … n + 2, cm
    Vettore AltezzaUtileX;                              // by whole cm from 0 to XInizioCampata(n+2)
    double LunghezzaTotale = 0, LuceSbalzoSin = 0, LuceSbalzoDes = 0;  // cm
    double RapportoMinFerriSup = 0.5;
    int MaxFerri = 0, MaxStaffe = 0;

    // Load conditions and cantilevers.
    Vettore CaricoVariabileCampata;
    std::vector<std::vector<bool>> CampataCaricata;     // [h][i]
    Matrice CaricoCondizione;                           // [h][i]
    double MomentoCarichiSbalzoSin = 0, MomentoCarichiSbalzoDes = 0;
    double QEquivSbalzoSin = 0, QEquivSbalzoDes = 0;
    double TaglioSbalzoSin = 0, TaglioSbalzoDes = 0;
    Vettore CaricoPermSbalzoSin, CaricoPermSbalzoDes, CaricoVarSbalzoSin, CaricoVarSbalzoDes;
    Vettore CaricoSbalzoSin, CaricoSbalzoDes, MomentoSbalzoSin, MomentoSbalzoDes;  // [h]

    // Moment distribution.
    Vettore RigidezzaFlessionale;                       // kg·m², 0 … n + 1
    Vettore FattoreRipartizioneSin, FattoreRipartizioneDes;  // inner node 1 … n − 1
    Matrice MomentoSinNodo;                             // [h][j]
    Matrice MomentoAppoggioCondizione;                  // [h][k], k = 0 … n
    std::vector<int> CicliDistribuzione;                // sweep pairs used, [h]

    // Envelopes.
    Matrice MomentoMaxCondizione, TaglioSinCondizione, TaglioDesCondizione;  // [h][s]
    Vettore MomentoAppoggio, MomentoAppoggioEstremo;    // 1 … n + 1
    double MomentoMaxAppoggi = 0;
    int AppoggioMomentoMax = 0;
    Vettore MomentoCampata, MomentoNegCampata, TaglioSinMax, TaglioDesMax;  // 1 … n (end shears: magnitudes)
    double MomentoMaxCampate = 0;
    int CampataMomentoMax = 0;
    double TaglioMax = 0;
    int CampataTaglioMax = 0, AppoggioTaglioMax = 0;

    // Longitudinal bars.
    std::vector<int> Diametri;                          // 1 … NumDiametri, mm
    Vettore AreeDiametri;
    std::vector<std::string> TestiDiametri;
    Vettore AltezzaUtile;                               // 0 … n + 1, cm
    Vettore ArmNecInferiore, ArmNecSuperiore;           // 1 … n
    Vettore ArmNecAppoggio;                             // 1 … n + 1
    double ArmNecCampataMax = 0, ArmNecAppoggioMax = 0;
    double FiAderenza = 0;                              // cm
    int Diametro1 = 0, Diametro2 = 0;                   // the two main diameters, mm
    std::vector<std::string> ArmInferiore, ArmSuperiore;  // 1 … n
    std::string ArmSbalzoSin, ArmSbalzoDes;
    std::vector<std::string> Cavallotti;                // 1 … n + 1
    Vettore AreaArmSupAppoggio, AreaArmInfAppoggio;     // 1 … n + 1
    std::vector<std::string> TestoArmSupAppoggio, TestoArmInfAppoggio;
    Vettore AreaArmSupCampata, AreaArmInfCampata;       // 1 … n
    std::vector<std::string> TestoArmSupCampata, TestoArmInfCampata;
    Vettore DiametroMaxCampata;                         // 1 … n, mm
    int CampataVerificaAppoggio = 0;                    // span (or cantilever) of the support checks
    std::string FormaAppoggio = "R", FormaCampata = "R";
    double AsSupVerificaAppoggio = 0, AsInfVerificaAppoggio = 0;
    double AsSupVerificaCampata = 0, AsInfVerificaCampata = 0;
    double MuAppoggio = 0, AsseNeutroAppoggio = 0, MuCampata = 0, AsseNeutroCampata = 0;

    // Side bars and stirrups.
    std::vector<std::string> ArmPareteSx, ArmPareteDx;  // 1 … n
    double AreaParetiMax = 0;
    int AppoggioParetiMax = 0;
    std::vector<int> NumBracciStaffe;                   // 0 … n + 1
    std::string DiametroStaffe;
    int IndiceDiametroStaffe = 0;
    Vettore PassoStaffeSx, PassoStaffeDx;               // 1 … n
    Vettore PassoStaffeCentrale;                        // 0 … n + 1
    Vettore ArmNecStaffeSx, ArmNecStaffeDx;             // 0 … n + 1
    double PassoStaffeMin = 0;
    int CampataPassoMin = 0;
    double ArmNecStaffeTaglioMax = 0;                   // cm²/m at the end of the largest shear
    double VRdTaglio = 0, VRsdTaglio = 0, VRcdTaglio = 0;

    // Service checks.
    double SigCRaraAppoggio = 0, SigSRaraAppoggio = 0, SigCQPAppoggio = 0, SigSQPAppoggio = 0;
    double SigCRaraCampata = 0, SigSRaraCampata = 0, SigCQPCampata = 0, SigSQPCampata = 0;
    double MomentoFessQPAppoggio = 0, MomentoFessFreqAppoggio = 0;
    double AperturaFessQPAppoggio = 0, AperturaFessFreqAppoggio = 0;
    double MomentoFessQPCampata = 0, MomentoFessFreqCampata = 0;
    double AperturaFessQPCampata = 0, AperturaFessFreqCampata = 0;
    double SigmaCAppoggio = 0, SigmaFeAppoggio = 0, SigmaCCampata = 0, SigmaFeCampata = 0;
    Vettore FrecciaCampata;                             // 1 … n, mm
    double FrecciaMax = 0;
    int CampataFrecciaMax = 0;

    // Bar extents: m from the support axis, bottom and side bars cm.
    Vettore EstensioneCavDx, EstensioneCavSx;           // 1 … n + 1
    Vettore EstensioneSupDx;                            // 1 … n
    Vettore EstensioneSupSx;                            // 1 … n + 1
    double EstensioneSbalzoSin = 0, EstensioneSbalzoDes = 0;
    Vettore EstensioneInfSx, EstensioneInfDx, EstensioneParSx, EstensioneParDx;  // 1 … n
    std::vector<int> NumGruppiCavallotti;               // 1 … n + 1

    // Written by the re-check of the bars as placed.
    std::vector<int> BloccoStaffeCampata;               // 0 … n + 1: block at mid-span, 0 none
    double TauMaxTaglio = 0;                            // T.A. shear stress at the largest shear
};

}  // namespace dunor
