#pragma once
// The view set-up of a module's construction drawing: where the drawing picture (Picture1) and
// its two scroll bars go over the window's inner area, and the origin of the drawing (the middle
// of a picture of fixed size, whatever the window's: the sheet and its DXF stay where they are
// when the window grows, the fit brings the sheet into view). The beam and the floor slab share it.
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"
#include "platform/draw/surface.h"

namespace platform {
class Control;
class Form;
class PictureBox;
}  // namespace platform

namespace dunor {

struct VistaTavola {
    double PicLarghezza = 0, PicAltezza = 0;   // Picture1 at (0, 0)
    double HScrollTop = 0, HScrollLarghezza = 0;
    double VScrollLeft = 0, VScrollAltezza = 0;
    float XOrigineSalv = 0, YOrigineSalv = 0;  // kLarghezzaOrigineTavola / 2, −kAltezzaOrigineTavola / 2
};
// The picture whose middle is the sheet's origin [pixels], the same in every window.
inline constexpr double kLarghezzaOrigineTavola = 1200;
inline constexpr double kAltezzaOrigineTavola = 800;
// The least side of the picture [pixels]: a smaller window has the picture run past its edge.
inline constexpr double kLatoMinimoTavolaPx = 200;
inline constexpr double kTwipsPxTavola = 15;
// The sizes in the units given; the picture's sides are at least the two least ones (by default
// the least side in pixels, for callers that lay out in pixels).
VistaTavola SettaggioVista(double larghezza_finestra, double altezza_finestra, double altezza_hscroll,
                           double larghezza_vscroll, double minimo_larghezza = kLatoMinimoTavolaPx,
                           double minimo_altezza = kLatoMinimoTavolaPx);

// SettaggioVista applied to the controls: the window's scale top and left 0, Picture1 over the
// inner area as it shows (AreaVisibilePx) less the two scroll bars with its own scale as large as its size, HScroll1 along
// its bottom and VScroll1 along its right edge, and the origin kept in Vista.XOrigineSalv,
// YOrigineSalv. It traps nothing: the caller traps under its own tag, and `passo` (when given)
// follows the steps 1 … 4 for the caller's log.
void PosaVistaTavola(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                     platform::Control& VScroll1, int* passo = nullptr);

// The screen pass of a beam's construction sheet: the view set-up (`settaggio`), the origin
// copied from the one it kept, the zoom level 0, the sheet drawn and recorded in "Data.dis"
// (w.Esegui_Dis_e_Dxf), the view fitted to it, and its bitmap saved as the project's name with
// ".bmp" in the working folder's "\Img" (a bitmap that cannot be saved is logged). False when
// the display list could not be written (the pass says so), the pass was trapped ("02-PD "), or
// a part of the sheet failed under a trap of its own.
bool PredisposizioneDisegni(FinestraDisegno& w, platform::Surface& Picture1, const std::function<void()>& settaggio);
// A pass that a step of it stopped says so ("Impossibile preparare il disegno esecutivo:", the
// step's cause, under "Disegno"); the cause stays here until the next pass (empty after a pass
// that stood or failed without one), for the sheet's commands to give.
const std::string& MotivoPassoDisegnoFallito();

}  // namespace dunor
