#include "modules/pile_cap/window/plinto_pali.h"

#include <string>

#include "runtime/trap.h"

namespace dunor {

PlintoPali::PlintoPali(platform::MdiForm& principale) : FinestraPlintoRisultati(principale, kProfiloPlintoPali) {}

void PlintoPali::CosaFare() {
    const std::string parola = Tag();
    // The tag is emptied first: nothing a word does can leave it to run again.
    SetTag("");
    if (parola.empty()) return;
    rt::run_trapped("08-CF, case " + parola, [&](int&) { ParolaRisultati(parola); });
}

void PlintoPali::Esegui() {
    if (!CalcolaPlinto()) return;
    ImpaginaRisultati();
    AttivaRisultati();
}

std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale) {
    return std::make_unique<PlintoPali>(principale);
}

}  // namespace dunor
