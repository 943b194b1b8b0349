#include "common/drawing/vista_tavola.h"

#include "common/stato_vista.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

VistaTavola SettaggioVista(double larghezza_finestra, double altezza_finestra, double altezza_hscroll,
                           double larghezza_vscroll) {
    VistaTavola v;
    v.PicAltezza = altezza_finestra - altezza_hscroll;
    v.PicLarghezza = larghezza_finestra - larghezza_vscroll;
    v.HScrollTop = v.PicAltezza;
    v.HScrollLarghezza = v.PicLarghezza;
    v.VScrollLeft = v.PicLarghezza;
    v.VScrollAltezza = v.PicAltezza;
    v.XOrigineSalv = static_cast<float>(v.PicLarghezza / 2);
    v.YOrigineSalv = static_cast<float>(-v.PicAltezza / 2);
    return v;
}

void PosaVistaTavola(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                     platform::Control& VScroll1, int* passo) {
    const auto fase = [passo](int n) {
        if (passo) *passo = n;
    };
    fase(1);
    finestra.SetScaleTop(0);
    finestra.SetScaleLeft(0);
    fase(2);
    const VistaTavola v = SettaggioVista(finestra.ScaleWidth(), finestra.ScaleHeight(), HScroll1.Height(), VScroll1.Width());
    Picture1.Move(0, 0, v.PicLarghezza, v.PicAltezza);
    Picture1.scale(0, 0, v.PicLarghezza, v.PicAltezza);
    fase(3);
    HScroll1.Move(0, v.HScrollTop, v.HScrollLarghezza, HScroll1.Height());
    VScroll1.Move(v.VScrollLeft, 0, VScroll1.Width(), v.VScrollAltezza);
    fase(4);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

}  // namespace dunor
