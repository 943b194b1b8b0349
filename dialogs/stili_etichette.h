#pragma once
// What the two bar dialogs share: the label styles of the exchange area as working copies, the
// font and colour choosers that change them, and the reading of the numbers typed in their boxes.
#include <optional>
#include <string>
#include <string_view>

#include "common/stato_dialogo_ferri.h"
#include "platform/draw/surface.h"

namespace platform {
class CommonDialog;
}

namespace dunor {

// The families of label styles: the position label, the count and diameter, the dimensions and
// the stirrup block's own label.
enum class Famiglia { Pos, Fi, Quo, Staf };

struct StileEtichetta {
    std::string nome;  // at most 30 characters (the bar tables' field)
    float dimensione = 0;
    bool grassetto = false, corsivo = false, sottolineato = false;
    double colore = 0;  // 0x00BBGGRR
    bool operator==(const StileEtichetta&) const = default;
};

StileEtichetta LeggiStile(const StatoDialogoFerri& s, Famiglia f);
void ScriviStile(StatoDialogoFerri& s, Famiglia f, const StileEtichetta& v);

// What a font label shows: "8, Arial".
std::string TestoFont(const StileEtichetta& v);
// A stored colour as the colour of a control; a value that is no colour shows black.
platform::Color ColoreControllo(double colore);

// The font chooser (screen and printer fonts) preset with `preset`; on confirmation the chosen
// name, size, bold, italic and underline go into `stile` (its colour stays) and it gives true.
// A cancelled chooser changes nothing.
bool ScegliFont(platform::CommonDialog& cd, const StileEtichetta& preset, StileEtichetta& stile);
// The colour chooser, preset with `preset` when given (otherwise on the colour it last showed).
std::optional<platform::Color> ScegliColore(platform::CommonDialog& cd, std::optional<platform::Color> preset);

// A number typed in a box or cell: with the comma, or with the user's decimal separator as the
// dialog shows them. nullopt for anything else (an empty text too).
std::optional<double> NumeroDigitato(std::string_view testo);

// The character filter of the number boxes and the cell editor: Backspace; digits, but not a
// second leading zero; "," and "." (which becomes ","), unless the text has a comma already.
// Returns the character to insert, or 0 to refuse it.
int FiltroCifre(const std::string& testo, int carattere);

}  // namespace dunor
