#include "modules/lateral_cantilever/drawings/sbalzo_lat_quote_ferri.h"

#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

using Punto = std::pair<double, double>;

void scrivi(QuoteFerroSbalzoLat& q, const std::string& t, double x, double y, double altezza, double angolo,
            const std::string& codice, bool con_dy = true) {
    PosizionaTestoQuota(t, altezza, angolo, codice);
    TestoQuotaSbalzoLat s;
    s.Testo = t;
    s.X = x + Vista.DXTesto;
    s.Y = y + (con_dy ? Vista.DYTesto : 0);
    s.Angolo = angolo;
    s.Codice = codice;
    Disegno.TestoDis = t;
    Disegno.XTesto = s.X, Disegno.YTesto = s.Y;
    Disegno.AltezzaTesto = altezza;
    Disegno.AngoloTesto = angolo;
    Testo();
    q.Testi.push_back(std::move(s));
}

// The length of a → b along the bearing of p → r, at the segment's middle.
void lunghezza(QuoteFerroSbalzoLat& q, const Punto& a, const Punto& b, const Punto& p, const Punto& r, double altezza,
               const char* codice) {
    const double l = std::hypot(b.first - a.first, b.second - a.second);
    const double angolo = 90 - AngoloSegmento(p.first, p.second, r.first, r.second).value_or(90);
    const std::string t = LunghezzaQuotaSbalzoLat(l);
    q.Totale += rt::cint(l);
    scrivi(q, t, (a.first + b.first) / 2, (a.second + b.second) / 2, altezza, angolo, codice);
}

void conta(const VerticiDettaglioSbalzoLat& v, std::size_t n) {
    if (v.size() != n) throw rt::Error(rt::kInvalidCall, "the bar detail has " + std::to_string(v.size()) + " vertices");
}

}  // namespace

std::string LunghezzaQuotaSbalzoLat(double lunghezza) { return rt::str(rt::cint(lunghezza)); }

QuoteFerroSbalzoLat QuoteFerroPieInf(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta, double h) {
    conta(v, 7);
    QuoteFerroSbalzoLat q;
    lunghezza(q, v[0], v[1], v[1], v[0], h, "Q_BC");
    lunghezza(q, v[1], v[2], v[1], v[2], h, "Q_AC");
    lunghezza(q, v[2], v[3], v[2], v[3], h, "Q_AD");
    lunghezza(q, v[3], v[4], v[3], v[4], h, "Q_AC");
    lunghezza(q, v[4], v[5], v[4], v[5], h, "Q_AC");
    // The last leg, upright at the bar's end.
    const double l = std::hypot(v[6].first - v[5].first, v[6].second - v[5].second);
    q.Totale += rt::cint(l);
    scrivi(q, LunghezzaQuotaSbalzoLat(l), v[6].first, (v[5].second + v[6].second) / 2, h, 90, "Q_BC");
    scrivi(q, etichetta, (v[1].first + v[5].first) / 2, v[1].second - 2 * h, h, 0, "Q_AD", false);
    return q;
}

QuoteFerroSbalzoLat QuoteFerroInfSup(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta, double h) {
    conta(v, 6);
    QuoteFerroSbalzoLat q;
    for (std::size_t k = 0; k + 2 < v.size(); ++k) lunghezza(q, v[k], v[k + 1], v[k], v[k + 1], h, "Q_AC");
    const double l = std::hypot(v[5].first - v[4].first, v[5].second - v[4].second);
    q.Totale += rt::cint(l);
    scrivi(q, LunghezzaQuotaSbalzoLat(l), (v[4].first + v[5].first) / 2, (v[4].second + v[5].second) / 2, h, 90, "Q_BC");
    scrivi(q, etichetta, (v[1].first + v[4].first) / 2, v[1].second - 2, h, 0, "Q_BC");
    return q;
}

}  // namespace dunor
