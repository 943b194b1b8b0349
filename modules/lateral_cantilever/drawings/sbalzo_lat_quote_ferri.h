#pragma once
// The lengths and the label of one strip bar of the lateral cantilever's sheet, beside the bar's
// detail just drawn: a "pie_inf" bar over its seven vertices, an "inf_sup" bar over its six. Each
// length runs along its segment (90° less the segment's bearing), placed at the segment's middle
// by its anchor code, as a whole number with a leading blank (" 25"), the figures adding up to
// the label's "L=" as the bar editor writes them (CifreLati); the label under the bar.
// Drawn through the primitives (screen, printer, display list, DXF alike) in the running colour;
// the texts and their places are given back.
#include <string>
#include <utility>
#include <vector>

namespace dunor {

struct TestoQuotaSbalzoLat {
    std::string Testo;
    double X = 0, Y = 0;   // where Testo was drawn, the anchor's offset included
    double Angolo = 0;     // degrees
    std::string Codice;    // the anchor code ("Q_AC" …)
};

struct QuoteFerroSbalzoLat {
    std::vector<TestoQuotaSbalzoLat> Testi;  // the lengths in segment order, then the label
    long Totale = 0;                         // the sum of the written lengths
};

using VerticiDettaglioSbalzoLat = std::vector<std::pair<double, double>>;

// A length as the sheet writes it: rounded to the nearest whole number, halves to the even one,
// with a blank in place of the sign of a positive number (" 25").
std::string LunghezzaQuotaSbalzoLat(double lunghezza);

// Seven vertices; the first segment's angle from its reversed bearing. Error 5 for another count.
QuoteFerroSbalzoLat QuoteFerroPieInf(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta, double AltTesto);
// Six vertices. Error 5 for another count.
QuoteFerroSbalzoLat QuoteFerroInfSup(const VerticiDettaglioSbalzoLat& v, const std::string& etichetta, double AltTesto);

}  // namespace dunor
