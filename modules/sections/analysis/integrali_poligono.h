#pragma once
// The integrals of a section outline over its triangles (area, first and second moments about
// the axes of the coordinates), and the clockwise, cleaned, triangulated copy that every property
// routine of the section starts from: the outline itself, its tensioned part, the part beyond a
// chord.
#include <string>
#include <vector>

#include "modules/sections/analysis/triangolazione.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgEquilibrioNonIndividuato =
    "Attenzione: Equilibrio non individuato per questa sezione.";

// Σ over the triangles of A, A·x, A·y, ∫x² dA, ∫y² dA, ∫x·y dA about the axes of the coordinates.
struct IntegraliTriangoli {
    double area = 0;
    double sx = 0;   // Σ A·y: static moment about the x axis [cm³]
    double sy = 0;   // Σ A·x: static moment about the y axis [cm³]
    double ixx = 0;  // ∫y² dA [cm⁴]
    double iyy = 0;  // ∫x² dA [cm⁴]
    double ixy = 0;  // ∫x·y dA [cm⁴]
};

// A triangle (a, b, c) of a clockwise outline, positive area. Exact integrals.
IntegraliTriangoli IntegraliTriangolo(Punto a, Punto b, Punto c);

// Every vertex equal to the one before dropped, and a last vertex equal to the first: they have
// no side direction and change neither area nor moments.
Contorno SenzaVerticiRipetuti(const Contorno& c);

enum class EsitoTriangolazione { Riuscita, Vuota, Stallo };

struct Triangolazione {
    EsitoTriangolazione esito = EsitoTriangolazione::Stallo;
    Contorno orario;                   // cleaned, clockwise copy
    std::vector<Triangolo> triangoli;  // indices into `orario`
    double area = 0;                   // shoelace area of `orario`, positive
    IntegraliTriangoli integrali;      // over the triangles
};

// Cleans the outline, orients a copy clockwise and cuts it into triangles. Vuota: fewer than
// three vertices left. Stallo: a pass cut no ear, or the triangles do not tile the outline (a
// self-crossing outline whose triangles overlap or turn the wrong way), or a coordinate is not a
// finite number.
Triangolazione TriangolaContorno(const Contorno& c, const OpzioniTaglio& opzioni = {});

}  // namespace dunor::sez
