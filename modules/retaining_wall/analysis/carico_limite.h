#pragma once
// Limit load of the wall's strip foundation for one combination: the general formula with
// three terms (base width, cohesion, overburden), each a bearing factor times the shape, depth,
// load-inclination, base-inclination, ground-inclination and seismic factors; drained with the
// effective parameters, undrained with c_u. One function per factor group, so that each can be
// checked on its own; CalcolaCaricoLimite chains them.
//
// The foundation is a strip: B'/L' = 0, so the shape factors are 1 (a 1 m piece of wall is not
// a 1 m long footing). The load inclination always applies (a base that slides is no reason to
// take the vertical-load capacity); t is not taken below 0.
#include <array>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/combinazioni_sl.h"
#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// What the check reads of the wall, in the units of the wall analysis (cm, daN/m³, daN/cm²,
// radians). The caller sets phi_f of the combination (design base friction) before the call.
struct DatiCaricoLimite {
    double LarghezzaFondazione = 0;      // B [cm]
    double ProfonditaPosa = 0;           // D [cm], below the ground in front of the wall
    double InclinazioneBase = 0;         // alpha [rad]
    double InclinazioneTerrenoValle = 0; // omega [rad]
    double PesoSpecifico = 0;            // gamma_1 of the founding layer [daN/m³]
    double PesoSaturo = 0;               // gamma_sat [daN/m³]
    double Coesione = 0;                 // c' [daN/cm²]
    double CoesioneNonDrenata = 0;       // c_u [daN/cm²]
    bool Drenato = true;
    bool Falda = false;
    // Height of the water table above the base [cm] (AltezzaMuro + AltezzaFondCentro −
    // ProfonditaFalda): negative when it lies below the base.
    double AltezzaFaldaBase = 0;
    bool Cantina = false;                // "Muro di cantina": full width, no inclination
    double AttritoFondazioneCorrente = 0;  // phi_f [rad]
    double KhSito = 0;
};

// The record for the wall d: its founding layer d.StratoFondazione, the sliding-plane
// inclination of the run (radians) and the design base friction phi_f of the combination; the
// ground in front of the toe is taken as horizontal.
DatiCaricoLimite DatiCaricoLimiteMuro(const DatiMuro& d, double inclinazioneBase, double phiF);

inline constexpr double kLunghezzaStriscia = 100.0;  // L: one metre of wall [cm]

struct FattoriPortanza {
    double Nq = 1, Nc = 0, Ng = 0;
};
struct FattoriTerna {
    double q = 1, c = 1, g = 1;
};

// Everything the report prints for one combination.
struct CaricoLimiteComb {
    bool Calcolato = false;    // false: B' ≤ 0 (or N ≤ 0), nothing else is to be read
    double EccentricitaBase = 0;  // e = M/N [m]
    double BaseRidotta = 0;       // B' [cm]
    FattoriPortanza N;            // drained
    double NcU = 0, NqU = 1;      // undrained
    FattoriTerna S, D, I, B, G, Z;              // drained
    double SqU = 1, ScU = 1, DqU = 1, DcU = 1, IqU = 1, IcU = 1, BqU = 1, BcU = 1, GqU = 1,
           GcU = 1;                             // undrained
    double CaricoLimite = 0;  // q_lim [daN/cm²]
    // H above A'·c_u in an undrained run: the radicand of i_c is taken as 0 (i_c = 0.5).
    bool InclinazioneOltreLimite = false;
    // The messages of this combination for the window (none stops the run).
    std::vector<std::string> Messaggi;
};

inline constexpr const char* kMsgCuMancante =
    "Inserire il valore della resistenza a taglio non drenata (Cu)";

// N_q = e^(π tan φ) tan²(π/4 + φ/2), N_c = (N_q − 1)/tan φ, N_γ = 2 (N_q − 1) tan φ; φ > 0.
FattoriPortanza FattoriPortanzaMuro(double phid);
// Strip: s_q = 1 + r sin φ, s_c = (s_q N_q − 1)/(N_q − 1), s_γ = 1 − 0.3 r with r = B'/L' = 0.
FattoriTerna FattoriFormaMuro(double phid, const FattoriPortanza& n);
// k = D/B' up to 1, atan(D/B') beyond.
double CoefficienteProfondita(double D, double Bridotta);
FattoriTerna FattoriProfonditaMuro(double phid, const FattoriPortanza& n, double k);
// Drained load inclination, m = 2: t = 1 − H/(N + A' c'/tan φ), not below 0.
FattoriTerna FattoriInclinazioneCaricoMuro(double phid, const FattoriPortanza& n, double N,
                                           double H, double Bridotta, double c, bool cantina);
// Undrained i_c = 0.5 (1 + √(1 − H/(A' c_u))); `oltre` is set when the radicand is below 0.
double FattoreInclinazioneNonDrenato(double H, double Bridotta, double cu, bool& oltre);
FattoriTerna FattoriInclinazioneBaseMuro(double phid, const FattoriPortanza& n, double alfa);
FattoriTerna FattoriInclinazioneTerrenoMuro(double phid, const FattoriPortanza& n,
                                            double omega);
// Seismic: z_γ = (1 − k_h/tan φ)^0.35 for the seismic combinations (a > 3), z_q = z_c = 1.
FattoriTerna FattoriSismiciMuro(double phid, double kh, int a);

// Unit weights of the width term (γ₂) and the effective overburden q' [daN/cm²] for the water
// table of d; h_w the height of the water above the base as the check takes it.
struct PesiFalda {
    double Gamma2 = 0;
    double Sovraccarico = 0;  // q' [daN/cm²]
    double AltezzaFalda = 0;  // h_w, 0 when the table is below the base or absent
};
PesiFalda PesiFaldaMuro(const DatiCaricoLimite& d, double Bridotta);

// The limit load of combination a (0 the allowable-stress code, 1..7 the foundation
// combinations) for the design friction angle phid of the founding layer [rad] and M about the
// foundation centre [daN·m], N, H [daN].
CaricoLimiteComb CalcolaCaricoLimite(const DatiCaricoLimite& d, double phid, double M, double N,
                                     double H, int a);

// The limit loads of the limit-state foundation combinations 1 … 7 (slot 0 unused), run in the
// order 1, 3, 2, 5, 7, 4, 6 with M, N, H of each: φ_f of the base and φ' of the founding layer
// over γ_tanφ of the combination's row (static row 2 for 1, 1 for 3, 3 for 2; seismic row 1 for
// 5 and 7, 3 for 4 and 6). d is the run's copy (a basement wall's reduced φ'); the messages of
// all the calls, each once, in their order.
struct CapacitaPortanteSL {
    std::array<CaricoLimiteComb, kNumCombFondazione - 1> Comb{};
    std::vector<std::string> Messaggi;
};
CapacitaPortanteSL CalcolaCapacitaPortanteSL(const DatiMuro& d, const RisultatiCombinazioniSL& r,
                                             double inclinazioneBase);

}  // namespace dunor
