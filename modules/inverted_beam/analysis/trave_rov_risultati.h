#pragma once
// What a run of the inverted beam leaves for the views, the bar layout, the section checks and
// the report: one record, current only when Riuscito is true.
//
// Indices: span i = 0 … n + 1 (0 the left cantilever, n + 1 the right one), column j = 1 … n + 1
// (element 0 unused), the section index of a results set second: Momenti[i][s].
//   Report set (…Sezioni): sections 0 … NumSezCampata of every span, 0 … 2 of each cantilever
//   (a row has exactly its sections; a cantilever of length 0 has its three at the beam end).
//   Design set: sections 0 … 40 of every span and cantilever of non-zero length (the row of a
//   missing cantilever holds 41 zeros).
// At a column the last section of the span on its left holds the values just left of it and
// section 0 of the span on its right those just right of it.
// A position text is the span, a comma and the section ("3,17").
//
// Units: lengths of the design set's abscissae, the soil width and the column abscissae m;
// drawing abscissae, heights, depths, cover and spacings cm; settlements m, rotations rad,
// moments t·m, shears t (force unit / 1000); pressures t/m² in the report set and kg/cm² in the
// design set; steel areas cm² (stirrups cm²/m); bar diameters mm. Signs: moment positive with
// the bottom fibres in tension, settlement positive downwards.
#include <array>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/inverted_beam/analysis/trave_rov_calcolo.h"
#include "modules/inverted_beam/analysis/trave_rov_winkler.h"

namespace dunor {

using VettoreRov = std::vector<double>;
using MatriceRov = std::vector<std::vector<double>>;

// The module options and tables a run reads besides the beam's data and materials.
struct OpzioniTraveRov {
    double FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;  // mm
    double PassoMinStaf = 5;                               // cm
    int NumSezCampata = 10;                                // report sections per span
    double TaglioParete = 0;       // share of the shear given to the side bars
    int NumDiametri = 13;          // bar diameters on offer (11: up to 26 mm, 13: up to 30 mm)
    std::array<double, 14> Psi1{}, Psi2{};  // by load category 1 … 13
};

// Settings of one run: the method, the beam's parameters and the working stresses of the design
// (in limit states SigmaFeAmm is Fyd and SigmaCAmm is Fcd).
struct ParametriTraveRov {
    int MetodoCalcolo = 0;           // 1 limit states "S.L.", otherwise allowable stresses
    double Copriferro = 0;           // cm
    double CostanteElastica = 0;     // kg/cm³
    double SporgenzaSottofond = 0;   // cm
    double CaricoLimite = 0;         // allowable soil pressure, kg/cm² (the reports compare)
    double CoeffOmog = 0;
    double SigmaFeAmm = 0, SigmaCAmm = 0, TauC0 = 0, TauC1 = 0, TauTorsione = 0;
    OpzioniTraveRov Opzioni;
};

struct RisultatiTraveRov {
    bool Riuscito = false;
    std::string Messaggio;             // why the run failed (Italian), empty otherwise

    ParametriTraveRov Parametri;
    // The working copy: after the run in cm and characteristic values again (its switches
    // flag it), with the combinations, ratios and partial factors of the run.
    TraveRovCalcolo Trave;
    int n = 0;                         // NumCampate
    int NumAppoggi = 0;                // n + 1

    // Materials of the run, which every later check of the design uses too.
    MaterialiCalcolo MaterialiProgetto;
    double Ecm = 0, Fcd = 0, Fyd = 0, Fyk = 0, Fctm = 0, SigSLim2 = 0;

    // ---- geometry ----
    double LuceSbalzoSin = 0, LuceSbalzoDes = 0;   // cm, 0 without the cantilever
    double AltezzaMax = 0;                          // cm
    VettoreRov XInizioCampata;                      // 0 … n + 1, drawing abscissa (cm)
    VettoreRov AltezzaStaffa;                       // 0 … n + 1, cm
    std::vector<int> NumeroAppoggio;                // 0 … n + 1: i
    std::vector<int> TipoSezione;                   // 0 … n + 1: 1 rectangle, 2 inverted T
    double LunghezzaComplessiva = 0;                // cm, cantilevers included
    double LunghezzaTotale = 0;                     // cm, cantilevers excluded
    double LarghezzaFondazione = 0;                 // m: widest flange + 2 projections
    VettoreRov AreaSezione, InerziaSezione;         // 0 … n + 1, m², m⁴
    double ModuloElastico = 0;                      // t/m²
    double CostanteSuolo = 0;                       // t/m³
    VettoreRov AscissaAppoggio;                     // 0 … n + 2, m
    double LunghezzaTrave = 0;                      // m
    double Lambda = 0;                              // 1/m
    double LunghezzaCaratteristica = 0;             // π/λ, m
    int MaxFerri = 0, MaxStaffe = 0;                // capacities of the bar and stirrup tables
    // Effective depth (total height − cover, cm) by whole centimetre of the drawn beam, index
    // the abscissa in cm, from XInizioCampata(0) to the end of the right cantilever (entries
    // before it 0); where two spans share a centimetre the later span's value stays.
    VettoreRov ProfiloAltezzaUtile;

    // ---- the solved beam ----
    TraveWinkler Winkler;  // loads (t, t·m), soil, column abscissae and end forces of the run

    // ---- report set [span][section] ----
    MatriceRov AscissaSezioni, CedimentiSezioni, RotazioniSezioni, MomentiSezioni,
        TagliSezioni, PressioniSezioni;
    // ---- design set [span][0 … 40] ----
    MatriceRov Ascisse, Cedimenti, Rotazioni, Momenti, Tagli, Pressioni;

    // ---- extremes of the design set ----
    double MomentoMax = 0, TaglioMax = 0, CedimentoMax = 0;  // signed
    std::string PosizioneMomentoMax, PosizioneTaglioMax, PosizioneCedimentoMax;
    int AppoggioTaglioMax = 0;
    double PressioneMax = 0;                         // kg/cm²

    // ---- design ----
    std::vector<int> DiametriTrave;                  // 1 … NumDiametri, mm
    VettoreRov AreeDiametri;                         // 0 … NumDiametri, cm²
    std::vector<std::string> TestiDiametri;          // 0 … NumDiametri, "ø16"
    VettoreRov AltezzaUtile;                         // 0 … n + 1, cm
    MatriceRov MomentiPositivi, MomentiNegativi;     // [span][0 … 40], t·m, both ≥ 0
    VettoreRov MomentoMaxCampata, MomentoMinCampata; // 0 … n + 1, t·m
    VettoreRov AreaRichSup, AreaRichInf;             // 0 … n + 1
    VettoreRov AreaRichAppoggio;                     // 1 … n + 1
    double MomentoMaxPositivo = 0, MomentoMaxNegativo = 0;  // t·m
    int CampataMomentoPositivo = 0, CampataMomentoNegativo = 0;
    double MomentoMaxAppoggi = 0;                    // kg·m
    int AppoggioMomentoMax = 1;
    double TaglioMaxAppoggi = 0;                     // t
    double MomentoMaxDiagramma = 0, TaglioMaxDiagramma = 0;  // kg·m, kg
    double AreaMomentoMax = 0, AreaAppoggioMax = 0, AreaCampataMax = 0;
    // The section at column AppoggioMomentoMax: the smaller height and flange width of the
    // spans beside it (m).
    double AltezzaAppoggioMomentoMax = 0, BaseAppoggioMomentoMax = 0;
    double FiAderenza = 0;                           // main bar diameter, mm
    int IndiceFiPrinc = 0, IndiceFiSec = 0;
    double FiPrincCm = 0, FiSecCm = 0;
    std::vector<std::string> ArmSuperiore, ArmInferiore;  // 1 … n
    std::vector<std::string> Cavallotti;             // 1 … n + 1, "" when none
    std::string ArmSbalzoSin, ArmSbalzoDes;          // "" when none
    double MomentoAla = 0;                           // kg·m per m of beam
    std::vector<int> NumBracciStaffe;                // 0 … n + 1
    std::string TestoFiStaffe;                       // "ø10"
    int IndiceFiStaffe = 0;                          // its index in DiametriTrave
    VettoreRov PassoStaffeSin, PassoStaffeDes;       // 1 … n, cm
    VettoreRov PassoStaffeMax;                       // 0 … n + 1, cm
    VettoreRov AreaStaffeSin, AreaStaffeDes;         // 0 … n + 1, cm²/m
    double PassoStaffe = 0;                          // smallest end spacing of the spans, cm
    int CampataPassoStaffe = 0;
    double PiegaStaffe = 0, FattoreStaffe = 1;
    std::vector<std::string> ArmPareteSx, ArmPareteDx;  // 1 … n
    double AreaPareteMax = 0;
    int AppoggioPareteMax = 0;
    VettoreRov AreaSupAppoggio, AreaInfAppoggio;     // 1 … n + 1
    std::vector<std::string> FerriSupAppoggio, FerriInfAppoggio;
    VettoreRov AreaSupCampata, AreaInfCampata;       // 1 … n
    std::vector<std::string> FerriSupCampata, FerriInfCampata;
    double TaglioAla = 0;                            // kg per m of beam
    VettoreRov FiMaxCampata;                         // 0 … n + 1, mm

    // Working arrays of the bar editor, emptied by every design: the stirrup block found at
    // mid-span of each span (0 … n + 1, 0 none) and the bar-position labels (0 … 100).
    std::vector<int> BloccoStaffeCampata;
    std::vector<std::string> EtichettePosizioni;

    // ---- bar extents: m from the column axis, side bars cm ----
    VettoreRov ProlCavallottiDes, ProlCavallottiSin;  // 1 … n + 1
    VettoreRov ProlArmInfSin, ProlArmInfDes;          // 1 … n + 1
    double ProlArmSbalzoSin = 0, ProlArmSbalzoDes = 0;
    VettoreRov ProlPareteSin, ProlPareteDes;          // 1 … n, cm
    std::vector<int> NumGruppiCavallotti;             // 1 … n + 1
};

}  // namespace dunor
