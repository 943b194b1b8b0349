#pragma once
// The frame sheet's strokes through the shared primitives: a segment, a text, an arc (twice: the
// view's and the DXF file's), a bar dot (a filled circle and its DXF polyline), a label by its
// anchor code, each in the colours set last (the view's palette index and the DXF colour
// number). Drawing units, Y upwards.
#include <string>
#include <string_view>

namespace dunor {

// The view colour (palette 0 … 15, also of the texts) and the DXF colour number.
void ColoriTelaio(int schermo, int dxf);
// Only the view's colour (the DXF colour stays as set), or only the DXF one.
void ColoreSchermoTelaio(int schermo);
void ColoreDxfTelaio(int dxf);

void SegmentoTelaio(double x1, double y1, double x2, double y2);
void TrattegiatoTelaio(double x1, double y1, double x2, double y2, double tratto, double spazio);
void TestoTelaio(const std::string& testo, double x, double y, double altezza, double angolo = 0);
// Characters of a text (UTF-8: the diameter sign is one).
int CaratteriTelaio(std::string_view testo);
// A text centred on x: it starts at x − h × 0.9 × characters / 2.
void TestoCentratoTelaio(const std::string& testo, double x, double y, double altezza);
// An arc of centre (x, y) counter-clockwise from `inizio` to `fine` degrees.
void ArcoTelaio(double x, double y, double raggio, double inizio, double fine);
// A bar seen end on: a filled dot of radius 1 at (x, y) in palette colour 12.
void PallinoTelaio(double x, double y);
// A label placed at (x, y) by its anchor code ("Q_AS", "Q_AD", "Q_BS", "Q_BD"); returns the
// insertion point's X.
double EtichettaTelaio(const std::string& testo, double altezza, double angolo, std::string_view codice, double x,
                       double y);
// A stirrup b × h with its lower-left corner at (x, y) and its two 45° hook tails at the
// upper-left corner.
void StaffaTelaio(double x, double y, double b, double h);
// The bars of a string as the sections count them: the number of its first two characters, plus
// that of the two after its "+".
int ContoSezioneTelaio(std::string_view s);
// A number as the sheet writes a length: whole, halves away from zero.
std::string InteroTesto(double v);

}  // namespace dunor
