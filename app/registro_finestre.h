#pragma once
// The calculation windows that are built, by module index. The main window makes a module's
// window from here; a module of the table whose window is not built yet answers as the inactive
// modules do ("Modulo non attivo").
#include <functional>
#include <memory>

#include "common/finestra_calcolo.h"

namespace dunor {

using FabbricaFinestra = std::function<std::unique_ptr<FinestraCalcolo>(platform::MdiForm& principale)>;

// Puts (or replaces) the window of a module; an empty function takes it away.
void RegistraFinestra(int modulo, FabbricaFinestra fabbrica);
// The modules whose windows are built, registered again after a reset.
void RegistraFinestreDeiModuli();
// The window of a module, nullptr when it has none built.
const FabbricaFinestra* FabbricaDelModulo(int modulo);

}  // namespace dunor
