#include "common/drawing/zoom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "common/clessidra.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/display_list.h"
#include "common/drawing/lista_disegno.h"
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

}  // namespace

namespace {

// One record drawn again as the file's replay draws it: through Linea, Cerchio and Arco (so a
// print or an export in progress gets them too), text strokes straight on the picture.
void ridisegna_record(platform::Surface& pic, const RecordDis& r) {
    auto& d = Disegno;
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

// The record an item of the list was written as (its text aside).
RecordDis record_di(const platform::BatchItem& it, const std::pair<double, double>* angoli) {
    RecordDis r;
    r.Colore = static_cast<std::int16_t>(ListaDisegno::colore(it));
    r.XInizio = it.x1;
    r.YInizio = -it.y1;
    switch (ListaDisegno::tipo(it)) {
    case ListaDisegno::LineaPrima:
    case ListaDisegno::LineaSeconda:
    case ListaDisegno::LineaTesto:
        r.TipoEntita = ListaDisegno::tipo(it) == ListaDisegno::LineaTesto ? "LineaT" : "Linea";
        r.SerieCoord = ListaDisegno::tipo(it) == ListaDisegno::LineaSeconda ? 1 : 0;
        r.XFine = it.x2;
        r.YFine = -it.y2;
        r.Parametro1 = it.state >= ListaDisegno::penna(2, 0) ? 2 : 1;
        break;
    case ListaDisegno::CerchioDis:
        r.TipoEntita = "Cerchio";
        r.Raggio = it.x2;
        break;
    case ListaDisegno::ArcoDis:
        r.TipoEntita = "Arco";
        r.Raggio = it.x2;
        r.Parametro2 = angoli->first;
        r.Parametro1 = angoli->second;
        break;
    }
    return r;
}

// The list as one op on the view: its pens made from the picture's own state, then what the
// record-by-record replay would leave behind.
void ridisegna_in_blocco(platform::Surface& pic, const ListaDisegno& lista) {
    auto& d = Disegno;
    const platform::Color riempimento_vista = pic.fill_color();
    std::vector<platform::DrawState> penne(ListaDisegno::kPenne);
    for (int larghezza = 1; larghezza <= 2; ++larghezza)
        for (int f = 0; f <= ListaDisegno::kRiempimentoVista; ++f) {
            platform::DrawState& s = penne[static_cast<std::size_t>(ListaDisegno::penna(larghezza, f))];
            s.draw_width = larghezza;
            s.draw_style = pic.draw_style();
            s.fill_style = platform::FillStyle::Solid;
            s.fill_color = f == ListaDisegno::kRiempimentoVista ? riempimento_vista : platform::qb_color(f);
            s.font = pic.font();
        }
    if (!lista.primitive()->items.empty()) pic.draw_batch(lista.primitive(), std::move(penne));

    const ListaDisegno::Fine& f = lista.fine();
    if (f.larghezza) pic.set_draw_width(f.draw_width);
    if (f.cerchio) pic.set_fill_color(platform::qb_color(f.fill));
    if (f.colore) d.ColoreDis = f.ColoreDis;
    if (f.prima) d.X2 = f.X2, d.Y2 = f.Y2;
    if (f.prima || f.centro) d.X1 = f.X1, d.Y1 = f.Y1;  // the last segment's start or circle's centre
    if (f.seconda) d.X1Ass = f.X1Ass, d.Y1Ass = f.Y1Ass, d.X2Ass = f.X2Ass, d.Y2Ass = f.Y2Ass;
    if (f.estensioni) {
        d.XMinDis = std::min(d.XMinDis, f.xmin);
        d.XMaxDis = std::max(d.XMaxDis, f.xmax);
        d.YMinDis = std::min(d.YMinDis, f.vmin);
        for (const double alto : lista.alti())
            if (alto > d.YMaxDis) d.YMaxDis = alto + 20;
    }
    d.NumRecDis = lista.record() + 1;
}

// What a replay switches for its own life. It sets the segment series of each record (the
// caller's comes back) and never records: the list it reads is the one it would write. Circles
// come back filled; the fill is transparent again when it ends, however it ends.
class Ripresa {
public:
    explicit Ripresa(platform::Surface& pic) : pic_(pic) {
        Disegno.NoRegDis = true;
        pic_.set_fill_style(platform::FillStyle::Solid);
    }
    ~Ripresa() { pic_.set_fill_style(platform::FillStyle::Transparent); }
    Ripresa(const Ripresa&) = delete;
    Ripresa& operator=(const Ripresa&) = delete;

private:
    const CambioBersaglio cambio_;
    platform::Surface& pic_;
};

}  // namespace

void RidisegnaDaFile() {
    auto& d = Disegno;
    platform::Surface& pic = picture();
    if (!d.ErroreDis.empty()) return;
    const Ripresa ripresa(pic);
    const std::shared_ptr<const ListaDisegno> lista = ListaInMemoria();
    if (!lista->fedele()) {
        RidisegnaDaDisco();
        return;
    }
    if (!d.StampaInCorso && !(d.EsportazioneDXF && !d.DisegnoSuSchermo)) {
        ridisegna_in_blocco(pic, *lista);
        return;
    }
    // A print or an export in progress gets each primitive as the drawing gave it.
    const auto& angoli = lista->primitive()->arc_angles;
    std::size_t arco = 0;
    d.NumRecDis = 1;
    for (const platform::BatchItem& it : lista->primitive()->items) {
        const bool e_arco = it.kind == platform::BatchKind::Arc;
        ridisegna_record(pic, record_di(it, e_arco ? &angoli[arco++] : nullptr));
    }
    d.NumRecDis = lista->record() + 1;
}

void RidisegnaDaDisco() {
    auto& d = Disegno;
    platform::Surface& pic = picture();
    if (!d.ErroreDis.empty()) return;
    const Ripresa ripresa(pic);

    // Read whole, once: one read is far cheaper than one per record. A partial record at the end
    // (a truncated file) is not a record.
    const std::string lista = rt::read_file(percorso_data_dis());
    const long fine = static_cast<long>(lista.size() / kLunghezzaRecordDis);
    for (d.NumRecDis = 1; d.NumRecDis <= fine; ++d.NumRecDis) {
        const auto inizio = static_cast<std::size_t>(d.NumRecDis - 1) * kLunghezzaRecordDis;
        ridisegna_record(pic, decodifica_record_dis(std::string_view(lista).substr(inizio, kLunghezzaRecordDis), false));
    }
}

void ZoomEstensioni(FinestraDisegno& finestra) {
    auto& d = Disegno;
    if (d.XMaxDis - d.XMinDis == 0 || d.YMaxDis - d.YMinDis == 0) return;  // nothing drawn
    if (!d.ErroreDis.empty()) return;  // no list to redraw from: the view keeps what it shows
    // What the drawing draws, the same the DXF holds: the extents widened as the drawing went
    // also take the origin and a margin of their own, which a fit would show as empty sheet.
    double xmin = d.XMinDis, xmax = d.XMaxDis, ymin = d.YMinDis, ymax = d.YMaxDis;
    const std::shared_ptr<const ListaDisegno> lista = ListaInMemoria();
    if (lista->fedele())
        if (const std::optional<ListaDisegno::Riquadro> r = lista->disegnato())
            xmin = r->xmin, xmax = r->xmax, ymin = r->ymin, ymax = r->ymax;
    const double w = xmax - xmin;
    const double h = ymax - ymin;
    if (w == 0 || h == 0) return;
    Clessidra clessidra;
    platform::Surface& pic = picture();
    pic.cls();
    // The area the user sees is the picture itself: fitted in its own proportions the drawing is
    // undistorted, with an even margin clear of its edges and scroll bars. A picture with no size
    // yet takes the window's proportions.
    const double W = pic.width_pixels(), H = pic.height_pixels();
    double k, margine = 0;
    if (W > 0 && H > 0) {
        k = W / H;
        margine = std::min(kMargineAdattaPx, std::min(W, H) / 10);
    } else {
        k = rt::checked_div(finestra.LarghezzaInterna(), finestra.AltezzaInterna());
    }
    // Units a pixel (or a unit of the window's proportions when the picture has no size).
    const double Wr = W > 0 && H > 0 ? W : k, Hr = W > 0 && H > 0 ? H : 1;
    const double u = std::max(std::fabs(w) / (Wr - 2 * margine), std::fabs(h) / (Hr - 2 * margine));
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    d.ScalaX1 = cx - Wr * u / 2;
    d.ScalaX2 = cx + Wr * u / 2;
    d.ScalaY1 = cy - Hr * u / 2;
    d.ScalaY2 = cy + Hr * u / 2;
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

void ScalaStampaSuPagina(platform::Printer& stampante, double x1, double y1, double x2, double y2) {
    // One scale across and down, or the printed lengths come out wrong.
    const double w = x2 - x1, h = y2 - y1;
    const double pw = stampante.width_pixels(), ph = stampante.height_pixels();
    if (pw > 0 && ph > 0) {
        const double r = ph / pw;
        if (std::fabs(h) <= std::fabs(w) * r)
            y2 = y1 + std::copysign(std::fabs(w) * r, h);
        else
            x2 = x1 + std::copysign(std::fabs(h) / r, w);
    }
    stampante.scale(x1, y1, x2, y2);
}

std::string StampaDisegno(FinestraDisegno& finestra, platform::Printer& stampante) {
    auto& d = Disegno;
    // The window's drawing goes to the view as well, at the printer's window or at a set-up of the
    // window's own: the user's view (picture, scale and position) comes back as soon as the page
    // is drawn, before it is sent, so that a question of the printer (replace the file?) and
    // whatever follows stand over the view the user had.
    std::optional<zoom::VistaConservata> vista;
    if (d.PicDisegno != nullptr && d.PicDisegno != &stampante) vista.emplace(*d.PicDisegno);
    {
        const CambioBersaglio cambio;
        d.Stampante = &stampante;
        d.StampaInCorso = true;
        Clessidra clessidra;
        d.DisegnoSuSchermo = true;
        stampante.set_orientation(platform::Orientation::Landscape);
        stampante.set_line_width_mm(kSpessoreLineaStampaMm);
        ScalaStampaSuPagina(stampante, d.ScalaX1, d.ScalaY1, d.ScalaX2, d.ScalaY2);
        d.NoRegDis = true;
        try {
            finestra.Esegui_Dis_e_Dxf();
        } catch (...) {
            stampante.kill_doc();  // half a drawing is not a printout
            throw;
        }
    }
    if (vista) vista->Ripristina();
    return stampante.end_doc();
}

}  // namespace dunor
