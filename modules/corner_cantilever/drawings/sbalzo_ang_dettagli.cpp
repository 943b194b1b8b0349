#include "modules/corner_cantilever/drawings/sbalzo_ang_dettagli.h"

#include <cmath>
#include <numbers>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kR2 = std::numbers::sqrt2;

void linea(double x1, double y1, double x2, double y2) {
    auto& g = Disegno;
    g.UsaCoordAss = 0;
    g.X1 = x1, g.Y1 = y1, g.X2 = x2, g.Y2 = y2;
    Linea();
}

}  // namespace

void QuotaTestoTavola(const std::string& t, double x, double y, double angolo, const char* codice, double altezza) {
    auto& g = Disegno;
    g.TestoDis = t;
    g.AltezzaTesto = altezza;
    g.AngoloTesto = angolo;
    PosizionaTestoQuota(t, altezza, angolo, codice);
    g.XTesto = x + Vista.DXTesto;
    g.YTesto = y + Vista.DYTesto;
    Testo();
}

TestiDettaglioContrappeso TestiDettaglio(const DettaglioContrappeso& d) {
    // The legs are written in whole centimetres of a short whole number: a longer one stops the
    // sheet with what to correct, not on an overflow.
    constexpr double kMassimo = 32767;
    if (!(std::fabs(d.Ancoraggio) <= kMassimo))
        rt::raise(rt::kOverflow, "end leg " + rt::number_text(d.Ancoraggio) + " cm",
                  "la piega a squadro dei ferri della trave di contrappeso vale " + rt::number_text(d.Ancoraggio) +
                      " cm, pi\xC3\xB9 di quanto il disegno esecutivo possa quotare (32767 cm): correggere l'opzione "
                      "\"Piega a squadro\" nelle opzioni del modulo.");
    if (!(std::fabs((d.x2 - d.x1) * kR2) <= kMassimo))
        rt::raise(rt::kOverflow, "main leg " + rt::number_text((d.x2 - d.x1) * kR2) + " cm",
                  "un ferro della trave di contrappeso \xC3\xA8 lungo " + rt::number_text(std::round((d.x2 - d.x1) * kR2)) +
                      " cm, pi\xC3\xB9 di quanto il disegno esecutivo possa quotare (32767 cm): controllare le misure "
                      "dello sbalzo.");
    TestiDettaglioContrappeso t;
    t.Principale = rt::cint((d.x2 - d.x1) * kR2);
    t.Ancoraggio = rt::cint(d.Ancoraggio);
    t.Totale = d.Lunghezza > 0 ? static_cast<int>(std::lround(d.Lunghezza)) : t.Principale + 2 * t.Ancoraggio;
    t.Etichetta = "1" + std::string(rt::kDiameterSign) + rt::number_text(d.Diametro) + "   L=" + rt::number_text(t.Totale);
    return t;
}

TestiDettaglioContrappeso DisegnaDettaglioContrappeso(const DettaglioContrappeso& d) {
    const TestiDettaglioContrappeso t = TestiDettaglio(d);
    const double a = d.Ancoraggio / kR2, s = d.Superiore ? 1 : -1;
    linea(d.x1, d.y1, d.x2, d.y2);
    QuotaTestoTavola(rt::number_text(t.Principale), d.x1, d.y1, 45, d.Superiore ? "Q_AD" : "Q_BD", d.AltQuote);
    linea(d.x2 + s * a, d.y2 - s * a, d.x2, d.y2);
    QuotaTestoTavola(rt::number_text(t.Ancoraggio), d.x2, d.y2, 315, d.Superiore ? "Q_AD" : "Q_AS", d.AltQuote);
    linea(d.x1, d.y1, d.x1 + s * a, d.y1 - s * a);
    QuotaTestoTavola(rt::number_text(t.Ancoraggio), d.x1, d.y1, 315, d.Superiore ? "Q_BD" : "Q_BS", d.AltQuote);
    // The label along the main leg, centred on its middle and lifted clear of it.
    auto& g = Disegno;
    g.TestoDis = t.Etichetta;
    g.AltezzaTesto = d.AltTesto;
    g.AngoloTesto = 45;
    const double indietro = 0.7 * d.AltTesto * static_cast<double>(rt::len(t.Etichetta)) / 2;
    g.XTesto = (d.x1 + d.x2) / 2 - indietro;
    g.YTesto = (d.y1 + d.y2) / 2 - indietro + 6;
    Testo();
    return t;
}

}  // namespace dunor
