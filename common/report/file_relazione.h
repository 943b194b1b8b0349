#pragma once
// The report file of a project that is saved under another name or in another folder: the
// report goes with the project, under the project's new name, and its "Posizione file:" line
// names the project where it now is.
#include <string>

#include "platform/richtext/rich_document.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// In the document, the "Posizione file:" line that names `vecchia` names `nuova` instead, in
// the line's own format. False, and the document as it was, when no such line is there.
bool CambiaPosizioneFile(platform::RichDocument& doc, const std::string& vecchia, const std::string& nuova);
// The same in a report box, through its own properties (the view shows it, Change fires).
bool CambiaPosizioneFile(platform::RichTextBox& box, const std::string& vecchia, const std::string& nuova);

// The report file `da` written as `a` (paths of this system) with its position line changed as
// above; `da` stays. False with the reason in `errore` when `da` cannot be read or `a` written
// (`a` is then left as it was).
bool PortaRelazione(const std::string& da, const std::string& a, const std::string& vecchia, const std::string& nuova,
                    std::string* errore = nullptr);

// A report's file after its project was saved as `nome` in `lavori` (the folders as the program
// keeps them), having been `nome_prima` in `lavori_prima`: the report `relazione_prima` of
// "<lavori_prima>\Doc" is written as "<lavori>\Doc\<relazione>" with its position line
// changed. Nothing is written when both are the same file.
struct RelazioneSeguita {
    bool Riuscita = false;
    std::string File;    // "<lavori>\Doc\<relazione>", as the program keeps it
    std::string Errore;  // why it failed
};
RelazioneSeguita SeguiProgetto(const std::string& lavori_prima, const std::string& nome_prima,
                               const std::string& relazione_prima, const std::string& lavori, const std::string& nome,
                               const std::string& relazione);

}  // namespace dunor
