#include "modules/sections/window/messaggi_verifica.h"

#include "platform/ui/services.h"

namespace dunor::sez {

void MostraMessaggioVerifica(const std::string& messaggio) {
    if (!messaggio.empty()) platform::MsgBox(messaggio, platform::vbOKOnly + platform::vbExclamation);
}

void MostraMessaggiVerifica(const std::vector<std::string>& messaggi) {
    for (const auto& m : messaggi) MostraMessaggioVerifica(m);
}

}  // namespace dunor::sez
