#pragma once
// What the boxes of the options dialog share: the key filter of the numeric boxes, the whole
// text selected on entering a box, how a text is read as a number, and the two ways a box is
// switched off (read-only or disabled, both grey).
#include <string>

#include "platform/ui/constants.h"

namespace platform {
class Control;
class TextBox;
}

namespace dunor {

inline constexpr platform::Color kColoreGrigio = platform::RGB(224, 224, 224);
inline constexpr platform::Color kColoreFinestra = platform::vbWindowBackground;

// KeyPress of a numeric box: digits and backspace pass; a point or a comma becomes the user's
// decimal separator and passes only while the box holds none (outside its selection); every
// other key is refused, the minus sign too.
void FiltroNumerico(const platform::TextBox& casella, int& KeyAscii);
// GotFocus of every box: its whole text is selected, so that typing replaces it.
void SelezionaTesto(platform::TextBox& casella);
// The number a box holds: its text read in the user's locale, or its leading number, or 0 (also
// for a number too large for a double).
double NumeroCasella(const std::string& testo);
// Editable with the window colour, or read-only and grey.
void Modificabile(platform::TextBox& casella, bool si);
// Enabled with the window colour, or disabled and grey.
void Abilitata(platform::Control& controllo, bool si);

}  // namespace dunor
