#pragma once
// The results window "Risultati Sezione": a child window of the main window that shows the
// saved report of the section checks in its rich-text box, where the user rereads, edits,
// formats, prints and saves it. The report writers load each new report into it; "Risultati"
// of the section window loads the file again and shows it. The window keeps nothing but the
// box's contents and the name of the report file.
#include <functional>
#include <string>

#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmRisult final : public platform::Form {
public:
    explicit FrmRisult(platform::MdiForm& principale);

    // The report file (program path: PercorsoLavori & "\Doc\" & the report's name).
    void ImpostaFile(const std::string& file) { File = file; }
    const std::string& file() const { return File; }
    // Loads the report file into the box without showing the window; false with the message
    // shown when it cannot be read (the box as it was).
    bool Carica();
    // "Risultati": loads the file again and shows the window, not modal.
    void Mostra();
    // Empties the box (a report that could not be written must not stay as current).
    void Svuota();
    // True while the report in the box no longer stands for the section (an edit since the
    // check that wrote it): it is then shown marked and not printed. Set by the section window.
    std::function<bool()> Superata;
    // The report shown tinted with " - NON AGGIORNATA" after the caption when it is Superata;
    // true then.
    bool SegnaSeSuperata();

    // Superscript toggle of the selection ("Apice").
    void RiduciFont();
    // The toolbar from the selection: font name and size, pressed buttons.
    void AggiornaBarra();

    platform::PictureBox picBarra{*this, "picBarra"};
    platform::Toolbar Toolbar1{picBarra, "Toolbar1"};
    platform::TextBox txtFontN{picBarra, "txtFontN"};
    platform::TextBox txtFontS{picBarra, "txtFontS"};
    platform::CommandButton cmdChiudi{picBarra, "cmdChiudi"};
    platform::RichTextBox RTBox{*this, "RTBox"};

private:
    void Form_Load();
    void Form_Resize();
    void Toolbar1_ButtonClick(const std::string& chiave);
    void RTBox_KeyDown(int& KeyCode, int Shift);
    void RTBox_MouseUp(int Button, int Shift, float X, float Y);
    void Stampa();
    void Carattere();
    void Colore();
    void Attributo(const std::string& chiave);
    void messaggio(const std::string& testo);
    platform::CommonDialog* dialogo();
    std::string File;
};

}  // namespace dunor::sez
