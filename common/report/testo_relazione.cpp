#include "common/report/testo_relazione.h"

#include <string>

#include "common/report/stato_relazione.h"
#include "runtime/paths.h"

namespace dunor {
namespace {

// The caret's format as the box shows it; a selection of mixed formats falls back to the
// format at its start.
struct Formato {
    std::string font;
    double size;
    int offset;
};

Formato formato_corrente(const platform::RichTextBox& box) {
    const platform::CharFormat caret = box.document().caret_format();
    return {box.SelFontName().value_or(caret.font_name), box.SelFontSize().value_or(caret.size_twips / 20.0),
            box.SelCharOffset().value_or(caret.offset_twips)};
}

// The program's symbol fonts show their letters as Greek ones only where the box knows them for
// symbol fonts; elsewhere "σ" would print as a plain "s", so they are written in "Symbol".
void imposta_font(const FontRelazione& f, platform::RichTextBox& box, const std::string& font) {
    box.SetSelFontName(font);
    const bool del_programma = font == f.Matematico || font == f.Simboli || font == f.Simboli2;
    if (del_programma && box.document().caret_format().charset != 2) box.SetSelFontName("Symbol");
}

void scrivi_spostato(const FontRelazione& f, platform::RichTextBox& box, std::string_view text,
                     std::string_view font, std::optional<double> size, int offset) {
    const Formato prima = formato_corrente(box);
    box.SetSelCharOffset(offset);
    imposta_font(f, box, font.empty() ? prima.font : std::string(font));
    box.SetSelFontSize(size ? *size : prima.size / 2);
    box.SetSelText(std::string(text));
    box.SetSelCharOffset(prima.offset);
    box.SetSelFontSize(prima.size);
    box.SetSelFontName(prima.font);
}

}  // namespace

FontRelazione FontImpostazioni() { return {Relazione.FontMatematico, Relazione.FontSimboli, Relazione.FontSimboli2}; }

void ScriviPedice(const FontRelazione& f, platform::RichTextBox& box, std::string_view text, std::string_view font,
                  std::optional<double> size) {
    scrivi_spostato(f, box, text, font, size, -50);
}

void ScriviApice(const FontRelazione& f, platform::RichTextBox& box, std::string_view text, std::string_view font,
                 std::optional<double> size) {
    scrivi_spostato(f, box, text, font, size, 60);
}

void ScriviPedice(platform::RichTextBox& box, std::string_view text, std::string_view font,
                  std::optional<double> size) {
    ScriviPedice(FontImpostazioni(), box, text, font, size);
}

void ScriviApice(platform::RichTextBox& box, std::string_view text, std::string_view font,
                 std::optional<double> size) {
    ScriviApice(FontImpostazioni(), box, text, font, size);
}

void ScriviSimbolo(platform::RichTextBox& box, std::string_view text, std::optional<double> size) {
    ScriviSimbolo(FontImpostazioni(), box, text, size);
}

void ScriviSimbolo(const FontRelazione& f, platform::RichTextBox& box, std::string_view text,
                   std::optional<double> size) {
    const Formato prima = formato_corrente(box);
    std::string font = f.Matematico;
    std::string testo(text);
    if (!testo.empty() && testo.back() == 'N') {
        if (testo.find('>') != std::string::npos) font = prima.font;
        testo = testo.substr(0, testo.find('N'));
    }
    imposta_font(f, box, font);
    box.SetSelFontSize(size ? *size : prima.size);
    box.SetSelText(testo);
    box.SetSelFontSize(prima.size);
    box.SetSelFontName(prima.font);
}

std::string PosizioneFileRelazione(std::string_view cartella, std::string_view nome_file) {
    std::string c(cartella);
    const bool di_sistema = c.starts_with('/');
    while (!c.empty() && (c.back() == '\\' || c.back() == '/')) c.pop_back();
    return rt::shown_path(c + (di_sistema ? "/" : "\\") + std::string(nome_file));
}

}  // namespace dunor
