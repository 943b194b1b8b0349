#pragma once
// The bent bars of one cross-section of the footing (along X or along Y), as the construction
// sheet draws them and the bar records take them: the section's abscissae and levels, which of
// its sides are sloped, vertical or flexible, and the shape of each group of bent bars. Group j of
// J rises at 45° from the kerb's edge, Q further out and R lower than group j − 1, under the
// sloped face; a side that is not flexible (or leaves the leg no room) keeps the bar flat to the
// cover, hooked down there. Every leg is written to the whole centimetre and each end adds a hook
// of Lu + 2π (a half turn of radius 2 and its tail).
//
// Drawing units: cm, Y upwards.
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_geometria.h"

namespace dunor {

// Bend radius of every hook [cm].
inline constexpr double kRaggioPiegaPlinto = 2;

// A whole number, halves to even: the lengths the bar schedule writes.
double ArrotondaPlinto(double x);

// What the bent bars of a section depend on.
struct GeometriaSezionePlinto {
    double a = 0, w = 0, e = 0;    // footing and column size along the section, signed offset
    double kL = 0, kR = 0;         // kerbs on the left (minus) and right (plus) side
    double ThetaL = 0, ThetaR = 0; // face angles [rad]: 0 flat, π/2 vertical
    double H = 0, Hr = 0, c = 0;   // height, step, cover
    double Lu = 0;                 // hook tail
    double AngoloRigidezza = 45;   // [deg]
};

// The section along X (`x`) or along Y of the record, its geometry, the step as designed (a step
// that fills the height leaves no sloped face) and the hook tail.
GeometriaSezionePlinto GeometriaSezionePlintoDa(const DatiPlinto& d, const GeometriaDelPlinto& g,
                                                double AltezzaRisega, double Lu, bool x);

// The section's abscissae and levels for the reference Xrif (where the column's right face lies
// when the column is centred) and Yrif (the top of the column stub): x0 the footing's centre,
// xCL/xCR the column's faces, xKL/xKR the kerbs' edges, xEL/xER the footing's edges, s the
// overhang of a centred column, yT/yB the footing's top and underside.
struct LivelliPiegatiPlinto {
    double x0 = 0, xCL = 0, xCR = 0, xKL = 0, xKR = 0, xEL = 0, xER = 0, s = 0, yT = 0, yB = 0;
};
LivelliPiegatiPlinto LivelliPiegati(const GeometriaSezionePlinto& s, double Xrif, double Yrif);

// A face at θ [rad] is vertical; tan θ/(1 + tan θ), 0 flat and 1 vertical.
bool FacciaVerticalePlinto(double theta);
double QuotaFaldaPlinto(double theta);

// The sides of the section: the slopes, which is vertical, which is flexible (its slope not past
// the stiffness angle, so its bars are bent up at 45°).
struct LatiSezionePlinto {
    double t1 = 0, t2 = 0;
    bool v1 = false, v2 = false, fless1 = false, fless2 = false;
};
LatiSezionePlinto LatiSezione(const GeometriaSezionePlinto& s);

// The bent bars of one side with J groups: F the hook's set-back, D the first group's rise, Q the
// spacing of the groups along the bottom and R the rise each loses.
struct PiegatoLatoPlinto {
    double F = 0, D = 0, Q = 0, R = 0;
};
PiegatoLatoPlinto PiegatoLato(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l, double theta, double k,
                              double e_verso, int J);

// Group j (0 … J − 1) of J: the ends of its bottom run, the rise of each 45° leg (0 for an end
// hooked flat), and its lengths as the schedule writes them.
struct PiegatoGruppoPlinto {
    double xl = 0, xr = 0;
    double dL = 0, dR = 0;
    bool l45 = false, r45 = false;
    double GambaSin = 0, Fondo = 0, GambaDes = 0;  // whole centimetres
    double Uncino = 0;                             // each hook, Lu + 2π to the whole centimetre
    double L = 0;                                  // legs and both hooks
};
PiegatoGruppoPlinto PiegatoGruppo(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l, int j, int J);

}  // namespace dunor
