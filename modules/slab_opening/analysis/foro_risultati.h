#pragma once
// What a run of the slab opening leaves for the stiffness check, the diagrams, the re-check,
// the reinforcement editor, the drawings and the report: its outcome and message, the opening
// placed in the slab, the loads, the slab strip at the opening's edges and one record per rim
// beam. A run that fails leaves Riuscito false and nothing else that looks current.
//
// Plan: X along the joists, Y across them, origin at the inner faces of the left and lower edge
// beams; corners D (lower left), A (upper left), B (upper right), C (lower right). Rim beams:
// upper A-B and lower D-C along X, left D-A and right C-B along Y. In the bar table and the
// stirrup blocks the beams come in the order upper, left, lower, right.
//
// Units: lengths and widths cm, bar diameters mm; loads kg/m² (daN/m²); moments kg·m, shears kg
// (slab strip per metre of width: kg·m/m, kg/m); steel areas cm² (stirrups cm²/m); stresses of
// the concrete checks kg/cm²; profile data cm, cm², cm³, cm⁴, the profile resistances kN, kN·m.
#include <array>
#include <string>
#include <vector>

#include "modules/slab_opening/analysis/foro_profili.h"

namespace dunor {

// Capacities of the shared bar and stirrup tables for this module, and the largest bar and
// stirrup diameter [mm] the editor's diameter raises accept.
inline constexpr int kMaxFerriLongForo = 100;
inline constexpr int kMaxBlocchiStaffeForo = 10;
inline constexpr int kFiMaxStaffeForo = 30;

// The slab strip of unit width along X at the opening's left (a) and right (b) edges.
// Scheme 1: simply supported between the edge beams' axes; scheme 2: both ends fixed over the
// clear span, hogging only (a sagging value is 0).
struct StrisciaForo {
    double L1 = 0;          // scheme 1 span between the edge beams' axes [m]
    double a = 0, b = 0;    // the edges from scheme 1's left support [m]
    double L2 = 0;          // scheme 2 clear span [m]
    double xa = 0, xb = 0;  // the edges from the left edge beam's inner face [m]
    double M1a = 0, M1b = 0;  // kg·m/m
    double V1a = 0, V1b = 0;  // kg/m
    double M2a = 0, M2b = 0;  // kg·m/m, ≤ 0
    bool operator==(const StrisciaForo&) const = default;
};

// One rim beam. The moments of the upper and lower beams are the largest sagging and hogging
// values; for the left and right beams MMaxPos is the midspan moment and MMaxNeg the support
// moment (negative).
struct TraveForo {
    // ---- geometry ----
    double Base = 0;             // width b: the fixed width, or edge beam + gap when merged
    double Altezza = 0;          // depth H
    bool DiBordo = false;        // merges with the slab's edge beam
    double LarghezzaNetta = 0;   // b less the edge beam's width when merged

    // ---- internal forces ----
    double MMaxPos = 0, MMaxNeg = 0;
    double MEd = 0;              // the larger of the two in absolute value, with its sign
    double TMax = 0;             // largest shear
    double TaglioA = 0, TaglioB = 0;  // upper and lower beams: shear at the left and right edge
    double Carico = 0;           // left and right beams: uniform load [kg/m]
    double Luce = 0;             // left and right beams: span between the rim beams' axes [m]
    double Mt = 0;               // left and right beams: torsion at each support
    double TauMax = 0;           // left and right beams, T.A.: shear plus torsion stress

    // ---- concrete reinforcement ----
    double AsSup = 0, AsInf = 0;            // required top and bottom areas
    int NumFerriSup = 0, NumFerriInf = 0;   // bar counts
    std::string DescrFerriSup, DescrFerriInf;  // "3ø14", several groups joined by "+"
    int BracciStaffe = 2;                   // stirrup legs, 2 or 4
    double AreaStaffe = 0;                  // required stirrup area
    std::string DescrStaffe;                // "ø8/20 cm"
    int DiamStaffe = 0;                     // mm, read back from the text
    double PassoStaffe = 0;                 // cm, read back from the text
    int FineFerriSup = 0, FineFerriInf = 0;  // last rows of the top and bottom bars in the table

    // ---- concrete checks ----
    double SigmaCMax = 0, SigmaSMax = 0;     // T.A.
    double AsseNeutro = 0;                   // S.L.: neutral-axis depth x
    double MRd = 0;                          // resisting moment
    double VRd = 0;                          // without shear reinforcement
    double VRcd = 0;                         // the concrete strut (the shared VRcd)
    double VRsd = 0;                         // the stirrups (the shared VRsd)
    double TRcd = 0, TRsd = 0, TRld = 0;     // left and right beams: torsion
    double InterazioneTV = 0;                // left and right beams: V/VRcd + T/TRcd
    double MfQP = 0, WmQP = 0, MfFreq = 0, WmFreq = 0;
    double SigmaCRara = 0, SigmaSRara = 0, SigmaCQP = 0, SigmaSQP = 0;

    // ---- steel profile ----
    ProfiloForo Profilo;                     // empty Nome: no profile
    int IndiceProf = -1;                     // list index the user chose (-1: none)
    double WplRichiesto = 0;                 // cm³
    double RapportoTaglio = 0;               // (|TMax| / 100) / VRdProfilo
    double VRdProfilo = 0;                   // kN
    double MRdProfilo = 0;                   // kN·m
    double MVRdProfilo = 0;                  // kN·m, reduced by high shear

    bool operator==(const TraveForo&) const = default;
};

// The slab's in-plane stiffness before and after the opening (foro_rigidezze.h computes it),
// in kg/cm (daN/cm), as the stiffness check of a run leaves it for the verdicts, the window's
// table and the report's chapter.
//
// The stiffnesses of one kind in one direction, named by zone: in FleX the member SinInf is the
// flexural stiffness of direction X of the zone SinInf. Direction X uses the zones Inf, Sup, Sin,
// Des, SinInf … DesSup, ForoInf, ForoSup, the beam parts TraveSinInf … TraveDesSup and (axial)
// TraveInfSin … TraveSupDes; direction Y the same with the roles of the two axes exchanged
// (InfSin … SupDes, ForoSin, ForoDes). A zone that the kind, direction and shape do not have is 0.
struct RigidezzeZona {
    double Ini = 0, Fin = 0;
    double Var = 0;  // (Fin − Ini) / Ini, a fraction
    double Inf = 0, Sup = 0, Sin = 0, Des = 0, Foro = 0, Ang = 0;
    double SinInf = 0, SinSup = 0, DesInf = 0, DesSup = 0;
    double InfSin = 0, SupSin = 0, InfDes = 0, SupDes = 0;
    double ForoInf = 0, ForoSup = 0, ForoSin = 0, ForoDes = 0;
    double TraveSin = 0, TraveDes = 0, TraveInf = 0, TraveSup = 0;
    double TraveSinInf = 0, TraveSinSup = 0, TraveDesInf = 0, TraveDesSup = 0;
    double TraveInfSin = 0, TraveInfDes = 0, TraveSupSin = 0, TraveSupDes = 0;
    bool operator==(const RigidezzeZona&) const = default;
};

struct RigidezzeForo {
    // False when the stiffness could not be computed; Errore says why (in Italian, for the
    // user) and every kind is marked not computed.
    bool Valido = false;
    std::string Errore;

    double VolumeCalcestruzzo = 0;  // [cm³]
    double VolumeTotale = 0;        // with the reinforcement homogenised [cm³]
    double PercentFe = 0;           // the steel percentage of the volume it was homogenised with [%]
    double AltezzaEquivalenteSolaio = 0;  // heq [cm]
    double JSolaioEqX = 0, JSolaioEqY = 0;  // equivalent slab only [cm⁴]
    double n = 0;                   // EAcciaio / Ecm
    double LarghezzaNetta[4] = {};  // net rim-beam widths, by LatoTrave [cm]
    double BaseInglobata[4] = {};   // encased widths of the steel profiles, by LatoTrave [cm]

    // Which kinds were computed: a kind not ticked has all its values 0.
    bool Fle = false, Tag = false, Ass = false;
    RigidezzeZona FleX, FleY, TagX, TagY, AssX, AssY;
    bool operator==(const RigidezzeForo&) const = default;
};

struct RisultatiForo {
    bool Riuscito = false;
    std::string Messaggio;              // why the run failed (Italian), empty otherwise
    std::vector<std::string> Avvisi;    // notices of a run that went on (width warnings …)

    // ---- opening and slab ----
    std::array<double, 4> XVerticiForo{}, YVerticiForo{};  // corners D, A, B, C
    double XMinForo = 0, YMinForo = 0;                     // gaps to the left and lower edge beams
    double DistanzaForoDes = 0, DistanzaForoSup = 0;       // gaps to the right and upper ones
    double LatoXForo1 = 0, LatoXForo2 = 0, LatoYForo1 = 0, LatoYForo2 = 0;
    // Strips left by the joist modules next to the upper edge beam, below and above the opening.
    double FasciaResiduaBordoSup = 0, FasciaResiduaInf = 0, FasciaResiduaSup = 0;

    // ---- loads ----
    double G1Caratteristico = 0, G2Caratteristico = 0, QCaratteristico = 0;
    double G1Progetto = 0, G2Progetto = 0, QProgetto = 0;
    double CaricoTotaleProgetto = 0;
    double CoeffRara = 1, CoeffFrequente = 1, CoeffQP = 1;  // service over design load
    bool DimensionamentoNonAccettabile = false;
    int PassateDimensionamento = 0;    // passes of the sized run's loop (0: fixed widths)

    // ---- constants of the run ----
    double GammaM0 = 1.05;
    double LunghezzaUncino = 0;       // hook length of the drawings [cm]
    double RaggioFerroSezione = 1;    // radius of the bar dots of the section views [cm]
    double RaggioPiegatura = 1;       // bend radius / offset of the drawn stirrup outline [cm]
    int MaxFerriLong = kMaxFerriLongForo;
    int MaxBlocchiStaffe = kMaxBlocchiStaffeForo;
    int FiMaxStaffe = kFiMaxStaffeForo;

    // ---- slab strip and rim beams ----
    StrisciaForo Striscia;
    double LarghezzaFascia = 0;        // W: band of the opening with the upper and lower beams [m]
    double QuotaSup = 0, QuotaInf = 0;  // shares of the band of the upper and lower beams
    TraveForo Sup, Inf, Sin, Des;

    // ---- slab stiffness ----
    bool RigidezzaCalcolata = false;   // the fields below are current only when true
    RigidezzeForo Rigidezze;           // every zone, band and ring-beam value, by kind and direction
    double VarKFleX = 0, VarKFleY = 0, VarKTagX = 0, VarKTagY = 0, VarKAssX = 0, VarKAssY = 0;
    bool RigidezzaNonVerificata = false;
    std::string MessaggioRigidezza;    // the verdict lines
    std::string TabellaRigidezza;      // the caption of the stiffness table

    bool operator==(const RisultatiForo&) const = default;
};

// The eight bar counts in the order of the bar table (upper top, upper bottom, left top, left
// bottom, lower top, lower bottom, right top, right bottom) to their running totals: the last
// row of each group.
std::array<int, 8> CalcolaNumeroFerri(const std::array<int, 8>& conteggi);
// The same on the record's beams: sets FineFerriSup and FineFerriInf of each.
void CalcolaNumeroFerri(RisultatiForo& r);

}  // namespace dunor
