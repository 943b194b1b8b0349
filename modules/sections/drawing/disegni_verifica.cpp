#include "modules/sections/drawing/disegni_verifica.h"

#include <cmath>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "platform/draw/surface.h"

namespace dunor::sez {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void DisegnaDiagrammaSezione(platform::Surface& vista, const DiagrammaSezione& g, bool con_diagramma) {
    auto& s = Disegno;
    s.PicDisegno = &vista;
    s.UsaCoordAss = 0;
    auto traccia = [&](const TrattoDiagramma& t) {
        s.ColoreDis = t.Colore;
        s.ColoreDXF = t.ColoreDXF;
        s.TipoLineaDXF = t.TipoLineaDXF;
        vista.set_draw_style(t.stile == StileTratto::TrattoPuntoPunto ? platform::DrawStyle::DashDotDot
                                                                       : platform::DrawStyle::Solid);
        s.X1 = t.x1, s.Y1 = t.y1, s.X2 = t.x2, s.Y2 = t.y2;
        Linea();
    };
    for (const TrattoDiagramma& t : g.asse) traccia(t);
    if (con_diagramma) {
        for (const TrattoDiagramma& t : g.tratti) traccia(t);
        const double h = g.AltezzaTesto;
        for (const ScrittaDiagramma& w : g.scritte) {
            s.AngoloTesto = w.Angolo;
            s.ColoreTesto = w.Colore;
            s.AltezzaTesto = h;
            s.XTesto = w.x, s.YTesto = w.y;
            s.TestoDis = w.Testo;
            Testo();
            if (w.Apice.empty()) continue;
            const double r = w.Angolo * kPi / 180;
            const double l = s.LunghezzaTesto;
            s.XTesto = w.x + l * std::cos(r) - w.SalitaApice * h * std::sin(r);
            s.YTesto = w.y + l * std::sin(r) + w.SalitaApice * h * std::cos(r);
            s.AltezzaTesto = w.AltezzaApice * h;
            s.TestoDis = w.Apice;
            Testo();
            s.AltezzaTesto = h;
        }
    }
    s.TipoLineaDXF = "";
    s.ColoreDis = 12;
    s.ColoreDXF = "     3";
    vista.set_draw_style(platform::DrawStyle::Solid);
}

void DisegnaDiagrammaTaglio(platform::Surface& vista, const DiagrammaTaglio& g, double altezza_testo) {
    auto& s = Disegno;
    s.PicDisegno = &vista;
    s.UsaCoordAss = 0;
    s.ColoreDis = 5;
    s.ColoreDXF = "     6";
    s.TipoLineaDXF = "";
    auto linea = [&](double x1, double y1, double x2, double y2) {
        s.X1 = x1;
        s.Y1 = y1;
        s.X2 = x2;
        s.Y2 = y2;
        Linea();
    };
    linea(g.XAsse, g.YInizio, g.XAsse, g.YFine);
    for (size_t i = 1; i < g.punti.size(); ++i) {
        const auto& a = g.punti[i - 1];
        const auto& b = g.punti[i];
        linea(a.x, a.y, b.x, b.y);
        if (b.tratteggio) linea(g.XAsse, b.y, b.x, b.y);
    }
    if (g.Etichetta.empty()) return;
    s.AngoloTesto = 0;
    s.ColoreTesto = 5;
    s.AltezzaTesto = altezza_testo;
    s.XTesto = g.XEtichetta;
    s.YTesto = g.YEtichetta;
    s.TestoDis = g.Etichetta;
    dunor::Testo();
    s.XTesto = g.XEtichetta + s.LunghezzaTesto;
    s.YTesto = g.YEtichetta + altezza_testo / 2;
    s.AltezzaTesto = altezza_testo / 2;
    s.TestoDis = "2";
    dunor::Testo();
    s.AltezzaTesto = altezza_testo;
}

void DisegnaEllisseCentrale(platform::Surface& vista, const std::vector<SegmentoEllisse>& s) {
    auto& g = Disegno;
    g.PicDisegno = &vista;
    g.UsaCoordAss = 0;
    g.ColoreDXF = "     9";
    for (const auto& q : s) {
        g.ColoreDis = q.asse ? 7 : 8;
        g.TipoLineaDXF = q.asse ? "ACAD_ISO12W100" : "";
        g.X1 = q.x1;
        g.Y1 = q.y1;
        g.X2 = q.x2;
        g.Y2 = q.y2;
        Linea();
    }
    g.TipoLineaDXF = "";
}

}  // namespace dunor::sez
