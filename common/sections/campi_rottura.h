#pragma once
// The failure regions of the rectangular and T section check, "A" to "F", searched in this
// order by CalcolaSLU_Sezione. Internal to the section checks; the tests read it too.
//
// Frame: depths from the most compressed fibre; the far (tensioned) layer As at depth d, the
// near layer Asn at depth c; forces compression positive; moments in force·cm about mid-height
// H/2, positive when they compress the most compressed fibre.
//
//        ┌──────── b1 ────────┐  ─┬─ 0   most compressed fibre
//        │   ·  Asn  ·        │   │ c
//        │                    │   ├─ h1  (width b1 above, b2 below; h1 >= H for a rectangle)
//           └── b2 ──┘            │
//           │ ·  As  · │          ├─ d
//           └──────────┘         ─┴─ H
#include <optional>
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/sections/polinomio.h"

namespace dunor::slu {

struct Sezione {
    double H = 0, c = 0, d = 0, delta = 0, z = 0;  // z = (d − c)/2, each layer's arm about H/2
    double As = 0, Asn = 0;       // far and near layer areas [cm²]
    double u = 0, omega = 0;      // Asn/As (1e-7 in place of 0); As·fyd/(b1·d·fcd)
    double N = 0;                 // axial force [force]
    double e = 0;                 // 100·|M|/N with the sign of N, 0 when N = 0 [cm]
    bool momento_nullo = false;   // M = 0
    double fcd = 0, fyd = 0, eyd = 0, ec2 = 0, ecu = 0, eud = 0;
    double k = 0, r = 0, x1 = 0, x2 = 0, x3 = 0;
    double b1 = 0, h1 = 0, b2 = 0;  // compressed concrete: b1 down to depth h1, b2 below
    bool rettangolare() const { return h1 >= H || b1 == b2; }
};

// The section of a call seen with one face of the upright T (the top face, or the bottom one)
// as the most compressed, with the material constants m. `ala` is the flange depth, 0 for a
// rectangle; `e` takes the sign of N, so a search from the face that the moment stretches
// negates it.
Sezione vista_sezione(const MaterialiCalcolo& m, double N, double M, double B, double Bw, double ala,
                      double H, double A1, double A2, double c, bool rettangolo, bool faccia_superiore);
// The same with the working materials (Materiali), as last computed.
Sezione vista_sezione(double N, double M, double B, double Bw, double ala, double H, double A1,
                      double A2, double c, bool rettangolo, bool faccia_superiore);

enum class Campo { A, B1, B2, C, D, E, F };
std::string nome_campo(Campo campo);

// A limit strain configuration and its resultant.
struct Configurazione {
    double x = 0;                  // neutral-axis depth
    double ec = 0, eo = 0, ef = 0;  // top fibre, near layer, far layer
    double eH = 0;                 // strain at depth H
    double Nu = 0, Mu = 0;
    // How far Mu may lie from the moment of the strains: region B1 puts its parabolic force
    // 0.375·x below the top, where the true arm is between x/3 and 3x/8.
    double incertezza_Mu = 0;
};

// The configuration of region B1 … F at depth x (x in the region's range, x ≠ 0), with the
// concrete taken over the real widths.
Configurazione configurazione(const Sezione& s, Campo campo, double x);

// Resultants of the two limiting configurations of a region.
struct Estremi {
    double Ns = 0, Ms = 0, Ne = 0, Me = 0;
};
Estremi estremi(const Sezione& s, Campo campo);

// Stress assumptions of an equation, for the near and the far layer.
enum class Legge {
    Elastico,           // A·fyd·ε/εyd, not clamped
    SnervatoCompresso,  // +A·fyd
    SnervatoTeso,       // −A·fyd
    SnervatoConSegno,   // A·fyd·segno
};

// The residual of a region's equation (Mu − e·Nu, or Nu when N = 0) under the stated
// assumptions, times the power of the region's denominator that the equation names: (d − x) in
// B1 and B2, x in C, D and E, (x − y0) in F. The concrete is the rectangle of width b1.
Polynomial equazione(const Sezione& s, Campo campo, Legge vicino, Legge lontano, int potenza,
                     double segno_vicino = 1, double segno_lontano = 1);

struct Registrazione {
    Campo campo = Campo::A;
    Configurazione conf;
};

// Runs the regions in order and returns the last one that passed its acceptance test. A region
// whose limits show that none of its configurations can pass is not solved, unless a later one
// takes over its working depth.
std::optional<Registrazione> cerca_campi(const Sezione& s);

// The tip of the domain on the load's side, the uniform tension of the bars (region "A") or the
// uniform compression (region "F"), when the load's line passes through it: the regions' ranges
// stop short of both, and a section that is not symmetric about mid-height has them off the
// axis. Nothing for N = 0 or M = 0.
std::optional<Registrazione> cerca_punta(const Sezione& s);

}  // namespace dunor::slu
