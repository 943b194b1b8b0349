// The slope view inside the wall window.
#include <initializer_list>

#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_modulo.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/retaining_wall/window/muro_relazione.h"
#include "modules/retaining_wall/window/pendio_comando.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace dunor {

void CollegaPendio(Muro& m) {
    PannelloPendio& p = m.Pendio;
    p.Mostra(false);
    p.Disponi(1077, 1814);
    p.SegnaModificati = [&m] {
        if (Modulo.FormCaricato) m.DatiModificati = true;
    };
    p.Contesto = [] { return ContestoVisteCorrente(); };
    p.ChiudiFinestra = [&m] { m.Chiudi(); };
    // While a run is active, every input and command of the window is off but "Interrompi",
    // and the main window's run button too.
    p.Blocca = [&m](bool bloccata) {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&m.SSTab1, &m.frmGriglia, &m.frmMaglie,
                                                                             &m.frmStrisce})
            c->SetEnabled(!bloccata);
        if (platform::MdiForm* f = Modulo.FinestraPrincipale)
            if (auto* c = dynamic_cast<platform::Control*>(f->find("cmdElabora"))) c->SetEnabled(!bloccata);
    };
    // A gravity wall has no reinforcement view; its report follows the check.
    p.DopoVerificaGravita = [&m](bool completata) {
        AttivaMenuRisultati();
        if (platform::MdiForm* f = Modulo.FinestraPrincipale)
            if (auto* menu = dynamic_cast<platform::Menu*>(f->find("MNU_Vista_Arm"))) menu->SetEnabled(false);
        if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetEnabled(false);
        RelazioneDopoPendioMuro(m, completata);
    };
    const auto prima = m.QueryUnload;
    m.QueryUnload = [&m, prima](int& cancel, int modo) {
        if (m.Pendio.RinviaChiusura()) {
            cancel = 1;
            return;
        }
        if (prima) prima(cancel, modo);
    };
    p.FormCaricato = [] { return Modulo.FormCaricato; };
}

}  // namespace dunor
