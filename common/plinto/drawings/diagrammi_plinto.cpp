#include "common/plinto/drawings/diagrammi_plinto.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/banda_titolo.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

void Linea(platform::Surface& s, const SegmentoPlinto& t, int colore) {
    s.line(t.x1, -t.y1, t.x2, -t.y2, platform::qb_color(colore));
}

bool Finito(double v) { return std::isfinite(v); }

}  // namespace

double LeggePressioniPlinto::Pressione(double t) const {
    if (!(t >= InizioContatto && t <= FineContatto)) return 0;
    const double l = FineContatto - InizioContatto;
    if (l <= 0) return std::max(pInizio, pFine);
    return pInizio + (pFine - pInizio) * (t - InizioContatto) / l;
}

LeggePressioniPlinto LeggePressioniDirezione(const RisultatiPlinto& r, DirezionePlinto dir) {
    LeggePressioniPlinto g;
    const bool x = dir == DirezionePlinto::X;
    const double s = x ? r.Calcolo.Lmx : r.Calcolo.Lmy;
    const double e = x ? r.Risultante.eXm : r.Risultante.eYm;
    const double p1 = x ? r.Pressioni.X1 : r.Pressioni.Y1, p2 = x ? r.Pressioni.X2 : r.Pressioni.Y2;
    g.Lunghezza = std::max(0.0, s);
    g.FineContatto = g.Lunghezza;
    g.pInizio = p2;
    g.pFine = p1;
    if (std::fabs(e) <= s / 6 || !(s > 0)) return g;
    // Beyond the kern only 3u from the end the resultant lies towards is pressed.
    const double compresso = std::clamp(3 * (s / 2 - std::fabs(e)), 0.0, s);
    g.Parzializzata = true;
    if (e > 0) {
        g.InizioContatto = s - compresso;
        g.pInizio = 0;
    } else {
        g.FineContatto = compresso;
        g.pFine = 0;
    }
    return g;
}

double ImpostazionePressioniPlinto::X(double t) const {
    return Legge.Lunghezza > 0 ? xl + t * (xr - xl) / Legge.Lunghezza : xl;
}

ImpostazionePressioniPlinto ImpostaPressioniPlinto(const DatiPlinto& d, const RisultatiPlinto& r,
                                                   DirezionePlinto dir, double w, double h) {
    ImpostazionePressioniPlinto p;
    p.Direzione = dir;
    p.Scala = ScalaSezioniPlinto(d, w, h);
    p.XOrigine = p.Scala.ScaleWidth / 2;
    p.yb = -p.Scala.ScaleHeight / 2;
    p.YBasePressioni = p.yb - 30;
    const SezionePlinto s = QuantitaSezionePlinto(d, GeometriaPlinto(d), dir);
    p.xl = p.XOrigine - s.A / 2 - s.SmL;
    p.xr = p.XOrigine + s.A / 2 + s.SmR;
    const bool x = dir == DirezionePlinto::X;
    p.SigmaL = x ? r.Pressioni.X2 : r.Pressioni.Y2;
    p.SigmaR = x ? r.Pressioni.X1 : r.Pressioni.Y1;
    p.SigmaMax = x ? r.Pressioni.MaxX : r.Pressioni.MaxY;
    const double utile = p.Scala.ScaleHeight / 2 - 28 * p.Scala.px;
    // Without a positive largest pressure the scale is undefined: the base line alone.
    if (p.SigmaMax > 0 && Finito(p.SigmaMax) && utile > 0) p.k = 2 * p.SigmaMax / utile;
    p.Legge = LeggePressioniDirezione(r, dir);
    return p;
}

VistaPressioniPlinto Vista_PressioniPlinto(platform::Surface& pic, const DatiPlinto& d, const RisultatiPlinto& r,
                                           DirezionePlinto dir, const ContestoViste& c) {
    VistaPressioniPlinto v;
    const bool x = dir == DirezionePlinto::X;
    rt::run_trapped(x ? "07-VPX " : "07-VPY ", [&](int& cl) {
        cl = 1;
        ImpostazionePressioniPlinto& p = v.Imp;
        p = ImpostaPressioniPlinto(d, r, dir, pic.width_pixels(), pic.height_pixels());
        const double px = p.Scala.px, SW = p.Scala.ScaleWidth;
        pic.set_auto_redraw(true);
        pic.cls();
        pic.scale(0, 0, SW, p.Scala.ScaleHeight);
        pic.box(1, 1, SW, 19 * px, platform::Color{0xF0F0F0}, true);
        BandaTitolo(pic, SW,
                    std::string(x ? "Pressione sul terreno direzione X-X " : "Pressione sul terreno direzione Y-Y ") +
                        c.UMForza + "/cm\xC2\xB2]");
        Disegno.PicDisegno = &pic;
        cl = 2;
        VistaSezionePlinto& s = v.Sezione;
        s.Scala = p.Scala;
        s.Sezione = QuantitaSezionePlinto(d, GeometriaPlinto(d), dir);
        s.Livelli = LivelliSezione(s.Sezione, p.XOrigine, p.yb);
        s.Carichi = CarichiSezione(s.Sezione, s.Livelli, c.SI());
        DisegnaCarichiSezione(pic, s.Carichi, true);
        s.Contorno = ContornoSezione(s.Sezione, s.Livelli);
        DisegnaContornoSezione(pic, s.Contorno);
        s.Quote = QuoteRiga2(s.Sezione, s.Livelli, -(s.Sezione.hm + 2) * px, 3 * px);
        for (const auto& q : QuoteAltezze(s.Sezione, s.Livelli, 20 * px)) s.Quote.push_back(q);
        DisegnaQuotePlinto(pic, s.Quote, 5 * px, 7 * px);
        cl = 3;
        pic.set_font_size(8.25);
        const double yB = p.YBasePressioni;
        v.Base = {p.xl, yB, p.xr, yB};
        Linea(pic, v.Base, 0);
        pic.set_draw_width(1);
        if (p.k > 0) {
            const LeggePressioniPlinto& g = p.Legge;
            if (p.SigmaL != 0) v.Diagramma.push_back({p.xl, yB, p.xl, yB - p.SigmaL / p.k});
            if (p.SigmaR != 0) v.Diagramma.push_back({p.xr, yB, p.xr, yB - p.SigmaR / p.k});
            v.Diagramma.push_back({p.X(g.InizioContatto), yB - g.pInizio / p.k, p.X(g.FineContatto),
                                   yB - g.pFine / p.k});
            if (g.Parzializzata) {
                // The end of the compressed zone, where the pressure falls to zero.
                const double t = g.pInizio == 0 ? g.InizioContatto : g.FineContatto;
                const double xt = p.X(t);
                v.Tacca.push_back({xt, yB + 4 * px, xt, yB - 4 * px});
                v.Valori.push_back({xt - 10 * px, yB + 16 * px, "X=" + rt::format_number(t, "0") + " [cm]"});
            }
        }
        for (const auto& t : v.Diagramma) Linea(pic, t, 12);
        for (const auto& t : v.Tacca) Linea(pic, t, 12);
        const double mezzoL = p.k > 0 ? p.SigmaL / (2 * p.k) : 0, mezzoR = p.k > 0 ? p.SigmaR / (2 * p.k) : 0;
        v.Valori.insert(v.Valori.begin(),
                        {{p.xl - 35 * px, yB - mezzoL + 4 * px, rt::format_number(p.SigmaL, "0.00")},
                         {p.xr + 5 * px, yB - mezzoR + 4 * px, rt::format_number(p.SigmaR, "0.00")}});
        const platform::Color prima = pic.fore_color();
        pic.set_fore_color(platform::qb_color(0));
        for (const auto& e : v.Valori) {
            pic.set_current_x(e.x);
            pic.set_current_y(-e.y);
            pic.print(e.testo);
        }
        pic.set_fore_color(prima);
        pic.set_draw_width(1);
    });
    return v;
}

LetturaPressioniPlinto LeggiPressioniPlinto(const ImpostazionePressioniPlinto& imp, double x, double y, bool si) {
    LetturaPressioniPlinto l;
    l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
    const double base = -imp.YBasePressioni;  // the base line in the picture's scale
    l.NellaZona = x >= imp.xl && x <= imp.xr && y >= base;
    if (!l.NellaZona) return l;
    l.Distanza = x - imp.xl;
    l.Pressione = imp.k * (y - base);
    l.ToolTip = "X=" + rt::format_number(l.Distanza, "0") + " [cm]  Sigma=" + rt::format_number(l.Pressione, "0.00") +
                " [" + (si ? "daN" : "kg") + "/cm\xC2\xB2]";
    return l;
}

LetturaPressioniPlinto MouseMovePressioniPlinto(platform::Surface& pic, const ImpostazionePressioniPlinto& imp,
                                                double x, double y, bool si) {
    rt::run_trapped(imp.Direzione == DirezionePlinto::X ? "07-P1.MM " : "07-P2.MM ", [&](int&) {
        pic.set_fill_style(platform::FillStyle::Transparent);
        MirinoCursore(pic, x, y, imp.Scala.px, pic.scale_width(), pic.scale_top() + pic.scale_height());
    });
    return LeggiPressioniPlinto(imp, x, y, si);
}

}  // namespace dunor
