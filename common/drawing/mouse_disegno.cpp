#include "common/drawing/mouse_disegno.h"

#include <utility>

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/stato_mouse.h"
#include "platform/ui/constants.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

platform::Surface& picture(const AmbienteMouseDisegno& amb) {
    if (amb.Picture1 == nullptr) rt::raise(rt::kInvalidCall, "no drawing picture");
    return *amb.Picture1;
}

void puntatore(int p) { platform::Screen::SetMousePointer(p); }

}  // namespace

ModoDisegno ModoMouseDisegno() {
    const auto& m = Mouse;
    if (m.ZoomFinestraAttivo) return m.TrascinamentoAttivo ? ModoDisegno::Trascinamento : ModoDisegno::ZoomFinestra;
    if (m.PanAttivo) return ModoDisegno::Pan;
    return ModoDisegno::Normale;
}

void AvviaPan() {
    Mouse.ZoomFinestraAttivo = false;
    Mouse.TrascinamentoAttivo = false;
    Mouse.PanAttivo = true;
}

void AvviaZoomFinestra() {
    Mouse.PanAttivo = false;
    Mouse.TrascinamentoAttivo = false;
    Mouse.ZoomFinestraAttivo = true;
}

std::string TestoPosizione(double x, double y, const std::string& separatore) {
    return rt::format_number(x, "0.0") + separatore + rt::format_number(y, "0.0");
}

ModoDisegno PremiMouseDisegno(AmbienteMouseDisegno& amb, const EventoMouse& ev) {
    rt::run_trapped(amb.sigla_premi, [&](int& cl) {
        auto& m = Mouse;
        platform::Surface& pic = picture(amb);
        cl = 1;
        if (m.PanAttivo) m.XMouse1 = ev.x, m.YMouse1 = ev.y;
        cl = 2;
        if (m.ZoomFinestraAttivo) {
            m.XMouse1 = ev.x, m.YMouse1 = ev.y;
            m.XMouse2 = ev.x, m.YMouse2 = ev.y;
            pic.set_draw_style(platform::DrawStyle::Dot);
            m.TrascinamentoAttivo = true;
        } else {
            pic.set_draw_style(platform::DrawStyle::Solid);
        }
        cl = 3;
        pic.set_fill_style(platform::FillStyle::Transparent);
    });
    return ModoMouseDisegno();
}

ModoDisegno MuoviMouseDisegno(AmbienteMouseDisegno& amb, const EventoMouse& ev) {
    rt::run_trapped(amb.sigla_muovi, [&](int& cl) {
        auto& m = Mouse;
        cl = 1;
        if (amb.pannello7) amb.pannello7(TestoPosizione(ev.x, ev.y, amb.separatore));
        cl = 2;
        if (amb.barra_stato) amb.barra_stato("");
        const bool sinistro = (ev.pulsante & platform::vbLeftButton) != 0;
        cl = 3;
        if (sinistro && m.PanAttivo) {
            platform::Surface& pic = picture(amb);
            m.XMouse2 = ev.x, m.YMouse2 = ev.y;
            pic.set_auto_redraw(true);
            pic.refresh();
            const CambioBersaglio cambio;
            Disegno.PicDisegno = &pic;
            Disegno.DisegnoSuSchermo = true;
            pic.cls();
            const double dx = m.XMouse2 - m.XMouse1, dy = m.YMouse2 - m.YMouse1;
            const double L = pic.scale_left(), T = pic.scale_top(), W = pic.scale_width(), H = pic.scale_height();
            pic.scale(L - dx, T - dy, L + W - dx, T + H - dy);
            RidisegnaDaFile();
        }
        cl = 4;
        if (sinistro && m.ZoomFinestraAttivo) {
            platform::Surface& pic = picture(amb);
            pic.set_auto_redraw(false);
            m.XMouse2 = ev.x, m.YMouse2 = ev.y;
            pic.refresh();  // the drawing stays, the last band goes
            pic.set_draw_style(platform::DrawStyle::Dot);
            pic.box(m.XMouse1, m.YMouse1, m.XMouse2, m.YMouse2, pic.fore_color());
        }
    });
    return ModoMouseDisegno();
}

ModoDisegno RilasciaMouseDisegno(AmbienteMouseDisegno& amb, const EventoMouse&) {
    rt::run_trapped(amb.sigla_rilascia, [&](int& cl) {
        auto& m = Mouse;
        platform::Surface& pic = picture(amb);
        cl = 1;
        pic.set_draw_style(platform::DrawStyle::Solid);
        m.TrascinamentoAttivo = false;
        if (amb.rilascia_zoom_finestra) amb.rilascia_zoom_finestra();
        cl = 2;
        if (m.ZoomFinestraAttivo) {
            pic.set_auto_redraw(true);
            if (amb.finestra == nullptr) {
                m.ZoomFinestraAttivo = false;
                rt::raise(rt::kInvalidCall, "no window to zoom in");
            }
            ZoomFinestra(pic, *amb.finestra, amb.sigla_zoom);
            pic.set_auto_redraw(false);
        }
        cl = 3;
        if (!m.PanAttivo) puntatore(platform::vbDefault);
    });
    return ModoMouseDisegno();
}

FinestraZoom FinestraDaTrascinamento(double xa, double ya, double xb, double yb, double rapporto) {
    if (xb < xa) std::swap(xa, xb);
    if (yb < ya) std::swap(ya, yb);
    const double w = xb - xa, h = yb - ya;
    if (rt::checked_div(w, h) <= rapporto)
        return {(xa + xb - h * rapporto) / 2, ya, (xa + xb + h * rapporto) / 2, yb};
    return {xa, (ya + yb - w / rapporto) / 2, xb, (ya + yb + w / rapporto) / 2};
}

void ZoomFinestra(platform::Surface& Picture1, const FinestraDisegno& finestra, const std::string& sigla) {
    auto& m = Mouse;
    auto& d = Disegno;
    // The drawing flags come back to rest however the zoom ends, a click without a drag included.
    const CambioBersaglio cambio;
    struct Puntatore {
        bool attivo = false;
        ~Puntatore() {
            if (attivo) puntatore(platform::vbDefault);
        }
    } clessidra;
    rt::run_trapped(sigla, [&](int& cl) {
        cl = 1;
        if (m.XMouse2 < m.XMouse1) std::swap(m.XMouse1, m.XMouse2);
        if (m.YMouse2 < m.YMouse1) std::swap(m.YMouse1, m.YMouse2);
        cl = 2;
        m.ZoomFinestraAttivo = false;
        d.DisegnoSuSchermo = true;
        cl = 3;
        if (m.XMouse2 == m.XMouse1 || m.YMouse2 == m.YMouse1) return;
        cl = 4;
        puntatore(platform::vbHourglass);
        clessidra.attivo = true;
        Picture1.cls();
        cl = 5;
        const double a = static_cast<float>(rt::checked_div(finestra.LarghezzaInterna(), finestra.AltezzaInterna()));
        cl = 6;
        const FinestraZoom z = FinestraDaTrascinamento(m.XMouse1, m.YMouse1, m.XMouse2, m.YMouse2, a);
        d.ScalaX1 = z.x1, d.ScalaY1 = z.y1, d.ScalaX2 = z.x2, d.ScalaY2 = z.y2;
        cl = 7;
        Picture1.scale(d.ScalaX1, d.ScalaY1, d.ScalaX2, d.ScalaY2);
        cl = 8;
        d.PicDisegno = &Picture1;
        RidisegnaDaFile();
    });
}

void CollegaMouseDisegno(platform::PictureBox& Picture1, AmbienteMouseDisegno ambiente, std::function<bool()> attiva) {
    const auto evento = [ambiente = std::move(ambiente), attiva = std::move(attiva)](
                            ModoDisegno (*gestore)(AmbienteMouseDisegno&, const EventoMouse&)) {
        return [ambiente, attiva, gestore](int b, int s, float x, float y) {
            if (attiva && !attiva()) return;
            AmbienteMouseDisegno a = ambiente;
            gestore(a, {b, s, x, y});
        };
    };
    Picture1.MouseDown = evento(&PremiMouseDisegno);
    Picture1.MouseMove = evento(&MuoviMouseDisegno);
    Picture1.MouseUp = evento(&RilasciaMouseDisegno);
}

void CollegaScrollDisegno(platform::PictureBox& Picture1, platform::ScrollBar& HScroll1, platform::ScrollBar& VScroll1,
                          int piccolo, int grande, std::function<void(const std::string&)> invia) {
    for (platform::ScrollBar* b : {&HScroll1, &VScroll1}) {
        b->SetMin(0);
        b->SetMax(100);
        b->SetSmallChange(piccolo);
        b->SetLargeChange(grande);
        b->GotFocus = [&Picture1] {
            if (Picture1.Visible()) Picture1.SetFocus();
        };
    }
    HScroll1.Change = [invia] { invia("Hscroll Cambiato"); };
    VScroll1.Change = [invia] { invia("Vscroll Cambiato"); };
}

}  // namespace dunor
