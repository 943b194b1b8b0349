// The limit-state report's last writer.
#include "modules/retaining_wall/report/relazione_sl3.h"

#include <stdexcept>

#include "modules/retaining_wall/analysis/quantita_muro.h"
#include "modules/retaining_wall/report/computo_materiali.h"
#include "modules/retaining_wall/report/piano_manutenzione.h"
#include "modules/retaining_wall/report/relazione_cedimenti_fessure.h"
#include "modules/retaining_wall/report/relazione_sle.h"
#include "platform/ui/services.h"

namespace dunor {

void FirmaRelazioneSL(ScrittoreRelazioneMuro& w) {
    const auto nome = TecnicoFirma(w.cornice.Intestazione);
    if (!nome) return;
    const platform::DateTime oggi = platform::now();
    w.tabs_cm({1.2});
    w.testo("\t______________, " + DataItaliana(oggi.day, oggi.month, oggi.year));
    w.acapo(1);
    w.tabs_cm({13.7});
    w.testo("\tIl Tecnico");
    w.acapo(1);
    w.tabs_cm({13});
    w.testo("\t( " + *nome + ")");
    w.acapo(1);
}

void CreaFileRTF_SL3(ScrittoreRelazioneMuro& w) {
    const bool gravita = w.d.TipoMuro == "Muro a gravit\xC3\xA0";
    const FessureMuro* fessure = w.c.Fessure;
    if (!gravita && !fessure)
        throw std::runtime_error("mancano le verifiche della fessurazione di \"Aggiorna Calcoli\"");
    CapitoloVerificheSLE(w);
    VerificaCedimenti(w);
    if (!gravita) VerificaFessurazione(w, *fessure);
    static const FerriTabelleMuro nessun_ferro;
    CapitoloComputoSL(w, w.c.Ferri ? *w.c.Ferri : nessun_ferro);
    FirmaRelazioneSL(w);
    // The annex is written whether the report is signed or not.
    w.acapo(6);
    w.testo(std::string(84, '_'));
    w.acapo(2);
    w.tabs_cm({16});
    w.box.SetSelAlignment(platform::Alignment::Right);
    w.testo("ALLEGATO A");
    w.acapo(5);
    PianoManutenzione(w, gravita, LuogoSitoMuro(w.d.Comune, w.d.Isola, "Comune"));
    w.sinistra();
    FirmaRelazioneSL(w);
}

}  // namespace dunor
