#pragma once
// The half elevation of the vault's edge members on its sheet, as data: real abscissa ξ [cm] from
// the corner column's axis towards the symmetry axis of the span x, real height η [cm] above the
// springing. The gable tapers from its springing depth to its crown depth along the chord; its
// upper and lower edges are the lines ηu and ηl.
#include <vector>

namespace dunor {

// The dimensions drawn [cm]: spans Lx, Ly, rise fc, columns cc; the gable's springing and crown
// depths hi, hk and width bt; the ridge's width bc, end and midspan depths he, hm; the tie's depth
// ht, the hanger's width bp, the column's side lp, the shell's thickness t.
struct MisureProspettoVolta {
    double Lx = 0, Ly = 0, fc = 0, cc = 0;
    double hi = 0, hk = 0, bt = 0;
    double bc = 0, he = 0, hm = 0;
    double ht = 0, bp = 0, lp = 0, t = 0;
};

struct SegmentoProspettoVolta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // (ξ, η) of its ends
};

struct ProspettoVolta {
    // The gable's slopes along x and y, the chord's length, the half taper τ (atan of the depth
    // lost per unit of chord over 2: 0 with equal depths, edges parallel), the slopes of the upper
    // and lower edges δ1 = φx − τ, δ2 = φx + τ, and e = (hi/2) cos τ.
    double PhiX = 0, PhiY = 0, Corda = 0, Tau = 0, Delta1 = 0, Delta2 = 0, e = 0;
    // The depth of the block on the column under the springing: a multiple of 5, at least 30.
    double Blocco = 0;
    // The dashed reference lines in drawing order (springing, chord, symmetry axis; then, after
    // the symmetry mark at the axis' top, the column axis, the springing vertical, the crown).
    std::vector<SegmentoProspettoVolta> Riferimenti;
    // The 26 outlines of the members, in drawing order.
    std::vector<SegmentoProspettoVolta> Contorni;

    double EtaSuperiore(double xi) const;  // ηu(ξ) = e / cos δ1 + ξ tan δ1
    double EtaInferiore(double xi) const;  // ηl(ξ) = tan δ2 (ξ − e / sin δ2)
    double XiInferiore(double eta) const;  // ξl(η), the inverse of ηl
};

ProspettoVolta ProspettoVoltaDi(const MisureProspettoVolta& m);

// The half elevation drawn with its origin at (xa, ya), 2 drawing units to the cm: the reference
// lines dashed in colour 7 (DXF 7) with the symmetry mark after the first three, then the
// outlines in colour 2 (DXF 3).
void DisegnaProspetto(const ProspettoVolta& p, double xa, double ya);

// The symmetry mark: six strokes about the top of the symmetry axis, in drawing units.
extern const SegmentoProspettoVolta kSimboloSimmetriaVolta[6];

}  // namespace dunor
