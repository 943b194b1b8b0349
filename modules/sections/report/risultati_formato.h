#pragma once
// The editing commands of the results window that change the report box, as plain functions
// over the box: superscript and subscript, bold, and the report file's open and save with their
// messages. The window only calls them and shows what they return.
#include <optional>
#include <string>

#include "platform/ui/rich_text_box.h"

namespace dunor::relazione_sezione {

// Toggles the selection between normal text and raised, smaller text: already raised or lowered
// text goes back to the size of the character before the selection and to the baseline; otherwise
// the size S becomes S − k and the text rises by d twips by the table of sizes (10 pt: 7 pt, 60);
// a size not in the table becomes S − round(S/3), raised 6·S.
void RiduciFont(platform::RichTextBox& box);
void Apice(platform::RichTextBox& box);   // "Apice": RiduciFont
void Pedice(platform::RichTextBox& box);  // "Pedice": RiduciFont, then the offset becomes minus half of it
// "Bold": inverts the bold of the selection; a selection partly bold is left as it is. The
// button's new state (pressed when the selection is now bold); nothing when mixed.
std::optional<bool> InvertiGrassetto(platform::RichTextBox& box);

// Load and save of the report file (program path). Empty on success; otherwise the message
// "Impossibile aprire il file " or "Impossibile salvare il file " followed by the name, and the
// box as it was.
std::string ApriFileRelazione(platform::RichTextBox& box, const std::string& file);
std::string SalvaFileRelazione(const platform::RichTextBox& box, const std::string& file);

}  // namespace dunor::relazione_sezione
