#pragma once
// The open window's module options against their bounds (common/util/limiti_opzioni.h): what a
// project's load tells and what a run refuses.
#include <string>

namespace dunor {

class FinestraCalcolo;

// The first option of the window's module that lies outside its bounds (the working values, as
// its run would take them and a save writes them; the bounds narrowed by the window's data,
// FinestraCalcolo::LimiteOpzioneDaiDati), named with its bounds; "" when all lie within, or
// when no block was read into the options.
std::string OpzioniNonAmmesse(const FinestraCalcolo& w);
// Before a run: an option outside its bounds is told under the window's caption, and nothing
// runs (true) until it is corrected in the options dialog.
bool RifiutaOpzioniNonAmmesse(FinestraCalcolo& w);

}  // namespace dunor
