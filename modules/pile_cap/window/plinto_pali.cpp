#include "modules/pile_cap/window/plinto_pali.h"

#include "platform/ui/services.h"

namespace dunor {

PlintoPali::PlintoPali(platform::MdiForm& principale) : FinestraPlinto(principale, kProfiloPlintoPali) {}

void PlintoPali::CosaFare() { SetTag(""); }

void PlintoPali::Esegui() {
    if (CalcolaPlinto()) platform::MsgBox(kAvvisoRisultatiPlintoPali, platform::vbInformation, Caption());
}

std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale) {
    return std::make_unique<PlintoPali>(principale);
}

}  // namespace dunor
