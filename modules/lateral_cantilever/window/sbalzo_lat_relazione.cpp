// The calculation report after "Aggiorna Calcoli": the report of the run's method on the
// re-check's results, made the program's current report only when it was saved.
#include "common/cantilevers/finestra/viste_sbalzi.h"
#include "common/report/cornice_relazione.h"
#include "common/report/pagina_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"

namespace dunor {

void SbalzoLat::DisponiRelazione() { DisponiRelazioneSbalzi(*this, *this); }

EsitoRelazione SbalzoLat::ScriviRelazione() {
    // The lines wrap at the box's width: the box in its place before the report is written.
    DisponiRelazione();
    ContestoRelazioneSbalzoLat c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloSbalzoLat);
    c.Righello = &PicLef;
    c.Dati = &dati_;
    c.Risultati = &riverifica_.Risultati;
    c.Computo = &computo_;
    // Every report numbers its tables from 1.
    NumTabella = 0;
    relazione_ = CreaFileRTFSbalzoLat(RTBox, c);
    RelazioneScritta(relazione_.Salvata ? relazione_.FileRelazione : std::string());
    MostraEsitoRelazione(relazione_, Caption());
    return relazione_;
}

}  // namespace dunor
