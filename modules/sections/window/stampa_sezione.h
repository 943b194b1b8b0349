#pragma once
// The print of the section drawing: the view carried onto the page at one scale across and down,
// its top left corner at the page's and all of it on the page, and the section drawn on it.
#include <functional>
#include <string>

namespace platform {
class Printer;
class Surface;
}

namespace dunor::sez {

// Sets the printer's scale from the view's (the view grown to the page's proportions), runs
// `disegna` on the printer (the section drawing with the printer as its view) and ends the
// document.
struct EsitoStampa {
    bool stampato = false;
    std::string Documento;  // where the page went (the PDF file of the headless printer)
    std::string Errore;     // the printer's reason when nothing went out (empty: the user chose not to)
};
EsitoStampa StampaDisegnoSezione(platform::Printer& stampante, const platform::Surface& vista,
                                 const std::function<void(platform::Surface&)>& disegna);

}  // namespace dunor::sez
