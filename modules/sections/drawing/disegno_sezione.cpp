#include "modules/sections/drawing/disegno_sezione.h"

#include <cmath>
#include <vector>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/sections/drawing/griglia.h"
#include "modules/sections/drawing/pieghe_lamiera.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

void Segmento(double x1, double y1, double x2, double y2) {
    auto& g = Disegno;
    g.UsaCoordAss = 0;
    g.X1 = x1;
    g.Y1 = y1;
    g.X2 = x2;
    g.Y2 = y2;
    Linea();
}

std::string EtichettaLato(double l) {
    if (l == std::floor(l)) return rt::format_number(l, "0");
    return rt::format_number(l, "0.0#");
}

}  // namespace

EsitoDisegnoSez DisegnoSez(platform::Surface& vista, const DatiDisegnoSez& d, StratoFerri& FerriSup,
                           StratoFerri& FerriInf) {
    EsitoDisegnoSez e;
    auto& g = Disegno;
    g.PicDisegno = &vista;
    const auto& c = d.poligono;
    const int n = static_cast<int>(c.size());
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            int alto = 0, basso = 0, destra = 0, sinistra = 0;
            for (int j = 0; j < n; ++j) {
                if (c[i].y >= c[j].y) ++alto;
                if (c[i].y <= c[j].y) ++basso;
                if (c[i].x >= c[j].x) ++destra;
                if (c[i].x <= c[j].x) ++sinistra;
            }
            if (alto == n) e.VerticeYMax = i;
            if (basso == n) e.VerticeYMin = i;
            if (destra == n) e.VerticeXMax = i;
            if (sinistra == n) e.VerticeXMin = i;
        }
        e.Altezza = c[e.VerticeYMax].y - c[e.VerticeYMin].y;
        e.Base = static_cast<float>(c[e.VerticeXMax].x - c[e.VerticeXMin].x);
        e.XMin = c[e.VerticeXMin].x;
        e.XMax = c[e.VerticeXMax].x;
        e.YMin = c[e.VerticeYMin].y;
        e.YMax = c[e.VerticeYMax].y;
    }
    g.UsaCoordAss = 0;
    vista.cls();
    const bool cls = d.Materiale == "Calcestruzzo";
    if (cls && n > 0) {
        e.basi = BasiSez(c, d.ferri.CopriferroSup, d.ferri.CopriferroInf);
        g.AltezzaTesto = e.basi.AltezzaTesto;
        e.ferri = FerriSez(c, e.basi, d.ferri, FerriSup, FerriInf);
    }
    if (d.griglia) MostraGriglia(vista, d.PassoGriglia);
    // Outline: through the primitives (view, list, DXF), then in black over it, which bounds
    // the fill.
    const platform::Color nero = platform::qb_color(0);
    // The vertex coordinates and side lengths, at their points on the view.
    struct Etichetta {
        double x, y;
        std::string testo;
    };
    std::vector<Etichetta> etichette;
    if (n >= 2) {
        g.ColoreDis = 1;
        g.ColoreDXF = "     7";
        vista.set_draw_style(platform::DrawStyle::Solid);
        // The edges as drawn: a profiled sheet with a bend radius has its folds rounded (the
        // arcs on the view and in the display list, not in a DXF), its straight parts shortened.
        std::vector<Tratto> lati;
        const bool pieghe = d.TipoSezione.starts_with("Lamiera Gre") && d.RaggioPiega > 0 && n >= 4 && n % 2 == 0;
        if (pieghe) {
            const LamieraPiegata l = PiegheLamiera(c, d.RaggioPiega, d.SpessoreAnima);
            lati = l.tratti;
            for (const ArcoPiega& a : l.archi)
                if (a.raggio > 0) Arco(a.centro.x, -a.centro.y, a.raggio, 0, a.inizio, a.fine);
        } else {
            for (int i = 0; i < n; ++i) lati.push_back({c[i], c[(i + 1) % n]});
        }
        for (const Tratto& lato : lati) {
            const Punto a = lato.a, b = lato.b;
            Segmento(a.x, a.y, b.x, b.y);
            vista.line(a.x, -a.y, b.x, -b.y, nero);
            if (d.coordinate)
                etichette.push_back({b.x, -b.y, rt::format_number(b.x, "0.00##") + ", " + rt::format_number(b.y, "0.00##")});
            const double l = std::hypot(b.x - a.x, b.y - a.y);
            if (d.lati && l >= d.SogliaLati) {
                const std::string t = EtichettaLato(l);
                etichette.push_back({(a.x + b.x) / 2 + vista.text_width(" "), -(a.y + b.y) / 2, t});
                if (g.EsportazioneDXF && !g.DisegnoSuSchermo) {
                    g.XTesto = (a.x + b.x) / 2 + vista.text_width(" ");
                    g.YTesto = (a.y + b.y) / 2 + g.AltezzaTesto;
                    g.AngoloTesto = 0;
                    g.TestoDis = t;
                    Testo();
                }
            }
        }
    }
    vista.set_fore_color(nero);
    // Fill from a seed just inside the first side.
    if (n >= 3) {
        const bool profilo = d.TipoSezione.starts_with("Prof") || d.TipoSezione.starts_with("Lamiera");
        const double h = profilo ? d.SpessoreAnima / 2.0 : 0.5;
        const Punto a = c[0], b = c[1];
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        const bool a70 = d.TipoSezione.starts_with("Lamiera") && d.TipoSezione.size() > 20 &&
                         d.TipoSezione.substr(20, 9).find("A70/P850") != std::string::npos;
        if (l > 0 && !a70) {
            const double s = AreaConSegno(c) >= 0 ? 1 : -1;  // the inward side of a clockwise outline is the right
            const Punto seme{(a.x + b.x) / 2 + s * h * (b.y - a.y) / l, (a.y + b.y) / 2 - s * h * (b.x - a.x) / l};
            if (PuntoInterno(c, seme)) {
                vista.set_fill_style(platform::FillStyle::Solid);
                vista.set_fill_color(0xE4E4E4);
                e.riempita = vista.flood_fill(seme.x, -seme.y, nero);
                // The second profile of a doubled one: the image of the seed.
                if (d.doppio_profilo) {
                    const Punto immagine = d.ModoAccostamento == 2 ? Punto{-seme.x, -seme.y} : Punto{-seme.x, seme.y};
                    if (PuntoInterno(c, immagine))
                        e.riempita_doppio = vista.flood_fill(immagine.x, -immagine.y, nero);
                }
            }
        }
    }
    // The texts after the fill: one written inside the outline (the coordinates of a top left
    // vertex, the length of a left side) would be painted over by it, its softened edges being
    // no border to the fill.
    vista.set_fore_color(nero);
    for (const Etichetta& t : etichette) {
        vista.set_current_x(t.x);
        vista.set_current_y(t.y);
        vista.print(t.testo, false);
    }
    // Axes across the whole view.
    g.ColoreDis = 7;
    g.ColoreDXF = "     9";
    g.TipoLineaDXF = "ACAD_ISO10W100";
    vista.set_draw_style(platform::DrawStyle::DashDot);
    const double sl = vista.scale_left(), sw = vista.scale_width(), st = vista.scale_top(), sh = vista.scale_height();
    Segmento(sl, 0, sl + sw, 0);
    Segmento(0, -st, 0, -(st + sh));
    const bool con_ferri = cls && n >= 2 && d.ferri.EscludiFerri == 0;
    if (con_ferri) {
        g.ColoreDis = 12;
        g.ColoreDXF = "     1";
        g.TipoLineaDXF = "ACAD_ISO03W100";
        vista.set_draw_style(platform::DrawStyle::Dot);
        Segmento(sl, c[e.VerticeYMax].y - d.ferri.CopriferroSup, sl + sw, c[e.VerticeYMax].y - d.ferri.CopriferroSup);
        Segmento(sl, c[e.VerticeYMin].y + d.ferri.CopriferroInf, sl + sw, c[e.VerticeYMin].y + d.ferri.CopriferroInf);
    }
    g.ColoreDis = 4;
    g.ColoreDXF = "     1";
    g.TipoLineaDXF = "";
    vista.set_draw_style(platform::DrawStyle::Solid);
    vista.set_fill_color(platform::qb_color(4));
    vista.set_fill_style(platform::FillStyle::Solid);
    if (con_ferri) {
        auto disegna = [&](const StratoFerri& s) {
            const long m = std::min<long>(s.NumeroFerri(), s.AscissaFerro.ubound());
            for (long i = 1; i <= m; ++i) {
                const double x = s.AscissaFerro(i), y = s.OrdinataFerro(i);
                if (std::abs(x) >= 1000000 || std::abs(y) >= 1000000) continue;  // not placed yet
                const double dm = i <= s.DiametroFerro.ubound() ? s.DiametroFerro(i) : 0;
                Cerchio(x, -y, dm / 20, g.ColoreDis);
                // In the DXF a wide closed polyline of two half circles: a dot as wide as the bar.
                g.XPolilinea1 = g.XPolilinea2 = x;
                g.YPolilinea1 = y + dm / 40;
                g.YPolilinea2 = g.YPolilinea1 - dm / 20;
                g.SpessorePolilinea = dm / 20;
                if (g.EsportazioneDXF) CerchioPienoDXF();
            }
        };
        disegna(FerriSup);
        if (d.ferri.ArmaturaPerimetrale != 1) disegna(FerriInf);
    }
    return e;
}

}  // namespace dunor::sez
