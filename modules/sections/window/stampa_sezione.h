#pragma once
// The print of the section drawing: the view's scale carried onto the page, kept in the page's
// proportions (1.75 high for 1 wide), and the section drawn on it.
#include <functional>
#include <string>

namespace platform {
class Printer;
class Surface;
}

namespace dunor::sez {

// The printer's scale (x1, y1)-(x2, y2) for a view whose scale is left L, top T, width W,
// height H: a wide view (L + W ≥ (T + H)/1.75) takes its height from its width, (L, T) to
// (L + W, 1.75·(L + W)); a tall one its width from its height, (L, T) to ((T + H)/1.75, T + H).
struct ScalaStampa {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
ScalaStampa ScalaStampaSezione(double L, double T, double W, double H);

// Sets the printer's scale from the view's, runs `disegna` on the printer (the section drawing
// with the printer as its view) and ends the document.
struct EsitoStampa {
    bool stampato = false;
    std::string Documento;  // where the page went (the PDF file of the headless printer)
    std::string Errore;     // the printer's reason when nothing went out
};
EsitoStampa StampaDisegnoSezione(platform::Printer& stampante, const platform::Surface& vista,
                                 const std::function<void(platform::Surface&)>& disegna);

}  // namespace dunor::sez
