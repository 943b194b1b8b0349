#include "modules/steel_elements/drawings/traliccio_anteprima.h"

#include <algorithm>
#include <cmath>

#include "common/stato_vista.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_geometria.h"

namespace dunor {
namespace {

constexpr int kNero = 0, kCiano = 3, kRosso = 4, kAzzurro = 9, kRossoChiaro = 12;

double Finito(double v) { return std::isfinite(v) ? v : 0.0; }

// The five numbers the frame is built on: panels, panel length, the two heights, the load.
struct Cornice {
    double n = 0, d = 0, ha = 0, hb = 0, P = 0;
};

Cornice CorniceDi(int tipo, const ValoriTraliccio& v) {
    const double n = Finito(v.Tratti), d = Finito(v.Lunghezza), P = Finito(v.Azione);
    switch (tipo) {
        case kShed: return {n, d, Finito(v.Altezza1), Finito(v.Altezza2), P};
        case kNeville: return {n, d, d * std::sqrt(3.0) / 2, 0, P};
        case kMohnie: return {n, d, d, 0, P};
        case kCapriata: return {2, d / 2, Finito(v.Altezza1), 0, P};
        case kInglese: return {n, d, Finito(v.Altezza1), Finito(v.Altezza2), P};
        default: return {};
    }
}

double Segno(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The arrow over a node at height y: shaft and head; the tail's height back.
double Freccia(std::vector<SegmentoTraliccio>& s, double x, double y, double a, bool mezzo) {
    const double sg = Segno(a);
    const double punta = y + 20 + (a < 0 ? 50 : 0);
    const double coda = punta + (mezzo ? a / 2 : a);
    s.push_back({x, punta, x, coda});
    s.push_back({x, punta, x - 6 * sg, punta + 10 * sg});
    s.push_back({x, punta, x + 6 * sg, punta + 10 * sg});
    return coda;
}

void Evidenzia(MisureAnteprimaTraliccio& m, int tipo, const Cornice& c, double L, const FiguraTraliccio& f,
               int casella) {
    auto& e = m.Evidenziati;
    const double a = c.P == 0 ? 0 : 50 * Segno(c.P);
    const auto frecce = [&] {
        if (a == 0) return;
        for (size_t k = 0; k < f.Nodi.size(); ++k)
            if (f.Carichi[k] == c.P) Freccia(e, f.Nodi[k].x, f.Nodi[k].y, a, false);
    };
    const bool pannello = casella == 2 && tipo != kCapriata;
    if (pannello) {
        e.push_back({0, 0, c.d, 0});
        return;
    }
    switch (tipo) {
        case kShed:
            if (casella == 3) e.push_back({0, 0, 0, c.ha});
            if (casella == 4) e.push_back({L, 0, L, c.hb});
            if (casella == 5) frecce();
            break;
        case kNeville:
        case kMohnie:
            if (casella == 3) frecce();
            break;
        case kCapriata:
            if (casella == 1) e.push_back({0, 0, L, 0});
            if (casella == 2) e.push_back({L / 2, 0, L / 2, c.ha});
            if (casella == 3) frecce();
            break;
        case kInglese:
            if (casella == 3) {
                e.push_back({0, 0, 0, c.ha});
                e.push_back({L, 0, L, c.ha});
            }
            if (casella == 4) e.push_back({L / 2, 0, L / 2, c.hb});
            if (casella == 5) frecce();
            break;
        default: break;
    }
}

}  // namespace

MisureAnteprimaTraliccio MisuraAnteprimaTraliccio(int tipo, const ValoriTraliccio& v, const RisultatiTraliccio* ris,
                                                  int casella, double larghezza) {
    MisureAnteprimaTraliccio m;
    const Cornice c = CorniceDi(tipo, v);
    double L = c.n * c.d;
    if (!std::isfinite(L) || L < 0) L = 0;
    const double Hmax = std::max({c.ha, c.hb, 0.0});
    const double a = c.P == 0 ? 0 : 50 * Segno(c.P);
    const double W = L + 60, Ht = std::abs(a) + 20 + Hmax;
    m.Lato = W > Ht ? L + 80 : Ht + 30;
    m.t = m.Lato / (larghezza > 0 ? larghezza : kLarghezzaAnteprimaTraliccio);
    m.XOrigine = m.Lato / 2;
    m.YOrigine = -m.Lato / 2;
    m.XBaseDisegno = m.XOrigine - L / 2;
    m.YBaseDisegno = m.YOrigine - Ht / 2;
    if (L > 0) {
        if (tipo == kShed) m.InclCorrente = std::atan((c.hb - c.ha) / L);
        if (tipo == kCapriata) m.InclCorrente = std::atan(2 * c.ha / L);
        if (tipo == kInglese) m.InclCorrente = std::atan((c.hb - c.ha) / (L / 2));
    }
    const double t = m.t;
    for (double x : {0.0, L}) {
        m.Appoggi.push_back({x, 0, x - 150 * t, -150 * t});
        m.Appoggi.push_back({x - 150 * t, -150 * t, x + 150 * t, -150 * t});
        m.Appoggi.push_back({x + 150 * t, -150 * t, x, 0});
    }
    const FiguraTraliccio f = GeometriaTraliccio(tipo, v);
    if (!f.valida()) {
        if (L > 0) m.Aste.push_back({0, 0, L, 0});
        return m;
    }
    for (int i = 1; i <= f.NumAste(); ++i) {
        const PuntoTraliccio& p = f.Nodi[f.Aste[i].Da];
        const PuntoTraliccio& q = f.Nodi[f.Aste[i].A];
        m.Aste.push_back({p.x, p.y, q.x, q.y});
    }
    if ((tipo == kShed || tipo == kInglese) && c.ha == 0) m.Punti.push_back({0, 0, 0, 0});
    if (tipo == kShed && c.hb == 0) m.Punti.push_back({L, 0, L, 0});
    if (a != 0) {
        for (size_t k = 0; k < f.Nodi.size(); ++k) {
            if (f.Carichi[k] == 0) continue;
            const bool mezzo = f.Carichi[k] != c.P;
            const double coda = Freccia(m.Carichi, f.Nodi[k].x, f.Nodi[k].y, a, mezzo);
            m.TestiCarichi.push_back({mezzo ? "P/2" : "P", f.Nodi[k].x - 100 * t, coda + 250 * t});
        }
    }
    if (ris && ris->Riuscito)
        for (int i = 1; i <= ris->NumAste; ++i)
            m.Numeri.push_back({std::to_string(i), ris->XNumAsta[i], ris->YNumAsta[i]});
    Evidenzia(m, tipo, c, L, f, casella);
    return m;
}

MisureAnteprimaTraliccio DisegnaAnteprimaTraliccio(platform::Surface& pic, int tipo, const ValoriTraliccio& v,
                                                   const RisultatiTraliccio* ris, int casella) {
    pic.cls();
    const double larghezza = pic.width_pixels() * pic.twips_per_pixel();
    const MisureAnteprimaTraliccio m = MisuraAnteprimaTraliccio(tipo, v, ris, casella, larghezza);
    pic.scale(0, 0, m.Lato, m.Lato);
    Vista.XOrigine = m.XOrigine;
    Vista.YOrigine = m.YOrigine;
    Vista.YRifDis = m.YBaseDisegno;
    const double xb = m.XBaseDisegno, yb = m.YBaseDisegno;
    const auto linee = [&](const std::vector<SegmentoTraliccio>& s, int colore) {
        for (const SegmentoTraliccio& g : s)
            pic.line(xb + g.x1, -(yb + g.y1), xb + g.x2, -(yb + g.y2), platform::qb_color(colore));
    };
    const auto testi = [&](const std::vector<TestoTraliccio>& s, double punti, int colore) {
        platform::Font font;
        font.name = "Arial";
        font.size = punti;
        pic.set_font(font);
        pic.set_fore_color(platform::qb_color(colore));
        for (const TestoTraliccio& x : s) {
            pic.set_current_x(xb + x.x);
            pic.set_current_y(-(yb + x.y));
            pic.print(x.testo, false);
        }
    };
    pic.set_draw_width(1);
    linee(m.Appoggi, kNero);
    linee(m.Aste, kNero);
    for (const SegmentoTraliccio& p : m.Punti) pic.pset(xb + p.x1, -(yb + p.y1), platform::qb_color(kNero));
    pic.set_draw_width(2);
    linee(m.Carichi, kAzzurro);
    testi(m.TestiCarichi, 9, kRosso);
    testi(m.Numeri, 7, kCiano);
    pic.set_draw_width(2);
    linee(m.Evidenziati, kRossoChiaro);
    pic.set_draw_width(1);
    return m;
}

}  // namespace dunor
