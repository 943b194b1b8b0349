#include "app/options/caselle.h"

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "platform/ui/controls.h"

namespace dunor {

void FiltroNumerico(const platform::TextBox& casella, int& KeyAscii) {
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == platform::vbKeyBack) return;
    if (KeyAscii == '.' || KeyAscii == ',') {
        const char separatore = rt::decimal_separator();
        const std::string& t = casella.Text();
        // A separator inside the selection goes away with the key that replaces it.
        const bool tutto_selezionato = casella.SelLength() > 0 && casella.SelLength() >= static_cast<int>(t.size());
        KeyAscii = (!tutto_selezionato && t.find(separatore) != std::string::npos) ? 0 : separatore;
        return;
    }
    KeyAscii = 0;
}

void SelezionaTesto(platform::TextBox& casella) {
    casella.SetSelStart(0);
    casella.SetSelLength(static_cast<int>(casella.Text().size()));
}

double NumeroCasella(const std::string& testo) {
    try {
        return rt::typed_number(testo);
    } catch (const rt::Error&) {
        return 0;  // a number beyond the range of a double ("1E999") counts as no number
    }
}

void Modificabile(platform::TextBox& casella, bool si) {
    casella.SetLocked(!si);
    casella.SetBackColor(si ? kColoreFinestra : kColoreGrigio);
}

void Abilitata(platform::Control& controllo, bool si) {
    controllo.SetEnabled(si);
    controllo.SetBackColor(si ? kColoreFinestra : kColoreGrigio);
}

}  // namespace dunor
