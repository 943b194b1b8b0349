#pragma once
// The construction sheet's dimensions and the batter labels of the two stem faces, as plain
// lists in the sheet's centimetres (origin at the lower end of the toe edge, y upward). Every
// dimension is drawn in text height 9, colour 7, DXF "     8"; a piece of no length is left out.
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// One DisegnaQuota call: P1 → P2, offset a (left of P1→P2 when positive), tick size b, the text's
// placement code and, when `con_spostamento`, its extra shift `d`.
struct QuotaMuro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double a = 0, b = 5;
    const char* codice = "Q_AC";
    bool con_spostamento = false;
    double d = 0;
    int catena = 0;  // 1 under the base, 2 over the top, 3 heights on the left, 4 inner shelf,
                     // 5 outer shelf, 6 depth of the base
};

// The six chains in drawing order.
std::vector<QuotaMuro> QuoteEsecutivoMuro(const DatiMuro& d);

struct EtichettaPendenza {
    std::string testo;  // "p=12.5%" (the locale's decimal separator)
    double x = 0, y = 0, angolo_gradi = 0;
};

// The front face's label, then the back face's, each alt_titolo high.
std::vector<EtichettaPendenza> EtichettePendenzaMuro(const DatiMuro& d, double alt_titolo);

inline constexpr double kAltQuoteEsecutivoMuro = 9;
// The distribution bars' callouts ("Ripartitori" and their bar) at the height of the sheet's bar
// labels (a bar record's default): the notes' height would leave them unreadable fitted or printed.
inline constexpr double kAltRichiamiEsecutivoMuro = 9;

}  // namespace dunor
