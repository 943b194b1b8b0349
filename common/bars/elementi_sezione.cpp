#include "common/bars/elementi_sezione.h"

#include <cmath>

#include "common/bars/quote.h"
#include "common/bars/sagome_staffe.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/math.h"
#include "runtime/trap.h"

namespace dunor {

void ChiusuraAngolo(DisegnoSezione& g, int chiusura, double cx, double cy, double r, double L, int passo,
                    const char* tag, bool cappuccio) {
    const auto tratto = [&](double x1, double y1, double x2, double y2) {
        g.elementi.push_back({TrattoSezione{x1, y1, x2, y2, StratoSezione::Staffa}, passo, tag});
    };
    const double q = 1 / std::sqrt(2.0);
    if (chiusura == 135) {
        g.elementi.push_back({ArcoSezione{cx, cy, r, rt::kPi / 4, 5 * rt::kPi / 4}, passo, tag});
        const double ax = cx + r * q, ay = cy + r * q;
        tratto(ax, ay, ax + L * q, ay - L * q);
        const double bx = cx - r * q, by = cy - r * q;
        tratto(bx, by, bx + L * q, by - L * q);
    } else if (chiusura == 180) {
        g.elementi.push_back({ArcoSezione{cx, cy, r, 0, 3 * rt::kPi / 2}, passo, tag});
        tratto(cx + r, cy, cx + r, cy - L);
        tratto(cx, cy - r, cx + L, cy - r);
    } else if (chiusura == 90 && cappuccio) {
        const double xa = cx - r, ya = cy + r;
        tratto(xa, ya, xa + r, ya);
        tratto(xa, ya, xa, ya - r);
    }
}

namespace {

const char* colore_dxf(StratoSezione s) {
    switch (s) {
        case StratoSezione::Contorno: return "     2";
        case StratoSezione::Staffa: return "     1";
        case StratoSezione::Quota: return "     8";
    }
    return "     1";
}
int colore(StratoSezione s) {
    switch (s) {
        case StratoSezione::Contorno: return 0;
        case StratoSezione::Staffa: return 12;
        case StratoSezione::Quota: return 7;
    }
    return 12;
}

bool in_esportazione() { return Disegno.EsportazioneDXF && !Disegno.DisegnoSuSchermo; }

struct Disegnatore {
    void operator()(const TrattoSezione& t) const {
        auto& d = Disegno;
        d.ColoreDis = colore(t.strato);
        d.ColoreDXF = colore_dxf(t.strato);
        d.UsaCoordAss = 0;
        d.X1 = t.x1;
        d.Y1 = t.y1;
        d.X2 = t.x2;
        d.Y2 = t.y2;
        Linea();
    }
    void operator()(const ArcoSezione& a) const {
        auto& d = Disegno;
        d.ColoreDis = 12;
        d.ColoreDXF = "     1";
        Arco(a.xc, -a.yc, a.r, 12, a.inizio, a.fine);
        if (in_esportazione()) ArcoDXF(a.xc, -a.yc, a.r, a.inizio * 180 / rt::kPi, a.fine * 180 / rt::kPi);
    }
    void operator()(const PuntoSezione& p) const {
        auto& d = Disegno;
        d.ColoreDis = 12;
        d.ColoreDXF = "     1";
        Cerchio(p.x, -p.y, p.d, 12);
        d.XPolilinea1 = p.x;
        d.YPolilinea1 = p.y + p.d / 2;
        d.XPolilinea2 = p.x;
        d.YPolilinea2 = p.y - p.d / 2;
        d.SpessorePolilinea = 1;
        if (in_esportazione()) CerchioPienoDXF();
    }
    void operator()(const TestoSezione& t) const {
        auto& d = Disegno;
        d.ColoreTesto = 0;
        d.ColoreDXF = "     1";
        TestoSulFoglio(t.testo, t.x, t.y, t.altezza, t.angolo);
    }
    void operator()(const QuotaSezione& q) const {
        auto& d = Disegno;
        d.ColoreDis = q.colore;
        d.ColoreDXF = "     8";
        DisegnaQuota(q.x1, q.y1, q.x2, q.y2, q.offset, q.distanza, q.ancora);
    }
};

}  // namespace

void DisegnaSezione(platform::Surface& pic, const DisegnoSezione& g) {
    auto& d = Disegno;
    platform::Surface* prima = d.PicDisegno;
    d.PicDisegno = &pic;
    struct Ripristino {
        platform::Surface* p;
        ~Ripristino() { Disegno.PicDisegno = p; }
    } ripristino{prima};
    pic.set_fill_color(platform::qb_color(12));
    pic.set_fill_style(platform::FillStyle::Solid);
    for (const auto& p : g.elementi) {
        rt::run_trapped(p.tag, [&](int& cl) {
            cl = p.passo;
            std::visit(Disegnatore{}, p.e);
        });
    }
    d.ColoreDis = 12;
    d.ColoreDXF = "     1";
}

}  // namespace dunor
