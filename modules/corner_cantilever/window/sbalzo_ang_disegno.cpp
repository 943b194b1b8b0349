// The construction sheet on the window's drawing picture: the recording pass with its fit and
// bitmap after "Aggiorna Calcoli", the drawing words, the DXF export (with the header and line
// types of a sheet that draws dash-dot lines) and the print, refused while no sheet stands for
// the bars, through the windows' shared sheet plumbing (common/drawing/finestra_tavola.h).
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/ui/services.h"

namespace dunor {

void SbalzoAng::Esegui_Dis_e_Dxf() {
    if (!stato_tavola_.Pronta() || !riverifica_ || !riverifica_->Riuscito) return;
    IngressoTavolaSbalzoAng in;
    in.Dati = &dati_;
    in.Risultati = &riverifica_->Risultati;
    in.Armature = &Armature;
    // The sheet's origin is fixed, so that the list, the print and the DXF of one state are one
    // drawing whatever the window's size.
    in.XOrigine = 0;
    in.YOrigine = 0;
    in.Lateriz = OpzioniModulo.Lateriz;
    in.Cordolo = OpzioniModulo.Cordolo;
    in.AncorL = OpzioniModulo.AncorL;
    in.AltTesto = OpzioniModulo.AltTesto;
    in.AltTitolo = OpzioniModulo.AltTitolo;
    in.AltQuote = OpzioniModulo.AltQuote;
    Disegno.PicDisegno = &Picture1;
    tavola_ = Esegui_Dis_e_Dxf_SbalzoAng(in);
}

bool SbalzoAng::PredisposizioneDisegni() {
    // The scroll bars' Change sends "Hscroll Cambiato" and "Vscroll Cambiato" to the dispatcher.
    tavola_finestra_.CollegaMouse([this] { return stato_tavola_.Pronta(); },
                                  [this](const std::string& parola) {
                                      SetTag(parola);
                                      CosaFare();
                                  });
    tavola_finestra_.Settaggio();
    // The view the set-up leaves, before the fit: the one "Zoom Precedente" brings back first.
    const VistaZoom prima{Picture1.scale_height(), Picture1.scale_width(), Picture1.scale_top(), Picture1.scale_left()};
    stato_tavola_.Predisposta(Armature);  // the pass draws only a sheet that stands
    const bool ok = tavola_finestra_.Passo([this] { return tavola_.Errore.empty(); });
    if (!ok) {
        InvalidaTavola();
        return false;
    }
    SalvaVista(zoom_tavola_, prima);
    return true;
}

bool SbalzoAng::ComandoTavola(const std::string& parola) {
    // The sheet draws dash-dot lines; the drawing view keeps the keys after an export.
    return stato_tavola_.Comando(parola, Calcolo, Armature, tavola_finestra_, *this, true, &Picture1, UltimaStampaTavola);
}

void SbalzoAng::InvalidaTavola() {
    stato_tavola_.Invalida(Picture1);
    tavola_ = TavolaSbalzoAng{};
}

}  // namespace dunor
