#pragma once
// What the bar painter and the bar dimensions share: the reinforcement picture, a stroke drawn on
// it and copied to the construction-drawing sheet, the label fonts and the texts. Internal to
// common/bars.
#include <string>
#include <string_view>

#include "platform/draw/surface.h"

namespace dunor::ferri {

// Palette index 8, the end legs and the block outlines.
inline constexpr int kGrigio = 8;

// The picture PicArmatura stands for; error 5 when none is set or it is not a picture.
platform::Surface& pic_armatura();

// Where a stroke also goes on the sheet: shifted by (xoff, yoff).
struct Foglio {
    double xoff = 0;
    double yoff = 0;
};

// A stroke from A to B: on the picture at (x, -y) in palette colour `colore`, left in the pen
// X1 … Y2; while DisegnoEsecutivo also through Linea (second coordinate set, ColoreDis) at A and
// B shifted by the sheet's offsets, both X less `sinistra`.
void tratto(platform::Surface& pic, double ax, double ay, double bx, double by, int colore, const Foglio& foglio,
            double sinistra = 0);

// The palette colour of ColoreFerro: rounded as a whole number is.
int colore_ferro(double colore);

// A label's font on the picture: the name trimmed, the colour (0x00BBGGRR), the size in points
// and bold. A size that is not above 0 (a row never given one) keeps the picture's size; a colour
// that is not a colour value is error 5 naming it.
void font_etichetta(platform::Surface& pic, std::string_view nome, double colore, double dimensione, bool grassetto);

// Print of `testo` with its top left corner at (x, yv), view coordinates.
void stampa(platform::Surface& pic, double x, double yv, std::string_view testo);

// A text on the sheet through Testo: TestoDis, XTesto, YTesto, AltezzaTesto and AngoloTesto.
void testo_foglio(std::string_view testo, double x, double y, double altezza, double angolo);

// The kinds whose end legs are vectors with their own signs (one stroke, or two for the codes
// 900, 2700, 90180 and 270180), and those whose end code gives the legs' directions and whose
// extents are lengths.
bool gruppo_estensioni(std::string_view tipo);
bool gruppo_codici(std::string_view tipo);

// The kind's last four characters are "_sin" or "_des".
bool finisce_sin_des(std::string_view tipo);
// A starter bar of the wall: module 12 with starter bars and a kind ending "_sin" or "_des".
bool ferro_attesa(std::string_view tipo);

}  // namespace dunor::ferri
