#pragma once
// The view set-up of a module's construction drawing: where the drawing picture (Picture1) and
// its two scroll bars go over the window's inner area, and the origin of the drawing (the middle
// of the picture). The beam and the floor slab share it.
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
    float XOrigineSalv = 0, YOrigineSalv = 0;  // width / 2, −height / 2
};
VistaTavola SettaggioVista(double larghezza_finestra, double altezza_finestra, double altezza_hscroll,
                           double larghezza_vscroll);

// SettaggioVista applied to the controls: the window's scale top and left 0, Picture1 over the
// inner area less the two scroll bars with its own scale as large as its size, HScroll1 along
// its bottom and VScroll1 along its right edge, and the origin kept in Vista.XOrigineSalv,
// YOrigineSalv. It traps nothing: the caller traps under its own tag, and `passo` (when given)
// follows the steps 1 … 4 for the caller's log.
void PosaVistaTavola(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                     platform::Control& VScroll1, int* passo = nullptr);

}  // namespace dunor
