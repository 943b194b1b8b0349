#pragma once
// The strokes every part of the vault's sheet draws through the shared primitives: the colour of
// the screen (palette index) and of the DXF file, a segment, a dashed segment, a text, a bar's
// dot. Drawing units, Y upwards.
#include <string>

namespace dunor::volta {

void colore(int dis, int dxf);
void linea(double x1, double y1, double x2, double y2);
void tratteggio(double x1, double y1, double x2, double y2, double tratto, double spazio);
void testo(const std::string& s, double x, double y, double h, double angolo = 0);
// A text centred over `larghezza` from `sinistra`, a character taken as 0.88 times its height.
double XCentrato(const std::string& s, double sinistra, double larghezza, double h);
// A filled dot of radius r: a circle of palette colour 12 on the screen, in the DXF file a
// two-vertex polyline of width r whose vertices lie r apart on a vertical line.
void punto(double x, double y, double r);
// The characters of a text as the sheet counts them (a "ø" is one).
int Caratteri(const std::string& s);

}  // namespace dunor::volta
