// The run of the footing's calculation is not part of the input tabs: until it is built the
// run command says so and changes nothing.
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/services.h"

namespace dunor {

void Plinto::Esegui() {
    platform::MsgBox("Il calcolo del plinto non è ancora disponibile in questa versione.", platform::vbInformation,
                     Caption());
}

}  // namespace dunor
