#include "modules/thin_vault/drawings/volta_tavola.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "common/bars/scheda_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "modules/thin_vault/drawings/volta_assonometria.h"
#include "modules/thin_vault/drawings/volta_pianta.h"
#include "modules/thin_vault/drawings/volta_prospetto.h"
#include "modules/thin_vault/drawings/volta_sezioni.h"
#include "modules/thin_vault/drawings/volta_tratti.h"

namespace dunor {
namespace {

constexpr double kMargine = 20;   // a frame's edge to the nearest stroke of its part
constexpr double kDistacco = 20;  // between two details of the third part
constexpr double kSottoTitolo = 5;  // a frame's title over its part's strokes

// The shift that brings `b` inside [lo, hi]: none when it fits as it stands, else the one that
// centres it (`hi` then grows when the box is wider than the room, by what it lacks).
double Porta(double b1, double b2, double lo, double& hi) {
    if (b1 >= lo && b2 <= hi) return 0;
    if (b2 - b1 > hi - lo) hi = lo + (b2 - b1);
    return (lo + hi) / 2 - (b1 + b2) / 2;
}

}  // namespace

TavolaVolta Esegui_Dis_e_Dxf_Volta(const IngressoTavolaVolta& in) {
    using namespace volta;
    TavolaVolta t;
    auto& d = Disegno;
    d.ColoreTesto = 2;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    d.UsaCoordAss = 0;
    if (!in.Dati || !in.Risultati || !in.Risultati->Riuscito) return t;
    const DatiVolta& D = *in.Dati;
    const RisultatiVolta& r = *in.Risultati;
    // The record keeps centimetres; the views are drawn from the lengths in metres.
    const double x = D.LuceX / 100, y = D.LuceY / 100, f = D.AltezzaFalda / 100, c = D.AltezzaPilastri / 100;
    const double X0 = in.XOrigine, Y0 = in.YOrigine, hT = in.AltTitolo;
    t.X0 = X0, t.Y0 = Y0;
    const double Lx = D.LuceX, fc = D.AltezzaFalda, cc = D.AltezzaPilastri;
    const std::string titolo1 = "COPERTURA A 4 FALDE DI PARABOLOIDE IPERBOLICO";
    const std::string titolo2 = "PIANTA E PROSPETTI COPERTURA - DIREZIONI PRINCIPALI TENSIONI";
    const std::string titolo3 = "DISTINTA ARMATURE - SEZIONI";

    // The frames take the sheet's sizes, each grown where its part would cross it; a part that
    // fits stays where the sheet puts it.
    // Part 1: the axonometric view about the frame's centre, under the title.
    t.W1 = 50 * (f + x);
    t.H1 = 50 * (f + 2 * y);
    t.W1 = std::max(t.W1, 400 + MisuraTestoVettoriale(titolo1, hT).lunghezza + kMargine);
    t.XAsso = X0 + t.W1 / 2;
    t.YAsso = Y0 + t.H1 / 2;
    if (const auto b = IngombroVolta([&] { DisegnaAssonometria(x, y, f, c, t.XAsso, t.YAsso); })) {
        double destra = X0 + t.W1 - kMargine, alto = Y0 + t.H1 - 30 - kSottoTitolo;
        t.XAsso += Porta(b->x1, b->x2, X0 + kMargine, destra);
        t.W1 = destra + kMargine - X0;
        const double sposta = Porta(b->y1, b->y2, Y0 + kMargine, alto);
        t.H1 = alto + 30 + kSottoTitolo - Y0;
        t.YAsso += sposta;
    }

    // Part 2: the plan with the principal directions and the two elevations.
    const double A = 50 * x / 2, B = 50 * y / 2, H = 50 * f;
    t.W2 = 50 * (f + x) + 100;
    t.H2 = 50 * (f + y) + 200;
    t.Xc = X0 + t.W2 / 2 - 125;
    t.Yc = Y0 - t.H2 / 2;
    if (const auto b = IngombroVolta([&] { DisegnaPianta(r.Membrana, A, B, H, t.Xc, t.Yc, in.AltTesto); })) {
        double destra = X0 + t.W2 - kMargine;
        t.Xc += Porta(b->x1, b->x2, X0 + kMargine, destra);
        t.W2 = destra + kMargine - X0;
        // Down from under the title; the frame's bottom follows.
        const double cima = Y0 - 100 - hT - 20 - kSottoTitolo;
        const double giu = std::max(0.0, b->y2 - cima);
        t.Yc -= giu;
        t.H2 = std::max(t.H2, Y0 - 100 - (b->y1 - giu - kMargine));
    }
    t.W2 = std::max(t.W2, MisuraTestoVettoriale(titolo2, hT).lunghezza + 2 * kMargine);

    // Part 3: the half elevation of the edge members, the row of sections and the shell strip
    // under it, right of parts 1 and 2.
    t.X3 = std::max(X0 + t.W1 + 200, X0 + t.W2 + 100);
    t.Y3 = Y0 + t.H1;
    MisureProspettoVolta m;
    m.Lx = Lx, m.Ly = D.LuceY, m.fc = fc, m.cc = cc;
    m.hi = r.Timpano.AltezzaTimpanoImposta, m.hk = r.Timpano.AltezzaTimpanoChiave, m.bt = r.Timpano.BaseTimpano;
    m.bc = r.Colmo.BaseColmo, m.he = r.Colmo.AltezzaColmoEstremo, m.hm = r.Colmo.AltezzaColmoMezzeria;
    m.ht = r.Catena.AltezzaCatena, m.bp = r.Pendini.BasePendino, m.lp = r.Pilastri.LatoPilastro;
    m.t = 100 * r.SpessoreMembrana;
    const ProspettoVolta p = ProspettoVoltaDi(m);
    t.xa = t.X3 + 200;
    t.ya = t.Y3 - 2 * fc - 220;
    // The sections stand right of the column and under the members above it.
    double eta_min = 0;
    for (std::size_t i = 0; i < p.Contorni.size(); ++i)
        if (i < 12 || i > 14) eta_min = std::min({eta_min, p.Contorni[i].y1, p.Contorni[i].y2});
    for (std::size_t i = 0; i < p.Riferimenti.size(); ++i)
        if (i != 3) eta_min = std::min({eta_min, p.Riferimenti[i].y1, p.Riferimenti[i].y2});
    ContestoSezioniVolta s;
    s.Copriferro = r.CopriferroVolta;
    s.Spessore = 100 * r.SpessoreMembrana;
    s.Falda = fc;
    s.LuceY = D.LuceY;
    s.AltTitolo = in.AltTitolo, s.AltTesto = in.AltTesto, s.AltQuote = in.AltQuote;
    const RigaSezioniVolta g = ImpaginaSezioniVolta(r, t.xa, t.ya, in.FiMinRipart, s, t.xa + 2 * m.lp,
                                                    t.ya + 2 * eta_min, kDistacco);
    t.Xs = g.Xs, t.Yr1 = g.Yr1, t.Yr2 = g.Yr2, t.Yr3 = g.Yr3;
    t.XColonne = g.Xc, t.XMembrana = g.XMembrana, t.YMembrana = g.YMembrana;
    t.W3 = Lx + 300;
    t.H3 = 2 * (fc + cc) + 300;
    const auto parte3 = [&] {
        DisegnaProspetto(p, t.xa, t.ya);
        colore(2, 7);
        DisegnaSezioniVolta(r, g, in.FiMinRipart, s);
    };
    if (const auto b = IngombroVolta(parte3)) {
        t.W3 = std::max(t.W3, b->x2 + kMargine - t.X3);
        t.H3 = std::max(t.H3, t.Y3 - (b->y1 - kMargine));
    }

    // The three frames with their titles.
    colore(12, 2);
    linea(X0, Y0, X0 + t.W1, Y0);
    linea(X0 + t.W1, Y0, X0 + t.W1, Y0 + t.H1);
    linea(X0 + t.W1, Y0 + t.H1, X0, Y0 + t.H1);
    testo(titolo1, X0 + 400, Y0 + t.H1 - 30, hT);
    linea(X0, Y0 + t.H1, X0, Y0);

    const auto cornice = [&](double sx, double top, double w, double h, const std::string& titolo, double xt) {
        colore(12, 2);
        linea(sx, top, sx + w, top);
        testo(titolo, xt, top - hT - 20, hT);
        linea(sx + w, top, sx + w, top - h);
        linea(sx + w, top - h, sx, top - h);
        linea(sx, top - h, sx, top);
    };
    cornice(X0, Y0 - 100, t.W2, t.H2, titolo2, XCentrato(titolo2, X0, t.W2, hT));
    // The third title centred over its frame, or over the room left of the symmetry mark when
    // centred it would meet the mark.
    double xt3 = XCentrato(titolo3, t.X3, t.W3, hT);
    const double lungo3 = MisuraTestoVettoriale(titolo3, hT).lunghezza, asse = t.xa + Lx;
    if (xt3 < asse + 60 && xt3 + lungo3 > asse - 60) xt3 = XCentrato(titolo3, t.X3, asse - 60 - t.X3, hT);
    cornice(t.X3, t.Y3, t.W3, t.H3, titolo3, xt3);

    DisegnaAssonometria(x, y, f, c, t.XAsso, t.YAsso);
    DisegnaPianta(r.Membrana, A, B, H, t.Xc, t.Yc, in.AltTesto);
    parte3();
    t.Disegnata = true;
    return t;
}

}  // namespace dunor
