#pragma once
// Plain geometry of a section outline: a closed polygon in cm, x to the right, y upwards, the
// last vertex joined back to the first. Clockwise (interior on the right of each side) is the
// order the section routines work in; a hollow outline is one polygon whose hole is joined to
// the rim by a cut along coincident vertices.
#include <optional>
#include <string>
#include <vector>

namespace dunor::sez {

struct Punto {
    double x = 0;
    double y = 0;
    bool operator==(const Punto&) const = default;
};
using Contorno = std::vector<Punto>;

// ½ Σ y(i)·(x(i+1) − x(i−1)), cyclic: positive for a clockwise outline, negative otherwise.
double AreaConSegno(const Contorno& c);

// The azimuth of a→b in degrees, [0, 360), from +y towards +x (0 up, 90 right, 180 down,
// 270 left); empty for coincident points.
std::optional<double> Azimut(Punto a, Punto b);

// The clockwise order of an outline: the outline itself when it already runs clockwise,
// otherwise vertex 1 kept and vertices 2 … n reversed.
Contorno CopiaOraria(const Contorno& c);

// The section window's clockwise pass: puts the outline clockwise (as CopiaOraria) and makes
// vertex 1 the one farthest from (xc, yc), distances compared at four decimals, the first of
// equal ones winning; vertex 2 instead when `secondo_vertice` (the corrugated sheets that start
// on their second vertex). Returns the signed area before any reversal.
double OrdinaSensoOrario(Contorno& c, double xc, double yc, bool secondo_vertice = false);

// Turns the points by theta [rad], counterclockwise positive, about (xc, yc).
void Ruota(std::vector<Punto>& punti, double xc, double yc, double theta);

// Point strictly inside the outline or on its boundary (within `tolleranza` cm), by the
// crossing rule; a hollow outline with its cut counts its hole as outside.
bool PuntoNelContorno(const Contorno& c, Punto p, double tolleranza = 1e-9);

// Point strictly inside the outline: more than `margine` cm from every side.
bool PuntoInterno(const Contorno& c, Punto p, double margine = 1e-9);

// The part of the outline on one side of a horizontal line y = y0 (sopra: y ≥ y0) or of a
// vertical line x = x0 (verticale): its area and first moment (Σ A·y for a horizontal line,
// Σ A·x for a vertical one), whatever the outline's winding (taken as its absolute value).
struct Parte {
    double area = 0;
    double momento = 0;
};
Parte ParteOltre(const Contorno& c, double linea, bool verticale, bool sopra);

// Plastic modulus [cm³] about the axis that halves the area, parallel to x (`asse_orizzontale`,
// the strong axis of the standard shapes, ModuloPlasticoY) or to y (ModuloPlasticoZ): the sum of
// the static moments of the two halves about that axis. Also gives the axis position.
struct ModuloPlastico {
    double modulo = 0;
    double asse = 0;  // y of the horizontal axis, or x of the vertical one [cm]
};
ModuloPlastico ModuloPlasticoEquiarea(const Contorno& c, bool asse_orizzontale);

}  // namespace dunor::sez
