#pragma once
// Active earth thrust on one vertical line of the wall (the real back face of the stem, or the
// ideal vertical wall through the heel end) by trial wedges: the failure plane through the foot
// of the wall line is rotated in steps of 0.01° and the largest thrust of the force equilibrium
// of the soil wedge is the design value. Layers with their own lower boundaries, the ground
// profile with the surcharge of each side, water, cohesion and adhesion; a static and a
// pseudo-static seismic search in every call. Each call ends with the weights of the wall and of
// the soil on the foundation (pesi_muro.h).
//
// Two variants: SpintaCuneo for limit states (material values over the partial factors of one
// row of the two tables, seismic action by kh and kv) and SpintaCuneoTA for allowable stresses
// (characteristic values, seismic action by rotating the geometry by atan C).
//
// The search takes every trial from 89.99° down to the smallest design φ less the seismic angle
// (at least 0.01°) and keeps the largest total: a total that falls and rises again (a wedge that
// reaches a loaded side further out) or a critical wedge steeper than 60° + φ/2 is not missed.
// It samples every 0.25° and then takes every 0.01° around each local maximum of the samples.
// No trial is a wedge that does not reach the ground, a trial parallel to the crossing side, or
// one at or above the inclination of the back face itself. When no trial gives a positive
// wedge thrust, the wedge thrust and its shares are 0 and the critical angle is 60° + φ'1/2.
//
// Units: lengths cm, unit weights kg/m³, surcharges kg/m², cohesion and adhesion kg/cm² (turned
// into kg/m² and divided by the partial factor of the cohesion), forces kg per metre of wall,
// angles rad, heights of application m.
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_calcolo.h"
#include "modules/retaining_wall/analysis/pesi_muro.h"

namespace dunor {

inline constexpr double kPassoCuneoGradi = 0.01;
// Sampling of the first pass of the search, in fine steps (0.25°).
inline constexpr int kCampionamentoCuneo = 25;

struct PuntoCuneo {
    double x = 0, y = 0;
};

// One boundary and one layer inside a trial wedge (wedge frame: origin at the apex, x toward
// the soil, y up; the wedge line is y = x·tan θ). Entry 0 is the ground.
struct StratoCuneo {
    std::vector<PuntoCuneo> Taglio;        // the boundary cut by the wedge
    std::vector<PuntoCuneo> Intersezioni;  // its crossings of the wedge line
    std::vector<PuntoCuneo> Poligono;      // the layer inside the wedge (not for entry 0)
    double AreaCuneo = 0;                  // cm²
    std::vector<PuntoCuneo> PoligonoFalda; // its part below the water line
    int NumIntersezioniFalda = 0;
    double AreaCuneoFalda = 0;             // cm²
};

// The geometry of one call, fixed over its trials: the ground and the layer boundaries moved
// into the wedge frame, cut by the wall line (only what lies behind it enters the wedge), each
// continued horizontally for 10000 cm beyond its last point.
struct GeometriaCuneo {
    bool Ideale = false;
    double h = 0;         // height of the wall line [cm]
    double TanParete = 0; // the wall line x = −y·TanParete (0 for the ideal wall)
    int NumStratiCuneo = 1;  // layers 1 … m reached by the wedge
    std::vector<std::vector<PuntoCuneo>> Contorni;  // 0 the ground, 1 … m − 1 the boundaries
    bool Falda = false;
    double YFalda = 0;    // the water line in the wedge frame [cm]
};

// The wedge geometry of a call on the real back face (AreeCuneo) or on the ideal wall
// (AreeCuneoIdeale): x0 the wall line from the top of the inner face, hp the stem height taken,
// h the height of the wall line, spessori the working thicknesses 1 … NumStrati.
GeometriaCuneo GeometriaCuneoMuro(const CalcoloMuro& c, bool ideale, double hp, double h,
                                  const std::vector<double>& spessori);
// The layers inside the wedge of trial angle theta: strati 0 … m filled. False when the wedge
// line does not reach the ground (no trial).
bool AreeCuneo(const GeometriaCuneo& g, double theta, std::vector<StratoCuneo>& strati);
inline bool AreeCuneoIdeale(const GeometriaCuneo& g, double theta, std::vector<StratoCuneo>& strati) {
    return AreeCuneo(g, theta, strati);
}

struct RisultatoSpinta {
    bool Riuscito = false;
    std::string Messaggio;  // why the call gave no result (Italian)

    double SpintaStaticaTot = 0;      // hydrostatic + largest static wedge thrust
    double IncrementoSismico = 0;     // seismic total − static total
    double SpintaIdrostaticaCalc = 0; // Ews
    double SpintaIdrodinamicaCalc = 0;  // Ewd (limit states)
    double SpintaCoesioneCalc = 0, SpintaCoesioneSismicaCalc = 0;          // ≤ 0
    double SpintaSovraccaricoCalc = 0, SpintaSovraccaricoSismicaCalc = 0;
    double AngoloCuneo = 0, AngoloCuneoSismico = 0;  // critical failure planes from the horizontal
    double AngoloSpinta = 0;          // δ̄: the thrust is inclined α + δ̄ to the horizontal
    double AttritoMedio = 0;          // φ̄
    double PesoSpecificoMedio = 0;    // γm
    double QuotaSpintaStatica = 0, QuotaSpintaSismica = 0;  // above the apex [m]
    double AltezzaSpinta = 0;         // h [cm]
    std::vector<double> AngoloLato;   // 1 … : slopes of the sides beyond the wall line
    double AngoloParamento = 0;       // atan(PendenzaInterna)
    double CoeffIntensitaSismica = 0; // C (allowable stresses)

    // The wedge thrust alone (without water) of each search, and the crossings of the critical
    // wedges with the ground [cm, from the top of the wall line].
    double SpintaCuneoStatica = 0, SpintaCuneoSismica = 0;

    PesiMuro Pesi;
};

// Limit states. x0: the wall line from the top of the inner face (0 the real back face,
// PendenzaInterna·hp + LarghezzaSbalzoMonte the ideal wall); riga 0 … 3 of both coefficient
// tables; segno_kv +1 or −1; hp the stem height taken; num_sezioni the section count of the
// tapered stem piece (9 by default). kh and kv are c.KhCorrente and c.KvCorrente.
// campionamento: the sampling of the first pass in 0.01° steps (1: every trial of the full scan).
RisultatoSpinta SpintaCuneo(const CalcoloMuro& c, double x0, int riga, int segno_kv, double hp,
                            int num_sezioni = 9, int campionamento = kCampionamentoCuneo);

// Allowable stresses: characteristic values; the seismic degree S gives C = (S − 2) / 100.
RisultatoSpinta SpintaCuneoTA(const CalcoloMuro& c, double x0, double hp,
                              int campionamento = kCampionamentoCuneo);

// The allowable-stress factor of the rotated geometry, A = cos²(α + θs) / (cos²α cos θs).
double FattoreRotazioneSismica(double alpha, double theta_s);

// Height of application above the apex [m] of a thrust on a wall line hm [m] high with an
// equivalent surcharge height hq [m]: (hm / 3)(hm + 3 hq)/(hm + 2 hq).
double QuotaApplicazioneSpinta(double hm, double hq);

}  // namespace dunor
