// The result pages of the inverted-beam window after a good run, in the run's order: the four
// diagrams with their bitmaps, then the reinforcement page (section of span 1, palette bands,
// the elevation with the longitudinal-section bitmap).
#include "modules/inverted_beam/window/trave_rov.h"

#include "common/stato_metodo.h"

namespace dunor {

void TraveRov::MostraViste() {
    if (!risultati_.Riuscito) return;
    PaginaArmatura.SezioneLongSalvata = false;
    VisteRisultati.SettaggioVistaDiagrammi();
    VisteRisultati.Vista_Momento();
    VisteRisultati.Vista_Taglio();
    VisteRisultati.Vista_Pressioni();
    VisteRisultati.Vista_Cedimenti();
    AvviaEditore(Metodo.InserisciArmature);
    PaginaArmatura.SettaggioVistaArmature();
    PaginaArmatura.VistaArm_Sez(1, false);
    PaginaArmatura.VistaArm_Sagom();
    PaginaArmatura.VistaArm_Par();
    PaginaArmatura.VistaArm_Staf();
    PaginaArmatura.VistaArm_Ferri();
    ImmaginiRelazione.Segnala(Caption());
}

}  // namespace dunor
