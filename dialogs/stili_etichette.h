#pragma once
// What the two bar dialogs share: the label styles of the exchange area as working copies, the
// font and colour choosers that change them and their rows of controls, the diameter list, and the
// reading of the numbers typed in their boxes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/stato_dialogo_ferri.h"
#include "platform/draw/surface.h"
#include "platform/ui/ui.h"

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

// The three rows of style controls both dialogs show on their dimensioning page, for the position
// label, the count and diameter and the dimensions: a caption, the font label and its chooser, a
// caption and the colour chooser.
struct RigheStili {
    explicit RigheStili(platform::Container& pagina);

    platform::Label lblFont_0;
    platform::Label Lbl_FontPos;
    platform::CommandButton cmd_FontPos;
    platform::Label lblColore_0;
    platform::CommandButton cmd_ColorPos;
    platform::Label lblFont_1;
    platform::Label Lbl_FontFi;
    platform::CommandButton cmd_FontFi;
    platform::Label lblColore_1;
    platform::CommandButton cmd_ColorFi;
    platform::Label lblFont_2;
    platform::Label Lbl_FontQuo;
    platform::CommandButton cmd_FontQuote;
    platform::Label lblColore_2;
    platform::CommandButton cmd_ColorQu;

    // Where the rows go on each dialog (twips): the first row's top (the rows are 480 apart), the
    // font label's width, the left edges of the font chooser, colour caption and colour chooser,
    // and the middle row's name ("<name> - Font:").
    struct Disposizione {
        double y;
        double larghezza_font;
        double x_scegli_font, x_colore, x_scegli_colore;
        const char* nome_fi;
    };
    void Disponi(const Disposizione& d);
    // The choosers' buttons call `font` and `colore` with their row's family.
    void Collega(std::function<void(Famiglia)> font, std::function<void(Famiglia)> colore);
    // The font labels and the colour buttons show the three working styles.
    void Mostra(const StileEtichetta& pos, const StileEtichetta& fi, const StileEtichetta& quo);
};

// The diameter list of both dialogs, emptied and filled: "5", then "6" … "30" in steps of 2.
void RiempiDiametri(platform::ComboBox& lista);
// A diameter's item in that list; nullopt for a diameter it lacks.
std::optional<int> VoceDiametro(double d);

// A number typed in a box or cell: with the comma, or with the user's decimal separator as the
// dialog shows them. nullopt for anything else (an empty text too).
std::optional<double> NumeroDigitato(std::string_view testo);

// The character filter of the number boxes and the cell editor: Backspace; digits, but not a
// second leading zero; "," and "." (which becomes ","), unless the text has a comma already.
// Returns the character to insert, or 0 to refuse it.
int FiltroCifre(const std::string& testo, int carattere);

}  // namespace dunor
