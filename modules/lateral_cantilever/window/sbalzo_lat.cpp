#include "modules/lateral_cantilever/window/sbalzo_lat.h"

#include "modules/lateral_cantilever/analysis/sbalzo_lat_validazione.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"

namespace dunor {

SbalzoLat::SbalzoLat(platform::MdiForm& principale) : FinestraSbalzo(principale, "SbalzoLat") {
    SetCaption("Sbalzo Laterale");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[kSchedeSbalzoLat] = {"Dati elastici", "Sbalzo", "Solaio adiacente"};
    for (int t = 0; t < kSchedeSbalzoLat; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
    collega_eventi_comuni();
    chkTipoSol.Click = [this] { chkTipoSol_Click(); };
    DatiIniziali();
    crea_barra_armature();
    PaginaArmatura.Collega();
    collega_editori();
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
    // The page follows the window: laid out again on the client area it has now.
    Resize = [this, prima = Resize] {
        if (prima) prima();
        if (PaginaArmatura.Visibile()) PaginaArmatura.Mostra();
    };
}

void SbalzoLat::chkTipoSol_Click() {
    const int alleggerito = spunta(chkTipoSol);
    const bool cambiato = alleggerito != dati_.SbalzoAlleggerito;
    dati_.SbalzoAlleggerito = alleggerito;
    if (!Modulo.FormCaricato) return;
    if (cambiato) {
        Modulo.DatiModificati = true;
        Calcolo.InputCambiato();
    }
    RicalcolaCarichi();
}

void SbalzoLat::RicalcolaCarichi() {
    if (Metodo.ModoCarichi == 1 && Modulo.FormCaricato) AnalisiCarichi("");
}

bool SbalzoLat::verifica_dati() {
    bool procedi = true;
    for (const AvvisoSbalzoLat& a : VerificaDatiSbalzoLat(dati_, OpzioniModulo.Lateriz, rt::decimal_separator())) {
        if (a.domanda) {
            const int stile = platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2;
            if (platform::MsgBox(a.messaggio, stile, Caption()) == platform::vbYes) continue;
        } else {
            platform::MsgBox(a.messaggio, platform::vbExclamation, Caption());
        }
        procedi = false;
        // The box in question on show and in focus (the step's on the "Sbalzo" tab); an option
        // has no box here.
        if (a.casella >= 0) mostra_casella(a.casella, a.scheda);
    }
    return procedi;
}

}  // namespace dunor
