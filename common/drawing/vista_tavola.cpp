#include "common/drawing/vista_tavola.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/drawing/display_list.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/area_visibile.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"
#include "platform/draw/report_picture.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"

namespace dunor {

VistaTavola SettaggioVista(double larghezza_finestra, double altezza_finestra, double altezza_hscroll,
                           double larghezza_vscroll, double minimo_larghezza, double minimo_altezza) {
    VistaTavola v;
    // A window shrunk below the least picture keeps the picture at that size, running past its
    // edge: the sheet is drawn and fitted all the same, and shows in full once the window grows.
    v.PicAltezza = std::max(altezza_finestra - altezza_hscroll, minimo_altezza);
    v.PicLarghezza = std::max(larghezza_finestra - larghezza_vscroll, minimo_larghezza);
    v.HScrollTop = v.PicAltezza;
    v.HScrollLarghezza = v.PicLarghezza;
    v.VScrollLeft = v.PicLarghezza;
    v.VScrollAltezza = v.PicAltezza;
    // The origin does not follow the picture: a sheet placed about it would move in drawing units
    // (and in its DXF) with the window's size.
    v.XOrigineSalv = static_cast<float>(kLarghezzaOrigineTavola / 2);
    v.YOrigineSalv = static_cast<float>(-kAltezzaOrigineTavola / 2);
    return v;
}

void PosaVistaTavola(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                     platform::Control& VScroll1, int* passo) {
    const auto fase = [passo](int n) {
        if (passo) *passo = n;
    };
    fase(1);
    // Only when not there yet: either setter turns the window's scale to a user one, which would
    // keep today's width and height when the window grows (a docked panel hidden), and a fit
    // in the window's proportions would stretch the sheet.
    if (finestra.ScaleTop() != 0) finestra.SetScaleTop(0);
    if (finestra.ScaleLeft() != 0) finestra.SetScaleLeft(0);
    fase(2);
    // The least picture in the window's own units (the controls are moved in the same ones).
    const double px = kTwipsPxTavola * kLatoMinimoTavolaPx;
    // The inner area as it shows: a maximised child may reach past the main window's free area,
    // and a picture laid out on all of it would have the sheet's fit run out of sight.
    const double ux = std::fabs(finestra.unit_twips_x()), uy = std::fabs(finestra.unit_twips_y());
    const VistaTavola v = SettaggioVista(LarghezzaVisibileScala(finestra), AltezzaVisibileScala(finestra),
                                         HScroll1.Height(), VScroll1.Width(), px / ux, px / uy);
    Picture1.Move(0, 0, v.PicLarghezza, v.PicAltezza);
    Picture1.scale(0, 0, v.PicLarghezza, v.PicAltezza);
    fase(3);
    HScroll1.Move(0, v.HScrollTop, v.HScrollLarghezza, HScroll1.Height());
    VScroll1.Move(v.VScrollLeft, 0, VScroll1.Width(), v.VScrollAltezza);
    fase(4);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

namespace {
std::string& motivo_ultimo_passo() {
    static std::string m;
    return m;
}
}  // namespace

const std::string& MotivoPassoDisegnoFallito() { return motivo_ultimo_passo(); }

bool PredisposizioneDisegni(FinestraDisegno& w, platform::Surface& Picture1, const std::function<void()>& settaggio) {
    bool ok = false;
    motivo_ultimo_passo().clear();
    const rt::FailureWatch guasti;
    rt::run_trapped("02-PD ", [&](int&) {
        Picture1.set_auto_redraw(true);
        if (settaggio) settaggio();
        Vista.XOrigine = Vista.XOrigineSalv;
        Vista.YOrigine = Vista.YOrigineSalv;
        Mouse.LivelloZoom = 0;
        // A part of the sheet that stopped, though the pass went on past it, leaves the sheet
        // short: the pass does not stand.
        const rt::FailureWatch parti;
        ok = EseguiPassoDisegno(w, Picture1) && !parti.failed();
        Picture1.set_auto_redraw(false);
        const std::string bmp = Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp";
        std::string errore;
        if (!platform::save_view_picture(Picture1, rt::map_path(bmp).string(), &errore)) {
            rt::log_trapped_error("02-PD ", 10, rt::kAccessError, rt::shown_path(bmp) + ": " + errore);
            // The bitmap of an earlier sheet, if any stands, is not this one's.
            std::error_code ec;
            std::filesystem::remove(rt::map_path(bmp), ec);
        }
    });
    if (!ok && guasti.failed()) {
        // The step that stopped the sheet, and why: not left for the sheet's commands to blame
        // a re-check never run.
        motivo_ultimo_passo() = rt::failure_text(guasti.failure());
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(std::string(kTavolaNonPreparata) + "\r\n" + motivo_ultimo_passo(), platform::vbExclamation,
                         "Disegno");
    }
    return ok;
}

}  // namespace dunor
