#include "modules/retaining_wall/drawings/esecutivo.h"

#include <cmath>
#include <numbers>

#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "common/drawing/dxf.h"
#include "modules/retaining_wall/drawings/ferri_esecutivo.h"
#include "modules/retaining_wall/drawings/quote_esecutivo.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"
#include "modules/retaining_wall/drawings/terreno_esecutivo.h"
#include "platform/draw/surface.h"

namespace dunor {

std::vector<SegmentoMuro> ContornoMuro(const DatiMuro& d, double x0, double y0) {
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, tp = d.SpessorePiede,
                 tt = d.SpessoreTesta, H = d.AltezzaMuro;
    const double hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double pi = d.PendenzaInterna, pe = d.PendenzaEsterna;
    const double Lv = B - Bm - tp;
    std::vector<SegmentoMuro> s;
    auto linea = [&s](double xa, double ya, double xb, double yb) { s.push_back({xa, ya, xb, yb}); };

    const double x1 = x0, y1 = y0, x2 = x0, y2 = y0 + hv;
    linea(x1, y1, x2, y2);
    const double x3 = x0 + Lv, y3 = y0 + hc;
    linea(x3, y3, x2, y2);

    double x8 = 0, y8 = 0;
    if (d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0) {
        const double Pes = d.PosizioneMensolaEs, Les = d.LunghezzaMensolaEs, sEi = d.SpessoreMensolaEsIncastro,
                     sEe = d.SpessoreMensolaEsEstremita;
        const double x4 = x3 + (H - Pes - sEi) * pe, y4 = y0 + hc + H - Pes - sEi;
        const double x5 = x4 + sEi * pe - Les, y5 = y4 + sEi - sEe;
        const double x6 = x5, y6 = y4 + sEi;
        const double x7 = x6 + Les, y7 = y6;
        x8 = x7 + Pes * pe;
        y8 = y7 + Pes;
        linea(x3, y3, x4, y4);
        linea(x5, y5, x4, y4);
        linea(x5, y5, x6, y6);
        linea(x7, y7, x6, y6);
        linea(x7, y7, x8, y8);
    } else {
        x8 = x3 + H * pe;
        y8 = y0 + hc + H;
        linea(x3, y3, x8, y8);
    }
    const double x9 = x8 + tt, y9 = y8;
    linea(x9, y9, x8, y8);

    double x14 = 0, y14 = 0;
    if (d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0) {
        const double Pin = d.PosizioneMensolaAerea, Lin = d.LunghezzaMensolaAerea,
                     sIi = d.SpessoreMensolaAereaIncastro, sIe = d.SpessoreMensolaAereaEstremita;
        const double x10 = x9 + Pin * pi, y10 = y9 - Pin;
        const double x11 = x10 + Lin, y11 = y10;
        const double x12 = x11, y12 = y11 - sIe;
        const double x13 = x10 + sIi * pi, y13 = y10 - sIi;
        x14 = x13 + (H - Pin - sIi) * pi;
        y14 = y13 - (H - Pin - sIi);
        linea(x9, y9, x10, y10);
        linea(x11, y11, x10, y10);
        linea(x11, y11, x12, y12);
        linea(x13, y13, x12, y12);
        linea(x13, y13, x14, y14);
    } else {
        x14 = x9 + H * pi;
        y14 = y9 - H;
        linea(x9, y9, x14, y14);
    }
    // The heel top ends at the toe edge's height, whatever the heel end's.
    const double x15 = x14 + Bm, y15 = y14 - hc + hv;
    linea(x15, y15, x14, y14);

    if (d.Sperone == 1) {
        const double Ps = d.PosizioneSperone, Ls = d.LunghezzaSperone, tsr = d.SpessoreSperoneIncastro,
                     tse = d.SpessoreSperoneEstremita;
        const double x16 = x15, y16 = y0;
        linea(x15, y15, x16, y16);
        const double x17 = x0 + Ps + tsr, y17 = y0;
        linea(x17, y17, x16, y16);
        const double x18 = x17, y18 = y0 - Ls;
        linea(x17, y17, x18, y18);
        const double x19 = x18 - tse, y19 = y18;
        linea(x19, y19, x18, y18);
        const double x20 = x0 + Ps, y20 = y0;
        linea(x19, y19, x20, y20);
        linea(x1, y1, x20, y20);
    } else {
        const double x16 = x15, y16 = y0 + hv - hm;
        linea(x15, y15, x16, y16);
        linea(x1, y1, x16, y16);
    }
    return s;
}

PuntoTitolo PuntoTitoloMuro(const DatiMuro& d, double alt_titolo, double larghezza_titolo) {
    const double x1 = d.LarghezzaFondazione / 2, y1 = d.AltezzaFondCentro + d.AltezzaMuro + 20;
    return {x1 - larghezza_titolo, y1 + 2 * alt_titolo};
}

namespace {

void linea(double x1, double y1, double x2, double y2) {
    auto& g = Disegno;
    g.X1 = x1;
    g.Y1 = y1;
    g.X2 = x2;
    g.Y2 = y2;
    Linea();
}

// What the sheet changes of the shared state and must give back however the pass ends.
class RipristinoEsecutivo {
public:
    explicit RipristinoEsecutivo(int colore_finale) : alt_quote_(OpzioniModulo.AltQuote), colore_(colore_finale) {}
    ~RipristinoEsecutivo() {
        OpzioniModulo.AltQuote = alt_quote_;
        Vista.DisegnoEsecutivo = false;
        Vista.NascondiTestiFerri = false;
        Disegno.UsaCoordAss = 0;
        Disegno.ColoreDXF = "     8";
        Disegno.ColoreDis = colore_;
    }
    RipristinoEsecutivo(const RipristinoEsecutivo&) = delete;
    RipristinoEsecutivo& operator=(const RipristinoEsecutivo&) = delete;
    double alt_quote() const { return alt_quote_; }

private:
    double alt_quote_;
    int colore_;
};

double angolo_ridotto(double a) {
    const double giro = 2 * std::numbers::pi;
    a = std::fmod(a, giro);
    return a < 0 ? a + giro : a;
}

// A distribution bar cut by the section: a filled dot on screen and printer, a closed polyline
// of its width in the DXF file.
void punto_ripartitore(double x, double y) {
    auto& g = Disegno;
    const double r = kRaggioRipartitoreEsecutivo;
    Cerchio(x, -y, r, 12);
    g.XPolilinea1 = x - r / 2;
    g.XPolilinea2 = x + r / 2;
    g.YPolilinea1 = g.YPolilinea2 = y;
    g.SpessorePolilinea = r;
    if (g.EsportazioneDXF && !g.DisegnoSuSchermo) CerchioPienoDXF();  // not while the labels are surveyed
}

void piega(const PiegaLegatura& p) {
    const double a = angolo_ridotto(p.inizio), b = angolo_ridotto(p.fine);
    Arco(p.x, -p.y, kRaggioPiegaLegatura, 12, a, b);
    if (Disegno.EsportazioneDXF && !Disegno.DisegnoSuSchermo)
        ArcoDXF(p.x, -p.y, kRaggioPiegaLegatura, a * 180 / std::numbers::pi, b * 180 / std::numbers::pi);
}

// Consecutive ties of a row alternate solid and dashed.
void tratto_legatura(const SegmentoMuro& s, bool continuo) {
    if (continuo) linea(s.x1, s.y1, s.x2, s.y2);
    else LineaTratteggiata(s.x1, s.y1, s.x2, s.y2, 2, 3);
}

EsitoEsecutivoMuro ripartitori(const DatiMuro& d, const DatiRipartitoriMuro& v) {
    auto& g = Disegno;
    const RipartitoriEsecutivo rip = RipartitoriEsecutivoMuro(d, v, kAltRichiamiEsecutivoMuro);
    g.ColoreDis = 12;
    g.ColoreDXF = "     1";
    for (const ElementoRipartitori& e : rip.elementi) {
        if (!e.legatura) {
            punto_ripartitore(e.punto.x, e.punto.y);
            continue;
        }
        const LegaturaMuro& l = e.leg;
        const bool continuo = l.numero % 2 == 1;
        if (!l.piegata) {
            tratto_legatura(l.corsa, continuo);
            continue;
        }
        piega(l.piega1);
        tratto_legatura(l.coda1, continuo);
        tratto_legatura(l.corsa, continuo);
        tratto_legatura(l.coda2, continuo);
        piega(l.piega2);
    }
    g.ColoreDis = 8;
    g.ColoreDXF = "     8";
    g.UsaCoordAss = 0;
    for (const SegmentoMuro& s : rip.richiami) linea(s.x1, s.y1, s.x2, s.y2);
    for (const TestoRichiamo& t : rip.testi) {
        g.TestoDis = t.testo;
        g.AltezzaTesto = kAltRichiamiEsecutivoMuro;
        g.AngoloTesto = 0;
        g.XTesto = t.x;
        g.YTesto = t.y;
        Testo();
    }
    return {rip.NumLegature, rip.LunghezzaLegature};
}

EsitoEsecutivoMuro tavola(const DatiMuro& d, platform::Surface& Picture1, const ArmatureTavolaMuro& armature) {
    auto& g = Disegno;
    const bool con_ferri = !EMuroGravita(d) && armature.ripartitori != nullptr;
    const RipristinoEsecutivo ripristino(con_ferri ? 8 : 0);
    EsitoEsecutivoMuro esito;
    const ScalaTavolaMuro sc;

    // Set-up: a cleared picture at the sheet's scale; extents holding the origin.
    g.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.set_draw_width(1);
    g.ColoreTesto = 2;
    g.XMinDis = g.XMaxDis = g.YMinDis = g.YMaxDis = 0;
    Picture1.scale(sc.sinistra, sc.alto, sc.sinistra + sc.larghezza, sc.alto + sc.altezza);
    const double k = Picture1.width_pixels() > 0 ? Picture1.scale_width() / Picture1.width_pixels() : 1;
    g.UsaCoordAss = 0;

    // Outline, in the screen colour of the moment.
    g.ColoreDXF = "     7";
    for (const SegmentoMuro& s : ContornoMuro(d)) linea(s.x1, s.y1, s.x2, s.y2);

    // Title.
    g.ColoreDis = 0;
    g.ColoreDXF = "     5";
    g.X1 = g.X2 = d.LarghezzaFondazione / 2;
    g.Y1 = g.Y2 = d.AltezzaFondCentro + d.AltezzaMuro + 20;
    const double alt_titolo = OpzioniModulo.AltTitolo;
    const PuntoTitolo pt = PuntoTitoloMuro(d, alt_titolo, Picture1.text_width(kTitoloEsecutivoMuro) / k);
    g.TestoDis = kTitoloEsecutivoMuro;
    g.AltezzaTesto = alt_titolo;
    g.AngoloTesto = 0;
    g.XTesto = pt.x;
    g.YTesto = pt.y;
    Testo();

    // The main bars in place, then as shapes.
    if (con_ferri && armature.ferri != nullptr) DisegnaFerriEsecutivoMuro(d, *armature.ripartitori, *armature.ferri);

    // Dimensions, text height 9, and the batter labels.
    Vista.DisegnoEsecutivo = false;
    Picture1.set_draw_width(1);
    g.UsaCoordAss = 0;
    OpzioniModulo.AltQuote = kAltQuoteEsecutivoMuro;
    g.ColoreDis = 7;
    g.ColoreDXF = "     8";
    for (const QuotaMuro& q : QuoteEsecutivoMuro(d)) {
        if (q.con_spostamento)
            DisegnaQuota(q.x1, q.y1, q.x2, q.y2, q.a, q.b, q.codice, std::nullopt, q.d);
        else
            DisegnaQuota(q.x1, q.y1, q.x2, q.y2, q.a, q.b, q.codice);
    }
    OpzioniModulo.AltQuote = ripristino.alt_quote();
    for (const EtichettaPendenza& e : EtichettePendenzaMuro(d, alt_titolo)) {
        g.TestoDis = e.testo;
        g.AltezzaTesto = alt_titolo;
        g.AngoloTesto = e.angolo_gradi;
        g.XTesto = e.x;
        g.YTesto = e.y;
        Testo();
    }

    // Ground and hatching.
    g.ColoreDis = 4;
    const TerrenoEsecutivo t = TerrenoEsecutivoMuro(d);
    for (const SegmentoMuro& s : t.profilo) linea(s.x1, s.y1, s.x2, s.y2);
    linea(t.valle.x1, t.valle.y1, t.valle.x2, t.valle.y2);
    for (const CorsaTratteggio& c : t.corse)
        for (const SegmentoMuro& s : c.tratti) linea(s.x1, s.y1, s.x2, s.y2);
    g.UsaCoordAss = 0;
    g.ColoreDis = 0;
    if (!con_ferri) return esito;

    // The distribution bars with their ties, and the two callouts.
    return ripartitori(d, *armature.ripartitori);
}

}  // namespace

EsitoEsecutivoMuro EseguiEsecutivoMuro(const DatiMuro& d, platform::Surface& Picture1, const ArmatureTavolaMuro& armature) {
    // Surveyed first, so that the shapes' labels are written clear of the dimensions, the
    // callouts and one another; each pass starts from the outline colour the caller left.
    const int colore = Disegno.ColoreDis;
    return DisegnaTavolaPosata(Picture1, [&](platform::Surface& p) {
        Disegno.ColoreDis = colore;
        return tavola(d, p, armature);
    });
}

}  // namespace dunor
