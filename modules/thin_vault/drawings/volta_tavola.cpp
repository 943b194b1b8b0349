#include "modules/thin_vault/drawings/volta_tavola.h"

#include <string>

#include "common/drawing/stato_disegno.h"
#include "modules/thin_vault/drawings/volta_assonometria.h"
#include "modules/thin_vault/drawings/volta_pianta.h"
#include "modules/thin_vault/drawings/volta_prospetto.h"
#include "modules/thin_vault/drawings/volta_sezioni.h"
#include "modules/thin_vault/drawings/volta_tratti.h"

namespace dunor {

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

    // The three frames with their titles.
    t.W1 = 50 * (f + x);
    t.H1 = 50 * (f + 2 * y);
    colore(12, 2);
    linea(X0, Y0, X0 + t.W1, Y0);
    linea(X0 + t.W1, Y0, X0 + t.W1, Y0 + t.H1);
    linea(X0 + t.W1, Y0 + t.H1, X0, Y0 + t.H1);
    testo("COPERTURA A 4 FALDE DI PARABOLOIDE IPERBOLICO", X0 + 400, Y0 + t.H1 - 30, hT);
    linea(X0, Y0 + t.H1, X0, Y0);

    const auto cornice = [&](double sx, double top, double w, double h, const std::string& titolo) {
        colore(12, 2);
        linea(sx, top, sx + w, top);
        testo(titolo, XCentrato(titolo, sx, w, hT), top - hT - 20, hT);
        linea(sx + w, top, sx + w, top - h);
        linea(sx + w, top - h, sx, top - h);
        linea(sx, top - h, sx, top);
    };
    t.W2 = 50 * (f + x) + 100;
    t.H2 = 50 * (f + y) + 200;
    cornice(X0, Y0 - 100, t.W2, t.H2, "PIANTA E PROSPETTI COPERTURA - DIREZIONI PRINCIPALI TENSIONI");
    t.X3 = X0 + t.W1 + 200;
    t.Y3 = Y0 + t.H1;
    t.W3 = Lx + 300;
    t.H3 = 2 * (fc + cc) + 300;
    cornice(t.X3, t.Y3, t.W3, t.H3, "DISTINTA ARMATURE - SEZIONI");

    // Part 1: the axonometric view about the frame's centre.
    t.XAsso = X0 + t.W1 / 2;
    t.YAsso = Y0 + t.H1 / 2;
    DisegnaAssonometria(x, y, f, c, t.XAsso, t.YAsso);

    // Part 2: the plan with the principal directions and the two elevations.
    t.Xc = X0 + t.W2 / 2 - 125;
    t.Yc = Y0 - t.H2 / 2;
    DisegnaPianta(r.Membrana, 50 * x / 2, 50 * y / 2, 50 * f, t.Xc, t.Yc, in.AltTesto);

    // Part 3: the half elevation of the edge members, then the row of sections.
    MisureProspettoVolta m;
    m.Lx = Lx, m.Ly = D.LuceY, m.fc = fc, m.cc = cc;
    m.hi = r.Timpano.AltezzaTimpanoImposta, m.hk = r.Timpano.AltezzaTimpanoChiave, m.bt = r.Timpano.BaseTimpano;
    m.bc = r.Colmo.BaseColmo, m.he = r.Colmo.AltezzaColmoEstremo, m.hm = r.Colmo.AltezzaColmoMezzeria;
    m.ht = r.Catena.AltezzaCatena, m.bp = r.Pendini.BasePendino, m.lp = r.Pilastri.LatoPilastro;
    m.t = 100 * r.SpessoreMembrana;
    t.xa = t.X3 + 200;
    t.ya = t.Y3 - 2 * fc - 220;
    DisegnaProspetto(ProspettoVoltaDi(m), t.xa, t.ya);

    ContestoSezioniVolta s;
    s.Copriferro = r.CopriferroVolta;
    s.Spessore = 100 * r.SpessoreMembrana;
    s.Falda = fc;
    s.LuceY = D.LuceY;
    s.AltTitolo = in.AltTitolo, s.AltTesto = in.AltTesto, s.AltQuote = in.AltQuote;
    colore(2, 7);
    const RigaSezioniVolta g = DisegnaSezioniVolta(r, t.xa, t.ya, in.FiMinRipart, s);
    t.Xs = g.Xs, t.Yr1 = g.Yr1, t.Yr2 = g.Yr2, t.Yr3 = g.Yr3;
    t.Disegnata = true;
    return t;
}

}  // namespace dunor
