#include "modules/lateral_cantilever/drawings/sbalzo_lat_quote_ferri.h"

#include <cmath>

#include "common/bars/cifre_lati.h"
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

double tratto(const Punto& a, const Punto& b) { return std::hypot(b.first - a.first, b.second - a.second); }

// The figures of the bar's legs, rounded once so that they add up to the label's "L=".
std::vector<long> cifre(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta) {
    std::vector<double> lati;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) lati.push_back(tratto(v[k], v[k + 1]));
    if (const auto L = LunghezzaScritta(etichetta)) return CifreLati(lati, *L);
    std::vector<long> c;
    for (double l : lati) c.push_back(rt::cint(l));
    return c;
}

// The figure of a → b along the bearing of p → r, at the segment's middle.
void lunghezza(QuoteFerroSbalzoLat& q, long cifra, const Punto& a, const Punto& b, const Punto& p, const Punto& r,
               double altezza, const char* codice) {
    const double angolo = 90 - AngoloSegmento(p.first, p.second, r.first, r.second).value_or(90);
    q.Totale += cifra;
    scrivi(q, rt::str(cifra), (a.first + b.first) / 2, (a.second + b.second) / 2, altezza, angolo, codice);
}

void conta(const VerticiDettaglioSbalzoLat& v, std::size_t n) {
    if (v.size() != n) throw rt::Error(rt::kInvalidCall, "the bar detail has " + std::to_string(v.size()) + " vertices");
}

}  // namespace

std::string LunghezzaQuotaSbalzoLat(double lunghezza) { return rt::str(rt::cint(lunghezza)); }

QuoteFerroSbalzoLat QuoteFerroPieInf(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta, double h) {
    conta(v, 7);
    QuoteFerroSbalzoLat q;
    const std::vector<long> c = cifre(v, etichetta);
    lunghezza(q, c[0], v[0], v[1], v[1], v[0], h, "Q_BC");
    lunghezza(q, c[1], v[1], v[2], v[1], v[2], h, "Q_AC");
    lunghezza(q, c[2], v[2], v[3], v[2], v[3], h, "Q_AD");
    lunghezza(q, c[3], v[3], v[4], v[3], v[4], h, "Q_AC");
    lunghezza(q, c[4], v[4], v[5], v[4], v[5], h, "Q_AC");
    // The last leg, upright at the bar's end.
    q.Totale += c[5];
    scrivi(q, rt::str(c[5]), v[6].first, (v[5].second + v[6].second) / 2, h, 90, "Q_BC");
    scrivi(q, etichetta, (v[1].first + v[5].first) / 2, v[1].second - 2 * h, h, 0, "Q_AD", false);
    return q;
}

QuoteFerroSbalzoLat QuoteFerroInfSup(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta, double h) {
    conta(v, 6);
    QuoteFerroSbalzoLat q;
    const std::vector<long> c = cifre(v, etichetta);
    for (std::size_t k = 0; k + 2 < v.size(); ++k) lunghezza(q, c[k], v[k], v[k + 1], v[k], v[k + 1], h, "Q_AC");
    q.Totale += c[4];
    scrivi(q, rt::str(c[4]), (v[4].first + v[5].first) / 2, (v[4].second + v[5].second) / 2, h, 90, "Q_BC");
    scrivi(q, etichetta, (v[1].first + v[4].first) / 2, v[1].second - 2, h, 0, "Q_BC");
    return q;
}

}  // namespace dunor
