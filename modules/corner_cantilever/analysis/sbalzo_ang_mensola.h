#pragma once
// The diagonal cantilever of the corner: the loaded corner square, its resultant and lever arm,
// the working column side widened until the section holds, the nine fan bars and the checks of
// its section by the run's method.
#include <string>

#include "modules/corner_cantilever/analysis/sbalzo_ang_calcolo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"

namespace dunor {

// Widenings of the working column side, 10 cm each, before the run gives up (W grows 20 m).
// It gives up sooner when the widened load's centroid passes the support (no lever arm).
inline constexpr int kMaxAllargamentiSbalzoAng = 200;
inline constexpr const char* kSezioneSbalzoInsufficiente =
    "Sezione dello sbalzo d'angolo insufficiente: aumentare l'altezza o il lato del pilastro.";

// One pass of the sizing at the working column side W [cm].
struct PassoMensolaSbalzoAng {
    double S = 0;       // side of the loaded corner square: W + L − b/2
    double A = 0;       // loaded area (S² − W²)/10⁴ [m²]
    double u = 0;       // L − b/2
    double r = 0;       // distance of the load's centroid from either free edge
    double e = 0;       // lever arm along the diagonal [m]
    double P = 0;       // resultant A·qd [kg]
    double M = 0;       // e·P [kg·m]
    double B = 0;       // width of the resisting section 2√2 W − Bp/√2
    double AsNec = 0;   // 100 |M| / (σs 0.9 (h − c))
    double x = 0;       // neutral axis of the cracked section with AsNec
    double SigmaC = 0;  // its concrete stress
};

PassoMensolaSbalzoAng PassoMensolaSbalzoAngDa(const SbalzoAngCalcolo& k, double W);

// The smallest diameter from `fi_min` up in steps of 2 whose `n` bars give `area`; 0 past the
// largest diameter.
int DiametroPerArea(int n, double area, int fi_min);

// The sizing, the fan bars and the section's checks into r. Returns "" or why the run stops.
std::string ProgettaMensolaSbalzoAng(const SbalzoAngCalcolo& k, RisultatiSbalzoAng& r);

}  // namespace dunor
