#pragma once
// The construction sheet's plumbing that the calculation windows share on their drawing picture
// (Picture1 with its two scroll bars): the view set-up, the mouse, the recording pass with its
// bitmap, showing the sheet, the zoom words, the DXF export and the print. What stays the
// window's own: when its sheet is current, what the sheet draws (its Esegui_Dis_e_Dxf), the
// words that open and close its faces, and its module's log prefix.
#include <functional>
#include <string>
#include <utility>

namespace platform {
class PictureBox;
class ScrollBar;
}  // namespace platform

namespace dunor {

class FinestraCalcolo;
struct StoriaZoom;

// What a sheet that cannot be drawn, exported or printed says: none was made since the run, or
// the bars were edited after it.
inline constexpr const char* kTavolaNonDisponibile =
    "Il disegno esecutivo non è disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.";
inline constexpr const char* kTavolaSuperata =
    "Le armature sono state modificate dopo l'ultimo \"Aggiorna Calcoli\": eseguire \"Aggiorna Calcoli\" "
    "per aggiornare il disegno esecutivo e la relazione.";
// What a sheet whose last pass failed says, before the cause of the step that failed.
inline constexpr const char* kTavolaNonPreparata = "Impossibile preparare il disegno esecutivo:";
inline constexpr const char* kTavolaFallita =
    "Il disegno esecutivo non è disponibile: la sua ultima preparazione non è riuscita:";
// The cause of a pass that stopped without a step of its own telling why.
inline constexpr const char* kDisegnoNonCompletato = "il disegno non è stato completato.";
// What a print that failed says (its cause goes to the module's log).
inline constexpr const char* kTavolaNonStampata = "Il disegno non è stato stampato.";

// The words that work on the construction sheet: "Disegno", "DXF", "Stampa Disegno" and the
// zoom words of TavolaFinestra::Zoom.
bool ParolaTavola(const std::string& parola);

class TavolaFinestra {
public:
    // `sigla`: the module's log prefix ("06"), before "-SVD ", "-SD ", "-Pe1.MD: " and "-ZF ".
    // The window's controls and zoom history are held by reference: the object lives in the
    // window, after them.
    TavolaFinestra(FinestraCalcolo& finestra, platform::PictureBox& Picture1, platform::ScrollBar& HScroll1,
                   platform::ScrollBar& VScroll1, StoriaZoom& zoom, std::string sigla);
    TavolaFinestra(const TavolaFinestra&) = delete;
    TavolaFinestra& operator=(const TavolaFinestra&) = delete;

    // The view set-up over the window's inner area as it shows (trapped under "<sigla>-SVD ") and the
    // sheet's origin, kept in Vista.XOrigineSalv, YOrigineSalv: the middle of the picture of fixed
    // size (kLarghezzaOrigineTavola × kAltezzaOrigineTavola pixels), or what the window's rule gives
    // for that picture (ImpostaOrigine): the sheet's drawing units do not follow the window.
    void Settaggio();
    // The window's own origin of its sheet from a picture's width and height [pixels], for a
    // sheet whose parts are not placed about the middle.
    using OrigineTavola = std::function<std::pair<float, float>(double larghezza, double altezza)>;
    void ImpostaOrigine(OrigineTavola origine) { origine_ = std::move(origine); }

    // Picture1's mouse (read-out on panel 7, pan, zoom window, toolbar button 11 raised after
    // it), logged under "<sigla>-Pe1.MD: " … and "<sigla>-ZF "; the events do nothing while
    // `attiva` answers false. With `scorrimento`, the scroll bars too (steps 10 and 20), their
    // words "Hscroll Cambiato" and "Vscroll Cambiato" sent through it. Connected once: later
    // calls change nothing.
    void CollegaMouse(std::function<bool()> attiva, std::function<void(const std::string&)> scorrimento = {});

    // The screen pass of the sheet, out of sight: the zoom history emptied (an older sheet's
    // views do not apply), the earlier bitmap removed, the sheet drawn, recorded, fitted and
    // saved as a bitmap (PredisposizioneDisegni), Picture1 shown again as it was. The pass
    // stands when it ran and `riuscita` (when given) answers true; a pass that does not stand
    // leaves no bitmap, one that stands but could not be saved is named on status panel 4.
    // A pass that a step of it stopped says so (kTavolaNonPreparata, the step's cause), and the
    // cause stays for AvvisoNonCorrente until this window's next pass.
    bool Passo(const std::function<bool()>& riuscita = {});

    // "Disegno": the sheet's picture and its scroll bars shown, the zoom commands on.
    void Mostra();

    // The zoom words: "Zoom Piu", "Zoom Meno", "Zoom Finestra", "Zoom Estensione",
    // "Zoom Precedente", "Pan", "Hscroll Cambiato" and "Vscroll Cambiato" (comandi_zoom.h).
    // False, with nothing done, for any other word.
    bool Zoom(const std::string& parola);

    // "DXF": the sheet replayed into the project's DXF file from the set-up's origin (the
    // status texts on the status bar); false when the file could not be written (the export
    // says so). With `tipi_linea` the file opens with the header and the line types of
    // ApriFileDXF(true), for a sheet that draws dashed lines.
    bool Dxf(bool tipi_linea = false);

    // "Stampa Disegno" on the main window's printer (PDF files in the working folder's "Doc"
    // without one). Answers where the page went, empty when nothing was printed: a failure is
    // logged under "<sigla>-SD " and told with kTavolaNonStampata.
    std::string Stampa();

    // The refusal of a sheet that is not current (`superata`: the bars were edited after it);
    // when the last pass failed on a step, that step's cause (kTavolaFallita).
    void AvvisoNonCorrente(bool superata) const;


private:
    FinestraCalcolo& finestra_;
    platform::PictureBox& Picture1_;
    platform::ScrollBar& HScroll1_;
    platform::ScrollBar& VScroll1_;
    StoriaZoom& zoom_;
    const std::string sigla_;
    OrigineTavola origine_;
    bool mouse_collegato_ = false;
    std::string motivo_;  // the cause of this window's last pass that a step stopped
};

}  // namespace dunor
