#pragma once
// The axonometric view of the vault's sheet: the roof as segments in space (drawing units, 50 to
// the metre; X along the span x, Y along y, the origin at the centre of the plan at the crown, Z
// measured down from the crown) and their projection onto the sheet by the three view angles.
#include <vector>

namespace dunor {

// The view angles [rad]: ε (`AngoloFalda`), δ (inclination), ψ (rotation).
struct AngoliVistaVolta {
    double Falda = 0, Inclinazione = 0, Rotazione = 0;
};
// The sheet's view: ε 30°, δ 0°, ψ −30°.
AngoliVistaVolta AngoliAssonometriaVolta();

struct Punto3Volta {
    double X = 0, Y = 0, Z = 0;
};
// What a segment is, for its colour: the outline at the column feet, the members (ridges,
// hangers, gable members, ties, columns), the straight generators of the shell.
enum class RuoloAssonometria { Contorno, Membro, Generatrice };
struct Segmento3Volta {
    Punto3Volta a, b;
    RuoloAssonometria Ruolo = RuoloAssonometria::Membro;
};

// A point of the view on the sheet, from the view's centre (x0, y0): u across, s down the sheet,
//   u = cos δ (X cos ψ + Y sin ψ) − Z sin δ,  s = sin ε (Y cos ψ − X sin ψ) + sin ε Z,
// plotted at (x0 + u, y0 − s): depth below the crown and distance towards +Y go down the sheet.
struct PuntoTavolaVolta {
    double x = 0, y = 0;
};
PuntoTavolaVolta ProiettaPunto(const Punto3Volta& p, double x0, double y0, const AngoliVistaVolta& v);
struct SegmentoTavolaVolta {
    PuntoTavolaVolta a, b;
};
SegmentoTavolaVolta ProiettaSegmento(const Segmento3Volta& s, double x0, double y0, const AngoliVistaVolta& v);

// The roof of spans x, y, rise f and columns c [m] in drawing order: the outline at the column
// feet, the two ridges, the four hangers, the eight gable members, the four ties, the four
// columns, then the generators, 19 of each family in each quadrant.
std::vector<Segmento3Volta> SegmentiAssonometria(double x, double y, double f, double c);

// The view drawn about (x0, y0): the outline at the column feet in colour 2 (DXF 2), the members
// in 3 (DXF 2), the generators in 4 (DXF 6).
void DisegnaAssonometria(double x, double y, double f, double c, double x0, double y0);

}  // namespace dunor
