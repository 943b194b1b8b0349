#include "modules/pile_cap/window/plinto_pali.h"

#include <string>

#include "common/bars/impronta_armature.h"
#include "dialogs/frm_ferri_long.h"
#include "runtime/trap.h"

namespace dunor {

PlintoPali::PlintoPali(platform::MdiForm& principale) : FinestraPlintoEditor(principale, kProfiloPlintoPali) {
    DialogoFerro = MostraFrmFerriLong;
}

void PlintoPali::CosaFare() {
    const std::string parola = Tag();
    // The tag is emptied first: nothing a word does can leave it to run again.
    SetTag("");
    if (parola.empty()) return;
    rt::run_trapped("08-CF, case " + parola, [&](int&) {
        if (!ParolaRisultati(parola)) ParolaFerri(parola);
    });
}

void PlintoPali::Esegui() {
    if (!CalcolaPlinto()) return;
    ImpaginaRisultati();
    // The bars of the run are those a close compares with.
    ImprontaFileArmatura = ImprontaArmature(Armature);
    AttivaRisultati();
}

std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale) {
    return std::make_unique<PlintoPali>(principale);
}

}  // namespace dunor
