#pragma once
// The zoom words of a module's drawing picture (Picture1), as plain functions a window's
// dispatcher calls: each saves the view it leaves in the picture's zoom history and replays the
// display list at the new scale, with the hourglass pointer while it draws. The redraw goes into
// the picture's persistent image, which it replaces; the picture's AutoRedraw is back after it.
#include <functional>

#include "common/drawing/finestra_disegno.h"
#include "common/drawing/storia_zoom.h"
#include "platform/draw/surface.h"

namespace dunor::zoom {

// The picture's view as the history keeps it, and back (in the classic order: height, width,
// top, left).
VistaZoom Vista(const platform::Surface& pic);
void Imposta(platform::Surface& pic, const VistaZoom& v);

// Replays the display list on the picture at its current scale; DisegnoSuSchermo is False after
// it, however the replay ends.
void Ridisegna(platform::Surface& pic);

// "Zoom Piu" (the middle two thirds fill the picture) and "Zoom Meno" (one and a half times the
// view about its centre).
void PiuMeno(platform::Surface& pic, StoriaZoom& z, bool piu);
// "Zoom Precedente": the view saved last comes back and leaves the history. With nothing saved
// the view is replayed as it is and the answer is false (the word stays in the Tag).
bool Precedente(platform::Surface& pic, StoriaZoom& z);
// "Hscroll Cambiato" / "Vscroll Cambiato" with the bar's value 0 … 100: the left edge becomes
// XMinDis + XMaxDis × valore / 100 (the top edge YMinDis + YMaxDis × valore / 100).
void Scorri(platform::Surface& pic, StoriaZoom& z, bool orizzontale, int valore);
// "Zoom Estensione": the drawing fitted to the window; DisegnoSuSchermo stays True.
void Estensione(platform::Surface& pic, StoriaZoom& z, FinestraDisegno& finestra);
// The drawing fitted to the window as "Zoom Estensione" fits it, with no view saved and the
// drawing flags back as they were.
void Adatta(platform::Surface& pic, FinestraDisegno& finestra);
// A sheet shown again, its picture laid out while the window showed other faces (a docked panel
// beside them takes its share): `posa` lays the picture out over what shows now. A picture that
// keeps its size keeps the user's view; one that changes is fitted again (its history kept).
void Riposa(platform::Surface& pic, FinestraDisegno& finestra, const std::function<void()>& posa);
// "Zoom Finestra" and "Pan": the mode raised and its pointer shown; the mouse of the picture
// (mouse_disegno.h) does the rest.
void IniziaFinestra(const platform::Surface& pic, StoriaZoom& z);
void IniziaPan(const platform::Surface& pic, StoriaZoom& z);

// Kept over a pass that replays the sheet onto the picture at a view of its own (a DXF export
// lays the picture out again and draws from the set-up's origin and scale): when it ends,
// however it ends, the picture's view and the drawing's extents are those it found, and the
// sheet is drawn once, from the display list, in the picture's persistent image at that view.
// A picture laid out to another size keeps the view's scale (units a pixel) and its top left
// corner. Without a display list (a pass that could not record) only the view and the extents
// come back.
// The export's own pass calls RipristinaAperta as soon as the file is written or has failed,
// before it says so, so that its message stands over the user's view and not over the replay.
class VistaConservata {
public:
    explicit VistaConservata(platform::Surface& pic);
    ~VistaConservata();
    VistaConservata(const VistaConservata&) = delete;
    VistaConservata& operator=(const VistaConservata&) = delete;

    // The view and the sheet back now, once: the end of its life then changes nothing.
    void Ripristina();
    // Ripristina of the innermost one still open, if any.
    static void RipristinaAperta();

private:
    platform::Surface& pic_;
    const VistaZoom vista_;
    const int larghezza_, altezza_;  // pixels
    const double x_min_, x_max_, y_min_, y_max_;
    bool ripristinata_ = false;
    VistaConservata* esterna_;  // the one open when this one was made
};

}  // namespace dunor::zoom
