#include "common/bars/scheda_ferri.h"

#include <algorithm>
#include <variant>

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"

namespace dunor {

std::optional<Riquadro> IngombroOperazioni(const platform::Surface& pic, std::size_t da) {
    const std::vector<platform::DrawOp>& ops = pic.ops();
    std::optional<Riquadro> r;
    const auto punto = [&](double x, double yv) {
        const double y = -yv;
        if (!r) r = Riquadro{x, y, x, y};
        r->x1 = std::min(r->x1, x), r->x2 = std::max(r->x2, x);
        r->y1 = std::min(r->y1, y), r->y2 = std::max(r->y2, y);
    };
    for (std::size_t i = da; i < ops.size(); ++i) {
        if (const auto* l = std::get_if<platform::LineOp>(&ops[i])) {
            punto(l->x1, l->y1), punto(l->x2, l->y2);
        } else if (const auto* b = std::get_if<platform::BoxOp>(&ops[i])) {
            punto(b->x1, b->y1), punto(b->x2, b->y2);
        } else if (const auto* c = std::get_if<platform::CircleOp>(&ops[i])) {
            punto(c->x - c->radius, c->y - c->radius), punto(c->x + c->radius, c->y + c->radius);
        } else if (const auto* p = std::get_if<platform::PointOp>(&ops[i])) {
            punto(p->x, p->y);
        } else if (const auto* t = std::get_if<platform::TextOp>(&ops[i])) {
            punto(t->x, t->y);
        }
    }
    return r;
}

std::optional<Riquadro> IngombroSuProva(const std::function<bool(platform::Surface& vista)>& disegna) {
    platform::Surface foglio(16, 16), vista(16, 16);
    const CambioBersaglio cambio;
    auto& d = Disegno;
    struct Ripristino {
        double x1 = Disegno.XMinDis, x2 = Disegno.XMaxDis, y1 = Disegno.YMinDis, y2 = Disegno.YMaxDis;
        double ymax = Vista.CoordMaxFerri, ymin = Vista.CoordMinFerri, yrif = Vista.YRifDis;
        std::function<bool()> posa = PosaTesto();
        ~Ripristino() {
            Disegno.XMinDis = x1, Disegno.XMaxDis = x2, Disegno.YMinDis = y1, Disegno.YMaxDis = y2;
            Vista.CoordMaxFerri = ymax, Vista.CoordMinFerri = ymin, Vista.YRifDis = yrif;
            PosaTesto() = std::move(posa);
        }
    } ripristino;
    PosaTesto() = nullptr;  // a text measured here is no text of the sheet
    d.PicDisegno = &foglio;
    d.NoRegDis = true;
    d.DisegnoSuSchermo = false;
    d.EsportazioneDXF = false;
    d.StampaInCorso = false;
    if (!disegna(vista)) return std::nullopt;
    return IngombroOperazioni(foglio, 0);
}

}  // namespace dunor
