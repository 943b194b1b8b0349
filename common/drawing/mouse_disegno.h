#pragma once
// The mouse on a module's drawing picture (Picture1): the coordinate read-out, the pan drag, the
// rubber band of the zoom window, and ZoomFinestra, which fits the view to the chosen window.
//
// The mode is a small state machine over the program-wide mouse flags (common/stato_mouse.h),
// which the commands "Pan" and "Zoom Finestra" set and the main window's pan button clears:
//
//   Normale ──"Pan"──▶ Pan            press: anchor; left-button move: pan; release: stays Pan
//   Normale ──"Zoom Finestra"──▶ ZoomFinestra ──press──▶ Trascinamento ──release──▶ Normale
//                                   (left-button moves draw the band; the release zooms)
//
// Coordinates are the picture's scale units, ordinates growing downwards on the picture.
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"
#include "platform/draw/surface.h"

namespace platform {
class PictureBox;
class ScrollBar;
}  // namespace platform

namespace dunor {

enum class ModoDisegno {
    Normale,        // read-out only
    Pan,            // PanAttivo: each press anchors, each left-button move pans
    ZoomFinestra,   // ZoomFinestraAttivo: waiting for the first corner
    Trascinamento,  // the zoom window is being dragged (TrascinamentoAttivo)
};

// The mode the flags say.
ModoDisegno ModoMouseDisegno();
// "Pan" and "Zoom Finestra" (the commands also save the view in the zoom history).
void AvviaPan();
void AvviaZoomFinestra();

struct EventoMouse {
    int pulsante = 0;  // vbLeftButton …
    int shift = 0;
    double x = 0, y = 0;
};

// What the events reach beyond the picture.
struct AmbienteMouseDisegno {
    platform::Surface* Picture1 = nullptr;
    FinestraDisegno* finestra = nullptr;                 // its proportions for ZoomFinestra
    std::function<void(const std::string&)> pannello7;   // status panel 7: the position
    std::function<void(const std::string&)> barra_stato; // the status message
    std::function<void()> rilascia_zoom_finestra;        // the main toolbar's button 11
    // The module's own log tags of the three events and of the zoom window, and the text
    // between x and y in the read-out (the beam's by default).
    std::string sigla_premi = "02-Pe1.MD: ", sigla_muovi = "02-Pe1.MM: ", sigla_rilascia = "02-Pe1.MU: ";
    std::string sigla_zoom = "02-ZF ";
    std::string separatore = "; ";
};

// The read-out of panel 7: x and y formatted "0.0", joined by `separatore` ("12.3; -5.0").
std::string TestoPosizione(double x, double y, const std::string& separatore = "; ");

// The three events of Picture1; each traps its errors under the tags of `amb` and answers the
// mode it leaves.
ModoDisegno PremiMouseDisegno(AmbienteMouseDisegno& amb, const EventoMouse& ev);
ModoDisegno MuoviMouseDisegno(AmbienteMouseDisegno& amb, const EventoMouse& ev);
ModoDisegno RilasciaMouseDisegno(AmbienteMouseDisegno& amb, const EventoMouse& ev);

// Picture1's MouseDown, MouseMove and MouseUp sent to the three events above, each with a copy
// of `ambiente`; while `attiva` (when given) answers false the events do nothing.
void CollegaMouseDisegno(platform::PictureBox& Picture1, AmbienteMouseDisegno ambiente,
                         std::function<bool()> attiva = {});

// The two scroll bars beside Picture1: values 0 … 100 in steps of `piccolo` (arrows) and `grande`
// (track), the focus handed on to Picture1 while it shows, and each change sending "Hscroll
// Cambiato" or "Vscroll Cambiato" through `invia` (the window's Tag and CosaFare).
void CollegaScrollDisegno(platform::PictureBox& Picture1, platform::ScrollBar& HScroll1, platform::ScrollBar& VScroll1,
                          int piccolo, int grande, std::function<void(const std::string&)> invia);

// The corners of the view that shows the window (XMouse1, YMouse1)-(XMouse2, YMouse2) in the
// proportions `rapporto` (width over height): widened about its centre when it is narrower, else
// heightened. The corners may come in either order.
struct FinestraZoom {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const FinestraZoom&) const = default;
};
FinestraZoom FinestraDaTrascinamento(double xa, double ya, double xb, double yb, double rapporto);

// Zooms Picture1 onto the dragged window (ScalaX1 … ScalaY2) and replays the display list; a
// window of zero width or height (a click) leaves the view as it is. Ends the zoom-window mode
// and leaves DisegnoSuSchermo False either way (errors logged under `sigla`).
void ZoomFinestra(platform::Surface& Picture1, const FinestraDisegno& finestra, const std::string& sigla = "02-ZF ");

}  // namespace dunor
