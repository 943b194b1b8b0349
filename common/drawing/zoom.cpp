#include "common/drawing/zoom.h"

#include <cmath>

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/records.h"
#include "common/stato_mouse.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"

namespace dunor {
namespace {

platform::Surface& picture() {
    if (Disegno.PicDisegno == nullptr) rt::raise(rt::kInvalidCall, "PicDisegno is not set: no picture to redraw");
    return *Disegno.PicDisegno;
}

struct Clessidra {
    Clessidra() { platform::Screen::SetMousePointer(platform::vbHourglass); }
    ~Clessidra() { platform::Screen::SetMousePointer(platform::vbDefault); }
};

}  // namespace

void RidisegnaDaFile() {
    auto& d = Disegno;
    platform::Surface& pic = picture();
    if (!d.ErroreDis.empty()) return;
    // The replay sets the segment series of each record; the caller's comes back. It never
    // records: the list it reads is the one it would write.
    const CambioBersaglio cambio;
    d.NoRegDis = true;
    pic.set_fill_style(platform::FillStyle::Solid);
    struct Trasparente {
        platform::Surface& pic;
        ~Trasparente() { pic.set_fill_style(platform::FillStyle::Transparent); }
    } trasparente{pic};

    // Read whole, once: a list is at most some megabytes, and one read is far cheaper than one
    // per record. A partial record at the end (a truncated file) is not a record.
    const std::string lista = rt::read_file(percorso_data_dis());
    const long fine = static_cast<long>(lista.size() / kLunghezzaRecordDis);
    for (d.NumRecDis = 1; d.NumRecDis <= fine; ++d.NumRecDis) {
        const auto inizio = static_cast<std::size_t>(d.NumRecDis - 1) * kLunghezzaRecordDis;
        const RecordDis r =
            decodifica_record_dis(std::string_view(lista).substr(inizio, kLunghezzaRecordDis), false);
        const std::string tipo = tipo_record(r);
        if (tipo == "Linea") {
            pic.set_draw_width(r.Parametro1 == 2 ? 2 : 1);
            d.UsaCoordAss = r.SerieCoord;
            if (r.SerieCoord == 1) {
                d.X1Ass = r.XInizio, d.Y1Ass = r.YInizio, d.X2Ass = r.XFine, d.Y2Ass = r.YFine;
            } else {
                d.X1 = r.XInizio, d.Y1 = r.YInizio, d.X2 = r.XFine, d.Y2 = r.YFine;
            }
            d.ColoreDis = r.Colore;
            Linea();
        } else if (tipo == "Cerchio") {
            pic.set_draw_width(1);
            d.X1 = r.XInizio;
            d.Y1 = r.YInizio;
            d.ColoreDis = r.Colore;
            pic.set_fill_color(platform::qb_color(r.Colore));
            Cerchio(d.X1, -d.Y1, r.Raggio, d.ColoreDis);
        } else if (tipo == "Arco") {
            pic.set_draw_width(1);
            d.X1 = r.XInizio;
            d.Y1 = r.YInizio;
            d.ColoreDis = r.Colore;
            Arco(d.X1, -d.Y1, r.Raggio, d.ColoreDis, r.Parametro2, r.Parametro1);
        } else if (tipo == "LineaT") {
            pic.set_draw_width(1);
            d.X1 = r.XInizio, d.Y1 = r.YInizio, d.X2 = r.XFine, d.Y2 = r.YFine;
            d.ColoreDis = r.Colore;
            pic.line(d.X1, -d.Y1, d.X2, -d.Y2, platform::qb_color(d.ColoreDis));
        }
        // "Testo" and anything else: skipped, the text comes back from its strokes.
    }
}

void ZoomEstensioni(FinestraDisegno& finestra) {
    auto& d = Disegno;
    const double w = d.XMaxDis - d.XMinDis;
    const double h = d.YMaxDis - d.YMinDis;
    if (w == 0 || h == 0) return;
    if (!d.ErroreDis.empty()) return;  // no list to redraw from: the view keeps what it shows
    Clessidra clessidra;
    platform::Surface& pic = picture();
    pic.cls();
    const double k = rt::checked_div(finestra.LarghezzaInterna(), finestra.AltezzaInterna());
    if (std::fabs(w / h) <= k) {
        d.ScalaX1 = (d.XMinDis + d.XMaxDis - h * k) / 2;
        d.ScalaX2 = (d.XMinDis + d.XMaxDis + h * k) / 2;
        d.ScalaY1 = d.YMinDis;
        d.ScalaY2 = d.YMaxDis;
    } else {
        d.ScalaX1 = d.XMinDis;
        d.ScalaX2 = d.XMaxDis;
        d.ScalaY1 = (d.YMinDis + d.YMaxDis - w / k) / 2;
        d.ScalaY2 = (d.YMinDis + d.YMaxDis + w / k) / 2;
    }
    pic.scale(d.ScalaX1, d.ScalaY1, d.ScalaX2, d.ScalaY2);
    RidisegnaDaFile();
}

void RidisegnaZoom() {
    auto& d = Disegno;
    Mouse.PanAttivo = false;
    const CambioBersaglio cambio;
    d.DisegnoSuSchermo = true;
    Clessidra clessidra;
    platform::Surface& pic = picture();
    pic.cls();
    const double dx = Mouse.XMouse2 - Mouse.XMouse1;
    const double dy = Mouse.YMouse2 - Mouse.YMouse1;
    const double left = pic.scale_left(), top = pic.scale_top();
    pic.scale(left - dx, top - dy, left + pic.scale_width() - dx, top + pic.scale_height() - dy);
    RidisegnaDaFile();
}

std::string StampaDisegno(FinestraDisegno& finestra, platform::Printer& stampante) {
    auto& d = Disegno;
    const CambioBersaglio cambio;
    d.Stampante = &stampante;
    d.StampaInCorso = true;
    Clessidra clessidra;
    d.DisegnoSuSchermo = true;
    stampante.set_orientation(platform::Orientation::Landscape);
    stampante.scale(d.ScalaX1, d.ScalaY1, d.ScalaX2, 1.275 * d.ScalaY2);
    d.NoRegDis = true;
    try {
        finestra.Esegui_Dis_e_Dxf();
    } catch (...) {
        stampante.kill_doc();  // half a drawing is not a printout
        throw;
    }
    return stampante.end_doc();
}

}  // namespace dunor
