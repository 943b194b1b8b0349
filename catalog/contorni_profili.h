#pragma once
// Outlines of the catalogue's profiles, as far as their constants need them: the plastic moduli
// about an axis that is not one of symmetry are taken about the axis that halves the area, on
// the profile's own outline (the helper the standard shapes use too), and a rail's area is its
// outline's. Every outline runs counter-clockwise, y upwards, in cm.
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor {

// Chords per fillet arc of these outlines: fine enough that the constants do not depend on it.
inline constexpr int kLatiCostanti = 32;

// A corner of a polygon and the radius of the arc, tangent to its two sides, that rounds it
// (0: left sharp).
struct AngoloContorno {
    double x = 0, y = 0, r = 0;
};
// The polygon with every rounded corner replaced by `lati` chords of its arc.
sez::Contorno ContornoArrotondato(const std::vector<AngoloContorno>& angoli, int lati);

// Welded I with unequal flanges: the lower flange bi × ti on y = 0, the upper bs × ts on top, a
// web tw and four right-triangle welds of legs a.
sez::Contorno ContornoHSD(double h, double bs, double ts, double bi, double ti, double tw, double a);
// Channel, back of the web on x = 0: flanges b wide and t thick at b/2, their inner faces
// sloping by `pendenza`, root radius r1 and toe radius r2.
sez::Contorno ContornoCanale(double h, double b, double t, double tw, double r1, double r2, double pendenza);
// Angle: leg b along y = 0, leg h along x = 0, thickness t, root radius r1, toe radius r2.
sez::Contorno ContornoAngolare(double h, double b, double t, double r1, double r2);
// Rounded tee, flange on top (outer face y = h), web down to y = 0: the flange t thick at B/4
// from the web axis, the web t wide at h/2, web faces and inner flange faces sloping by
// `pendenza`; root radius t, r2 at the flange tips, r3 at the web toe.
sez::Contorno ContornoTTondi(double h, double B, double t, double r2, double r3, double pendenza);
// Sharp tee: flange b × t on top, web t wide down to y = 0.
sez::Contorno ContornoTVivi(double b, double t);

// A crane rail from the underside of its foot (B wide) to the top of its head (H): foot edge
// e high, foot faces rising to f at the flanks Y apart, the flanks to g at the web F thick, the
// head underside from H − a at the web to H − k at the head's sides K apart; R rounds the foot's
// top edges and the head's lower corners, Q the web's fillets, V the head's top corners; n
// chords per arc.
struct DimensioniRotaia {
    double B = 0, H = 0, K = 0, F = 0, e = 0, f = 0, Y = 0, g = 0, a = 0, k = 0, R = 0, Q = 0, V = 0;
    int n = 0;
};
sez::Contorno ContornoRotaia(const DimensioniRotaia& d);

// Area of an outline [cm²], whatever its winding.
double AreaContorno(const sez::Contorno& c);
// Plastic moduli about the horizontal (Y) and vertical (Z) axes that halve the area [cm³].
double ModuloPlasticoOrizzontale(const sez::Contorno& c);
double ModuloPlasticoVerticale(const sez::Contorno& c);

}  // namespace dunor
