// The footing windows' construction sheet on the window's drawing picture: the recording pass with its
// fit and bitmap, the DXF export and the print, through the windows' shared sheet plumbing
// (common/drawing/finestra_tavola.h). The sheet is drawn from the bars the run laid out and the
// geometry the run used, frozen when the sheet is prepared.
#include "common/bars/impronta_armature.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/stato_opzioni.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"

namespace dunor {

void FinestraPlintoTavola::Esegui_Dis_e_Dxf() {
    if (!Comandi.TavolaPronta) return;
    ultima_tavola_ = dunor::Esegui_Dis_e_Dxf(tavola_, Picture1);
}

bool FinestraPlintoTavola::PredisposizioneDisegni() {
    // Only a completed design has bars to draw.
    if (!risultati_.Riuscito || !risultati_.Progetto.Riuscito) {
        Comandi.TavolaPronta = false;
        return false;
    }
    tavola_ = DatiTavolaPlintoDa(dati_, risultati_, Armature, Pagina.Ferri().NumFerriDirX);
    // The bars as edited since the run (a group duplicated or deleted moves the others on the
    // faces): their lengths from the shapes this sheet draws.
    LunghezzeDalleSagomePlinto(Armature, Pagina.Ferri(), tavola_);
    const auto& o = OpzioniModulo;
    if (o.FiMinRipart > 0) tavola_.FiMinRipart = static_cast<int>(DiametroMinimoDelProgramma(o.FiMinRipart));
    if (o.AltTitolo > 0) tavola_.AltTitolo = o.AltTitolo;
    if (o.AltTesto > 0) tavola_.AltTesto = o.AltTesto;
    if (o.AltQuote > 0) tavola_.AltQuote = o.AltQuote;
    Comandi.TavolaPronta = true;  // the pass draws only a sheet that stands
    const bool ok = tavola_finestra_.Passo();
    if (!ok) Comandi.TavolaPronta = false;
    impronta_tavola_ = ok ? ImprontaArmature(Armature) : std::string();
    return ok;
}

bool FinestraPlintoTavola::CreaFileDxf() {
    if (TavolaNonDisponibile("DXF")) return false;
    return tavola_finestra_.Dxf();
}

void FinestraPlintoTavola::StampaDisegno() {
    if (TavolaNonDisponibile("Stampa Disegno")) return;
    UltimaStampaTavola = tavola_finestra_.Stampa();
}

}  // namespace dunor
