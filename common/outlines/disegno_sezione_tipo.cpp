#include "common/outlines/disegno_sezione_tipo.h"

#include <string>

#include "common/stato_percorsi.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/paths.h"

namespace dunor::sez {

void DisegnaSchizzoSezioneTipo(platform::PictureBox& p, const SchizzoSezioneTipo& s) {
    p.cls();
    if (s.Vuoto) {
        p.refresh();
        return;
    }
    const double h = s.lato / 2;
    // y upwards on the picture: a point (x, y) is drawn at (x, −y).
    p.scale(s.cx - h, -(s.cy + h), s.cx + h, -(s.cy - h));
    p.set_draw_width(1);
    p.set_fill_style(platform::FillStyle::Transparent);
    const platform::Color verde = platform::qb_color(2), rosso = platform::qb_color(12);
    for (const SegmentoSchizzo& l : s.Lati) p.line(l.x1, -l.y1, l.x2, -l.y2, verde);
    for (const CerchioSchizzo& c : s.Cerchi) p.circle(c.x, -c.y, c.r, verde);
    for (const SegmentoSchizzo& l : s.Quote) p.line(l.x1, -l.y1, l.x2, -l.y2, rosso);
    if (!s.Punti.empty()) {
        p.set_fill_color(rosso);
        p.set_fill_style(platform::FillStyle::Solid);
        for (const CerchioSchizzo& c : s.Punti) p.circle(c.x, -c.y, c.r, rosso);
        p.set_fill_style(platform::FillStyle::Transparent);
    }
    p.refresh();
}

void RiempiComboSezioniTipo(platform::ImageCombo& c) {
    bool pieno = c.ComboItemCount() == 12;
    for (int k = 1; pieno && k <= 12; ++k) pieno = c.ComboItems(k).Text() == DidascaliaSezioneTipo(k);
    if (pieno) return;
    c.Clear();
    const int figure = static_cast<int>(c.images().size());
    for (int k = 1; k <= 12; ++k) c.add_item("", std::string(DidascaliaSezioneTipo(k)), k <= figure ? k : 0);
}

std::vector<platform::Image> ImmaginiSezioniTipo() {
    std::vector<platform::Image> v;
    for (int k = 1; k <= 12; ++k) {
        platform::Image im;
        const std::string nome = Percorsi.PercorsoProgramma + "icons/Sezioni_SezTipo_" + rt::format_number(k, "00") + ".png";
        if (!im.load_file(rt::map_path(nome).string())) im = platform::Image(20, 20);
        v.push_back(std::move(im));
    }
    return v;
}

}  // namespace dunor::sez
