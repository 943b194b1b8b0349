#pragma once
// The view words of the calculation windows, for the windows that take them alike: the faces of
// a window (the input tabs SSTab1, the construction sheet Picture1 with its scroll bars, the
// report box RTBox with its rulers PicTop and PicLef) shown and hidden, and the zoom words of a
// drawing picture through the plain zoom routines (common/drawing/comandi_zoom.h) or a window's
// sheet plumbing (common/drawing/finestra_tavola.h).
#include <optional>
#include <string>

namespace platform {
class Control;
class ScrollBar;
class Surface;
}  // namespace platform

namespace dunor {

class FinestraDisegno;
class TavolaFinestra;
struct StoriaZoom;

struct FacceFinestra {
    platform::Control& SSTab1;
    platform::Control& Picture1;
    platform::Control& HScroll1;
    platform::Control& VScroll1;
    platform::Control& RTBox;
    // The report's rulers, where the window has them.
    platform::Control* PicTop = nullptr;
    platform::Control* PicLef = nullptr;
};

// "Chiudi Vista": the sheet and its scroll bars hidden; unless the report is shown (the main
// toolbar's button 30 down) the input tabs back, the zoom commands off, the file commands on.
void ChiudiVista(const FacceFinestra& f);
// "Apri Relazione": the input tabs, the sheet and its scroll bars hidden.
void ApriRelazione(const FacceFinestra& f);
// "Chiudi Relazione": the input tabs back, the report box hidden, the zoom commands off, the file
// commands on.
void ChiudiRelazione(const FacceFinestra& f);
// "Mostra Relazione": the report's rulers shown.
void MostraRelazione(const FacceFinestra& f);
// The four words above; false, with nothing done, for any other word.
bool ParolaFacce(const FacceFinestra& f, const std::string& parola);

// The zoom words on a drawing picture and its history: "Zoom Piu", "Zoom Meno", "Zoom Finestra",
// "Zoom Estensione", "Zoom Precedente", "Pan", "Hscroll Cambiato" and "Vscroll Cambiato" (with
// the scroll bar's value). Nothing, with nothing done, for any other word; for "Zoom Precedente"
// whether a saved view came back, true for the others.
std::optional<bool> ParolaZoom(platform::Surface& pic, const platform::ScrollBar& HScroll1,
                               const platform::ScrollBar& VScroll1, StoriaZoom& z, FinestraDisegno& finestra,
                               const std::string& parola);

// The sheet's zoom words (TavolaFinestra::Zoom) as the windows with the main toolbar's pan button
// take them: "Pan" only while button 8 is down (its release leaves the word in the tag, and an
// activation must not turn pan on again behind a raised button). After "Zoom Finestra" the
// pointer is the cross, after "Pan" the four-way arrow stays for the drag (`puntatore` -1: left
// as it is). False, with nothing done, for any other word.
bool ParolaZoomTavola(TavolaFinestra& tavola, const std::string& parola, int& puntatore);

}  // namespace dunor
