#include "common/report/testo_relazione.h"

#include <string>

#include "common/report/stato_relazione.h"

namespace dunor {
namespace {

// The caret's format as the box shows it; a selection of mixed formats falls back to the
// format at its start.
struct Formato {
    std::string font;
    double size;
    int offset;
};

Formato formato_corrente(const platform::RichDocument& box) {
    const platform::CharFormat caret = box.caret_format();
    return {box.sel_font_name().value_or(caret.font_name),
            box.sel_font_size().value_or(caret.size_twips / 20.0),
            box.sel_char_offset().value_or(caret.offset_twips)};
}

// The program's symbol fonts show their letters as Greek ones only where the box knows them for
// symbol fonts; elsewhere "σ" would print as a plain "s", so they are written in "Symbol".
void imposta_font(platform::RichDocument& box, const std::string& font) {
    box.set_sel_font_name(font);
    const bool del_programma =
        font == Relazione.FontMatematico || font == Relazione.FontSimboli || font == Relazione.FontSimboli2;
    if (del_programma && box.caret_format().charset != 2) box.set_sel_font_name("Symbol");
}

void scrivi_spostato(platform::RichDocument& box, std::string_view text, std::string_view font,
                     std::optional<double> size, int offset) {
    const Formato prima = formato_corrente(box);
    box.set_sel_char_offset(offset);
    imposta_font(box, font.empty() ? prima.font : std::string(font));
    box.set_sel_font_size(size ? *size : prima.size / 2);
    box.set_sel_text(std::string(text));
    box.set_sel_char_offset(prima.offset);
    box.set_sel_font_size(prima.size);
    box.set_sel_font_name(prima.font);
}

}  // namespace

void ScriviPedice(platform::RichDocument& box, std::string_view text, std::string_view font,
                  std::optional<double> size) {
    scrivi_spostato(box, text, font, size, -50);
}

void ScriviApice(platform::RichDocument& box, std::string_view text, std::string_view font,
                 std::optional<double> size) {
    scrivi_spostato(box, text, font, size, 60);
}

void ScriviSimbolo(platform::RichDocument& box, std::string_view text, std::optional<double> size) {
    const Formato prima = formato_corrente(box);
    std::string font = Relazione.FontMatematico;
    std::string testo(text);
    if (!testo.empty() && testo.back() == 'N') {
        if (testo.find('>') != std::string::npos) font = prima.font;
        testo = testo.substr(0, testo.find('N'));
    }
    imposta_font(box, font);
    box.set_sel_font_size(size ? *size : prima.size);
    box.set_sel_text(testo);
    box.set_sel_font_size(prima.size);
    box.set_sel_font_name(prima.font);
}

}  // namespace dunor
