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

// ---- Results: RigidezzeZona and RigidezzeForo, in foro_risultati.h ----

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
