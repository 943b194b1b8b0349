#pragma once
// Subscripts, superscripts and symbol-font runs at the report box's caret. Each leaves the
// box's font, size and vertical offset as it found them, so that the text after it goes on in
// the running format; the box fires Change for the text inserted.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/rich_text_box.h"

namespace dunor {

// The fonts a report writes its signs in: the mathematical font of ScriviSimbolo, and the
// program's symbol fonts, whose letters show as Greek ones only where the box has them as symbol
// fonts (elsewhere they are written in "Symbol").
struct FontRelazione {
    std::string Matematico = "Symbol";
    std::string Simboli = "Symbol", Simboli2 = "Symbol";
};

// The fonts of the program's report settings (FontMatematico, FontSimboli, FontSimboli2).
FontRelazione FontImpostazioni();

// The text lowered 50 twips (ScriviPedice) or raised 60 twips (ScriviApice), in `font` (the
// current one when empty) at `size` points (half the current size when missing).
void ScriviPedice(platform::RichTextBox& box, std::string_view text, std::string_view font = "",
                  std::optional<double> size = std::nullopt);
void ScriviApice(platform::RichTextBox& box, std::string_view text, std::string_view font = "",
                 std::optional<double> size = std::nullopt);
// The same with the fonts given, for a writer that takes its settings as values.
void ScriviPedice(const FontRelazione& f, platform::RichTextBox& box, std::string_view text,
                  std::string_view font = "", std::optional<double> size = std::nullopt);
void ScriviApice(const FontRelazione& f, platform::RichTextBox& box, std::string_view text,
                 std::string_view font = "", std::optional<double> size = std::nullopt);

// The text in the mathematical font FontMatematico at `size` points (the current size when
// missing): the letters show as Greek ones ("s" σ, "t" τ, "e" ε, "D" Δ), "£" as ≤. A text
// ending in "N" is written only up to its first "N", and in the running font when it holds ">"
// (" £ N" shows ≤, " > N" a plain >).
void ScriviSimbolo(platform::RichTextBox& box, std::string_view text, std::optional<double> size = std::nullopt);
// The same in the mathematical font of `f`.
void ScriviSimbolo(const FontRelazione& f, platform::RichTextBox& box, std::string_view text,
                   std::optional<double> size = std::nullopt);

// The project's file as a report's "Posizione file:" line shows it: the working folder (as the
// program keeps it, "C:\Dunor\Lavori", or a folder of this system) and the project's name, as
// the folder is on this system ("$DUNOR_ROOT/Dunor/Lavori/trave1.trc").
std::string PosizioneFileRelazione(std::string_view cartella, std::string_view nome_file);

}  // namespace dunor
