#pragma once
// The in-plane stiffness of the slab as a diaphragm, before and after the opening: flexural,
// shear and axial, in X (along the joists) and in Y (across them), with the solid slab of
// equivalent depth or with the topping and the joists taken one by one, for the rectangle and the
// four L shapes. Lengths in cm, moduli in kg/cm² (daN/cm²), stiffnesses in kg/cm (daN/cm).
//
// Symbols: Lx, Ly the clear spans; h, s the slab and topping depths; b0, i the rib width and the
// joist spacing; Fx, Fy the opening's rectangle; a, d the slab left and right of it, c, e below
// and above it (to the inner faces of the edge beams); vx, vy the re-entrant vertex of an L shape
// from the rectangle's lower-left corner.
#include <initializer_list>
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

// ---- The four combination rules ----------------------------------------------------------

// One part of a chain: its stiffness and its length along the chain. A part of zero length is
// not there and is skipped; a part of positive length and zero stiffness breaks the chain.
struct TrattoRigidezza {
    double K = 0;
    double L = 0;
};

// Flexural series (parts whose lengths add): (Σ K^(−1/3))^(−3); 0 when a present part is 0 or
// when no part is present.
double SerieFlessionale(std::initializer_list<TrattoRigidezza> parti);
// Flexural parallel (parts whose section depths add): (Σ K^(1/3))³.
double ParalleloFlessionale(std::initializer_list<double> parti);
// Linear series: 1 / Σ (1 / K), with the same rule for absent and broken parts.
double SerieLineare(std::initializer_list<TrattoRigidezza> parti);
// Linear parallel: Σ K.
double ParalleloLineare(std::initializer_list<double> parti);

// ---- Inputs -------------------------------------------------------------------------------

// One rim beam as the stiffness reads it. For steel, the profile's flange width, area and
// second moment about its weak axis (the axis normal to the slab: a profile lying in the slab
// bends in the slab's plane about it).
struct TraveRigidezza {
    double Base = 0;        // full width [cm]
    bool DiBordo = false;   // merges with the slab's edge beam on that side
    double BaseBordo = 0;   // width of that edge beam [cm]
    double BProf = 0;       // profile flange width [cm]
    double AreaProf = 0;    // profile area [cm²]
    double JProfDebole = 0; // profile second moment about the weak axis [cm⁴]
};

enum LatoTrave : int { kTraveSin = 0, kTraveDes = 1, kTraveInf = 2, kTraveSup = 3 };

// Everything the stiffness needs, as plain numbers.
struct IngressoRigidezze {
    double Lx = 0, Ly = 0, h = 0, s = 0, b0 = 0, i = 0;
    double Fx = 0, Fy = 0, a = 0, d = 0, c = 0, e = 0, vx = 0, vy = 0;
    int TipoForo = 0;         // 0 rectangle, 1 … 4 the corner cut away (upper right, lower right,
                              // lower left, upper left)
    bool Effettivo = false;   // topping and joists one by one; otherwise the equivalent slab
    bool DoppiaNervatura = false;
    bool Acciaio = false;     // rim beams of steel profiles
    double CopriProfilatiX = 0, CopriProfilatiY = 0;  // encasing of the lower/upper, left/right
    TraveRigidezza Travi[4];  // by LatoTrave
    bool RigFle = false, RigTag = false, RigAss = false;
    double Ecm = 0, GCls = 0, EAcciaio = 0;
    double PercentFe = 0;     // [%]
};

// ---- Results ------------------------------------------------------------------------------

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

// The shear factor of the slab and the ring beams.
inline constexpr double kChiTaglioForo = 1.2;

// The stiffness from plain inputs.
RigidezzeForo CalcolaRigidezzeForo(const IngressoRigidezze& in);

// The inputs of a run: the slab, the opening, the switches and the encasing from the boxes, the
// opening's distances and the rim beams (widths, edge flags, profiles) from the run's results,
// Ecm, GCls and EAcciaio from the materials, PercentFe from the module options.
IngressoRigidezze IngressoRigidezzeForo(const DatiForo& d, const RisultatiForo& r, const MaterialiCalcolo& m,
                                        const StatoOpzioniModulo& opzioni);

// The stiffness of the slab for a run (called once per run, and on every widening pass of the
// sized analysis).
RigidezzeForo CalcolaRigidezze(const DatiForo& d, const RisultatiForo& r, const MaterialiCalcolo& m,
                               const StatoOpzioniModulo& opzioni);

}  // namespace dunor
