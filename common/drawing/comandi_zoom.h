#pragma once
// The zoom words of a module's drawing picture (Picture1), as plain functions a window's
// dispatcher calls: each saves the view it leaves in the picture's zoom history and replays the
// display list at the new scale, with the hourglass pointer while it draws. The redraw goes into
// the picture's persistent image, which it replaces; the picture's AutoRedraw is back after it.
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
// "Zoom Finestra" and "Pan": the mode raised and its pointer shown; the mouse of the picture
// (mouse_disegno.h) does the rest.
void IniziaFinestra(const platform::Surface& pic, StoriaZoom& z);
void IniziaPan(const platform::Surface& pic, StoriaZoom& z);

}  // namespace dunor::zoom
